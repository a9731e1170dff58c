// The function, display, sound and other settings pages on their own: object names, the stored
// values each control shows and writes back (clamps, fallbacks, bit fields, the display mode,
// the power-on message), the optional functions and the language step.

#include "Settings_Test_Image.h"

#include "app/Page_Host.h"
#include "image/Sys_Config.h"
#include "settings/BASIC_SETTING_FORM.h"
#include "settings/DISPLAY_SETTING_FORM.h"
#include "settings/SOUNDS_SETTING_FORM.h"
#include "settings/OTHER_SETTING_FORM.h"
#include "tests/common/Test_Run_Folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTest>
#include <memory>

// Needed so that Page_Id can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Page_Id)

namespace
{
const Memory_Block &General = Memory_Map::General_Settings_Block;
const Memory_Block &State = Memory_Map::Radio_State_Block;

// Returns null when no page kind is registered for the id, so callers check the pointer. The
// caller owns the page because it is created without a parent.
std::unique_ptr<QWidget> Make_Page(Page_Id id)
{
    const Page_Kind *kind = Find_Page_Kind(id);
    return std::unique_ptr<QWidget>(kind ? kind->Create(nullptr, 0) : nullptr);
}

// The Page_Id is ignored. Here &image uses Settings_Test_Image's operator&, which yields the
// wrapped DATA_FILE_READ_WRITE rather than the struct's address.
void Load(Page_Id, QWidget *page, Settings_Test_Image &image) { Hosted(page)->Host_Load(&image, false); }
void Store(Page_Id, QWidget *page, Settings_Test_Image &image) { Hosted(page)->Set_Ram_Data_From_Windows(&image); }

// Looks a child up by object name and returns null when it is missing.
QComboBox *Combo(QWidget *page, const char *name) { return page->findChild<QComboBox *>(QLatin1String(name)); }
QCheckBox *Check(QWidget *page, const char *name) { return page->findChild<QCheckBox *>(QLatin1String(name)); }

// Turns all seven optional-function switches on or off at once. Tests that turn any off call this
// with true at their end, because later pages read the switches when they are built.
void Set_Flags(bool on)
{
    for (const char *key : {"FUNCTION_GPS", "FUNCTION_BT", "FUNCTION_WX", "FUNCTION_FM_RADIO", "FUNCTION_SCRAMBLE",
                            "FUNCTION_VFO", "FUNCTION_NOISE_CANCEL"})
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/") + key, on);
}
}

class Tst_Settings_Pages : public QObject
{
    Q_OBJECT
    std::unique_ptr<Test_Run_Folder> Folder;

private slots:
    // The run folder lives for the whole run and is released in cleanupTestCase. With every switch
    // on, pages are built with all their optional rows.
    void initTestCase()
    {
        Folder = std::make_unique<Test_Run_Folder>();
        Set_Flags(true);
    }
    void cleanupTestCase() { Folder.reset(); }

    void object_names_data();
    void object_names();
    void stored_value_shown_and_written_back_data();
    void stored_value_shown_and_written_back();
    void weather_scan_mask();
    void work_modes_follow_the_switches();
    void display_mode_boxes_data();
    void display_mode_boxes();
    void power_on_message_data();
    void power_on_message();
    void optional_functions_hide_rows();
    void language_step_keeps_only_what_it_should();
    void store_without_load_and_unloaded_image();
    void load_store_is_stable_over_random_blocks_data();
    void load_store_is_stable_over_random_blocks();
    void default_file_goes_back_byte_exact();
};

