/*
 * Converts between a count of Hz and MHz text using integer arithmetic only. Hz_To_Mhz_Text splits
 * the count into whole MHz and a six-digit micro part, then cuts the micro part to the decimals
 * asked for. Parse_Mhz_Text checks the whole text strictly, then builds the value digit by digit
 * and checks it against Max_Parsed_Hz. Read_Mhz_Text_Leniently does the same build but reads a
 * part with non-digits as zero. Both parsers share All_Digits, and each writes hz only when it
 * returns Ok.
 */
#include "image/Freq_Text.h"

QString Hz_To_Mhz_Text(quint64 hz, int decimals)
{
    // An out-of-range count is clamped, not refused: 9 shows six decimals and -1 shows none.
    decimals = qBound(0, decimals, 6);
    QString text = QString::number(hz / 1000000);
    if (decimals == 0)
        return text;
    // Right-justifying to six places keeps the fraction's leading zeros. 90400000 Hz leaves
    // 400000, so one decimal gives "90.4". 145005000 Hz leaves "005000", so three decimals give
    // "145.005".
    const QString fraction = QString::number(hz % 1000000).rightJustified(6, QLatin1Char('0'));
    return text + QLatin1Char('.') + fraction.left(decimals);
}

namespace
{
bool All_Digits(QStringView s)
{
    // An empty view passes, so a missing integer part or fraction passes here. The caller refuses
    // the case where both are empty.
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}
}  // namespace

Mhz_Parse Parse_Mhz_Text(const QString &text, quint64 &hz, Sub_Hz subHz)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    // Without a point, the whole trimmed text is the integer part and the fraction view stays
    // empty.
    const QStringView whole = QStringView(t).left(point < 0 ? t.size() : point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(t).mid(point + 1);
    // Blank text and a lone "." are refused here, while "145." and ".5" go on.
    if (whole.isEmpty() && fraction.isEmpty())
        return Mhz_Parse::Not_A_Number;
    if (!All_Digits(whole) || !All_Digits(fraction))
        return Mhz_Parse::Not_A_Number;
    constexpr quint64 Max_Mhz = Max_Parsed_Hz / 1000000;
    quint64 mhz = 0;
    // The limit is checked after every digit, so mhz never exceeds Max_Mhz * 10 + 9, however many
    // digits are typed.
    for (QChar c : whole) {
        mhz = mhz * 10 + quint64(c.unicode() - '0');
        if (mhz > Max_Mhz)
            return Mhz_Parse::Too_Large;
    }
    quint64 micro = 0;
    // Exactly six fraction positions are read. Missing digits count as 0, so ".5" gives 500000.
    // Digits past the sixth are left to the rounding step.
    for (int i = 0; i < 6; ++i)
        micro = micro * 10 + (i < fraction.size() ? quint64(fraction[i].unicode() - '0') : 0);
    quint64 value = mhz * 1000000 + micro;
    // Only the seventh fraction digit decides the rounding. "145.1234565" gives 145123456 + 1 =
    // 145123457 Hz, and "145.99999995" carries over to 146000000.
    if (subHz == Sub_Hz::Round && fraction.size() > 6 && fraction[6].unicode() >= '5')
        ++value;
    // Checked again because the fraction, or the rounding Hz, can push a whole part equal to
    // Max_Mhz past the limit.
    if (value > Max_Parsed_Hz)
        return Mhz_Parse::Too_Large;
    hz = value;
    return Mhz_Parse::Ok;
}

Mhz_Parse Read_Mhz_Text_Leniently(const QString &text, quint64 &hz)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QStringView whole = QStringView(t).left(point < 0 ? t.size() : point);
    // The fraction is cut to six characters before the digit test, so junk after the sixth
    // character never turns the fraction into 0.
    const QStringView fraction = point < 0 ? QStringView() : QStringView(t).mid(point + 1).left(6);
    constexpr quint64 Max_Mhz = Max_Parsed_Hz / 1000000;
    quint64 mhz = 0;
    // A whole part with any non-digit is skipped, so mhz stays 0. An empty whole part passes
    // All_Digits and also gives 0.
    if (All_Digits(whole)) {
        for (QChar c : whole) {
            mhz = mhz * 10 + quint64(c.unicode() - '0');
            if (mhz > Max_Mhz)
                return Mhz_Parse::Too_Large;
        }
    }
    quint64 micro = 0;
    if (All_Digits(fraction))
        for (int i = 0; i < 6; ++i)
            micro = micro * 10 + (i < fraction.size() ? quint64(fraction[i].unicode() - '0') : 0);
    // The same limit as the strict parser applies here. Returning before the assignment leaves hz
    // untouched.
    if (mhz * 1000000 + micro > Max_Parsed_Hz)
        return Mhz_Parse::Too_Large;
    hz = mhz * 1000000 + micro;
    return Mhz_Parse::Ok;
}
