/*
 * Builds, reads and edits hex text, two digits per byte. Bit access and byte decoding go through
 * Block_View. Padding and field writes edit the string directly and grow it with '0' digits where
 * needed. The UCS helpers store each character as two bytes, low byte first.
 */
#include "image/Hex_Text.h"

#include "image/Block_View.h"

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

QString To_Hex_String(quint32 value, int width)
{
    // width is a minimum, not a cut: 0x1234 with width 2 gives "1234".
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// The mask keeps only the low byte, so a width of 2 always holds the result.
QString Byte_To_Hex_String(quint32 value, int width) { return To_Hex_String(value & 0xFF, width); }

bool Get_Hex_Bit(const QString &hex, quint32 bit)
{
    // The bit number splits into a byte and a bit within it: bit 13 is byte 1, bit 5.
    return Block_View(hex).Bit(int(bit / 8), int(bit % 8));
}

void Set_Hex_Bit(QString &hex, quint32 bit, bool on)
{
    Block_View view(hex);
    if (!view.Holds(int(bit / 8)))
        return;  // the pair lies outside the text: nothing to change
    view.Set_Bit(int(bit / 8), int(bit % 8), on);
    // The text is rebuilt from the view only after a bit inside it was set.
    hex = view.Hex();
}

QString Reverse_Hex_Bytes(const QString &hex)
{
    QString out;
    out.reserve(hex.size());
    qsizetype end = hex.size();
    while (end > 0) {
        // Pairs are taken from the end, so an odd length leaves a single leading digit as the last
        // piece: "ABCDE" becomes "DE" + "BC" + "A".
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
    // Spaces are removed so that "41 42" reads as two bytes. An odd trailing digit is dropped by
    // the halving.
    digits.remove(QLatin1Char(' '));
    return QString::fromLocal8Bit(Block_View(digits).Bytes(0, int(digits.size() / 2)));
}

QString Hex_To_Ucs4_String(const QString &hex)
{
    const Block_View view(hex);
    QString out;
    // at counts bytes and each step reads two bytes, which is four digits. The condition needs all
    // four digits to be present. A pair that is not hex yields a zero character rather than ending
    // the text: "4100" gives 'A'.
    for (int at = 0; 2 * at + 4 <= hex.size(); at += 2) {
        const bool ok = view.Is_Hex_Byte(at) && view.Is_Hex_Byte(at + 1);
        out += QChar(ok ? ushort(view.Uint(at, 2, Byte_Order::Lsb_First)) : ushort(0));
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
    // The text is only lengthened, never shortened, so hex digits already there are kept.
    if (length > 0 && hex.size() < length)
        hex.append(QString(length - hex.size(), QLatin1Char('0')));
}

void Pad_Hex_Bytes(QString &hex, int bytes)
{
    // The upper bound keeps 2 * bytes from overflowing int.
    if (bytes > 0 && bytes <= INT_MAX / 2)
        Pad_Hex_Text(hex, 2 * bytes);
}

void Write_Hex_Field(QString &hex, int offset, int length, const QString &value)
{
    // The field's end, counted in digits, must fit in an int. A negative offset or an empty field
    // changes nothing.
    if (offset < 0 || length <= 0 || qint64(offset) + length > INT_MAX / 2)
        return;
    Pad_Hex_Text(hex, 2 * (offset + length));
    // A value shorter than the field is left-aligned and filled with '0': length 2 with "AB" gives
    // "AB00". A longer value is cut to the field.
    QString field(2 * length, QLatin1Char('0'));
    const QString digits = value.toUpper().left(2 * length);
    field.replace(0, digits.size(), digits);
    hex.replace(2 * offset, 2 * length, field);
}
