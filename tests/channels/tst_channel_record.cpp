// Channel record codec and the per-channel bitmaps, without a window.
#include <QtTest>

#include "channels/core/Channel_Flags.h"
#include "channels/core/Channel_Record_Codec.h"
#include "lists/core/List_Codecs.h"

namespace C = Channel_Column;

class Tst_Channel_Record : public QObject
{
    Q_OBJECT
    Channel_Item_Lists Lists;

    // A row of C::Count empty strings, one per column, which the codec encodes as the defaults
    // checked in emptyRowEncodesDefaults.
    QStringList Empty_Row() const { return QStringList(QList<QString>(C::Count)); }
    // Fills every column except Scan_Mark, Zones and Scan_Lists, which stay empty, so that the
    // round trip in fullRowRoundTrips passes through each of the other fields.
    QStringList Full_Row() const
    {
        QStringList row = Empty_Row();
        row[C::Rx] = "438.500000";
        row[C::Tx] = "433.500000";
        row[C::Name] = QString::fromUtf8("中继 A");
        row[C::Offset_Mode] = "负差频";
        row[C::Offset] = "5.000000";
        row[C::Talkaround] = "倒频";
        row[C::Step] = "12.5k";
        row[C::Mode] = "AM-N";
        row[C::Power] = "中功";
        row[C::Rx_Only] = "只接收";
        row[C::Busy_Lockout] = "载波";
        row[C::Scrambler] = "3100";
        row[C::Compander] = "接收";
        row[C::Squelch] = "亚音或信令";
        row[C::Tone_Encode_Type] = "数字";
        row[C::Tone_Decode_Type] = "模拟反向";
        row[C::Encode_Tone] = "754";
        row[C::Decode_Tone] = "254.1";
        row[C::Dcs_Polarity] = "发反收正";
        row[C::Signalling] = "5-TONE";
        row[C::Ptt_Id] = "7";
        row[C::Two_Tone] = "15";
        row[C::Aprs_Rx] = "打开(静音)";
        return row;
    }

private slots:
    // Builds the item lists once before any test; every encode and decode call below takes Lists
    // to map between texts and codes.
    void initTestCase() { Lists.Build_Item_Lists(); }

    void emptyRowEncodesDefaults()
    {
        const QString hex = Encode_Channel_Row(Empty_Row(), Lists, 48);
        // A 48-byte record is 96 hex digits: here 72 zeros, byte 36 as 0x20, ten zero bytes and a
        // final 0xFF byte, so the defaults are not all zero.
        QCOMPARE(hex, QString(8 + 8 + 48 + 8, '0') + "20" + QString(20, '0') + "FF");
    }

    void fullRowRoundTrips()
    {
        const QString hex = Encode_Channel_Row(Full_Row(), Lists, 48);
        QCOMPARE(hex.size(), 96);
        QCOMPARE(hex.left(16), QStringLiteral("1A22FAA019D6AF60"));
        // Digits 64 to 71, bytes 32 to 35, carry the 5.000000 offset.
        QCOMPARE(hex.mid(64, 8), QStringLiteral("004C4B40"));
        // 36: minus | reverse << 2 | step 6 << 4; 37: AM-N | medium << 3 | RX only << 5 | carrier << 6
        QCOMPARE(hex.mid(72, 4), QStringLiteral("69AB"));
        // Decoding must give back each text Full_Row set, column by column, and the decoded texts
        // must encode to the very same hex, so the round trip loses nothing.
        const Decoded_Channel_Row row = Decode_Channel_Row(hex, Lists);
        QStringList expected = Full_Row();
        for (int c = 0; c < C::Count; ++c) {
            // These three columns are empty in Full_Row and are not compared, whatever decode puts
            // there.
            if (c == C::Scan_Mark || c == C::Zones || c == C::Scan_Lists)
                continue;
            QCOMPARE(row.Texts.at(c), expected.at(c));
        }
        QCOMPARE(Encode_Channel_Row(row.Texts, Lists, 48), hex);
        // Active: tones of a tone squelch, DCS polarity (digital encode), PTT ID (5-TONE);
        // dimmed: TX (not split), 2TONE (signalling is not 2-TONE).
        QCOMPARE(row.Dimmed, (1u << C::Tx) | (1u << C::Two_Tone));
    }

    void nameEncoding()
    {
        QStringList row = Empty_Row();
        row[C::Name] = "ABC";
        // ASCII "ABC" lands as bytes 41 42 43 at digits 16 to 63, a name field of 24 bytes, with
        // the rest of the field zero-filled.
        QCOMPARE(Encode_Channel_Row(row, Lists, 48).mid(16, 48), QStringLiteral("414243") + QString(42, '0'));
        // For decoding, the bytes after the name field are all F, while the zero bytes that follow
        // the name within it add no characters to the decoded name.
        QString rec = QString(16, '0') + "414243" + QString(42, '0') + QString(32, 'F');
        QCOMPARE(Decode_Channel_Row(rec, Lists).Texts.at(C::Name), QStringLiteral("ABC"));
    }

