/*
 * Runs batch firmware updates over serial ports. While automatic update is on, a 100 ms timer
 * scans the ports and gives each new port a table slot. Each slot gets a Batch_Update_Process
 * worker on its own thread, and the slot's Worker_Line queues start, stop and message-box answers
 * to that worker. The worker's reports come back to the dialog, which stores them in
 * Device_Info_List and redraws only the rows whose shown values differ from Device_Info_List_Pre.
 * Firmware and data files are checked on a temporary thread before workers receive them, and
 * closing is refused while any held slot still has work going.
 */
#include "service/Batch_Update_Dialog.h"

#include "link/core/Serial.h"
#include "service/Service_Port_Choice.h"
#include "service/core/Batch_Update_Process.h"
#include "service/core/Firmware_File.h"
#include "service/core/Firmware_Secrets.h"
#include "service/core/Flash_Data_File.h"
#include "widgets/Drop_Action.h"
#include "widgets/Settings_Frame.h"
#include "widgets/Table_Helpers.h"
#include "widgets/User_Asker.h"

#include "ui_Batch_Update_Dialog.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace
{
// Gradient chunk sheet that Draw_Row gives every bar, for empty and occupied rows alike; until a
// row is first drawn, its bar keeps the plain green chunk set in Init_All_Device_Info.
const char *Rainbow_Chunk =
    "QProgressBar::chunk { border-radius: 4px; background-color: qlineargradient(spread:reflect, x1:0, y1:0, x2:1, "
    "y2:0, stop:0 rgba(58, 172, 222, 255), stop:0.11 rgba(23, 131, 195, 255), stop:0.22 rgba(110, 80, 166, 255), "
    "stop:0.33 rgba(150, 62, 148, 255), stop:0.44 rgba(235, 70, 74, 255), stop:0.55 rgba(248, 120, 59, 255), "
    "stop:0.66 rgba(255, 198, 50, 255), stop:0.77 rgba(249, 229, 36, 255), stop:0.88 rgba(155, 211, 76, 255), "
    "stop:1 rgba(88, 195, 101, 255)); }";

// Appends the chunk sheet to a base bar sheet with the given text colour; Bar_Style("rgb(85, 0,
// 255)", Rainbow_Chunk) gives purple percent text over the gradient.
QString Bar_Style(const char *text_colour, const QString &chunk)
{
    return QStringLiteral("QProgressBar { border: none; border-radius: 5px; background-color: rgb(255, 255, 255); "
                          "color: %1; text-align: center; }")
               .arg(QLatin1String(text_colour))
        + chunk;
}

const QString Table_Style = QStringLiteral(
    "QTableWidget { background-color: rgb(255, 255, 255); color: rgb(0, 0, 0); gridline-color: rgb(0, 0, 0); "
    "border: none; } QTableWidget::item:selected { background-color: rgba(56, 245, 250, 77); color: rgb(255, 255, "
    "255); } QTableCornerButton::section { background-color: rgb(0, 0, 0); border: none; }");

// Rows that have ended, in success or failure, are drawn bold at 12 pt; all other rows are normal
// at 10 pt.
QFont Row_Font(bool bold) { return QFont(QStringLiteral("Segoe UI"), bold ? 12 : 10, bold ? QFont::Bold : QFont::Normal); }

// States 4 to 7 index State_Texts at connected, MCU programming, FLASH programming and optional
// info writing; stopping automatic update and closing are refused while a slot is in one of them,
// but states 0 to 3 do not block.
bool Is_Busy_State(int state) { return state >= 4 && state <= 7; }
}

Batch_Update_Dialog::Batch_Update_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Batch_Update_Dialog)
{
    ui->setupUi(this);
    ui->textBrowser->setHtml(
        QStringLiteral("<div style=\"font-family:'Segoe UI'; font-size:9pt; font-weight:700;\">%1<br>%2<br>%3<br>%4</div>")
            .arg(tr("1.选择目标固件。"), tr("2.按下启动按键等待设备自动连接。"),
                 tr("3.按住设备的PTT+顶键开机，自动开始升级。"), tr("4.等待升级完成。")));
    setAcceptDrops(true);

    // Start is shown and stop is hidden until automatic update is switched on.
    ui->pushButton_3->show();
    ui->pushButton_4->hide();
    ui->pushButton->hide();
    ui->pushButton_2->hide();
    ui->checkBox_2->setChecked(false);
    // The hardware number boxes and the serial number field follow checkBox_2, the write-option
    // box, which starts unchecked.
    for (QWidget *w : {static_cast<QWidget *>(ui->spinBox), static_cast<QWidget *>(ui->spinBox_2),
                       static_cast<QWidget *>(ui->spinBox_3), static_cast<QWidget *>(ui->lineEdit_3)})
        w->setEnabled(false);
    // The options stay at their values but are never shown.
    ui->groupBox->hide();
    // checkBox is the reboot flag handed to each worker at start.
    ui->checkBox->setChecked(true);
    setFixedSize(958, 720);

    // The table and its items must exist before Init_All_Device_Info places the progress bars in
    // column 4.
    Init_Device_Table();
    Port_Timer = new QTimer(this);
    connect(Port_Timer, &QTimer::timeout, this, &Batch_Update_Dialog::timer_ComList_Check_UpDate);
    Port_Timer->start(100);
    Port_Scanner = new Serial(this);
    // State holds an index into these texts, 0 to 10; Batch_Update_Report_Process_State refuses
    // numbers outside that range, and index 10 shows an empty text.
    State_Texts = {tr("等待中..."), tr("固件校验..."), tr("固件校验失败"), tr("连接中..."), tr("连接成功"),
                   tr("MCU编程中..."), tr("FLASH编程中..."), tr("可选信息写入中..."), tr("升级成功"), tr("升级失败"),
                   QString()};
    Init_All_Device_Info();
    // With the drawn copy equal to the live slots and nothing marked dirty, nothing is drawn until
    // a slot first changes.
    Refresh_All_Device_Info_Pre();
    Table_Dirty = false;
}

