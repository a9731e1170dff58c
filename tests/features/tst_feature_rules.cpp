// The rules of the GPS, FM radio and spectrum settings, without a window: the preset codec
// and its frequency texts, the spectrum range checks and repairs, the usable-choice rules on a
// small image, and the GPS system set.

#include "image/Memory_Map.h"
#include "Feature_Test_Image.h"

#include "features/core/Fm_Radio_Codec.h"
#include "features/core/Gps_Settings.h"
#include "features/core/Spectrum_Rules.h"
#include "image/Image_Blocks.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"

#include <QtTest>

using Spectrum::Range;

namespace
{
// Wraps raw bytes as a Block_View through the hex text that
// DATA_FILE_READ_WRITE::Bytes_To_Hex_String makes. Bytes below turns a view's Hex() back into
// bytes, so each test can build blocks from byte arrays and compare its results as bytes.
Block_View View(const QByteArray &bytes) { return Block_View(DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes)); }
QByteArray Bytes(const Block_View &view) { return QByteArray::fromHex(view.Hex().toLatin1()); }

// A preset record with the given frequency bytes and name bytes (the rest as the encoder pads).
QByteArray Record(const QByteArray &freq, const QByteArray &name, char pad = '\0')
{
    // Builds a 32-byte preset record. Bytes 0 to 3 hold the frequency, bytes 4 to 27 hold the name
    // field filled with pad after the name, and bytes 28 to 31 stay at 0xFF, which is the layout
    // fmPresetExampleEncodes expects the encoder to write. Every caller passes a name of at most
    // 24 bytes.
    QByteArray r(32, char(0xFF));
    r.replace(0, 4, freq);
    QByteArray field(24, pad);
    field.replace(0, name.size(), name);
    r.replace(4, 24, field);
    return r;
}

// A default-constructed spectrum config shared by the spectrum tests. Their rows treat its limits
// as 108,000,000 to 585,000,000 Hz: one Hz below or above either end is rejected.
const Spectrum::Config kConfig;
}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data first fills the table of rows
// that the matching slot reads with QFETCH, and that slot then runs once per row.
class Tst_Feature_Rules : public QObject
{
    Q_OBJECT
private slots:
    void fmFrequencyTexts_data();
    void fmFrequencyTexts();
    void fmNormalise_data();
    void fmNormalise();
    void fmPresetExampleEncodes();
    void fmPresetDecodes_data();
    void fmPresetDecodes();
    void fmCompletePreset();

    void spectrumRangeCheck_data();
    void spectrumRangeCheck();
    void spectrumRepair();
    void spectrumRangeFault_data();
    void spectrumRangeFault();
    void parseMhzText_data();
    void parseMhzText();
    void erasedBlockSettlesOnLoad_data();
    void erasedBlockSettlesOnLoad();
    void loadDropsUnusableChoices();
    void storeWritesOnlyItsMode_data();
    void storeWritesOnlyItsMode();
    void storeRepairsTypedCustomRange_data();
    void storeRepairsTypedCustomRange();
    void savedChoiceIsJudged_data();
    void savedChoiceIsJudged();
    void configFromSettings();

    void gpsSystemSet();
};

// ---------------------------------------------------------------- FM radio

void Tst_Feature_Rules::fmFrequencyTexts_data()
{
    // Freq_Text shows a stored Hz value in MHz with one decimal. It cuts rather than rounds below
    // 100 kHz, so 90,450,000 gives 90.4. It gives empty text outside 64,000,000 to 108,099,999 Hz,
    // including the erased value 0xFFFFFFFF.
    QTest::addColumn<quint32>("hz");
    QTest::addColumn<QString>("text");
    QTest::newRow("below range") << 63999999u << "";
    QTest::newRow("lowest") << 64000000u << "64.0";
    QTest::newRow("cut to 100 kHz") << 90450000u << "90.4";
    QTest::newRow("100 MHz") << 100000000u << "100.0";
    QTest::newRow("highest step") << 108099999u << "108.0";
    QTest::newRow("above range") << 108100000u << "";
    QTest::newRow("erased") << 0xFFFFFFFFu << "";
}

void Tst_Feature_Rules::fmFrequencyTexts()
{
    QFETCH(quint32, hz);
    QFETCH(QString, text);
    QCOMPARE(Fm_Radio::Freq_Text(hz), text);
    // The shown text must read back to the Hz value cut to whole 100 kHz steps: 108,099,999 /
    // 100,000 * 100,000 gives 108,000,000.
    if (!text.isEmpty())
        QCOMPARE(Fm_Radio::Freq_Text_To_Hz(text), hz / 100000 * 100000);
}

