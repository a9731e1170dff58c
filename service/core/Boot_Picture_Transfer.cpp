/*
 * Drives one send of the power-on bitmap as a reply-driven state machine. Run opens its own
 * Serial, sends E0 and waits in a local event loop until End emits Run_Ended. Each received frame
 * reaches Clone_Protocol, which checks it, matches its command against the reply the current step
 * expects and hands it to that step's handler, which moves Current_Step on and sends the next
 * frame. Send gives every new frame a fresh retry budget, and Resend_Or_End spends it on time-outs
 * and bad replies. Transfer_Status gates everything: once it leaves Running, End and
 * Clone_Protocol do nothing more.
 */
#include "service/core/Boot_Picture_Transfer.h"

#include "image/Hex_Text.h"
#include "link/core/Serial.h"

#include <QEventLoop>

namespace
{
const char Identity_Payload[] = "4B4D412D383252";
}

Boot_Picture_Transfer::Boot_Picture_Transfer(int retry_limit, QObject *parent)
    : QObject(parent)
    , Limit(retry_limit)
{
    Retry = Service_Retry(Limit);
}

// Run deletes and clears Link before it returns, so here it is normally null.
Boot_Picture_Transfer::~Boot_Picture_Transfer() { delete Link; }

QString Boot_Picture_Transfer::E0_Frame()
{
    return Service_Link::Build_Frame(QStringLiteral("E0"), QString::fromLatin1(Identity_Payload));
}

QString Boot_Picture_Transfer::E3_Frame()
{
    // Both addresses as eight digits: "007D0000007F59FF".
    return Service_Link::Build_Frame(QStringLiteral("E3"), To_Hex_String(Start_Addr, 8) + To_Hex_String(Stop_Addr, 8));
}

QString Boot_Picture_Transfer::E4_Frame(quint32 addr, const QByteArray &bitmap)
{
    // The packet is the 512 bytes at addr's offset into the bitmap; a short last slice is filled
    // with 0xFF, and an offset past the end gives a packet of 0xFF only.
    QByteArray data = bitmap.mid(int(addr - Start_Addr), Packet_Len);
    data.append(QByteArray(Packet_Len - data.size(), char(0xFF)));
    return Service_Link::Build_Frame(QStringLiteral("E4"), To_Hex_String(addr, 8) + To_Hex_String(Packet_Len, 4)
                                                               + QString::fromLatin1(data.toHex().toUpper()));
}

QString Boot_Picture_Transfer::E5_Frame()
{
    return Service_Link::Build_Frame(QStringLiteral("E5"), Latin1_To_Hex_String(QStringLiteral("Read Complete")));
}

// Every run starts from a cleared step, retry count and status, whatever an earlier run left.
int Boot_Picture_Transfer::Run(const QString &port_name, const QByteArray &bitmap)
{
    Bitmap = bitmap;
    Retry.Reset();
    Current_Step = Step_Idle;
    Transfer_Status = Boot_Picture_Running;

    Link = new Serial;
    // Only a port that the scan recognises as the programming cable is opened.
    if (!Link->Serial_Scan_Ports().contains(port_name)) {
        Transfer_Status = Boot_Picture_No_Cable;
    } else {
        connect(Link, &Serial::serial_rx_one_frame_signal, this, &Boot_Picture_Transfer::Clone_Protocol);
        if (!Link->Serial_Init(port_name, Baud_Rate)) {
            Transfer_Status = Boot_Picture_Port_Not_Open;
        } else {
            Current_Step = Step_Identify;
            Send(E0_Frame());
            QEventLoop loop;
            connect(this, &Boot_Picture_Transfer::Run_Ended, &loop, &QEventLoop::quit);
            // A reply handled before the loop starts may already have ended the run and emitted
            // Run_Ended; exec would then wait for a signal that has gone, so the loop is entered
            // only while still Running.
            if (Transfer_Status == Boot_Picture_Running)
                loop.exec();
        }
    }
    // Reached on every path: the Serial made for this run is deleted and Link cleared before the
    // status is returned.
    Current_Step = Step_Idle;
    delete Link;
    Link = nullptr;
    return Transfer_Status;
}

void Boot_Picture_Transfer::Send(const QString &frame)
{
    // Only a new frame renews the budget; resends through Resend_Or_End spend it.
    Retry.Reset();
    Link->Serial_Send_Frame(frame);
}

