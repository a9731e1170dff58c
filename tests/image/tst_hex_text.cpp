// Hex-text helpers: numbers, bits, texts and fields to and from digit pairs.
#include <QtTest>

#include "image/Hex_Text.h"

class Tst_Hex_Text : public QObject
{
    Q_OBJECT
private slots:
    void numbers()
    {
        QCOMPARE(To_Hex_String(255, 2), QString("FF"));
        QCOMPARE(To_Hex_String(255, 4), QString("00FF"));
        // The width is only a minimum: 4096 needs four digits even though two are asked.
        QCOMPARE(To_Hex_String(4096, 2), QString("1000"));
        // A negative width pads on the right: 10 becomes A followed by three zeros.
        QCOMPARE(To_Hex_String(10, -4), QString("A000"));
        QCOMPARE(To_Hex_String(10, 0), QString("A"));
        QCOMPARE(To_Hex_String(quint32(-1), 2), QString("FFFFFFFF"));
        // Only the low byte counts: 0x1234 gives 34.
        QCOMPARE(Byte_To_Hex_String(0x1234, 2), QString("34"));
    }

    void bits()
    {
        // Bit 7 of the pair 80 is its high bit; bits 0 to 6 are clear and bit 8 lies in a pair the
        // text lacks.
        const QString h = "80";
        for (quint32 bit = 0; bit < 7; ++bit)
            QVERIFY(!Get_Hex_Bit(h, bit));
        QVERIFY(Get_Hex_Bit(h, 7));
        QVERIFY(!Get_Hex_Bit(h, 8));
        QVERIFY(!Get_Hex_Bit("8", 3));  // incomplete pair

        QString t = "00ZZ80";
        // Bit 8 is bit 0 of the second pair, so ZZ becomes 01.
        Set_Hex_Bit(t, 8, true);  // a pair that is not hex becomes 00 with the bit applied
        QCOMPARE(t, QString("0001" "80"));
        // Bit 23 is the high bit of the third pair, so 80 becomes 00.
        Set_Hex_Bit(t, 23, false);
        QCOMPARE(t, QString("000100"));
        Set_Hex_Bit(t, 0, true);
        QCOMPARE(t, QString("010100"));
        Set_Hex_Bit(t, 40, true);  // outside the text: unchanged, nothing grows
        QCOMPARE(t, QString("010100"));
    }

    void reverse()
    {
        QCOMPARE(Reverse_Hex_Bytes("123456"), QString("563412"));
        // With an odd length the first digit stands alone: A | BC reversed is BC A.
        QCOMPARE(Reverse_Hex_Bytes("ABC"), QString("BCA"));
        QCOMPARE(Reverse_Hex_Bytes(""), QString(""));
    }

    void texts()
    {
        QCOMPARE(Latin1_To_Hex_String("Az"), QString("417a"));
        // A character outside Latin-1 is written as 3f, a question mark.
        QCOMPARE(Latin1_To_Hex_String(QString::fromUtf8("\xe6\x97\xa5")), QString("3f"));
        QCOMPARE(Hex_To_Local8Bit_String("41 42"), QString("AB"));
        QCOMPARE(Hex_To_Local8Bit_String("410042"), QString("A") + QChar(0) + QString("B"));
        // A pair that is no hex gives a NUL character rather than ending the text.
        QCOMPARE(Hex_To_Local8Bit_String("4G"), QString(QChar(0)));
        // A lone last digit is dropped.
        QCOMPARE(Hex_To_Local8Bit_String("414"), QString("A"));
        // Long input is not cut.
        QCOMPARE(Hex_To_Local8Bit_String(QString("41").repeated(3000)).size(), 3000);

        // Each character takes four digits, low byte first: 6D51 is U+516D.
        QCOMPARE(Hex_To_Ucs4_String("41006D51"), QString("A") + QChar(0x516D));
        // The unit "4 00", which has a blank in it, reads as NUL, and the next unit still reads
        // normally.
        QCOMPARE(Hex_To_Ucs4_String("4 006D51"), QString(QChar(0)) + QChar(0x516D));
        QCOMPARE(Ucs4_To_Hex_String(QString("A") + QChar(0x516D)), QString("41006D51"));
        const QString text = QString::fromUtf8("Zq\xe5\x85\xad!");
        QCOMPARE(Hex_To_Ucs4_String(Ucs4_To_Hex_String(text)), text);
    }

    void padding()
    {
        QString h = "ABC";
        // The width counts bytes: two bytes is four digits, so one 0 is added; asking for less
        // never shortens the text.
        Pad_Hex_Bytes(h, 2);
        QCOMPARE(h, QString("ABC0"));
        Pad_Hex_Bytes(h, 1);
        QCOMPARE(h, QString("ABC0"));
        // The width counts digits here; a negative width leaves the text as it is.
        Pad_Hex_Text(h, 6);
        QCOMPARE(h, QString("ABC000"));
        Pad_Hex_Text(h, -1);
        QCOMPARE(h, QString("ABC000"));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Offset and length count bytes: "12" grows to three bytes, and the value "a" is filled on
        // the right to A0 and written in upper case.
        QTest::newRow("grows and fills right") << "12" << 2 << 1 << "a" << "1200A0";
        // The value is cut to one byte, so only 12 lands at byte 1.
        QTest::newRow("cut to length") << "FFFFFF" << 1 << 1 << "1234" << "FF12FF";
        QTest::newRow("two bytes inside") << "0011223344" << 1 << 2 << "abcd" << "00ABCD3344";
        // A negative offset or a zero length leaves the text unchanged.
        QTest::newRow("negative offset") << "FF" << -1 << 1 << "00" << "FF";
        QTest::newRow("zero length") << "FF" << 0 << 0 << "00" << "FF";
    }
    void fields()
    {
        QFETCH(QString, hex);
        QFETCH(int, offset);
        QFETCH(int, length);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Write_Hex_Field(hex, offset, length, value);
        QCOMPARE(hex, expected);
    }
};

QTEST_GUILESS_MAIN(Tst_Hex_Text)
#include "tst_hex_text.moc"
