#pragma once
// A stand-in for the channel page's membership copies and the 64 list pages' slot tables,
// behaving as they do on each change: a removal empties every slot that holds the channel,
// an addition takes the first empty slot and is lost when there is none, and the page's
// member counts move by one within 0 to 128. A renumbering changes the members in place.
// A row operation reaches it as it reaches the page: every row takes the bitmaps the core
// gives it, and every list is renumbered as a whole.

#include <QString>
#include <QVector>

#include "channels/core/Channel_Row_Ops.h"

struct Membership_Ledger
{
    QVector<int> Channel;  // per row: the channel's original row number, -1 when empty
    Row_Memberships Flags;
    QVector<QVector<quint16>> Zone_Slots, Scan_Slots;
    QVector<int> Zone_Counts, Scan_Counts;

    explicit Membership_Ledger(int rows = Channel_Rows::Row_Count)
        : Channel(rows, -1),
          Zone_Slots(Channel_Rows::List_Count, QVector<quint16>(Channel_Rows::List_Capacity, Channel_Rows::Empty_Slot)),
          Scan_Slots(Zone_Slots), Zone_Counts(Channel_Rows::List_Count, 0), Scan_Counts(Zone_Counts)
    {
        Flags.Zone.fill(0, rows);
        Flags.Scan.fill(0, rows);
    }

    QVector<bool> Holds() const
    {
        QVector<bool> h(Channel.size());
        for (int r = 0; r < Channel.size(); ++r)
            h[r] = Channel[r] >= 0;
        return h;
    }

    void Fill(int first, int last)
    {
        for (int r = first; r <= last; ++r)
            Channel[r] = r;
    }

    // Joins the way the membership editor does: the bit, then the list page's slot.
    void Join(int row, bool zone, int list)
    {
        quint32 bitmap = (zone ? Flags.Zone : Flags.Scan)[row] | (1u << list);
        Set(row, zone, bitmap);
    }

    void Set(int row, bool zone, quint32 bitmap)
    {
        quint32 &old = zone ? Flags.Zone[row] : Flags.Scan[row];
        QVector<QVector<quint16>> &table = zone ? Zone_Slots : Scan_Slots;
        QVector<int> &counts = zone ? Zone_Counts : Scan_Counts;
        for (int n = 0; n < Channel_Rows::List_Count; ++n) {
            const quint32 bit = 1u << n;
            if ((old ^ bitmap) & bit) {
                if (bitmap & bit) {
                    const int free = table[n].indexOf(Channel_Rows::Empty_Slot);
                    if (free >= 0)
                        table[n][free] = quint16(row);
                    counts[n] = qMin(Channel_Rows::List_Capacity, counts[n] + 1);
                } else {
                    for (quint16 &s : table[n])
                        if (s == row)
                            s = Channel_Rows::Empty_Slot;
                    counts[n] = qMax(0, counts[n] - 1);
                }
            }
        }
        old = bitmap;
    }

    // A list renumbered as a whole, as its list page takes a row operation: slot by slot.
    void Renumber(bool zone, int list, const QVector<int> &numbers)
    {
        for (quint16 &s : (zone ? Zone_Slots : Scan_Slots)[list])
            if (s < numbers.size() && numbers[s] != s)
                s = numbers[s] < 0 ? Channel_Rows::Empty_Slot : quint16(numbers[s]);
    }

    // Moves the channels by the map and their memberships with them.
    void Apply(const Row_Source_Map &map)
    {
        const QVector<bool> holds = Holds();
        const Row_Memberships after = Memberships_After(map, Flags, holds);
        const Channel_Renumbering numbers = Renumbering_After(map, holds);
        const QVector<int> before = Channel;
        for (int d = 0; d < map.size(); ++d)
            Channel[d] = map[d] < 0 ? -1 : before[map[d]];
        Apply_Memberships(after, numbers);
    }

    // The flags take their new bitmaps without touching a slot, the counts follow the bits, and
    // the slots follow the channels' new numbers.
    void Apply_Memberships(const Row_Memberships &after, const Channel_Renumbering &numbers)
    {
        for (int kind = 0; kind < 2; ++kind) {
            const bool zone = kind == 0;
            QVector<quint32> &flags = zone ? Flags.Zone : Flags.Scan;
            const QVector<quint32> &wanted = zone ? after.Zone : after.Scan;
            QVector<int> &counts = zone ? Zone_Counts : Scan_Counts;
            for (int r = 0; r < flags.size() && r < wanted.size(); ++r)
                for (int n = 0; n < Channel_Rows::List_Count; ++n) {
                    const quint32 bit = 1u << n;
                    if ((flags[r] ^ wanted[r]) & bit)
                        counts[n] += wanted[r] & bit ? 1 : -1;
                }
            flags = wanted;
            for (int n = 0; n < Channel_Rows::List_Count; ++n)
                Renumber(zone, n, numbers);
        }
    }

    // Empty when both sides agree: a bit is set exactly when the list holds the channel, once;
    // the counts match the lists; an empty row is in no list.
    QString Broken() const
    {
        for (int kind = 0; kind < 2; ++kind) {
            const bool zone = kind == 0;
            const QVector<quint32> &flags = zone ? Flags.Zone : Flags.Scan;
            const QVector<QVector<quint16>> &table = zone ? Zone_Slots : Scan_Slots;
            const QVector<int> &counts = zone ? Zone_Counts : Scan_Counts;
            const QString what = zone ? QStringLiteral("zone") : QStringLiteral("scan list");
            for (int n = 0; n < Channel_Rows::List_Count; ++n) {
                int members = 0;
                for (quint16 s : table[n])
                    members += s < Channel.size() ? 1 : 0;
                if (members != counts[n])
                    return QStringLiteral("%1 %2: count %3, slots %4").arg(what).arg(n).arg(counts[n]).arg(members);
                for (int r = 0; r < Channel.size(); ++r) {
                    const int held = int(table[n].count(quint16(r)));
                    const bool flagged = flags[r] & (1u << n);
                    if (held != (flagged ? 1 : 0))
                        return QStringLiteral("%1 %2, channel %3: flag %4, slots %5").arg(what).arg(n).arg(r).arg(flagged).arg(held);
                    if (flagged && Channel[r] < 0)
                        return QStringLiteral("%1 %2 holds empty row %3").arg(what).arg(n).arg(r);
                }
            }
        }
        return QString();
    }
};
