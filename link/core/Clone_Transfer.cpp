/*
 * Runs one transfer with the radio over a serial link, as a state machine driven by received
 * frames. Clone_Process_Run checks the settings; for a write it loads the working file's range. It
 * then opens the port, sends the 0xE0 identify frame and waits in a local event loop until
 * Set_Status emits Run_Ended. Clone_Protocol checks each frame for time-out, head and tail, LRC
 * and the command expected at Clone_Step, then passes it to a handler that sends the next frame.
 * The order is identify, optional password, start range, blocks, end. A read streams into a
 * QSaveFile committed only on the end reply; a write sends blocks prepared one ahead from Input.
 */
#include "link/core/Clone_Transfer.h"

#include "image/Block_View.h"
#include "image/Data_File_Line.h"
#include "image/Hex_Text.h"
#include "image/Sys_Config.h"
#include "link/core/Serial.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QMetaMethod>
#include <QSaveFile>

// The transfer's texts are translated in the context of its progress window.
namespace
{
QString Hex_Digits(qint64 value, int digits)
{
    // Only the low 4 * digits bits are kept: Hex_Digits(0x12345, 4) gives "2345", and
    // Hex_Digits(-1, 2) gives "FF".
    return QString::number(quint64(value) & ((quint64(1) << (4 * digits)) - 1), 16)
        .rightJustified(digits, QLatin1Char('0'))
        .toUpper();
}

// The payload of a decoded reply: between the command byte and the check byte.
QString Reply_Payload(const QString &decoded) { return decoded.mid(8, decoded.size() - 12); }

const char Identity_Payload[] = "4B4D412D383252";

// A number as the given count of bytes, most significant first (its low bytes when longer).
void Append_Be(QByteArray &out, quint64 value, int bytes)
{
    // Example: value 0x13B80 with 4 bytes appends 00 01 3B 80.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}
}

Clone_Settings Clone_Settings::Load()
{
    Clone_Settings s;
    // An absent or non-numeric key reads as 0. Fault then refuses a length of 0, since each must
    // be at least 1.
    s.Start_Addr = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WRITE_ADDR_START"));
    s.Stop_Addr = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WRITE_ADDR_STOP"));
    s.Read_Block_Len = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_FRAME_DATA_LEN"));
    s.Write_Block_Len = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_WRITE_FRAME_DATA_LEN"));
    s.Line_Len = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_SAVE_FRAME_DATA_LEN"));
    s.Retry_Limit = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES"));
    return s;
}

QString Clone_Settings::Fault() const
{
    if (Start_Addr < 0)
        return QStringLiteral("SP_READ_WRITE_ADDR_START is below 0");
    if (Stop_Addr < Start_Addr)
        return QStringLiteral("SP_READ_WRITE_ADDR_STOP is below SP_READ_WRITE_ADDR_START");
    // The read length must fit the largest block the transfer handles.
    if (Read_Block_Len < 1 || Read_Block_Len > CloneTransfer::Max_Read_Block_Len)
        return QStringLiteral("SP_READ_FRAME_DATA_LEN is not within 1..%1").arg(CloneTransfer::Max_Read_Block_Len);
    if (Line_Len < 1 || Line_Len > 0xFFFF)
        return QStringLiteral("SP_SAVE_FRAME_DATA_LEN is not within 1..65535");
    // A block must split into whole save lines. With a line length of 16, a write length of 256
    // passes and 250 is refused.
    if (Write_Block_Len < 1 || Write_Block_Len > 0xFFFF || Write_Block_Len % Line_Len != 0)
        return QStringLiteral("SP_WRITE_FRAME_DATA_LEN is not a multiple of SP_SAVE_FRAME_DATA_LEN within 1..65535");
    // A limit of 0 is allowed and means a failed frame ends the run at once.
    if (Retry_Limit < 0 || Retry_Limit > 255)
        return QStringLiteral("SP_READ_WIRTE_RETRY_MAX_TIMES is not within 0..255");
    return QString();
}

CloneTransfer::CloneTransfer(Clone_Direction direction, QObject *parent)
    : QObject(parent)
    , Direction_Of_Run(direction)
{
    // Settings are read when the object is built. Load_Clone_Settings reads them again so an
    // edited file counts for the next run.
    Load_Clone_Settings();
}

CloneTransfer::~CloneTransfer() { delete Link; }

void CloneTransfer::Load_Clone_Settings() { Settings = Clone_Settings::Load(); }

QString CloneTransfer::Working_File_Path() const { return QDir::currentPath() + QStringLiteral("/TempFile.Dat"); }

Clone_Process_Status CloneTransfer::Clone_Process_Run(const QString &port_name, int baud_rate)
{
    // The per-run state is reset so that one transfer object can run again.
    Clone_Status = Clone_Process_Status::Running;
    Clone_Step = Step_Idle;
    Retry_Counter = 0;
    Identified = false;
    Output_File.reset();
    Prepared_Addr = -1;
    Prepared_Frame.clear();

    const QString fault = Settings.Fault();
    if (!fault.isEmpty()) {
        qWarning().noquote() << "Clone_Process_Run: transfer settings rejected:" << fault;
        emit Link_Report(QStringLiteral("Clone_Process_Run: ") + fault);
        Clone_Status = Clone_Process_Status::Bad_Settings;
        return Clone_Status;
    }
    if (Direction_Of_Run == Clone_Direction::Write) {
        // Everything that is sent comes from the working file; it must cover the whole range.
        Input = Read_Working_File_Range(Working_File_Path(), Settings.Start_Addr, Settings.Stop_Addr);
        // A missing range is reported with the first address that no record covers, or as an open
        // failure.
        if (!Input.Complete()) {
            const QString why = Input.Opened ? QStringLiteral("TempFile.Dat does not cover address %1")
                                                   .arg(Hex_Digits(Input.First_Gap(), 8))
                                             : QStringLiteral("TempFile.Dat cannot be opened");
            qWarning().noquote() << "Clone_Process_Run:" << why;
            emit Link_Report(QStringLiteral("Clone_Process_Run: ") + why);
            Clone_Status = Clone_Process_Status::File_Error;
            return Clone_Status;
        }
    }

    // A fresh link is made for each run and deleted before this method returns.
    Link = new Serial;
    // The link's texts are passed on only when someone keeps a log of them.
    if (isSignalConnected(QMetaMethod::fromSignal(&CloneTransfer::Link_Report))) {
        connect(Link, &Serial::serial_event_report_signal, this, &CloneTransfer::Link_Report);
        connect(Link, &Serial::serial_error_report_signal, this, &CloneTransfer::Link_Report);
    }
    const QStringList ports = Link->Serial_Scan_Ports();
    // The port must appear in the link's own scan. Otherwise the run ends with No_Port without
    // opening anything.
    if (!ports.contains(port_name)) {
        // Only a port that the scan recognised as the programming cable is opened.
        Clone_Status = Clone_Process_Status::No_Port;
    } else {
        // From here on, every frame or time-out from the link drives Clone_Protocol.
        connect(Link, &Serial::serial_rx_one_frame_signal, this, &CloneTransfer::Clone_Protocol);
        if (!Link->Serial_Init(port_name, baud_rate)) {
            Clone_Status = Clone_Process_Status::Port_Not_Open;
        } else {
            Clone_Status = Clone_Process_Status::Running;
            Retry_Counter = 0;
            Identified = false;
            Show_Connect_Or_Retry_Status();
            // At Step_Connect only a 0xE1 reply is accepted.
            Clone_Step = Step_Connect;
            Send_Frame(0xE0, QByteArray::fromHex(Identity_Payload));

            // Wait in the event loop (no polling) until a reply, a time-out or the prompt ends the run.
            QEventLoop loop;
            // Set_Status emits Run_Ended at most once per run, since it leaves Running.
            connect(this, &CloneTransfer::Run_Ended, &loop, &QEventLoop::quit);
            // If the status already left Running, exec is skipped, because no Run_Ended would come
            // to end the loop.
            if (Clone_Status == Clone_Process_Status::Running)
                loop.exec();
        }
    }
    Clone_Step = Step_Idle;
    delete Link;
    Link = nullptr;
    // Destroying an uncommitted QSaveFile discards its temporary file.
    Output_File.reset();  // a read that did not end with success leaves TempFile.Dat as it was
    return Clone_Status;
}

void CloneTransfer::Set_Status(Clone_Process_Status status)
{
    // The first final status wins, and later calls change nothing.
    if (Clone_Status != Clone_Process_Status::Running)
        return;
    Clone_Status = status;
    emit Run_Ended();
}

void CloneTransfer::Retry_Or_End(Clone_Process_Status final_status)
{
    // With Retry_Limit 3, three failures each resend the last frame; the fourth ends the run with
    // final_status.
    if (Retry_Counter < Settings.Retry_Limit) {
        Link->Serial_Resend_Last_Frame();
        ++Retry_Counter;
        Show_Connect_Or_Retry_Status();
    } else {
        Retry_Counter = 0;
        Set_Status(final_status);
    }
}

void CloneTransfer::Show_Connect_Or_Retry_Status()
{
    // Once identified, retries no longer change the label.
    if (Identified)
        return;
    if (Retry_Counter == 0)
        emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "连接设备中："));
    else
        emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "重试：%1/%2")
                                      .arg(Retry_Counter)
                                      .arg(Settings.Retry_Limit));
}

