/*
 * Runs one radio update as a single long call. Batch_Update_Start drives Run through stages: load
 * and authenticate files, connect, read info, program, flash, factory info, re-read and reboot.
 * Each stage sends a request, points the link's Frame_Received at that stage's dispatcher through
 * Listen, and spins in Wait_While until a reply handler or Thread_Stop moves the shared state off
 * its waiting value. Handlers call Wake so the spin rechecks at once. Each stage failure goes
 * through Fail, which reports and returns false. Every run ends in Batch_Update_End_Run.
 */
#include "service/core/Batch_Update_Process.h"

#include "image/Hex_Text.h"
#include "service/core/Boot_Link.h"
#include "service/core/Boot_Protocol.h"
#include "service/core/Firmware_File.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace
{
constexpr qint32 Boot_Baud_Rate = 115200;

// Strips eight leading and four trailing characters. For example, a 20-character frame yields
// characters 8 to 15. The command code sits at characters 6 and 7.
QString Payload_Of(const QString &frame) { return frame.mid(8, frame.size() - 12); }

int Hex_Byte(const QString &text, int pos)
{
    bool ok = false;
    const int value = text.mid(pos, 2).toInt(&ok, 16);
    // Returns -1 for text that is not two hex digits, so callers can tell a parse failure from
    // byte 0.
    return ok ? value : -1;
}
}

Batch_Update_Process::Batch_Update_Process(QObject *parent, const QString &port)
    : QObject(parent)
    , ComPort(port)
{
}

// End_Run closes any open link. Finished_Flag starts true, so a worker that never started emits no
// Batch_Update_Finished.
Batch_Update_Process::~Batch_Update_Process() { Batch_Update_End_Run(); }

void Batch_Update_Process::Use_Checked_Files(const QString &mcu_file, const Firmware_File::Shared_Bytes &firmware,
                                             const QString &flash_file,
                                             const std::shared_ptr<const Flash_Data_Plan> &flash)
{
    Checked_MCU_File = mcu_file;
    Checked_Firmware = firmware;
    Checked_Flash_File = flash_file;
    Checked_Flash = flash;
}

// ---------------------------------------------------------------- the run

void Batch_Update_Process::Batch_Update_Start(QString port, QString mcu_file, QString flash_file, bool write_option,
                                              bool reboot, bool version_check, QString hardware_version)
{
    // Only the worker for this port takes the call, and only once, because Phase must still be
    // Not_Started.
    if (port != ComPort || Phase() != Not_Started)
        return;
    Phase_Value = Running;
    Idle = false;
    Finished_Flag = false;
    MCU_Version_Check = version_check;
    MCU_File_Name = mcu_file;
    Flash_File_Name = flash_file;
    Write_Option = write_option;
    Reboot = reboot;
    Hardware_Version = hardware_version;
    Retry_Limit = 5;
    // A stop that came before the start still counts: the run ends before it begins.
    if (!Stop_Flag)
        Run();
    // Reached however Run returned, so the link is closed and Finished is emitted on every path.
    Batch_Update_End_Run();
}

void Batch_Update_Process::Run()
{
    Link = Boot_Link::Make();
    connect(Link, &Boot_Link::Event_Report, this, &Batch_Update_Process::normal_event_reports);
    connect(Link, &Boot_Link::Error_Report, this, &Batch_Update_Process::error_event_reports);
    // The link is connected before Open, so events reported while opening already reach the
    // dialog.
    if (!Link->Open(ComPort, Boot_Baud_Rate)) {
        Fail(tr("设备串口打开失败！"), 9);
        return;
    }
    const bool firmware = !MCU_File_Name.isEmpty();
    const bool flash = !Flash_File_Name.isEmpty();
    // Shares of the progress bar. Firmware with flash gives 33 for firmware and 99 at the end of
    // flash. Firmware alone gives 99. Flash alone starts at 0.
    MCU_Share = firmware ? (flash ? 33 : 99) : 0;
    Flash_End_Share = flash ? 99 : 0;
    // With neither file the run ends here, after the port was opened, without any report.
    if (!firmware && !flash)
        return;

    // The firmware and the flash plan are both loaded and checked before the radio is contacted.
    // An unusable flash file therefore stops the run before any firmware is written.
    QString missing;
    const auto secrets = Load_Firmware_Secrets(firmware, Write_Option, &missing);
    if (!secrets) {
        Fail(tr("缺少设置 %1，更新退出！").arg(missing), firmware ? 2 : 9);
        return;
    }
    Secrets = *secrets;
    if (firmware && !Firmware_Stage())
        return;
    if (flash) {
        // Reuses the dialog's checked plan only when the file name is unchanged; otherwise the
        // file is read again.
        Flash_Plan = (Checked_Flash && Flash_File_Name == Checked_Flash_File)
            ? Checked_Flash
            : Flash_Data_File::Load_Shared(Flash_File_Name);
        if (!Flash_Plan->Ok()) {
            Fail(tr("FLASH数据文件无法使用：") + Flash_Plan->Fault, 9);
            return;
        }
    }
    if (firmware) {
        if (!Connect_To_Radio(true))
            return;
        if (!Program_Firmware())
            return;
    }
    Report_Percent(MCU_Share);
    Report_Time();
    if (flash) {
        // In a flash-only run this is the first connection. After firmware programming the
        // existing connection is kept.
        if (!firmware && !Connect_To_Radio(true))
            return;
        if (!Flash_Stage())
            return;
    }
    if (Write_Option && !Write_Factory_Info())
        return;
    // The device information is read again after all writes.
    if (!Read_Device_Info())
        return;
    if (Reboot && !Reboot_Radio())
        return;
    Report_State(8);
    Report_Percent(100);
    Report_Time();
    normal_event_reports(tr("更新完成！"));
}