void Tst_Feature_Rules::fmNormalise_data()
{
    // Normalise_Freq_Text rounds typed MHz to one decimal (88.77 gives 88.8) and then clamps into
    // 64.0 to 108.0, so 107.96 rounds to 108.0. Anything that is not a number shows as the lowest
    // value, 64.0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole number") << "95" << "95.0";
    QTest::newRow("rounded") << "88.77" << "88.8";
    QTest::newRow("too low") << "12" << "64.0";
    QTest::newRow("lowest") << "64" << "64.0";
    QTest::newRow("letters") << "abc" << "64.0";
    QTest::newRow("too high") << "120" << "108.0";
    QTest::newRow("rounds to the top") << "107.96" << "108.0";
}

void Tst_Feature_Rules::fmNormalise()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Fm_Radio::Normalise_Freq_Text(typed), shown);
    // A shown value is a fixed point: normalising it a second time changes nothing.
    QCOMPARE(Fm_Radio::Normalise_Freq_Text(shown), shown);
    // Vfo_Freq_Rule agrees with the normaliser on typed text but treats empty text apart: letters
    // give 64.0, while empty text gives 90.4.
    QCOMPARE(Fm_Radio::Vfo_Freq_Rule(typed), shown);
    QCOMPARE(Fm_Radio::Vfo_Freq_Rule(QString()), QStringLiteral("90.4"));
}

void Tst_Feature_Rules::fmPresetExampleEncodes()
{
    // Thirty-two erased 32-byte records. The bitmap's first four bytes are clear and its last four
    // are 0xA5, so the test can see that encoding touches only the one bit it owns.
    Block_View records = View(QByteArray(32 * 32, char(0xFF)));
    Block_View bitmap = View(QByteArray::fromHex("00000000A5A5A5A5"));
    Fm_Radio::Encode_Preset(records, bitmap, 7, {QStringLiteral("90.4"), QStringLiteral("FM-07")});
    // Preset 7 sits at byte 7 * 32. The record holds the frequency 90,400,000 Hz as four bytes,
    // most significant first, then the name, then zeros filling the 24-byte field, then 0xFF in
    // the last four bytes.
    const QByteArray expected = QByteArray::fromHex("05636500") + "FM-07" + QByteArray(19, '\0') + QByteArray(4, char(0xFF));
    QCOMPARE(Bytes(records).mid(7 * 32, 32), expected);
    QCOMPARE(Bytes(records).left(7 * 32), QByteArray(7 * 32, char(0xFF)));
    // Preset n's presence bit is bit n % 8 of bitmap byte n / 8, set when the preset exists.
    // Preset 7 therefore sets 0x80 in byte 0, and preset 12 in the decode rows uses 0x10 in byte
    // 1.
    QCOMPARE(bitmap.Hex(), QStringLiteral("80000000A5A5A5A5"));  // bytes 4..7 as they were

    // Decoding the record just written gives back the same frequency text and name.
    const Fm_Radio::Preset back = Fm_Radio::Decode_Preset(records, bitmap, 7);
    QCOMPARE(back.Freq, QStringLiteral("90.4"));
    QCOMPARE(back.Name, QStringLiteral("FM-07"));

    // An empty frequency deletes the preset. The whole record returns to 0xFF and the bit is
    // cleared, so the typed name is stored nowhere in the block.
    Fm_Radio::Encode_Preset(records, bitmap, 7, {QString(), QStringLiteral("kept only on the page")});
    QCOMPARE(Bytes(records).mid(7 * 32, 32), QByteArray(32, char(0xFF)));
    QCOMPARE(bitmap.Hex(), QStringLiteral("00000000A5A5A5A5"));
}

void Tst_Feature_Rules::fmPresetDecodes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("name");
    // Every row places its record at preset 12. A clear bit hides the record even when its bytes
    // are valid, and a frequency outside 64.0 to 108.0 MHz blanks both the frequency and the name.
    const QByteArray f904 = QByteArray::fromHex("05636500");
    QTest::newRow("bit clear") << Record(f904, "AP") << false << "" << "";
    // This frequency is one Hz below 64 MHz. A set bit alone is not enough: the preset decodes as
    // empty.
    QTest::newRow("just below 64") << Record(QByteArray::fromHex("03D08FFF"), "AP") << true << "" << "";
    QTest::newRow("64.0") << Record(QByteArray::fromHex("03D09000"), "AP") << true << "64.0" << "AP";
    QTest::newRow("108.0") << Record(QByteArray::fromHex("0671799F"), "AP") << true << "108.0" << "AP";
    QTest::newRow("erased frequency") << Record(QByteArray(4, char(0xFF)), "AP") << true << "" << "";
    QTest::newRow("name padded with FF") << Record(f904, "AP", char(0xFF)) << true << "90.4" << "AP";
    // The name ends at the first 0x00, so the 0x42 after the zeros is never read. In the row
    // above, 0xFF padding ends the name the same way.
    QTest::newRow("name ends at first 00") << Record(f904, QByteArray::fromHex("4100000042")) << true << "90.4" << "A";
    // Eight characters of three UTF-8 bytes each fill the 24-byte field exactly, with no
    // terminator left.
    QTest::newRow("eight wide characters") << Record(f904, QString("收音机存储信道名").toUtf8()) << true << "90.4"
                                           << QString("收音机存储信道名");
    QTest::newRow("no name") << Record(f904, QByteArray()) << true << "90.4" << "";
    // A lone 0xC3 lead byte is not valid UTF-8. It decodes as one U+FFFD rather than being
    // dropped.
    QTest::newRow("not UTF-8") << Record(f904, QByteArray::fromHex("C3")) << true << "90.4" << QString(QChar::ReplacementCharacter);
    // The name is seven letters followed by one four-byte character. The expected name drops that
    // character whole rather than keeping part of it.
    QTest::newRow("cut at a whole character") << Record(f904, QByteArray("ABCDEFG") + QByteArray::fromHex("F09F9880")) << true
                                              << "90.4" << "ABCDEFG";
}

