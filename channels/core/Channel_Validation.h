#pragma once
// Checks of typed frequencies: every text becomes a value the radio can tune, written back in the
// table's frequency form (Hz digits with a point before the last six).

#include <QString>

#include "channels/core/Channel_Config.h"
#include "channels/core/Channel_Item_Lists.h"

// Hz of a frequency text as typed: integer part * 1000000 + the first six decimals (not
// rounded), read by Read_Mhz_Text_Leniently: a part that is no number counts as 0, so a second
// point keeps the integer part ("145.5.3" is 145 MHz). Computed in 64 bits, so large inputs
// stay large and are clamped by the checks.
qint64 Freq_String_To_Int(const QString &text);

// The frequency text of a checked value: 8 to 10 digits get the point before the last six,
// any other length gives "0.000000".
QString Freq_Int_To_String(qint64 hz);

// RX: clamped to the RX range and snapped to the 2.5/3.125 kHz raster, or for an AM channel
// with the step "8.33k" also to the 8.33 kHz raster.
QString Check_Rx_Freq(const Channel_Config &config, const Channel_Item_Lists &lists,
                      const QString &rxText, const QString &modeText, const QString &stepText);

// TX typed by hand: clamped into the nearer TX band and snapped to the 2.5/3.125 kHz raster.
QString Check_Tx_Freq(const Channel_Config &config, const QString &txText);

// TX from RX and offset for offset mode 1 (minus) or 2 (plus); any other mode gives rxText.
QString Calc_Tx_Freq_From_Offset(const Channel_Config &config, const QString &rxText,
                                 const QString &offsetText, int offsetMode);

// Offset: clamped to the offset range and moved to the nearest 2.5 or 3.125 kHz multiple.
QString Normalize_Offset_Text(const Channel_Config &config, const QString &text);
