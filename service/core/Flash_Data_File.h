#pragma once
// Flash data files ("*.Dat", "*.PF"): record lines of 8 hex digits of address, 4 of byte count
// and the bytes as hex, in ascending address order. The whole file is checked before the first
// frame goes out, and cut into the packets the radio takes: runs of contiguous bytes of at most
// one packet each, so that a gap between lines starts a new packet at its own address.
//
// The radio memory the flash stage writes ends with the power-on picture area (0x7D0000 to
// 0x7F59FF), the top of 8 MiB: a file holding more data than that cannot fit the radio. It is
// refused by its size before it is read when even the most wasteful line layout (one byte a
// line) could not make it fit, and otherwise as soon as its data pass the limit, so that no more
// than the radio could hold is ever kept. The text read is bounded the same way whatever size
// the file reported (a file that grows while it is read holds more than it said): reading stops
// one byte past that most wasteful size.
//
// Only a regular file is read: a named pipe, a device or a directory is refused by what the path
// names before it is opened, since opening or reading one can wait for ever on a writer or a
// device that never delivers.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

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
constexpr qint64 Max_Data_Bytes = 0x800000;
// A line of one data byte: 12 digits of address and count, 2 data digits, CR LF.
constexpr qint64 Max_File_Bytes = Max_Data_Bytes * 16;

Flash_Data_Plan Plan(const QByteArray &text);
Flash_Data_Plan Load(const QString &path);
std::shared_ptr<const Flash_Data_Plan> Load_Shared(const QString &path);

// Progress in percent of a packet at address between the shares of the stage's start and end.
int Percent(quint32 address, quint32 start, quint32 end, int start_share, int end_share);
}
