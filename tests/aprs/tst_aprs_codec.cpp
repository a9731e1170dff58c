// The APRS block codec, its item lists, the beacon-frequency check and the symbol catalogue,
// against the block's worked byte examples, without a window.

#include "Aprs_Test_Block.h"

#include "aprs/core/Aprs_Beacon_Rules.h"
#include "aprs/core/Aprs_Block_Codec.h"
#include "aprs/core/Aprs_Item_Lists.h"
#include "aprs/core/Aprs_Symbols.h"

#include <QTest>
#include <QtEndian>

namespace
{
// Decode a block, let `edit` change the record, store it back into the same block.
template <class Edit>
QByteArray Stored(const QByteArray &block, Edit edit)
{
    // The record is stored back into the same Block_View it was decoded from, so every byte the
    // codec does not write keeps the value the input block had; the tests compare those bytes
    // against the input.
    Block_View view = View_Of(block);
    AprsData data = Decode_Aprs_View(view);
    edit(data);
    Encode_Aprs_View(view, data);
    return Bytes_Of(view);
}

// With a no-op edit this is a plain load-then-store round trip, used to check which bytes stay and
// which settle.
QByteArray Stored(const QByteArray &block)
{
    return Stored(block, [](AprsData &) {});
}

AprsData Decoded(const QByteArray &block) { return Decode_Aprs_View(View_Of(block)); }

}

class Tst_Aprs_Codec : public QObject
{
    Q_OBJECT
private slots:
    void itemLists();
    void erasedBlockDecodes();
    void coordinateDecode_data();
    void coordinateDecode();
    void coordinateEncode_data();
    void coordinateEncode();
    void altitude_data();
    void altitude();
    void beaconRowStore_data();
    void beaconRowStore();
    void beaconRowDecode_data();
    void beaconRowDecode();
    void pathStore_data();
    void pathStore();
    void pathDecode();
    void textsStore();
    void constantsAndForeignBytes();
    void unchangedTextsKeepTheirBytes();
    void outOfListChoiceKeepsStoredByte();
    void randomBlocksSettleAfterOneStore();
    void imageStoreReportsTheWrite();
    void beaconFrequencyCheck_data();
    void beaconFrequencyCheck();
    void beaconRowRules();
    void symbolCatalogue();
};

// The CTCSS list has 50 tones and the DCS list has 104 codes. A stored tone index byte points into
// these lists, so the checked places are the ones the beacon-row rows below rely on: CTCSS index 8
// is 88.5 and DCS index 103 is 754.
void Tst_Aprs_Codec::itemLists()
{
    const QStringList ctcss = Get_Ctcss_Tone_List();
    QCOMPARE(ctcss.size(), 50);
    QCOMPARE(ctcss.at(8), QStringLiteral("88.5"));
    QCOMPARE(ctcss.at(12), QStringLiteral("100.0"));
    QCOMPARE(ctcss.at(13), QStringLiteral("103.5"));
    QCOMPARE(ctcss.at(49), QStringLiteral("254.1"));
    QVERIFY(!ctcss.contains(QStringLiteral("150.0")));
    const QStringList dcs = Get_Dcs_Code_List();
    QCOMPARE(dcs.size(), 104);
    QCOMPARE(dcs.at(0), QStringLiteral("023"));
    QCOMPARE(dcs.at(15), QStringLiteral("074"));
    QCOMPARE(dcs.at(16), QStringLiteral("114"));
    QCOMPARE(dcs.at(33), QStringLiteral("205"));
    QCOMPARE(dcs.at(103), QStringLiteral("754"));
    QCOMPARE(Get_None_List(), QStringList{QStringLiteral("无")});
    QCOMPARE(Get_Off_On_List(), (QStringList{QStringLiteral("关闭"), QStringLiteral("打开")}));
    QCOMPARE(Get_Tnc_Output_List().size(), 4);
    QCOMPARE(Get_Tnc_Format_List().size(), 3);
}