bool Batch_Update_Process::Firmware_Stage()
{
    Report_State(1);
    normal_event_reports(tr("固件加载读取中..."));
    Firmware_File::Loaded_File loaded;
    // Takes the dialog's already-checked bytes when the name matches, without opening the file.
    if (Checked_Firmware && MCU_File_Name == Checked_MCU_File) {
        loaded.Outcome = Firmware_File::Loaded_File::Loaded;
        loaded.Bytes = Checked_Firmware;
    } else {
        loaded = Firmware_File::Load(MCU_File_Name);
    }
    // Unlike the other outcomes, this path reports state and error line but no time.
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Opened) {
        Report_State(2);
        error_event_reports(tr("打开固件失败，请选择正确的固件文件！"));
        return false;
    }
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Regular)
        return Fail(Firmware_File::Not_Regular_Text(), 2);
    if (loaded.Outcome == Firmware_File::Loaded_File::Not_Read)
        return Fail(Firmware_File::Not_Read_Text(), 2);
    if (loaded.Outcome == Firmware_File::Loaded_File::Too_Large)
        return Fail(Firmware_File::Too_Large_Text(loaded.File_Bytes), 2);
    Firmware = loaded.Bytes;
    if (Firmware->isEmpty())
        return Fail(tr("固件数据长度有问题！"), 2);
    normal_event_reports(tr("固件数据校验中..."));
    if (!Firmware_File::Is_Authentic_File(*Firmware, Secrets.Auth_Key, Secrets.Cipher))
        return Fail(tr("固件数据无法通过校验，可能被非法串改，更新退出！"), 2);
    // The authentication tag is excluded from the body that is split into chunks.
    const qsizetype body_bytes = Firmware->size() - Firmware_File::Tag_Bytes;
    // A last chunk of fewer than two words cannot be enciphered so that the radio can undo it.
    if (!Firmware_File::Body_Length_Ok(body_bytes))
        return Fail(tr("固件数据长度有问题！"), 2);
    normal_event_reports(tr("固件数据校验完毕."));
    Chunk_Count = Firmware_File::Chunk_Count(body_bytes);
    normal_event_reports(tr("固件加载读取成功！"));
    Report_State(0);
    Report_Time();
    return true;
}

bool Batch_Update_Process::Connect_To_Radio(bool set_start_time)
{
    if (set_start_time)
        Start_Time.start();
    // The handler is connected before the state is set, so the radio's announcement is caught
    // however soon it arrives.
    Listen(&Batch_Update_Process::MCU_Program_OP_Waiting_Connect_Protocol);
    MCU_Program_State = MCU_Waiting_Ready;
    Retry_Count = 0;
    normal_event_reports(tr("设备连接中..."));
    // Any reply moves the state off Waiting_Ready: 9C gives Connected, other commands or exhausted
    // retries give Failed. Otherwise only a stop ends the wait.
    if (!Wait_While([this] { return MCU_Program_State == MCU_Waiting_Ready; }))
        return false;
    Stop_Listening();
    if (MCU_Program_State != MCU_Connected)
        return Fail(tr("设备连接失败！"), 9);
    normal_event_reports(tr("设备连接成功！"));
    Report_State(4);
    Report_Time();
    // Connecting always reads the device information, which sets the model, versions and packet
    // key that programming needs.
    return Read_Device_Info();
}

