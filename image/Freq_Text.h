#pragma once
// Frequencies as the user reads and types them: MHz with a decimal point, held exactly in Hz.
// Texts are read digit by digit, never through floating point, so "145.1" is 145100000 Hz and
// not one Hz off.

#include <QString>

// hz as MHz with `decimals` decimals (0 to 6, 0 without a point): "145.500000", "90.4".
// Digits below the last decimal shown are dropped, not rounded.
QString Hz_To_Mhz_Text(quint64 hz, int decimals = 6);

enum class Mhz_Parse { Ok, Not_A_Number, Too_Large };

// Decimals past the sixth (below one Hz): dropped, or rounding the Hz half up.
enum class Sub_Hz { Drop, Round };

// MHz text to Hz. Blanks around the number are allowed; the number is digits with at most one
// point and at least one digit ("145", "145.", ".5"). No sign, no exponent, no group separator:
// anything else is Not_A_Number. A value above Max_Parsed_Hz is Too_Large.
constexpr quint64 Max_Parsed_Hz = Q_UINT64_C(1000000000000000000);
Mhz_Parse Parse_Mhz_Text(const QString &text, quint64 &hz, Sub_Hz subHz = Sub_Hz::Drop);

// The reading of a typed frequency that never refuses it: the integer part is the text before
// the first point, the fraction the first six characters after it (further points included),
// filled with "0" on the right. A part that is not all digits counts as 0, so "145.5.3" and
// "145..5" read as 145 MHz, "145.1234567.8" as 145.123456 MHz and "abc" as 0. Blanks around the
// text are allowed. Sets hz and returns Ok, or Too_Large (hz untouched) when the integer part is
// above Max_Parsed_Hz; never Not_A_Number.
Mhz_Parse Read_Mhz_Text_Leniently(const QString &text, quint64 &hz);