void CloneTransfer::Send_Frame(quint8 command, const QByteArray &payload, bool secret)
{
    Link->Serial_Send_Bytes(Serial::Build_Frame(command, payload), secret);
}

void CloneTransfer::Set_Progress(qint64 done)
{
    // The range counts both ends. With Start 0 and Stop 0x1FFFF it is 131072 bytes, so done =
    // 65536 gives 50.
    const qint64 range = Settings.Stop_Addr - Settings.Start_Addr + 1;
    emit Progress_Changed(int((done * 100 / range) & 0xFF));
}

int CloneTransfer::Expected_Reply() const
{
    // Step_Prompt and Step_Idle give -1, so any reply other than 0xEE that comes while the prompt
    // is open ends the run with Bad_Frame.
    switch (Clone_Step) {
    case Step_Connect:
        return 0xE1;
    case Step_Password:
        return 0xE7;
    case Step_Start:
        return Direction_Of_Run == Clone_Direction::Read ? 0xE2 : 0xE3;
    case Step_Blocks:
        return Direction_Of_Run == Clone_Direction::Read ? 0xE4 : 0xE6;
    case Step_End:
        return 0xE5;
    default:
        return -1;  // nothing is awaited (the password prompt is open)
    }
}

void CloneTransfer::Clone_Protocol(QString Rx_Frame)
{
    // Frames that arrive after the run ended, or without a link, are ignored.
    if (Clone_Status != Clone_Process_Status::Running || !Link)
        return;
    if (!Clone_Protocol_Rx_TOT_Check(Rx_Frame))
        return;
    QString frame = Rx_Frame;
    // Extra leading FE bytes are dropped one at a time while the second byte is FE: "FEFEEFEE…"
    // becomes "FEEFEE…".
    while (frame.mid(2, 2) == QLatin1String("FE"))
        frame.remove(0, 2);
    if (!Clone_Protocol_Rx_Frame_Head_Tail_Check(frame)) {
        Retry_Or_End(Clone_Process_Status::Bad_Frame);
        return;
    }
    // The LRC is checked on the decoded body, not on the frame as received.
    const QString decoded = Serial::Decode_Frame_Body(frame);
    if (!Clone_Protocol_Rx_Frame_LRC_Check(decoded)) {
        Retry_Or_End(Clone_Process_Status::Bad_Frame);
        return;
    }
    bool ok = false;
    // The command is the fourth byte, digits 6 and 7 of the decoded text.
    const int command = decoded.mid(6, 2).toInt(&ok, 16);
    // 0xEE is taken at any step and handled as a failure that allows a resend.
    if (ok && command == 0xEE) {
        Clone_Protocol_Rx_0xEE(decoded);
        return;
    }
    // Only the reply that the current step of this direction expects is taken; any other is a
    // reply the transfer cannot handle.
    if (!ok || command != Expected_Reply()) {
        Set_Status(Clone_Process_Status::Bad_Frame);
        return;
    }
    switch (command) {
    case 0xE1: Clone_Protocol_RX_0xE1(decoded); break;
    case 0xE2: Clone_Protocol_RX_0xE2(decoded); break;
    case 0xE3: Clone_Protocol_RX_0xE3(decoded); break;
    case 0xE4: Clone_Protocol_RX_0xE4(decoded); break;
    case 0xE5: Clone_Protocol_RX_0xE5(decoded); break;
    case 0xE6: Clone_Protocol_RX_0xE6(decoded); break;
    case 0xE7: Clone_Protocol_RX_0xE7(decoded); break;
    default: Set_Status(Clone_Process_Status::Bad_Frame); break;
    }
}