void Tst_Settings_Pages::object_names_data()
{
    QTest::addColumn<Page_Id>("id");
    QTest::addColumn<QString>("names");
    QTest::newRow("function") << Page_Id::Basic_Setting
                              << "BASIC_SETTING_FORM verticalLayout_10 verticalLayout_2 label_3 line_17 label_4 scrollArea "
                                 "scrollAreaWidgetContents horizontalLayout_3 verticalLayout_4 verticalLayout_6 verticalLayout "
                                 "label line_6 verticalLayout_ci_v label_section_ci_v line_ci_v_under_title verticalLayout_3 "
                                 "label_2 line_15 verticalLayout_5 label_9 line_21 verticalLayout_7 label_19 line_23 "
                                 "verticalLayout_8 label_25 line_29 verticalLayout_9 label_28 line_32 label_autoAmMode "
                                 "comboBox_28 horizontalLayout_autoAmMode line_auto_am_mode label_ciTBtBle comboBox_27 "
                                 "line_autoRepeater label_scanDwell comboBox_31 horizontalLayout_31 label_32 checkBox "
                                 "checkBox_10 label_31 comboBox_23 line_35 comboBox_1 comboBox_9 comboBox_30";
    QTest::newRow("display") << Page_Id::Display_Setting
                             << "DISPLAY_SETTING_FORM verticalLayout_9 verticalLayout_2 label_2 line_17 label_4 scrollArea "
                                "scrollAreaWidgetContents horizontalLayout_2 verticalLayout_7 verticalLayout_6 verticalLayout_8 "
                                "label line_8 verticalLayout_3 label_11 line_13 verticalLayout label_31 line_35 "
                                "verticalLayout_5 label_23 line_27 verticalLayout_4 label_3 line_7 lineEdit label_14 line_20 "
                                "checkBox checkBox_7 label_34 line_38 comboBox_1 comboBox_19 label_30 line_34 comboBox_11 "
                                "label_21 line_25 horizontalLayout_17";
    QTest::newRow("sound") << Page_Id::Sounds_Setting
                           << "SOUNDS_SETTING_FORM verticalLayout_9 verticalLayout_2 label_2 line_17 label_4 scrollArea "
                              "scrollAreaWidgetContents horizontalLayout_19 horizontalLayout_8 verticalLayout verticalLayout_3 "
                              "verticalLayout_5 label_3 line_13 verticalLayout_6 label line_9 verticalLayout_4 label_25 "
                              "line_31 verticalLayout_8 label_6 line_20 verticalLayout_7 label_5 line_18 label_19 line_25 "
                              "label_scan_start checkBox_12 line_scan_start label_24 checkBox_11 line_scan_pause "
                              "label_scan_stop checkBox_13 line_30 label_26 comboBox_10 horizontalLayout_rxAmAnalog "
                              "label_29 comboBox_13 line_35 label_20 comboBox_9 line_26 checkBox_6 comboBox_3";
    QTest::newRow("other") << Page_Id::Other_Setting << "OTHER_SETTING_FORM verticalLayout verticalLayout_2 label_3 line_17 label_4";
}

void Tst_Settings_Pages::object_names()
{
    QFETCH(Page_Id, id);
    QFETCH(QString, names);
    auto page = Make_Page(id);
    QVERIFY(page);
    // A name passes if it is the page's own object name or belongs to any descendant object,
    // layouts included.
    for (const QString &name : names.split(QLatin1Char(' '))) {
        const bool found = page->objectName() == name || page->findChild<QObject *>(name) ||
                           page->findChild<QLayout *>(name);
        QVERIFY2(found, qPrintable(name));
    }
}