// An all-0xFF block stands for erased memory. Texts read empty, flags read set and single-byte
// choices come out as 255. The position, altitude and path fall back to zero or empty texts
// instead of values built from 0xFF bytes.
void Tst_Aprs_Codec::erasedBlockDecodes()
{
    const AprsData data = Decoded(Filled_Block(char(0xFF)));
    QVERIFY(data.Own_Callsign.isEmpty() && data.Target_Callsign.isEmpty());
    QVERIFY(data.Decode_Band_A && data.Decode_Other && data.Ring_Mic_E && data.Decode_Crc_Check && data.Side_Tone);
    QCOMPARE(data.Own_Ssid, 255);
    QCOMPARE(data.Popup_Other, 255);
    QCOMPARE(data.Altitude_Unit, 255);
    QCOMPARE(data.Rf_Beacon, 0);
    QCOMPARE(data.Tnc_Usb_Output + data.Tnc_Spp_Format + data.Tnc_Ble_Input, 0);
    for (const Aprs_Beacon_Channel &row : data.Beacon_Channels)
        QVERIFY(row.Frequency_Text.isEmpty() && row.Tone_Value_Text.isEmpty());
    QCOMPARE(data.Latitude_Text, QStringLiteral("0.000000"));
    QCOMPARE(data.Latitude_Hemisphere, 1);
    QCOMPARE(data.Longitude_Hemisphere, 1);
    QCOMPARE(data.Altitude_Text, QStringLiteral("0.0"));
    QVERIFY(data.Digi_Path_Text.isEmpty());
    QVERIFY(data.Comment_Text.isEmpty());  // not 64 replacement characters

    // A store without edits writes no junk where the erased comment and texts stood.
    const QByteArray stored = Stored(Filled_Block(char(0xFF)));
    // The comment at 512..575, the own callsign at 0..5 and the latitude at 204..207 must still be
    // 0xFF after the store, so fields shown as blanks are not written back as zeros or text.
    QCOMPARE(stored.mid(512, 64), QByteArray(64, char(0xFF)));
    QCOMPARE(stored.mid(0, 6), QByteArray(6, char(0xFF)));
    QCOMPARE(stored.mid(204, 4), QByteArray(4, char(0xFF)));
}

void Tst_Aprs_Codec::coordinateDecode_data()
{
    // A stored coordinate is a signed integer holding whole degrees times 10^7 plus minutes times
    // 10^5. The text is decimal degrees with six places, and a negative value gives hemisphere 1.
    // For example, 223050000 is 22 degrees and 30.50000 minutes, and 22 + 30.5/60 = 22.508333.
    // Likewise -1132250000 is 113 degrees and 22.5 minutes, which gives 113.375000 with hemisphere
    // 1.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hemisphere");
    QTest::newRow("22 deg 18.3 min") << 223050000 << "22.508333" << 0;
    QTest::newRow("22 deg 3 min") << 220300000 << "22.050000" << 0;
    QTest::newRow("22 deg 30 min") << 223000000 << "22.500000" << 0;
    QTest::newRow("west") << -1132250000 << "113.375000" << 1;
    QTest::newRow("zero") << 0 << "0.000000" << 0;
}

void Tst_Aprs_Codec::coordinateDecode()
{
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(int, hemisphere);
    int decoded_hemisphere = -1;
    QCOMPARE(Decode_Aprs_Coordinate(stored, &decoded_hemisphere), text);
    QCOMPARE(decoded_hemisphere, hemisphere);
}

void Tst_Aprs_Codec::coordinateEncode_data()
{
    // Encoding reverses the decode and writes little-endian at 204 for latitude or 212 for
    // longitude. The text "22.5" is 22 degrees 30 minutes, 223000000, stored as C0B54A0D.
    // Hemisphere 1 stores the negated value, F2B54A40. Zero stays zero in either hemisphere, and
    // text that is not a number stores 0.
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hemisphere");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("22.5 N") << true << "22.5" << 0 << Hex_Bytes("C0B54A0D");
    QTest::newRow("22.5 S") << true << "22.5" << 1 << Hex_Bytes("404AB5F2");
    QTest::newRow("22.54321 N") << true << "22.54321" << 0 << Hex_Bytes("7BAA4E0D");
    QTest::newRow("0 S") << true << "0" << 1 << Hex_Bytes("00000000");
    QTest::newRow("114.05 E") << false << "114.05" << 0 << Hex_Bytes("E098F743");
    QTest::newRow("180 E") << false << "180" << 0 << Hex_Bytes("00D2496B");
    QTest::newRow("not a number") << false << "abc" << 0 << Hex_Bytes("00000000");
}

void Tst_Aprs_Codec::coordinateEncode()
{
    QFETCH(bool, latitude);
    QFETCH(QString, text);
    QFETCH(int, hemisphere);
    QFETCH(QByteArray, bytes);
    // The block holds a position the text differs from, so the text is what gets stored.
    const QByteArray block = With(Filled_Block('\x11'), latitude ? 204 : 212, Hex_Bytes("10794B0D"));
    const QByteArray stored = Stored(block, [&](AprsData &data) {
        (latitude ? data.Latitude_Text : data.Longitude_Text) = text;
        (latitude ? data.Latitude_Hemisphere : data.Longitude_Hemisphere) = hemisphere;
    });
    QCOMPARE(stored.mid(latitude ? 204 : 212, 4).toHex(), bytes.toHex());
}

