/*
 * Parses and builds record lines for both the image and the transfer. Parse_Line reads only the
 * 12-character header, Data_Of strips that header and a closing CR, and Covered_Count and
 * Carried_Bytes bound the data by both the count and the digits present. Make_Line is the reverse
 * of the header parse, for callers that append their own LF.
 */
#include "image/Data_File_Line.h"

#include "image/Hex_Text.h"

#include <algorithm>
#include <climits>

namespace Data_File_Line
{
namespace
{
// A field of hex digits that fits a signed 32-bit number; anything else does not read.
bool Read_Hex_Field(QStringView field, qint32 &value)
{
    if (field.isEmpty())
        return false;
    qint64 v = 0;
    for (QChar ch : field) {
        const int d = Hex_Digit_Value(ch);
        if (d < 0)
            return false;
        v = v * 16 + d;
        // Checked after each digit, so "7FFFFFFF" reads and "80000000" does not; v stops at the
        // first step past INT_MAX, so it cannot overflow.
        if (v > INT_MAX)
            return false;
    }
    value = qint32(v);
    return true;
}

// Appends value as `width` upper-case hex digits.
void Append_Hex(QString &out, quint32 value, int width)
{
    static const char digits[] = "0123456789ABCDEF";
    // Only the low 4 * width bits are written: 0x12345 with width 4 gives 2345.
    for (int shift = 4 * (width - 1); shift >= 0; shift -= 4)
        out += QLatin1Char(digits[(value >> shift) & 0xF]);
}
}  // namespace

Line_Fields Parse_Line(QStringView line)
{
    Line_Fields f;
    // Example "000010000004AABB": address 0x1000, count 4.
    if (line.size() < Header_Chars || !Read_Hex_Field(line.left(8), f.Addr))
        return f;
    f.Indexable = true;
    // A count that does not read leaves the line indexable with Count 0, so it covers no byte.
    f.Complete = Read_Hex_Field(line.mid(8, 4), f.Count);
    if (!f.Complete)
        f.Count = 0;
    return f;
}

QStringView Data_Of(QStringView line)
{
    QStringView data = line.mid(Header_Chars);
    if (data.endsWith(QLatin1Char('\r')))
        data.chop(1);
    return data;
}

qint64 Covered_Count(QStringView line, const Line_Fields &f)
{
    // Example: count 4 with digits AABBC gives 2; the odd last digit is not counted.
    return std::min<qint64>(f.Count, Data_Of(line).size() / 2);
}

QByteArray Carried_Bytes(QStringView line, const Line_Fields &f)
{
    const QStringView data = Data_Of(line);
    const qint64 covered = Covered_Count(line, f);
    QByteArray bytes;
    bytes.reserve(int(covered));
    for (qint64 i = 0; i < covered; ++i) {
        const int high = Hex_Digit_Value(data[2 * i]);
        const int low = Hex_Digit_Value(data[2 * i + 1]);
        // Stops rather than skips at a non-hex pair: AA ZZ BB carries only AA.
        if (high < 0 || low < 0)
            break;
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

QString Make_Line(qint64 addr, qint64 count, QStringView data)
{
    QString line;
    // Room for header, data and the LF callers append.
    line.reserve(Header_Chars + int(data.size()) + 1);
    Append_Hex(line, quint32(addr), 8);
    Append_Hex(line, quint32(count), 4);
    line += data;
    return line;
}
}  // namespace Data_File_Line