void Tst_Feature_Rules::fmPresetDecodes()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, present);
    QFETCH(QString, freq);
    QFETCH(QString, name);
    QByteArray all(32 * 32, char(0xFF));
    all.replace(12 * 32, 32, record);
    // Present rows set only bit 12, which is 0x10 in byte 1. Absent rows set every bit of the
    // first two bytes except bit 12 (0xEF), so reading a neighbouring bit would give the wrong
    // answer.
    const Fm_Radio::Preset p = Fm_Radio::Decode_Preset(View(all), View(QByteArray::fromHex(present ? "0010000000000000" : "FFEF000000000000")), 12);
    QCOMPARE(p.Freq, freq);
    QCOMPARE(p.Name, name);
}

void Tst_Feature_Rules::fmCompletePreset()
{
    // A frequency still being typed is stored as its editing rule would leave it.
    Fm_Radio::Preset p = Fm_Radio::Complete_Preset({QStringLiteral("95"), QString()}, 3);
    QCOMPARE(p.Freq, QStringLiteral("95.0"));
    QCOMPARE(p.Name, QStringLiteral("FM-03"));
    p = Fm_Radio::Complete_Preset({QStringLiteral("101.7"), QStringLiteral("Mine")}, 31);
    QCOMPARE(p.Name, QStringLiteral("Mine"));
    p = Fm_Radio::Complete_Preset({QString(), QStringLiteral("Mine")}, 5);
    QVERIFY(p.Freq.isEmpty());

    Block_View records = View(QByteArray(32 * 32, char(0xFF)));
    Block_View bitmap = View(QByteArray(8, '\0'));
    Fm_Radio::Encode_Preset(records, bitmap, 3, Fm_Radio::Complete_Preset({QStringLiteral("95"), QString()}, 3));
    QCOMPARE(Bytes(records).mid(3 * 32, 4), QByteArray::fromHex("05A995C0"));  // 95,000,000 Hz, not 9.5 MHz
}

// ---------------------------------------------------------------- spectrum

void Tst_Feature_Rules::spectrumRangeCheck_data()
{
    // Step and modulation are small indices. The rows show that step 0 is a 2,500 Hz step, since
    // 146.0025 MHz is exactly one step above 146 MHz. Step 4 is allowed only with modulations 2
    // and 3, and step 12 and modulation 4 are out of range.
    QTest::addColumn<quint32>("low");
    QTest::addColumn<quint32>("high");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("modulation");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << 146000000u << 148000000u << 9 << 0 << true;
    // The whole 108 to 585 MHz span passes this check. Only the repair and Custom_Range_Fault
    // reject it.
    QTest::newRow("whole limits") << 108000000u << 585000000u << 9 << 0 << true;
    QTest::newRow("low equals high") << 146000000u << 146000000u << 0 << 0 << false;
    QTest::newRow("less than one step") << 146000000u << 146002000u << 0 << 0 << false;
    QTest::newRow("exactly one step") << 146000000u << 146002500u << 0 << 0 << true;
    QTest::newRow("8.33k FM") << 146000000u << 148000000u << 4 << 0 << false;
    QTest::newRow("8.33k FM-N") << 146000000u << 148000000u << 4 << 1 << false;
    QTest::newRow("8.33k AM") << 146000000u << 148000000u << 4 << 2 << true;
    QTest::newRow("8.33k AM-N") << 146000000u << 148000000u << 4 << 3 << true;
    QTest::newRow("step 12") << 146000000u << 148000000u << 12 << 0 << false;
    QTest::newRow("modulation 4") << 146000000u << 148000000u << 9 << 4 << false;
    QTest::newRow("below limit") << 107999999u << 148000000u << 9 << 0 << false;
    QTest::newRow("above limit") << 146000000u << 585000001u << 9 << 0 << false;
}