bool CloneTransfer::Clone_Protocol_Rx_TOT_Check(QString Rx_Frame)
{
    // The link reports a time-out as this exact text instead of a frame.
    if (Rx_Frame != QLatin1String("Rx Time Out"))
        return true;
    Retry_Or_End(Clone_Process_Status::Time_Out);
    return false;
}

bool CloneTransfer::Clone_Protocol_Rx_Frame_Head_Tail_Check(QString Rx_Frame)
{
    // Head and tail are checked on the text before decoding.
    return Rx_Frame.startsWith(QLatin1String("FEEFEE")) && Rx_Frame.endsWith(QLatin1String("FD"));
}

bool CloneTransfer::Clone_Protocol_Rx_Frame_LRC_Check(QString Rx_Frame_Remove_FF)
{
    const QString &frame = Rx_Frame_Remove_FF;
    // Fewer than 12 digits cannot hold the header, command, check byte and tail.
    if (frame.size() < 12)
        return false;
    // The LRC over the payload must equal the byte before the last one.
    return Serial::Calc_Frame_Lrc(0, Reply_Payload(frame)) == frame.mid(frame.size() - 4, 2);
}

void CloneTransfer::Clone_Protocol_RX_0xE1(QString Rx_Frame)
{
    Identified = true;
    Reply_Accepted();
    const Block_View frame(Rx_Frame);
    const int n = frame.Size();
    // The scan covers bytes 4 to 19. If 0x5F is absent or sits at byte 4, the flags are bytes 14
    // and 15; if found at byte 9, they become bytes 12 and 13.
    int read_flag = 14;
    int write_flag = 15;
    for (int i = 4; i <= 19 && i < n; ++i) {
        if (frame.Byte(i) == 0x5F) {
            if (i != 4) {
                read_flag = i + 3;
                write_flag = i + 4;
            }
            break;
        }
    }
    const int flag = frame.Byte(Direction_Of_Run == Clone_Direction::Read ? read_flag : write_flag);
    // A flag of 0x01 for this direction diverts to the password prompt. Any other value goes
    // straight on to the start frame.
    if (flag == 0x01) {
        // Asked from the event loop, not from inside the link's receive handler.
        Clone_Step = Step_Prompt;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the run may have ended, or moved on, before the queued
                // call runs.
                if (Clone_Status == Clone_Process_Status::Running && Clone_Step == Step_Prompt)
                    emit Password_Requested(Direction_Of_Run);
            },
            Qt::QueuedConnection);
        return;
    }
    // The identification reply is passed on with a prefix before the start frame goes out.
    emit Clone_Read_Write_Notice(QStringLiteral("RX_Frame:") + Rx_Frame);
    Send_Start_Frame();
}

