#pragma once
// The sound settings on General_Settings_Block, one byte a field:
//   12, 13, 22, 25..27, 31, 38, 42, 70, 71   switches: any byte but 00 is on; stored 01/00
//   14, 15, 23, 24, 28, 30                    item positions (VOX, announcements, levels, mic gain)
//   29                                        bit 0 talk-start tone, bit 1 talk-end tone, bits 2-7 zero
//   39, 41                                    AM / AM-N analogue gain 0..15
//   40, 47                                    AM / AM-N digital gain 0..63, (-260 + 5 n) tenths of a dB

#include "image/Field_Table.h"
#include "settings/core/Settings_Lists.h"

namespace Sound_Settings
{
inline constexpr const char *kContext = "SOUNDS_SETTING_FORM";
inline constexpr int kTalk_Tones = 29;

QList<Field> Fields();
QSet<int> Owned_General_Bytes();
void Clear_Unused_Talk_Tone_Bits(Block_View &view);

// The gain lists: a position number each, the default one marked "*".
QStringList Make_Analog_Gain_Items(int defaultPosition);
QStringList Make_Digital_Gain_Items();
inline const QStringList kGain_Boxes{"comboBox_10", "comboBox_11", "comboBox_12", "comboBox_13"};

// Every list: the translated lists first, then the four gain lists.
QList<Combo_List> Combo_Lists();
}
