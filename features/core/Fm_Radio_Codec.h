#pragma once
// The FM broadcast receiver's 32 presets and its frequency texts.
//
// Preset record (32 bytes, FM_Radio_CH_Records + 32 * n):
//   0..3   frequency in Hz, most significant byte first
//   4..27  name, UTF-8, 0x00 after the text (a name ends at its first 0x00 or 0xFF byte); a
//          name edit holds 8 UTF-16 units, so a typed name never exceeds the 24 bytes
//   28..31 FF FF FF FF
// An empty preset is 32 bytes 0xFF with its bit in FM_Radio_CH_Present_Bitmap cleared: preset
// n is bit n % 8 of byte n / 8 (bytes 0..3; bytes 4..7 carry nothing and are kept).
//
// Frequencies are shown in MHz with one decimal, "64.0" to "108.0" (100 kHz steps); anything
// outside counts as no frequency.

#include "image/Block_View.h"

#include <QString>

namespace Fm_Radio
{
constexpr int Preset_Count = 32;
constexpr int Record_Bytes = 32;
constexpr int Name_Offset = 4;
constexpr int Name_Bytes = 24;
constexpr int Name_Chars = 8;    // what a name edit holds: never more than 24 UTF-8 bytes
constexpr int Freq_Chars = 5;    // "108.0"
constexpr quint32 Step_Hz = 100000;
constexpr int Min_Steps = 640;   // 64.0 MHz
constexpr int Max_Steps = 1080;  // 108.0 MHz
inline const char *Vfo_Default_Text() { return "90.4"; }

// "90.4" for 90,400,000..90,499,999 Hz; empty outside 64.0..108.0 MHz.
QString Freq_Text(quint32 hz);
// A one-decimal text to Hz, cut to whole 100 kHz steps; text that is no number gives 0.
quint32 Freq_Text_To_Hz(const QString &text);
// Any typed text to the one-decimal form: below 64 (or no number) "64.0", 108 or more "108.0",
// else rounded to a tenth.
QString Normalise_Freq_Text(const QString &text);
// The frequency of frequency mode: empty becomes "90.4", anything else is normalised.
QString Vfo_Freq_Rule(const QString &text);
// A stored frequency to its text, "90.4" when it is not a broadcast frequency.
QString Vfo_Freq_Text(quint32 hz);
// A 4-byte frequency, most significant byte first; 0 when a byte is missing or not hexadecimal
// or the value is above 0x7FFFFFFF.
quint32 Read_Freq_Hz(const Block_View &view, int offset);

QString Default_Preset_Name(int preset);  // "FM-00" .. "FM-31"

struct Preset
{
    QString Freq;  // empty: no preset
    QString Name;
};

// Preset n as the page shows it, from the record block and the bitmap: empty when its bit is
// clear or its frequency is out of range. The name is cut to what a name edit holds, at a
// whole character; bytes that are not UTF-8 show as U+FFFD.
Preset Decode_Preset(const Block_View &records, const Block_View &bitmap, int preset);
// What a store writes for what the page shows: a frequency still being typed is normalised, a
// preset with a frequency and no name gets its default name, a name without a frequency is
// dropped. Apply it to the page before encoding, so the page shows what was stored.
Preset Complete_Preset(const Preset &shown, int preset);
// Writes preset n's record and bit. The preset should have passed Complete_Preset. A name the
// user did not edit since the load (name_edited false) that still shows as it did after the
// load goes back with the bytes it was loaded from (loaded_records; none: records as they are):
// the part an edit could not show, and bytes that are not UTF-8, go back.
void Encode_Preset(Block_View &records, Block_View &bitmap, int preset, const Preset &value,
                   bool name_edited = true, const Block_View *loaded_records = nullptr);
}
