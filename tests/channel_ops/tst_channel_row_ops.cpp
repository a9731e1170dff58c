// Row operations of the memory-channel table as plain data: where every channel ends, and
// that zone and scan-list memberships follow their channels with flags and slots in step.
#include <QtTest>

#include "channels/core/Channel_Row_Ops.h"
#include "tests/channel_ops/Membership_Ledger.h"

using Checks = QList<QPair<int, int>>;  // (row, expected source row or -1)
Q_DECLARE_METATYPE(Checks)

namespace
{
// Rows 0 to 200 and 995 to 999 hold channels. Every channel is in zone c % 3 and scan list
// c % 5; zone 7 is full with channels 0 to 127, scan list 9 full with 73 to 200, and
// channel 999 is the only member of zone 31.
Membership_Ledger Busy_Table()
{
    Membership_Ledger t;
    // Rows 201 to 994 stay empty, so operations near rows 200 and 995 meet empty rows as well as
    // channels.
    t.Fill(0, 200);
    t.Fill(995, 999);
    // Every row is visited, and the empty ones are skipped. Here c serves both as the row and as
    // the channel number passed to Join.
    for (int c = 0; c < t.Channel.size(); ++c) {
        if (t.Channel[c] < 0)
            continue;
        t.Join(c, true, c % 3);
        t.Join(c, false, c % 5);
        // Channels 0 to 127 are 128 members, enough to fill zone 7. Channels 73 to 200 are
        // likewise 128 members of scan list 9. The renumbering checks below rely on both counts.
        if (c <= 127)
            t.Join(c, true, 7);
        if (c >= 73 && c <= 200)
            t.Join(c, false, 9);
    }
    // Channel 999 sits on the last row, so an insert above it pushes it off the table, and zone 31
    // must then end empty.
    t.Join(999, true, 31);
    return t;
}

// Inclusive range: Span(995, 999) gives the five rows 995 to 999, and first > last gives an empty
// list.
QList<int> Span(int first, int last)
{
    QList<int> rows;
    for (int r = first; r <= last; ++r)
        rows.append(r);
    return rows;
}
}