void Tst_Feature_Rules::spectrumRangeCheck()
{
    QFETCH(quint32, low);
    QFETCH(quint32, high);
    QFETCH(int, step);
    QFETCH(int, modulation);
    QFETCH(bool, valid);
    QCOMPARE(Spectrum::Check_Spectrum_Range({low, high, quint8(step), quint8(modulation)}, kConfig), valid);
}

void Tst_Feature_Rules::spectrumRepair()
{
    // Repair_Spectrum_Range replaces two kinds of range with the default Range(): one that spans
    // the whole limits and one narrower than its step. A usable range, such as 430 to 440 MHz with
    // step 4 and modulation 2, is kept exactly.
    Range whole{108000000, 585000000, 9, 0};
    Spectrum::Repair_Spectrum_Range(whole, kConfig);
    QVERIFY(whole == Range());
    Range bad{146000000, 146002000, 0, 0};
    Spectrum::Repair_Spectrum_Range(bad, kConfig);
    QVERIFY(bad == Range());
    const Range good{430000000, 440000000, 4, 2};
    Range kept = good;
    Spectrum::Repair_Spectrum_Range(kept, kConfig);
    QVERIFY(kept == good);
    // Limits without 146..148 MHz: the repair still gives the default, which stays invalid.
    const Spectrum::Config uhf{400000000, 480000000, Memory_Map::Channel_Records_Default.Addr, 48};
    Range outside{100000000, 110000000, 9, 0};
    Spectrum::Repair_Spectrum_Range(outside, uhf);
    QVERIFY(outside == Range());
    QVERIFY(!Spectrum::Check_Spectrum_Range(outside, uhf));
}

// Why the repair replaces a typed range; no fault exactly when the repair keeps it.
void Tst_Feature_Rules::spectrumRangeFault_data()
{
    using F = Spectrum::Range_Fault;
    // Custom_Range_Fault names the first rule that a typed range breaks, and the rows fix that
    // order. Low not below high wins over width, as 146 to 146 MHz with step 0 shows. An unknown
    // step or modulation reports Step_Not_For_Modulation.
    QTest::addColumn<quint32>("low");
    QTest::addColumn<quint32>("high");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("modulation");
    QTest::addColumn<int>("fault");
    QTest::newRow("usable") << 146000000u << 148000000u << 9 << 0 << int(F::None);
    QTest::newRow("exactly one step") << 146000000u << 146002500u << 0 << 0 << int(F::None);
    QTest::newRow("low above high") << 150000000u << 140000000u << 9 << 0 << int(F::Low_Not_Below_High);
    QTest::newRow("low equals high") << 146000000u << 146000000u << 0 << 0 << int(F::Low_Not_Below_High);
    QTest::newRow("below the limits") << 107999999u << 148000000u << 9 << 0 << int(F::Outside_Limits);
    QTest::newRow("above the limits") << 146000000u << 585000001u << 9 << 0 << int(F::Outside_Limits);
    QTest::newRow("8.33k with FM") << 146000000u << 148000000u << 4 << 0 << int(F::Step_Not_For_Modulation);
    QTest::newRow("8.33k with AM") << 146000000u << 148000000u << 4 << 2 << int(F::None);
    QTest::newRow("step 12") << 146000000u << 148000000u << 12 << 0 << int(F::Step_Not_For_Modulation);
    QTest::newRow("modulation 4") << 146000000u << 148000000u << 9 << 4 << int(F::Step_Not_For_Modulation);
    QTest::newRow("less than one step") << 146000000u << 146002000u << 0 << 0 << int(F::Narrower_Than_Step);
    QTest::newRow("whole limits") << 108000000u << 585000000u << 9 << 0 << int(F::Whole_Limits);
}

void Tst_Feature_Rules::spectrumRangeFault()
{
    QFETCH(quint32, low);
    QFETCH(quint32, high);
    QFETCH(int, step);
    QFETCH(int, modulation);
    QFETCH(int, fault);
    const Range typed{low, high, quint8(step), quint8(modulation)};
    // With the second argument false, every row gives No_Number, whatever the range holds.
    QCOMPARE(int(Spectrum::Custom_Range_Fault(typed, true, kConfig)), fault);
    QCOMPARE(int(Spectrum::Custom_Range_Fault(typed, false, kConfig)), int(Spectrum::Range_Fault::No_Number));
    Range repaired = typed;
    Spectrum::Repair_Spectrum_Range(repaired, kConfig);
    // This ties the two functions together: the repair leaves a range unchanged exactly when its
    // fault is None.
    QCOMPARE(repaired == typed, fault == int(Spectrum::Range_Fault::None));
}