bool Batch_Update_Process::Read_Device_Info()
{
    // The previous handler is dropped before the state changes, so a late reply cannot act on the
    // new state.
    Stop_Listening();
    MCU_Program_State = MCU_Reading_Info;
    Listen(&Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol);
    normal_event_reports(tr("读取设备信息中..."));
    // Starts the chain: the 0C reply asks for item 0, and each 1C reply asks for the next item
    // until item 6 sets Info_Complete.
    MCU_Program_Send_Frame(QStringLiteral("C0"), QStringLiteral("00"));
    if (!Wait_While([this] { return MCU_Program_State == MCU_Reading_Info; }))
        return false;
    Stop_Listening();
    if (MCU_Program_State != MCU_Info_Complete)
        return Fail(tr("设备通信失败！"), 9);
    normal_event_reports(tr("读取设备信息完成！"));
    Report(Type_Bootloader_Version, Bootloader_Version);
    Report(Type_App_Version, Firmware_Version);
    Report_Time();
    return true;
}

bool Batch_Update_Process::Program_Firmware()
{
    const QString file_version = Hex_To_Local8Bit_String(Firmware_File::Body_Hex(*Firmware, 8, 8));
    // The check is skipped when the radio reported its version as that error text or the check is
    // off.
    if (Firmware_Version != QLatin1String("ERROR   ") && MCU_Version_Check) {
        const quint32 radio_value = Firmware_File::Version_Value(Firmware_Version);
        const quint32 file_value = Firmware_File::Version_Value(file_version);
        int answer = 1;
        if (file_value < radio_value) {
            answer = Ask(tr("设备(") + ComPort + tr(")") + tr("固件降级提醒"),
                         tr("当前设备(") + ComPort + tr(")") + tr("的固件版本[  ") + Firmware_Version
                             + tr("] 高于 加载的固件版本[ ") + file_version
                             + tr("]。\n继续进行降级更新请点击'Yes'，取消降级更新请点击'No'!"));
            if (answer == 0)
                return Fail(tr("加载的固件版本低于当前设备的固件版本，用户取消更新操作！"), 9);
        } else if (file_value == radio_value) {
            answer = Ask(tr("设备(") + ComPort + tr(")") + tr("固件重刷提醒"),
                         tr("当前设备(") + ComPort + tr(")") + tr("固件版本[  ") + Firmware_Version
                             + tr("] 与 加载的固件版本[ ") + file_version
                             + tr("]相同。\n重新刷新设备固件请点击'Yes'，取消更新请点击'No'!"));
            if (answer == 0)
                return Fail(tr("加载的固件版本与当前设备的固件版本相同，用户取消更新操作！"), 9);
        }
        // A negative answer means the run was stopped while the question was open. The stop needs
        // no extra error line.
        if (answer < 0)
            return false;
    }
    const QString file_model = Firmware_File::Body_Hex(*Firmware, 16, 16);
    // A file whose model field equals Any_Model_Hex fits every radio; any other must match the
    // model the radio reported.
    if (file_model != Firmware_File::Any_Model_Hex && Hex_To_Local8Bit_String(file_model) != Device_Model)
        return Fail(tr("该固件仅能适配设备型号为：") + Hex_To_Local8Bit_String(file_model) + tr("的机型，不适用于:")
                        + Device_Model,
                    9);

    normal_event_reports(tr("开始写入固件..."));
    Report_State(5);
    Listen(&Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol);
    MCU_Program_State = MCU_Programming;
    Chunk_Index = 0;
    // Shows the first packet's share before it is sent. With 4 chunks and MCU_Share 33:
    // int(0.25*100)=25, and 33*25/100 gives 8.
    Report_Percent(MCU_Share * int(1.0 / Chunk_Count * 100) / 100);
    Report_Time();
    Send_Firmware_Packet();
    if (!Wait_While([this] { return MCU_Program_State == MCU_Programming; }))
        return false;
    Stop_Listening();
    // Checked before the generic failure so a packet too large for a frame gets its own size
    // message.
    if (MCU_Program_State == MCU_Packet_Refused)
        return Fail(Firmware_File::Too_Large_Text(Firmware->size()), 9);
    if (MCU_Program_State != MCU_Verified)
        return Fail(tr("通信出错，更新失败！"), 9);
    return true;
}

