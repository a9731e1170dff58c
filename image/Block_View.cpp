/*
 * Implements the view's accessors over the hex text, two characters a byte. Byte and Set_Byte are
 * the only methods here that index m_Hex by byte, and Uint, Bits, Bytes and Name are loops over
 * them, so the rules on bytes not held, non-hex digits and dropped writes hold for every field.
 * Set_Bit and Set_Bits go through Set_Byte as well. The UTF-8 cut helpers measure text character
 * by character, so a name is never stored with a split character.
 */
#include "image/Block_View.h"

#include "image/Hex_Text.h"


int Block_View::Byte(int offset) const
{
    if (!Holds(offset))
        return 0;
    // Either digit failing makes the byte 0, so "1G" reads as 0, not 0x10.
    const int hi = Hex_Digit_Value(m_Hex[2 * offset]);
    const int lo = Hex_Digit_Value(m_Hex[2 * offset + 1]);
    return (hi < 0 || lo < 0) ? 0 : hi * 16 + lo;
}

bool Block_View::Is_Hex_Byte(int offset) const
{
    return Holds(offset) && Hex_Digit_Value(m_Hex[2 * offset]) >= 0 && Hex_Digit_Value(m_Hex[2 * offset + 1]) >= 0;
}

void Block_View::Set_Byte(int offset, int value)
{
    if (!Holds(offset)) {
        m_Dropped = true;
        return;
    }
    static const char digits[] = "0123456789ABCDEF";
    // Digits are written upper case whatever the text had, and value is masked, so 0x1AB stores
    // AB.
    m_Hex[2 * offset] = QLatin1Char(digits[(value >> 4) & 0xF]);
    m_Hex[2 * offset + 1] = QLatin1Char(digits[value & 0xF]);
}

quint32 Block_View::Uint(int offset, int width, Byte_Order order) const
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i) {
        // Example with bytes 12 34 at offset: Msb_First reads 0x1234, Lsb_First starts at the last
        // byte and reads 0x3412. A width over 4 shifts the first bytes out of the 32 bits.
        const int at = order == Byte_Order::Msb_First ? offset + i : offset + width - 1 - i;
        value = (value << 8) | quint32(Byte(at));
    }
    return value;
}

void Block_View::Set_Uint(int offset, int width, quint32 value, Byte_Order order)
{
    for (int i = 0; i < width; ++i) {
        // The low byte is written first: for 0x1234 in width 2, Lsb_First puts 34 at offset and
        // Msb_First puts 34 at offset + 1, the mirror of Uint.
        const int at = order == Byte_Order::Lsb_First ? offset + i : offset + width - 1 - i;
        Set_Byte(at, int(value & 0xFF));
        value >>= 8;
    }
}

void Block_View::Set_Bit(int offset, int bit, bool on)
{
    if (!Holds(offset)) {
        m_Dropped = true;
        return;
    }
    // A non-hex byte reads as 0, so setting a bit on it stores only that bit: bit 2 gives 04.
    const int mask = 1 << bit;
    Set_Byte(offset, on ? (Byte(offset) | mask) : (Byte(offset) & ~mask));
}

namespace
{
// Shift of the lowest set bit of mask: 0x0F00 gives 8, and 0 gives 0.
int Lowest_Bit(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}
}  // namespace

quint32 Block_View::Bits(int offset, int width, quint32 mask, Byte_Order order) const
{
    // Example: mask 0x0F00 on a field of 0x1234 yields 2.
    return (Uint(offset, width, order) & mask) >> Lowest_Bit(mask);
}

void Block_View::Set_Bits(int offset, int width, quint32 mask, quint32 value, Byte_Order order)
{
    const quint32 old = Uint(offset, width, order);
    const quint32 merged = (old & ~mask) | ((value << Lowest_Bit(mask)) & mask);
    // Only the bytes the mask covers are rewritten, so a non-hex neighbour byte stays as it was.
    for (int i = 0; i < width; ++i) {
        // shift is the bit position byte i occupies in the field's value. Example width 2,
        // Msb_First, mask 0x00F0: byte 0 sits at shift 8 where the mask is empty and is left
        // alone; only byte 1 is rewritten.
        const int shift = 8 * (order == Byte_Order::Lsb_First ? i : width - 1 - i);
        if ((mask >> shift) & 0xFF)
            Set_Byte(offset + i, int((merged >> shift) & 0xFF));
    }
}

QByteArray Block_View::Bytes(int offset, int count) const
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(Byte(offset + i));
    return bytes;
}

void Block_View::Set_Bytes(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        Set_Byte(offset + i, quint8(bytes[i]));
}

namespace
{
// How many UTF-16 units of text make the longest prefix whose UTF-8 form fits max_bytes.
qsizetype Utf8_Cut_Units(const QString &text, int max_bytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        qsizetype units = 1;
        // UTF-8 length of a unit outside the surrogate range.
        qsizetype size = unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (QChar::isSurrogate(unit)) {
            // A high surrogate with a unit after it is taken as two units and measured by encoding
            // them; any other surrogate is measured alone.
            units = (QChar::isHighSurrogate(unit) && i + 1 < text.size()) ? 2 : 1;
            size = text.mid(i, units).toUtf8().size();
        }
        // Example "aé€" with max_bytes 4: 1 + 2 bytes fit, the euro sign's 3 would make 6, so 2
        // units are kept.
        if (bytes + size > max_bytes)
            break;
        bytes += size;
        i += units;
    }
    return i;
}
}  // namespace

QByteArray Block_View::Utf8_Cut(const QString &text, int max_bytes)
{
    return text.left(Utf8_Cut_Units(text, max_bytes)).toUtf8();
}

QString Block_View::Utf8_Cut_Text(const QString &text, int max_bytes)
{
    const qsizetype keep = Utf8_Cut_Units(text, max_bytes);
    return keep == text.size() ? text : text.left(keep);
}

QString Block_View::Decode_Name(const QByteArray &bytes)
{
    qsizetype end = 0;
    // Example 41 42 00 43 decodes as "AB"; with no 0x00 or 0xFF the whole array is decoded.
    while (end < bytes.size() && quint8(bytes[end]) != 0x00 && quint8(bytes[end]) != 0xFF)
        ++end;
    return QString::fromUtf8(bytes.left(end));
}

QString Block_View::Name(int offset, int width) const { return Decode_Name(Bytes(offset, width)); }

void Block_View::Set_Name(int offset, int width, const QString &text, quint8 pad)
{
    // The cut never exceeds width, so the pad brings the field to exactly width bytes.
    QByteArray bytes = Utf8_Cut(text, width);
    bytes.append(width - bytes.size(), char(pad));
    Set_Bytes(offset, bytes);
}
