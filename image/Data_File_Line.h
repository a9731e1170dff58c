#pragma once
// The record line of a data file, the one format the image and the transfer share: 8 hex digits
// of start address, 4 hex digits of byte count, then two hex digits a byte. Lines end with LF; a
// CR before the LF is tolerated and never taken for data.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Data_File_Line
{
constexpr int Header_Chars = 12;

struct Line_Fields
{
    bool Indexable = false;  // at least 12 characters and an address that reads
    bool Complete = false;   // indexable and a count that reads
    qint32 Addr = 0;
    qint32 Count = 0;        // 0 when the count does not read
};

// Address and count; each reads only as hex digits that fit a signed 32-bit number.
Line_Fields Parse_Line(QStringView line);

// The data digits of a line, without a closing CR.
QStringView Data_Of(QStringView line);

// Bytes a line really holds: its count, but never more than its digits give. Bytes the line
// lacks count as not covered, so no read or write ever reaches into the next line's digits.
qint64 Covered_Count(QStringView line, const Line_Fields &f);

// The bytes a line carries: its covered bytes up to the first pair of digits that is not hex.
QByteArray Carried_Bytes(QStringView line, const Line_Fields &f);

// One line (without its LF): address and count as upper-case digits, then the data digits.
QString Make_Line(qint64 addr, qint64 count, QStringView data);
}  // namespace Data_File_Line