Batch_Update_Dialog::~Batch_Update_Dialog()
{
    // The timer is stopped first so that no tick adds a worker while the others are being stopped.
    Port_Timer->stop();
    Stop_And_Join_All_Workers();
    delete Port_Scanner;
    Port_Scanner = nullptr;
    delete ui;
}

// Every living worker is told to stop and its thread joined, within a bound: a run notices its
// stop within one spin, so the whole close takes a fraction of a second.
void Batch_Update_Dialog::Stop_And_Join_All_Workers()
{
    // Every worker is asked to stop before any is waited on, so they all wind down together within
    // one shared deadline.
    for (int i = 0; i < Slot_Count; ++i) {
        Device_Info &slot = Device_Info_List[i];
        if (slot.Worker)
            emit slot.Line->Thread_Stop(slot.Com_Port);
    }
    // Close_Wait_Ms bounds the whole shutdown, not each slot: a slow first worker leaves less time
    // for the rest.
    QDeadlineTimer deadline(Close_Wait_Ms);
    for (int i = 0; i < Slot_Count; ++i) {
        Device_Info &slot = Device_Info_List[i];
        if (!slot.Thread)
            continue;
        // A thread is told to quit only once its run has ended: quitting earlier would also end
        // the run's own short waits before they see the stop.
        while (slot.Worker && slot.Worker->Phase() == Batch_Update_Process::Running && !deadline.hasExpired())
            QThread::msleep(5);
        // A worker still running after the deadline keeps its slot and its thread; only the
        // warning is logged.
        if (slot.Worker && slot.Worker->Phase() == Batch_Update_Process::Running) {
            qWarning("Batch_Update_Dialog: worker of %s did not stop in time", qPrintable(slot.Com_Port));
            continue;
        }
        // quit ends the thread's event loop, and wait uses whatever time is left on the shared
        // deadline before the slot lets go.
        slot.Thread->quit();
        slot.Thread->wait(deadline);
        Drop_Worker(slot);
    }
}

// ---------------------------------------------------------------- start, stop, options

void Batch_Update_Dialog::on_pushButton_3_clicked()
{
    // One file is enough to start: the refusal comes only when both the firmware and the data
    // field are empty.
    if (ui->lineEdit_1->text().isEmpty() && ui->lineEdit_2->text().isEmpty()) {
        User_Asker::Warning(this, tr("错误"), tr("启动失败，请先选择待更新的固件文件！"));
        return;
    }
    ui->pushButton_3->hide();
    ui->pushButton_4->show();
    Set_Option_Widgets_Enabled(false);
    // The timer reads this flag at its next tick and begins scanning ports then.
    Auto_Update_On = true;
}

void Batch_Update_Dialog::on_pushButton_4_clicked()
{
    // Stopping is refused only for a held slot in a busy state that has not yet been asked to
    // stop.
    for (const Device_Info &slot : Device_Info_List)
        if (!slot.Com_Port.isEmpty() && !slot.Stop_Requested && Is_Busy_State(slot.State)) {
            User_Asker::Warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再停止自动升级！"));
            return;
        }
    ui->pushButton_3->show();
    ui->pushButton_4->hide();
    Set_Option_Widgets_Enabled(true);
    // Running workers are asked to stop and release their slots; idle slots are cleared at once,
    // and every bar is replaced.
    Init_All_Device_Info();
    Auto_Update_On = false;
    // The cable hint belongs to the scanning phase, so it is cleared when automatic update ends.
    Show_Cable_Hint(false);
}

// Disabling turns off every option, the number boxes included; enabling turns the number boxes
// back on only while checkBox_2 is checked, so they keep following that option.
void Batch_Update_Dialog::Set_Option_Widgets_Enabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->pushButton, ui->pushButton_2, ui->pushButton_5,
                                                       ui->pushButton_6, ui->pushButton_7, ui->pushButton_8,
                                                       ui->checkBox, ui->checkBox_2, ui->checkBox_3})
        w->setEnabled(on);
    if (!on || ui->checkBox_2->isChecked())
        for (QWidget *w : std::initializer_list<QWidget *>{ui->spinBox, ui->spinBox_2, ui->spinBox_3, ui->lineEdit_3})
            w->setEnabled(on);
}

