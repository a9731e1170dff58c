#pragma once
// Two_Tone_Block: the radio's two-tone signalling, 512 bytes (Memory_Map::Two_Tone_Block).
//
//   0  side tone            comboBox_6     3  second tone duration  comboBox_2
//   1  auto reset time      comboBox_5     4  long tone duration    comboBox_3
//   2  first tone duration  comboBox_1     5  interval              comboBox_4
//  10  16 encode entries of 12 bytes: tone 1 (2), tone 2 (2), name (8)
// 256  16 decode entries of 14 bytes: tone 1 (2), tone 2 (2), response (1), name (8), byte 13
// Tones are tenths of a hertz, least significant byte first, valid 2880..31060 (288.0 Hz to
// 3106.0 Hz); an entry is in use exactly when its tone 1 is valid and is written as all 0xFF when
// it is not. Tone 2 is 0x0000 when the entry has none. Byte 13 of a decode entry belongs to the
// radio: it is kept while the entry is in use.
// Bytes 6-9, 202-255 and 480-511 belong to no field.

#include <QList>
#include <QSet>
#include <QString>

#include "image/Block_View.h"
#include "image/Field_Table.h"

namespace Two_Tone_Layout
{
inline constexpr Entry_Template Encode{10, 12, 16};
inline constexpr Entry_Template Decode{256, 14, 16};
inline constexpr int Tone_1 = 0;
inline constexpr int Tone_2 = 2;
inline constexpr int Encode_Name = 4;
inline constexpr int Response = 4;
inline constexpr int Decode_Name = 5;
inline constexpr int Name_Width = 8;
inline constexpr int Tone_Min = 2880;
inline constexpr int Tone_Max = 31060;
}

// The canonical text of any input: a point and one decimal, clamped into 288.0 .. 3106.0.
QString Two_Tone_Normalize_Tone_Text(const QString &text);
// The text of a stored tone value; empty when it is not a tone.
QString Two_Tone_Tone_Text(int value);
// The stored value of a tone text (points removed, decimal); 0 for an empty or unreadable text.
int Two_Tone_Tone_Value(const QString &text);

QString Two_Tone_Name_From_Hex(const QString &hex);
QString Two_Tone_Name_To_Hex(const QString &text, int width);  // cut or padded with 00 to width

// One entry as the page's table shows it. An empty Tone_1 is an empty entry. Response is the
// response code, or -1 where the store keeps the stored byte.
struct Two_Tone_Entry
{
    QString Tone_1;
    QString Tone_2;
    QString Name;
    int Response = -1;
};

enum class Two_Tone_List { Encode, Decode };

// Load: an entry whose tone 1 is not a tone comes back empty; a response code beyond the list
// (3 or more) comes back as the first response.
Two_Tone_Entry Decoder_Two_Tone_Entry(const Block_View &view, Two_Tone_List list, int k);
void Encoder_Two_Tone_Entry(Block_View &view, Two_Tone_List list, int k, const Two_Tone_Entry &entry);

inline constexpr int Two_Tone_Response_Count = 3;

const QList<Field> &Two_Tone_Setting_Fields();
QSet<int> Two_Tone_Owned_Bytes();
