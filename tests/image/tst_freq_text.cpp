// MHz texts to and from Hz, exact to the Hz.
#include <QtTest>

#include <QRandomGenerator>

#include "image/Freq_Text.h"

// Declaring the enums as metatypes lets them serve as QTest data columns.
Q_DECLARE_METATYPE(Mhz_Parse)
Q_DECLARE_METATYPE(Sub_Hz)

class Tst_Freq_Text : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<quint64>("hz");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("six") << quint64(438500000) << 6 << "438.500000";
        QTest::newRow("below one MHz") << quint64(5000) << 6 << "0.005000";
        QTest::newRow("zero") << quint64(0) << 6 << "0.000000";
        // 90499999 Hz with one decimal cuts to 90.4; the digits after it are dropped, not rounded
        // up to 90.5.
        QTest::newRow("one decimal drops the rest") << quint64(90499999) << 1 << "90.4";
        QTest::newRow("three") << quint64(146520500) << 3 << "146.520";
        // With zero decimals the point itself is left out, and 146.999999 still cuts to 146.
        QTest::newRow("no decimals, no point") << quint64(146999999) << 0 << "146";
        // 9999999999 Hz does not fit in 32 bits, and the text still keeps every Hz.
        QTest::newRow("beyond 32 bits") << quint64(9999999999) << 6 << "9999.999999";
    }
    void format()
    {
        QFETCH(quint64, hz);
        QFETCH(int, decimals);
        QTEST(Hz_To_Mhz_Text(hz, decimals), "text");
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Sub_Hz>("subHz");
        QTest::addColumn<Mhz_Parse>("result");
        QTest::addColumn<quint64>("hz");
        // Drop cuts digits below one Hz; Round rounds them half up.
        const Sub_Hz drop = Sub_Hz::Drop, round = Sub_Hz::Round;
        const Mhz_Parse ok = Mhz_Parse::Ok, nan = Mhz_Parse::Not_A_Number;
        QTest::newRow("decimals") << "146.5205" << drop << ok << quint64(146520500);
        // 145.1 gives exactly 145100000, which a binary floating-point reading times 1e6 might
        // miss.
        QTest::newRow("no float error") << "145.1" << drop << ok << quint64(145100000);
        QTest::newRow("blanks around") << " 100 " << drop << ok << quint64(100000000);
        QTest::newRow("leading point") << ".5" << drop << ok << quint64(500000);
        QTest::newRow("trailing point") << "145." << drop << ok << quint64(145000000);
        QTest::newRow("leading zeros") << "00145.5" << drop << ok << quint64(145500000);
        QTest::newRow("sub-Hz dropped") << "146.5200009" << drop << ok << quint64(146520000);
        // The seventh decimal 5 is half a Hz, so rounding lifts 146520000 to 146520001.
        QTest::newRow("sub-Hz half rounds up") << "146.5200005" << round << ok << quint64(146520001);
        QTest::newRow("sub-Hz below half") << "146.5200004" << round << ok << quint64(146520000);
        QTest::newRow("beyond 32 bits") << "4294.967296" << drop << ok << quint64(4294967296);
        // 10^12 + 1 MHz is refused as too large, and hz keeps its start value.
        QTest::newRow("too large") << "1000000000001" << drop << Mhz_Parse::Too_Large << quint64(7);
        QTest::newRow("empty") << "" << drop << nan << quint64(7);
        QTest::newRow("lone point") << "." << drop << nan << quint64(7);
        QTest::newRow("two points") << "1.2.3" << drop << nan << quint64(7);
        QTest::newRow("sign") << "-1" << drop << nan << quint64(7);
        QTest::newRow("exponent") << "1.4e2" << drop << nan << quint64(7);
        // A comma is no decimal point, and dropping it to read 1465 MHz would be wrong.
        QTest::newRow("comma") << "146,5" << drop << nan << quint64(7);  // not 1465 MHz
        QTest::newRow("inner blank") << "146 .5" << drop << nan << quint64(7);
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("١٤٥") << drop << nan << quint64(7);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Sub_Hz, subHz);
        // 7 marks an untouched result; every failing row expects hz still to be 7.
        quint64 hz = 7;
        QTEST(Parse_Mhz_Text(text, hz, subHz), "result");
        QTEST(hz, "hz");
    }

    // The reading that never refuses: a part that is no number counts as 0.
    void lenient_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mhz_Parse>("result");
        QTest::addColumn<quint64>("hz");
        const Mhz_Parse ok = Mhz_Parse::Ok;
        QTest::newRow("plain") << "145.5" << ok << quint64(145500000);
        QTest::newRow("whole") << "438" << ok << quint64(438000000);
        QTest::newRow("trailing point") << "145." << ok << quint64(145000000);
        QTest::newRow("leading point") << ".5" << ok << quint64(500000);
        QTest::newRow("seventh decimal dropped") << "438.5000009" << ok << quint64(438500000);
        // The second point spoils the fraction ".5.3", which then counts as 0, leaving 145 MHz.
        QTest::newRow("second point in the fraction") << "145.5.3" << ok << quint64(145000000);
        QTest::newRow("two points together") << "145..5" << ok << quint64(145000000);
        // Only six decimals count, so the second point after the seventh digit no longer affects
        // 145.123456.
        QTest::newRow("second point after six decimals") << "145.1234567.8" << ok << quint64(145123456);
        QTest::newRow("second point in the seventh place") << "340.629638.1" << ok << quint64(340629638);
        QTest::newRow("letters in the fraction") << "145.5abc" << ok << quint64(145000000);
        // The integer part "1x5" is no number and counts as 0; the fraction .5 still gives 500000
        // Hz.
        QTest::newRow("letters in the integer part") << "1x5.5" << ok << quint64(500000);
        QTest::newRow("letters") << "abc" << ok << quint64(0);
        QTest::newRow("empty") << "" << ok << quint64(0);
        QTest::newRow("lone point") << "." << ok << quint64(0);
        QTest::newRow("comma") << "145,5" << ok << quint64(0);
        QTest::newRow("blanks around") << " 145.5 " << ok << quint64(145500000);
        // Even the lenient reading refuses a value too large and leaves hz at 7.
        QTest::newRow("too large") << "1000000000001.5" << Mhz_Parse::Too_Large << quint64(7);
    }
    void lenient()
    {
        QFETCH(QString, text);
        quint64 hz = 7;
        QTEST(Read_Mhz_Text_Leniently(text, hz), "result");
        QTEST(hz, "hz");
        // Wherever the strict reading finds a number, the lenient one finds the same.
        quint64 strict = 0;
        // Only texts the strict reading accepts are compared, since the lenient one also turns
        // texts the strict one refuses into numbers.
        if (Parse_Mhz_Text(text, strict) == Mhz_Parse::Ok)
            QCOMPARE(hz, strict);
    }

    void formattedTextsReadBack()
    {
        // A fixed seed makes the 1000 values the same on every run.
        QRandomGenerator random(11);
        for (int i = 0; i < 1000; ++i) {
            // Values run below 10^10 Hz, beyond 32 bits, to test the wide range.
            const quint64 hz = random.bounded(Q_UINT64_C(10000000000));
            quint64 back = 0;
            // The default number of decimals must keep every Hz, since the text read back has to
            // equal the original value.
            QCOMPARE(Parse_Mhz_Text(Hz_To_Mhz_Text(hz), back), Mhz_Parse::Ok);
            QCOMPARE(back, hz);
        }
    }
};

QTEST_MAIN(Tst_Freq_Text)
#include "tst_freq_text.moc"
