#pragma once
// Five_Tone_Block: the radio's five-tone selective calling, 2048 bytes (Memory_Map::Five_Tone_Block).
//
//    0  own ID code, 8 bytes                        lineEdit_3
//   10  side tone, pre-carrier, end delay, first digit, pause code, pause duration,
//       first code after the pause, PTT-ID pause    comboBox_12, 9, 8, 10, 1, 2, 3, 11
//   30  decode standard comboBox_4; 31 decode digit flags, bit n = checkBox(_n+1);
//   32  decode response, auto reset, ANI display    comboBox_5, 6, 7
//  256  16 encode entries of 34 bytes: standard (1), code (24), name (9, at most 8 characters)
//                                                   comboBox_30.., lineEdit_40.., lineEdit_72..
//  832  8 PTT-ID entries of 50 bytes: type (1), standard (1), begin code (24), end code (24)
//                                                   comboBox_14.., comboBox_22.., lineEdit_56, 58.. / 57, 59..
// 1344  16 message codes of 25 bytes: function (1), code (24)   comboBox_46.., lineEdit_88, 90..
// Selectors hold the item's position. Codes keep 0-9, A-F, "*" and "#" (E and F are digits
// here); names keep printable ASCII. Bytes 8-9, 18-29, 35-255, 800-831, 1232-1343 and
// 1744-2047 belong to no field.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "image/Field_Table.h"

namespace Five_Tone_Layout
{
inline constexpr int Own_Id_Width = 8;
inline constexpr int Code_Width = 24;
inline constexpr int Name_Width = 9;
inline constexpr int Name_Chars = 8;
inline constexpr Entry_Template Encode{256, 34, 16};
inline constexpr Entry_Template Ptt_Ids{832, 50, 8};
inline constexpr Entry_Template Messages{1344, 25, 16};
inline constexpr int Standard_Count = 15;
inline constexpr int Tone_Table_Texts = 19;  // digits 0-F, tone length, group code, repeat code
}

QString Ram_Hex_To_Code_String(const QString &hex);
QString Ram_Hex_To_Ascii_String(const QString &hex);
QString Text_To_Padded_Ram_Hex(const QString &text, int width);  // cut or padded with 00 to width

const QList<Field> &Five_Tone_Fields();
QSet<int> Five_Tone_Owned_Bytes();

// The reference texts of each standard, in standard order: 15 lists of 19 texts.
const QList<QStringList> &Five_Tone_Tone_Table();