// Each row puts one stored byte into a zeroed image and names the list or box that shows it. It
// gives the text expected after loading and the byte expected after storing it back.
void Tst_Settings_Pages::stored_value_shown_and_written_back_data()
{
    QTest::addColumn<Page_Id>("id");
    QTest::addColumn<bool>("state_block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");  // current text; "" for no current item
    QTest::addColumn<int>("written");

    const Page_Id f = Page_Id::Basic_Setting, d = Page_Id::Display_Setting, s = Page_Id::Sounds_Setting;
    // Timed stop keeps 0x0A to 0x64 and shows them in tenths of a second: 10 gives 1.0S and 100
    // gives 10.0S. Anything outside that range shows 5.0S and is written back as 0x32.
    QTest::newRow("timed stop low edge") << f << false << 73 << 0x0A << "comboBox_30" << "1.0S" << 0x0A;
    QTest::newRow("timed stop high edge") << f << false << 73 << 0x64 << "comboBox_30" << "10.0S" << 0x64;
    QTest::newRow("timed stop below") << f << false << 73 << 0x09 << "comboBox_30" << "5.0S" << 0x32;
    QTest::newRow("timed stop above") << f << false << 73 << 0x65 << "comboBox_30" << "5.0S" << 0x32;
    QTest::newRow("resume delay top") << f << false << 72 << 0x64 << "comboBox_29" << "10.0S" << 0x64;
    // Out of range, resume delay falls back to 0.0S and dwell to 40 ms. Each is then written back
    // as its fallback code.
    QTest::newRow("resume delay above") << f << false << 72 << 0x65 << "comboBox_29" << "0.0S" << 0x00;
    QTest::newRow("dwell above") << f << false << 74 << 0x05 << "comboBox_31" << "40 ms" << 0x03;
    QTest::newRow("auto AM above") << f << false << 188 << 0x03 << "comboBox_28" << "关闭" << 0x00;
    QTest::newRow("auto repeater above") << f << false << 183 << 0x07 << "comboBox_24" << "关闭" << 0x00;
    QTest::newRow("decode reset 45S") << f << false << 182 << 20 << "comboBox_23" << "45S" << 20;
    // A value past the end of a list leaves the list with no current item, and the stored byte is
    // written back unchanged.
    QTest::newRow("transceive beyond list kept") << f << false << 48 << 0x07 << "comboBox_1" << "" << 0x07;
    QTest::newRow("hold time FF kept") << f << false << 53 << 0xFF << "comboBox_7" << "" << 0xFF;
    QTest::newRow("band A call") << f << true << 7 << 2 << "comboBox_8" << "呼叫模式" << 2;
    // A band B mode past the list shows memory mode and is stored as 0, while band A's call mode
    // is stored as 2.
    QTest::newRow("band B beyond list") << f << true << 8 << 9 << "comboBox_9" << "存储模式" << 0;

    // No widget is checked for this row. Only the display-mode byte counts, and 0xFF is written
    // back as 0x03.
    QTest::newRow("mode FF") << d << false << 5 << 0xFF << "" << "" << 0x03;
    QTest::newRow("gps units FF") << d << false << 35 << 0xFF << "comboBox_13" << "D.D°" << 0x00;
    // One units byte feeds several lists: 0x59 shows knots, feet and miles in three lists and goes
    // back whole.
    QTest::newRow("gps units 59") << d << false << 35 << 0x59 << "comboBox_14" << "Knot" << 0x59;
    QTest::newRow("gps units 59 altitude") << d << false << 35 << 0x59 << "comboBox_15" << "foot" << 0x59;
    QTest::newRow("gps units 59 distance") << d << false << 35 << 0x59 << "comboBox_16" << "mile" << 0x59;
    // 0xD9 goes back as 0x19, so bits 5 to 7 are dropped on store (0xD9 & 0x1F = 0x19).
    QTest::newRow("weather units D9") << d << false << 36 << 0xD9 << "comboBox_19" << "°F" << 0x19;
    QTest::newRow("signal strength clamped") << d << false << 45 << 0x09 << "comboBox_11" << "RSSI等级/dBm" << 0x03;
    QTest::newRow("rx end dimming fallback") << d << false << 10 << 0x05 << "comboBox_7" << "打开" << 0x01;
    QTest::newRow("battery style fallback") << d << false << 43 << 0x07 << "comboBox_9" << "图标" << 0x00;
    QTest::newRow("radio language beyond kept") << d << false << 0 << 0x09 << "comboBox_1" << "" << 0x09;
    QTest::newRow("dimming delay last") << d << false << 9 << 40 << "comboBox_6" << "1小时" << 40;
    QTest::newRow("power-on picture 02") << d << false << 96 << 0x02 << "checkBox" << "on" << 0x01;

    QTest::newRow("switch FF") << s << false << 12 << 0xFF << "checkBox_6" << "on" << 0x01;
    // An erased 0xFF shows the default item, marked with a star, and stores that default's code.
    QTest::newRow("AM gain FF") << s << false << 39 << 0xFF << "comboBox_10" << "10*" << 0x0A;
    QTest::newRow("AM gain 0F") << s << false << 39 << 0x0F << "comboBox_10" << "15" << 0x0F;
    QTest::newRow("AM digital FF") << s << false << 40 << 0xFF << "comboBox_11" << "2.0dB*" << 0x38;
    // The AM digital steps are 0.5 dB from 0x34: 0x3F is 11 steps, 5.5dB, and 0xFF falls back to
    // 0x38, 4 steps, 2.0dB.
    QTest::newRow("AM digital top") << s << false << 40 << 0x3F << "comboBox_11" << "5.5dB" << 0x3F;
    QTest::newRow("AM digital zero") << s << false << 40 << 0x34 << "comboBox_11" << "0.0dB" << 0x34;
    QTest::newRow("AM-N gain FF") << s << false << 41 << 0xFF << "comboBox_12" << "15*" << 0x0F;
    QTest::newRow("AM-N digital FF") << s << false << 47 << 0xFF << "comboBox_13" << "2.0dB*" << 0x38;
    QTest::newRow("talk end only") << s << false << 29 << 0x02 << "checkBox_10" << "on" << 0x02;
    // Bits 2 to 7 of the talk byte turn no box on and are cleared on store.
    QTest::newRow("talk bits 2-7") << s << false << 29 << 0xFC << "checkBox_9" << "off" << 0x00;
    QTest::newRow("mic gain 31") << s << false << 30 << 0x22 << "comboBox_9" << "31" << 0x22;
    QTest::newRow("VOX delay 5.0") << s << false << 15 << 0x09 << "comboBox_7" << "5.0秒" << 0x09;
    QTest::newRow("VOX level beyond kept") << s << false << 14 << 0x07 << "comboBox_6" << "" << 0x07;
}