bool Batch_Update_Process::Flash_Stage()
{
    Listen(&Batch_Update_Process::EEPROM_FLASH_Program_OP_Protocol);
    Report_State(6);
    Flash_Program_State = Flash_Running;
    Flash_Packet_Index = 0;
    normal_event_reports(QStringLiteral("开始写入Flash..."));
    // Announces the range as start and end addresses of eight hex digits each. The radio's E3
    // reply triggers the first packet.
    MCU_Program_Send_Frame(QStringLiteral("E3"), To_Hex_String(Flash_Plan->Start, 8) + To_Hex_String(Flash_Plan->End, 8));
    if (!Wait_While([this] { return Flash_Program_State == Flash_Running; }))
        return false;
    Stop_Listening();
    if (Flash_Program_State != Flash_Done)
        return Fail(tr("通信出错，更新失败！"), 9);
    Report_Percent(Flash_End_Share);
    Report_Time();
    return true;
}

bool Batch_Update_Process::Write_Factory_Info()
{
    normal_event_reports(tr("开始写入序列号..."));
    const QString serial = Boot_Protocol::Next_Serial_Number();
    normal_event_reports(QStringLiteral("[本机序列号]:") + serial);
    Listen(&Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol);
    MCU_Program_State = MCU_Waiting_E8;
    // The payload leads with the write-guard prefix: its TX report is masked.
    MCU_Program_Send_Frame(QStringLiteral("E8"),
                           Boot_Protocol::E8_Payload(Secrets.Write_Guard_Prefix, serial, Hardware_Version), true);
    if (!Wait_While([this] { return MCU_Program_State == MCU_Waiting_E8; }))
        return false;
    Stop_Listening();
    if (MCU_Program_State != MCU_E8_Accepted)
        return Fail(tr("写入序列号失败！"), 9);
    normal_event_reports(tr("写入序列号完成！"));
    return true;
}

bool Batch_Update_Process::Reboot_Radio()
{
    normal_event_reports(tr("设备重启..."));
    Listen(&Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol);
    MCU_Program_State = MCU_Waiting_Reboot;
    MCU_Program_Send_Frame(QStringLiteral("C4"), QStringLiteral("00"));
    if (!Wait_While([this] { return MCU_Program_State == MCU_Waiting_Reboot; }))
        return false;
    Stop_Listening();
    if (MCU_Program_State != MCU_Reboot_Accepted)
        return Fail(tr("设备重启失败！"), 9);
    return true;
}

int Batch_Update_Process::Ask(const QString &title, const QString &text)
{
    Answer = Answer_Pending;
    // Answer is set to pending before the request, so the result slot accepts the reply. The
    // answer arrives during the spin below.
    emit Batch_Update_MsgBox_Request(ComPort, 0, title, text, Answer_Yes, Answer_No);
    if (!Wait_While([this] { return Answer == Answer_Pending; }))
        return -1;
    // Any answer other than No counts as going on. A stop also sets No, but the wait then reports
    // the stop and gives -1.
    return Answer == Answer_No ? 0 : 1;
}

bool Batch_Update_Process::Fail(const QString &error_line, int state)
{
    error_event_reports(error_line);
    Report_State(state);
    Report_Time();
    // Always false, so stages can return Fail(...) directly.
    return false;
}

void Batch_Update_Process::Batch_Update_End_Run()
{
    // The listener is disconnected before the link is deleted. Repeated calls find Link null and
    // Finished_Flag set and do nothing more.
    Stop_Listening();
    if (Link) {
        Link->Close();
        delete Link;
        Link = nullptr;
    }
    Idle = true;
    if (!Finished_Flag) {
        Finished_Flag = true;
        Phase_Value = Finished;
        emit Batch_Update_Finished(ComPort);
    }
}

// ---------------------------------------------------------------- waits and the link

bool Batch_Update_Process::Wait_While(const std::function<bool()> &condition)
{
    // The stop is tested before the condition, so a stop set during a spin ends the wait even if
    // the state still reads as waiting.
    while (!Stop_Flag && condition()) {
        // The spin ends early when a frame, an answer or a stop has changed something.
        QEventLoop loop;
        // The nested loop runs this thread's queued events: link frames, stop and answers. Spin_Ms
        // (50 ms) caps each spin, and the pointer lets Wake quit it early.
        Spin_Loop = &loop;
        QTimer::singleShot(Spin_Ms, &loop, &QEventLoop::quit);
        loop.exec();
        // Cleared so that a Wake between spins quits nothing.
        Spin_Loop = nullptr;
    }
    return !Stop_Flag;
}

void Batch_Update_Process::Wake()
{
    // Outside a spin there is nothing to wake; the next condition check sees the change.
    if (Spin_Loop)
        Spin_Loop->quit();
}

template <typename Slot> void Batch_Update_Process::Listen(Slot slot)
{
    // At most one reply handler is connected at any time, so each stage sees only its own
    // dispatcher's effects.
    Stop_Listening();
    if (Link)
        Listening = connect(Link, &Boot_Link::Frame_Received, this, slot);
}