class Tst_Channel_Row_Ops : public QObject
{
    Q_OBJECT
private slots:
    void rowMaps_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<Checks>("checks");
        // Each check pairs a row after the operation with the row whose content it now holds,
        // where -1 means the row ends empty. Deleting 10-11 moves rows from 12 on up by two, so
        // row 18 takes row 20, and it leaves rows 998 and 999 empty.
        QTest::newRow("delete 10-11") << "delete" << QList<int>{10, 11}
                                      << Checks{{9, 9}, {10, 12}, {18, 20}, {997, 999}, {998, -1}, {999, -1}};
        // Deleting rows 5 and 9 moves rows 6 to 8 up by one and rows from 10 on up by two, so row
        // 8 takes row 10.
        QTest::newRow("delete two blocks") << "delete" << QList<int>{5, 9}
                                           << Checks{{4, 4}, {5, 6}, {7, 8}, {8, 10}, {998, -1}};
        QTest::newRow("delete the end") << "delete" << Span(995, 999) << Checks{{994, 994}, {995, -1}, {999, -1}};
        // Clearing empties rows 3, 5 and 6 where they stand, and row 4 keeps its content.
        QTest::newRow("clear") << "clear" << QList<int>{3, 5, 6} << Checks{{3, -1}, {4, 4}, {5, -1}, {6, -1}};
        // Moving 5-6 up puts the block on rows 4-5 and the displaced row 4 under it on row 6.
        // Moving down is the mirror, with row 7 landing on row 5.
        QTest::newRow("move block up") << "up" << QList<int>{5, 6} << Checks{{4, 5}, {5, 6}, {6, 4}, {7, 7}};
        QTest::newRow("move block down") << "down" << QList<int>{5, 6} << Checks{{5, 7}, {6, 5}, {7, 6}};
        // At the table's edges a move has nowhere to go, and the map stays the identity.
        QTest::newRow("move last row down") << "down" << QList<int>{999} << Checks{{998, 998}, {999, 999}};
        QTest::newRow("move row 0 up") << "up" << QList<int>{0} << Checks{{0, 0}, {1, 1}};
        // Inserting at 20 leaves row 20 empty and shifts each later row down one, so row 998 lands
        // on 999 and the old content of row 999 has no row.
        QTest::newRow("insert") << "insert" << QList<int>{20} << Checks{{19, 19}, {20, -1}, {21, 20}, {999, 998}};
        QTest::newRow("insert at the end") << "insert" << QList<int>{999} << Checks{{998, 998}, {999, -1}};
    }
    void rowMaps()
    {
        QFETCH(QString, op);
        QFETCH(QList<int>, rows);
        QFETCH(Checks, checks);
        // Any op other than the four named falls through to an insert at the first listed row.
        Row_Source_Map map = op == "delete" ? Plan_Delete_Rows(rows)
                             : op == "clear" ? Plan_Clear_Rows(rows)
                             : op == "up"    ? Plan_Move_Rows_Up(rows)
                             : op == "down"  ? Plan_Move_Rows_Down(rows)
                                             : Plan_Insert_Row(rows.first());
        // Every plan covers the whole table, not only the rows it touches.
        QCOMPARE(map.size(), Channel_Rows::Row_Count);
        for (const auto &check : checks)
            QVERIFY2(map[check.first] == check.second,
                     qPrintable(QString("row %1 from %2").arg(check.first).arg(map[check.first])));
    }

    // Every operation moves each channel's memberships with it, renumbering members of full
    // lists included, and leaves flags, slots and counts in step.
    void membershipsFollowChannels_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("delete 10-11") << "delete" << QList<int>{10, 11};
        // Row 0 is a member of the full zone 7, and row 996 lies in the tail block.
        QTest::newRow("delete scattered") << "delete" << QList<int>{0, 5, 9, 100, 996};
        QTest::newRow("delete 995-999") << "delete" << Span(995, 999);
        QTest::newRow("clear") << "clear" << QList<int>{3, 4, 6, 999};
        // Row 201 is empty, and moving it up trades places with channel 200, a member of the full
        // scan list 9.
        QTest::newRow("move up") << "up" << QList<int>{5, 6, 201};
        // Rows 127 and 200 are the last members of zone 7 and scan list 9, and row 998 moves down
        // onto row 999.
        QTest::newRow("move down") << "down" << QList<int>{127, 200, 998};
        QTest::newRow("insert into full lists") << "insert" << QList<int>{20};
        // Inserting at 996 pushes channel 999, and its zone 31 membership with it, off the table.
        QTest::newRow("insert drops 999") << "insert" << QList<int>{996};
    }
    void membershipsFollowChannels()
    {
        QFETCH(QString, op);
        QFETCH(QList<int>, rows);
        Membership_Ledger t = Busy_Table();
        // The fixture is checked first, so a failure after Apply points at the operation.
        QCOMPARE(t.Broken(), QString());
        // This copy is taken before Apply and indexed by channel, so each channel can be compared
        // with its memberships at the start.
        const Row_Memberships original = t.Flags;
        Row_Source_Map map = op == "delete" ? Plan_Delete_Rows(rows)
                             : op == "clear" ? Plan_Clear_Rows(rows)
                             : op == "up"    ? Plan_Move_Rows_Up(rows)
                             : op == "down"  ? Plan_Move_Rows_Down(rows)
                                             : Plan_Insert_Row(rows.first());
        t.Apply(map);
        QCOMPARE(t.Broken(), QString());
        // After the operation row r holds channel c, or -1 if empty. Its flags must equal that
        // channel's flags before, and an empty row must belong to no list.
        for (int r = 0; r < t.Channel.size(); ++r) {
            const int c = t.Channel[r];
            QCOMPARE(t.Flags.Zone[r], c < 0 ? 0u : original.Zone[c]);
            QCOMPARE(t.Flags.Scan[r], c < 0 ? 0u : original.Scan[c]);
        }
    }

    void insertRenumbersFullList()
    {
        // Zone 7 holds channels 0 to 127. Inserting at 20 turns 20 to 127 into 21 to 128, so the
        // count stays 128 while 20 disappears from its slots and 128 appears.
        Membership_Ledger t = Busy_Table();
        t.Apply(Plan_Insert_Row(20));
        QCOMPARE(t.Zone_Counts[7], 128);
        QVERIFY(!t.Zone_Slots[7].contains(20));
        QVERIFY(t.Zone_Slots[7].contains(128));  // the former 127
        QCOMPARE(t.Zone_Counts[31], 0);         // the former 999 is gone with its membership
    }

    void recordsMove()
    {
        // Four two-byte records in hex, four characters each.
        QString records = "0001" "0002" "0003" "0004";
        // Inserting row 1 of 4 shifts 0002 and 0003 down, writes FFFF into the new empty row, and
        // drops 0004 off the end.
        Apply_Row_Map_To_Records(records, Plan_Insert_Row(1, 4), 2);
        QCOMPARE(records, QString("0001FFFF00020003"));
        // Deleting row 0 moves the rest up and fills the freed last row with FFFF.
        Apply_Row_Map_To_Records(records, Plan_Delete_Rows({0}, 4), 2);
        QCOMPARE(records, QString("FFFF00020003FFFF"));
        QString tooShort = "0001";
        // A string holding one record while the map covers four rows is left as it was.
        Apply_Row_Map_To_Records(tooShort, Plan_Insert_Row(0, 4), 2);
        QCOMPARE(tooShort, QString("0001"));
    }

    void pastePlans_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QList<int>>("targets");
        using R = Paste_Plan::Refusal;
        // A copy keeps the spacing between its rows: rows 10 and 12 pasted at 20 land on 20 and
        // 22.
        QTest::newRow("copy keeps gaps") << false << QList<int>{10, 12} << 20 << int(R::None) << QList<int>{20, 22};
        // In a copy, rows that would fall past 999 get target -1, so only five of the ten rows
        // land.
        QTest::newRow("copy past the end") << false << Span(0, 9) << 995 << int(R::None)
                                           << QList<int>{995, 996, 997, 998, 999, -1, -1, -1, -1, -1};
        // A cut may overlap its own rows: 10-12 pasted at 11 lands on 11-13.
        QTest::newRow("cut fits") << true << Span(10, 12) << 11 << int(R::None) << QList<int>{11, 12, 13};
        // Rows 1 and 5 keep their distance of four and end exactly on 999. Rows 1 and 6 would need
        // row 1000, so that cut is refused with no targets.
        QTest::newRow("cut up to 999") << true << QList<int>{1, 5} << 995 << int(R::None) << QList<int>{995, 999};
        QTest::newRow("cut past 999") << true << QList<int>{1, 6} << 995 << int(R::Cut_Past_Last_Row) << QList<int>{};
    }
    void pastePlans()
    {
        QFETCH(bool, cut);
        QFETCH(QList<int>, rows);
        QFETCH(int, first);
        QFETCH(int, refusal);
        QFETCH(QList<int>, targets);
        Channel_Clipboard clip;
        QList<QStringList> texts;
        QList<quint32> bitmaps;
        // Each row gets one text column and a bitmap of 1. For a cut, the same list serves as both
        // zone and scan bitmaps.
        for (int r : rows) {
            texts.append(QStringList{QString::number(r)});
            bitmaps.append(1);
        }
        // A copy holds no membership bitmaps.
        cut ? clip.Hold_Cut(rows, texts, {}, {}, bitmaps, bitmaps) : clip.Hold_Copy(rows, texts, {}, {});
        const Paste_Plan plan = Plan_Paste(clip, first);
        QCOMPARE(int(plan.Refused), refusal);
        QCOMPARE(plan.Targets, targets);
        // Only an accepted cut empties rows, and it empties exactly the rows it was taken from.
        QCOMPARE(plan.Emptied_Rows, cut && refusal == int(Paste_Plan::Refusal::None) ? rows : QList<int>{});
    }

    // A cut names rows by number; once the rows may hold other channels it must not empty them.
    void cutGoesStale()
    {
        Channel_Clipboard clip;
        // An empty clipboard refuses with Nothing_Held.
        QCOMPARE(int(Plan_Paste(clip, 5).Refused), int(Paste_Plan::Refusal::Nothing_Held));
        clip.Hold_Cut({3}, {{"1"}}, {}, {}, {0}, {0});
        // Any row change after a cut marks it stale, and the stale cut is then refused without
        // emptying anything.
        clip.Rows_Changed();
        QVERIFY(clip.Is_Stale());
        const Paste_Plan stale = Plan_Paste(clip, 5);
        QCOMPARE(int(stale.Refused), int(Paste_Plan::Refusal::Stale_Cut));
        QVERIFY(stale.Emptied_Rows.isEmpty());
        // A copy stays usable after rows change, since pasting it empties no row.
        clip.Hold_Copy({3}, {{"1"}}, {}, {});
        clip.Rows_Changed();
        QVERIFY(!clip.Is_Stale());
        QCOMPARE(int(Plan_Paste(clip, 5).Refused), int(Paste_Plan::Refusal::None));
        // A new cut starts fresh. Check_Cut_Rows compares the rows as they are now with what was
        // held: equal rows keep the cut usable, and a changed zone bitmap (4 instead of 0) makes
        // it stale.
        clip.Hold_Cut({3}, {{"1"}}, {}, {}, {0}, {0});
        QVERIFY(!clip.Is_Stale());
        clip.Check_Cut_Rows({{"1"}}, {}, {}, {0}, {0});
        QVERIFY(!clip.Is_Stale());
        clip.Check_Cut_Rows({{"1"}}, {}, {}, {4}, {0});  // the row's channel left a zone meanwhile
        QVERIFY(clip.Is_Stale());
        // What the row holds counts, not the language it is shown in.
        const QList<QStringList> chinese = {{"145.500000", "跳过"}}, english = {{"145.500000", "Skip"}};
        // After the texts, the arguments are the records, the scan marks, and the zone and scan
        // bitmaps.
        clip.Hold_Cut({3}, chinese, {"AA"}, {1}, {0}, {0});
        clip.Check_Cut_Rows(english, {"AA"}, {1}, {0}, {0});
        QVERIFY(!clip.Is_Stale());
        clip.Check_Cut_Rows(english, {"AB"}, {1}, {0}, {0});  // another record
        QVERIFY(clip.Is_Stale());
        // Each case holds a fresh cut, so only its one differing field decides staleness.
        clip.Hold_Cut({3}, chinese, {"AA"}, {1}, {0}, {0});
        clip.Check_Cut_Rows(english, {"AA"}, {2}, {0}, {0});  // another mark
        QVERIFY(clip.Is_Stale());
        clip.Hold_Cut({3}, chinese, {"AA"}, {1}, {0}, {0});
        clip.Check_Cut_Rows({{"146.000000", "Skip"}}, {"AA"}, {1}, {0}, {0});  // another frequency
        QVERIFY(clip.Is_Stale());
    }

    void pasteMovesMemberships()
    {
        Membership_Ledger t = Busy_Table();
        const Row_Memberships original = t.Flags;
        Channel_Clipboard clip;
        QList<QStringList> texts;
        QList<quint32> zone, scan;
        for (int r = 10; r <= 12; ++r) {
            texts.append({QString::number(r)});
            zone.append(t.Flags.Zone[r]);
            scan.append(t.Flags.Scan[r]);
        }
        // Each row's bitmaps at the time of the cut go into the clipboard, so the paste can give
        // them to the new rows.
        clip.Hold_Cut(Span(10, 12), texts, {}, {}, zone, scan);
        Paste_Plan plan = Plan_Paste(clip, 11);
        // Rows are emptied before targets are written. Rows 11 and 12 are both emptied and
        // targets, and the reverse order would wipe the pasted channels.
        for (int r : plan.Emptied_Rows)
            t.Channel[r] = -1;
        for (int i = 0; i < plan.Targets.size(); ++i)
            t.Channel[plan.Targets[i]] = clip.Rows()[i];
        // Memberships_After_Paste gives the flags for the table after the paste, and
        // Renumbering_After_Paste moves list slots to the new row numbers.
        t.Apply_Memberships(Memberships_After_Paste(plan, clip, t.Flags), Renumbering_After_Paste(plan, clip));
        QCOMPARE(t.Broken(), QString());
        // Row 10 was cut and is no target, so it ends empty. Rows 11 to 13 hold channels 10 to 12
        // with their original flags.
        QCOMPARE(t.Channel[10], -1);
        for (int r = 11; r <= 13; ++r) {
            QCOMPARE(t.Channel[r], r - 1);
            QCOMPARE(t.Flags.Zone[r], original.Zone[r - 1]);
            QCOMPARE(t.Flags.Scan[r], original.Scan[r - 1]);
        }

        // A copy pasted over a channel: the target joins no list, the source keeps its own.
        clip.Hold_Copy({50}, {{"50"}}, {}, {});
        plan = Plan_Paste(clip, 60);
        // The ledger's row 60 now names channel 50, as the table would after the paste.
        t.Channel[60] = 50;
        t.Apply_Memberships(Memberships_After_Paste(plan, clip, t.Flags), Renumbering_After_Paste(plan, clip));
        QCOMPARE(t.Broken(), QString());
        // The row receiving the copy gets no zone, and row 50 keeps its own.
        QCOMPARE(t.Flags.Zone[60], 0u);
        QCOMPARE(t.Flags.Zone[50], original.Zone[50]);
    }

    void menuEnables_data()
    {
        QTest::addColumn<QList<int>>("all");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QString>("enabled");  // x cut, c copy, v paste, i insert, d delete, l clear, u up, n down, b batch
        // With channels only in rows 1 and 2 of rows 0-3, just copy, paste, move down and batch
        // add are enabled.
        QTest::newRow("row 0 selected") << Span(0, 3) << QList<int>{1, 2} << "cvnb";
        // Empty rows allow no clear, move or batch add. Both strings are sorted before comparing,
        // so the letter order here does not matter.
        QTest::newRow("empty rows") << Span(5, 7) << QList<int>{} << "cvid" "x";
        // Row 999 cannot move down.
        QTest::newRow("last row") << QList<int>{999} << QList<int>{999} << "xcvidlub";
        // Batch add is allowed for 128 channels and refused for 129, one more than a full list
        // holds.
        QTest::newRow("128 channels") << Span(1, 128) << Span(1, 128) << "xcvidlunb";
        QTest::newRow("129 channels") << Span(1, 129) << Span(1, 129) << "xcvidlun";
    }
    void menuEnables()
    {
        QFETCH(QList<int>, all);
        QFETCH(QList<int>, channels);
        QFETCH(QString, enabled);
        const Row_Menu_Enables e = Row_Menu_Enables_For(all, channels, true);
        QString got;
        const QList<QPair<QChar, bool>> flags = {{'x', e.Cut}, {'c', e.Copy}, {'v', e.Paste}, {'i', e.Insert},
                                                 {'d', e.Delete}, {'l', e.Clear}, {'u', e.Move_Up},
                                                 {'n', e.Move_Down}, {'b', e.Batch_Add_Visible}};
        // Letters of the enabled entries are collected here, and sorting both sides below makes
        // the comparison ignore order.
        for (const auto &f : flags)
            if (f.second)
                got += f.first;
        QString want = enabled;
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        QCOMPARE(got, want);
    }

    void keys()
    {
        // Delete alone maps to Clear, and Delete with the second argument true maps to Delete. U
        // without it maps to nothing.
        QCOMPARE(int(Row_Key_For(Qt::Key_Delete, false)), int(Row_Key::Clear));
        QCOMPARE(int(Row_Key_For(Qt::Key_Delete, true)), int(Row_Key::Delete));
        QCOMPARE(int(Row_Key_For(Qt::Key_U, false)), int(Row_Key::None));
        // Ctrl+X looks at the first row that holds a channel, the menu at the lowest row.
        QVERIFY(Row_Key_Allowed(Row_Key::Cut, Span(0, 3), {2}));
        QVERIFY(!Row_Menu_Enables_For(Span(0, 3), {2}, false).Cut);
        // With no channel in the selection the key refuses the cut.
        QVERIFY(!Row_Key_Allowed(Row_Key::Cut, Span(0, 3), {}));
        // Row 0 may move down but takes no insert.
        QVERIFY(Row_Key_Allowed(Row_Key::Move_Down, {0}, {0}));
        QVERIFY(!Row_Key_Allowed(Row_Key::Insert, {0}, {0}));
    }

    void batchAdd()
    {
        // One bitmap per channel. Bit 3 puts channel 4 in list 3.
        QVector<quint32> bitmaps(1000, 0);
        bitmaps[4] = 1u << 3;
        // Channel 4 is already in list 3, so only channels 2 and 9 are collected.
        QCOMPARE(Collect_Channels_Not_In_List(3, {2, 4, 9}, bitmaps), (QList<int>{2, 9}));
        // 120 members plus 8 reaches 128 and is allowed, and 9 more would pass it. Adding zero
        // channels is refused whatever the count.
        QVERIFY(Batch_Add_Possible(120, 8));
        QVERIFY(!Batch_Add_Possible(120, 9));
        QVERIFY(!Batch_Add_Possible(128, 0));
        QVERIFY(!Batch_Add_Possible(10, 0));
        // The limit is not proportional to its argument: 100 gives 120, 300 gives 284 and 1000
        // gives 408.
        QCOMPARE(Batch_Add_List_Height_Limit(100), 120);
        QCOMPARE(Batch_Add_List_Height_Limit(300), 284);
        QCOMPARE(Batch_Add_List_Height_Limit(1000), 408);
        // The overlapping ranges 5-7 and 3-6 yield each row once, in ascending order.
        QCOMPARE(Rows_In_Ranges({{5, 7}, {3, 6}}), (QList<int>{3, 4, 5, 6, 7}));
    }
};

// Only plain functions and data are exercised, so no GUI application is created.
QTEST_GUILESS_MAIN(Tst_Channel_Row_Ops)
#include "tst_channel_row_ops.moc"
