#pragma once
// One read of the radio's configuration memory into the working file TempFile.Dat, or one write
// of TempFile.Dat into the radio, over a Serial link: identification, password, start, blocks,
// end, each request answered by exactly one reply and resent up to the retry limit. The progress
// window shows what it reports and answers its password question; the protocol itself needs
// no widget.

#include <QObject>
#include <QString>

#include <memory>

#include "link/core/Working_File_Range.h"

class QSaveFile;
class Serial;

// The result of one transfer; the values are the ones the read and write commands report on.
enum class Clone_Process_Status : int {
    Running = 0,
    Success = 1,
    No_Port = 2,         // no programming-cable port, or the port asked for is not one
    Port_Not_Open = 3,
    File_Error = 4,      // the working file cannot be written (read) or does not cover the range (write)
    Time_Out = 5,
    Bad_Frame = 6,
    User_Cancel = 8,
    Password_Error = 9,
    Bad_Settings = 10,   // the transfer settings are outside what the transfer supports
};

// Which way a transfer runs: from the radio into the working file, or the other way.
enum class Clone_Direction : int { Read = 0, Write = 1 };

// The transfer's settings, read from the settings file (group COM_SETTING).
struct Clone_Settings
{
    qint64 Start_Addr = 0;
    qint64 Stop_Addr = 0;
    int Read_Block_Len = 0;
    int Write_Block_Len = 0;
    int Line_Len = 0;
    int Retry_Limit = 0;

    static Clone_Settings Load();
    // Empty when the transfer can run with these settings; otherwise what is wrong.
    QString Fault() const;
};

class CloneTransfer : public QObject
{
    Q_OBJECT
public:
    static constexpr int Max_Read_Block_Len = 10230;  // the largest block whose reply fits the link's buffer

    enum Step { Step_Idle, Step_Connect, Step_Prompt, Step_Password, Step_Start, Step_Blocks, Step_End };

    CloneTransfer(Clone_Direction direction, QObject *parent = nullptr);
    ~CloneTransfer() override;

    void Load_Clone_Settings();
    Clone_Settings Settings;

    // Runs one transfer to its end and returns its status; the event loop keeps running meanwhile.
    Clone_Process_Status Clone_Process_Run(const QString &port_name, int baud_rate);

    Clone_Direction Direction() const { return Direction_Of_Run; }
    Clone_Process_Status Status() const { return Clone_Status; }
    Step Current_Step() const { return Clone_Step; }
    QString Working_File_Path() const;

signals:
    void Clone_Read_Write_Notice(QString Notic);
    void Status_Label_Changed(QString text);
    void Progress_Changed(int value);
    // The radio asks for the password of the direction; answer with Password_Input_Get.
    void Password_Requested(Clone_Direction direction);
    // Event and error texts of the link, for a log; a password never appears in them.
    void Link_Report(QString text);
    void Run_Ended();

public slots:
    void Clone_Protocol(QString Rx_Frame);
    bool Clone_Protocol_Rx_TOT_Check(QString Rx_Frame);
    bool Clone_Protocol_Rx_Frame_Head_Tail_Check(QString Rx_Frame);
    bool Clone_Protocol_Rx_Frame_LRC_Check(QString Rx_Frame_Remove_FF);
    void Clone_Protocol_RX_0xE1(QString Rx_Frame);
    void Clone_Protocol_RX_0xE2(QString Rx_Frame);
    void Clone_Protocol_RX_0xE3(QString Rx_Frame);
    void Clone_Protocol_RX_0xE4(QString Rx_Frame);
    void Clone_Protocol_RX_0xE5(QString Rx_Frame);
    void Clone_Protocol_RX_0xE6(QString Rx_Frame);
    void Clone_Protocol_RX_0xE7(QString Rx_Frame);
    void Clone_Protocol_Rx_0xEE(QString Rx_Frame);
    void Password_Input_Get(QString Password);
    void Show_Connect_Or_Retry_Status();

private:
    void Set_Status(Clone_Process_Status status);
    void Retry_Or_End(Clone_Process_Status final_status);
    void Reply_Accepted() { Retry_Counter = 0; }
    void Send_Frame(quint8 command, const QByteArray &payload, bool secret = false);
    void Prepare_Write_Block(qint64 addr);
    void Send_Start_Frame();
    void Send_Read_Request();
    void Send_Write_Block();
    void Set_Progress(qint64 done);
    int Expected_Reply() const;
    bool Write_Block_Lines(qint64 addr, const QString &data);

    Clone_Direction Direction_Of_Run;
    Clone_Process_Status Clone_Status = Clone_Process_Status::Running;
    Step Clone_Step = Step_Idle;
    Serial *Link = nullptr;
    quint8 Retry_Counter = 0;
    bool Identified = false;
    qint64 Next_Addr = 0;
    int Current_Block_Len = 0;
    QString Last_Block_Header;
    // The write block after the one on the wire, built while that one travels.
    qint64 Prepared_Addr = -1;
    int Prepared_Len = 0;
    QByteArray Prepared_Payload;
    QByteArray Prepared_Frame;
    std::unique_ptr<QSaveFile> Output_File;
    Working_File_Range Input;
};