void CloneTransfer::Password_Input_Get(QString Password)
{
    // An answer that arrives late, or a second one, is ignored.
    if (Clone_Status != Clone_Process_Status::Running || Clone_Step != Step_Prompt)
        return;
    if (Password == QLatin1String("USER CANCEL")) {
        Set_Status(Clone_Process_Status::User_Cancel);
        return;
    }
    // The password's Latin-1 bytes fill at most 8 bytes, and the rest stays FF: "A1" gives
    // "4131FFFFFFFFFFFF".
    QString field = QStringLiteral("FFFFFFFFFFFFFFFF");
    const QString hex = Latin1_To_Hex_String(Password).left(16);
    field.replace(0, hex.size(), hex);
    Clone_Step = Step_Password;
    const QString direction = Direction_Of_Run == Clone_Direction::Write ? QStringLiteral("01") : QStringLiteral("00");
    Send_Frame(0xE7, QByteArray::fromHex((direction + field).toLatin1()), true);
}

void CloneTransfer::Clone_Protocol_RX_0xE7(QString Rx_Frame)
{
    Reply_Accepted();
    // The verdict is the payload bytes read as local 8-bit text. It must equal the phrase for this
    // direction exactly.
    const QString verdict = Hex_To_Local8Bit_String(Reply_Payload(Rx_Frame));
    const QString right = Direction_Of_Run == Clone_Direction::Read ? QStringLiteral("Read Password Right")
                                               : QStringLiteral("Write Password Right");
    if (verdict != right) {
        Set_Status(Clone_Process_Status::Password_Error);
        return;
    }
    Send_Start_Frame();
}