void Tst_Aprs_Codec::altitude_data()
{
    // Altitude is a little-endian count of millimetres at 220, and the unit byte at 228 says how
    // the text is read. 100 feet is 30480 mm (10770000) and 100 metres is 100000 mm (A0860100).
    // The unit byte is written as given.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("100 feet") << "100.0" << 0 << Hex_Bytes("10770000");
    QTest::newRow("100 metres") << "100.0" << 1 << Hex_Bytes("A0860100");
    QTest::newRow("1.1 feet") << "1.1" << 0 << Hex_Bytes("4F010000");
    QTest::newRow("99999.9 metres") << "99999.9" << 1 << Hex_Bytes("9CE0F505");
    QTest::newRow("99999.9 feet") << "99999.9" << 0 << Hex_Bytes("6116D101");
}

void Tst_Aprs_Codec::altitude()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QByteArray, bytes);
    const QByteArray stored = Stored(Filled_Block('\x22'), [&](AprsData &data) {
        data.Altitude_Text = text;
        data.Altitude_Unit = unit;
    });
    QCOMPARE(stored.mid(220, 4).toHex(), bytes.toHex());
    QCOMPARE(int(stored.at(228)), unit);

    // The flag selects feet. 1234567 mm is 1234.567 m, shown as 1234.6, or 4050.4 after dividing
    // by 0.3048 for feet. 0x80000000 reads as 0.0.
    QCOMPARE(Decode_Aprs_Altitude(1234567, true), QStringLiteral("4050.4"));
    QCOMPARE(Decode_Aprs_Altitude(1234567, false), QStringLiteral("1234.6"));
    QCOMPARE(Decode_Aprs_Altitude(0x80000000u, false), QStringLiteral("0.0"));
    // An unknown unit byte reads as metres.
    const AprsData data = Decoded(With(With(Filled_Block(0), 220, Hex_Bytes("87D61200")), 228, Hex_Bytes("FF")));
    QCOMPARE(data.Altitude_Text, QStringLiteral("1234.6"));
}

void Tst_Aprs_Codec::beaconRowStore_data()
{
    // A beacon row is ten bytes at 40 + 10*row. It holds a big-endian frequency in Hz, a byte
    // stored as 0xFF, then bandwidth, power and tone type, then a CTCSS index byte and a DCS index
    // byte. Only the index byte for the row's tone type is set. "CTCSS 88.5" gives 089B3770
    // (144390000 Hz), FF, 01, 02, 01, 08, 00.
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("toneType");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CTCSS 88.5") << "144.390000" << 2 << 1 << 1 << "88.5" << Hex_Bytes("089B3770FF0102010800");
    QTest::newRow("first DCS") << "144.390000" << 2 << 1 << 2 << "023" << Hex_Bytes("089B3770FF0102020000");
    QTest::newRow("DCS 754") << "438.500000" << 0 << 0 << 2 << "754" << Hex_Bytes("1A22FAA0FF0000020067");
    // A tone text missing from its list stores index 0 but keeps the tone type. Power outside 0..2
    // stores 2, and an out-of-range bandwidth or tone type stores 0. An empty frequency writes all
    // ten bytes as 0xFF.
    QTest::newRow("tone not listed") << "144.390000" << 1 << 0 << 1 << "88" << Hex_Bytes("089B3770FF0001010000");
    QTest::newRow("power 5") << "144.390000" << 5 << 0 << 0 << "x" << Hex_Bytes("089B3770FF0002000000");
    QTest::newRow("power -1") << "144.390000" << -1 << 7 << 9 << "x" << Hex_Bytes("089B3770FF0002000000");
    QTest::newRow("empty") << "" << 2 << 1 << 1 << "88.5" << Hex_Bytes("FFFFFFFFFFFFFFFFFFFF");
}

void Tst_Aprs_Codec::beaconRowStore()
{
    QFETCH(QString, frequency);
    QFETCH(int, power);
    QFETCH(int, bandwidth);
    QFETCH(int, toneType);
    QFETCH(QString, tone);
    QFETCH(QByteArray, bytes);
    // Rows 0 and 7 are the first and last of the eight rows, so the 10-byte stride is checked at
    // both ends, bytes 40..49 and 110..119.
    for (int row : {0, 7}) {
        const QByteArray stored = Stored(Filled_Block('\x33'), [&](AprsData &data) {
            data.Beacon_Channels[row] = {frequency, power, bandwidth, toneType, tone};
        });
        QCOMPARE(stored.mid(40 + 10 * row, 10).toHex(), bytes.toHex());
    }
}

