// Codecs of the zone and scan-list blocks and of the scan-edge block, without a window.
#include <QtTest>

#include "image/Block_View.h"
#include "lists/core/List_Codecs.h"
#include "lists/core/Scan_Edge_Codec.h"
#include "tests/lists/List_Test_Image.h"

using namespace List_Codec;

namespace
{
// Upper-case hex digits, two per byte, the text form the list codecs read and write.
QString Hex_Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The hex of a name field: the text followed by pad bytes up to Name_Bytes.
QString Name_Field(const QByteArray &text, char pad)
{
    return Hex_Of(text + QByteArray(Name_Bytes - text.size(), pad));
}

// A selection block of 512 bytes whose every byte is distinct from what the codec writes,
// so any stray write shows.
QString Noise_Block()
{
    QByteArray bytes(Select_Block_Bytes, '\0');
    // The value wraps modulo 256 and 7 is odd, so the pattern repeats only every 256 bytes and no
    // two neighbouring bytes are equal.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0x11 + i * 7);
    return Hex_Of(bytes);
}

void Set_Hex_Byte(QString &hex, int offset, int value)
{
    // Edits one byte of a hex block through Block_View and stores the changed text back.
    Block_View view(hex);
    view.Set_Byte(offset, value);
    hex = view.Hex();
}

void Put_Record(QByteArray &block, int i, const QByteArray &record)
{
    // Record i starts at Header_Bytes + Record_Bytes * i, matching the 16 + 36 * i offsets the
    // tests read records from.
    block.replace(Scan_Edge_Codec::Header_Bytes + Scan_Edge_Codec::Record_Bytes * i, record.size(), record);
}
}  // namespace