void Tst_Settings_Pages::stored_value_shown_and_written_back()
{
    QFETCH(Page_Id, id);
    QFETCH(bool, state_block);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    QFETCH(int, written);
    // Selects the state block or the General block for the row's offset.
    const Memory_Block &block = state_block ? State : General;
    Settings_Test_Image image;
    image.Set(block, offset, QByteArray(1, char(stored)));
    auto page = Make_Page(id);
    Load(id, page.get(), image);
    // The widget is tried as a list first and then as a check box. A row with an empty name checks
    // only the written byte.
    if (auto *box = page->findChild<QComboBox *>(widget))
        QCOMPARE(box->currentText(), shown);
    else if (auto *check = page->findChild<QCheckBox *>(widget))
        QCOMPARE(check->isChecked(), shown == QLatin1String("on"));
    else
        QVERIFY(widget.isEmpty());
    Store(id, page.get(), image);
    QCOMPARE(image.Byte(block, offset), written);
}

void Tst_Settings_Pages::weather_scan_mask()
{
    Settings_Test_Image image;
    // Byte 181 (0xA5) drives the first eight boxes, bit 0 first. Bits 0 and 1 of byte 180 (0xFF)
    // drive boxes 9 and 10. 0xA5 is 1010 0101, which gives on, off, on, off, off, on, off, on.
    image.Set(General, 180, QByteArray::fromHex("FF A5"));
    BASIC_SETTING_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    const QList<bool> expected{true, false, true, false, false, true, false, true, true, true};  // A5, then bits 0-1 of FF
    for (int n = 0; n < 10; ++n)
        QCOMPARE(Check(&page, n ? qPrintable(QStringLiteral("checkBox_%1").arg(n + 1)) : "checkBox")->isChecked(),
                 expected.at(n));
    page.Set_Ram_Data_From_Windows(&image);
    // Storing clears bits 2 to 7 of byte 180, so 0xFF goes back as 0x03.
    QCOMPARE(image.Bytes(General, 180, 2), QByteArray::fromHex("03A5"));
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        box->setChecked(true);
    page.Set_Ram_Data_From_Windows(&image);
    // Checking every box on the page sets all eight bits of byte 181 and only the two used bits of
    // byte 180.
    QCOMPARE(image.Bytes(General, 180, 2), QByteArray::fromHex("03FF"));
}

