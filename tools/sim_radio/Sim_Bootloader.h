#pragma once
// The bootloader side of the simulated radio: it announces itself with the ready frame 9C,
// answers the device-information items, takes the enciphered firmware packets and deciphers them
// with the same settings as the tool (so a test can compare what it holds with the file's body),
// verifies them, takes the flash data packets, the factory information and the reboot.
//
// It answers either through a SimRadio on a pseudo-terminal (Attach: the radio's faults then
// apply to its replies too) or in-process, frame by frame (Answer_Frame). On a pseudo-terminal it
// announces itself once each time the tool opens the port, as a radio switched on with PTT and
// the top key held does.

#include "tools/sim_radio/Sim_Radio.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QTimer;

class SimBootloader : public QObject
{
    Q_OBJECT
public:
    explicit SimBootloader(QObject *parent = nullptr);
    ~SimBootloader() override;

    // What the radio reports (items 00 to 06), each at its length.
    QByteArray Device_Id = QByteArray::fromHex("0102030405060708090A0B0C");
    QByteArray Bootloader_Version = "BL-1.05";
    QByteArray Build_Time = "2025-03-14 09:26:53 ";
    QByteArray Model = "ZQ-37KD";         // padded with 0x00 to 16 bytes
    QByteArray Firmware_Version = "1.02.03 ";  // "ERROR   " when it holds no valid firmware
    QByteArray Firmware_Build_Time = "2025-03-01 12:00:00 ";
    QString Embedded_Info = QStringLiteral("ZQ-37KD bootloader");

    // Faults of its own (the line's faults are the SimRadio's).
    bool Announces = true;     // false: never sends the ready frame (the radio stays off)
    bool Refuse_E8 = false;    // E8 answered with status 0 "NO"
    bool Refuse_C4 = false;    // 4C answered with status 1 "NO"
    bool Bad_Verify = false;   // 3C with two different values
    int Announce_Delay_Ms = 30;

    // What it holds.
    QByteArray Firmware;                 // the deciphered firmware body, as verified by C3
    QMap<quint32, QByteArray> Flash;     // flash data by address of each E4 packet
    QByteArray Factory_Info;             // the last E8 payload
    int Packets_Received = 0;
    bool Rebooted = false;
    QByteArray Flash_Bytes(quint32 address, int length) const;  // 0xFF where nothing was written

    static QByteArray Model_Field(const QByteArray &model) { return model.leftJustified(16, char(0x00), true); }

    // Answers one request; false leaves it to the radio (a command the bootloader does not know).
    bool Answer(quint8 command, const QByteArray &payload, const SimRadio::Fault *fault, quint8 &reply, QByteArray &out);
    // One whole request frame (bytes) in, the whole reply frame out; empty when there is none.
    QByteArray Answer_Frame(const QByteArray &request);
    QByteArray Ready_Frame() const;

    void Attach(SimRadio *radio);

private:
    QByteArray Info_Item(int item) const;
    void Watch_Port();

    SimRadio *Radio = nullptr;
    QTimer *Port_Watch = nullptr;
    int Watch_Fd = -1;
    bool Port_Was_Open = false;
    QByteArray Key;  // 16 bytes of the connection's packet key
    QMap<int, QByteArray> Packets;
    int Packet_Count = 0;
};
