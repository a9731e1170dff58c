#pragma once
// A typed view of one block of the image as hex text (two digits a byte, in address order).
// Pages read a block with Read_String_From_Ram_File, look at and change its fields through this
// view, and write Hex() back. The view edits the text in place, so every byte that no field
// touches keeps its digits as they were; a byte the text does not reach, or whose digits are not
// hexadecimal, reads as 0, and writing a byte the text does not reach does nothing but mark the
// view as having dropped a write (the block was not held whole, so a field could not be stored).
//
// Names are fixed-width byte fields in UTF-8: a name ends at its first 0x00 or 0xFF byte, and
// bytes that are not valid UTF-8 read as U+FFFD, so a name in another encoding is seen rather
// than taken for no name. Writing cuts the text at a character boundary to the field's width
// and fills the rest with the pad byte.

#include <QByteArray>
#include <QString>

enum class Byte_Order { Msb_First, Lsb_First };

class Block_View
{
public:
    Block_View() = default;
    explicit Block_View(const QString &hex) : m_Hex(hex) {}

    const QString &Hex() const { return m_Hex; }
    QString Upper_Hex() const { return m_Hex.toUpper(); }
    bool Is_Empty() const { return m_Hex.isEmpty(); }
    int Size() const { return int(m_Hex.size() / 2); }  // whole bytes held
    bool Holds(int offset, int count = 1) const { return offset >= 0 && offset + count <= Size(); }
    // True once a write reached a byte the view does not hold.
    bool Dropped_Writes() const { return m_Dropped; }

    // One byte: 0 when not held or not hexadecimal.
    int Byte(int offset) const;
    bool Is_Hex_Byte(int offset) const;
    void Set_Byte(int offset, int value);

    quint32 Uint(int offset, int width, Byte_Order order = Byte_Order::Msb_First) const;
    void Set_Uint(int offset, int width, quint32 value, Byte_Order order = Byte_Order::Msb_First);

    // Bit n (0 = least significant) of the byte at offset.
    bool Bit(int offset, int bit) const { return (Byte(offset) >> bit) & 1; }
    void Set_Bit(int offset, int bit, bool on);

    // The masked bits of a field, shifted down to bit 0, and their replacement; the field's
    // other bits keep their values.
    quint32 Bits(int offset, int width, quint32 mask, Byte_Order order = Byte_Order::Msb_First) const;
    void Set_Bits(int offset, int width, quint32 mask, quint32 value, Byte_Order order = Byte_Order::Msb_First);

    QByteArray Bytes(int offset, int count) const;  // missing or non-hex bytes as 0
    void Set_Bytes(int offset, const QByteArray &bytes);

    QString Name(int offset, int width) const;
    void Set_Name(int offset, int width, const QString &text, quint8 pad = 0x00);

    // The longest prefix of text whose UTF-8 form fits max_bytes, cut at a character boundary
    // (a character that UTF-16 stores as two units is never split).
    static QByteArray Utf8_Cut(const QString &text, int max_bytes);
    // The same cut as text: the UTF-16 units of that prefix, the text itself when it all fits.
    static QString Utf8_Cut_Text(const QString &text, int max_bytes);
    // A name's bytes: up to the first 0x00 or 0xFF, those that are not valid UTF-8 as U+FFFD.
    static QString Decode_Name(const QByteArray &bytes);

private:
    QString m_Hex;
    bool m_Dropped = false;
};
