/*
 * Converts zone and scan-list data between the image's hex text and plain values: names in fixed
 * UTF-8 fields, the A/B selection masks in their legacy, 16-bit and 32-bit forms, and 128-slot
 * member lists of four hex digits a slot. Byte reads and writes go through Block_View. The mask
 * writers pad the text before writing, so every offset they touch exists. The row operations keep
 * a 512-digit list at 512 digits, so slot k stays at digits 4k..4k+3.
 */
#include "lists/core/List_Codecs.h"

#include <QByteArray>

#include "channels/core/Channel_Flags.h"
#include "image/Block_View.h"
#include "image/Hex_Text.h"

namespace List_Codec
{
namespace
{
QString Hex_Digits(quint32 value, int width)
{
    // Example: value 10 with width 2 gives "0A"; rightJustified does not truncate, so a value
    // wider than `width` keeps all its digits.
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

// A slot key as the list compares it: padded on the left to four digits, the last four kept.
QString Slot_Key(QString value)
{
    // Upper-casing first lets a key match the upper-cased groups whatever case it came in; "7"
    // becomes "0007", and "12345" becomes "2345".
    value = value.toUpper();
    if (value.size() < Slot_Digits)
        value = value.rightJustified(Slot_Digits, QLatin1Char('0'));
    return value.right(Slot_Digits);
}
}  // namespace

QString Limit_Name_Utf8_Bytes(const QString &text, int limit)
{
    return Block_View::Utf8_Cut_Text(text, limit);
}

QString Decode_List_Name(const QString &fieldHex)
{
    // The field's byte length is half its digit count; an odd last digit is dropped by the
    // division.
    return Block_View(fieldHex).Name(0, int(fieldHex.size() / 2));
}

QString Encode_List_Name(const QString &name, int bytes)
{
    // The cut comes first so the padding count `bytes - utf8.size()` is not negative; "AB" with
    // bytes 16 gives 2 bytes plus 14 zero bytes, 32 hex digits.
    QByteArray utf8 = Limit_Name_Utf8_Bytes(name, bytes).toUtf8();
    utf8.append(QByteArray(bytes - utf8.size(), '\0'));
    return QString::fromLatin1(utf8.toHex().toUpper());
}

quint32 Read_Mask_From_Hex(const QString &hex, int byteOffset)
{
    // Four bytes least significant first: digits "78563412" read as 0x12345678.
    return Block_View(hex).Uint(byteOffset, 4, Byte_Order::Lsb_First);
}

namespace
{
// Writes `width` bytes least significant first, padding the text with '0' digits to reach them.
void Write_Lsb_First(QString &hex, int byteOffset, int width, quint32 value)
{
    // Padding to byteOffset + width gives Set_Uint bytes to write into; the edited text is then
    // taken back from the view.
    Pad_Hex_Bytes(hex, byteOffset + width);
    Block_View view(hex);
    view.Set_Uint(byteOffset, width, value, Byte_Order::Lsb_First);
    hex = view.Hex();
}
}  // namespace

void Write_Mask_To_Hex(QString &hex, int byteOffset, quint32 mask)
{
    Write_Lsb_First(hex, byteOffset, 4, mask);
}

void Write_Mask16_To_Hex(QString &hex, int byteOffset, quint32 mask)
{
    // Only the low 16 bits are kept in this form, so zones 16..31 are lost from it.
    Write_Lsb_First(hex, byteOffset, 2, mask & 0xFFFF);
}

QString Lowest_Set_Bit_Hex(quint32 mask)
{
    // Example: mask 0x0C has bit 2 as its lowest set bit and gives "02".
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit))
            return Hex_Digits(quint32(bit), 2);
    return QStringLiteral("FF");
}

namespace
{
quint32 Mask_Of_Index(int index)
{
    // An out-of-range index, such as 0xFF for "none", gives an empty mask.
    return index >= 0 && index < 32 ? (1u << index) : 0u;
}
int Byte_Or_Zero(const QString &hex, int byteOffset)
{
    return Block_View(hex).Byte(byteOffset);
}
}  // namespace

Ab_Masks Read_Zone_Select_Masks(const QString &blockHex)
{
    Ab_Masks masks;
    // Without the 0x5A marker only the legacy index bytes can be read, so each side recovers at
    // most one zone.
    if (Byte_Or_Zero(blockHex, 74) == 0x5A) {
        masks.A = Read_Mask_From_Hex(blockHex, 66);
        masks.B = Read_Mask_From_Hex(blockHex, 70);
    } else {
        // Legacy example: byte 0 holding 3 gives A = 0x8; 0xFF gives 0.
        masks.A = Mask_Of_Index(Byte_Or_Zero(blockHex, 0));
        masks.B = Mask_Of_Index(Byte_Or_Zero(blockHex, 1));
    }
    return masks;
}

