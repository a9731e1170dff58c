/*
 * Answers the service commands a SimRadio passes to this peer, and keeps the state of the picture
 * and factory writes from one request to the next. Answer picks a handler by command byte. A false
 * return means this peer gives no answer; a true one means reply, and out when it is used, hold
 * the answer. The picture commands must come in order: E3 sets Picture_Open, E4 packets are
 * written only while it is set, and E5 clears it and sets Picture_Complete.
 */
#include "tools/sim_radio/Sim_Service_Peer.h"
#include "tools/sim_radio/Sim_Bytes.h"

bool Sim_Service_Peer::Answer(quint8 command, const QByteArray &payload, const SimRadio::Fault *fault,
                              quint8 &reply, QByteArray &out)
{
    switch (command) {
    case 0xC0:
        reply = 0x0C;
        return true;
    case 0xE3:
        return Picture_Request(payload, reply);
    case 0xE4:
        return Picture_Packet(payload, fault, reply, out);
    case 0xE5:
        // An E5 with no granted E3 before it gets no answer from this peer.
        if (!Picture_Open)
            return false;
        Picture_Open = false;
        Picture_Complete = true;
        reply = 0xE5;
        return true;
    case 0xE8:
        Factory_Write(payload, reply, out);
        return true;
    default:
        return false;
    }
}

bool Sim_Service_Peer::Picture_Request(const QByteArray &payload, quint8 &reply)
{
    // Only a request naming exactly the whole area is granted; a stop of 0x7F5800, for example, is
    // refused.
    if (payload.size() != 8 || Read_Big_Endian(payload, 0, 4) != Picture_Start
        || Read_Big_Endian(payload, 4, 4) != Picture_Stop)
        return false;
    Picture_Open = true;
    Picture_Complete = false;
    reply = 0xE3;
    return true;
}

bool Sim_Service_Peer::Picture_Packet(const QByteArray &payload, const SimRadio::Fault *fault, quint8 &reply,
                                      QByteArray &out)
{
    const quint32 addr = Read_Big_Endian(payload, 0, 4);
    // Packets sent before E3 or after E5, and packets that start outside the area, get no answer
    // here.
    if (!Picture_Open || addr < Picture_Start || addr > Picture_Stop)
        return false;
    const int len = int(Read_Big_Endian(payload, 4, 2));
    const QByteArray data = payload.mid(6);
    // A packet that starts inside the area but is malformed is answered with EE. The last test
    // keeps a packet inside the area: the highest start it allows is 0x7F5800, because 0x7F5800 +
    // 511 = 0x7F59FF.
    if (len != 512 || data.size() != len || addr + quint32(len) - 1 > Picture_Stop) {
        reply = 0xEE;
        return true;
    }
    // The offset into Picture counts from Picture_Start, so a packet at 0x7D0200 lands at byte
    // 512.
    Picture.replace(int(addr - Picture_Start), len, data);
    ++Picture_Packets;
    reply = 0xE6;
    out = QByteArray("WF OK");
    if (Echo_Ack) {
        const bool wrong = fault && fault->Kind == SimRadio::Wrong_Address;
        // The echo is the packet's address, moved 0x100 higher under a Wrong_Address fault,
        // followed by the payload's two length bytes.
        out += Big_Endian(wrong ? addr + 0x100 : addr, 4) + payload.mid(4, 2);
    }
    return true;
}

void Sim_Service_Peer::Factory_Write(const QByteArray &payload, quint8 &reply, QByteArray &out)
{
    // Every E8 is answered with E8, refused ones included; the status byte in out tells the two
    // apart.
    reply = 0xE8;
    const int len = int(Read_Big_Endian(payload, 10, 2));
    const QByteArray data = payload.mid(12);
    // A write is refused for a wrong prefix, a wrong address, more data than Factory_Area holds
    // (32 bytes), or a length that differs from the data count. Accepted data is stored from byte
    // 0 of the area.
    if (payload.left(6) != Write_Guard_Prefix || Read_Big_Endian(payload, 6, 4) != Factory_Addr
        || len > Factory_Area.size() || data.size() != len) {
        out = char(0x01) + QByteArray("ERROR");
        return;
    }
    Factory_Area.replace(0, len, data);
    ++Factory_Writes;
    out = char(E8_Status) + E8_Text;
}
