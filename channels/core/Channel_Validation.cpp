/*
 * Turns typed frequency and offset texts into values inside the configured limits. Each text is
 * read into 64-bit Hz by Freq_String_To_Int, clamped to its range, moved onto the raster where the
 * check asks for it, and written back as text. All limits come from Channel_Config.
 */
#include "channels/core/Channel_Validation.h"

#include <QDebug>

#include "image/Freq_Text.h"
#include "image/Frequency_Snap.h"

// The two raster steps, in Hz, passed to every Snap_Frequency call here.
static const qint32 Raster_Steps[] = {2500, 3125};
static const qint32 Raster_833_Remainders[] = {8333, 16666, 33333, 41666, 58333, 66666, 83333, 91666};


static qint64 Clamp(qint64 v, qint64 lo, qint64 hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

qint64 Freq_String_To_Int(const QString &text)
{
    // An over-long run of digits saturates, so the checks clamp it to the top of the range.
    quint64 hz = 0;
    if (Read_Mhz_Text_Leniently(text, hz) == Mhz_Parse::Too_Large)
        return qint64(Max_Parsed_Hz);
    return qint64(hz);
}

QString Freq_Int_To_String(qint64 hz)
{
    if (hz < 10000000 || hz > Q_INT64_C(9999999999))  // 8 to 10 digits
        return QStringLiteral("0.000000");
    return Hz_To_Mhz_Text(quint64(hz));
}

QString Check_Rx_Freq(const Channel_Config &config, const Channel_Item_Lists &lists, const QString &rxText,
                      const QString &modeText, const QString &stepText)
{
    // The clamp works on the 64-bit value, so an oversized text lands on a limit before the
    // narrowing to qint32.
    const qint32 f = qint32(Clamp(Freq_String_To_Int(rxText), config.FREQ_LIMIT_LEFT, config.FREQ_LIMIT_RIGHT));
    // The 8.33 kHz remainders are passed only for a mode outside the FM mode list whose step text
    // is exactly "8.33k". Otherwise the remainder table is null with a count of 0.
    const bool raster833 = !lists.Channel_Mode_List_FM.contains(modeText) && stepText == QLatin1String("8.33k");
    const qint32 snapped = Snap_Frequency(f, config.FREQ_LIMIT_LEFT, config.FREQ_LIMIT_RIGHT, Raster_Steps, 2,
                                          raster833 ? Raster_833_Remainders : nullptr, raster833 ? 8 : 0);
    return Freq_Int_To_String(snapped);
}

QString Check_Tx_Freq(const Channel_Config &config, const QString &txText)
{
    const qint64 f = Freq_String_To_Int(txText);
    qint64 t;
    // A value between the two TX bands goes to the top of band 1 when it is at most 299999999 Hz,
    // and to the bottom of band 2 when it is above. A value inside a band stays, capped at the top
    // of band 2.
    if (f < config.FREQ_TX_LIMIT_LEFT_1)
        t = config.FREQ_TX_LIMIT_LEFT_1;
    else if (f <= 299999999)
        t = f > config.FREQ_TX_LIMIT_RIGHT_1 ? config.FREQ_TX_LIMIT_RIGHT_1 : qMin<qint64>(f, config.FREQ_TX_LIMIT_RIGHT_2);
    else
        t = f < config.FREQ_TX_LIMIT_LEFT_2 ? config.FREQ_TX_LIMIT_LEFT_2 : qMin<qint64>(f, config.FREQ_TX_LIMIT_RIGHT_2);
    const qint32 snapped = Snap_Frequency(qint32(t), config.FREQ_TX_LIMIT_LEFT_1, config.FREQ_TX_LIMIT_RIGHT_2,
                                          Raster_Steps, 2, nullptr, 0);
    return Freq_Int_To_String(snapped);
}

QString Calc_Tx_Freq_From_Offset(const Channel_Config &config, const QString &rxText, const QString &offsetText,
                                 int offsetMode)
{
    if (offsetMode != 1 && offsetMode != 2)
        return rxText;
    const qint64 rx = Freq_String_To_Int(rxText), offset = Freq_String_To_Int(offsetText);
    qint64 t = offsetMode == 1 ? rx - offset : rx + offset;
    const qint64 reach = config.OFFSET_FREQ_LIMIT_RIGHT;
    // The tests run in order. A result up to `reach` above band 1 falls back to band 1's top, and
    // one up to `reach` below band 2 rises to band 2's bottom. Anything else is only capped at
    // band 2's top, and no raster snap follows.
    if (t < config.FREQ_TX_LIMIT_LEFT_1)
        t = config.FREQ_TX_LIMIT_LEFT_1;
    else if (t > config.FREQ_TX_LIMIT_RIGHT_1 && t <= config.FREQ_TX_LIMIT_RIGHT_1 + reach)
        t = config.FREQ_TX_LIMIT_RIGHT_1;
    else if (t >= config.FREQ_TX_LIMIT_LEFT_2)
        t = qMin<qint64>(t, config.FREQ_TX_LIMIT_RIGHT_2);
    else if (t >= config.FREQ_TX_LIMIT_LEFT_2 - reach)
        t = config.FREQ_TX_LIMIT_LEFT_2;
    else
        t = qMin<qint64>(t, config.FREQ_TX_LIMIT_RIGHT_2);
    return Freq_Int_To_String(t);
}

QString Normalize_Offset_Text(const Channel_Config &config, const QString &text)
{
    qint64 d = Clamp(Freq_String_To_Int(text), config.OFFSET_FREQ_LIMIT_LEFT, config.OFFSET_FREQ_LIMIT_RIGHT);
    if (d % 2500 != 0 && d % 3125 != 0) {
        // Nearest multiples, a quotient fraction of one half rounding up; a tie goes to 2500.
        const qint64 e = (2 * d + 3125) / 6250 * 3125;
        const qint64 f = (2 * d + 2500) / 5000 * 2500;
        d = qAbs(e - d) < qAbs(f - d) ? e : f;
    }
    if (d < 0 || d > Q_INT64_C(9999999999))
        return QStringLiteral("0.000000");
    return Hz_To_Mhz_Text(quint64(d));
}