void Batch_Update_Process::Stop_Listening()
{
    if (Listening)
        disconnect(Listening);
    Listening = QMetaObject::Connection();
}

void Batch_Update_Process::MCU_Program_Send_Frame(const QString &command, const QString &payload, bool mask_payload)
{
    // Each new request starts a fresh retry count.
    Retry_Count = 0;
    Link->Send_Frame(Boot_Protocol::Frame(command, payload), mask_payload);
}

void Batch_Update_Process::Send_Raw_Frame(const QString &command, const QString &payload)
{
    // Leaves Retry_Count untouched and sends unmasked, so retries in the flash stage add up across
    // packets.
    Link->Send_Frame(Boot_Protocol::Frame(command, payload));
}

void Batch_Update_Process::Retry_Or_Fail(int &state, int failed_state)
{
    // With Retry_Limit 5, faults at counts 0 to 4 resend the last frame. The sixth consecutive
    // fault resets the count and sets the failed state.
    if (Retry_Count < Retry_Limit) {
        Link->Resend_Last_Frame();
        ++Retry_Count;
    } else {
        Retry_Count = 0;
        state = failed_state;
    }
}

// ---------------------------------------------------------------- reports

void Batch_Update_Process::Report(char type, const QString &text) { emit Batch_Update_Report_Signal(ComPort, type, text); }

void Batch_Update_Process::normal_event_reports(QString event)
{
    // Lines with either prefix are dropped, including every detail line this file writes with the
    // ######## prefix.
    if (event.startsWith(QLatin1String("[Serial info]:")) || event.startsWith(QLatin1String("########")))
        return;
    Report(Type_Normal, event);
}

void Batch_Update_Process::error_event_reports(QString err)
{
    if (err.startsWith(QLatin1String("[Serial info]:")) || err.startsWith(QLatin1String("########")))
        return;
    Report(Type_Error, err);
}

// For example, 12345 ms becomes "12.345".
QString Batch_Update_Process::Elapsed_Seconds_Text() const { return QString::number(Elapsed_Ms() / 1000.0, 'g', 6); }

// ---------------------------------------------------------------- dialog's calls

void Batch_Update_Process::Thread_Stop(QString ComName)
{
    if (ComName != ComPort)
        return;
    // Every state and the answer are set to values no wait condition holds on, so whichever wait
    // is running ends on its next check.
    Stop_Flag = true;
    MCU_Program_State = MCU_Stopped;
    Flash_Program_State = Flash_Failed;
    Answer = Answer_No;
    if (Link)
        Link->Close();
    Wake();
}

void Batch_Update_Process::Batch_Update_MsgBox_Request_Result_Slot(QString ComName, int button)
{
    // An answer while no question is open belongs to an earlier one: dropped.
    if (ComName != ComPort || Answer != Answer_Pending)
        return;
    // Wake lets Ask's wait see the answer without waiting out the spin.
    Answer = button;
    Wake();
}

// ---------------------------------------------------------------- reply checks and dispatchers

QString Batch_Update_Process::MCU_Program_Protocol_Check(QString Rx_Frame)
{
    QString decoded;
    // Returns the decoded frame on a pass. Every failure resends or, past the limit, fails the MCU
    // state, and returns a string starting with ERROR so dispatchers skip it.
    switch (Boot_Protocol::Check_Reply(Rx_Frame, &decoded)) {
    case Boot_Protocol::Check_Pass:
        return decoded;
    case Boot_Protocol::Check_Time_Out:
        Retry_Or_Fail(MCU_Program_State, MCU_Failed);
        return QStringLiteral("ERROR:TOT");
    case Boot_Protocol::Check_Head_Tail:
        Retry_Or_Fail(MCU_Program_State, MCU_Failed);
        return QStringLiteral("ERROR:HEAD TAIL");
    case Boot_Protocol::Check_Lrc:
        // Breaks out to the shared LRC error, which also serves any other result.
        break;
    }
    Retry_Or_Fail(MCU_Program_State, MCU_Failed);
    return QStringLiteral("ERROR:LRC");
}

void Batch_Update_Process::MCU_Program_OP_Waiting_Connect_Protocol(QString Rx_Frame)
{
    // Nothing has been sent that would empty the receive buffer: every frame starts a new one.
    if (Link)
        Link->Restart_Receive();
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame);
    if (!frame.startsWith(QLatin1String("ERROR"))) {
        // Only a 9C announcement connects. Any other valid command fails the connection, while
        // damaged frames are retried through the check.
        if (frame.mid(6, 2) == QLatin1String("9C"))
            MCU_Program_OP_Read_Info_Protocol_RX_9C(frame);
        else
            MCU_Program_State = MCU_Failed;
    }
    // Wakes after every frame so the wait rechecks whether the state moved.
    Wake();
}

