#pragma once
// The per-channel bitmaps kept beside the channel records, all handled as hex text two digits a
// byte:
//  - presence bitmap (128 bytes): bit i (byte i / 8, bit i % 8) set when record i holds a channel;
//  - scan-mark table (256 bytes): two bits per memory channel, channel i in byte i / 4 at bit
//    2 * (i % 4); value 0 off, 1 skip, 2 priority, 3 unknown;
//  - zone and scan-list flags (4000 bytes each): per memory channel four bytes, least
//    significant first, each byte inverted, bit n = member of list n;
//  - the list tables (8192 bytes each): 32 lists of 128 two-byte slots, a member is a slot below 1000;
//  - the list names (768 bytes each): 32 names of 24 bytes UTF-8.

#include "image/Memory_Map.h"
#include <QString>
#include <QVector>

constexpr int Channel_List_Count = 32;
constexpr int Channel_List_Capacity = 128;
constexpr int Channel_Flag_Channels = 1000;       // channels the flag and scan-mark blocks hold
constexpr int Channel_Present_Bits = 1024;        // bits of the presence bitmap

constexpr int Channel_Present_Bitmap_Addr = Memory_Map::Channel_Present_Bitmap.Addr,
              Channel_Present_Bitmap_Len = Memory_Map::Channel_Present_Bitmap.Len;
constexpr int Channel_Scan_Mark_Table_Addr = Memory_Map::Channel_Scan_Mark_Table.Addr,
              Channel_Scan_Mark_Table_Len = Memory_Map::Channel_Scan_Mark_Table.Len;
constexpr int Channel_Zone_Flags_Addr = Memory_Map::Channel_Zone_Flags.Addr,
              Channel_Scan_List_Flags_Addr = Memory_Map::Channel_Scan_List_Flags.Addr,
              Channel_Flags_Len = Memory_Map::Channel_Zone_Flags.Len;
constexpr int Zone_CH_List_Table_Addr = Memory_Map::Zone_CH_List_Table.Addr,
              Scan_CH_List_Table_Addr = Memory_Map::Scan_CH_List_Table.Addr,
              CH_List_Table_Len = Memory_Map::Zone_CH_List_Table.Len;
constexpr int Zone_Name_Table_Addr = Memory_Map::Zone_Name_Table.Addr,
              ScanList_Name_Table_Addr = Memory_Map::ScanList_Name_Table.Addr,
              List_Name_Table_Len = Memory_Map::Zone_Name_Table.Len;
constexpr int List_Name_Bytes = 24;

bool Get_Present_Bit(const QString &bitmapHex, int record);
// A memory channel's bit (records 0 to 999); the bits of the records from 1000 up are left alone.
void Set_Memory_Channel_Present_Bit(QString &bitmapHex, int record, bool on);
// Any record's bit (0 to 1023), those of the VFO and CALL records included.
void Set_Any_Record_Present_Bit(QString &bitmapHex, int record, bool on);
// Bits first .. first + count - 1 of `source` into `target`, the others of `target` unchanged:
// each channel page writes only its own records' bits over the bitmap as the image holds it.
void Copy_Present_Bits(QString &target, const QString &source, int first, int count);

quint8 Get_Scan_Mark_Code(const QString &scanMarkHex, int channel);
void Set_Scan_Mark_Code(QString &scanMarkHex, int channel, quint8 code);

// Eight digits of one channel's flags to the bitmap; a byte that is no hex number counts as
// 0x00 before the inversion; bytes the text lacks (an empty text included) hold no membership.
quint32 Hex_To_Flag_Bitmap(const QString &hex);
QString Flag_Bitmap_To_Hex(quint32 bitmap);
// "0,2," for lists 0 and 2; empty for 0.
QString Flag_Bitmap_To_Text(quint32 bitmap);

// The channel a slot of one list (hex text, slot k at digits 4k..4k+3) holds, or -1 when its two
// bytes are missing, not hexadecimal or no channel (1000 and above).
int List_Slot_Member(const QString &listHex, int slot);
// Member counts of the 32 lists of a list table: the slots holding a channel. This is the count
// that says whether a list is full (128): a channel can join only where a free slot is left.
QVector<int> Count_List_Table_Members(const QString &listTableHex);