void Tst_Aprs_Codec::beaconRowDecode_data()
{
    // Each entry is put at byte 60, which is row 2. An all-0xFF frequency reads as a blank,
    // unprogrammed row, and a value of 2^31 or more reads as "0". Otherwise the text is the
    // decimal Hz value with a point six digits from the end, so 144390000 shows 144.390000.
    // Out-of-range type, power or bandwidth read as 0, and an out-of-range tone index reads as its
    // list's first entry.
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("toneType");
    QTest::addColumn<QString>("tone");
    QTest::newRow("stored") << Hex_Bytes("089B3770FF0102010800") << "144.390000" << 2 << 1 << 1 << "88.5";
    QTest::newRow("unprogrammed") << Hex_Bytes("FFFFFFFF000102010800") << "" << 0 << 0 << 0 << "";
    QTest::newRow("above 2^31") << Hex_Bytes("80000000FF0000000000") << "0" << 0 << 0 << 0 << "无";
    // The point goes six digits before the end; fewer digits get none.
    QTest::newRow("six digits") << Hex_Bytes("0001E240FF0000000000") << ".123456" << 0 << 0 << 0 << "无";
    QTest::newRow("seven digits") << Hex_Bytes("0012D687FF0000000000") << "1.234567" << 0 << 0 << 0 << "无";
    QTest::newRow("five digits") << Hex_Bytes("00003039FF0000000000") << "12345" << 0 << 0 << 0 << "无";
    QTest::newRow("tone type 5") << Hex_Bytes("089B3770FF0000050000") << "144.390000" << 0 << 0 << 0 << "无";
    QTest::newRow("CTCSS 50") << Hex_Bytes("089B3770FF0000013200") << "144.390000" << 0 << 0 << 1 << "67.0";
    QTest::newRow("DCS 200") << Hex_Bytes("089B3770FF00000200C8") << "144.390000" << 0 << 0 << 2 << "023";
    QTest::newRow("bandwidth 2, power 3") << Hex_Bytes("089B3770FF0203000000") << "144.390000" << 0 << 0 << 0 << "无";
}

void Tst_Aprs_Codec::beaconRowDecode()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, frequency);
    QFETCH(int, power);
    QFETCH(int, bandwidth);
    QFETCH(int, toneType);
    QFETCH(QString, tone);
    // The zero fill means the other rows decode from zero bytes; only row 2 is checked.
    const Aprs_Beacon_Channel row = Decoded(With(Filled_Block('\0'), 60, entry)).Beacon_Channels[2];
    QCOMPARE(row.Frequency_Text, frequency);
    QCOMPARE(row.Tx_Power, power);
    QCOMPARE(row.Bandwidth, bandwidth);
    QCOMPARE(row.Tone_Type, toneType);
    QCOMPARE(row.Tone_Value_Text, tone);
}

void Tst_Aprs_Codec::pathStore_data()
{
    // The path count byte is at 255, followed from 256 by up to eight 7-byte entries: six
    // zero-padded callsign bytes and one SSID byte. "WIDE1-1" becomes 574944453100 followed by 01.
    // Empty pieces between commas are dropped, callsigns are cut to six bytes, a non-numeric SSID
    // stores 0, and pieces past the eighth are dropped.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("entries");
    QTest::newRow("two") << "WIDE1-1,WIDE2-2" << 2 << Hex_Bytes("5749444531000157494445320002");
    QTest::newRow("empty pieces") << ",,WIDE1-1," << 1 << Hex_Bytes("57494445310001");
    QTest::newRow("long callsign") << "ABCDEFGH" << 1 << Hex_Bytes("41424344454600");
    QTest::newRow("long with SSID") << "ABCDEFG-12" << 1 << Hex_Bytes("41424344454601");
    QTest::newRow("SSID not a number") << "RELAY-X" << 1 << Hex_Bytes("52454C41590000");
    QTest::newRow("ten entries")
        << "A1,A2,A3,A4,A5,A6,A7,A8,A9,A10" << 8
        << Hex_Bytes("41310000000000413200000000004133000000000041340000000000"
                     "41350000000000413600000000004137000000000041380000000000");
    QTest::newRow("nothing") << "" << 0 << QByteArray();
}

void Tst_Aprs_Codec::pathStore()
{
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(QByteArray, entries);
    // The old count 3 and the 0x44 fill let the test see that the count is replaced while the
    // bytes past the new entries keep the fill.
    const QByteArray block = With(Filled_Block('\x44'), 255, Hex_Bytes("03"));  // a path the text replaces
    const QByteArray stored = Stored(block, [&](AprsData &data) { data.Digi_Path_Text = path; });
    QCOMPARE(int(stored.at(255)), count);
    QCOMPARE(stored.mid(256, entries.size()).toHex(), entries.toHex());
    // Bytes from the last written entry up to 311, the end of the 56 bytes of slots, must be
    // untouched.
    QCOMPARE(stored.mid(256 + entries.size(), 56 - entries.size()), block.mid(256 + entries.size(), 56 - entries.size()));
    // Decoding puts a comma after every entry, so the eight kept entries come back with a trailing
    // comma.
    if (count == 8)
        QCOMPARE(Decoded(stored).Digi_Path_Text, QStringLiteral("A1,A2,A3,A4,A5,A6,A7,A8,"));
}

