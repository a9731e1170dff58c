// The key settings page: key codes between the full lists and the offered entries under several
// sets of optional functions, codes the page does not offer kept as stored, the lock rows, the
// '#'-key mask, a language switch and byte-exact round trips.

#include "Keys_Test_Image.h"

#include "image/Sys_Config.h"
#include "settings/SHORTCUTS_SETTING_FORM.h"
#include "settings/core/Key_Functions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace
{
const Memory_Block &kBlock = Memory_Map::General_Settings_Block;

// Seven flags, in the order GPS, BT, WX, FM radio, scramble, VFO, noise cancel.
Function_Flags All_Functions() { return {true, true, true, true, true, true, true}; }

Function_Flags Flags_Of(const QString &letters)  // G B W F S V N
{
    Function_Flags f;
    f.GPS = letters.contains('G');
    f.BT = letters.contains('B');
    f.WX = letters.contains('W');
    f.FM_RADIO = letters.contains('F');
    f.SCRAMBLE = letters.contains('S');
    f.VFO = letters.contains('V');
    f.NOISE_CANCEL = letters.contains('N');
    return f;
}

// The settings are written before each page is built, and the page's offered entries and enabled
// boxes follow them.
void Write_Settings(const Function_Flags &f)
{
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_GPS"), f.GPS);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_BT"), f.BT);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_WX"), f.WX);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_FM_RADIO"), f.FM_RADIO);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_SCRAMBLE"), f.SCRAMBLE);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_VFO"), f.VFO);
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/FUNCTION_NOISE_CANCEL"), f.NOISE_CANCEL);
}

// findChild returns null for a name the form lacks, which form_names checks.
QComboBox *Box(QWidget &page, const char *name) { return page.findChild<QComboBox *>(QLatin1String(name)); }
QCheckBox *Check(QWidget &page, const char *name) { return page.findChild<QCheckBox *>(QLatin1String(name)); }

// A block whose key, lock and mode bytes hold values the page offers under every set of
// functions, the rest random.
QByteArray Offered_Values_Block(quint32 seed)
{
    QByteArray bytes = Keys_Test_Image::Random_Bytes(kBlock.Len, seed);
    // A second generator, seeded one higher, picks the chosen codes and mode values independently
    // of the random filler.
    QRandomGenerator random(seed + 1);
    for (const Key_Row &row : Key_Functions::Key_Rows()) {
        // Each key byte takes a code offered under default flags, so that any set of functions
        // still offers it.
        const QList<int> codes = Key_Functions::Shown_Codes(row.Press, Function_Flags());
        bytes[row.Offset] = char(codes[random.bounded(int(codes.size()))]);
    }
    // Auto lock 0 to 1, lock type 0 to 6, lock delay 0 to 30: lock_rows shows that 2, 7 and 31
    // would lie past the lists.
    bytes[32] = char(random.bounded(2));
    bytes[33] = char(random.bounded(7));
    bytes[34] = char(random.bounded(31));
    // Any value in the low four bits, the ones the band-mode mask uses.
    bytes[Key_Functions::kBand_Mode_Offset] = char(random.bounded(16));
    return bytes;
}

// A load followed by a store with no edit in between; what comes back shows what the page changes
// by itself.
QByteArray Stored_After_Load(SHORTCUTS_SETTING_FORM &page, Keys_Test_Image &image)
{
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    page.Set_Ram_Data_From_Windows(&image.Image);
    return image.Get(kBlock);
}
}

class Tst_Key_Settings : public QObject
{
    Q_OBJECT
private slots:
    void offered_codes_data();
    void offered_codes();
    void key_codes_map_data();
    void key_codes_map();
    void user_choice_replaces_kept_code();
    void lock_rows_data();
    void lock_rows();
    void band_mode_mask_data();
    void band_mode_mask();
    void language_switch_keeps_choices();
    void function_change_keeps_choices();
    void round_trip_is_byte_exact();
    void only_own_bytes_move();
    void form_names();

private:
    Test_Run_Folder Folder;
};

