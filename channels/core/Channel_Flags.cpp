/*
 * Reads and writes single entries of the channel bitmaps and list tables in their hex text,
 * through Block_View. The setters first pad the text with zero bytes up to the byte they touch, so
 * a short or empty text grows as needed; the getters read the text as it is. The flag-bitmap
 * helpers convert between the inverted stored bytes and a plain bitmap where bit n means member of
 * list n.
 */
#include "channels/core/Channel_Flags.h"

#include "image/Block_View.h"
#include "image/Hex_Text.h"

namespace
{
// Extends the text with "00" bytes so that a write at `bytes` - 1 lands.
Block_View Padded_View(const QString &hex, int bytes)
{
    QString padded = hex;
    Pad_Hex_Bytes(padded, bytes);
    return Block_View(padded);
}
}  // namespace

bool Get_Present_Bit(const QString &bitmapHex, int record)
{
    if (record < 0)
        return false;
    // Record 10 is byte 1, bit 2.
    return Block_View(bitmapHex).Bit(record / 8, record % 8);
}

void Set_Memory_Channel_Present_Bit(QString &bitmapHex, int record, bool on)
{
    if (record < Channel_Flag_Channels)
        Set_Any_Record_Present_Bit(bitmapHex, record, on);
}

void Set_Any_Record_Present_Bit(QString &bitmapHex, int record, bool on)
{
    if (record < 0 || record >= Channel_Present_Bits)
        return;
    Block_View view = Padded_View(bitmapHex, record / 8 + 1);
    view.Set_Bit(record / 8, record % 8, on);
    bitmapHex = view.Hex();
}

void Copy_Present_Bits(QString &target, const QString &source, int first, int count)
{
    // The range is clipped to 0..1023: first 1000 with count 30 copies bits 1000 to 1023. A bit is
    // written only where the two texts differ, so equal bits never pad the target.
    const int end = qMin(first + count, Channel_Present_Bits);
    for (int record = qMax(0, first); record < end; ++record)
        if (Get_Present_Bit(target, record) != Get_Present_Bit(source, record))
            Set_Any_Record_Present_Bit(target, record, Get_Present_Bit(source, record));
}

quint8 Get_Scan_Mark_Code(const QString &scanMarkHex, int channel)
{
    if (channel < 0)
        return 0;
    // Four channels share a byte: channel 6 is in byte 1, and the mask 3 << 4 selects its two
    // bits.
    return quint8(Block_View(scanMarkHex).Bits(channel / 4, 1, 3u << (2 * (channel % 4))));
}

void Set_Scan_Mark_Code(QString &scanMarkHex, int channel, quint8 code)
{
    if (channel < 0 || channel >= Channel_Flag_Channels)
        return;
    Block_View view = Padded_View(scanMarkHex, channel / 4 + 1);
    view.Set_Bits(channel / 4, 1, 3u << (2 * (channel % 4)), code);
    scanMarkHex = view.Hex();
}

quint32 Hex_To_Flag_Bitmap(const QString &hex)
{
    // A byte the text lacks is taken as 0xFF so that the inversion turns it into 0. For example,
    // bytes FE FF FF FF give 0xFFFFFFFE, which inverts to 1: member of list 0.
    if (hex.isEmpty())
        return 0;
    const Block_View view(hex);
    quint32 value = 0;
    for (int k = 0; k < 4; ++k)  // a byte the text lacks holds no membership
        value |= quint32(view.Holds(k) ? view.Byte(k) : 0xFF) << (8 * k);
    return ~value;
}

QString Flag_Bitmap_To_Hex(quint32 bitmap)
{
    Block_View view(QString(8, QLatin1Char('0')));
    // The inverse of Hex_To_Flag_Bitmap: the bitmap is stored inverted, least significant byte
    // first, so bitmap 1 gives bytes FE FF FF FF.
    view.Set_Uint(0, 4, ~bitmap, Byte_Order::Lsb_First);
    return view.Hex();
}

QString Flag_Bitmap_To_Text(quint32 bitmap)
{
    QString text;
    for (int n = 0; n < 32; ++n)
        if (bitmap & (1u << n))
            text += QString::number(n) + QLatin1Char(',');
    return text;
}

int List_Slot_Member(const QString &listHex, int slot)
{
    const Block_View view(listHex);
    // Each slot is two bytes, so slot k starts at byte 2k.
    const int at = 2 * slot;
    if (!view.Is_Hex_Byte(at) || !view.Is_Hex_Byte(at + 1))
        return -1;
    const int value = int(view.Uint(at, 2));
    return value < Channel_Flag_Channels ? value : -1;
}

QVector<int> Count_List_Table_Members(const QString &listTableHex)
{
    // Each list is 128 slots of four digits. A table text too short for all 32 lists leaves the
    // missing lists with 0 members.
    constexpr int list_digits = 4 * Channel_List_Capacity;
    QVector<int> counts(Channel_List_Count, 0);
    for (int list = 0; list < Channel_List_Count; ++list) {
        const QString one = listTableHex.mid(list * list_digits, list_digits);
        for (int slot = 0; slot < Channel_List_Capacity; ++slot)
            if (List_Slot_Member(one, slot) >= 0)
                ++counts[list];
    }
    return counts;
}