void CloneTransfer::Send_Start_Frame()
{
    Clone_Step = Step_Start;
    QByteArray payload;
    // The start and stop addresses go as 4 bytes each, most significant first.
    Append_Be(payload, quint64(Settings.Start_Addr), 4);
    Append_Be(payload, quint64(Settings.Stop_Addr), 4);
    Send_Frame(Direction_Of_Run == Clone_Direction::Read ? 0xE2 : 0xE3, payload);
}

void CloneTransfer::Clone_Protocol_RX_0xE2(QString)
{
    Reply_Accepted();
    // The blocks go into a temporary file beside TempFile.Dat, which replaces it only when the
    // radio has acknowledged the end of the read.
    Output_File = std::make_unique<QSaveFile>(Working_File_Path());
    if (!Output_File->open(QIODevice::WriteOnly)) {
        Output_File.reset();
        Set_Status(Clone_Process_Status::File_Error);
        return;
    }
    Next_Addr = Settings.Start_Addr;
    // The first block is never longer than the whole range: Start 0, Stop 0x3F and a length of 128
    // give 64.
    Current_Block_Len = int(qMin<qint64>(Settings.Read_Block_Len, Settings.Stop_Addr + 1 - Settings.Start_Addr));
    Clone_Step = Step_Blocks;
    Send_Read_Request();
    emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "读频中："));
    emit Progress_Changed(0);
}

void CloneTransfer::Send_Read_Request()
{
    QByteArray payload;
    Append_Be(payload, quint64(Next_Addr), 4);
    Append_Be(payload, quint64(Current_Block_Len), 2);
    // A read request carries a 4-byte address and a 2-byte length under command 0xE6, and the
    // radio answers with 0xE4.
    Send_Frame(0xE6, payload);
}

bool CloneTransfer::Write_Block_Lines(qint64 addr, const QString &data)
{
    const int bytes = int(data.size()) / 2;
    QByteArray out;
    out.reserve(data.size() + (bytes / Settings.Line_Len + 1) * 13);
    // The block is split into lines of Line_Len bytes, the last one shorter: 100 bytes with lines
    // of 32 give 32, 32, 32 and 4.
    for (int offset = 0; offset < bytes; offset += Settings.Line_Len) {
        const int len = qMin(Settings.Line_Len, bytes - offset);
        out += Data_File_Line::Make_Line(addr + offset, len, QStringView(data).mid(2 * offset, 2 * len)).toLatin1();
        out += '\n';
    }
    // A partial write counts as a failure.
    return Output_File->write(out) == out.size();
}

void CloneTransfer::Clone_Protocol_RX_0xE4(QString Rx_Frame)
{
    const QString payload = Reply_Payload(Rx_Frame);
    bool addr_ok = false;
    bool len_ok = false;
    const qint64 addr = payload.left(8).toLongLong(&addr_ok, 16);
    const int len = payload.mid(8, 4).toInt(&len_ok, 16);
    const QString data = payload.mid(12);
    // A block is taken only for the address and length that were asked for.
    if (payload.size() < 12 || !addr_ok || !len_ok || addr != Next_Addr || len != Current_Block_Len
        || data.size() != 2 * Current_Block_Len) {
        Retry_Or_End(Clone_Process_Status::Bad_Frame);
        return;
    }
    Reply_Accepted();
    // The next request goes out first; the block is written to the file while it travels.
    Next_Addr += Current_Block_Len;
    // The last block is trimmed to Stop. With Start 0, Stop 299 and 128: blocks at 0 and 128, then
    // 256 with 44 bytes, then Next_Addr = 300 gives a length of 0 and the read ends.
    if (Next_Addr + Current_Block_Len > Settings.Stop_Addr)
        Current_Block_Len = int(Settings.Stop_Addr + 1 - Next_Addr);
    const bool more = Current_Block_Len > 0;
    if (more) {
        Send_Read_Request();
    } else {
        Clone_Step = Step_End;
        // The end frame goes out before the last block reaches the file. The file is committed
        // only when 0xE5 arrives.
        Send_Frame(0xE5, QByteArrayLiteral("Read Complete"));
    }
    // A failed write ends the run even though the next request is already out. Clone_Protocol then
    // ignores later replies.
    if (!Write_Block_Lines(addr, data)) {
        Set_Status(Clone_Process_Status::File_Error);
        return;
    }
    if (more)
        Set_Progress(Next_Addr - Settings.Start_Addr);
    else
        emit Progress_Changed(100);
}