void Tst_Feature_Rules::parseMhzText_data()
{
    // Parse_MHz_Text trims blanks, accepts only a dot as the decimal sign, and rounds to the
    // nearest Hz with halves going up (146.0000005 gives 146,000,001). It refuses anything past
    // 4,294,967,295 Hz, the quint32 maximum, and also refuses negatives, letters and empty text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("hz");
    QTest::newRow("blanks around") << " 146.5 " << true << 146500000u;
    QTest::newRow("whole") << "430" << true << 430000000u;
    QTest::newRow("half rounds up") << "146.0000005" << true << 146000001u;
    QTest::newRow("largest") << "4294.967295" << true << 4294967295u;
    QTest::newRow("too large") << "4294.967296" << false << 0u;
    QTest::newRow("negative") << "-1" << false << 0u;
    QTest::newRow("letters") << "abc" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("comma") << "146,5" << false << 0u;  // not 1465 MHz
}

void Tst_Feature_Rules::parseMhzText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint32, hz);
    quint32 out = 0;
    // Only the return value is checked on failure. The 0u in the failing rows is never compared.
    QCOMPARE(Spectrum::Parse_MHz_Text(text, out), ok);
    if (ok)
        QCOMPARE(out, hz);
}

void Tst_Feature_Rules::erasedBlockSettlesOnLoad_data()
{
    QTest::addColumn<bool>("usable");
    QTest::newRow("image with usable choices") << true;
    QTest::newRow("nothing usable") << false;
}

void Tst_Feature_Rules::erasedBlockSettlesOnLoad()
{
    QFETCH(bool, usable);
    // When usable is true, channel 5 at 146.52 MHz sits in zone 2 and in scan list 4, and scan
    // edge 3 spans 144 to 148 MHz. Otherwise nothing is added to the image.
    Feature_Test_Image image;
    if (usable) {
        image.Add_Channel(5, 146520000, "CH5");
        image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 2, {5});
        image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 4, {5});
        image.Set_Edge(3, "2m", 144000000, 148000000, 9, 0);
    }
    // Read_Sources takes from the image what the choices are judged against. Every settle, filter,
    // store and judge call below takes its result together with the config.
    const Spectrum::Sources sources = Spectrum::Read_Sources(&image, kConfig);
    // An erased 256-byte block, as a never-written settings block reads.
    Block_View block = View(QByteArray(256, char(0xFF)));
    const Spectrum::Selection sel = Spectrum::Settle_Loaded_Selection(block, sources, kConfig);
    // On an erased block, the settle picks the first usable edge, zone and scan list and turns the
    // custom range off. When nothing is usable it sets the custom flag instead. Mode and speed
    // come back as 0 in both cases.
    QCOMPARE(sel.Mode, 0);
    QCOMPARE(sel.Speed, 0);
    QCOMPARE(sel.Edge_Mask, usable ? 1u << 3 : 0u);
    QCOMPARE(int(sel.Custom_Flag), usable ? 0 : 1);
    QCOMPARE(sel.Zone_Mask, usable ? 1u << 2 : 0u);
    QCOMPARE(sel.ScanList_Mask, usable ? 1u << 4 : 0u);
    QVERIFY(sel.Custom == Range());
    // The settled choice is in the block; mode and speed keep their bytes until a store.
    QCOMPARE(block.Byte(Spectrum::Mode_Offset), 0xFF);
    QCOMPARE(block.Byte(Spectrum::Speed_Offset), 0xFF);
    // Byte 27 lies inside the span up to Last_Owned, but the settle leaves it erased. Every store
    // in storeWritesOnlyItsMode also leaves it untouched.
    QCOMPARE(block.Byte(27), 0xFF);
    QCOMPARE(block.Uint(Spectrum::Edge_Mask_Offset, 4), sel.Edge_Mask);
    QCOMPARE(block.Byte(Spectrum::Custom_Flag_Offset), int(sel.Custom_Flag));
    QCOMPARE(block.Uint(Spectrum::Zone_Mask_Offset, 4), sel.Zone_Mask);
    QCOMPARE(block.Uint(Spectrum::ScanList_Mask_Offset, 4), sel.ScanList_Mask);
    QVERIFY(Spectrum::Read_Range(block) == Range());
    // Nothing after Last_Owned is touched. 256 - 52 bytes follow it, so Last_Owned is 51.
    QCOMPARE(Bytes(block).mid(Spectrum::Last_Owned + 1), QByteArray(256 - 52, char(0xFF)));
}