void Tst_Aprs_Codec::pathDecode()
{
    // The decoder leaves out zero bytes and the 0xFF after RELAY, and adds "-SSID" only for a
    // non-zero SSID. So the three entries read WIDE1-1, RELAY and WIDE2-2, even though the third
    // starts with a zero byte. A count above eight, or zero, gives an empty path.
    QByteArray block = With(Filled_Block('\0'), 255, Hex_Bytes("03"));
    block = With(block, 256, Hex_Bytes("57494445310001" "52454C4159FF00" "00574944453202"));
    QCOMPARE(Decoded(block).Digi_Path_Text, QStringLiteral("WIDE1-1,RELAY,WIDE2-2,"));
    QCOMPARE(Decoded(With(block, 255, Hex_Bytes("09"))).Digi_Path_Text, QString());
    QCOMPARE(Decoded(With(block, 255, Hex_Bytes("00"))).Digi_Path_Text, QString());

    // Shrinking keeps the old slots behind the count.
    const QByteArray shrunk = Stored(block, [](AprsData &data) { data.Digi_Path_Text = QStringLiteral("WIDE1-1"); });
    QCOMPARE(int(shrunk.at(255)), 1);
    // Bytes 263..276 are the old second and third entries; after the store only the count marks
    // them as unused.
    QCOMPARE(shrunk.mid(263, 14), block.mid(263, 14));
    QCOMPARE(Decoded(shrunk).Digi_Path_Text, QStringLiteral("WIDE1-1,"));

    // Eight full entries are 80 characters; a store without edits keeps them all.
    QByteArray full = With(Filled_Block('\0'), 255, Hex_Bytes("08"));
    for (int k = 0; k < 8; ++k)
        full = With(full, 256 + 7 * k, QByteArray("ABCDE") + char('0' + k) + char(90 + k));
    QCOMPARE(Decoded(full).Digi_Path_Text.size(), 80);
    QCOMPARE(Stored(full).mid(255, 57), full.mid(255, 57));
}

void Tst_Aprs_Codec::textsStore()
{
    // The own callsign at 0..5 is padded with 0xFF, and a cleared target callsign at 33..38 is all
    // 0xFF. The comment at 512 is stored as UTF-8 followed by a zero byte; the CJK characters take
    // three bytes each.
    const QByteArray block = Filled_Block('\x55');
    QString chinese;
    for (int i = 0; i < 22; ++i)
        chinese += QChar(0x4E00 + i);
    const QByteArray stored = Stored(block, [&](AprsData &data) {
        data.Own_Callsign = QStringLiteral("ABCDE");
        data.Target_Callsign.clear();
        data.Comment_Text = chinese;
    });
    QCOMPARE(stored.mid(0, 6).toHex(), Hex_Bytes("4142434445FF").toHex());
    QCOMPARE(stored.mid(33, 6), QByteArray(6, char(0xFF)));
    // 21 whole characters (63 bytes): the 22nd does not fit and is not cut in half.
    QCOMPARE(stored.mid(512, 63), chinese.left(21).toUtf8());
    QCOMPARE(int(stored.at(575)), 0);
    QCOMPARE(Decoded(stored).Comment_Text, chinese.left(21));
    // The view must keep the block at 1024 bytes whatever the length of the texts.
    QCOMPARE(stored.size(), 1024);

    // A cleared comment writes 64 zeros, whereas a cleared callsign writes 0xFF.
    const QByteArray empty = Stored(block, [](AprsData &data) { data.Comment_Text.clear(); });
    QCOMPARE(empty.mid(512, 64), QByteArray(64, '\0'));

    // Zero or 0xFF fill after a text is not part of it, so "p" followed by zeros reads "p", and AB
    // followed by either fill reads "AB".
    QCOMPARE(Decoded(With(Filled_Block('\0'), 512, "p")).Comment_Text, QStringLiteral("p"));
    QCOMPARE(Decoded(Filled_Block('\0')).Comment_Text, QString());
    QCOMPARE(Decoded(With(Filled_Block(char(0xFF)), 0, Hex_Bytes("4142"))).Own_Callsign, QStringLiteral("AB"));
    QCOMPARE(Decoded(With(Filled_Block('\0'), 0, Hex_Bytes("4142"))).Own_Callsign, QStringLiteral("AB"));
}