void CloneTransfer::Clone_Protocol_RX_0xE3(QString)
{
    Reply_Accepted();
    Next_Addr = Settings.Start_Addr;
    Clone_Step = Step_Blocks;
    Send_Write_Block();
    emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "写频中："));
    emit Progress_Changed(0);
}

void CloneTransfer::Prepare_Write_Block(qint64 addr)
{
    Prepared_Addr = addr;
    // The last block is shorter. At or past Stop the length is 0 or below and no frame is built.
    Prepared_Len = int(qMin<qint64>(Settings.Write_Block_Len, Settings.Stop_Addr + 1 - addr));
    Prepared_Frame.clear();
    if (Prepared_Len <= 0)
        return;
    Prepared_Payload.clear();
    Append_Be(Prepared_Payload, quint64(addr), 4);
    Append_Be(Prepared_Payload, quint64(Prepared_Len), 2);
    // The data comes from the working file's range that was loaded at the start of the run.
    Prepared_Payload += Input.Block(addr, Prepared_Len);
    Serial::Build_Frame(0xE4, Prepared_Payload.constData(), int(Prepared_Payload.size()), Prepared_Frame);
}

void CloneTransfer::Send_Write_Block()
{
    // The frame prepared one ahead is used when it is for this address; otherwise it is built now.
    if (Prepared_Addr != Next_Addr || Prepared_Frame.isEmpty())
        Prepare_Write_Block(Next_Addr);
    Current_Block_Len = Prepared_Len;
    // The header is kept as 12 hex digits to compare with the radio's acknowledgement.
    Last_Block_Header = Hex_Digits(Next_Addr, 8) + Hex_Digits(Current_Block_Len, 4);
    Link->Serial_Send_Bytes(Prepared_Frame);
    // The next block is made ready while this one is on the wire.
    Prepare_Write_Block(Next_Addr + Current_Block_Len);
}

void CloneTransfer::Clone_Protocol_RX_0xE6(QString Rx_Frame)
{
    // The reply must start with a fixed text and, when longer than 22 digits, echo the header at
    // digits 18 to 29.
    const bool acknowledged = Rx_Frame.startsWith(QLatin1String("FEEFEEE65746204F4B"))
        && (Rx_Frame.size() <= 22 || Rx_Frame.mid(18, 12) == Last_Block_Header);
    if (!acknowledged) {
        Retry_Or_End(Clone_Process_Status::Bad_Frame);
        return;
    }
    Reply_Accepted();
    Next_Addr += Current_Block_Len;
    // Stop is inclusive, so the write ends only once the next address has passed it.
    if (Next_Addr > Settings.Stop_Addr) {
        emit Progress_Changed(100);
        Clone_Step = Step_End;
        Send_Frame(0xE5, QByteArrayLiteral("Write Complete"));
        return;
    }
    Send_Write_Block();
    emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "写频中："));
    Set_Progress(Next_Addr - Settings.Start_Addr);
}

void CloneTransfer::Clone_Protocol_RX_0xE5(QString)
{
    Reply_Accepted();
    if (Direction_Of_Run == Clone_Direction::Read) {
        // Committing replaces TempFile.Dat. A failed commit leaves the old file and ends with
        // File_Error.
        const bool committed = Output_File && Output_File->commit();
        Output_File.reset();
        if (!committed) {
            Set_Status(Clone_Process_Status::File_Error);
            return;
        }
        emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "读频完成："));
    } else {
        emit Status_Label_Changed(QCoreApplication::translate("SP_READ_WRITE_PROCESS_FORM", "写频完成："));
    }
    Set_Status(Clone_Process_Status::Success);
}

// An 0xEE reply resends the last frame while retries remain, then ends with Bad_Frame.
void CloneTransfer::Clone_Protocol_Rx_0xEE(QString) { Retry_Or_End(Clone_Process_Status::Bad_Frame); }