bool Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol_RX_9C(QString)
{
    MCU_Program_State = MCU_Connected;
    return true;
}

void Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol(QString Rx_Frame)
{
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame);
    if (!frame.startsWith(QLatin1String("ERROR"))) {
        const QString command = frame.mid(6, 2);
        if (command == QLatin1String("0C"))
            MCU_Program_OP_Read_Info_Protocol_RX_0C(frame);
        else if (command == QLatin1String("1C"))
            MCU_Program_OP_Read_Info_Protocol_RX_1C(frame);
        else
            MCU_Program_State = MCU_Failed;
    }
    Wake();
}

void Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol_RX_0C(QString)
{
    normal_event_reports(tr("设备连接成功！"));
    Time_Text = Boot_Protocol::Time_Text();
    // Time_Text is kept because the item 0 packet key is derived from this same text.
    MCU_Program_Send_Frame(QStringLiteral("C1"), QStringLiteral("00") + Time_Text);
}

void Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol_RX_1C(QString Rx_Frame)
{
    const QString payload = Payload_Of(Rx_Frame);
    // An unparsable item byte counts as item 0. Item numbers above 6 are ignored without a further
    // request.
    const int item = qMax(0, Hex_Byte(payload, 0));
    if (item > 6)
        return;
    const QString data = payload.mid(2, 2 * Boot_Protocol::Info_Item_Bytes(item));
    switch (item) {
    case 0:
        // Item 0 creates the packet key and item 2 extends it, so item 2 relies on item 0 having
        // come first.
        Firmware_Packet_Key = Boot_Protocol::Packet_Key_From_Id(data, Time_Text, Secrets.Packet_Key_Byte);
        normal_event_reports(QStringLiteral("########设备ID：") + data);
        break;
    case 1:
        Bootloader_Version = Hex_To_Local8Bit_String(data);
        normal_event_reports(QStringLiteral("########Bootloader版本：") + Bootloader_Version);
        break;
    case 2:
        Firmware_Packet_Key = Boot_Protocol::Packet_Key_With_Build_Time(Firmware_Packet_Key, data);
        normal_event_reports(QStringLiteral("########Bootloader最后编译时间：") + Hex_To_Local8Bit_String(data));
        break;
    case 3:
        Device_Model = Hex_To_Local8Bit_String(data);
        normal_event_reports(QStringLiteral("########设备型号：") + Device_Model);
        break;
    case 4: {
        Firmware_Version = Hex_To_Local8Bit_String(data);
        const QString line = QStringLiteral("########设备固件版本：") + Firmware_Version;
        // The same line goes out as an error when the text starts with ERROR. Both kinds carry the
        // ######## prefix.
        Firmware_Version.startsWith(QLatin1String("ERROR")) ? error_event_reports(line) : normal_event_reports(line);
        break;
    }
    case 5: {
        const QString text = Hex_To_Local8Bit_String(data);
        const QString line = QStringLiteral("########设备固件生成时间：") + text;
        text.startsWith(QLatin1String("ERROR")) ? error_event_reports(line) : normal_event_reports(line);
        break;
    }
    default:
        normal_event_reports(QStringLiteral("########设备嵌入信息：") + Hex_To_Ucs4_String(data) + QLatin1Char('\n'));
        // Item 6 is the last: no further request is sent and the read-info wait ends.
        MCU_Program_State = MCU_Info_Complete;
        return;
    }
    // Asks for the next item as two hex digits with a fresh time text; after item 3, item 4 is
    // requested.
    MCU_Program_Send_Frame(QStringLiteral("C1"), To_Hex_String(quint32(item + 1), 2) + Boot_Protocol::Time_Text());
}

void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol(QString Rx_Frame)
{
    // One dispatcher serves programming, serial-number writing and reboot. The 2C, E8 and 4C
    // handlers ignore replies outside their own waiting state.
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame);
    if (!frame.startsWith(QLatin1String("ERROR"))) {
        const QString command = frame.mid(6, 2);
        if (command == QLatin1String("2C"))
            MCU_Program_OP_Update_Firmware_Protocol_RX_2C(frame);
        else if (command == QLatin1String("3C"))
            MCU_Program_OP_Update_Firmware_Protocol_RX_3C(frame);
        else if (command == QLatin1String("4C"))
            MCU_Program_OP_Update_Firmware_Protocol_RX_4C(frame);
        else if (command == QLatin1String("E8"))
            MCU_Program_OP_Update_Firmware_Protocol_RX_E8(frame);
        else
            MCU_Program_State = MCU_Failed;
    }
    Wake();
}