    // However long the name, the record keeps its length and the name is cut at a character.
    void recordLengthIsFixed_data()
    {
        // The stored values fit a 24-byte name field in UTF-8, cut before any character that would
        // cross its end: 30 ASCII letters keep 24; nine 3-byte characters (27 bytes) keep eight;
        // eleven 2-byte ones (22 bytes) leave no room for a 3-byte one; 22 letters leave 2 bytes,
        // too few for a 4-byte surrogate pair.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("30 ascii") << QString(30, 'x') << QString(24, 'x');
        QTest::newRow("9 chinese") << QString(9, QChar(0x4E2D)) << QString(8, QChar(0x4E2D));
        QTest::newRow("replacement chars") << QString(24, QChar(0xFFFD)) << QString(8, QChar(0xFFFD));
        QTest::newRow("11 two-byte + chinese") << QString(11, QChar(0xE9)) + QChar(0x4E2D) << QString(11, QChar(0xE9));
        QTest::newRow("surrogate pair at the edge") << QString(22, 'a') + QString::fromUcs4(U"\U0001F600") << QString(22, 'a');
    }
    void recordLengthIsFixed()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QStringList row = Empty_Row();
        row[C::Name] = name;
        // Whatever record length is asked for, 40, 48 or 64 bytes, the output has exactly twice as
        // many hex digits, so the name never changes the record's size.
        for (int len : {48, 40, 64}) {
            const QString hex = Encode_Channel_Row(row, Lists, len);
            QCOMPARE(hex.size(), 2 * len);
        }
        const QString hex = Encode_Channel_Row(row, Lists, 64);
        // In a 64-byte record, digits 94 to 127, bytes 47 to 63, are all F: the last byte of the
        // 48-byte layout and the 16 bytes past it.
        QCOMPARE(hex.mid(94), QString(34, 'F'));
        QCOMPARE(Decode_Channel_Row(hex, Lists).Texts.at(C::Name), stored);
    }

    void allFfRecordDecodes()
    {
        // An erased record, 48 bytes of 0xFF, must still decode to the fixed texts listed below,
        // one per field.
        const Decoded_Channel_Row row = Decode_Channel_Row(QString(96, 'F'), Lists);
        const QStringList &t = row.Texts;
        QCOMPARE(t.at(C::Rx), QStringLiteral("0.000000"));
        QCOMPARE(t.at(C::Tx), QStringLiteral("0.000000"));
        QCOMPARE(t.at(C::Name), QString());  // 0xFF ends the name: no replacement characters
        QCOMPARE(t.at(C::Offset_Mode), QStringLiteral("收发分离"));
        QCOMPARE(t.at(C::Talkaround), QStringLiteral("关闭"));
        QCOMPARE(t.at(C::Step), QStringLiteral("5k"));
        QCOMPARE(t.at(C::Mode), QStringLiteral("FM"));
        QCOMPARE(t.at(C::Power), QStringLiteral("低功"));
        QCOMPARE(t.at(C::Rx_Only), QStringLiteral("只接收"));
        QCOMPARE(t.at(C::Squelch), QStringLiteral("载波"));
        QCOMPARE(t.at(C::Encode_Tone), QStringLiteral("67.0"));
        QCOMPARE(t.at(C::Dcs_Polarity), QStringLiteral("反向"));
        QCOMPARE(t.at(C::Compander), QStringLiteral("收发"));
        QCOMPARE(t.at(C::Signalling), QStringLiteral("关闭"));
        QCOMPARE(t.at(C::Ptt_Id), QStringLiteral("关闭"));
        QCOMPARE(t.at(C::Scrambler), QStringLiteral("关闭"));
        QCOMPARE(t.at(C::Aprs_Rx), QStringLiteral("关闭"));
        QCOMPARE(t.at(C::Two_Tone), QStringLiteral("0"));
        QVERIFY(!(row.Dimmed & (1u << C::Tx)));  // offset mode 3: TX active
    }

    void stepAndToneCodes()
    {
        // Byte 36 = 0xD0: step code 13 shows "5k" and is written back as code 2.
        QString rec = QString(72, '0') + "D0" + QString(20, '0') + "FF";
        const Decoded_Channel_Row row = Decode_Channel_Row(rec, Lists);
        QCOMPARE(row.Texts.at(C::Step), QStringLiteral("5k"));
        // The written-back byte 36 is 0x20, step code 2 in the high nibble (2 << 4), where 0xD0
        // held 13 << 4.
        QCOMPARE(Encode_Channel_Row(row.Texts, Lists, 48).mid(72, 2), QStringLiteral("20"));
        // Decode tone code 5 under a reversed digital / reversed analogue decode type.
        rec = QString(72, '0') + "0000" + "00" + "04" + "00" + "05" + QString(10, '0') + "FF";
        // Byte 39 is 0x04 and byte 41 holds tone code 5; under this decode type the code shows as
        // the three-digit "036".
        QCOMPARE(Decode_Channel_Row(rec, Lists).Texts.at(C::Decode_Tone), QStringLiteral("036"));
        // Digit 79 is the low digit of byte 39, turning it from 0x04 to 0x03; the same code 5 then
        // shows as the decimal tone "79.7".
        rec[79] = '3';
        QCOMPARE(Decode_Channel_Row(rec, Lists).Texts.at(C::Decode_Tone), QStringLiteral("79.7"));
    }

    void flagBitmaps_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<quint32>("bitmap");
        QTest::addColumn<QString>("text");
        // Each set bit in the bitmap is a cleared bit in the hex, and the bytes run low first:
        // "FEFDFFFF" clears bit 0 of byte 0 and bit 1 of byte 1, giving bits 0 and 9, 0x201.
        QTest::newRow("none") << "FFFFFFFF" << 0u << "";
        QTest::newRow("zone 0") << "FEFFFFFF" << 1u << "0,";
        QTest::newRow("0 and 2") << "FAFFFFFF" << 5u << "0,2,";
        QTest::newRow("0 and 9") << "FEFDFFFF" << 0x201u << "0,9,";
        QTest::newRow("31") << "FFFFFF7F" << 0x80000000u << "31,";
        QTest::newRow("all") << "00000000" << 0xFFFFFFFFu << "";
    }
    void flagBitmaps()
    {
        QFETCH(QString, hex);
        QFETCH(quint32, bitmap);
        QFETCH(QString, text);
        QCOMPARE(Hex_To_Flag_Bitmap(hex), bitmap);
        QCOMPARE(Flag_Bitmap_To_Hex(bitmap), hex);
        // With every bit set the text is not compared; the "all" row has no expected text.
        if (bitmap != 0xFFFFFFFFu)
            QCOMPARE(Flag_Bitmap_To_Text(bitmap), text);
    }

    void flagEdgeTexts()
    {
        // An empty string gives 0, although a bad byte counts as 0x00, so missing bytes are not
        // read as 0x00; with "ZZFFFFFF" only byte 0 is bad, and only bits 0 to 7 come out set.
        QCOMPARE(Hex_To_Flag_Bitmap(QString()), 0u);
        QCOMPARE(Hex_To_Flag_Bitmap("ZZFFFFFF"), 0xFFu);  // a bad byte counts as 0x00
    }

    void presenceAndScanMarks()
    {
        QString present(256, '0');
        // Present bits run low bit first within a byte: channel 3 is 0x08 and channel 7 is 0x80 of
        // byte 0, giving "88".
        Set_Memory_Channel_Present_Bit(present, 3, true);
        Set_Memory_Channel_Present_Bit(present, 7, true);
        QCOMPARE(present.left(4), QStringLiteral("8800"));
        Set_Memory_Channel_Present_Bit(present, 3, false);
        QCOMPARE(present.left(2), QStringLiteral("80"));
        Set_Memory_Channel_Present_Bit(present, 1000, true);  // records beyond the memory channels are never set
        // Channel 1000 would fall in byte 1000 / 8 = 125, digits 250 and 251, which stay zero.
        QCOMPARE(present.mid(250, 2), QStringLiteral("00"));
        QVERIFY(Get_Present_Bit(present, 7));
        // A byte that is no hex reads as not present.
        QVERIFY(!Get_Present_Bit("ZZ", 0));

        QString marks(512, 'F');
        // Scan marks take two bits per channel, four channels to a byte: channel 5 is byte 1 at
        // bits 2 and 3, and writing 2 (binary 10) into 0xFF gives 0xFB.
        Set_Scan_Mark_Code(marks, 5, 2);
        QCOMPARE(marks.mid(2, 2), QStringLiteral("FB"));  // bits 2-3 of byte 1 hold 2
        QCOMPARE(Get_Scan_Mark_Code(marks, 5), quint8(2));
        // Channel 4 shares byte 1 but keeps its bits at binary 11, so writing channel 5 leaves it
        // alone.
        QCOMPARE(Get_Scan_Mark_Code(marks, 4), quint8(3));
    }

    void memberCounts()
    {
        // 16384 hex digits make 8192 bytes; each list takes 512 digits, 128 slots of four digits
        // each, and an FFFF slot is not a member.
        QString table(16384, 'F');
        for (int k = 0; k < 128; ++k)  // list 1: slots 0000..007F
            table.replace(512 + 4 * k, 4, QString::number(k, 16).rightJustified(4, '0').toUpper());
        table.replace(1024, 4, "03E7");  // list 2: channel 999 counts
        table.replace(1028, 4, "03E8");  // 1000 does not
        table.replace(1032, 4, "00G1");  // nor a slot that is no number
        const QVector<int> counts = List_Codec::Count_List_Members(table);
        QCOMPARE(counts.at(0), 0);
        QCOMPARE(counts.at(1), 128);
        QCOMPARE(counts.at(2), 1);
        // 514 digits end one byte into list 1, before even its first slot is whole.
        QCOMPARE(List_Codec::Count_List_Members(table.left(514)).at(1), 0);  // a short read counts nothing
    }
};

QTEST_MAIN(Tst_Channel_Record)
#include "tst_channel_record.moc"