// The serial number field is cleared on each toggle; the next serial number report fills it again.
void Batch_Update_Dialog::on_checkBox_2_stateChanged(int state)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->spinBox, ui->spinBox_2, ui->spinBox_3, ui->lineEdit_3})
        w->setEnabled(state == Qt::Checked);
    ui->lineEdit_3->clear();
}

// ---------------------------------------------------------------- files

void Batch_Update_Dialog::on_pushButton_6_clicked()
{
    // Path and checked copy are cleared together, because workers are handed both through
    // Use_Checked_Files.
    ui->lineEdit_1->clear();
    Firmware_Copy.reset();
}

void Batch_Update_Dialog::on_pushButton_8_clicked()
{
    ui->lineEdit_2->clear();
    Flash_Copy.reset();
}

void Batch_Update_Dialog::on_pushButton_5_clicked()
{
    // A cancelled dialog yields an empty path, and Firmware_File_Check then clears the firmware
    // selection.
    Firmware_File_Check(User_Asker::Current()->Open_File_Name(this, tr("加载固件"), QStringLiteral("./Firmware/"),
                                                              tr("Firmware File (*.Fir)")));
}

void Batch_Update_Dialog::on_pushButton_7_clicked()
{
    const QString path = User_Asker::Current()->Open_File_Name(this, tr("加载数据"), QStringLiteral("./Flash Data/"),
                                                               tr("Data File (*.Dat *.PF)"));
    // Cancelling the data dialog clears the data selection, just as pushButton_8 does.
    if (path.isEmpty())
        on_pushButton_8_clicked();
    else
        Flash_File_Check(path);
}

namespace
{
void Error_Box(QWidget *parent, const QString &text)
{
    User_Asker::Current()->Message(parent, QMessageBox::Critical, Batch_Update_Dialog::tr("出错！"), text,
                                   QMessageBox::Ok, QMessageBox::Ok);
}
}

// Runs work on a temporary thread while a local event loop keeps the window responsive.
// Checking_File holds back close and Escape, and the options and start button are disabled
// meanwhile. Disabling pushButton_5 also makes Can_Accept_Drop refuse drops, so a second check
// cannot begin inside this one. The status label's text and style are saved and restored
// afterwards.
void Batch_Update_Dialog::Check_Beside_Window(const std::function<void()> &work)
{
    Checking_File = true;
    Set_Option_Widgets_Enabled(false);
    ui->pushButton_3->setEnabled(false);
    const QString shown = ui->label->text();
    const QString style = ui->label->styleSheet();
    ui->label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    ui->label->setText(tr("文件检查中..."));

    QEventLoop loop;
    QThread *thread = QThread::create(work);
    // The finished signal is connected before start so that a very short check cannot end before
    // the loop is told to quit.
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // finished is emitted just before the thread returns, so the code waits for the thread to end
    // fully before deleting it.
    thread->wait();
    delete thread;

    ui->label->setStyleSheet(style);
    ui->label->setText(shown);
    ui->pushButton_3->setEnabled(true);
    Set_Option_Widgets_Enabled(true);
    Checking_File = false;
}

bool Batch_Update_Dialog::Firmware_File_Check(const QString &path)
{
    if (path.isEmpty()) {
        on_pushButton_6_clicked();
        return false;
    }
    QString missing;
    // The secrets are loaded on the GUI thread before the check; missing receives the name of any
    // setting that is absent, for the message below.
    const auto secrets = Load_Firmware_Secrets(true, false, &missing);
    // What is not a regular file is refused before it is opened; what cannot reach the radio by
    // its size before it is read, or as soon as more than the radio takes has come
    // (Firmware_File::Load).
    Firmware_File::Loaded_File loaded;
    bool authentic = false;
    // The lambda captures locals by reference; they outlive the thread because Check_Beside_Window
    // returns only after the thread has ended.
    Check_Beside_Window([&] {
        loaded = Firmware_File::Load(path);
        // Authenticity is tested only for a file that loaded, is not empty and has secrets to test
        // against; otherwise authentic stays false.
        if (loaded.Outcome == Firmware_File::Loaded_File::Loaded && secrets && !loaded.Bytes->isEmpty())
            authentic = Firmware_File::Is_Authentic_File(*loaded.Bytes, secrets->Auth_Key, secrets->Cipher);
    });
    // File problems are reported before missing secrets, so the missing-settings message appears
    // only for a file that actually loaded.
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Opened) {
        Error_Box(this, tr("打开固件失败，请选择正确的固件文件！"));
        return false;
    }
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Regular) {
        Error_Box(this, Firmware_File::Not_Regular_Text());
        return false;
    }
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Read) {
        Error_Box(this, Firmware_File::Not_Read_Text());
        return false;
    }
    if (loaded.Outcome == Firmware_File::Loaded_File::Too_Large) {
        Error_Box(this, Firmware_File::Too_Large_Text(loaded.File_Bytes));
        return false;
    }
    if (!secrets) {
        Error_Box(this, tr("缺少设置 %1，无法校验固件！").arg(missing));
        return false;
    }
    if (!authentic) {
        Error_Box(this, tr("读取固件失败，请载入正确的固件文件！"));
        return false;
    }
    // The length checked is the loaded size minus Tag_Bytes.
    if (!Firmware_File::Body_Length_Ok(loaded.Bytes->size() - Firmware_File::Tag_Bytes)) {
        Error_Box(this, tr("固件数据长度有问题！"));
        return false;
    }
    // Only a file that passes every check replaces the shown path and the shared copy; any failure
    // leaves the previous selection in place.
    ui->lineEdit_1->setText(path);
    Firmware_Copy = loaded.Bytes;
    return true;
}

