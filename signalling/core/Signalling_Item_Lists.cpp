/*
 * Builds each signalling combo box's item list from a fixed recipe: word lists go through
 * QCoreApplication::translate in the caller's context, and number lists are expanded from
 * inclusive runs with a unit appended. A stored selector byte is the item's position, so the order
 * and count of every list are part of the stored format. Signalling_Word_Lists names the lists
 * that hold words, so a translation check can walk them.
 */
#include "signalling/core/Signalling_Item_Lists.h"

#include <QCoreApplication>

namespace
{
// Each source is translated in the given context and kept in source order, so positions match the
// untranslated list.
QStringList Words(std::initializer_list<const char *> sources, const char *context)
{
    QStringList items;
    for (const char *source : sources)
        items.append(QCoreApplication::translate(context, source));
    return items;
}

// Runs of numbers: {first, last, step} each, written as the number and the unit.
struct Run
{
    int First, Last, Step;
};
// Each run is inclusive: {225, 300, 25} gives 225, 250, 275, 300. A run adds nothing when First is
// above Last, and Step must be positive.
QStringList Numbers(std::initializer_list<Run> runs, const char *unit)
{
    QStringList items;
    for (const Run &run : runs)
        for (int n = run.First; n <= run.Last; n += run.Step)
            items.append(QString::number(n) + QLatin1String(unit));
    return items;
}

// Tenths of a second with one decimal: 5 gives "0.5S".
QStringList Tenths(int first, int last)
{
    QStringList items;
    // Whole seconds are n / 10 and tenths are n % 10: 15 gives "1.5S", 100 gives "10.0S".
    for (int n = first; n <= last; ++n)
        items.append(QStringLiteral("%1.%2S").arg(n / 10).arg(n % 10));
    return items;
}

QStringList Tone_Durations()
{
    // Counts are 10 + 5 + 4 + 4 + 20 = 43 items, from "10ms" to "2500ms".
    return Numbers({{10, 100, 10}, {120, 200, 20}, {225, 300, 25}, {350, 500, 50}, {600, 2500, 100}}, "ms");
}
}  // namespace

QStringList Signalling_Items(Signalling_List list, const char *context)
{
    switch (list) {
    case Signalling_List::Off_On:
        return Words({"关闭", "打开"}, context);
    case Signalling_List::Decode_Response:
        return Words({"无", "提示音", "提示音并回复"}, context);
    case Signalling_List::Ani_Display:
        return Words({"关闭", "匹配ID", "任意ID"}, context);
    case Signalling_List::Ptt_Id_Types:
        return Words({"关闭", "发射开始", "发射结束", "开始结束"}, context);
    case Signalling_List::Dialer_Type:
        return Words({"手动", "自动"}, context);
    case Signalling_List::D_Code_Pause:
        // The word item comes first, so index n for n from 1 to 15 means n seconds.
        return Words({"关闭"}, context) + Numbers({{1, 15, 1}}, "S");
    case Signalling_List::Message_Functions:
        return Words({"信息码选呼", "信息码组呼", "信息码全呼", "遥晕", "遥毙", "激活"}, context);
    case Signalling_List::Tone_Durations:
        return Tone_Durations();
    case Signalling_List::Pause_Durations:
        // The extra "0ms" shifts every tone duration one position later than in Tone_Durations:
        // "10ms" is index 1 here and index 0 there.
        return QStringList{QStringLiteral("0ms")} + Tone_Durations();
    case Signalling_List::Ptt_Id_Pause:
        // The runs give 11 + 5 + 16 = 32 items.
        return Numbers({{0, 10, 1}, {12, 20, 2}, {25, 100, 5}}, "S");
    case Signalling_List::Auto_Reset:
        // The runs give 11 + 5 + 6 + 5 + 5 + 4 = 36 items.
        return Numbers({{0, 10, 1}, {12, 20, 2}, {25, 50, 5}, {60, 100, 10}, {120, 200, 20}, {225, 300, 25}}, "S");
    case Signalling_List::Dtmf_Send_Time:
        // Six items: 50, 75, 100, 200, 300 and 500 ms; the {500, 500, 1} run yields the single
        // item 500.
        return Numbers({{50, 100, 25}, {200, 300, 100}, {500, 500, 1}}, "ms");
    case Signalling_List::First_Digit_Time:
        // 51 items, so index n is n × 50 ms.
        return Numbers({{0, 2500, 50}}, "ms");
    case Signalling_List::Two_Tone_Durations:
        return Tenths(5, 100);
    case Signalling_List::Two_Tone_Interval:
        return Tenths(0, 20);
    case Signalling_List::Five_Tone_Standards:
        // Returned as they are, without the context, so these names are the same in every
        // language.
        return {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",       "PDZVEI", "CCIR1", "CCIR2",
                "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA"};
    }
    // Reached only for a value outside the enumeration, which gets an empty list.
    return {};
}

// D_Code_Pause is included because its first item is a word.
QList<Signalling_List> Signalling_Word_Lists()
{
    return {Signalling_List::Off_On,       Signalling_List::Decode_Response, Signalling_List::Ani_Display,
            Signalling_List::Ptt_Id_Types, Signalling_List::Dialer_Type,     Signalling_List::D_Code_Pause,
            Signalling_List::Message_Functions};
}
