/*
 * Plays the radio's bootloader with the same framing as SimRadio. Answer handles each decoded
 * request by its command byte; it is reached through the radio's Extra_Answer after Attach, or
 * through Answer_Frame, which does its own frame checks. Information item 00 builds the connection
 * key that later C2 packets are deciphered with, so it has to be asked before the packets are
 * sent. C2 packets collect in Packets until C3 joins and verifies them. After Attach, a 10 ms
 * timer watches the port and sends the ready frame each time the tool opens it.
 */
#include "tools/sim_radio/Sim_Bootloader.h"
#include "tools/sim_radio/Sim_Bytes.h"

#include "service/core/Block_Cipher.h"
#include "service/core/Service_Secrets.h"

#include <QTimer>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// A reply is FE EF EE, the command byte, the stuffed payload followed by its LRC, and FD. This is
// the radio's reply layout, but no faults are applied here.
QByteArray Reply_Frame(quint8 command, const QByteArray &payload)
{
    return QByteArray::fromHex("FEEFEE") + char(command) + SimRadio::Stuff(payload + char(SimRadio::Lrc(payload))) + char(0xFD);
}
}

SimBootloader::SimBootloader(QObject *parent)
    : QObject(parent)
{
}

SimBootloader::~SimBootloader()
{
    // Clears the radio's callback so that a radio outliving this object no longer calls into it.
    if (Radio)
        Radio->Extra_Answer = nullptr;
    if (Watch_Fd >= 0)
        ::close(Watch_Fd);
}

QByteArray SimBootloader::Flash_Bytes(quint32 address, int length) const
{
    // Bytes that were never written read as 0xFF. The map iterates by ascending address, so where
    // packets overlap the one that starts higher wins. For example, a packet "AB" at 0x1002 read
    // with Flash_Bytes(0x1000, 4) gives FF FF 41 42.
    QByteArray out(length, char(0xFF));
    for (auto it = Flash.cbegin(); it != Flash.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i) {
            // Uses 64-bit arithmetic so that packet bytes below `address` give negative offsets
            // instead of wrapping round.
            const qint64 offset = qint64(it.key()) + i - address;
            if (offset >= 0 && offset < length)
                out[int(offset)] = it.value().at(i);
        }
    return out;
}

QByteArray SimBootloader::Info_Item(int item) const
{
    // Each item is padded or cut to its fixed length; an unknown item number gives an empty field.
    switch (item) {
    case 0: return Device_Id.leftJustified(12, char(0x00), true);
    case 1: return Bootloader_Version.leftJustified(7, ' ', true);
    case 2: return Build_Time.leftJustified(20, ' ', true);
    case 3: return Model_Field(Model);
    case 4: return Firmware_Version.leftJustified(8, ' ', true);
    case 5: return Firmware_Build_Time.leftJustified(20, ' ', true);
    case 6: {
        QByteArray utf16;
        // Builds UTF-16 little-endian text, low byte first, then pads it with 0x00 to 256 bytes,
        // which holds at most 128 characters.
        for (QChar c : Embedded_Info)
            utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
        return utf16.leftJustified(256, char(0x00), true);
    }
    default: return QByteArray();
    }
}

