#pragma once
// The worker that updates one radio on one port: authenticates the firmware file, waits for the
// radio's bootloader to announce itself, reads the device information, checks version and model,
// sends the enciphered firmware and has it verified, writes the flash data file, optionally
// writes serial number and hardware version, reads the information again and reboots the radio.
//
// One worker serves one run in a thread of its own: the dialog moves it there and calls its
// slots by queued calls addressed to this worker. The run is one long call that keeps the
// thread's events flowing in short spins; the link's frames and the dialog's stop and answers
// arrive during those spins. Every end of a run, however it ends, goes through
// Batch_Update_End_Run, which emits Batch_Update_Finished once.

#include "service/core/Firmware_File.h"
#include "service/core/Firmware_Secrets.h"
#include "service/core/Flash_Data_File.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class Boot_Link;
class QEventLoop;

class Batch_Update_Process : public QObject
{
    Q_OBJECT
public:
    enum Report_Type : char {
        Type_Normal = 0,
        Type_Error = 1,
        Type_Percent = 2,
        Type_State = 3,
        Type_Time = 4,
        Type_Bootloader_Version = 5,
        Type_App_Version = 6,
    };
    // The run's life as the dialog sees it: a worker whose start is still queued is not finished.
    enum Run_Phase { Not_Started, Running, Finished };

    static constexpr int Answer_Pending = 255;
    static constexpr int Answer_Yes = 0x4000;
    static constexpr int Answer_No = 0x10000;
    static constexpr int Spin_Ms = 50;

    Batch_Update_Process(QObject *parent, const QString &ComPort);
    ~Batch_Update_Process() override;

    // The files as the dialog has read and checked them, one read-only copy for every worker: a
    // run whose file name is the same takes its copy instead of reading the file again. Called
    // before the worker's thread starts.
    void Use_Checked_Files(const QString &mcu_file, const Firmware_File::Shared_Bytes &firmware,
                           const QString &flash_file, const std::shared_ptr<const Flash_Data_Plan> &flash);

    QString Port() const { return ComPort; }
    Run_Phase Phase() const { return Run_Phase(Phase_Value.load()); }
    bool Is_Idle() const { return Idle.load(); }

signals:
    void Batch_Update_Report_Signal(QString ComPort, char Report_Type, QString Report_String);
    void Batch_Update_MsgBox_Request(QString ComPort, uchar Type, QString title, QString text, int button0,
                                     int button1);
    void Batch_Update_Finished(QString ComPort);

public slots:
    void Batch_Update_Start(QString ComPort, QString MCU_File_Name, QString Flash_File_Name, bool Write_Option,
                            bool Reboot, bool MCU_Version_Check, QString Hardware_Version);
    void normal_event_reports(QString event);
    void error_event_reports(QString err);
    QString MCU_Program_Protocol_Check(QString Rx_Frame);