void Write_Zone_Select_Masks(QString &blockHex, const Ab_Masks &masks)
{
    // Padding to the whole block makes offsets up to 74 exist. The index bytes are rewritten to
    // the lowest selected zone, so they stay consistent with the masks.
    Pad_Hex_Bytes(blockHex, Select_Block_Bytes);
    blockHex.replace(0, 2, Lowest_Set_Bit_Hex(masks.A));
    blockHex.replace(2, 2, Lowest_Set_Bit_Hex(masks.B));
    Write_Mask_To_Hex(blockHex, 66, masks.A);
    Write_Mask_To_Hex(blockHex, 70, masks.B);
    Write_Lsb_First(blockHex, 74, 1, 0x5A);
    // The whole block is upper-cased so its digits match the image's upper-case hex text.
    blockHex = blockHex.toUpper();
}

quint32 Read_Band_Scan_Mask(const QString &blockHex, int band)
{
    const bool a = band == 0;
    // The forms are tried newest first: the 32-bit masks at 34/38 when byte 42 is 0x53, then the
    // 16-bit ones at 18/20 when byte 22 is 0x53.
    if (Byte_Or_Zero(blockHex, 42) == 0x53)
        return Read_Mask_From_Hex(blockHex, a ? 34 : 38);
    if (Byte_Or_Zero(blockHex, 22) == 0x53) {
        const int low = a ? 18 : 20;
        // 16-bit form, two bytes least significant first: bytes 05 01 at offsets 18 and 19 give A
        // = 0x0105.
        return quint32(Byte_Or_Zero(blockHex, low)) | (quint32(Byte_Or_Zero(blockHex, low + 1)) << 8);
    }
    return Mask_Of_Index(Byte_Or_Zero(blockHex, a ? 0 : 1));
}

void Write_Band_Scan_Masks(QString &blockHex, const Ab_Masks &masks)
{
    Pad_Hex_Bytes(blockHex, Select_Block_Bytes);
    blockHex.replace(0, 2, Lowest_Set_Bit_Hex(masks.A));
    blockHex.replace(2, 2, Lowest_Set_Bit_Hex(masks.B));
    // All three forms are written, so whichever marker a reader finds, it gets the same selection
    // within that form's width.
    Write_Mask16_To_Hex(blockHex, 18, masks.A);
    Write_Mask16_To_Hex(blockHex, 20, masks.B);
    Write_Mask_To_Hex(blockHex, 34, masks.A);
    Write_Mask_To_Hex(blockHex, 38, masks.B);
    Write_Lsb_First(blockHex, 22, 1, 0x53);
    Write_Lsb_First(blockHex, 42, 1, 0x53);
    blockHex = blockHex.toUpper();
}

QVector<int> Count_List_Members(const QString &listTableHex) { return Count_List_Table_Members(listTableHex); }

QVector<int> Count_Lists_In_Use(const QString &flagsHex, const QString &listTableHex)
{
    // Table counts and flag counts are gathered separately and merged below.
    QVector<int> counts = Count_List_Members(listTableHex);
    QVector<int> flagCount(List_Count, 0);
    const Block_View flags(flagsHex);
    // A flag word is counted only when all its 8 digits are there; a partly returned word at
    // the end of a short block names no list.
    for (int ch = 0; ch <= Max_Channel && flags.Holds(4 * ch, 4); ++ch) {
        // Flags are inverted, so a cleared bit means membership and an erased word 0xFFFFFFFF
        // names no list; bytes FE FF FF FF give 0x00000001, which is list 0.
        const quint32 word = ~flags.Uint(4 * ch, 4, Byte_Order::Lsb_First);
        for (int list = 0; list < List_Count; ++list)
            if (word & (1u << list))
                ++flagCount[list];
    }
    for (int list = 0; list < List_Count; ++list)
        counts[list] = qMax(flagCount[list], counts[list]);
    return counts;
}

int Slot_Value(const QString &list, int slot)
{
    bool ok = false;
    // Example: in "0003FFFF…", slot 1 is "FFFF" and reads 65535; a group past the end is empty,
    // fails toInt and reads 0.
    const int value = list.mid(Slot_Digits * slot, Slot_Digits).toInt(&ok, 16);
    return ok ? value : 0;
}

