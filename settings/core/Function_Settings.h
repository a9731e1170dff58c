#pragma once
// The function settings on the two shared settings blocks.
//
// General_Settings_Block, one byte a field, most significant byte first:
//   48..63   transceive, relay, squelch, time-out, TX channel, hold time, tail tones, tone burst,
//            scan mode and type, relay monitoring (item positions)
//   72       carrier resume delay, tenths of a second 0..100
//   73       timed stop, tenths of a second 10..100
//   74       scan dwell 0..4
//   176..179 power saving on/delay, weather squelch control and receive mode
//   180..181 weather scan mask, 16 bits: bit n = weather channel n + 1 (n = 0..9), bits 10..15 zero
//   182      weather decode reset time
//   183..186 automatic repeater, CI-T over USB, SPP and BLE (off/on)
//   188      automatic AM mode 0..2
// Radio_State_Block:
//   7, 8     work mode of band A and B: 0 memory, 1 frequency (VFO), 2 call, 3 weather

#include "image/Field_Table.h"
#include "settings/core/Settings_Lists.h"

namespace Function_Settings
{
inline constexpr const char *kContext = "BASIC_SETTING_FORM";
inline constexpr int kWeather_Channels = 10;
inline constexpr int kAuto_Am_Byte = 188;

enum Work_Mode { Memory_Mode = 0, Frequency_Mode = 1, Call_Mode = 2, Weather_Mode = 3 };

QList<Field> General_Fields();      // plain fields of General_Settings_Block
QList<Field> Radio_State_Fields();  // the two work modes, as item-data codes
QSet<int> Owned_General_Bytes();    // the table plus the weather scan mask
QSet<int> Owned_Radio_State_Bytes();

// The weather scan mask over bytes 180 (bits 8..15) and 181 (bits 0..7). Only bits 0..9 are
// channels; a store writes bits 10..15 as 0.
quint16 Weather_Scan_Mask(const Block_View &view);
void Set_Weather_Scan_Mask(Block_View &view, quint16 mask);

// The automatic AM mode as kept across a language change: values above 2 become 0.
int Auto_Am_Mode(int stored);

// Work modes: the full list by stored value, and the codes shown for the optional functions.
QStringList Work_Mode_Texts();
QList<int> Shown_Work_Modes(bool wx, bool vfo);

// Every combo box's list but the work modes.
QList<Combo_List> Combo_Lists();
}