void Tst_Settings_Pages::work_modes_follow_the_switches()
{
    // Without WX a stored weather mode shows memory mode and is stored as such; without VFO
    // the same holds for frequency mode. The lists carry codes, so a call mode stays call mode.
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_WX", false);
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_VFO", false);
    Settings_Test_Image image;
    // Band A holds 3 and band B holds 1. With weather and frequency modes gone, both show memory
    // mode and are stored as 00 00.
    image.Set(State, 7, QByteArray::fromHex("0301"));
    BASIC_SETTING_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&page, "comboBox_8")->count(), 2);
    QCOMPARE(Combo(&page, "comboBox_8")->currentText(), QStringLiteral("存储模式"));
    QCOMPARE(Combo(&page, "comboBox_9")->currentText(), QStringLiteral("存储模式"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Bytes(State, 7, 2), QByteArray::fromHex("0000"));

    Combo(&page, "comboBox_8")->setCurrentIndex(1);  // call mode, second of two
    // The list grows back to four entries. Because the entries carry codes, the selected call mode
    // stays selected.
    page.Apply_Function_Flags(true, true);
    QCOMPARE(Combo(&page, "comboBox_8")->count(), 4);
    QCOMPARE(Combo(&page, "comboBox_8")->currentText(), QStringLiteral("呼叫模式"));
    Combo(&page, "comboBox_9")->setCurrentIndex(3);  // weather
    // With the first flag false, the weather entry goes and band B falls back to memory mode. Band
    // A keeps call mode and stores 2.
    page.Apply_Function_Flags(false, true);
    QCOMPARE(Combo(&page, "comboBox_8")->currentText(), QStringLiteral("呼叫模式"));
    QCOMPARE(Combo(&page, "comboBox_9")->currentText(), QStringLiteral("存储模式"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Bytes(State, 7, 2), QByteArray::fromHex("0200"));
    // Restores every switch for the tests that follow.
    Set_Flags(true);
}

// The three boxes read as frequency, name and zone. Stored 1 shows none of them, 0 shows frequency
// alone, and 4 shows zone alone. Stored 8 shows frequency and name and is written back as 3.
void Tst_Settings_Pages::display_mode_boxes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("boxes");  // frequency, name, zone
    QTest::addColumn<int>("written");
    QTest::newRow("channel number") << 1 << "000" << 1;
    QTest::newRow("frequency") << 0 << "100" << 0;
    QTest::newRow("name") << 2 << "010" << 2;
    QTest::newRow("frequency and name") << 3 << "110" << 3;
    QTest::newRow("zone") << 4 << "001" << 4;
    QTest::newRow("all") << 7 << "111" << 7;
    QTest::newRow("beyond") << 8 << "110" << 3;
}

void Tst_Settings_Pages::display_mode_boxes()
{
    QFETCH(int, stored);
    QFETCH(QString, boxes);
    QFETCH(int, written);
    Settings_Test_Image image;
    image.Set(General, 5, QByteArray(1, char(stored)));
    DISPLAY_SETTING_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QString shown;
    for (const char *name : {"checkBox_5", "checkBox_6", "checkBox_7"})
        shown += Check(&page, name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shown, boxes);
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Byte(General, 5), written);
}