void Boot_Picture_Transfer::End(int status)
{
    // The first final status wins, and Run_Ended is emitted once a run.
    if (Transfer_Status != Boot_Picture_Running)
        return;
    Transfer_Status = status;
    emit Run_Ended();
}

void Boot_Picture_Transfer::Resend_Or_End(int final_status)
{
    // While the retry budget allows, the same frame goes again; otherwise the run ends with the
    // status given.
    if (Retry.Take_Resend())
        Link->Serial_Resend_Last_Frame();
    else
        End(final_status);
}

int Boot_Picture_Transfer::Expected_Reply() const
{
    // Step_Idle gives -1, which no reply command equals, so a frame then ends the run as a bad
    // reply.
    switch (Current_Step) {
    case Step_Identify: return 0xE1;
    case Step_Request: return 0xE3;
    case Step_Packets: return 0xE6;
    case Step_End: return 0xE5;
    default: return -1;
    }
}

void Boot_Picture_Transfer::Clone_Protocol(QString Rx_Frame)
{
    // Frames after the run has ended, or outside Run, are dropped.
    if (Transfer_Status != Boot_Picture_Running || !Link)
        return;
    const Service_Link::Checked_Reply reply = Service_Link::Check_Reply(Rx_Frame);
    if (reply.Kind == Service_Link::Reply_Kind::Time_Out) {
        Resend_Or_End(Boot_Picture_Time_Out);
        return;
    }
    if (reply.Kind == Service_Link::Reply_Kind::Bad_Frame) {
        Resend_Or_End(Boot_Picture_Bad_Reply);
        return;
    }
    // A refusal (EE) or a reply to another step cannot be taken: the send ends at once.
    if (reply.Command != Expected_Reply()) {
        End(Boot_Picture_Bad_Reply);
        return;
    }
    switch (reply.Command) {
    case 0xE1: Clone_Protocol_RX_0xE1(reply.Decoded); break;
    case 0xE3: Clone_Protocol_RX_0xE3(reply.Decoded); break;
    case 0xE5: Clone_Protocol_RX_0xE5(reply.Decoded); break;
    case 0xE6: Clone_Protocol_RX_0xE6(reply.Decoded); break;
    default: End(Boot_Picture_Bad_Reply); break;
    }
}

void Boot_Picture_Transfer::Clone_Protocol_RX_0xE1(const QString &)
{
    Current_Step = Step_Request;
    Send(E3_Frame());
}

void Boot_Picture_Transfer::Clone_Protocol_RX_0xE3(const QString &)
{
    // The size is checked only once the radio has accepted the address range.
    if (Bitmap.size() < Min_Bitmap_Len) {
        End(Boot_Picture_Too_Small);
        return;
    }
    Current_Step = Step_Packets;
    Current_Addr = Start_Addr;
    Send_Packet();
}

void Boot_Picture_Transfer::Send_Packet()
{
    Last_Request = To_Hex_String(Current_Addr, 8) + To_Hex_String(Packet_Len, 4);
    Send(E4_Frame(Current_Addr, Bitmap));
    // Percent of the range sent before this packet: the range is 154112 bytes, so the packet at
    // offset 512 reports 51200 / 154112 = 0. The product is formed in 64 bits.
    emit Writing(int(quint64(Current_Addr - Start_Addr) * 100 / (Stop_Addr + 1 - Start_Addr)));
}

void Boot_Picture_Transfer::Clone_Protocol_RX_0xE6(const QString &Rx_Frame)
{
    // The reply must begin with the head, E6 and the fixed acknowledgement text; one of 22 digits
    // or fewer is taken without an echo, while a longer one must echo, in digits 18 to 29, the
    // address and length of the packet last sent.
    const bool acknowledged = Rx_Frame.startsWith(QLatin1String("FEEFEEE65746204F4B"))
        && (Rx_Frame.size() <= 22 || Rx_Frame.mid(18, 12) == Last_Request);
    if (!acknowledged) {
        Resend_Or_End(Boot_Picture_Bad_Reply);
        return;
    }
    Current_Addr += Packet_Len;
    // The range ends the send even for a bitmap longer than the radio's picture area.
    if (Current_Addr <= Stop_Addr && Current_Addr - Start_Addr < quint32(Bitmap.size())) {
        Send_Packet();
        return;
    }
    emit Writing(100);
    Current_Step = Step_End;
    Send(E5_Frame());
}

// Only the E5 reply brings a run to Done.
void Boot_Picture_Transfer::Clone_Protocol_RX_0xE5(const QString &) { End(Boot_Picture_Done); }
