#pragma once
// The rules of the beacon channel table, free of widgets: the frequency check that keeps every
// beacon frequency inside the radio's two transmit bands and on its raster, and the cell rules
// that keep a row consistent. The page applies what these return.

#include <QStringList>

// Transmit bands and raster of the beacon channels (Hz).
namespace Aprs_Beacon_Band
{
inline constexpr qint32 Low_Left = 136000000;
inline constexpr qint32 Low_Right = 174000000;
inline constexpr qint32 High_Left = 400000000;
inline constexpr qint32 High_Right = 470000000;
inline constexpr qint32 Between = 300000000;  // below it a gap value goes to the low band's top
}

// "145.5" -> Hz: the integer part in MHz plus the first six characters of the fraction, read by
// Read_Mhz_Text_Leniently (a part that is no number counts as 0, so "340.6296.38" is 340 MHz).
// A MHz part that does not fit a signed 32-bit number gives 0.
qint64 Beacon_Text_Hz(const QString &text);

// The normalised frequency text: clamped into the bands, snapped to 2.5 / 3.125 kHz, six
// decimals. Every text gives a frequency; "" is not passed here (an empty cell empties the row).
QString Check_Beacon_Freq_Text(const QString &text);

// The lists a row's cells take their texts from, in the table's current language.
struct Beacon_Lists
{
    QStringList Tx_Power;   // low, medium, high
    QStringList Bandwidth;  // wide, narrow
    QStringList Tone_Type;  // none, CTCSS, DCS
    QStringList Ctcss;
    QStringList Dcs;
    QStringList None;       // the one "none" text
};

// Columns 1-4 of a row (power, bandwidth, tone type, tone value) once column 0 holds
// `frequency`: all empty for an empty frequency, else empty cells get their defaults.
QStringList Beacon_Row_After_Frequency(const QString &frequency, QStringList others, const Beacon_Lists &lists);

// The tone value fitted to a tone type: kept when it belongs to the type's list, else the list's
// first item; an unknown type text changes nothing.
QString Tone_Value_For_Type(const QString &tone_type, const QString &value, const Beacon_Lists &lists);