void Tst_Feature_Rules::loadDropsUnusableChoices()
{
    Feature_Test_Image image;
    image.Add_Channel(1, 146520000, "in");
    image.Add_Channel(2, 50000000, "out");  // below the limits
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 0, {2});
    // Zone 6 lists an 0xFFFF entry and the unusable channel 2 before channel 1. One usable channel
    // is enough to keep the zone.
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 6, {0xFFFF, 2, 1});
    image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 9, {1});
    image.Set_Edge(0, "short", 146000000, 146002000, 0, 0);  // less than one step
    image.Set_Edge(8, "70cm", 430000000, 440000000, 6, 0);
    const Spectrum::Sources sources = Spectrum::Read_Sources(&image, kConfig);

    // Filtering an all-ones mask keeps only choices that hold something usable. Zone 0 holds only
    // channel 2, and no other zone was given a list, which leaves 1 << 6. Edge 0 is narrower than
    // its step, which leaves the 70 cm edge 8.
    QCOMPARE(Spectrum::Filter_Zone_Mask(sources, 0xFFFFFFFFu, kConfig), 1u << 6);
    QCOMPARE(Spectrum::Filter_Scan_Edge_Mask(sources, 0xFFFFFFFFu, kConfig), 1u << 8);

    // A zeroed block in which every stored choice is unusable or empty, so that each one gets
    // settled.
    Block_View block = View(QByteArray(256, '\0'));
    block.Set_Uint(Spectrum::Edge_Mask_Offset, 4, 1u << 0);  // only the unusable edge
    block.Set_Byte(Spectrum::Custom_Flag_Offset, 1);
    Spectrum::Write_Range(block, {146000000, 146000000, 9, 0});  // invalid stored range
    block.Set_Uint(Spectrum::Zone_Mask_Offset, 4, 1u << 0);      // zone 0 holds no usable channel
    block.Set_Uint(Spectrum::ScanList_Mask_Offset, 4, 0);        // never chosen
    const Spectrum::Selection sel = Spectrum::Settle_Loaded_Selection(block, sources, kConfig);
    // Each unusable choice gives way to the first usable one: edge 0 becomes edge 8, zone 0
    // becomes zone 6 and the empty scan-list mask becomes list 9. The invalid custom range loses
    // its flag.
    QCOMPARE(sel.Edge_Mask, 1u << 8);
    QCOMPARE(int(sel.Custom_Flag), 0);
    QCOMPARE(sel.Zone_Mask, 1u << 6);
    QCOMPARE(sel.ScanList_Mask, 1u << 9);

    // A valid stored custom range with its flag survives without any edge.
    block.Set_Uint(Spectrum::Edge_Mask_Offset, 4, 0);
    block.Set_Byte(Spectrum::Custom_Flag_Offset, 1);
    Spectrum::Write_Range(block, {430000000, 431000000, 4, 3});
    const Spectrum::Selection custom = Spectrum::Settle_Loaded_Selection(block, sources, kConfig);
    QCOMPARE(custom.Edge_Mask, 0u);
    QCOMPARE(int(custom.Custom_Flag), 1);
    QVERIFY(custom.Custom == Range({430000000, 431000000, 4, 3}));
}

void Tst_Feature_Rules::storeWritesOnlyItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("changed");
    // These are the byte indices that differ from 0x5A after the store. Bytes 26 and 38, the mode
    // and speed bytes, change in every mode. Beyond those, each mode writes only its own bytes: 28
    // to 37 and 39 to 43 for scan edges, 44 to 47 for zones, and 48 to 51 for scan lists.
    QTest::newRow("centre") << 0 << QList<int>{26, 38};
    QTest::newRow("scan edges") << 1 << QList<int>{26, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
    QTest::newRow("zones") << 2 << QList<int>{26, 38, 44, 45, 46, 47};
    QTest::newRow("scan lists") << 3 << QList<int>{26, 38, 48, 49, 50, 51};
}

void Tst_Feature_Rules::storeWritesOnlyItsMode()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, changed);
    Feature_Test_Image image;
    image.Add_Channel(1, 146520000, "in");
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 1, {1});
    image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 1, {1});
    image.Set_Edge(1, "2m", 144000000, 148000000, 9, 0);
    const Spectrum::Sources sources = Spectrum::Read_Sources(&image, kConfig);

    // The list holds bytes that differ from 0x5A, not every byte written. A written byte that
    // happened to equal 0x5A would not show as changed.
    const QByteArray before(256, char(0x5A));  // nothing in it is a valid choice
    Block_View block = View(before);
    // The choice ticks edge 1, zone 1 and scan list 1 and also types a custom range, so every mode
    // has data it could write. Only the stored mode's part may reach the block.
    Spectrum::Choice choice;
    choice.Mode = mode;
    choice.Speed = 2;
    choice.Checked_Edges = 1u << 1;
    choice.Custom_Checked = true;
    choice.Typed = {430000000, 440000000, 5, 1};
    choice.Checked_Zones = choice.Checked_ScanLists = 1u << 1;
    Spectrum::Store_Selection(block, sources, kConfig, choice);
    const QByteArray after = Bytes(block);
    QList<int> moved;
    for (int i = 0; i < 256; ++i)
        if (after.at(i) != before.at(i))
            moved << i;
    QCOMPARE(moved, changed);
    QCOMPARE(block.Byte(Spectrum::Mode_Offset), mode);
    QCOMPARE(block.Byte(Spectrum::Speed_Offset), 2);
}

