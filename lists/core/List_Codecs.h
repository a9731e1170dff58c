#pragma once
// Codecs of the zone and scan-list blocks: list names, the A/B selection blocks and the
// 128-slot member lists. Everything here works on hex text as the image holds it (two
// upper-case digits a byte) and needs no window.

#include "channels/core/Channel_Flags.h"
#include "image/Memory_Map.h"
#include <QList>
#include <QString>
#include <QVector>

namespace List_Codec
{
// The counts are the ones the channel side keeps its flags and list tables by.
constexpr int List_Count = Channel_List_Count;
constexpr int Name_Bytes = List_Name_Bytes;
constexpr int Slot_Count = Channel_List_Capacity;
constexpr int Slot_Digits = 4;
constexpr int List_Digits = Slot_Count * Slot_Digits;  // 512 digits = 256 bytes
constexpr int Slot_Empty = 0xFFFF;
constexpr int Max_Channel = Channel_Flag_Channels - 1;

// Image addresses of the blocks of zones and scan lists.
constexpr int Zone_CH_List_Table_Addr = Memory_Map::Zone_CH_List_Table.Addr;
constexpr int Scan_CH_List_Table_Addr = Memory_Map::Scan_CH_List_Table.Addr;
constexpr int List_Table_Bytes = 8192;
constexpr int List_Bytes = 256;
constexpr int Channel_Zone_Flags_Addr = Memory_Map::Channel_Zone_Flags.Addr;
constexpr int Channel_Scan_List_Flags_Addr = Memory_Map::Channel_Scan_List_Flags.Addr;
constexpr int Channel_Flags_Bytes = 4000;
constexpr int Zone_Name_Table_Addr = Memory_Map::Zone_Name_Table.Addr;
constexpr int ScanList_Name_Table_Addr = Memory_Map::ScanList_Name_Table.Addr;
constexpr int Name_Table_Bytes = 768;
constexpr int Band_Zone_Select_Block_Addr = Memory_Map::Band_Zone_Select_Block.Addr;
constexpr int Band_Scan_Select_Block_Addr = Memory_Map::Band_Scan_Select_Block.Addr;
constexpr int Select_Block_Bytes = 512;
constexpr int Channel_Present_Bitmap_Addr = Memory_Map::Channel_Present_Bitmap.Addr;
constexpr int Channel_Present_Bitmap_Bytes = 128;

// ---- names ------------------------------------------------------------------------------

// The longest run of whole characters from the start whose UTF-8 form fits `limit` bytes.
QString Limit_Name_Utf8_Bytes(const QString &text, int limit = Name_Bytes);
// A name field (hex text of its bytes): the name ends at its first 0x00 or 0xFF byte, which
// are padding; the bytes before it are UTF-8, undecodable ones shown as U+FFFD (the name as
// Block_View::Name reads it). An empty result means "no name".
QString Decode_List_Name(const QString &fieldHex);
// A name as a field of `bytes` bytes: UTF-8 cut at a character boundary, then 0x00 bytes.
QString Encode_List_Name(const QString &name, int bytes = Name_Bytes);

// ---- selection blocks -------------------------------------------------------------------

// Mask bytes read least significant first; unreadable bytes count as 0.
quint32 Read_Mask_From_Hex(const QString &hex, int byteOffset);
void Write_Mask_To_Hex(QString &hex, int byteOffset, quint32 mask);
void Write_Mask16_To_Hex(QString &hex, int byteOffset, quint32 mask);
// Number of the lowest set bit as two upper-case hex digits; "FF" for an empty mask.
QString Lowest_Set_Bit_Hex(quint32 mask);

struct Ab_Masks
{
    quint32 A = 0;
    quint32 B = 0;
};

// The zone selection block: masks at bytes 66..73 when byte 74 is 0x5A, else the legacy
// index bytes 0 and 1.
Ab_Masks Read_Zone_Select_Masks(const QString &blockHex);
// Writes the index bytes, both masks and the marker; every other byte stays as it is.
void Write_Zone_Select_Masks(QString &blockHex, const Ab_Masks &masks);

// The band-scan selection block: per band the 32-bit form (marker at byte 42), else the
// 16-bit form (marker at byte 22), else the legacy index. band 0 is A, anything else B.
quint32 Read_Band_Scan_Mask(const QString &blockHex, int band);
// Writes all three forms of both bands and both markers; every other byte stays.
void Write_Band_Scan_Masks(QString &blockHex, const Ab_Masks &masks);

// Member counts of the 32 lists of a list table: the slots holding a channel 0..999 (all four
// digits present and hexadecimal). This is the count that says whether a list is full (128):
// a channel can join only where a free slot is left. The rule is the channel flags' one
// (Count_List_Table_Members in channels/core/Channel_Flags.h).
QVector<int> Count_List_Members(const QString &listTableHex);
// Which lists hold channels, for the A/B selection: per list the larger of its member count and
// the number of channels whose (inverted, least significant byte first) flag word names it, so
// a list whose two records of membership drifted apart is still offered.
QVector<int> Count_Lists_In_Use(const QString &flagsHex, const QString &listTableHex);

// ---- member lists (512 digits, slot k at digits 4k..4k+3) ------------------------------

// Slot value; a group that is missing or not hex reads as 0.
int Slot_Value(const QString &list, int slot);
inline bool Is_Member_Value(int value) { return value >= 0 && value <= Max_Channel; }
// The channel a slot holds, or -1 when its four digits are missing, not hex or no channel
// (List_Slot_Member of channels/core/Channel_Flags.h).
int Slot_Member(const QString &list, int slot);
// Four upper-case hex digits of the low 16 bits.
QString Slot_Text(int value);
QVector<int> Slot_Values(const QString &list);
QString Empty_List();

struct ReplaceResult
{
    bool found = false;
    int index = -1;
    QString oldValue;
    QString newValue;
};

// Replaces the first slot equal to findValue by replaceValue (in place).
ReplaceResult Find_And_Replace_First_Value(QString &list, QString replaceValue, QString findValue);
// Replaces every slot equal to targetValue; returns the new list in upper case.
QString Find_And_Replace_ScanList_CH(QString list, QString targetValue, QString replaceValue,
                                     QList<int> &replacedPositions);

// Renumbers all members at once: a slot holding channel c then holds newNumbers[c], or is
// emptied when that is negative. Empty slots, and members the table does not cover, stay.
// Returns the slots whose value changed.
QList<int> Renumber_Slots(QString &list, const QVector<int> &newNumbers);

// Row operations on a whole list; each keeps the list at 512 digits.
void Swap_Slots(QString &list, int a, int b);
// Removes the given slots (ascending) and appends one empty slot for each.
void Delete_Slots(QString &list, const QList<int> &slotList);
// Inserts one empty slot at `slot`; the last slot drops off the end.
void Insert_Empty_Slot(QString &list, int slot);
}