void Tst_Settings_Pages::power_on_message_data()
{
    // The message occupies bytes 100 to 149. A null typed string means the test leaves the edit
    // alone.
    QTest::addColumn<QByteArray>("stored");  // bytes 100.. (the rest 00)
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");      // null: no edit
    QTest::addColumn<QByteArray>("written"); // bytes 100..149

    const QByteArray zeros(50, '\0');
    const QByteArray ff(50, char(0xFF));
    QTest::newRow("abc") << QByteArray("abc") << "abc" << QString() << QByteArray("abc") + QByteArray(47, '\0');
    QTest::newRow("ending in digit 0") << QByteArray("ab0") << "ab0" << QString() << QByteArray("ab0") + QByteArray(47, '\0');
    // An edit that is never touched writes the original bytes back. An erased block (all 0xFF)
    // shows an empty text and stays 0xFF, and 0xFF padding after "abc" survives.
    QTest::newRow("erased") << ff << "" << QString() << ff;
    QTest::newRow("padded with FF") << QByteArray("abc") + QByteArray(47, char(0xFF)) << "abc" << QString()
                                    << QByteArray("abc") + QByteArray(47, char(0xFF));
    QTest::newRow("undecodable") << QByteArray::fromHex("C328FE41") << QString::fromUtf16(u"\uFFFD(\uFFFDA") << QString()
                                 << QByteArray::fromHex("C328FE41") + QByteArray(46, '\0');
    const QByteArray emoji = QString(QString(15, QLatin1Char('a')) + QString::fromUtf8("😀")).toUtf8();
    // Fifteen "a" and an emoji make 17 UTF-16 units. The 16-unit edit shows only the 15 "a", yet
    // the untouched bytes go back whole: 19 bytes plus 31 zeros make 50.
    QTest::newRow("17 units kept whole") << emoji << QString(15, QLatin1Char('a')) << QString() << emoji + QByteArray(31, '\0');
    const QByteArray b0(50, char(0xB0));  // undecodable: U+FFFD each, the edit showing 16 of them
    // Each 0xB0 byte decodes to U+FFFD and the edit shows 16 of them. Left alone they store back
    // as 50 bytes of 0xB0, and cleared they store back as zeros.
    QTest::newRow("50 undecodable bytes") << b0 << QString(16, QChar::ReplacementCharacter) << QString() << b0;
    QTest::newRow("50 undecodable bytes cleared") << b0 << QString(16, QChar::ReplacementCharacter) << "" << zeros;
    // Typed text is zero-padded to 50 bytes, even over a 0xFF block.
    QTest::newRow("typed abc") << ff << "" << "abc" << QByteArray("abc") + QByteArray(47, '\0');
    QTest::newRow("typed empty") << QByteArray("xyz") << "xyz" << "" << zeros;
    const QString chinese = QString::fromUtf8("一二三四五六七八九十一二三四五六");
    // Sixteen CJK characters are 48 UTF-8 bytes, which leaves 2 zeros.
    QTest::newRow("typed 16 Chinese") << zeros << "" << chinese << chinese.toUtf8() + QByteArray(2, '\0');
    // The emoji would be units 16 and 17, so the limit drops it. Only the 15 "b" are stored,
    // followed by 35 zeros.
    QTest::newRow("typed past the limit") << zeros << "" << QString(15, QLatin1Char('b')) + QString::fromUtf8("😀")
                                          << QByteArray(15, 'b') + QByteArray(35, '\0');
}

void Tst_Settings_Pages::power_on_message()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    Settings_Test_Image image;
    image.Set(General, 100, stored);
    DISPLAY_SETTING_FORM page;
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // A new page shows its built-in default text before anything is loaded.
    QCOMPARE(edit->text(), QStringLiteral("KMA-82R"));
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(edit->text(), shown);
    if (!typed.isNull())
        edit->setText(typed);  // the edit's 16-unit limit applies as when typing
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Bytes(General, 100, 50), written);
}

