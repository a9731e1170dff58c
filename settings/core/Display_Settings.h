#pragma once
// The display settings on General_Settings_Block, one byte a field:
//   0        radio language              37       radio theme
//   5        memory-channel display mode (see Display_Mode_Value)
//   6..11    menu exit, backlight level, dimming, dimming delay, RX/TX end dimming
//   35       GPS units, 2 bits each from bit 0: lat/long, speed, distance, altitude
//   36       weather units, 2 bits each from bit 0: rainfall, wind speed, temperature; bits 6-7 zero
//   43..46   battery style, RX light, signal strength, screen-off light
//   96..99   power-on picture, firmware version, message, battery voltage (01 on, 00 off)
//   100..149 power-on message: UTF-8, ends at the first 00 or FF byte, padded with 00

#include "image/Field_Table.h"
#include "settings/core/Settings_Lists.h"

namespace Display_Settings
{
inline constexpr const char *kContext = "DISPLAY_SETTING_FORM";
inline constexpr int kMode_Byte = 5;
inline constexpr int kMessage_Offset = 100;
inline constexpr int kMessage_Bytes = 50;
inline constexpr int kMessage_Length = 16;  // UTF-16 units the edit takes

QList<Field> Fields();       // plain fields, the units and the message included
QList<Field> Unit_Fields();  // the 2-bit unit fields of bytes 35 and 36
QSet<int> Owned_General_Bytes();

// Memory-channel display: the three boxes (frequency, name, zone name) and the stored value.
// With the zone name off, frequency alone is 0 and nothing ticked is 1 (channel number).
struct Mode_Boxes
{
    bool Frequency = true;
    bool Name = false;
    bool Zone = false;
    bool operator==(const Mode_Boxes &o) const { return Frequency == o.Frequency && Name == o.Name && Zone == o.Zone; }
};
Mode_Boxes Display_Mode_Boxes(int value);  // values above 7: frequency and name
int Display_Mode_Value(const Mode_Boxes &boxes);

// Bits 6-7 of byte 36 carry nothing and are written as 0.
void Clear_Unused_Unit_Bits(Block_View &view);

QList<Combo_List> Combo_Lists();
}