void Tst_Aprs_Codec::constantsAndForeignBytes()
{
    // Random bytes land in every field. After edits to several fields, the store must still write
    // the same fixed words at 208, 216 and 224 whatever the input. It must also put 0xFF in byte 4
    // of every row whose frequency is not all 0xFF, and leave the foreign ranges as they were.
    for (quint32 seed : {1u, 2u, 3u}) {
        const QByteArray block = Random_Block(seed);
        const QByteArray stored = Stored(block, [](AprsData &data) {
            data.Own_Callsign = QStringLiteral("N0CALL");
            data.Latitude_Text = QStringLiteral("45.5");
            data.Digi_Path_Text = QStringLiteral("WIDE1-1");
            data.Comment_Text = QStringLiteral("hello");
            data.Beacon_Channels[3] = {QStringLiteral("145.000000"), 1, 1, 1, QStringLiteral("100.0")};
        });
        QCOMPARE(stored.mid(208, 4).toHex(), QByteArray("a0860100"));
        QCOMPARE(stored.mid(216, 4).toHex(), QByteArray("a0860100"));
        QCOMPARE(stored.mid(224, 4).toHex(), QByteArray("e8030000"));
        for (int row = 0; row < 8; ++row)
            if (quint32(qFromBigEndian<quint32>(stored.constData() + 40 + 10 * row)) != 0xFFFFFFFFu)
                QCOMPARE(quint8(stored.at(44 + 10 * row)), quint8(0xFF));
        QVERIFY(Foreign_Bytes_Equal(block, stored));
    }
}

// Fields whose text form cannot hold every stored value go back as they were while their text
// is the one the load showed; an edit stores the text.
void Tst_Aprs_Codec::unchangedTextsKeepTheirBytes()
{
    // Three plain stores must leave these fields unchanged even though their texts cannot rebuild
    // the bytes. 22.508333 would re-encode as 22 degrees 30.49998 minutes. The altitude is shown
    // in tenths of a foot. The callsign's zeros and the 0xFF inside the comment have no place in a
    // text.
    QByteArray block = With(Filled_Block('\0'), 204, Hex_Bytes("10794B0D"));  // 223050000
    block = With(block, 212, Hex_Bytes("703C83BC"));                           // -1132250000
    block = With(block, 220, Hex_Bytes("87D61200"));                           // 1234567 mm, in feet
    block = With(block, 0, Hex_Bytes("414200000000"));
    block = With(block, 512, Hex_Bytes("41FF42"));
    QByteArray stored = block;
    for (int round = 0; round < 3; ++round)
        stored = Stored(stored);
    for (int offset : {0, 204, 212, 220, 512})
        QCOMPARE(stored.mid(offset, 4).toHex(), block.mid(offset, 4).toHex());
    QCOMPARE(stored.mid(0, 6).toHex(), block.mid(0, 6).toHex());

    // Changing one digit makes the latitude text count. 22.508334 is 22 degrees and 30.50004
    // minutes, which stores 223050004. The longitude text is untouched, so its bytes stay. The
    // altitude text 4050.4, now read as metres, stores 4050400 mm.
    const QByteArray edited = Stored(block, [](AprsData &data) {
        QCOMPARE(data.Latitude_Text, QStringLiteral("22.508333"));
        data.Latitude_Text = QStringLiteral("22.508334");
        data.Altitude_Unit = 1;  // the same text now means metres
    });
    QCOMPARE(qFromLittleEndian<qint32>(edited.constData() + 204), 223050004);
    QCOMPARE(edited.mid(212, 4), block.mid(212, 4));
    QCOMPARE(qFromLittleEndian<qint32>(edited.constData() + 220), 4050400);
}

void Tst_Aprs_Codec::outOfListChoiceKeepsStoredByte()
{
    // Setting a choice to -1, as a combo box with no current item gives, leaves its byte (here the
    // 0xC8 fill) at each checked offset instead of writing anything. An in-range choice such as
    // manual beacon band 2 is written at 233.
    const QByteArray block = Filled_Block(char(0xC8));
    const QByteArray stored = Stored(block, [](AprsData &data) {
        data.Own_Ssid = -1;
        data.Symbol_Table = -1;
        data.Popup_Item = -1;
        data.Beacon_Type = -1;
        data.Altitude_Unit = -1;
        data.Manual_Beacon_Band = 2;
    });
    for (int offset : {6, 7, 22, 201, 228})
        QCOMPARE(quint8(stored.at(offset)), quint8(0xC8));
    QCOMPARE(int(stored.at(233)), 2);
}

