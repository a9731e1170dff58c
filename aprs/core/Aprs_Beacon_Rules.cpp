/*
 * Pure functions behind the beacon table. They turn frequency text into Hz, clamp and snap the Hz
 * back to text, and supply the cell defaults and tone fitting for a row.
 */
#include "aprs/core/Aprs_Beacon_Rules.h"

#include "image/Freq_Text.h"
#include "image/Frequency_Snap.h"

#include <limits>

qint64 Beacon_Text_Hz(const QString &text)
{
    quint64 hz = 0;
    // A parse error, or a MHz part beyond the signed 32-bit range, gives 0 Hz, which the check
    // below raises to Low_Left.
    if (Read_Mhz_Text_Leniently(text, hz) != Mhz_Parse::Ok || hz / 1000000 > quint64(std::numeric_limits<qint32>::max()))
        return 0;
    return qint64(hz);
}

QString Check_Beacon_Freq_Text(const QString &text)
{
    using namespace Aprs_Beacon_Band;
    qint64 hz = Beacon_Text_Hz(text);
    // For example, 250 MHz lies in the gap below Between and becomes 174 MHz; 350 MHz lies above
    // Between and becomes 400 MHz.
    if (hz < Low_Left)
        hz = Low_Left;
    else if (hz > Low_Right && hz < Between)
        hz = Low_Right;
    else if (hz >= Between && hz < High_Left)
        hz = High_Left;
    else if (hz > High_Right)
        hz = High_Right;
    static const qint32 steps[] = {2500, 3125};
    const qint32 snapped = Snap_Frequency(qint32(hz), Low_Left, High_Right, steps, 2, nullptr, 0);
    return Hz_To_Mhz_Text(quint64(snapped));
}

QStringList Beacon_Row_After_Frequency(const QString &frequency, QStringList others, const Beacon_Lists &lists)
{
    while (others.size() < 4)
        others.append(QString());
    // An empty frequency empties the whole row, whatever the other cells hold.
    if (frequency.isEmpty())
        return QStringList(4, QString());
    // value() gives an empty text where a list is too short, so a missing default leaves its cell
    // empty.
    const QString defaults[4] = {lists.Tx_Power.value(2), lists.Bandwidth.value(0), lists.Tone_Type.value(0),
                                 lists.None.value(0)};
    for (int i = 0; i < 4; ++i)
        if (others[i].isEmpty())
            others[i] = defaults[i];
    return others.mid(0, 4);
}

QString Tone_Value_For_Type(const QString &tone_type, const QString &value, const Beacon_Lists &lists)
{
    const int type = lists.Tone_Type.indexOf(tone_type);
    if (type == 0)
        return lists.None.value(0);
    // Type 1 uses the CTCSS list and type 2 the DCS list; -1 (a text not in Tone_Type) keeps the
    // value unchanged.
    const QStringList *list = type == 1 ? &lists.Ctcss : type == 2 ? &lists.Dcs : nullptr;
    if (!list)
        return value;
    return list->contains(value) ? value : list->value(0);
}
