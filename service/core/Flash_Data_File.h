#pragma once
// Flash data files ("*.Dat", "*.PF"): record lines of 8 hex digits of address, 4 of byte count
// and the bytes as hex, in ascending address order. The whole file is checked before the first
// frame goes out, and cut into the packets the radio takes: runs of contiguous bytes of at most
// one packet each, so that a gap between lines starts a new packet at its own address.

#include <QByteArray>
#include <QList>
#include <QString>

struct Flash_Data_Packet
{
    quint32 Address = 0;
    QByteArray Data;
};

struct Flash_Data_Plan
{
    QString Fault;                  // empty when the file can be sent; else why not (translated)
    QList<Flash_Data_Packet> Packets;
    quint32 Start = 0;              // address of the first byte
    quint32 End = 0;                // one past the last byte
    qint64 Bytes = 0;

    bool Ok() const { return Fault.isEmpty(); }
};

namespace Flash_Data_File
{
constexpr int Packet_Bytes = 512;

Flash_Data_Plan Plan(const QByteArray &text);
Flash_Data_Plan Load(const QString &path);

// Progress in percent of a packet at address between the shares of the stage's start and end.
int Percent(quint32 address, quint32 start, quint32 end, int start_share, int end_share);
}
