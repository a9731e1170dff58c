#pragma once
// Dtmf_Block: the radio's DTMF configuration, 1024 bytes (Memory_Map::Dtmf_Block).
//
//   0  own ID code, 8 bytes            lineEdit_3
//  10  separator        (6 items)      comboBox_2     20  send side tone     comboBox_7
//  11  group call code  (6 items)      comboBox_3     21  DTMF send time     comboBox_1
//  12  dialer type      (2 items)      comboBox_13    22  first digit time   comboBox_6
//  30  decode response                 comboBox_4     23  pre-carrier time   comboBox_8
//  31  auto reset time                 comboBox_5     24  delay after send   comboBox_9
//  32  ANI display                     comboBox_12    25  D code pause       comboBox_11
//                                                     26  PTT ID pause       comboBox_10
//  40  16 codes of 24 bytes, d0 .. d#                 lineEdit_40 .. lineEdit_55
// 450  8 PTT-ID entries of 49 bytes: type (1), start code (24), end code (24)
//                                      comboBox_14.., lineEdit_56, 58.. / lineEdit_57, 59..
// 900  remote kill, 924 remote stun, 948 wake code, 24 bytes each, at most 14 characters
//                                      lineEdit_6, lineEdit_7, lineEdit_8
// Selectors hold the item's position; codes are text fields (signalling/core/Signalling_Text.h).
// Bytes 8-9, 13-19, 27-29, 33-39, 424-449, 842-899 and 972-1023 belong to no field.

#include <QList>
#include <QSet>
#include <QString>

#include "image/Field_Table.h"

namespace Dtmf_Layout
{
inline constexpr int Own_Id_Width = 8;
inline constexpr int Code_Width = 24;
inline constexpr int Remote_Code_Chars = 14;
inline constexpr Entry_Template Codes{40, 24, 16};
inline constexpr Entry_Template Ptt_Ids{450, 49, 8};
}

QString Dtmf_Code_From_Hex(const QString &hex);
QString Dtmf_Code_To_Hex(const QString &text, int width);  // cut or padded with 00 to width
// What a typed code becomes: upper case, "E" as "*", "F" as "#".
QString Dtmf_Normalize_Code(const QString &text);

// Every field of the block, in the order the page loads and stores them.
const QList<Field> &Dtmf_Fields();
QSet<int> Dtmf_Owned_Bytes();