void Batch_Update_Process::Send_Firmware_Packet()
{
    const QString payload = Boot_Protocol::Firmware_Packet_Payload(
        Chunk_Count, Chunk_Index, Firmware_File::Chunk_Hex(*Firmware, Chunk_Index), Secrets.Cipher, Firmware_Packet_Key);
    // An empty payload marks a packet the frame cannot carry. The state change ends the
    // programming wait.
    if (payload.isEmpty()) {  // a packet the frame cannot carry is not sent at all
        MCU_Program_State = MCU_Packet_Refused;
        return;
    }
    MCU_Program_Send_Frame(QStringLiteral("C2"), payload);
}

void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol_RX_2C(QString)
{
    if (MCU_Program_State != MCU_Programming || Chunk_Index >= Chunk_Count)
        return;  // a late acknowledge after the last packet changes nothing
    ++Chunk_Index;
    if (Chunk_Index < Chunk_Count) {
        // Progress counts the packet about to be sent. With 4 chunks, MCU_Share 33 and Chunk_Index
        // now 1: t=int(2/4*100)=50, and 33*50/100 gives 16.
        const int t = int(double(Chunk_Index + 1) / Chunk_Count * 100);
        Report_Percent(MCU_Share * t / 100);
        Report_Time();
        Send_Firmware_Packet();
        return;
    }
    normal_event_reports(tr("写入固件完成！"));
    normal_event_reports(tr("设备已写入固件校验中..."));
    Report_Time();
    // After the last acknowledge the radio is asked to verify, with a fresh time text.
    MCU_Program_Send_Frame(QStringLiteral("C3"), Boot_Protocol::Time_Text());
}

void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol_RX_3C(QString Rx_Frame)
{
    const QString payload = Payload_Of(Rx_Frame);
    const QString a = payload.mid(0, 8);
    const QString b = payload.mid(8, 8);
    Report_Time();
    normal_event_reports(tr("设备固件校验值为：") + a);
    // Both values must be there: an empty reply is no verification.
    if (payload.size() >= 16 && a == b) {
        normal_event_reports(QStringLiteral("########设备固件校验成功!########"));
        normal_event_reports(tr("设备更新成功！(耗时：") + Elapsed_Seconds_Text() + tr("秒)"));
        MCU_Program_State = MCU_Verified;
    } else {
        normal_event_reports(QStringLiteral("########校验失败!########"));
        error_event_reports(tr("设备更新失败！"));
        MCU_Program_State = MCU_Failed;
    }
    Report_Time();
}

void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol_RX_E8(QString Rx_Frame)
{
    if (MCU_Program_State != MCU_Waiting_E8)
        return;
    const QString payload = Payload_Of(Rx_Frame);
    // Accepted only when the payload starts with 02 and the rest decodes to the text OK.
    const bool ok = payload.left(2) == QLatin1String("02") && Hex_To_Local8Bit_String(payload.mid(2)) == QLatin1String("OK");
    // A refusal ends the wait as a failure rather than leaving the run waiting for ever.
    MCU_Program_State = ok ? MCU_E8_Accepted : MCU_Failed;
}

void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol_RX_4C(QString Rx_Frame)
{
    if (MCU_Program_State != MCU_Waiting_Reboot)
        return;
    const QString payload = Payload_Of(Rx_Frame);
    // Same rule as the serial-number reply, but the payload must start with 00.
    const bool ok = payload.left(2) == QLatin1String("00") && Hex_To_Local8Bit_String(payload.mid(2)) == QLatin1String("OK");
    MCU_Program_State = ok ? MCU_Reboot_Accepted : MCU_Failed;
}

// ---------------------------------------------------------------- flash data stage

void Batch_Update_Process::EEPROM_FLASH_Program_OP_Protocol(QString Rx_Frame)
{
    // A stop fails the stage before the frame is looked at.
    if (Stop_Flag) {
        Flash_Program_State = Flash_Failed;
        Wake();
        return;
    }
    // In this stage a time-out or a damaged reply ends the stage at once.
    QString frame;
    // Unlike the MCU dispatcher, a failed check here does not resend; only an EE reply causes a
    // retry.
    if (Boot_Protocol::Check_Reply(Rx_Frame, &frame) != Boot_Protocol::Check_Pass) {
        Flash_Program_State = Flash_Failed;
        Wake();
        return;
    }
    const QString command = frame.mid(6, 2);
    if (command == QLatin1String("E3"))
        EEPROM_FLASH_OP_Protocol_RX_0xE3(frame);
    else if (command == QLatin1String("E6"))
        EEPROM_FLASH_OP_Protocol_RX_0xE6(frame);
    else if (command == QLatin1String("E5"))
        EEPROM_FLASH_OP_Protocol_RX_0xE5(frame);
    else if (command == QLatin1String("EE"))
        EEPROM_FLASH_OP_Protocol_RX_0xEE(frame);
    else
        Flash_Program_State = Flash_Failed;
    // Wakes after every frame so Flash_Stage's wait rechecks the state.
    Wake();
}