bool Batch_Update_Dialog::Flash_File_Check(const QString &path)
{
    std::shared_ptr<const Flash_Data_Plan> plan;
    Check_Beside_Window([&] { plan = Flash_Data_File::Load_Shared(path); });
    // On failure the plan's own Fault text is shown, and the earlier data selection stays as it
    // was.
    if (!plan->Ok()) {
        Error_Box(this, plan->Fault);
        return false;
    }
    ui->lineEdit_2->setText(path);
    Flash_Copy = plan;
    return true;
}

// QFileInfo::suffix is the text after the last dot, compared without case: "a.FIR" and "x.old.fir"
// both count as firmware.
bool Batch_Update_Dialog::Is_Firmware_File(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("fir"), Qt::CaseInsensitive) == 0;
}

bool Batch_Update_Dialog::Is_Data_File(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    // Either ".pf" or ".dat", in any case, counts as a data file.
    return suffix.compare(QLatin1String("pf"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}

// Drops are taken only while automatic update is off and the browse button is enabled, which rules
// out a running file check; one local file of either kind among the URLs is enough.
bool Batch_Update_Dialog::Can_Accept_Drop(const QMimeData *mime) const
{
    if (!mime || !mime->hasUrls() || Auto_Update_On || !ui->pushButton_5->isEnabled())
        return false;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile() && (Is_Firmware_File(url.toLocalFile()) || Is_Data_File(url.toLocalFile())))
            return true;
    return false;
}

void Batch_Update_Dialog::Accept_Drop_Action(QDropEvent *event) { Accept_Link_Or_Copy_Drop(event); }

void Batch_Update_Dialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (Can_Accept_Drop(event->mimeData()))
        Accept_Drop_Action(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dragMoveEvent(QDragMoveEvent *event)
{
    if (Can_Accept_Drop(event->mimeData()))
        Accept_Drop_Action(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dropEvent(QDropEvent *event)
{
    if (!Can_Accept_Drop(event->mimeData())) {
        event->ignore();
        return;
    }
    bool handled = false;
    // Each dropped file of a known kind is checked in turn, so of two firmware files the later one
    // wins if it passes.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (Is_Firmware_File(path)) {
            Firmware_File_Check(path);
            handled = true;
        } else if (Is_Data_File(path)) {
            Flash_File_Check(path);
            handled = true;
        }
    }
    if (handled)
        Accept_Drop_Action(event);
    else
        event->ignore();
}

// ---------------------------------------------------------------- close

bool Batch_Update_Dialog::Update_In_Progress() const
{
    // Broader than the stop-button test: a held port with a worker, a thread or a pending stop
    // blocks closing even in a non-busy state such as waiting.
    for (const Device_Info &slot : Device_Info_List)
        if (!slot.Com_Port.isEmpty() && (slot.Stop_Requested || slot.Worker || slot.Thread || Is_Busy_State(slot.State)))
            return true;
    return false;
}

void Batch_Update_Dialog::closeEvent(QCloseEvent *event)
{
    if (Checking_File) {
        event->ignore();  // a file check ends within moments
        return;
    }
    if (Update_In_Progress()) {
        event->ignore();
        User_Asker::Warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再关闭窗口！"));
        return;
    }
    event->accept();
}

// Escape is held back during an update exactly like a close.
void Batch_Update_Dialog::reject()
{
    if (Checking_File)
        return;
    if (Update_In_Progress()) {
        User_Asker::Warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再关闭窗口！"));
        return;
    }
    QDialog::reject();
}

// ---------------------------------------------------------------- port watch and slots

void Batch_Update_Dialog::timer_ComList_Check_UpDate()
{
    // When automatic update turns off, the table is redrawn once and scanning stops; while it
    // stays off, each tick only draws pending changes.
    if (Auto_Update_On != Last_Auto_Update_State) {
        Table_Dirty = true;
        Last_Auto_Update_State = Auto_Update_On;
        if (!Auto_Update_On) {
            Device_Info_Update_To_Tablewidget();
            return;
        }
    } else if (!Auto_Update_On) {
        Device_Info_Update_To_Tablewidget();
        return;
    }
    const QStringList ports = Port_Scanner->Serial_Scan_Ports();
    // The cable hint is shown only while the scan finds no port at all.
    Show_Cable_Hint(ports.isEmpty());
    // Gone ports are handled before new ones, so a slot without a worker is freed at once and can
    // take a new port in this same tick; a slot whose worker is still running is freed later, when
    // that worker finishes.
    for (int i = 0; i < Slot_Count; ++i) {
        const QString port = Device_Info_List[i].Com_Port;
        if (!port.isEmpty() && !ports.contains(port))
            Device_Info_Delete_Device(port);
    }
    // A port already held by any slot is not started again, including one whose run ended in
    // success or failure, since that slot keeps its port; the device updates again only after its
    // port vanishes and reappears.
    for (const QString &port : ports) {
        bool held = false;
        for (const Device_Info &slot : Device_Info_List)
            held = held || slot.Com_Port == port;
        if (!held)
            Device_Info_Add_Device(port);
    }
    Device_Info_Update_To_Tablewidget();
}

// While automatic update finds no cable port, the status line says so and names the ports seen;
// it is cleared once a cable is found unless a report has taken its place.
void Batch_Update_Dialog::Show_Cable_Hint(bool no_cable)
{
    // The comparison keeps the label from being rewritten on every tick; the hint is removed only
    // if the label still shows it, so a report that replaced it stays visible.
    const QString hint = no_cable ? Service_Port_Choice::No_Cable_Text() : QString();
    if (hint == Cable_Hint)
        return;
    if (!hint.isEmpty()) {
        ui->label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
        ui->label->setText(hint);
    } else if (ui->label->text() == Cable_Hint) {
        ui->label->clear();
    }
    Cable_Hint = hint;
}

// Takes the first slot with no port. When all slots are held the port is skipped, and because it
// is still unheld the next tick tries it again.
void Batch_Update_Dialog::Device_Info_Add_Device(QString NewCom)
{
    int index = 0;
    while (index < Slot_Count && !Device_Info_List[index].Com_Port.isEmpty())
        ++index;
    if (index == Slot_Count)
        return;  // waits, silently, for a free slot
    Device_Info &slot = Device_Info_List[index];
    // Clearing first drops any Worker_Line left from the slot's earlier use.
    Device_Info_Clear(index);
    slot.Com_Port = NewCom;
    slot.State = 0;

    // Thread and worker have no parent; once moved, the worker lives in the new thread and is
    // deleted through deleteLater when that thread finishes.
    auto *thread = new QThread;
    auto *worker = new Batch_Update_Process(nullptr, NewCom);
    worker->Use_Checked_Files(ui->lineEdit_1->text(), Firmware_Copy, ui->lineEdit_2->text(), Flash_Copy);
    worker->moveToThread(thread);
    slot.Thread = thread;
    slot.Worker = worker;
    // The line object belongs to the GUI thread, so its signals reach the worker in the worker's
    // thread as queued calls.
    slot.Line = new Worker_Line(this);
    connect(slot.Line, &Worker_Line::NewCom_Update_Start, worker, &Batch_Update_Process::Batch_Update_Start);
    connect(slot.Line, &Worker_Line::Thread_Stop, worker, &Batch_Update_Process::Thread_Stop);
    connect(slot.Line, &Worker_Line::Batch_Update_MsgBox_Request_Result, worker,
            &Batch_Update_Process::Batch_Update_MsgBox_Request_Result_Slot);
    connect(worker, &Batch_Update_Process::Batch_Update_Report_Signal, this,
            &Batch_Update_Dialog::Batch_Update_Report_Slot);
    connect(worker, &Batch_Update_Process::Batch_Update_MsgBox_Request, this,
            &Batch_Update_Dialog::Batch_Update_MsgBox_Request_Slot);
    connect(worker, &Batch_Update_Process::Batch_Update_Finished, this,
            &Batch_Update_Dialog::Batch_Update_Process_Finished_Slot, Qt::QueuedConnection);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The thread runs before the start signal is emitted; the queued start call is then run by the
    // worker's own thread.
    thread->start(QThread::InheritPriority);

    // Pads a one-character spin box text with a leading zero: boxes reading 1, 2 and 12 give the
    // hardware string "010212".
    auto two_digits = [](const QSpinBox *box) {
        const QString text = box->text();
        return text.size() == 1 ? QLatin1Char('0') + text : text;
    };
    const QString hardware = two_digits(ui->spinBox) + two_digits(ui->spinBox_2) + two_digits(ui->spinBox_3);
    const QString firmware = ui->lineEdit_1->text();
    const QString flash = ui->lineEdit_2->text();
    const bool write_option = ui->checkBox_2->isChecked();
    const bool reboot = ui->checkBox->isChecked();
    const bool version_check = ui->checkBox_3->isChecked();
    // The settings are taken at the moment the port appears; changing them later does not affect a
    // worker that has already started.
    emit slot.Line->NewCom_Update_Start(NewCom, firmware, flash, write_option, reboot, version_check, hardware);
    Table_Dirty = true;
}

void Batch_Update_Dialog::Device_Info_Delete_Device(QString DeleteCom)
{
    for (int i = 0; i < Slot_Count; ++i) {
        if (Device_Info_List[i].Com_Port != DeleteCom)
            continue;
        // The loss is shown as an error line, then the slot is stopped with release so it frees
        // once the worker has finished.
        Batch_Update_Report_Error_Event(DeleteCom, QStringLiteral("LOST!!!"));
        Device_Info_Stop_Device(i, true);
        Table_Dirty = true;
        return;
    }
}

// The release flag is recorded even when a stop is already pending, so a later unplug turns a stop
// that would have kept the slot into one that frees it. A slot without a worker ends at once;
// otherwise the stop is sent only once.
void Batch_Update_Dialog::Device_Info_Stop_Device(int index, bool release)
{
    if (index < 0 || index >= Slot_Count)
        return;
    Device_Info &slot = Device_Info_List[index];
    slot.Release_When_Done = release;
    if (!slot.Worker) {
        Device_Info_Thread_End(index);
        return;
    }
    // A worker's end always arrives as Batch_Update_Finished, queued behind its last reports; the
    // slot ends there, so that no report of the run is lost and no slot is freed too early.
    if (slot.Stop_Requested)
        return;
    slot.Stop_Requested = true;
    emit slot.Line->Thread_Stop(slot.Com_Port);
}

// With release the whole slot is reset; without it the port and the shown values stay, while the
// worker, thread and stop flags are dropped, so the finished row no longer counts as an update in
// progress.
void Batch_Update_Dialog::Device_Info_Thread_End(int index)
{
    Device_Info &slot = Device_Info_List[index];
    if (slot.Thread)
        slot.Thread->quit();
    if (slot.Release_When_Done) {
        Device_Info_Clear(index);
    } else {
        Drop_Worker(slot);
        slot.Stop_Requested = false;
        slot.Release_When_Done = false;
    }
    Table_Dirty = true;
}

void Batch_Update_Dialog::Device_Info_Clear(int index)
{
    Drop_Worker(Device_Info_List[index]);
    // The slot goes back to default-constructed values, which include an empty port.
    Device_Info_List[index] = Device_Info();
}

// The slot lets go of a worker whose run has ended; the thread's end deletes thread and worker.
void Batch_Update_Dialog::Drop_Worker(Device_Info &slot)
{
    // Only the line object is deleted here; the worker and thread are deleted by their deleteLater
    // connections when the thread finishes.
    delete slot.Line;
    slot.Line = nullptr;
    slot.Thread = nullptr;
    slot.Worker = nullptr;
}

void Batch_Update_Dialog::Batch_Update_Process_Finished_Slot(QString ComPort)
{
    // Matching by the sending worker, not by the port, means a late finish from an old worker
    // cannot end a newer run on the same port, and a repeated finish finds no worker and does
    // nothing.
    const int index = Slot_Of(sender(), ComPort);
    if (index >= 0 && Device_Info_List[index].Worker)
        Device_Info_Thread_End(index);
}

// Given a sender, only the slot holding that exact worker matches; with no sender, as in a direct
// call, the slot is found by its non-empty port name.
int Batch_Update_Dialog::Slot_Of(QObject *from, const QString &port) const
{
    for (int i = 0; i < Slot_Count; ++i) {
        const Device_Info &slot = Device_Info_List[i];
        if (from ? (slot.Worker && slot.Worker == from) : (!slot.Com_Port.isEmpty() && slot.Com_Port == port))
            return i;
    }
    return -1;
}

void Batch_Update_Dialog::Init_All_Device_Info()
{
    for (int i = 0; i < Slot_Count; ++i) {
        // Running workers are stopped with release and their slots freed when they finish; idle
        // slots are cleared now.
        if (Device_Info_List[i].Worker)
            Device_Info_Stop_Device(i, true);
        else
            Device_Info_Clear(i);
        auto *bar = new QProgressBar(this);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setAlignment(Qt::AlignCenter);
        bar->setStyleSheet(Bar_Style("rgb(255, 255, 255)",
                                     QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 250, 0); }")));
        // Progress_Bars keeps the new bar for Draw_Row, since setCellWidget has deleted the old
        // one.
        ui->tableWidget->setCellWidget(i, 4, bar);  // deletes the previous bar
        Progress_Bars[i] = bar;
    }
}

// ---------------------------------------------------------------- reports

void Batch_Update_Dialog::Batch_Update_Report_Slot(QString ComPort, char Report_Type, QString Report_String)
{
    // Report types 0 to 6 select the handler; the quint8 cast turns a negative char into a value
    // above 6, which is ignored like any other unknown type.
    switch (quint8(Report_Type)) {
    case 0: Batch_Update_Report_Normal_Event(ComPort, Report_String); break;
    case 1: Batch_Update_Report_Error_Event(ComPort, Report_String); break;
    case 2: Batch_Update_Report_Process_Percent(ComPort, Report_String); break;
    case 3: Batch_Update_Report_Process_State(ComPort, Report_String); break;
    case 4: Batch_Update_Report_Process_Time(ComPort, Report_String); break;
    case 5: Batch_Update_Report_Bootloader_Version(ComPort, Report_String); break;
    case 6: Batch_Update_Report_App_Version(ComPort, Report_String); break;
    default: break;
    }
}

namespace
{
// The status line names the port before ": "; only a line of the same whole port is cleared.
bool Line_Is_Of_Port(const QString &line, const QString &port)
{
    // The separator keeps prefixes apart: an error line "COM10: ..." does not start with "COM1: ",
    // so a report from COM1 leaves it alone.
    return line.startsWith(port + QStringLiteral(": "));
}
}

void Batch_Update_Dialog::Batch_Update_Report_Normal_Event(QString ComPort, QString Report_String)
{
    ui->label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    ui->label->setText(ComPort + QStringLiteral(": ") + Report_String);
    // A normal report replaces an error line from the same port, because that error is now
    // outdated.
    if (Line_Is_Of_Port(ui->label_2->text(), ComPort))
        ui->label_2->clear();
    // The text after the serial number tag is read as hexadecimal and shown in decimal:
    // "[本机序列号]:1A" shows "26", and text that does not parse shows "0".
    const QString tag = QStringLiteral("[本机序列号]:");
    if (Report_String.contains(tag)) {
        QString number = Report_String;
        number.remove(tag);
        bool ok = false;
        const qulonglong value = number.toULongLong(&ok, 16);
        ui->lineEdit_3->setText(QString::number(ok ? value : 0));
    }
}

void Batch_Update_Dialog::Batch_Update_Report_Error_Event(QString ComPort, QString Report_String)
{
    // Mirrors the normal event: an error clears a status line from the same port and shows in red.
    if (Line_Is_Of_Port(ui->label->text(), ComPort))
        ui->label->clear();
    ui->label_2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    ui->label_2->setText(ComPort + QStringLiteral(": ") + Report_String);
}

// One helper serves every numeric field through a pointer to member; text that is not a number
// stores 0.
void Batch_Update_Dialog::Set_Slot_Number(const QString &port, int Device_Info::*field, const QString &text)
{
    const int index = Slot_Of(sender(), port);
    if (index < 0)
        return;
    bool ok = false;
    const int value = text.toInt(&ok);
    Device_Info_List[index].*field = ok ? value : 0;
    Table_Dirty = true;
}

void Batch_Update_Dialog::Set_Slot_Text(const QString &port, QString Device_Info::*field, const QString &text)
{
    const int index = Slot_Of(sender(), port);
    if (index < 0)
        return;
    Device_Info_List[index].*field = text;
    Table_Dirty = true;
}

void Batch_Update_Dialog::Batch_Update_Report_Process_Percent(QString ComPort, QString Report_String)
{
    Set_Slot_Number(ComPort, &Device_Info::Percent, Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_Process_Time(QString ComPort, QString Report_String)
{
    Set_Slot_Number(ComPort, &Device_Info::Elapsed_Ms, Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_Bootloader_Version(QString ComPort, QString Report_String)
{
    Set_Slot_Text(ComPort, &Device_Info::Bootloader_Version, Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_App_Version(QString ComPort, QString Report_String)
{
    Set_Slot_Text(ComPort, &Device_Info::App_Version, Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_Process_State(QString ComPort, QString Report_String)
{
    const int index = Slot_Of(sender(), ComPort);
    if (index < 0)
        return;
    bool ok = false;
    const qlonglong value = Report_String.toLongLong(&ok);
    // A number outside 0 to 10 is dropped and the old state kept, while non-numeric text resets
    // the state to 0, waiting.
    if (ok && (value < 0 || value > 10))
        return;
    Device_Info_List[index].State = ok ? int(value) : 0;
    // States 8 and 9, success and failure, end the run without release, so the row keeps its port
    // and its final values.
    if (ok && (value == 8 || value == 9))
        Device_Info_Stop_Device(index, false);
    Table_Dirty = true;
}

void Batch_Update_Dialog::Batch_Update_MsgBox_Request_Slot(QString ComName, uchar Type, QString title, QString text,
                                                           int button0, int button1)
{
    // The answer goes to the worker that asked, and to no other, even one on the same port.
    const int index = Slot_Of(sender(), ComName);
    if (index < 0)
        return;  // a worker no slot holds has already ended
    Device_Info &slot = Device_Info_List[index];
    // A worker being stopped, or no longer held, is answered No at once without asking the user.
    if (slot.Stop_Requested || !slot.Worker) {
        if (slot.Line)
            emit slot.Line->Batch_Update_MsgBox_Request_Result(ComName, QMessageBox::No);
        return;
    }
    // The QPointer becomes null if Drop_Worker deletes the line while the box is open, for example
    // when a finish arrives during the box's event loop.
    QPointer<Worker_Line> line = slot.Line;
    // Only type 0 requests show a box.
    if (Type != 0)
        return;
    const QMessageBox::StandardButton chosen = User_Asker::Current()->Message(
        this, QMessageBox::Warning, title, text,
        QMessageBox::StandardButtons(QMessageBox::StandardButton(button0) | QMessageBox::StandardButton(button1)),
        QMessageBox::NoButton);
    // The box runs its own event loop: the worker may have ended meanwhile.
    if (line)
        emit line->Batch_Update_MsgBox_Request_Result(ComName, int(chosen));
}

// ---------------------------------------------------------------- the table

void Batch_Update_Dialog::Init_Device_Table()
{
    // The table has one row per slot and six columns, and column 4 holds each row's progress bar.
    QTableWidget *table = ui->tableWidget;
    // The headers and scroll bars take their sheets from the page sheet by role; the dialog is
    // not one of the pages, so the table carries the page sheet itself.
    table->setStyleSheet(Table_Style);
    Settings_Frame::Set_Page_Sheet(table);
    Take_Table_Roles(table, "edged-rows", "edged-columns");
    table->verticalHeader()->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnCount(6);
    table->setRowCount(Slot_Count);
    table->setHorizontalHeaderLabels(
        {tr("串口"), QStringLiteral("Bootloader"), QStringLiteral("Firmware"), tr("更新状态"), tr("更新进度"), tr("耗时")});
    // Column 4 is widened for the progress bar; column 0 shows only the port number, so it is
    // narrow.
    table->setColumnWidth(4, 400);
    table->setColumnWidth(0, 50);
    table->setColumnWidth(3, 150);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setCornerButtonEnabled(false);
    table->setAutoScroll(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every cell gets an item up front so that Draw_Row can call item() on any text cell without a
    // null check.
    for (int row = 0; row < Slot_Count; ++row) {
        for (int column = 0; column < 6; ++column) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
        table->setRowHeight(row, 24);
    }
}

void Batch_Update_Dialog::Refresh_All_Device_Info_Pre()
{
    // The drawn copy is what Device_Info_Update_To_Tablewidget compares against to find the rows
    // that changed.
    for (int i = 0; i < Slot_Count; ++i)
        Device_Info_List_Pre[i] = Device_Info_List[i];
}

void Batch_Update_Dialog::Device_Info_Update_To_Tablewidget()
{
    // The dirty flag skips the row scan on ticks where nothing changed since the last draw.
    if (!Table_Dirty)
        return;
    Table_Dirty = false;
    for (int row = 0; row < Slot_Count; ++row) {
        const Device_Info &now = Device_Info_List[row];
        const Device_Info &drawn = Device_Info_List_Pre[row];
        // Only the six values the table shows are compared, so a change to a stop or release flag
        // alone does not redraw the row.
        if (now.Com_Port == drawn.Com_Port && now.App_Version == drawn.App_Version
            && now.Bootloader_Version == drawn.Bootloader_Version && now.Elapsed_Ms == drawn.Elapsed_Ms
            && now.State == drawn.State && now.Percent == drawn.Percent)
            continue;
        Device_Info_List_Pre[row] = now;
        Draw_Row(row);
    }
}

void Batch_Update_Dialog::Draw_Row(int row)
{
    const Device_Info &slot = Device_Info_List[row];
    QTableWidget *table = ui->tableWidget;
    // Column 4 is left out because the progress bar draws it.
    static const int text_columns[] = {0, 1, 2, 3, 5};
    QProgressBar *bar = Progress_Bars[row];
    // An empty slot gets blank texts and a zero bar with the gradient chunk.
    if (slot.Com_Port.isEmpty()) {
        for (int column : text_columns) {
            table->item(row, column)->setForeground(Qt::black);
            table->item(row, column)->setText(QString());
        }
        bar->setValue(0);
        bar->setStyleSheet(Bar_Style("rgb(255, 255, 255)", QLatin1String(Rainbow_Chunk)));
        return;
    }
    // State_Texts.value returns an empty text for an index outside the list.
    const QString state_text = State_Texts.value(slot.State);
    // The outcome is found by comparing texts: state 8 counts as success, and states 2 and 9 count
    // as failure.
    const bool success = state_text == tr("升级成功");
    const bool failure = state_text == tr("升级失败") || state_text == tr("固件校验失败");
    const QColor colour = success ? QColor(85, 0, 255) : (failure ? QColor(170, 0, 0) : QColor(Qt::black));
    for (int column : text_columns) {
        table->item(row, column)->setForeground(colour);
        table->item(row, column)->setFont(Row_Font(success || failure));
    }
    bar->setStyleSheet(Bar_Style("rgb(85, 0, 255)", QLatin1String(Rainbow_Chunk)));
    bar->setFont(Row_Font(success || failure));
    // Only the port number is shown: "COM12" becomes "12".
    table->item(row, 0)->setText(QString(slot.Com_Port).remove(QStringLiteral("COM")));
    table->item(row, 1)->setText(slot.Bootloader_Version);
    table->item(row, 2)->setText(slot.App_Version);
    table->item(row, 3)->setText(state_text);
    bar->setValue(slot.Percent);
    // Milliseconds are shown as seconds with up to six significant digits: 12345 becomes
    // "12.345S".
    table->item(row, 5)->setText(QString::number(slot.Elapsed_Ms / 1000.0, 'g', 6) + QLatin1Char('S'));
}