void Tst_Key_Settings::offered_codes_data()
{
    QTest::addColumn<QString>("functions");
    QTest::addColumn<int>("shortCount");
    QTest::addColumn<int>("longCount");
    QTest::addColumn<QList<int>>("absentShort");  // short codes not offered
    // With all functions only short code 38 is missing, leaving 38 of the 39 codes.
    QTest::newRow("all") << "GBWFSVN" << 38 << 39 << QList<int>{38};
    // No functions offers 27 short codes; with VFO alone the list is the same, so VFO adds no key
    // entry.
    QTest::newRow("none") << "" << 27 << 28 << QList<int>{2, 5, 7, 11, 14, 17, 18, 19, 20, 30, 33, 38};
    QTest::newRow("no GPS") << "BWFSVN" << 33 << 34 << QList<int>{2, 14, 17, 18, 19, 38};
    QTest::newRow("VFO only") << "V" << 27 << 28 << QList<int>{2, 5, 7, 11, 14, 17, 18, 19, 20, 30, 33, 38};
}

void Tst_Key_Settings::offered_codes()
{
    QFETCH(QString, functions);
    QFETCH(int, shortCount);
    QFETCH(int, longCount);
    QFETCH(QList<int>, absentShort);
    const QList<int> shortCodes = Key_Functions::Shown_Codes(Key_Press::Short, Flags_Of(functions));
    const QList<int> longCodes = Key_Functions::Shown_Codes(Key_Press::Long, Flags_Of(functions));
    QCOMPARE(shortCodes.size(), shortCount);
    QCOMPARE(longCodes.size(), longCount);
    QCOMPARE(shortCodes.first(), 0);
    for (int code = 0; code < Key_Functions::Count(Key_Press::Short); ++code) {
        QCOMPARE(shortCodes.contains(code), !absentShort.contains(code));
        // The long list is the short list with one entry inserted at 2: the same function,
        // offered alike, one code higher from there on.
        const int longCode = code < 2 ? code : code + 1;
        QCOMPARE(QByteArray(Key_Functions::Source_Text(Key_Press::Long, longCode)),
                 QByteArray(Key_Functions::Source_Text(Key_Press::Short, code)));
        QCOMPARE(longCodes.contains(longCode), shortCodes.contains(code));
    }
    QVERIFY(longCodes.contains(2));  // "TBST发送" needs nothing
    QCOMPARE(Key_Functions::Count(Key_Press::Short), 39);
    QCOMPARE(Key_Functions::Count(Key_Press::Long), 40);
    // Long codes end at 39, and Source_Text returns null for 40.
    QVERIFY(!Key_Functions::Source_Text(Key_Press::Long, 40));
}

void Tst_Key_Settings::key_codes_map_data()
{
    QTest::addColumn<QString>("functions");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");  // source text of the current entry
    QTest::addColumn<int>("position");   // in the combo box
    QTest::addColumn<int>("written");
    // Short and long press of one key sit at adjacent offsets, 16 and 17 here.
    QTest::newRow("short 2 is the beacon") << "GBWFSVN" << "comboBox_1" << 16 << 0x02 << "信标发送" << 2 << 0x02;
    QTest::newRow("long 2 is the tone burst") << "GBWFSVN" << "comboBox_2" << 17 << 0x02 << "TBST发送" << 2 << 0x02;
    QTest::newRow("scan short") << "" << "comboBox_3" << 18 << 0x04 << "扫描" << 3 << 0x04;
    QTest::newRow("scan long") << "" << "comboBox_21" << 91 << 0x05 << "扫描" << 4 << 0x05;
    QTest::newRow("direct, no scrambler") << "G" << "comboBox_5" << 20 << 0x06 << "脱网" << 5 << 0x06;
    // The same code 6 stands at position 5 with GPS alone and at 6 with all functions, since an
    // entry before it is offered only then.
    QTest::newRow("direct, all") << "GBWFSVN" << "comboBox_5" << 20 << 0x06 << "脱网" << 6 << 0x06;
    QTest::newRow("last long entry") << "GBWFSVN" << "comboBox_19" << 89 << 38 << "跨段中转模式" << 38 << 38;
    // Code 0x26 is the last of the 28 long entries offered without functions, at position 27.
    QTest::newRow("digit 0 long, none") << "" << "comboBox_10" << 80 << 0x26 << "跨段中转模式" << 27 << 0x26;
    // Codes the row does not offer show "none" and go back as stored.
    QTest::newRow("GPS switch without GPS") << "BWFSVN" << "comboBox_1" << 16 << 17 << "无" << 0 << 17;
    QTest::newRow("debug entry") << "GBWFSVN" << "comboBox_6" << 21 << 0x27 << "无" << 0 << 0x27;
    QTest::newRow("beyond the list") << "GBWFSVN" << "comboBox_20" << 90 << 0x30 << "无" << 0 << 0x30;
    // An erased 0xFF also survives a load and store.
    QTest::newRow("erased") << "" << "comboBox_4" << 19 << 0xFF << "无" << 0 << 0xFF;
    QTest::newRow("weather mode without WX") << "GBFSVN" << "comboBox_11" << 81 << 31 << "无" << 0 << 31;
}