void Tst_Aprs_Codec::randomBlocksSettleAfterOneStore()
{
    // Fifty seeds are tried. A first store may normalise fields whose bytes have no text form, but
    // the path, comment, latitude and altitude must come back unchanged, and a second store must
    // change no byte at all.
    for (quint32 seed = 10; seed < 60; ++seed) {
        const QByteArray block = Random_Block(seed);
        const QByteArray once = Stored(block);
        QVERIFY(Foreign_Bytes_Equal(block, once));
        QCOMPARE(once.mid(255, 57), block.mid(255, 57));  // path
        QCOMPARE(once.mid(512, 64), block.mid(512, 64));  // comment
        QCOMPARE(once.mid(204, 4), block.mid(204, 4));    // latitude
        QCOMPARE(once.mid(220, 4), block.mid(220, 4));    // altitude
        QCOMPARE(Stored(once).toHex(), once.toHex());
    }
}

void Tst_Aprs_Codec::imageStoreReportsTheWrite()
{
    // A default record with only the callsign set is written into an image holding the whole
    // block. Encode_Aprs_Block reports success, and "AB" lands at the block start with 0xFF
    // padding after it.
    AprsData data;
    data.Own_Callsign = QStringLiteral("AB");
    Aprs_Test_Image whole(Filled_Block(char(0xFF)));
    QVERIFY(Encode_Aprs_Block(&whole, &data));
    QCOMPARE(whole.Block().left(3).toHex(), QByteArray("4142ff"));

    // This image holds data only at 0x10000, so there is no APRS block. The store warns with a
    // message starting "Encode_Aprs_Block: " and returns false.
    DATA_FILE_READ_WRITE missing{QString()};
    missing.Write_Block_To_Ram(0x10000, QByteArray(16, '\0'));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Encode_Aprs_Block: ")));
    QVERIFY(!Encode_Aprs_Block(&missing, &data));

    DATA_FILE_READ_WRITE part{QString()};
    // With only 100 bytes of the block present, the store returns false and names 100 in its
    // warning, yet the bytes that exist are still written.
    part.Write_Block_To_Ram(Memory_Map::Aprs_Block.Addr, QByteArray(100, char(0xFF)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Encode_Aprs_Block: .*100")));
    QVERIFY(!Encode_Aprs_Block(&part, &data));
    QCOMPARE(Read_Bytes_From_Ram_File(&part, Memory_Map::Aprs_Block.Addr, 3).toHex(), QByteArray("4142ff"));

    // Decoding from the image without the block still returns true. The record comes out as if
    // from zero bytes: the preset Own_Ssid of 7 becomes 0, and row 0's frequency reads "0".
    AprsData decoded;
    decoded.Own_Ssid = 7;
    QVERIFY(Decode_Aprs_Block(&missing, &decoded));
    QCOMPARE(decoded.Own_Ssid, 0);
    QCOMPARE(decoded.Beacon_Channels[0].Frequency_Text, QStringLiteral("0"));
}

void Tst_Aprs_Codec::beaconFrequencyCheck_data()
{
    // The result has six decimals and lies in 136..174 or 400..470 MHz. 174.001 and 200 drop to
    // 174, 300 and 350 rise to 400, and values above 470 drop to 470. Values below 136, and text
    // that cannot be read, give 136. Inside a band the expected values are the nearest multiple of
    // 2500 or 3125 Hz: 144.391 lies 375 Hz from 144.390625 but 1000 Hz from 144.39.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("145") << "145" << "145.000000";
    QTest::newRow("145.") << "145." << "145.000000";
    QTest::newRow("144.39") << "144.39" << "144.390000";
    QTest::newRow("3125 raster") << "144.391" << "144.390625";
    // Only six fraction digits are kept, so 438.1234567 becomes 438.123456, which lies 956 Hz from
    // 438.1225.
    QTest::newRow("seven decimals") << "438.1234567" << "438.122500";
    QTest::newRow("above low band") << "200" << "174.000000";
    QTest::newRow("174.001") << "174.001" << "174.000000";
    QTest::newRow("300") << "300" << "400.000000";
    QTest::newRow("350") << "350" << "400.000000";
    QTest::newRow("480") << "480" << "470.000000";
    QTest::newRow("50") << "50" << "136.000000";
    QTest::newRow(".5") << ".5" << "136.000000";
    QTest::newRow("two points") << "14.5.3" << "136.000000";
    // A second point keeps the integer part; the fraction is its first six characters, no
    // number when the point is among them.
    QTest::newRow("second point in the fraction") << "340.6296.38" << "400.000000";
    QTest::newRow("second point after six decimals") << "145.1234567.8" << "145.122500";
    QTest::newRow("two points together") << "145..5" << "145.000000";
    // 136.00125 lies 1250 Hz from both 136.0 and 136.0025, and takes the lower.
    QTest::newRow("tie") << "136.00125" << "136.000000";
    QTest::newRow("4700") << "4700" << "470.000000";
    QTest::newRow("too long") << "99999999999" << "136.000000";
    QTest::newRow("blanks") << "   " << "136.000000";
}

void Tst_Aprs_Codec::beaconFrequencyCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QCOMPARE(Check_Beacon_Freq_Text(typed), result);
}

void Tst_Aprs_Codec::beaconRowRules()
{
    // The list positions follow the expected results: power names, bandwidth names, tone type
    // names, the CTCSS list, the DCS list, then the none text. A frequency on a blank row fills in
    // the third power, the first bandwidth, the first tone type and the none text. A filled row
    // keeps its cells, and an empty frequency blanks all four.
    const Beacon_Lists lists{{"L", "M", "H"}, {"W", "N"}, {"none", "ctcss", "dcs"},
                             Get_Ctcss_Tone_List(), Get_Dcs_Code_List(), {"none"}};
    QCOMPARE(Beacon_Row_After_Frequency("145.000000", {"", "", "", ""}, lists), (QStringList{"H", "W", "none", "none"}));
    QCOMPARE(Beacon_Row_After_Frequency("145.000000", {"L", "N", "dcs", "754"}, lists),
             (QStringList{"L", "N", "dcs", "754"}));
    QCOMPARE(Beacon_Row_After_Frequency("", {"L", "N", "dcs", "754"}, lists), QStringList(4, QString()));

    // A new type whose list lacks the old value takes that list's first entry; a value already in
    // the list is kept. The none type gives the none text, and an unknown type leaves the value
    // alone.
    QString value = QStringLiteral("none");
    const char *steps[][2] = {{"ctcss", "67.0"}, {"dcs", "023"}, {"ctcss", "67.0"}, {"none", "none"}};
    for (const auto &step : steps) {
        value = Tone_Value_For_Type(QLatin1String(step[0]), value, lists);
        QCOMPARE(value, QLatin1String(step[1]));
    }
    QCOMPARE(Tone_Value_For_Type("ctcss", "88.5", lists), QStringLiteral("88.5"));
    QCOMPARE(Tone_Value_For_Type("other", "88.5", lists), QStringLiteral("88.5"));
}

void Tst_Aprs_Codec::symbolCatalogue()
{
    // Each catalogue name is two code characters, then ":index " and a description, at most 19
    // characters in all. Within a group the second code character counts up with the symbol, so
    // primary symbol 15 starts "P0" and 24 starts "P9".
    const QStringList &primary = Aprs_Primary_Symbol_Names();
    const QStringList &alternate = Aprs_Alternate_Symbol_Names();
    QCOMPARE(primary.size(), kAprs_Symbol_Count);
    QCOMPARE(alternate.size(), kAprs_Symbol_Count);
    // Code groups: first character of the code per group, second counting with the symbol.
    const struct { int First, Last; const char *Primary, *Alternate; } groups[] = {
        {0, 14, "BB", "OB"}, {15, 24, "P0", "A0"}, {25, 31, "MR", "NR"}, {32, 57, "PA", "AA"},
        {58, 63, "HS", "DS"}, {64, 89, "LA", "SA"}, {90, 93, "J1", "Q1"}};
    for (const auto &group : groups)
        for (int i = group.First; i <= group.Last; ++i) {
            const QString index = QLatin1Char(':') + QString::number(i) + QLatin1Char(' ');
            QCOMPARE(primary[i].mid(0, 1), QLatin1String(group.Primary).left(1));
            QCOMPARE(primary[i][1].unicode(), QChar(QLatin1Char(group.Primary[1])).unicode() + (i - group.First));
            QCOMPARE(alternate[i][1].unicode(), QChar(QLatin1Char(group.Alternate[1])).unicode() + (i - group.First));
            QVERIFY(primary[i].mid(2).startsWith(index) && alternate[i].mid(2).startsWith(index));
            QVERIFY(primary[i].size() <= 19 && alternate[i].size() <= 19);
        }
    QList<int> none;
    for (int i = 0; i < kAprs_Symbol_Count; ++i)
        if (alternate[i].endsWith(QLatin1String("No Symbol")))
            none.append(i);
    QCOMPARE(none, (QList<int>{1, 4, 16, 17, 18, 19, 20, 21, 22, 23, 28, 44, 56, 57, 59, 60, 80, 87, 92}));
    // Table 0 uses the Primary folder and any other value uses Alternate. Files are numbered from
    // 01, so index 8 is _09 and index 93 is _94; -1, -1 gives Alternate and _00.
    QCOMPARE(Aprs_Symbol_Picture_Path(0, 8), QStringLiteral(":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_09.png"));
    QCOMPARE(Aprs_Symbol_Picture_Path(1, 93), QStringLiteral(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_94.png"));
    QCOMPARE(Aprs_Symbol_Picture_Path(-1, -1), QStringLiteral(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_00.png"));
}

QTEST_GUILESS_MAIN(Tst_Aprs_Codec)
#include "tst_aprs_codec.moc"