void Tst_Feature_Rules::storeRepairsTypedCustomRange_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<quint32>("storedLow");
    QTest::addColumn<quint32>("storedHigh");
    // Text that does not parse leaves that end at the default 146 or 148 MHz, and then the store
    // repairs the whole range. 146 to 140 MHz fails and becomes 146 to 148. 146 to 148.5 survives.
    // 108 to 585 spans the whole limits and also becomes the default.
    QTest::newRow("low no number") << "abc" << "150" << 146000000u << 150000000u;
    QTest::newRow("high below low") << "abc" << "140" << 146000000u << 148000000u;
    QTest::newRow("negative low") << "-145" << "148.5" << 146000000u << 148500000u;
    QTest::newRow("whole limits") << "108" << "585" << 146000000u << 148000000u;
}

void Tst_Feature_Rules::storeRepairsTypedCustomRange()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(quint32, storedLow);
    QFETCH(quint32, storedHigh);
    Feature_Test_Image image;  // no usable scan edge
    Spectrum::Choice choice;
    choice.Mode = Spectrum::Edge_Mode;
    choice.Speed = 0;
    choice.Custom_Checked = true;
    choice.Typed = Range();
    quint32 hz = 0;
    if (Spectrum::Parse_MHz_Text(low, hz))
        choice.Typed.Low = hz;
    if (Spectrum::Parse_MHz_Text(high, hz))
        choice.Typed.High = hz;
    Block_View block = View(QByteArray(256, '\0'));
    Spectrum::Store_Selection(block, Spectrum::Read_Sources(&image, kConfig), kConfig, choice);
    // With no usable edge, the custom flag stays set and the edge mask stays 0. The stored ends
    // are those of the repaired range.
    QCOMPARE(block.Byte(Spectrum::Custom_Flag_Offset), 1);
    QCOMPARE(block.Uint(Spectrum::Edge_Mask_Offset, 4), 0u);
    QCOMPARE(block.Uint(Spectrum::Low_Offset, 4), storedLow);
    QCOMPARE(block.Uint(Spectrum::High_Offset, 4), storedHigh);
}

// A save judges the stored mode's choice as the page's store would, without the page: what is no
// longer usable goes, a choice left empty takes the first usable entry, and whatever named
// nothing, or was never chosen (erased), keeps its bytes, as do the other modes' choices.
void Tst_Feature_Rules::savedChoiceIsJudged_data()
{
    QTest::addColumn<QByteArray>("stored");  // bytes 26 (mode) and 39 to 51 (edges, flag, zones, scan lists)
    QTest::addColumn<QByteArray>("judged");  // the same bytes after the judgement
    QTest::addColumn<bool>("edgeUsable");    // scan edge 3 usable; edge 0 never is
    // Masks are four bytes, most significant first, so 00000009 names edges 0 and 3. Edge 0 goes
    // and edge 3 stays because it is usable, giving 00000008.
    QTest::newRow("edge gone, another ticked") << QByteArray("01" "00000009" "00" "00000001" "00000001")
                                               << QByteArray("01" "00000008" "00" "00000001" "00000001") << true;
    QTest::newRow("only edge gone: first usable") << QByteArray("01" "00000001" "00" "00000000" "00000000")
                                                  << QByteArray("01" "00000008" "00" "00000000" "00000000") << true;
    // There is no usable edge and no other choice, so edge mode falls back to the custom range:
    // the mask is cleared and the flag becomes 01.
    QTest::newRow("only edge gone, none usable: custom range")
        << QByteArray("01" "00000001" "00" "00000000" "00000000") << QByteArray("01" "00000000" "01" "00000000" "00000000")
        << false;
    // A ticked custom range is already a choice. Edge 0 is dropped and nothing is added in its
    // place.
    QTest::newRow("edge gone beside the custom range") << QByteArray("01" "00000001" "01" "00000000" "00000000")
                                                       << QByteArray("01" "00000000" "01" "00000000" "00000000") << true;
    // An erased flag byte counts as never chosen, so even the unusable edge 0 keeps its bit.
    QTest::newRow("erased flag") << QByteArray("01" "00000001" "FF" "00000000" "00000000")
                                 << QByteArray("01" "00000001" "FF" "00000000" "00000000") << true;
    QTest::newRow("no edge named") << QByteArray("01" "00000000" "00" "00000000" "00000000")
                                   << QByteArray("01" "00000000" "00" "00000000" "00000000") << true;
    // Zone 0 holds only channel 6, which is below the limits, so the first usable zone, 2, takes
    // its place as 00000004. The edge mask, which names the unusable edge 0, is left alone because
    // the mode is zones.
    QTest::newRow("only zone gone: first usable") << QByteArray("02" "00000001" "00" "00000001" "00000001")
                                                  << QByteArray("02" "00000001" "00" "00000004" "00000001") << true;
    QTest::newRow("zones never chosen") << QByteArray("02" "00000001" "00" "FFFFFFFF" "00000001")
                                        << QByteArray("02" "00000001" "00" "FFFFFFFF" "00000001") << true;
    QTest::newRow("no scan list named") << QByteArray("03" "00000001" "00" "00000001" "00000000")
                                        << QByteArray("03" "00000001" "00" "00000001" "00000000") << true;
    // Lists 0 and 1 were never given channels. List 4 holds channel 5 after 0xFFFF and channel 6,
    // so it becomes the choice, 00000010.
    QTest::newRow("only scan list gone: first usable") << QByteArray("03" "00000001" "00" "00000001" "00000003")
                                                       << QByteArray("03" "00000001" "00" "00000001" "00000010") << true;
    // In centre frequency mode no choice is judged, not even the unusable edge 0 or zone 0.
    QTest::newRow("centre frequency mode") << QByteArray("00" "00000001" "00" "00000001" "00000001")
                                           << QByteArray("00" "00000001" "00" "00000001" "00000001") << true;
}