void Tst_Key_Settings::key_codes_map()
{
    QFETCH(QString, functions);
    QFETCH(QString, combo);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(int, written);
    Write_Settings(Flags_Of(functions));
    SHORTCUTS_SETTING_FORM page;
    QByteArray bytes(kBlock.Len, char(0));
    bytes[offset] = char(stored);
    Keys_Test_Image image;
    image.Set(kBlock, bytes);
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    // combo.toLatin1() yields a QByteArray, which converts to the const char * the helper takes.
    QComboBox *box = Box(page, combo.toLatin1());
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(box->currentIndex(), position);
    page.Set_Ram_Data_From_Windows(&image.Image);
    // quint8 makes a stored 0xFF compare as 255 instead of -1.
    QCOMPARE(int(quint8(image.Get(kBlock)[offset])), written);
}

void Tst_Key_Settings::user_choice_replaces_kept_code()
{
    Write_Settings(Function_Flags());
    SHORTCUTS_SETTING_FORM page;
    QByteArray bytes(kBlock.Len, char(0));
    bytes[16] = char(17);  // GPS on/off, not offered
    bytes[17] = char(0x30);
    Keys_Test_Image image;
    image.Set(kBlock, bytes);
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    QComboBox *first = Box(page, "comboBox_1");
    QComboBox *second = Box(page, "comboBox_2");
    // Emitting activated stands for a user choice, which replaces the kept code even when the
    // index does not change.
    first->activated(0);  // the user confirms "none"
    second->setCurrentIndex(3);
    second->activated(3);
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(int(image.Get(kBlock)[16]), 0);
    // Index 3 writes code 4, because without functions one code below 4 is not offered in the long
    // list.
    QCOMPARE(int(image.Get(kBlock)[17]), 4);  // the fourth offered long entry: squelch off
}

void Tst_Key_Settings::lock_rows_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("auto lock on") << 32 << "comboBox_7" << 1 << 1;
    QTest::newRow("lock type is box 9") << 33 << "comboBox_9" << 6 << 6;
    QTest::newRow("lock delay is box 8") << 34 << "comboBox_8" << 30 << 30;
    // A value past the list leaves no item chosen (-1), yet the store writes the stored value
    // back.
    QTest::newRow("auto lock erased") << 32 << "comboBox_7" << 0xFF << -1;
    QTest::newRow("lock type beyond") << 33 << "comboBox_9" << 7 << -1;
    QTest::newRow("lock delay beyond") << 34 << "comboBox_8" << 31 << -1;
}

