#pragma once
// The window that updates up to 16 radios at once, each on its own programming cable and port.
// It watches the cable ports every 100 ms while automatic update runs, gives every new port the
// lowest free device slot with a worker in a thread of its own, shows the slots in a 16-row
// table, puts the workers' questions to the user and refuses to stop or close while a radio is
// being programmed.
//
// A slot is free (no port), busy (a worker whose run has not finished) or done (the port and the
// last state stay, no worker). Every call to a worker is addressed to that worker alone; a slot
// is freed, and its thread told to quit, only once its worker's run has finished.

#include "service/core/Firmware_File.h"
#include "service/core/Flash_Data_File.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMimeData;
class QProgressBar;
class QThread;
class QTimer;
class Serial;
class Batch_Update_Process;
class QDropEvent;

namespace Ui
{
class Batch_Update_Dialog;
}

// The dialog's line to one worker: its signals reach that worker alone (queued into its thread).
class Worker_Line : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void NewCom_Update_Start(QString ComPort, QString MCU_File_Name, QString Flash_File_Name, bool Write_Option,
                             bool Reboot, bool MCU_Version_Check, QString Hardware_Version);
    void Thread_Stop(QString ComName);
    void Batch_Update_MsgBox_Request_Result(QString ComName, int Button);
};

struct Device_Info
{
    QString Com_Port;
    QString Bootloader_Version;
    QString App_Version;
    int State = 10;
    int Percent = 0;
    int Elapsed_Ms = 0;
    QThread *Thread = nullptr;
    Batch_Update_Process *Worker = nullptr;
    Worker_Line *Line = nullptr;
    bool Stop_Requested = false;
    bool Release_When_Done = false;
};

class Batch_Update_Dialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Slot_Count = 16;
    static constexpr int Close_Wait_Ms = 3000;

    explicit Batch_Update_Dialog(QWidget *parent = nullptr);
    ~Batch_Update_Dialog() override;

    const Device_Info &Slot(int index) const { return Device_Info_List[index]; }
    bool Auto_Update_Running() const { return Auto_Update_On; }
    QProgressBar *Progress_Bar(int row) const { return Progress_Bars[row]; }

public slots:
    void reject() override;

private slots:
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_checkBox_2_stateChanged(int state);
    void on_pushButton_6_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_7_clicked();
    void timer_ComList_Check_UpDate();
    void Init_All_Device_Info();
    void Device_Info_Add_Device(QString NewCom);
    void Device_Info_Delete_Device(QString DeleteCom);
    void Batch_Update_Process_Finished_Slot(QString ComPort);

    void Batch_Update_Report_Slot(QString ComPort, char Report_Type, QString Report_String);
    void Batch_Update_Report_Normal_Event(QString ComPort, QString Report_String);
    void Batch_Update_Report_Error_Event(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_Percent(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_State(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_Time(QString ComPort, QString Report_String);
    void Batch_Update_Report_Bootloader_Version(QString ComPort, QString Report_String);
    void Batch_Update_Report_App_Version(QString ComPort, QString Report_String);
    void Batch_Update_MsgBox_Request_Slot(QString ComName, uchar Type, QString title, QString text, int button0,
                                          int button1);
    void Refresh_All_Device_Info_Pre();
    void Device_Info_Update_To_Tablewidget();

    // Connected by name; the options they belong to are hidden.
    void on_spinBox_valueChanged(int) {}
    void on_spinBox_2_valueChanged(int) {}
    void on_spinBox_3_valueChanged(int) {}
    void on_checkBox_stateChanged(int) {}
    void on_checkBox_3_stateChanged(int) {}

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void Init_Device_Table();
    void Device_Info_Clear(int index);
    void Device_Info_Stop_Device(int index, bool release);
    void Device_Info_Thread_End(int index);
    void Set_Option_Widgets_Enabled(bool on);
    bool Firmware_File_Check(const QString &path);
    bool Flash_File_Check(const QString &path);
    // Runs a file check in a thread of its own while the window goes on; the file controls
    // stay disabled until it is done.
    void Check_Beside_Window(const std::function<void()> &work);
    void Show_Cable_Hint(bool no_cable);
    bool Can_Accept_Drop(const QMimeData *mime) const;
    static bool Is_Firmware_File(const QString &path);
    static bool Is_Data_File(const QString &path);
    void Accept_Drop_Action(QDropEvent *event);
    bool Update_In_Progress() const;
    void Stop_And_Join_All_Workers();
    // The slot that holds the worker a report came from (or, for a call without one, the port).
    int Slot_Of(QObject *sender, const QString &port) const;
    void Set_Slot_Number(const QString &port, int Device_Info::*field, const QString &text);
    void Set_Slot_Text(const QString &port, QString Device_Info::*field, const QString &text);
    void Draw_Row(int row);
    void Drop_Worker(Device_Info &slot);

    QTimer *Port_Timer = nullptr;
    Serial *Port_Scanner = nullptr;
    Ui::Batch_Update_Dialog *ui;
    Device_Info Device_Info_List[Slot_Count];
    Device_Info Device_Info_List_Pre[Slot_Count];
    QProgressBar *Progress_Bars[Slot_Count] = {};
    bool Table_Dirty = false;
    QStringList State_Texts;
    bool Auto_Update_On = false;
    bool Last_Auto_Update_State = false;
    bool Checking_File = false;
    QString Cable_Hint;  // what the status line says while no cable port is found
    // The chosen files as they were checked; every worker is given these copies.
    Firmware_File::Shared_Bytes Firmware_Copy;
    std::shared_ptr<const Flash_Data_Plan> Flash_Copy;
};
