#pragma once
// The record lines of a data file (8 hex digits of address, 4 of byte count, the bytes as hex)
// that fall into an address range. A write to the radio sends exactly these bytes, block by
// block by address, so it first checks that the lines cover every byte of the range.

#include <QByteArray>
#include <QMap>
#include <QString>

struct Working_File_Range
{
    bool Opened = false;             // the file could be read
    qint64 Start = 0;
    qint64 Stop = -1;                // last address included
    QMap<qint64, QByteArray> Lines;  // the bytes each line really carries, cut to the range
    int Longest_Line = 0;

    // Address of the first byte of the range that no line covers, -1 when there is none.
    qint64 First_Gap() const;
    bool Complete() const { return Opened && First_Gap() < 0; }
    // The bytes at [addr, addr + len); 0xFF where no line covers them.
    QByteArray Block(qint64 addr, int len) const;
};

Working_File_Range Read_Working_File_Range(const QString &path, qint64 start, qint64 stop);
Working_File_Range Parse_Working_File_Range(const QByteArray &text, qint64 start, qint64 stop);