void Tst_Key_Settings::lock_rows()
{
    QFETCH(int, offset);
    QFETCH(QString, combo);
    QFETCH(int, stored);
    QFETCH(int, index);
    Write_Settings(All_Functions());
    SHORTCUTS_SETTING_FORM page;
    QCOMPARE(Box(page, combo.toLatin1())->currentIndex(), 0);  // a new page stands on the first items
    QByteArray bytes(kBlock.Len, char(0));
    bytes[offset] = char(stored);
    Keys_Test_Image image;
    image.Set(kBlock, bytes);
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    QCOMPARE(Box(page, combo.toLatin1())->currentIndex(), index);
    // Rebuilding the texts for a language change keeps the chosen index, including -1.
    page.Language_Change();
    QCOMPARE(Box(page, combo.toLatin1())->currentIndex(), index);
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(int(quint8(image.Get(kBlock)[offset])), stored);  // never -1 / FF for a value kept
}

void Tst_Key_Settings::band_mode_mask_data()
{
    QTest::addColumn<QString>("functions");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("ticked");  // m v c w
    QTest::addColumn<int>("written");
    // Bits are memory 1, VFO 2, call 4, weather 8; an erased mask ticks every mode available:
    // 0x0F, then 0x0D without VFO, and 0x05 with neither VFO nor weather.
    QTest::newRow("erased, all") << "GBWFSVN" << 0xFF << "mvcw" << 0x0F;
    QTest::newRow("erased, no VFO") << "W" << 0xFF << "mcw" << 0x0D;
    QTest::newRow("erased, neither") << "" << 0xFF << "mc" << 0x05;
    QTest::newRow("none ticked") << "GBWFSVN" << 0x00 << "" << 0x00;
    // 0xF5 keeps only its low bits, 0x05: memory and call.
    QTest::newRow("high bits dropped") << "GBWFSVN" << 0xF5 << "mc" << 0x05;
    QTest::newRow("all, no VFO") << "W" << 0x0F << "mcw" << 0x0D;
    QTest::newRow("all, neither") << "" << 0x0F << "mc" << 0x05;
}

void Tst_Key_Settings::band_mode_mask()
{
    QFETCH(QString, functions);
    QFETCH(int, stored);
    QFETCH(QString, ticked);
    QFETCH(int, written);
    const Function_Flags flags = Flags_Of(functions);
    Write_Settings(flags);
    SHORTCUTS_SETTING_FORM page;
    // The VFO and weather boxes are enabled just when their function is on.
    QCOMPARE(Check(page, "checkBox_band_mode_vfo")->isEnabled(), flags.VFO);
    QCOMPARE(Check(page, "checkBox_band_mode_wx")->isEnabled(), flags.WX);
    QByteArray bytes(kBlock.Len, char(0));
    bytes[Key_Functions::kBand_Mode_Offset] = char(stored);
    Keys_Test_Image image;
    image.Set(kBlock, bytes);
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    QCOMPARE(Check(page, "checkBox_band_mode_memory")->isChecked(), ticked.contains('m'));
    QCOMPARE(Check(page, "checkBox_band_mode_vfo")->isChecked(), ticked.contains('v'));
    QCOMPARE(Check(page, "checkBox_band_mode_call")->isChecked(), ticked.contains('c'));
    QCOMPARE(Check(page, "checkBox_band_mode_wx")->isChecked(), ticked.contains('w'));
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(int(quint8(image.Get(kBlock)[Key_Functions::kBand_Mode_Offset])), written);
}

void Tst_Key_Settings::language_switch_keeps_choices()
{
    Write_Settings(Flags_Of("GFV"));
    SHORTCUTS_SETTING_FORM page;
    Keys_Test_Image image;
    QByteArray bytes = Offered_Values_Block(7);
    // Offset 20 is the short-press row of comboBox_5.
    bytes[20] = char(18);  // GPS position: offered
    bytes[21] = char(0x27);  // debug: kept
    image.Set(kBlock, bytes);
    // The bytes after an unedited load and store serve as the reference for both language
    // switches.
    const QByteArray before = Stored_After_Load(page, image);
    const QString chinese = Box(page, "comboBox_5")->currentText();
    {
        // The translator is installed only inside this block; leaving it removes the English texts
        // again.
        English_Texts english;
        QVERIFY(english.Loaded);
        page.Language_Change();
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("|Key Settings|"));
        QVERIFY(Box(page, "comboBox_5")->currentText() != chinese);
        // The band-mode check boxes carry no text of their own.
        QVERIFY(Check(page, "checkBox_band_mode_memory")->text().isEmpty());
        page.Set_Ram_Data_From_Windows(&image.Image);
        QCOMPARE(image.Get(kBlock), before);
    }
    // With the translator gone, a new language change brings back the Chinese texts.
    page.Language_Change();
    QCOMPARE(Box(page, "comboBox_5")->currentText(), chinese);
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(image.Get(kBlock), before);
}