void Tst_Feature_Rules::savedChoiceIsJudged()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, judged);
    QFETCH(bool, edgeUsable);
    Feature_Test_Image image;
    image.Add_Channel(5, 146520000, "in");
    image.Add_Channel(6, 50000000, "out");  // below the limits
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 0, {6});
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 2, {5});
    image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 4, {0xFFFF, 6, 5});
    image.Set_Edge(0, "short", 146000000, 146002000, 0, 0);  // less than one step
    if (edgeUsable)
        image.Set_Edge(3, "2m", 144000000, 148000000, 9, 0);
    // Builds a block of 0x11 holding the mode byte, a default custom range and the thirteen bytes
    // from Edge_Mask_Offset. The expected block is built the same way, so the whole-block
    // comparison also proves that no other byte moved.
    const auto place = [](const QByteArray &hex) {
        Block_View block = View(QByteArray(256, '\x11'));
        block.Set_Byte(Spectrum::Mode_Offset, QByteArray::fromHex(hex.left(2)).at(0));
        Spectrum::Write_Range(block, Range());
        block.Set_Bytes(Spectrum::Edge_Mask_Offset, QByteArray::fromHex(hex.mid(2)));
        return block;
    };
    Block_View block = place(stored);
    Spectrum::Judge_Stored_Selection(block, Spectrum::Read_Sources(&image, kConfig), kConfig);
    QCOMPARE(Bytes(block), Bytes(place(judged)));
}

void Tst_Feature_Rules::configFromSettings()
{
    Test_Run_Folder folder;
    Sys_Config::Set_Value("SYSTEM_SETTING/FREQ_LIMIT_LEFT", 400000000);
    Sys_Config::Set_Value("SYSTEM_SETTING/FREQ_LIMIT_RIGHT", "not a number");
    Sys_Config::Set_Value("SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN", -3);
    const Spectrum::Config config = Spectrum::Load_Spectrum_Config();
    // A well-formed number is taken as it stands, and text that is not a number gives 0. A
    // negative length falls back to 48. The store address, never set here, comes out as 32768.
    QCOMPARE(config.Limit_Left, 400000000u);
    QCOMPARE(config.Limit_Right, 0u);
    QCOMPARE(config.Channel_Info_Each_Len, 48);
    QCOMPARE(config.Channel_Info_Store_Addr, 32768);
}

// ---------------------------------------------------------------- GPS

void Tst_Feature_Rules::gpsSystemSet()
{
    using namespace Gps;
    // Stored bytes 0 to 6 round-trip through the system set, as the loop below checks. Byte 7
    // gives the empty set and byte 8 gives GPS alone, so bytes past 6 do not round-trip.
    const QList<QPair<int, int>> loads = {{0, Gps_System}, {1, BeiDou_System}, {4, Gps_System | Glonass_System},
                                          {6, 7}, {7, 0}, {8, Gps_System}};
    for (const auto &[stored, systems] : loads)
        QCOMPARE(Systems_From_Byte(stored), systems);
    for (int stored = 0; stored <= 6; ++stored)
        QCOMPARE(Byte_From_Systems(Systems_From_Byte(stored)), stored);
    // The empty set has no stored byte, so Byte_From_Systems returns -1.
    QCOMPARE(Byte_From_Systems(0), -1);
    // There are 37 time-zone texts. Index 0x0E is UTC, 0x1B is UTC+08:00, and the last one, 0x24,
    // is UTC+14:00.
    QCOMPARE(Time_Zone_Texts().size(), 37);
    QCOMPARE(Time_Zone_Texts().at(0x0E), QStringLiteral("UTC"));
    QCOMPARE(Time_Zone_Texts().at(0x1B), QStringLiteral("UTC+08:00"));
    QCOMPARE(Time_Zone_Texts().at(0x24), QStringLiteral("UTC+14:00"));
}

// QTEST_GUILESS_MAIN is used because these rules run without any widget.
QTEST_GUILESS_MAIN(Tst_Feature_Rules)
#include "tst_feature_rules.moc"