int Slot_Member(const QString &list, int slot) { return List_Slot_Member(list, slot); }

QString Slot_Text(int value)
{
    // Masking to 16 bits turns -1 into "FFFF", the empty-slot text.
    return Hex_Digits(quint32(value) & 0xFFFF, Slot_Digits);
}

QVector<int> Slot_Values(const QString &list)
{
    QVector<int> values(Slot_Count);
    for (int slot = 0; slot < Slot_Count; ++slot)
        values[slot] = Slot_Value(list, slot);
    return values;
}

QString Empty_List()
{
    // 512 'F' digits: every slot reads 0xFFFF, which is Slot_Empty.
    return QString(List_Digits, QLatin1Char('F'));
}

ReplaceResult Find_And_Replace_First_Value(QString &list, QString replaceValue, QString findValue)
{
    ReplaceResult result;
    findValue = Slot_Key(findValue);
    replaceValue = Slot_Key(replaceValue);
    // The bound size - 3 skips a trailing group shorter than four digits. Only the matched slot is
    // rewritten; the rest of the list keeps its case.
    for (int p = 0; p < list.size() - 3; p += Slot_Digits) {
        const QString group = list.mid(p, Slot_Digits).toUpper();
        if (group == findValue) {
            result.oldValue = group;
            result.newValue = replaceValue;
            // The digit position maps back to a slot: p = 8 is slot 2.
            result.index = p / Slot_Digits;
            result.found = true;
            list.replace(p, Slot_Digits, replaceValue);
            break;
        }
    }
    return result;
}

QString Find_And_Replace_ScanList_CH(QString list, QString targetValue, QString replaceValue,
                                     QList<int> &replacedPositions)
{
    // Upper-casing the whole list makes the comparison case-insensitive and the returned list
    // upper case; every matching slot is replaced, not just the first.
    list = list.toUpper();
    replacedPositions.clear();
    targetValue = Slot_Key(targetValue);
    replaceValue = Slot_Key(replaceValue);
    for (int p = 0; p < list.size() - 3; p += Slot_Digits) {
        if (list.mid(p, Slot_Digits) == targetValue) {
            list.replace(p, Slot_Digits, replaceValue);
            replacedPositions.append(p / Slot_Digits);
        }
    }
    return list;
}

QList<int> Renumber_Slots(QString &list, const QVector<int> &newNumbers)
{
    QList<int> changed;
    // The loop stops at the last whole slot, so a short list is not lengthened.
    for (int slot = 0; slot < Slot_Count && (slot + 1) * Slot_Digits <= list.size(); ++slot) {
        const int channel = Slot_Member(list, slot);
        // Empty slots (Slot_Member gives -1), channels beyond the table and unchanged numbers are
        // skipped, so `changed` lists only real edits.
        if (channel < 0 || channel >= newNumbers.size() || newNumbers[channel] == channel)
            continue;
        const int number = newNumbers[channel];
        // A new number that is negative or beyond Max_Channel empties the slot (FFFF).
        list.replace(slot * Slot_Digits, Slot_Digits, Slot_Text(Is_Member_Value(number) ? number : Slot_Empty));
        changed.append(slot);
    }
    return changed;
}

void Swap_Slots(QString &list, int a, int b)
{
    // The first group is copied before its place is overwritten.
    const QString first = list.mid(Slot_Digits * a, Slot_Digits);
    list.replace(Slot_Digits * a, Slot_Digits, list.mid(Slot_Digits * b, Slot_Digits));
    list.replace(Slot_Digits * b, Slot_Digits, first);
}

void Delete_Slots(QString &list, const QList<int> &slotList)
{
    for (int i = 0; i < slotList.size(); ++i) {
        // Each earlier removal shifts later slots one place left, hence `- i`: with slots {2, 5},
        // slot 2 goes first, and then old slot 5 sits at 4. This needs ascending input.
        list.remove(Slot_Digits * (slotList.at(i) - i), Slot_Digits);
        // One empty slot is appended per removal, so the length is unchanged.
        list.append(Slot_Text(Slot_Empty));
    }
}

void Insert_Empty_Slot(QString &list, int slot)
{
    list.insert(Slot_Digits * slot, Slot_Text(Slot_Empty));
    // The insert adds four digits; truncating drops the former last slot and returns the list to
    // 512 digits.
    list.truncate(List_Digits);
}
}  // namespace List_Codec
