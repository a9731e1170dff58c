#pragma once
// The radio's side of the two service writers, plugged into a SimRadio as a peer:
//  - the power-on picture area 0x7D0000..0x7F59FF: an E3 request that names exactly that range
//    opens it, E4 packets of 512 bytes inside it are written and acknowledged, E5 closes it;
//  - the factory-information area at 0x080FF880: C0 is answered with 0C, and an E8 write behind
//    the right write-guard prefix is stored and answered with a status byte and a text.
// Requests outside these are left to the radio itself.

#include "tools/sim_radio/Sim_Radio.h"

class Sim_Service_Peer : public SimRadio::Peer
{
public:
    static constexpr quint32 Picture_Start = 0x7D0000;
    static constexpr quint32 Picture_Stop = 0x7F59FF;
    static constexpr quint32 Factory_Addr = 0x080FF880;

    QByteArray Picture = QByteArray(int(Picture_Stop - Picture_Start + 1), char(0xFF));
    bool Picture_Open = false;      // between a granted E3 and its E5
    bool Picture_Complete = false;  // the last E5 closed a granted write
    int Picture_Packets = 0;        // E4 packets written into the area
    bool Echo_Ack = true;           // E6 carries the packet's address and length

    QByteArray Write_Guard_Prefix;  // 6 bytes; an E8 behind any other prefix is refused
    QByteArray Factory_Area = QByteArray(32, char(0xFF));
    int Factory_Writes = 0;
    // The answer to an accepted E8 write; a refused one gets status 1 and "ERROR".
    quint8 E8_Status = 2;
    QByteArray E8_Text = "OK";

    bool Answer(quint8 command, const QByteArray &payload, const SimRadio::Fault *fault, quint8 &reply,
                QByteArray &out) override;

private:
    bool Picture_Request(const QByteArray &payload, quint8 &reply);
    bool Picture_Packet(const QByteArray &payload, const SimRadio::Fault *fault, quint8 &reply, QByteArray &out);
    void Factory_Write(const QByteArray &payload, quint8 &reply, QByteArray &out);
};