void Batch_Update_Process::Send_Flash_Packet()
{
    const Flash_Data_Packet &packet = Flash_Plan->Packets.at(Flash_Packet_Index);
    // Twelve hex characters: the address in eight and the packet size in four. It is kept so the
    // E6 reply can be matched against it.
    Last_Packet_Header = To_Hex_String(packet.Address, 8) + To_Hex_String(Flash_Data_File::Packet_Bytes, 4);
    Send_Raw_Frame(QStringLiteral("E4"), Last_Packet_Header + QString::fromLatin1(packet.Data.toHex().toUpper()));
}

void Batch_Update_Process::EEPROM_FLASH_OP_Protocol_RX_0xE3(QString)
{
    // E3 is valid only once, as the first reply of a running stage before any packet went out.
    if (Stop_Flag || Flash_Program_State != Flash_Running || Flash_Packet_Index != 0) {
        Flash_Program_State = Flash_Failed;
        return;
    }
    normal_event_reports(tr("Flash数据处理中..."));
    Send_Flash_Packet();
    normal_event_reports(tr("批量写入Flash数据中..."));
}

void Batch_Update_Process::EEPROM_FLASH_OP_Protocol_RX_0xE6(QString Rx_Frame)
{
    if (Stop_Flag) {
        Flash_Program_State = Flash_Failed;
        return;
    }
    const int count = int(Flash_Plan->Packets.size());
    // Past the last packet only the E5 reply matters, so extra acknowledges are ignored.
    if (Flash_Packet_Index >= count)
        return;  // E5 is on its way; a repeated acknowledge changes nothing
    const bool acknowledged = Rx_Frame.startsWith(QLatin1String("FEEFEEE65746204F4B"))
        && (Rx_Frame.size() <= 22 || Rx_Frame.mid(18, 12) == Last_Packet_Header);
    if (!acknowledged) {
        // A wrong acknowledge resends the same packet until the retry limit fails the stage.
        Retry_Or_Fail(Flash_Program_State, Flash_Failed);
        return;
    }
    ++Flash_Packet_Index;
    if (Flash_Packet_Index >= count) {
        Report_Percent(Flash_End_Share);
        Report_Time();
        // After the last packet, the bar goes to the flash end share and the end of data is
        // announced with fixed text sent as upper-case hex.
        Send_Raw_Frame(QStringLiteral("E5"), QString::fromLatin1(QByteArray("Read Complete").toHex().toUpper()));
        return;
    }
    Send_Flash_Packet();
    // The percent is computed from the next packet's address, the plan's start and end, and the
    // two shares, after that packet was sent.
    Report_Percent(Flash_Data_File::Percent(Flash_Plan->Packets.at(Flash_Packet_Index).Address, Flash_Plan->Start,
                                            Flash_Plan->End, MCU_Share, Flash_End_Share));
    Report_Time();
}

void Batch_Update_Process::EEPROM_FLASH_OP_Protocol_RX_0xE5(QString)
{
    if (Stop_Flag) {
        Flash_Program_State = Flash_Failed;
        return;
    }
    if (Flash_Program_State != Flash_Running)
        return;
    // The end counts only once every packet has gone out and the end was announced.
    if (Flash_Packet_Index < Flash_Plan->Packets.size()) {
        Flash_Program_State = Flash_Failed;
        return;
    }
    normal_event_reports(QStringLiteral("批量写入数据完成！(耗时：") + Elapsed_Seconds_Text() + QStringLiteral("秒)"));
    normal_event_reports(QStringLiteral("写入文件名: ") + QFileInfo(Flash_File_Name).fileName());
    Flash_Program_State = Flash_Done;
}

void Batch_Update_Process::EEPROM_FLASH_OP_Protocol_RX_0xEE(QString)
{
    if (Stop_Flag) {
        Flash_Program_State = Flash_Failed;
        return;
    }
    // The radio's EE reply causes the last frame to be resent, counted against the shared retry
    // limit.
    Retry_Or_Fail(Flash_Program_State, Flash_Failed);
}
