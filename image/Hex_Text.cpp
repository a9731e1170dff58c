#include "image/Hex_Text.h"

#include <QByteArray>
#include <QVector>

#include <climits>

int Hex_Digit_Value(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

namespace
{
// The byte of the digit pair at character `at`; false when the pair is incomplete or not hex.
bool Read_Pair(const QString &hex, qsizetype at, quint8 &value)
{
    if (at < 0 || at + 2 > hex.size())
        return false;
    const int hi = Hex_Digit_Value(hex[at]);
    const int lo = Hex_Digit_Value(hex[at + 1]);
    if (hi < 0 || lo < 0)
        return false;
    value = quint8(hi * 16 + lo);
    return true;
}
}  // namespace

QString To_Hex_String(quint32 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

QString Byte_To_Hex_String(quint32 value, int width) { return To_Hex_String(value & 0xFF, width); }

bool Get_Hex_Bit(const QString &hex, quint32 bit)
{
    quint8 byte = 0;
    if (!Read_Pair(hex, 2 * qsizetype(bit / 8), byte))
        return false;
    return (byte >> (bit % 8)) & 1u;
}

void Set_Hex_Bit(QString &hex, quint32 bit, bool on)
{
    const qsizetype at = 2 * qsizetype(bit / 8);
    if (at + 2 > hex.size())
        return;  // the pair lies outside the text: nothing to change
    quint8 byte = 0;
    Read_Pair(hex, at, byte);
    const quint8 mask = quint8(1u << (bit % 8));
    byte = on ? quint8(byte | mask) : quint8(byte & ~mask);
    hex.replace(at, 2, To_Hex_String(byte, 2));
}

QString Reverse_Hex_Bytes(const QString &hex)
{
    QString out;
    out.reserve(hex.size());
    qsizetype end = hex.size();
    while (end > 0) {
        const qsizetype start = end >= 2 ? end - 2 : 0;
        out += QStringView(hex).mid(start, end - start);
        end = start;
    }
    return out;
}

QString Latin1_To_Hex_String(const QString &text) { return QString::fromLatin1(text.toLatin1().toHex()); }

QString Hex_To_Local8Bit_String(const QString &hex)
{
    QString digits = hex;
    digits.remove(QLatin1Char(' '));
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        quint8 b = 0;
        Read_Pair(digits, i, b);
        bytes.append(char(b));
    }
    return QString::fromLocal8Bit(bytes);
}

QString Hex_To_Ucs4_String(const QString &hex)
{
    QString out;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        const QString unit = Reverse_Hex_Bytes(hex.mid(i, 4));
        quint8 hi = 0, lo = 0;
        const bool ok = Read_Pair(unit, 0, hi) && Read_Pair(unit, 2, lo);
        out += QChar(ok ? ushort(hi << 8 | lo) : ushort(0));
    }
    return out;
}

QString Ucs4_To_Hex_String(const QString &text)
{
    QString out;
    const QVector<uint> points = text.toUcs4();
    for (uint cp : points)
        out += Reverse_Hex_Bytes(QString::number(cp, 16).rightJustified(4, QLatin1Char('0')));
    return out.toUpper();
}

void Pad_Hex_Text(QString &hex, int length)
{
    if (length > 0 && hex.size() < length)
        hex.append(QString(length - hex.size(), QLatin1Char('0')));
}

void Pad_Hex_Bytes(QString &hex, int bytes)
{
    if (bytes > 0 && bytes <= INT_MAX / 2)
        Pad_Hex_Text(hex, 2 * bytes);
}

void Write_Hex_Field(QString &hex, int offset, int length, const QString &value)
{
    if (offset < 0 || length <= 0 || qint64(offset) + length > INT_MAX / 2)
        return;
    Pad_Hex_Text(hex, 2 * (offset + length));
    QString field(2 * length, QLatin1Char('0'));
    const QString digits = value.toUpper().left(2 * length);
    field.replace(0, digits.size(), digits);
    hex.replace(2 * offset, 2 * length, field);
}