bool SimBootloader::Answer(quint8 command, const QByteArray &payload, const SimRadio::Fault *fault, quint8 &reply,
                           QByteArray &out)
{
    switch (command) {
    case 0xC0:
        reply = 0x0C;
        return true;
    case 0xC1: {
        // An empty payload asks for item 00.
        const int item = payload.isEmpty() ? 0 : quint8(payload.at(0));
        if (item == 0) {
            // The packet key of this connection: identifier, fixed byte, the time sent with item 00.
            const auto fixed = Service_Secrets::Firmware_Packet_Key_Byte();
            // Builds 16 bytes: the 12 of the identifier, the fixed byte at index 12 (0 when none
            // is set), then the three time bytes of the request at indices 13 to 15, padded with
            // 0x00 when the request is shorter.
            Key = Info_Item(0) + char(fixed.value_or(0)) + payload.mid(1, 3).leftJustified(3, char(0x00), true);
            const QByteArray build = Info_Item(2);
            // Identifier positions 5, 9 and 11 are then replaced by characters 19, 15 and 16 of
            // the 20-byte build time, so the key follows Build_Time as well.
            Key[5] = build.at(19);
            Key[9] = build.at(15);
            Key[11] = build.at(16);
        }
        reply = 0x1C;
        out = char(item) + Info_Item(item);
        return true;
    }
    case 0xC2: {
        // The payload holds the packet count, the packet number and the data length, two
        // big-endian bytes each, then the enciphered data. Deciphering uses the key of the last
        // item 00 request; before any such request Key is empty.
        const int count = int(Read_Big_Endian(payload, 0, 2));
        const int number = int(Read_Big_Endian(payload, 2, 2));
        const int length = int(Read_Big_Endian(payload, 4, 2));
        QByteArray data = payload.mid(6, length);
        const Block_Cipher_Constants cipher{Service_Secrets::Block_Cipher_Delta().value_or(0),
                                            Service_Secrets::Block_Cipher_Extra_Rounds().value_or(0)};
        const QString plain = Hex_Block_Decrypt(QString::fromLatin1(data.toHex()), cipher,
                                                QString::fromLatin1(Key.toHex()));
        // Packet 1 starts a new transfer. A packet sent again with the same number replaces the
        // earlier one.
        if (number == 1)
            Packets.clear();
        Packet_Count = count;
        Packets.insert(number, QByteArray::fromHex(plain.toLatin1()));
        ++Packets_Received;
        reply = 0x2C;
        return true;
    }
    case 0xC3: {
        QByteArray body;
        // The body is whole only when exactly Packet_Count packets numbered 1 to count are held;
        // the loop stops at the first gap.
        bool whole = Packets.size() == Packet_Count;
        for (int n = 1; n <= Packet_Count && whole; ++n) {
            whole = Packets.contains(n);
            body += Packets.value(n);
        }
        quint32 sum = 0;
        // Computes a rolling sum*31+byte over the joined body, modulo 2^32. For example, body 01
        // 02 gives 1*31+2 = 33.
        for (char c : body)
            sum = sum * 31 + quint8(c);
        if (whole)
            Firmware = body;
        // Two equal values report success. A gap or Bad_Verify makes the second value sum XOR
        // 0x5A5A5A5A, so the two differ.
        const quint32 check = (whole && !Bad_Verify) ? sum : sum ^ 0x5A5A5A5A;
        reply = 0x3C;
        out = Big_Endian(sum, 4) + Big_Endian(check, 4);
        return true;
    }
    case 0xE8:
        // The payload is kept even when the command is refused.
        Factory_Info = payload;
        reply = 0xE8;
        out = Refuse_E8 ? QByteArray("\x00NO", 3) : QByteArray("\x02OK", 3);
        return true;
    case 0xC4:
        reply = 0x4C;
        out = Refuse_C4 ? QByteArray("\x01NO", 3) : QByteArray("\x00OK", 3);
        Rebooted = !Refuse_C4;
        return true;
    case 0xE3:
        reply = 0xE3;
        return true;
    case 0xE4: {
        const quint32 address = Read_Big_Endian(payload, 0, 4);
        // Data starts at payload byte 6, and a packet at an address already held replaces it.
        // Bytes 4-5 are echoed back. Wrong_Address shifts only the echoed address, not where the
        // data is stored. Only the radio path passes a fault; Answer_Frame passes none.
        Flash.insert(address, payload.mid(6));
        reply = 0xE6;
        const bool wrong = fault && fault->Kind == SimRadio::Wrong_Address;
        out = QByteArray("WF OK") + Big_Endian(address + (wrong ? 0x100 : 0), 4) + payload.mid(4, 2);
        return true;
    }
    case 0xE5:
        reply = 0xE5;
        return true;
    default:
        return false;
    }
}

QByteArray SimBootloader::Answer_Frame(const QByteArray &request)
{
    // A request needs at least marks, command, LRC and FD, which is 7 bytes. Any failed check,
    // like an unknown command, gets an EE reply with an empty payload.
    if (request.size() < 7 || !request.startsWith(QByteArray::fromHex("FEFEEEEF")) || quint8(request.back()) != 0xFD)
        return Reply_Frame(0xEE, QByteArray());
    // The stuffed body lies between the command byte at index 4 and the final FD.
    const QByteArray body = SimRadio::Unstuff(request.mid(5, request.size() - 6));
    if (body.isEmpty() || SimRadio::Lrc(body.left(body.size() - 1)) != quint8(body.back()))
        return Reply_Frame(0xEE, QByteArray());
    quint8 reply = 0xEE;
    QByteArray out;
    if (!Answer(quint8(request.at(4)), body.left(body.size() - 1), nullptr, reply, out))
        return Reply_Frame(0xEE, QByteArray());
    return Reply_Frame(reply, out);
}

QByteArray SimBootloader::Ready_Frame() const { return Reply_Frame(0x9C, QByteArray()); }

void SimBootloader::Attach(SimRadio *radio)
{
    Radio = radio;
    radio->Extra_Answer = [this](quint8 command, const QByteArray &payload, const SimRadio::Fault *fault,
                                 quint8 &reply, QByteArray &out) { return Answer(command, payload, fault, reply, out); };
    // The tool's serial port takes the line for itself while it is open; that is how the radio
    // here sees the port open, and announces itself once per opening.
    Watch_Fd = ::open(radio->Port_Name().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    Port_Watch = new QTimer(this);
    connect(Port_Watch, &QTimer::timeout, this, &SimBootloader::Watch_Port);
    Port_Watch->start(10);
}

void SimBootloader::Watch_Port()
{
    int exclusive = 0;
    // If the ioctl fails, Port_Was_Open stays as it was, so no edge is lost or invented.
    if (Watch_Fd < 0 || ::ioctl(Watch_Fd, TIOCGEXCL, &exclusive) != 0)
        return;
    const bool open = exclusive != 0;
    // Sends only on the closed-to-open edge, which makes one announcement per opening. The radio's
    // writer applies the delay and paces the frame at the radio's baud.
    if (open && !Port_Was_Open && Announces && Radio)
        Radio->Send_Raw(Ready_Frame(), Announce_Delay_Ms);
    Port_Was_Open = open;
}