class Tst_List_Codecs : public QObject
{
    Q_OBJECT
private slots:
    // Decoding treats 0x00 and 0xFF padding alike, accepts lower-case digits and fields shorter
    // than Name_Bytes, and eight three-byte characters fill all 24 bytes with no padding at all.
    void nameDecoding_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("zero padded") << Name_Field("AB", '\0') << "AB";
        // 0xFF padding used to load as replacement characters; it is padding like 0x00.
        QTest::newRow("ff padded, 2 letters") << Name_Field("AB", char(0xFF)) << "AB";
        QTest::newRow("ff padded, 3 letters") << Name_Field("ABC", char(0xFF)) << "ABC";
        QTest::newRow("erased 00") << Name_Field("", '\0') << "";
        QTest::newRow("erased ff") << Name_Field("", char(0xFF)) << "";
        const QByteArray cjk = QString::fromUtf8("区域名称八个字符").toUtf8();
        QTest::newRow("24 bytes, no padding") << Hex_Of(cjk) << QString::fromUtf8("区域名称八个字符");
        QTest::newRow("lower-case digits") << Name_Field("Zz", '\0').toLower() << "Zz";
        QTest::newRow("short field") << QStringLiteral("4142") << "AB";
        // The zero byte after the first two ends the name, so the two bytes after it are ignored.
        QTest::newRow("ends at first zero") << QString("4142004344").leftJustified(48, '0') << "AB";
    }
    void nameDecoding()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QCOMPARE(Decode_List_Name(field), name);
    }

    void nameEncodingRoundTrips()
    {
        // Encoding pads with zero bytes to the full field of 48 hex digits; eight three-byte
        // characters take exactly 24 bytes, and a ninth would need 27.
        QCOMPARE(Encode_List_Name("AB"), Name_Field("AB", '\0'));
        QCOMPARE(Encode_List_Name(""), Name_Field("", '\0'));
        const QString cjk = QString::fromUtf8("区域名称八个字符");
        QCOMPARE(Decode_List_Name(Encode_List_Name(cjk)), cjk);
        // A ninth three-byte character does not fit and is cut whole.
        QCOMPARE(Decode_List_Name(Encode_List_Name(cjk + QString::fromUtf8("九"))), cjk);
        QCOMPARE(Encode_List_Name(cjk).size(), 48);
    }

    void limitNameUtf8Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        // Names are cut to 24 UTF-8 bytes at a character boundary: 22 letters plus a four-byte
        // emoji would need 26 bytes so the emoji goes whole, 20 plus 4 fits exactly, and twelve
        // two-byte letters fill the 24 bytes so the final x is dropped.
        QTest::newRow("24 ascii") << QString(24, 'a') << QString(24, 'a');
        QTest::newRow("25 ascii") << QString(25, 'a') << QString(24, 'a');
        QTest::newRow("9 cjk") << QString::fromUtf8("一二三四五六七八九") << QString::fromUtf8("一二三四五六七八");
        QTest::newRow("surrogate pair kept whole") << QString(22, 'a') + QString::fromUtf8("😀")
                                                   << QString(22, 'a');
        QTest::newRow("pair fits") << QString(20, 'a') + QString::fromUtf8("😀") << QString(20, 'a') + QString::fromUtf8("😀");
        QTest::newRow("two-byte") << QString(12, QChar(0xE9)) + "x" << QString(12, QChar(0xE9));
    }
    void limitNameUtf8Bytes()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(Limit_Name_Utf8_Bytes(text), cut);
    }

    void zoneSelectRead_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<quint32>("a");
        QTest::addColumn<quint32>("b");
        // The 32-bit A and B masks at bytes 66 and 70 count only when byte 74 holds 0x5A; without
        // that mark, bytes 0 and 1 are read as single bit indexes for A and B.
        QString marked = Noise_Block();
        Write_Mask_To_Hex(marked, 66, 0x80000001u);
        Write_Mask_To_Hex(marked, 70, 0x00000220u);
        Set_Hex_Byte(marked, 74, 0x5A);
        QTest::newRow("marked masks") << marked << 0x80000001u << 0x220u;
        QString legacy = Noise_Block();
        Set_Hex_Byte(legacy, 0, 0x03);
        Set_Hex_Byte(legacy, 1, 0xFF);
        Set_Hex_Byte(legacy, 74, 0x00);
        // Index 3 gives A = 1 << 3 = 8, and 0xFF in byte 1 gives an empty B.
        QTest::newRow("legacy index") << legacy << 0x8u << 0u;
        // An empty block reads as bit 0 on both sides.
        QTest::newRow("missing block") << QString() << 1u << 1u;
        // Byte 0 is 0x20, index 32, outside the 32 bits, so A is empty; byte 1 is 5, so B = 1 << 5
        // = 0x20.
        QTest::newRow("index 32 is empty") << QStringLiteral("2005") << 0u << 0x20u;
    }
    void zoneSelectRead()
    {
        QFETCH(QString, block);
        QFETCH(quint32, a);
        QFETCH(quint32, b);
        const Ab_Masks masks = Read_Zone_Select_Masks(block);
        QCOMPARE(masks.A, a);
        QCOMPARE(masks.B, b);
    }

    void zoneSelectWriteTouchesOnlyItsBytes()
    {
        const QString before = Noise_Block();
        QString block = before;
        // Bits 5 and 9: byte 0 takes the lowest set index 5, byte 1 takes 0xFF for the empty B,
        // bytes 66 to 73 take 0x220 and 0 least significant byte first, byte 74 takes the 0x5A
        // mark, and every other byte keeps its noise.
        Write_Zone_Select_Masks(block, {(1u << 5) | (1u << 9), 0});
        QCOMPARE(block.size(), 1024);
        QCOMPARE(block.mid(0, 4), QStringLiteral("05FF"));
        QCOMPARE(block.mid(132, 16), QStringLiteral("2002000000000000"));
        QCOMPARE(block.mid(148, 2), QStringLiteral("5A"));
        for (int b = 0; b < Select_Block_Bytes; ++b)
            if (b > 1 && (b < 66 || b > 74))
                QCOMPARE(block.mid(2 * b, 2), before.mid(2 * b, 2));
        const Ab_Masks back = Read_Zone_Select_Masks(block);
        QCOMPARE(back.A, (1u << 5) | (1u << 9));
        QCOMPARE(back.B, 0u);
        // A short block is padded with zero bytes.
        QString empty;
        // An empty string grows to the full 512 bytes, 1024 digits, with 0xFF index bytes for the
        // two empty masks.
        Write_Zone_Select_Masks(empty, {0, 0});
        QCOMPARE(empty.left(4), QStringLiteral("FFFF"));
        QCOMPARE(empty.size(), 1024);
    }

    void bandScanRead_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<quint32>("a");
        // Three forms share one block: a 32-bit mask at byte 34 marked by 0x53 at byte 42, a
        // 16-bit mask at byte 18 marked by 0x53 at byte 22, and a single bit index in byte 0; the
        // 32-bit form wins when both marks are set.
        QString wide(1024, '0');
        Write_Mask_To_Hex(wide, 34, 0x80000001u);
        Set_Hex_Byte(wide, 42, 0x53);
        Write_Mask16_To_Hex(wide, 18, 0x4);
        Set_Hex_Byte(wide, 22, 0x53);
        QTest::newRow("32-bit form wins") << wide << 0x80000001u;
        QString narrow(1024, '0');
        Set_Hex_Byte(narrow, 18, 0x01);
        Set_Hex_Byte(narrow, 19, 0x80);
        Set_Hex_Byte(narrow, 22, 0x53);
        Write_Mask_To_Hex(narrow, 34, 0xFFFFFFFFu);
        // Bytes 01 80 at byte 18, read least significant first, give 0x8001; the all-ones 32-bit
        // mask has no mark at byte 42 and is ignored.
        QTest::newRow("16-bit form") << narrow << 0x8001u;
        QString legacy(1024, '0');
        Set_Hex_Byte(legacy, 0, 0x05);
        QTest::newRow("legacy 5") << legacy << 0x20u;
        Set_Hex_Byte(legacy, 0, 0x20);
        // Index 32 and 0xFF both fall outside 0 to 31 and give an empty mask.
        QTest::newRow("legacy 32") << legacy << 0u;
        Set_Hex_Byte(legacy, 0, 0xFF);
        QTest::newRow("legacy ff") << legacy << 0u;
        QTest::newRow("missing") << QString() << 1u;
    }
    void bandScanRead()
    {
        QFETCH(QString, block);
        QFETCH(quint32, a);
        QCOMPARE(Read_Band_Scan_Mask(block, 0), a);
    }

    void bandScanWriteAllForms()
    {
        const QString before = Noise_Block();
        QString block = before;
        // Bits 3 and 20 are written in all three forms: byte 0 holds index 3, the 16-bit form
        // holds only 0x0008 because bit 20 does not fit, and the 32-bit form holds 0x00100008;
        // reading back prefers the full 32-bit value.
        Write_Band_Scan_Masks(block, {(1u << 3) | (1u << 20), 0});
        QCOMPARE(block.mid(0, 4), QStringLiteral("03FF"));
        QCOMPARE(block.mid(36, 10), QStringLiteral("0800000053"));
        QCOMPARE(block.mid(68, 18), QStringLiteral("080010000000000053"));
        for (int b = 0; b < Select_Block_Bytes; ++b)
            if ((b >= 2 && b <= 17) || (b >= 23 && b <= 33) || b >= 43)
                QCOMPARE(block.mid(2 * b, 2), before.mid(2 * b, 2));
        QCOMPARE(Read_Band_Scan_Mask(block, 0), (1u << 3) | (1u << 20));
        QCOMPARE(Read_Band_Scan_Mask(block, 1), 0u);

        // With bit 20 alone, byte 0 holds index 20 (0x14) and the 16-bit mask is zero, yet the
        // read still returns bit 20 from the 32-bit form.
        Write_Band_Scan_Masks(block, {1u << 20, 0});
        QCOMPARE(block.mid(0, 2), QStringLiteral("14"));
        QCOMPARE(block.mid(36, 4), QStringLiteral("0000"));
        QCOMPARE(Read_Band_Scan_Mask(block, 0), 1u << 20);
    }

    void listsInUseTakeTheLargerSide()
    {
        // Flags: channel 0 in zones 0 and 2, channel 1 in zone 2 (inverted, LSB first).
        QString flags = QString(8000, 'F');
        flags.replace(0, 8, "FAFFFFFF");
        flags.replace(8, 8, "FBFFFFFF");
        QString lists = QString(16384, 'F');
        lists.replace(512 * 5, 4, "0007");
        lists.replace(512 * 5 + 8, 4, "03E8");  // 1000: no channel
        lists.replace(512 * 2, 4, "0000");
        // Zone 2 has two channels by flags and one by slot, giving 2; zone 5 has no flags but one
        // real slot, giving 1, since slot value 1000 names no channel; zone 0 comes from flags
        // alone.
        const QVector<int> counts = Count_Lists_In_Use(flags, lists);
        QCOMPARE(counts.at(0), 1);
        QCOMPARE(counts.at(2), 2);
        QCOMPARE(counts.at(5), 1);
        QCOMPARE(counts.at(1), 0);
        // Empty flag and list texts give a count of 0.
        QCOMPARE(Count_Lists_In_Use(QString(), QString()).at(0), 0);
        // A word cut short at the end of the returned text names no list.
        QCOMPARE(Count_Lists_In_Use(QStringLiteral("0000"), QString()).at(0), 0);
    }

    void fullnessFollowsTheSlots()
    {
        // Flags name zone 3 for 128 channels, but its list holds only 127 of them: the list
        // has a free slot, so it is not full, whatever the flags say.
        QString flags;
        for (int ch = 0; ch < 128; ++ch)
            flags += QStringLiteral("F7FFFFFF");
        QString lists = QString(16384, 'F');
        for (int ch = 0; ch < 127; ++ch)
            lists.replace(512 * 3 + 4 * ch, 4, Slot_Text(ch));
        // Count_List_Members counts only the filled slots, 127, while Count_Lists_In_Use takes the
        // larger of that and the 128 flagged channels.
        QCOMPARE(Count_List_Members(lists).at(3), 127);
        QCOMPARE(Count_Lists_In_Use(flags, lists).at(3), 128);
        // The other way round, a list whose 128 slots are taken is full without a single flag.
        for (int ch = 0; ch < 128; ++ch)
            lists.replace(512 * 4 + 4 * ch, 4, Slot_Text(200 + ch));
        // List 4 holds channels 200 to 327 in all 128 of its slots.
        QCOMPARE(Count_List_Members(lists).at(4), 128);
    }

    void slotAddAndRemove()
    {
        QString list = Empty_List();
        for (int k = 0; k < 5; ++k)
            list.replace(4 * k, 4, Slot_Text(k + 1));
        list.replace(4 * 7, 4, "03e7");
        // Writes the value C, that is 12, into the first slot that holds FFFF, which is slot 5
        // after the five filled ones.
        ReplaceResult r = Find_And_Replace_First_Value(list, "C", "FFFF");
        QVERIFY(r.found);
        QCOMPARE(r.index, 5);
        QCOMPARE(Slot_Value(list, 5), 12);

        QList<int> positions;
        list.replace(4 * 9, 4, "03E7");
        // Every slot equal to 3e7, compared without regard to case, is replaced by FFFF and its
        // index recorded; the whole list comes back in upper case.
        list = Find_And_Replace_ScanList_CH(list, "3e7", "FFFF", positions);
        QCOMPARE(positions, QList<int>({7, 9}));
        QCOMPARE(list, list.toUpper());
        QCOMPARE(Slot_Value(list, 7), Slot_Empty);
        QCOMPARE(Slot_Value(list, 4), 5);

        QString full(List_Digits, '0');
        const QString before = full;
        // A list of all-zero slots has no FFFF slot, so nothing is found and the text is left as
        // it was.
        QVERIFY(!Find_And_Replace_First_Value(full, "0001", "FFFF").found);
        QCOMPARE(full, before);
        QString empty;
        QVERIFY(!Find_And_Replace_First_Value(empty, "0001", "FFFF").found);
    }

    void rowOperationsKeepTheLength()
    {
        QString list = Empty_List();
        for (int k = 0; k < 6; ++k)
            list.replace(4 * k, 4, Slot_Text(10 + k));
        // Deleting slots 1 and 3 closes the gaps and leaves empty slots at the end, so the length
        // stays List_Digits.
        Delete_Slots(list, {1, 3});
        QCOMPARE(list.size(), List_Digits);
        QCOMPARE(Slot_Values(list).mid(0, 5), QVector<int>({10, 12, 14, 15, Slot_Empty}));
        // Inserting an empty slot at 1 shifts the later values down by one while the text keeps
        // its length.
        Insert_Empty_Slot(list, 1);
        QCOMPARE(list.size(), List_Digits);
        QCOMPARE(Slot_Values(list).mid(0, 3), QVector<int>({10, Slot_Empty, 12}));
        Swap_Slots(list, 0, 2);
        QCOMPARE(Slot_Values(list).mid(0, 3), QVector<int>({12, Slot_Empty, 10}));
    }

    // ---- scan edges ----

    void edgeHeaderTest_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("valid");
        // The default block passes; the version in byte 4 may be 1 but not 3, changing byte 3 of
        // the fixed header text fails, and a 5-byte block is too short.
        QByteArray b = Scan_Edge_Codec::Make_Default_Block();
        QTest::newRow("default") << b << true;
        b[4] = 1;
        QTest::newRow("version 1") << b << true;
        b[4] = 3;
        QTest::newRow("version 3") << b << false;
        QByteArray magic = Scan_Edge_Codec::Make_Default_Block();
        magic[3] = '2';
        QTest::newRow("magic") << magic << false;
        QTest::newRow("short") << QByteArray("EDG1\x02") << false;
    }
    void edgeHeaderTest()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, valid);
        QCOMPARE(Scan_Edge_Codec::Is_Scan_Edge_Block_Header_Valid(block), valid);
    }

    void edgeRecordDecoding_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("low");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("mode");
        // Invalid records decode to an empty name and low frequency with step 2 and mode 0: step 4
        // with mode 1, low above high, a low edge of 100 MHz, step 12 and an all-0xFF record; mode
        // 7 is read as 0.
        QTest::newRow("plain") << Edge_Record("AIR", 118000000, 137000000, 9, 2) << "AIR" << "118.000000" << 9 << 2;
        QTest::newRow("mode 7 reads as FM") << Edge_Record("X", 144000000, 146000000, 2, 7) << "X" << "144.000000" << 2 << 0;
        QTest::newRow("8.33k with FM invalid") << Edge_Record("X", 144000000, 146000000, 4, 1) << "" << "" << 2 << 0;
        QTest::newRow("8.33k with AM") << Edge_Record("X", 118000000, 137000000, 4, 3) << "X" << "118.000000" << 4 << 3;
        QTest::newRow("low equals high") << Edge_Record("X", 146000000, 146000000, 0, 0) << "X" << "146.000000" << 0 << 0;
        QTest::newRow("low above high") << Edge_Record("X", 146000001, 146000000, 0, 0) << "" << "" << 2 << 0;
        QTest::newRow("below left limit") << Edge_Record("X", 100000000, 146000000, 0, 0) << "" << "" << 2 << 0;
        QTest::newRow("step 12") << Edge_Record("X", 144000000, 146000000, 12, 0) << "" << "" << 2 << 0;
        // 0xFF after a name is padding, not text.
        QTest::newRow("ff padded name") << Edge_Record("AB", 144000000, 146000000, 2, 0, char(0xFF)) << "AB" << "144.000000" << 2 << 0;
        // With no name, the default passed to Decode_Record, here Edge 5, is used.
        QTest::newRow("no name") << Edge_Record("", 144000000, 146000000, 2, 0, char(0xFF)) << "Edge 5" << "144.000000" << 2 << 0;
        QTest::newRow("empty record") << QByteArray(36, char(0xFF)) << "" << "" << 2 << 0;
    }
    void edgeRecordDecoding()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        QFETCH(QString, low);
        QFETCH(int, step);
        QFETCH(int, mode);
        bool ok = false;
        // For a full 36-byte record ok is set even when the row is invalid; the 35-byte record is
        // the case that clears it.
        const Scan_Edge_Codec::Edge_Row row = Scan_Edge_Codec::Decode_Record(record, {}, "Edge 5", &ok);
        QVERIFY(ok);
        QCOMPARE(row.Name, name);
        QCOMPARE(row.Low, low);
        QCOMPARE(row.Step, step);
        QCOMPARE(row.Mode, mode);
        Scan_Edge_Codec::Decode_Record(record.left(35), {}, "", &ok);
        QVERIFY(!ok);
    }

    void mhzParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("hz");
        QTest::newRow("exact") << "146.5205" << true << 146520500u;
        // Frequencies are rounded to the nearest hertz with a half rounding up: 146520000.5 Hz
        // gives 146520001, and 146520000.4 Hz gives 146520000.
        QTest::newRow("half hertz rounds up") << "146.5200005" << true << 146520001u;
        QTest::newRow("below half") << "146.5200004" << true << 146520000u;
        QTest::newRow("integer") << " 100 " << true << 100000000u;
        QTest::newRow("leading point") << ".5" << true << 500000u;
        QTest::newRow("max") << "4294.967295" << true << 4294967295u;
        // 4294.967295 MHz is 2^32 - 1 Hz, the largest quint32; half a hertz more rounds past it
        // and is rejected.
        QTest::newRow("overflow") << "4294.9672955" << false << 0u;
        QTest::newRow("negative") << "-1" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("two points") << "1.2.3" << false << 0u;
        QTest::newRow("lone point") << "." << false << 0u;
    }
    void mhzParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(quint32, hz);
        // A failed parse must leave the output at its starting 7.
        quint32 value = 7;
        QCOMPARE(Scan_Edge_Codec::Parse_Mhz_Text_To_Hz(text, value), ok);
        QCOMPARE(value, ok ? hz : 7u);
        if (ok)
            QCOMPARE(Scan_Edge_Codec::Mhz_Text(value).toDouble(), double(hz) / 1e6);
    }

    void edgeBlockVersion1Migrates()
    {
        QByteArray block = Scan_Edge_Codec::Make_Default_Block();
        // A version-1 block with index 3 in byte 6 and 0xFF in byte 7 reads as A = 8 and an empty
        // B.
        block[4] = 1;
        block[6] = 3;
        block[7] = char(0xFF);
        Put_Record(block, 3, Edge_Record("E3", 144000000, 146000000, 2, 0));
        // Bytes from 1168, that is 16 + 32 * 36, lie after the 32 records and must come through
        // unchanged.
        for (int i = 1168; i < 2048; ++i)
            block[i] = char(i);
        const Scan_Edge_Codec::Band_Masks masks = Scan_Edge_Codec::Read_Band_Masks(block);
        QCOMPARE(masks.A, 0x8u);
        QCOMPARE(masks.B, 0u);
        QVector<Scan_Edge_Codec::Edge_Row> rows(32);
        for (int i = 0; i < 32; ++i)
            rows[i] = Scan_Edge_Codec::Decode_Record(block.mid(16 + 36 * i, 36), {}, "Edge");
        const QByteArray out = Scan_Edge_Codec::Encode_Block(block, rows, masks, {});
        QCOMPARE(out.size(), 2048);
        // The header is rewritten as version 2, keeps bytes 6 and 7, and adds the masks 8 and 0
        // least significant byte first at bytes 8 and 12.
        QCOMPARE(out.left(16), QByteArray::fromHex("4544473102000" "3FF08000000" "00000000"));
        QCOMPARE(out.mid(1168), block.mid(1168));
        QCOMPARE(out.mid(16 + 36 * 3, 36), Edge_Record("E3", 144000000, 146000000, 2, 0));
        // Record 0 of the default block is all 0xFF and stays so.
        QCOMPARE(out.mid(16, 36), QByteArray(36, char(0xFF)));
    }

    void edgeBlockRoundTripIsByteExact()
    {
        // A version-2 block with masks 5 and 2, three named records and a patterned tail must
        // encode back to the same hex once all 32 rows are decoded.
        QByteArray block = Scan_Edge_Codec::Make_Default_Block();
        block[6] = 0;
        block[7] = 1;
        qToLittleEndian<quint32>(0x5u, block.data() + 8);
        qToLittleEndian<quint32>(0x2u, block.data() + 12);
        Put_Record(block, 0, Edge_Record("Air band", 118000000, 137000000, 4, 2));
        Put_Record(block, 1, Edge_Record(QString::fromUtf8("八个字符的名称字").toUtf8(), 430000000, 440000000, 6, 1));
        Put_Record(block, 2, Edge_Record("2m", 144000000, 148000000, 9, 0));
        for (int i = 1168; i < 2048; ++i)
            block[i] = char(i * 3);
        QVector<Scan_Edge_Codec::Edge_Row> rows(32);
        for (int i = 0; i < 32; ++i)
            rows[i] = Scan_Edge_Codec::Decode_Record(block.mid(16 + 36 * i, 36), {}, "Edge");
        const QByteArray out =
            Scan_Edge_Codec::Encode_Block(block, rows, Scan_Edge_Codec::Read_Band_Masks(block), {});
        QCOMPARE(Scan_Edge_Codec::Scan_Edge_Bytes_To_Hex(out), Scan_Edge_Codec::Scan_Edge_Bytes_To_Hex(block));
    }

    void edgeBlockBadHeaderStartsFromDefault()
    {
        QByteArray stored(2048, '\x11');
        QVector<Scan_Edge_Codec::Edge_Row> rows(32);
        for (auto &row : rows)
            row.Low.clear();
        bool wroteEmpty = false;
        // A header that fails the check makes the encoder start from the default block; with every
        // row's Low cleared it sets wroteEmpty, and the header carries version 2 and 0xFF index
        // bytes.
        const QByteArray out = Scan_Edge_Codec::Encode_Block(stored, rows, {}, {}, &wroteEmpty);
        QVERIFY(wroteEmpty);
        QCOMPARE(out.mid(16), Scan_Edge_Codec::Make_Default_Block().mid(16));
        QCOMPARE(out.left(8), QByteArray::fromHex("45444731" "0200FFFF"));
        // A short stored block is completed with 0xFF; an incomplete row leaves its bytes.
        rows[0].Complete = false;
        const QByteArray shortOut = Scan_Edge_Codec::Encode_Block(Scan_Edge_Codec::Make_Default_Block().left(30), rows, {}, {});
        QCOMPARE(shortOut.mid(16, 14), QByteArray(14, '\xFF'));
    }

    void edgeHexConversion()
    {
        // The result is sized to the asked 4 bytes; only 0x0A comes from the text and the rest are
        // zero, and output digits are upper case.
        QCOMPARE(Scan_Edge_Codec::Scan_Edge_Hex_To_Bytes(" 0aZZ1", 4), QByteArray::fromHex("0A000000"));
        QCOMPARE(Scan_Edge_Codec::Scan_Edge_Bytes_To_Hex(QByteArray::fromHex("0aff")), QStringLiteral("0AFF"));
    }
};

// The codecs need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(Tst_List_Codecs)
#include "tst_list_codecs.moc"