void Tst_Settings_Pages::optional_functions_hide_rows()
{
    // Pages built while the switches are off hide their optional rows from the start.
    Set_Flags(false);
    Settings_Test_Image image;
    image.Set(General, 12, QByteArray(1, char(0x01)));
    BASIC_SETTING_FORM basic;
    QVERIFY(Check(&basic, "checkBox_10")->isHidden() && basic.findChild<QLabel *>("label_28")->isHidden());
    basic.Apply_Function_Flags(true, false);
    QVERIFY(!Check(&basic, "checkBox_10")->isHidden() && !basic.findChild<QLabel *>("label_28")->isHidden());

    DISPLAY_SETTING_FORM display;
    QVERIFY(Combo(&display, "comboBox_19")->isHidden());
    // Besides hiding the units list, the spacer next to it shrinks to 0x0. It returns to 20x20
    // once the function is applied.
    QCOMPARE(display.Units_Spacer()->sizeHint(), QSize(0, 0));
    display.Apply_Function_Flags(true);
    QVERIFY(!Combo(&display, "comboBox_19")->isHidden());
    QCOMPARE(display.Units_Spacer()->sizeHint(), QSize(20, 20));

    SOUNDS_SETTING_FORM sound;
    QCOMPARE(sound.findChild<QLabel *>("label_6")->text(), QStringLiteral("▼『声控』"));
    QVERIFY(Check(&sound, "checkBox_6")->isHidden());
    QVERIFY(Combo(&sound, "comboBox_3")->isHidden() && Check(&sound, "checkBox")->isHidden());
    sound.Set_Windows_Data_From_SP_Read(&image);
    // A hidden row is still loaded from byte 12 and still stored: unchecking it writes 0.
    QVERIFY(Check(&sound, "checkBox_6")->isChecked());  // hidden, still loaded
    Check(&sound, "checkBox_6")->setChecked(false);
    sound.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Byte(General, 12), 0);
    sound.Apply_Function_Flags(true);
    QCOMPARE(sound.findChild<QLabel *>("label_16")->text(), QStringLiteral("AI声控开关"));
    QVERIFY(!Check(&sound, "checkBox_6")->isHidden());
    QCOMPARE(sound.Vox_Spacer()->sizeHint(), QSize(20, 20));
    // comboBox_3 stays hidden even after the function is applied.
    QVERIFY(Combo(&sound, "comboBox_3")->isHidden());  // hidden for good
    Set_Flags(true);
}

// After Language_Change some selections keep their value, such as auto AM (index 2) and AM digital
// (5.5dB). Others fall back to their first item, such as comboBox_17 and the VOX level list, and
// the power-on message returns to its default text. The window test survives this because it
// stores every page before the step and reloads after it.
void Tst_Settings_Pages::language_step_keeps_only_what_it_should()
{
    Settings_Test_Image image;
    image.Set(General, 188, QByteArray(1, char(2)));
    image.Set(General, 61, QByteArray(1, char(2)));
    image.Set(General, 40, QByteArray(1, char(0x3F)));
    image.Set(General, 14, QByteArray(1, char(2)));
    image.Set(General, 100, QByteArray("hello"));

    BASIC_SETTING_FORM basic;
    basic.Set_Windows_Data_From_SP_Read(&image);
    basic.Language_Change();
    QCOMPARE(Combo(&basic, "comboBox_17")->currentIndex(), 0);
    QCOMPARE(Combo(&basic, "comboBox_28")->currentIndex(), 2);
    // The list lengths confirm that the lists are rebuilt in full after the step.
    QCOMPARE(Combo(&basic, "comboBox_29")->count(), 101);
    QCOMPARE(Combo(&basic, "comboBox_20")->count(), 33);
    QCOMPARE(Combo(&basic, "comboBox_23")->count(), 36);

    SOUNDS_SETTING_FORM sound;
    sound.Set_Windows_Data_From_SP_Read(&image);
    sound.Language_Change();
    QCOMPARE(Combo(&sound, "comboBox_6")->currentIndex(), 0);
    QCOMPARE(Combo(&sound, "comboBox_11")->currentText(), QStringLiteral("5.5dB"));
    QCOMPARE(Combo(&sound, "comboBox_11")->count(), 64);
    QCOMPARE(Combo(&sound, "comboBox_9")->count(), 35);

    DISPLAY_SETTING_FORM display;
    display.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(display.findChild<QLineEdit *>("lineEdit")->text(), QStringLiteral("hello"));
    display.Language_Change();
    QCOMPARE(display.findChild<QLineEdit *>("lineEdit")->text(), QStringLiteral("KMA-82R"));
    QCOMPARE(Combo(&display, "comboBox_3")->count(), 30);
    QCOMPARE(Combo(&display, "comboBox_6")->count(), 41);
    QCOMPARE(Combo(&display, "comboBox_5")->itemText(9), QStringLiteral("自动调光8级"));
}

