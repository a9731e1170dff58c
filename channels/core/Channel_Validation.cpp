#include "channels/core/Channel_Validation.h"

#include <QDebug>

#include "image/Frequency_Snap.h"

static const qint32 Raster_Steps[] = {2500, 3125};
static const qint32 Raster_833_Remainders[] = {8333, 16666, 33333, 41666, 58333, 66666, 83333, 91666};


static qint64 Clamp(qint64 v, qint64 lo, qint64 hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// A decimal number in 64 bits, held within +-10^12 so that a MHz value times 10^6 cannot
// overflow; an over-long run of digits saturates, and text that is not a number gives 0.
static qint64 Decimal_Value(const QString &text)
{
    constexpr qint64 Limit = Q_INT64_C(1000000000000);
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (ok)
        return Clamp(v, -Limit, Limit);
    if (!text.isEmpty()) {
        bool digits = true;
        for (QChar c : text)
            digits = digits && c.unicode() >= '0' && c.unicode() <= '9';
        if (digits)
            return Limit;
    }
    return 0;
}

qint64 Freq_String_To_Int(const QString &text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return Decimal_Value(text) * 1000000;
    const qint64 mhz = Decimal_Value(text.left(point));
    const QString fraction = text.mid(point + 1).leftJustified(6, QLatin1Char('0'), true);
    return mhz * 1000000 + Decimal_Value(fraction);
}

static QString Mhz_Form(qint64 hz)
{
    QString digits = QString::number(hz);
    if (digits.size() < 8 || digits.size() > 10 || hz < 0)
        return QStringLiteral("0.000000");
    digits.insert(digits.size() - 6, QLatin1Char('.'));
    return digits;
}

QString Freq_Int_To_String(qint64 hz)
{
    return Mhz_Form(hz);
}

QString Check_Rx_Freq(const Channel_Config &config, const Channel_Item_Lists &lists, const QString &rxText,
                      const QString &modeText, const QString &stepText)
{
    const qint32 f = qint32(Clamp(Freq_String_To_Int(rxText), config.FREQ_LIMIT_LEFT, config.FREQ_LIMIT_RIGHT));
    const bool raster833 = !lists.Channel_Mode_List_FM.contains(modeText) && stepText == QLatin1String("8.33k");
    const qint32 snapped = Snap_Frequency(f, config.FREQ_LIMIT_LEFT, config.FREQ_LIMIT_RIGHT, Raster_Steps, 2,
                                          raster833 ? Raster_833_Remainders : nullptr, raster833 ? 8 : 0);
    return Freq_Int_To_String(snapped);
}

QString Check_Tx_Freq(const Channel_Config &config, const QString &txText)
{
    const qint64 f = Freq_String_To_Int(txText);
    qint64 t;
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
    QString r = rxText, o = offsetText;
    r.remove(QLatin1Char('.'));
    o.remove(QLatin1Char('.'));
    const qint64 rx = Decimal_Value(r), offset = Decimal_Value(o);
    qint64 t = offsetMode == 1 ? rx - offset : rx + offset;
    const qint64 reach = config.OFFSET_FREQ_LIMIT_RIGHT;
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
    return Mhz_Form(t);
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
    QString digits = QString::number(d).rightJustified(6, QLatin1Char('0'));
    if (d < 0 || digits.size() > 10)
        return QStringLiteral("0.000000");
    if (digits.size() == 6)
        return QStringLiteral("0.") + digits;
    digits.insert(digits.size() - 6, QLatin1Char('.'));
    return digits;
}
