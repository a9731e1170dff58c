// Snapping typed frequencies onto the channel raster.
#include <QtTest>

#include "image/Frequency_Snap.h"

namespace
{
// Two channel steps, 2500 and 3125 Hz.
const qint32 Steps[] = {2500, 3125};
// A single listed remainder for the 8.33 raster.
const qint32 Raster_833[] = {8333};
}

class Tst_Frequency_Snap : public QObject
{
    Q_OBJECT
private slots:
    void snap_data()
    {
        QTest::addColumn<qint32>("freq");
        QTest::addColumn<bool>("with833");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("nearest below") << 145001000 << false << 145000000;
        // 145001250 lies 1250 from 145000000 and 1250 from 145002500, and of such equal candidates
        // the first is kept.
        QTest::newRow("tie keeps first candidate") << 145001250 << false << 145000000;
        // 145003100 is 25 from the 3125 raster point 145003125, nearer than any 2500 point.
        QTest::newRow("second step closer") << 145003100 << false << 145003125;
        QTest::newRow("already on raster") << 145006250 << false << 145006250;
        QTest::newRow("below range gives limit") << 100000001 << false << 108000001;
        QTest::newRow("above range gives limit") << 600000000 << false << 585000000;
        // 145008330 is 3 from 145008333, nearer than any step point.
        QTest::newRow("digits left off reach 8.33 raster") << 145008330 << true << 145008333;
        // 145008500 is 167 from 145008333 but 875 from 145009375 and 1000 from 145007500.
        QTest::newRow("remainder phase beats steps") << 145008500 << true << 145008333;
        // 145009000 is 375 from 145009375 and 667 from 145008333, so the step wins.
        QTest::newRow("step beats remainder") << 145009000 << true << 145009375;
        QTest::newRow("listed remainder kept") << 145108333 << true << 145108333;
    }
    void snap()
    {
        QFETCH(qint32, freq);
        QFETCH(bool, with833);
        QFETCH(qint32, expected);
        QCOMPARE(Snap_Frequency(freq, 108000001, 585000000, Steps, 2, Raster_833, with833 ? 1 : 0), expected);
    }

    void noListsOrNoCandidateKeepsFrequency()
    {
        QCOMPARE(Snap_Frequency(145001234, 0, 500000000, nullptr, 0, nullptr, 0), 145001234);
        // The only raster values around lie outside the range: the frequency stays as typed.
        QCOMPARE(Snap_Frequency(145001000, 145000500, 145002000, Steps, 2, nullptr, 0), 145001000);
        // Near the top of the number range nothing overflows.
        const qint32 big = 2147483000;
        // 2147482500 is the 2500 point below 2147483000, and the points above it lie past the
        // qint32 maximum.
        QCOMPARE(Snap_Frequency(big, 0, 2147483647, Steps, 2, Raster_833, 1), 2147482500);
    }

    void validity()
    {
        // With no steps and no remainders no frequency is valid.
        QVERIFY(!Is_Valid_Frequency(145000000, nullptr, 0, nullptr, 0));
        QVERIFY(Is_Valid_Frequency(145003125, Steps, 2, nullptr, 0));
        QVERIFY(!Is_Valid_Frequency(145001000, Steps, 2, nullptr, 0));
        QVERIFY(Is_Valid_Frequency(145008333, nullptr, 0, Raster_833, 1));
    }
};

QTEST_GUILESS_MAIN(Tst_Frequency_Snap)
#include "tst_frequency_snap.moc"