    void MCU_Program_OP_Waiting_Connect_Protocol(QString Rx_Frame);
    void MCU_Program_OP_Read_Info_Protocol(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol(QString Rx_Frame);
    bool MCU_Program_OP_Read_Info_Protocol_RX_9C(QString Rx_Frame_Remove_FF);
    void MCU_Program_OP_Read_Info_Protocol_RX_0C(QString Rx_Frame);
    void MCU_Program_OP_Read_Info_Protocol_RX_1C(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol_RX_2C(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol_RX_3C(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol_RX_E8(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol_RX_4C(QString Rx_Frame);

    void EEPROM_FLASH_Program_OP_Protocol(QString Rx_Frame);
    void EEPROM_FLASH_OP_Protocol_RX_0xE3(QString Rx_Frame);
    void EEPROM_FLASH_OP_Protocol_RX_0xE6(QString Rx_Frame);
    void EEPROM_FLASH_OP_Protocol_RX_0xE5(QString Rx_Frame);
    void EEPROM_FLASH_OP_Protocol_RX_0xEE(QString Rx_Frame);

    void Thread_Stop(QString ComName);
    void Batch_Update_MsgBox_Request_Result_Slot(QString ComName, int button);

private:
    enum MCU_State {
        MCU_Stopped = 0,
        MCU_Failed = 1,
        MCU_Waiting_Ready = 2,
        MCU_Connected = 3,
        MCU_Reading_Info = 4,
        MCU_Info_Complete = 5,
        MCU_Programming = 9,
        MCU_Verified = 10,
        MCU_Waiting_E8 = 11,
        MCU_E8_Accepted = 12,
        MCU_Waiting_Reboot = 13,
        MCU_Reboot_Accepted = 14,
        MCU_Packet_Refused = 15,  // a firmware packet the frame cannot carry: nothing was sent
    };
    enum Flash_State { Flash_Failed = 1, Flash_Running = 4, Flash_Done = 5 };

    void Run();
    bool Firmware_Stage();
    bool Program_Firmware();
    bool Flash_Stage();
    bool Connect_To_Radio(bool set_start_time);
    bool Read_Device_Info();
    bool Write_Factory_Info();
    bool Reboot_Radio();
    int Ask(const QString &title, const QString &text);  // 1 go on, 0 No, -1 stopped
    bool Fail(const QString &error_line, int state);
    void Batch_Update_End_Run();

    // Spins while the condition holds; false when the run was stopped meanwhile.
    bool Wait_While(const std::function<bool()> &condition);
    void Wake();
    template <typename Slot> void Listen(Slot slot);
    void Stop_Listening();

    void MCU_Program_Send_Frame(const QString &command, const QString &payload, bool mask_payload = false);
    void Retry_Or_Fail(int &state, int failed_state);
    void Send_Firmware_Packet();
    void Send_Flash_Packet();
    void Send_Raw_Frame(const QString &command, const QString &payload);

    void Report(char type, const QString &text);
    void Report_State(int state) { Report(Type_State, QString::number(state)); }
    void Report_Percent(int percent) { Report(Type_Percent, QString::number(percent)); }
    void Report_Time() { Report(Type_Time, QString::number(Elapsed_Ms())); }
    qint64 Elapsed_Ms() const { return Start_Time.isValid() ? Start_Time.elapsed() : 0; }
    QString Elapsed_Seconds_Text() const;

    QString ComPort;
    Boot_Link *Link = nullptr;
    QString MCU_File_Name;
    QString Flash_File_Name;
    bool Write_Option = false;
    bool Reboot = false;
    bool MCU_Version_Check = false;
    QString Hardware_Version;

    bool Stop_Flag = false;
    std::atomic<bool> Idle{true};
    std::atomic<int> Phase_Value{Not_Started};
    bool Finished_Flag = true;
    int Answer = Answer_No;
    QElapsedTimer Start_Time;
    QEventLoop *Spin_Loop = nullptr;
    QMetaObject::Connection Listening;

    Firmware_Secrets Secrets;
    QString Checked_MCU_File;
    Firmware_File::Shared_Bytes Checked_Firmware;
    QString Checked_Flash_File;
    std::shared_ptr<const Flash_Data_Plan> Checked_Flash;
    Firmware_File::Shared_Bytes Firmware;  // the whole firmware file, tag first
    int Chunk_Count = 0;
    int Chunk_Index = 0;
    quint8 MCU_Share = 0;
    quint8 Flash_End_Share = 0;

    int Retry_Count = 0;
    int Retry_Limit = 5;
    int MCU_Program_State = MCU_Stopped;
    QString Time_Text;
    QString Firmware_Packet_Key;
    QString Device_Model;
    QString Firmware_Version;
    QString Bootloader_Version;

    int Flash_Program_State = Flash_Failed;
    std::shared_ptr<const Flash_Data_Plan> Flash_Plan;
    int Flash_Packet_Index = 0;
    QString Last_Packet_Header;
};