void Tst_Key_Settings::function_change_keeps_choices()
{
    Write_Settings(All_Functions());
    SHORTCUTS_SETTING_FORM page;
    QByteArray bytes(kBlock.Len, char(0));
    bytes[16] = char(17);  // GPS on/off
    bytes[17] = char(9);   // one-key match, long
    bytes[Key_Functions::kBand_Mode_Offset] = char(0x0F);
    Keys_Test_Image image;
    image.Set(kBlock, bytes);
    page.Set_Windows_Data_From_SP_Read(&image.Image);

    // Seven flags in the Function_Flags order: only VFO stays on.
    page.Apply_Function_Flags(false, false, false, false, false, true, false);  // GPS and WX gone
    QCOMPARE(Box(page, "comboBox_1")->currentText(), QStringLiteral("无"));
    // Code 9 is still offered, so it stays shown.
    QCOMPARE(Box(page, "comboBox_2")->currentText(), QStringLiteral("一键对频"));
    QVERIFY(!Check(page, "checkBox_band_mode_wx")->isEnabled());
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(int(image.Get(kBlock)[16]), 17);
    QCOMPARE(int(image.Get(kBlock)[17]), 9);
    // The weather bit 8 is cleared from 0x0F now that WX is off, while the hidden key codes 17 and
    // 9 are written as stored.
    QCOMPARE(int(image.Get(kBlock)[Key_Functions::kBand_Mode_Offset]), 0x07);

    // The overload taking Function_Flags turns every function back on.
    page.Apply_Function_Flags(All_Functions());  // the function is back: the stored code shows again
    QCOMPARE(Box(page, "comboBox_1")->currentText(), QStringLiteral("GPS开关"));
}

void Tst_Key_Settings::round_trip_is_byte_exact()
{
    // All functions, none, and GPS with scramble.
    for (const QString &functions : {QStringLiteral("GBWFSVN"), QString(), QStringLiteral("GS")}) {
        Write_Settings(Flags_Of(functions));
        SHORTCUTS_SETTING_FORM page;
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QByteArray bytes = Offered_Values_Block(seed);
            // The band-mode byte is masked to the modes available, since the page drops the others
            // and the round trip would differ.
            bytes[Key_Functions::kBand_Mode_Offset] =
                char(bytes[Key_Functions::kBand_Mode_Offset] & Key_Functions::Band_Modes_Available(Flags_Of(functions)));
            Keys_Test_Image image;
            // Odd seeds write the digits in lower case; the check below shows that the store
            // writes upper case again.
            image.Set(kBlock, bytes, seed % 2);
            QCOMPARE(Stored_After_Load(page, image), bytes);
            QCOMPARE(image.Get_Text(kBlock), image.Get_Text(kBlock).toUpper());
        }
    }
}