void Tst_Settings_Pages::store_without_load_and_unloaded_image()
{
    // A new sound page stores every box unchecked and every list on its first item.
    Settings_Test_Image image(char(0x77));
    // The image is filled with 0x77. A page that has never loaded still writes zero to each byte
    // it owns, and byte 16 keeps 0x77 because the sound page does not write it.
    SOUNDS_SETTING_FORM sound;
    sound.Set_Ram_Data_From_Windows(&image);
    for (int offset : {12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 38, 39, 40, 41, 42, 47, 70, 71})
        QCOMPARE(image.Byte(General, offset), 0);
    QCOMPARE(image.Byte(General, 16), 0x77);

    // An image without records: loads show stored zeros and stores write nothing.
    DATA_FILE_READ_WRITE empty{QString()};
    for (Page_Id id : {Page_Id::Basic_Setting, Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Other_Setting}) {
        auto page = Make_Page(id);
        Hosted(page.get())->Host_Load(&empty, false);
        Hosted(page.get())->Set_Ram_Data_From_Windows(&empty);
        QVERIFY(Read_String_From_Ram_File(&empty, General.Addr, 1).isEmpty());
    }
}

void Tst_Settings_Pages::load_store_is_stable_over_random_blocks_data()
{
    QTest::addColumn<Page_Id>("id");
    QTest::newRow("function") << Page_Id::Basic_Setting;
    QTest::newRow("display") << Page_Id::Display_Setting;
    QTest::newRow("sound") << Page_Id::Sounds_Setting;
    QTest::newRow("other") << Page_Id::Other_Setting;
}

void Tst_Settings_Pages::load_store_is_stable_over_random_blocks()
{
    // After the first store has made its repairs, every further load and store is byte-exact.
    QFETCH(Page_Id, id);
    // One page is reused for all 20 seeds, so state left from an earlier seed must not leak into
    // the bytes stored for a later one.
    auto page = Make_Page(id);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Settings_Test_Image image;
        image.Randomise(seed);
        // The first load and store may repair out-of-range values. The hex taken after it is the
        // reference for the second round, which must match it byte for byte in both blocks.
        Load(id, page.get(), image);
        Store(id, page.get(), image);
        const QString general = image.Hex(General), state = image.Hex(State);
        Load(id, page.get(), image);
        Store(id, page.get(), image);
        QCOMPARE(image.Hex(General), general);
        QCOMPARE(image.Hex(State), state);
    }
}

void Tst_Settings_Pages::default_file_goes_back_byte_exact()
{
    // Apart from the timed stop: the default files hold 00 there, below its range, which shows
    // 5.0S and goes back as 32.
    for (const char *name : {"Default/Default_CN.PF", "Default/Default_EN.PF"}) {
        DATA_FILE_READ_WRITE image{QString()};
        QVERIFY(image.Read_All_File_Data_To_Ram(QLatin1String(name)));
        // Expected hex is upper-cased because the stored blocks read back in upper case.
        QString general = Read_String_From_Ram_File(&image, General.Addr, General.Len).toUpper();
        // Byte 73 is at hex position 146. Its 00 in the default files is below the timed-stop
        // range and comes back as 32.
        general.replace(2 * 73, 2, QStringLiteral("32"));
        const QString state = Read_String_From_Ram_File(&image, State.Addr, State.Len).toUpper();
        // The other settings page is left out: it writes nothing, as the window test shows.
        for (Page_Id id : {Page_Id::Basic_Setting, Page_Id::Display_Setting, Page_Id::Sounds_Setting}) {
            auto page = Make_Page(id);
            Hosted(page.get())->Host_Load(&image, false);
            Hosted(page.get())->Set_Ram_Data_From_Windows(&image);
        }
        QCOMPARE(Read_String_From_Ram_File(&image, General.Addr, General.Len), general);
        QCOMPARE(Read_String_From_Ram_File(&image, State.Addr, State.Len), state);
    }
}

QTEST_MAIN(Tst_Settings_Pages)
#include "tst_settings_pages.moc"
