#include "channels/core/Channel_Flags.h"

// The byte at the given position, or -1 when it is missing or not a hex number.
static int Hex_Byte_Or_Invalid(const QString &hex, int byte)
{
    if (byte < 0 || 2 * byte + 1 >= hex.size())
        return -1;
    bool ok = false;
    const uint v = QStringView(hex).mid(2 * byte, 2).toUInt(&ok, 16);
    return ok ? int(v) : -1;
}

quint8 Hex_Byte_At(const QString &hex, int byte)
{
    const int v = Hex_Byte_Or_Invalid(hex, byte);
    return v < 0 ? 0 : quint8(v);
}

void Set_Hex_Byte_At(QString &hex, int byte, quint8 value)
{
    if (byte < 0)
        return;
    if (hex.size() < 2 * byte + 2)
        hex = hex.leftJustified(2 * byte + 2, QLatin1Char('0'));
    static const char digits[] = "0123456789ABCDEF";
    hex[2 * byte] = QLatin1Char(digits[value >> 4]);
    hex[2 * byte + 1] = QLatin1Char(digits[value & 0xF]);
}

bool Get_Present_Bit(const QString &bitmapHex, int record)
{
    if (record < 0)
        return false;
    return (Hex_Byte_At(bitmapHex, record / 8) >> (record % 8)) & 1;
}

void Set_Present_Bit(QString &bitmapHex, int record, bool on)
{
    if (record < 0 || record >= Channel_Flag_Channels)
        return;
    quint8 byte = Hex_Byte_At(bitmapHex, record / 8);
    const quint8 mask = quint8(1u << (record % 8));
    byte = on ? (byte | mask) : (byte & ~mask);
    Set_Hex_Byte_At(bitmapHex, record / 8, byte);
}

quint8 Get_Scan_Mark_Code(const QString &scanMarkHex, int channel)
{
    if (channel < 0)
        return 0;
    return (Hex_Byte_At(scanMarkHex, channel / 4) >> (2 * (channel % 4))) & 3;
}

void Set_Scan_Mark_Code(QString &scanMarkHex, int channel, quint8 code)
{
    if (channel < 0 || channel >= Channel_Flag_Channels)
        return;
    const int shift = 2 * (channel % 4);
    quint8 byte = Hex_Byte_At(scanMarkHex, channel / 4);
    byte = quint8((byte & ~(3u << shift)) | ((code & 3u) << shift));
    Set_Hex_Byte_At(scanMarkHex, channel / 4, byte);
}

quint32 Hex_To_Flag_Bitmap(const QString &hex)
{
    if (hex.isEmpty())
        return 0;
    quint32 value = 0;
    for (int k = 0; k < 4; ++k) {
        if (2 * k + 1 >= hex.size()) {
            value |= 0xFFu << (8 * k);  // a byte the text lacks holds no membership
            continue;
        }
        const int v = Hex_Byte_Or_Invalid(hex, k);
        if (v >= 0)
            value |= quint32(v) << (8 * k);
    }
    return ~value;
}

QString Flag_Bitmap_To_Hex(quint32 bitmap)
{
    QString hex;
    for (int k = 0; k < 4; ++k)
        Set_Hex_Byte_At(hex, k, quint8(~(bitmap >> (8 * k))));
    return hex;
}

QString Flag_Bitmap_To_Text(quint32 bitmap)
{
    QString text;
    for (int n = 0; n < 32; ++n)
        if (bitmap & (1u << n))
            text += QString::number(n) + QLatin1Char(',');
    return text;
}

QVector<int> Count_List_Members(const QString &listTableHex)
{
    QVector<int> counts(Channel_List_Count, 0);
    for (int list = 0; list < Channel_List_Count; ++list) {
        for (int slot = 0; slot < Channel_List_Capacity; ++slot) {
            const int byte = list * 2 * Channel_List_Capacity + 2 * slot;
            const int hi = Hex_Byte_Or_Invalid(listTableHex, byte), lo = Hex_Byte_Or_Invalid(listTableHex, byte + 1);
            if (hi >= 0 && lo >= 0 && hi * 256 + lo < Channel_Flag_Channels)
                ++counts[list];
        }
    }
    return counts;
}

QString Decode_List_Name(const QString &nameHex)
{
    QByteArray bytes;
    for (int k = 0; k < List_Name_Bytes; ++k) {
        const int v = Hex_Byte_Or_Invalid(nameHex, k);
        if (v < 0 || v == 0x00 || v == 0xFF)
            break;
        bytes.append(char(v));
    }
    return QString::fromUtf8(bytes);
}