void Tst_Key_Settings::only_own_bytes_move()
{
    Write_Settings(Function_Flags());
    SHORTCUTS_SETTING_FORM page;
    // For each block address the page lists the offsets it owns in that shared block.
    const QSet<int> owned = SHORTCUTS_SETTING_FORM::Owned_Shared_Bytes().value(kBlock.Addr);
    // The page owns offsets 16 to 21, 32 to 34, 80 to 91 and 187 of the general block.
    QSet<int> expected{187};
    for (int offset : {16, 17, 18, 19, 20, 21, 32, 33, 34})
        expected.insert(offset);
    for (int offset = 80; offset <= 91; ++offset)
        expected.insert(offset);
    QCOMPARE(owned, expected);
    for (quint32 seed = 100; seed < 110; ++seed) {
        const QByteArray bytes = Keys_Test_Image::Random_Bytes(kBlock.Len, seed);
        Keys_Test_Image image;
        image.Set(kBlock, bytes, true);
        const QByteArray after = Stored_After_Load(page, image);
        // With random bytes only the band-mode byte may change, since its unused bits are dropped.
        QVERIFY((Changed_Offsets(bytes, after) - QSet<int>{Key_Functions::kBand_Mode_Offset}).isEmpty());
    }
    // A block the image covers only in part: the load reads the rest as 0, the store adds nothing.
    Keys_Test_Image image;
    // The image covers just the first 40 bytes of the block.
    image.Set(Memory_Block{kBlock.Addr, 40}, QByteArray(40, char(0x01)));
    page.Set_Windows_Data_From_SP_Read(&image.Image);
    // The band-mode byte lies outside the 40 bytes, reads as 0, and leaves the memory box
    // unticked.
    QVERIFY(!Check(page, "checkBox_band_mode_memory")->isChecked());
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(image.Get(Memory_Block{kBlock.Addr, 40}), QByteArray(40, char(0x01)));
    // 80 digits are still 40 bytes, so the store adds nothing past the covered part.
    QCOMPARE(image.Get_Text(kBlock).size(), 80);
}

void Tst_Key_Settings::form_names()
{
    SHORTCUTS_SETTING_FORM page;
    // Each of the 21 key combo boxes must exist under its numbered name.
    for (int i = 1; i <= 21; ++i)
        QVERIFY2(Box(page, QByteArray("comboBox_") + QByteArray::number(i)), QByteArray::number(i));
    for (const char *mode : {"memory", "vfo", "call", "wx"})
        QVERIFY(Check(page, QByteArray("checkBox_band_mode_") + mode));
    QVERIFY(page.findChild<QScrollArea *>(QStringLiteral("scrollArea")));
    QStringList names = {"verticalLayout_5", "verticalLayout_2", "label_3", "line_17", "label_4", "scrollAreaWidgetContents",
                         "horizontalLayout_7", "verticalLayout", "verticalLayout_4", "verticalLayout_3", "label", "line_6",
                         "label_2", "line_12", "label_band_mode_section", "line_band_mode_section",
                         "line_band_mode_before_section", "horizontalLayout"};
    for (int i = 2; i <= 22; ++i)
        names << QStringLiteral("horizontalLayout_%1").arg(i);
    for (int i = 5; i <= 25; ++i)
        names << QStringLiteral("label_%1").arg(i);
    for (int i : {5, 7, 8, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
        names << QStringLiteral("line_%1").arg(i);
    for (const char *mode : {"memory", "vfo", "call", "wx"})
        names << QStringLiteral("label_band_mode_%1").arg(mode) << QStringLiteral("line_band_mode_%1").arg(mode)
              << QStringLiteral("horizontalLayout_band_mode_%1").arg(mode);
    for (const QString &name : std::as_const(names))
        QVERIFY2(page.findChild<QObject *>(name), qPrintable(name));
    // Rows in their on-screen order: menu and back keys between the top key and digit 0, and
    // the lock rows 7, 9, 8.
    const auto y = [&](const char *name) { return Box(page, name)->mapTo(&page, QPoint()).y(); };
    // The page is sized and shown so that its layouts place the rows before their positions are
    // compared.
    page.resize(1137, 934);
    page.show();
    // Menu key (20) and back key (21) come between the top key (6) and digit 0 (10).
    QVERIFY(y("comboBox_6") < y("comboBox_20") && y("comboBox_20") < y("comboBox_21") && y("comboBox_21") < y("comboBox_10"));
    QVERIFY(y("comboBox_7") < y("comboBox_9") && y("comboBox_9") < y("comboBox_8"));
    // Label 24 names the long press of the menu key.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_24"))->text(), QStringLiteral("菜单键长按"));
}

QTEST_MAIN(Tst_Key_Settings)
#include "tst_key_settings.moc"
