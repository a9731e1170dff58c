// The GPS, Bluetooth, FM radio and spectrum pages on a small image: every page stores only
// its own bytes of the shared blocks and settles after one store, the examples of each page,
// the editing rules, the spectrum pickers, and a language switch in the main window.

#include "Feature_Test_Image.h"

#include "app/Page_Host.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "features/BLUETOOTH_FORM.h"
#include "features/FM_RADIO_FORM.h"
#include "features/GPS_FORM.h"
#include "features/SPECTRUM_FORM.h"
#include "features/core/Fm_Radio_Codec.h"
#include "image/Image_Blocks.h"
#include "lists/Scan_Edge_Set_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/app/Main_Window_Fixture.h"
#include "ui_MainWindow.h"
#include "widgets/Band_Check_Menu.h"
#include "widgets/Cell_Delegates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace
{
// The four pages that the ownership and screenshot loops walk, in this order.
const Page_Id kFeature_Pages[] = {Page_Id::Gps, Page_Id::Fm_Radio, Page_Id::Bluetooth, Page_Id::Spectrum};
// The settings blocks that several pages read and write.
const Memory_Block kShared[] = {Memory_Map::General_Settings_Block, Memory_Map::Radio_State_Block};

// Builds a page through its registered kind. It returns null when the id has no kind or the kind
// has no factory.
std::unique_ptr<QWidget> Make(Page_Id id)
{
    const Page_Kind *kind = Find_Page_Kind(id);
    return std::unique_ptr<QWidget>(kind && kind->Create ? kind->Create(nullptr, kind->Mode) : nullptr);
}

// Load and store go through the hosted interface, so one loop can treat every page kind alike.
void Load(Page_Id, QWidget *page, DATA_FILE_READ_WRITE *image) { Hosted(page)->Host_Load(image, true); }
void Store(Page_Id, QWidget *page, DATA_FILE_READ_WRITE *image) { Hosted(page)->Set_Ram_Data_From_Windows(image); }

template <class T> T *Child(QWidget *page, const char *name)
{
    // A missing child is named in a warning before null is returned, so a renamed widget shows in
    // the log.
    T *child = page->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning() << "no" << name;
    return child;
}
QComboBox *Combo(QWidget *page, const char *name) { return Child<QComboBox>(page, name); }
QLineEdit *Edit(QWidget *page, const char *name) { return Child<QLineEdit>(page, name); }
QCheckBox *Check(QWidget *page, const char *name) { return Child<QCheckBox>(page, name); }

QByteArray Hex_Bytes(const char *hex) { return QByteArray::fromHex(hex); }

// Every item of a picker: text, bit index and check state.
QStringList Picker_Items(const BandCheckMenu *menu)
{
    QStringList items;
    for (int i = 0; i < menu->List->count(); ++i) {
        const QListWidgetItem *item = menu->List->item(i);
        // Each item reads as text:bit:checked. For example, "Home:1:1" is the item Home with bit
        // index 1, ticked.
        items << QStringLiteral("%1:%2:%3")
                     .arg(item->text())
                     .arg(item->data(Check_Item_Bit_Role).toInt())
                     .arg(item->data(Check_Item_Checked_Role).toBool() ? 1 : 0);
    }
    return items;
}

// Emits itemClicked directly, so the menu's click handler runs without the menu being shown.
void Click_Item(BandCheckMenu *menu, int row) { emit menu->List->itemClicked(menu->List->item(row)); }
void Finish(QLineEdit *edit, const QString &text)
{
    // setText alone does not emit editingFinished, so the signal is emitted by hand to run the
    // page's finishing rules.
    edit->setText(text);
    emit edit->editingFinished();
}
}  // namespace

class Tst_Feature_Pages : public QObject
{
    Q_OBJECT
private slots:
    void formsCarryTheirObjectNames();
    void pagesStoreOnlyTheirBytesAndSettle();
    void validValuesRoundTripByteExact();

    void gpsExample();
    void gpsLoadShowsExactlyTheStoredSystems();
    void gpsValuesWithoutItemKeepTheirBytes();
    void gpsLastSystemStaysTicked();

    void bluetoothExample();
    void bluetoothOddBytes();

    void fmLoadAndStore();
    void fmEditingRules_data();
    void fmEditingRules();
    void fmStoreShapesTextsStillBeingTyped();
    void fmUneditedNamesKeepTheirBytes_data();
    void fmUneditedNamesKeepTheirBytes();
    void fmStoresKeepTheUndoHistory();
    void storesKeepTheUndoHistory_data();
    void storesKeepTheUndoHistory();
    void fmModeWithoutItemKeepsItsByte();
    void fmFrequencyEntry_data();
    void fmFrequencyEntry();

    void spectrumPickersAndSummaries();
    void spectrumStepFollowsModulation();
    void spectrumStoreShowsWhatWasStored();
    void spectrumLanguageSwitchKeepsChoices();
    void spectrumPickersFollowTheData();
    void spectrumCustomEdgesTakeDigitsAndOnePoint();
    void spectrumStoreSaysWhyTheRangeWasReplaced_data();
    void spectrumStoreSaysWhyTheRangeWasReplaced();
    void spectrumNoteOutlivesLanguageSwitch();
    void spectrumSaveJudgesByWhatItStores_data();
    void spectrumSaveJudgesByWhatItStores();
    void spectrumSaveJudgesWithoutThePage_data();
    void spectrumSaveJudgesWithoutThePage();

    void screenshots();
};

void Tst_Feature_Pages::formsCarryTheirObjectNames()
{
    QStringList fm = {"label_2", "label_4", "label_3", "scrollArea", "scrollAreaWidgetContents", "label_16",
                      "label_17", "label_18", "label", "label_5", "label_6", "label_7", "comboBox_1",
                      "comboBox_2", "lineEdit_65", "lineEdit"};
    // n + 1 gives lineEdit_2 to lineEdit_65.
    for (int n = 1; n <= 64; ++n)
        fm << QStringLiteral("lineEdit_%1").arg(n + 1);
    fm.removeAll(QStringLiteral("lineEdit_65"));
    fm << "lineEdit_65";
    for (int label : {9, 14, 10, 15, 33, 32})
        fm << QStringLiteral("label_%1").arg(label);
    for (int n = 4; n <= 31; ++n)
        if (n != 17 && n != 18)
            fm << QStringLiteral("label_%1").arg(n + 15);
    const QMap<Page_Id, QStringList> names = {
        {Page_Id::Fm_Radio, fm},
        {Page_Id::Gps, {"comboBox_1", "comboBox_3", "checkBox", "checkBox_2", "checkBox_3"}},
        {Page_Id::Bluetooth, {"comboBox_0", "comboBox_1", "comboBox_2", "comboBox_3", "comboBox_4", "comboBox_5"}},
        {Page_Id::Spectrum,
         {"label_title", "label_title_gap", "label_basic_hdr", "label_speed", "comboBox_speed", "label_mode",
          "comboBox_mode", "line_101", "widget_edge_row", "label_edge", "btn_edge", "widget_zone_row", "label_zone",
          "btn_zone", "widget_scanlist_row", "label_scanlist", "btn_scanlist", "widget_custom_group",
          "label_custom_hdr", "label_clo", "lineEdit_custom_lo", "label_chi", "lineEdit_custom_hi", "label_cts",
          "comboBox_custom_ts", "label_cmode", "comboBox_custom_mode"}},
    };
    // Each page is built fresh, and every listed name must be a QWidget child of it.
    for (auto it = names.begin(); it != names.end(); ++it) {
        const auto page = Make(it.key());
        QVERIFY(page);
        for (const QString &name : it.value())
            QVERIFY2(page->findChild<QWidget *>(name), qPrintable(name));
    }
    // Row n of the FM page: number label n, its name edit and its frequency edit.
    const auto page = Make(Page_Id::Fm_Radio);
    QCOMPARE(Child<QLabel>(page.get(), "label_33")->text(), QStringLiteral("17"));
    QCOMPARE(Child<QLabel>(page.get(), "label_46")->text(), QStringLiteral("31"));
    // The edit named lineEdit holds 8 units by Text_Field_Units, and lineEdit_64 takes at most 5
    // characters.
    QCOMPARE(Text_Field_Units(Edit(page.get(), "lineEdit")), 8);
    QCOMPARE(Edit(page.get(), "lineEdit_64")->maxLength(), 5);
}

// Random bytes in the shared blocks and the FM presets: a load and a store change no byte
// outside the page's own set (letter case aside), no two pages own a byte, and a second load
// and store leave the image as the first store left it.
void Tst_Feature_Pages::pagesStoreOnlyTheirBytesAndSettle()
{
    // Maps block address, then byte offset, to the page that owns that byte. The loop fails as
    // soon as two pages claim the same byte of one block.
    QMap<int, QMap<int, Page_Id>> owners;
    for (Page_Id id : kFeature_Pages) {
        const Page_Kind *kind = Find_Page_Kind(id);
        // Every feature page must report the bytes it owns.
        QVERIFY(kind && kind->Owned);
        const Owned_Byte_Map owned = kind->Owned();
        for (auto it = owned.begin(); it != owned.end(); ++it)
            for (int offset : it.value()) {
                QVERIFY2(!owners[it.key()].contains(offset), qPrintable(QString("byte %1 owned twice").arg(offset)));
                owners[it.key()].insert(offset, id);
            }
    }
    // A fixed seed gives the same random images on every run, so a failing round can be repeated.
    QRandomGenerator random(1811);
    for (Page_Id id : kFeature_Pages) {
        for (int round = 0; round < 8; ++round) {
            Feature_Test_Image image;
            for (const Memory_Block &block : {Memory_Map::General_Settings_Block, Memory_Map::Radio_State_Block,
                                              Memory_Map::FM_Radio_CH_Records, Memory_Map::FM_Radio_CH_Present_Bitmap})
                image.Randomise(block, random);
            // Odd rounds also add a channel. Round 3, for example, adds channel 3 at 146075000.
            if (round % 2)
                image.Add_Channel(round, 146000000 + round * 25000, "CH");
            const auto page = Make(id);
            QMap<int, QString> before;
            for (const Memory_Block &block : kShared)
                before[block.Addr] = image.Hex(block).toUpper();
            Load(id, page.get(), &image);
            Store(id, page.get(), &image);
            for (const Memory_Block &block : kShared) {
                const QString after = image.Hex(block);
                // A store must keep the block at exactly two hex digits per byte.
                QCOMPARE(after.size(), block.Len * 2);
                // Page_Id::Count is the default for bytes no page owns, and it never equals a real
                // page. Every byte this page does not own must therefore keep its two digits.
                for (int b = 0; b < block.Len; ++b)
                    if (owners[block.Addr].value(b, Page_Id::Count) != id)
                        QVERIFY2(after.mid(2 * b, 2).toUpper() == before[block.Addr].mid(2 * b, 2),
                                 qPrintable(QString("page %1 moved byte %2 of block %3")
                                                .arg(int(id)).arg(b).arg(block.Addr, 0, 16)));
            }
            // A fresh page loads and stores the image the first store left. The image text must
            // come back identical, case included, so one store is enough to settle it.
            const QString settled = image.Image.Ram_Data;
            const auto fresh = Make(id);
            Load(id, fresh.get(), &image);
            Store(id, fresh.get(), &image);
            QCOMPARE(image.Image.Ram_Data, settled);
        }
    }
}

// Values each page can show go back byte for byte.
void Tst_Feature_Pages::validValuesRoundTripByteExact()
{
    // Ten rounds from seed 99, each filling the bytes the three pages show with values inside
    // their ranges. The rest of each block stays random.
    QRandomGenerator random(99);
    for (int round = 0; round < 10; ++round) {
        Feature_Test_Image image;
        image.Randomise(Memory_Map::General_Settings_Block, random);
        image.Randomise(Memory_Map::Radio_State_Block, random);
        const auto put = [&](const Memory_Block &block, int offset, int value) {
            image.Patch_In(block, offset, QByteArray(1, char(value)));
        };
        put(Memory_Map::General_Settings_Block, 1, random.bounded(2));
        // Byte 3, for example, gets 0 to 36.
        put(Memory_Map::General_Settings_Block, 2, random.bounded(7));
        put(Memory_Map::General_Settings_Block, 3, random.bounded(37));
        put(Memory_Map::General_Settings_Block, 4, random.bounded(2));
        // Bytes 67 and 68 get 0 to 7; bytes 64, 65, 66 and 69 get 0 or 1.
        for (int b = 64; b <= 69; ++b)
            put(Memory_Map::General_Settings_Block, b, random.bounded(b == 67 || b == 68 ? 8 : 2));
        put(Memory_Map::Radio_State_Block, 9, 5 + random.bounded(2));
        QByteArray vfo(4, '\0');
        // The frequency at offset 18 is written big-endian as (640 to 1080) * 100000, that is
        // 64000000 to 108000000.
        qToBigEndian<quint32>(quint32(640 + random.bounded(441)) * 100000, vfo.data());
        image.Patch_In(Memory_Map::Radio_State_Block, 18, vfo);
        // Presets as the page writes them, bitmap bytes 4..7 random.
        Block_View records(image.Hex(Memory_Map::FM_Radio_CH_Records));
        QByteArray bitmap_bytes(8, '\0');
        for (int b = 4; b < 8; ++b)
            bitmap_bytes[b] = char(random.bounded(256));
        Block_View bitmap(DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bitmap_bytes));
        for (int n = 0; n < 32; ++n)
            if (random.bounded(3))
                Fm_Radio::Encode_Preset(records, bitmap, n,
                                        {Fm_Radio::Freq_Text(quint32(640 + random.bounded(441)) * 100000),
                                         random.bounded(2) ? QStringLiteral("电台%1").arg(n) : Fm_Radio::Default_Preset_Name(n)});
        image.Image.Write_String_To_Ram_File(Memory_Map::FM_Radio_CH_Records.Addr, records.Hex());
        image.Image.Write_String_To_Ram_File(Memory_Map::FM_Radio_CH_Present_Bitmap.Addr, bitmap.Hex());

        const QString before = image.Image.Ram_Data.toUpper();  // a store writes its blocks in upper case
        // The three pages load and store one after another on the same image. The whole image must
        // then equal what it was before, letter case aside.
        for (Page_Id id : {Page_Id::Gps, Page_Id::Fm_Radio, Page_Id::Bluetooth}) {
            const auto page = Make(id);
            Load(id, page.get(), &image);
            Store(id, page.get(), &image);
        }
        const QString after = image.Image.Ram_Data.toUpper();
        // Finds the first changed character so that the failure message can show 40 characters
        // around it.
        int first = 0;
        while (first < after.size() && after.at(first) == before.at(first))
            ++first;
        QVERIFY2(after == before, qPrintable(QString("round %1: first change at %2: %3 / %4").arg(round).arg(first)
                                                  .arg(before.mid(first - 20, 40), after.mid(first - 20, 40))));
    }
}

// ---------------------------------------------------------------- GPS

void Tst_Feature_Pages::gpsExample()
{
    Feature_Test_Image image;
    // Settings bytes 1 to 3 are set, shown, then overwritten in the image. The store must write
    // the same three bytes back from the widgets.
    image.Patch_In(Memory_Map::General_Settings_Block, 1, Hex_Bytes("01041B"));
    GPS_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&page, "comboBox_1")->currentText(), QStringLiteral("打开"));
    QVERIFY(Check(&page, "checkBox")->isChecked());
    QVERIFY(!Check(&page, "checkBox_2")->isChecked());
    QVERIFY(Check(&page, "checkBox_3")->isChecked());
    QCOMPARE(Combo(&page, "comboBox_3")->currentText(), QStringLiteral("UTC+08:00"));
    image.Patch_In(Memory_Map::General_Settings_Block, 1, Hex_Bytes("000000"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).mid(1, 3), Hex_Bytes("01041B"));

    // After a language change the two combos show their first items, while checkBox_3 keeps its
    // tick.
    page.Language_Change();
    QCOMPARE(Combo(&page, "comboBox_1")->currentText(), QStringLiteral("关闭"));
    QCOMPARE(Combo(&page, "comboBox_3")->currentText(), QStringLiteral("UTC-12:00"));
    QVERIFY(Check(&page, "checkBox_3")->isChecked());
}

void Tst_Feature_Pages::gpsLoadShowsExactlyTheStoredSystems()
{
    Feature_Test_Image image;
    GPS_FORM page;
    image.Patch_In(Memory_Map::General_Settings_Block, 2, Hex_Bytes("00"));  // GPS alone
    page.Set_Windows_Data_From_SP_Read(&image);
    // Two loads in a row: the second must replace the first load's ticks, not add to them.
    image.Patch_In(Memory_Map::General_Settings_Block, 2, Hex_Bytes("01"));  // BeiDou alone
    page.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(!Check(&page, "checkBox")->isChecked());
    QVERIFY(Check(&page, "checkBox_2")->isChecked());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).at(2), char(0x01));
}

// A byte the page cannot show keeps its stored value: two digits in its own place, never -1.
void Tst_Feature_Pages::gpsValuesWithoutItemKeepTheirBytes()
{
    Feature_Test_Image image;
    // Bytes 0 to 4 hold values the widgets have no item for. Nothing is shown or ticked, yet the
    // store puts the five bytes back unchanged and keeps the block at 512 hex digits.
    image.Patch_In(Memory_Map::General_Settings_Block, 0, Hex_Bytes("AA020725BB"));
    GPS_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&page, "comboBox_1")->currentIndex(), -1);
    QCOMPARE(Combo(&page, "comboBox_3")->currentIndex(), -1);
    for (const char *box : {"checkBox", "checkBox_2", "checkBox_3"})
        QVERIFY(!Check(&page, box)->isChecked());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).left(5), Hex_Bytes("AA020725BB"));
    QCOMPARE(image.Hex(Memory_Map::General_Settings_Block).size(), 512);
}

void Tst_Feature_Pages::gpsLastSystemStaysTicked()
{
    Feature_Test_Image image;
    image.Patch_In(Memory_Map::General_Settings_Block, 2, Hex_Bytes("02"));  // GPS and BeiDou
    GPS_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    // With two systems ticked, one can be unticked, but clicking the last ticked box leaves it
    // ticked.
    Check(&page, "checkBox_2")->click();
    QVERIFY(!Check(&page, "checkBox_2")->isChecked());
    Check(&page, "checkBox")->click();
    QVERIFY(Check(&page, "checkBox")->isChecked());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).at(2), char(0x00));
    // Ticking checkBox_2 and checkBox_3 with checkBox still ticked stores 0x06.
    Check(&page, "checkBox_2")->click();
    Check(&page, "checkBox_3")->click();
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).at(2), char(0x06));
}

// ---------------------------------------------------------------- Bluetooth

void Tst_Feature_Pages::bluetoothExample()
{
    Feature_Test_Image image;
    // Settings bytes 64 to 69 hold the six Bluetooth choices. A load followed by a store gives
    // them back unchanged.
    image.Patch_In(Memory_Map::General_Settings_Block, 64, Hex_Bytes("010001070001"));
    BLUETOOTH_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&page, "comboBox_0")->currentText(), QStringLiteral("打开"));
    QCOMPARE(Combo(&page, "comboBox_2")->currentText(), QStringLiteral("关闭"));
    QCOMPARE(Combo(&page, "comboBox_1")->currentText(), QStringLiteral("打开"));
    QCOMPARE(Combo(&page, "comboBox_4")->currentText(), QStringLiteral("8级"));
    QCOMPARE(Combo(&page, "comboBox_3")->currentText(), QStringLiteral("1级"));
    QCOMPARE(Combo(&page, "comboBox_5")->currentText(), QStringLiteral("从机模式"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).mid(64, 6), Hex_Bytes("010001070001"));

    Combo(&page, "comboBox_3")->setCurrentIndex(2);  // speaker gain "3级"
    Combo(&page, "comboBox_2")->setCurrentIndex(1);  // local microphone on
    // Switching Bluetooth off leaves the other choices and comboBox_5 enabled. The store then
    // writes only the first byte differently, along with the two choices changed above.
    Combo(&page, "comboBox_0")->setCurrentIndex(0);  // switch off: the rest stays as chosen
    QVERIFY(Combo(&page, "comboBox_5")->isEnabled());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).mid(64, 6), Hex_Bytes("000101070201"));
}

void Tst_Feature_Pages::bluetoothOddBytes()
{
    Feature_Test_Image image;
    // Bytes with no matching item show index -1 and are stored unchanged. comboBox_5 shows an item
    // and stores that item's value, so byte 69 changes from FF to 00.
    image.Patch_In(Memory_Map::General_Settings_Block, 64, Hex_Bytes("05000000FFFF"));
    BLUETOOTH_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&page, "comboBox_0")->currentIndex(), -1);
    QCOMPARE(Combo(&page, "comboBox_3")->currentIndex(), -1);
    QCOMPARE(Combo(&page, "comboBox_5")->currentText(), QStringLiteral("主机模式"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::General_Settings_Block).mid(64, 6), Hex_Bytes("05000000FF00"));
    // After a language change comboBox_0 falls back to index 0.
    page.Language_Change();
    QCOMPARE(Combo(&page, "comboBox_0")->currentIndex(), 0);
    QCOMPARE(Combo(&page, "comboBox_4")->currentText(), QStringLiteral("1级"));
}

// ---------------------------------------------------------------- FM radio

void Tst_Feature_Pages::fmLoadAndStore()
{
    Feature_Test_Image image;
    // Thirty-two erased 32-byte records. A record holds 4 frequency bytes, a 24-byte name and 4
    // bytes of FF.
    QByteArray records(32 * 32, char(0xFF));
    const QByteArray preset7 = Hex_Bytes("05636500") + "FM-07" + QByteArray(19, '\0') + QByteArray(4, char(0xFF));
    for (int n : {0, 1, 2, 3})
        records.replace(32 * n, 32, preset7);
    records.replace(32 * 7, 32, preset7);
    records.replace(32 * 12, 32, Hex_Bytes("05636500") + QByteArray(24, '\0') + QByteArray(4, char(0xFF)));
    image.Set_Block(Memory_Map::FM_Radio_CH_Records, records);
    // The bitmap decides which presets are shown: records 1 and 3 hold data but stay empty on the
    // page.
    image.Set_Block(Memory_Map::FM_Radio_CH_Present_Bitmap, Hex_Bytes("8510000012345678"));
    image.Patch_In(Memory_Map::Radio_State_Block, 18, Hex_Bytes("0671799F"));
    image.Patch_In(Memory_Map::General_Settings_Block, 4, Hex_Bytes("01"));

    FM_RADIO_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(page.Freq_Edit(7)->text(), QStringLiteral("90.4"));
    QCOMPARE(page.Name_Edit(7)->text(), QStringLiteral("FM-07"));
    QCOMPARE(page.Freq_Edit(0)->text(), QStringLiteral("90.4"));
    QVERIFY(page.Freq_Edit(1)->text().isEmpty());  // bit clear
    QCOMPARE(page.Freq_Edit(2)->text(), QStringLiteral("90.4"));
    QVERIFY(page.Freq_Edit(3)->text().isEmpty());
    QVERIFY(page.Name_Edit(12)->text().isEmpty());
    QCOMPARE(Edit(&page, "lineEdit_65")->text(), QStringLiteral("108.0"));
    QCOMPARE(Combo(&page, "comboBox_1")->currentText(), QStringLiteral("打开"));
    QCOMPARE(Combo(&page, "comboBox_2")->currentIndex(), -1);  // mode byte FF

    // A store writes the records of hidden presets 1 and 3 as all FF. Preset 12, shown with an
    // empty name, gets the default name FM-12 in both the image and its edit.
    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray stored = image.Block(Memory_Map::FM_Radio_CH_Records);
    QCOMPARE(stored.mid(32 * 7, 32), preset7);
    QCOMPARE(stored.mid(32 * 1, 32), QByteArray(32, char(0xFF)));
    QCOMPARE(stored.mid(32 * 3, 32), QByteArray(32, char(0xFF)));
    QCOMPARE(stored.mid(32 * 12 + 4, 5), QByteArray("FM-12"));
    QCOMPARE(page.Name_Edit(12)->text(), QStringLiteral("FM-12"));
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Present_Bitmap), Hex_Bytes("8510000012345678"));
    QCOMPARE(image.Block(Memory_Map::Radio_State_Block).mid(18, 4), Hex_Bytes("066FF300"));  // 108.0 MHz
    // The mode combo showed no item, so byte 9 keeps its FF.
    QCOMPARE(image.Block(Memory_Map::Radio_State_Block).at(9), char(0xFF));

    image.Patch_In(Memory_Map::Radio_State_Block, 18, Hex_Bytes("03D08FFF"));
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Edit(&page, "lineEdit_65")->text(), QStringLiteral("90.4"));
    // After a language change both combos show index 0.
    page.Language_Change();
    QCOMPARE(Combo(&page, "comboBox_1")->currentIndex(), 0);
    QCOMPARE(Combo(&page, "comboBox_2")->currentIndex(), 0);
}

void Tst_Feature_Pages::fmEditingRules_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("freqEdit");  // which edit is finished
    QTest::addColumn<QString>("freqBefore");
    QTest::addColumn<QString>("nameBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("freqAfter");
    QTest::addColumn<QString>("nameAfter");
    // Frequencies are clamped to 64.0 to 108.0 and shown with one decimal. Text that is not a
    // number gives 64.0. A frequency given to a nameless preset brings its default name.
    QTest::newRow("frequency gives the default name") << 3 << true << "" << "" << "95" << "95.0" << "FM-03";
    QTest::newRow("an existing name stays") << 3 << true << "" << "Mine" << "95" << "95.0" << "Mine";
    QTest::newRow("too low") << 31 << true << "" << "" << "50" << "64.0" << "FM-31";
    QTest::newRow("too high") << 0 << true << "" << "" << "200" << "108.0" << "FM-00";
    QTest::newRow("letters") << 18 << true << "" << "" << "abc" << "64.0" << "FM-18";
    // Emptying either edit of a filled preset empties both. A name alone brings the frequency
    // 90.4.
    QTest::newRow("emptied frequency empties the name") << 5 << true << "90.0" << "Mine" << "" << "" << "";
    QTest::newRow("name without frequency") << 5 << false << "" << "" << "Mine" << "90.4" << "Mine";
    QTest::newRow("name emptied clears the preset") << 5 << false << "99.9" << "Mine" << "" << "" << "";
    QTest::newRow("empty name on an empty preset") << 5 << false << "" << "" << "" << "" << "";
}

void Tst_Feature_Pages::fmEditingRules()
{
    QFETCH(int, preset);
    QFETCH(bool, freqEdit);
    QFETCH(QString, freqBefore);
    QFETCH(QString, nameBefore);
    QFETCH(QString, typed);
    QFETCH(QString, freqAfter);
    QFETCH(QString, nameAfter);
    FM_RADIO_FORM page;
    page.Freq_Edit(preset)->setText(freqBefore);
    page.Name_Edit(preset)->setText(nameBefore);
    Finish(freqEdit ? page.Freq_Edit(preset) : page.Name_Edit(preset), typed);
    QCOMPARE(page.Freq_Edit(preset)->text(), freqAfter);
    QCOMPARE(page.Name_Edit(preset)->text(), nameAfter);

    // The frequency-mode edit, emptied and finished, falls back to 90.4.
    Finish(Edit(&page, "lineEdit_65"), QString());
    QCOMPARE(Edit(&page, "lineEdit_65")->text(), QStringLiteral("90.4"));
}

void Tst_Feature_Pages::fmStoreShapesTextsStillBeingTyped()
{
    Feature_Test_Image image;
    FM_RADIO_FORM page;
    // The edits are filled without editingFinished. The store must still apply the finishing
    // rules, giving 95.0 with the default name and rounding 88.77 to 88.8.
    page.Freq_Edit(3)->setText(QStringLiteral("95"));  // no editing-finished yet
    Edit(&page, "lineEdit_65")->setText(QStringLiteral("88.77"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Records).mid(3 * 32, 9), Hex_Bytes("05A995C0") + "FM-03");
    QCOMPARE(page.Freq_Edit(3)->text(), QStringLiteral("95.0"));
    QCOMPARE(page.Name_Edit(3)->text(), QStringLiteral("FM-03"));
    QCOMPARE(Edit(&page, "lineEdit_65")->text(), QStringLiteral("88.8"));
    QCOMPARE(image.Block(Memory_Map::Radio_State_Block).mid(18, 4), Hex_Bytes("054AFB00"));
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Present_Bitmap).at(0), char(0x08));  // preset 0 has a name only
}

// A name the edit cannot show whole (it holds 8 UTF-16 units) or cannot decode shows cut at a
// whole character or with U+FFFD, and goes back with its stored bytes unless the user edits it.
void Tst_Feature_Pages::fmUneditedNamesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("emoji beyond the edit") << Hex_Bytes("41424344454647F09F9880") << QStringLiteral("ABCDEFG");
    QTest::newRow("not UTF-8") << Hex_Bytes("C328414243") << QString::fromUtf16(u"\uFFFD(ABC");
    QTest::newRow("FF padding") << Hex_Bytes("414243FFFFFF") << QStringLiteral("ABC");
}

void Tst_Feature_Pages::fmUneditedNamesKeepTheirBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    Feature_Test_Image image;
    // The record for preset 4 is 4 frequency bytes and the name, zero-padded to 28 bytes, then 4
    // bytes of FF: 32 bytes in all.
    QByteArray record = Hex_Bytes("05636500") + name;
    record += QByteArray(28 - record.size(), '\0') + QByteArray(4, char(0xFF));
    image.Patch_In(Memory_Map::FM_Radio_CH_Records, 32 * 4, record);
    image.Set_Block(Memory_Map::FM_Radio_CH_Present_Bitmap, Hex_Bytes("1000000000000000"));

    FM_RADIO_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(page.Name_Edit(4)->text(), shown);
    page.Set_Ram_Data_From_Windows(&image);
    // An unedited name goes back with its exact stored bytes, though the edit shows a different
    // text.
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Records).mid(32 * 4, 32).toHex(), record.toHex());
    QCOMPARE(page.Name_Edit(4)->text(), shown);

    // A new frequency keeps the name's bytes; an edited name replaces them.
    page.Freq_Edit(4)->setText(QStringLiteral("101.1"));
    page.Set_Ram_Data_From_Windows(&image);
    // A new frequency replaces only the first four bytes of the record.
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Records).mid(32 * 4, 32).toHex(),
             (Hex_Bytes("0606A9E0") + record.mid(4)).toHex());
    page.Name_Edit(4)->setText(shown + QLatin1Char('X'));
    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray edited = (shown + QLatin1Char('X')).toUtf8();
    // An edited name is stored as its UTF-8 text, zero-padded to the 24-byte field. The first row,
    // for example, stores ABCDEFGX followed by 16 zero bytes.
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Records).mid(32 * 4 + 4, 24).toHex(),
             (edited + QByteArray(24 - edited.size(), '\0')).toHex());
}

// A store takes nothing from a preset name's undo history: after a name is typed and saved and
// a letter typed and saved, Ctrl+Z gives the saved name back, and a store writes it.
void Tst_Feature_Pages::fmStoresKeepTheUndoHistory()
{
    Feature_Test_Image image;
    FM_RADIO_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QLineEdit *name = page.Name_Edit(2);
    page.Freq_Edit(2)->setText(QStringLiteral("101.1"));
    // keyClicks puts each keystroke on the edit's undo stack. setText clears that history, so a
    // store that rewrote the text that way would make the Ctrl+Z below do nothing.
    QTest::keyClicks(name, QStringLiteral("abc"));
    page.Set_Ram_Data_From_Windows(&image);
    QTest::keyClicks(name, QStringLiteral("X"));
    page.Set_Ram_Data_From_Windows(&image);
    const auto stored_name = [&image] { return image.Block(Memory_Map::FM_Radio_CH_Records).mid(2 * 32 + 4, 5); };
    QCOMPARE(stored_name(), QByteArray("abcX\0", 5));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("abc"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(stored_name(), QByteArray("abc\0\0", 5));
}

// The other edits a store brings into shape keep their history too: a value typed over the
// loaded one and stored comes back with Ctrl+Z as typed, if the store changed it, and then as
// loaded.
void Tst_Feature_Pages::storesKeepTheUndoHistory_data()
{
    // One row per edit that a store may reformat.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");  // over the whole text
    QTest::newRow("FM preset frequency") << int(Page_Id::Fm_Radio) << "lineEdit_4" << "99.96";
    QTest::newRow("FM frequency-mode frequency") << int(Page_Id::Fm_Radio) << "lineEdit_65" << "99.96";
    QTest::newRow("spectrum low edge") << int(Page_Id::Spectrum) << "lineEdit_custom_lo" << "145";
    QTest::newRow("spectrum high edge typed as stored")
        << int(Page_Id::Spectrum) << "lineEdit_custom_hi" << "147.000000";
}

void Tst_Feature_Pages::storesKeepTheUndoHistory()
{
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    Feature_Test_Image image;
    const auto made = Make(Page_Id(page));
    QVERIFY(made);
    Load(Page_Id(page), made.get(), &image);
    // Only the spectrum page has comboBox_mode; on the FM page the lookup gives null and this step
    // is skipped.
    if (QComboBox *mode = made->findChild<QComboBox *>(QStringLiteral("comboBox_mode")))
        mode->setCurrentIndex(1);  // the spectrum's own range takes input in edge mode
    QLineEdit *field = Edit(made.get(), edit.toLatin1().constData());
    QVERIFY(field);
    const QString loaded = field->text();
    // Ctrl+A selects the whole text, so the typed keys replace it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    Store(Page_Id(page), made.get(), &image);
    // When the store reformatted the text, one undo must give back the typed text before a second
    // undo gives back the loaded text. The last row is typed as it would be stored, so it needs
    // only one undo.
    if (field->text() != typed) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), typed);
    }
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), loaded);
}

void Tst_Feature_Pages::fmModeWithoutItemKeepsItsByte()
{
    // Four mode byte values, each with settings byte 4 set to 02. A load and a store must keep
    // both bytes unchanged.
    for (const char *stored : {"00", "06", "05", "07"}) {
        Feature_Test_Image image;
        image.Patch_In(Memory_Map::Radio_State_Block, 9, Hex_Bytes(stored));
        image.Patch_In(Memory_Map::General_Settings_Block, 4, Hex_Bytes("02"));
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Block(Memory_Map::Radio_State_Block).mid(9, 1), Hex_Bytes(stored));
        QCOMPARE(image.Block(Memory_Map::General_Settings_Block).at(4), char(0x02));
    }
}

// Typing into a preset's frequency edit as a user does: a name is typed into an empty row
// (which gives the row "90.4"), then the frequency edit is clicked and typed into.
void Tst_Feature_Pages::fmFrequencyEntry_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");     // before Return
    QTest::addColumn<QString>("finished");  // after Return
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("typing replaces the value") << 4 << "101.1" << "101.1" << "101.1" << Hex_Bytes("0606A9E0");
    // The edit refuses the comma, so 885 is what remains. On Return it is clamped to 108.0.
    QTest::newRow("comma refused") << 4 << "88,5" << "885" << "108.0" << Hex_Bytes("066FF300");
    QTest::newRow("letters refused") << 31 << "9x8.y7" << "98.7" << "98.7" << Hex_Bytes("05E20AE0");
    // Only the first point is taken, and 99.15 is rounded to 99.2 on Return.
    QTest::newRow("second point refused") << 0 << "99.1.5" << "99.15" << "99.2" << Hex_Bytes("05E9AC00");
    QTest::newRow("too low still clamped") << 7 << "50" << "50" << "64.0" << Hex_Bytes("03D09000");
    QTest::newRow("only letters keep the value") << 7 << "abc" << "90.4" << "90.4" << Hex_Bytes("05636500");
}

void Tst_Feature_Pages::fmFrequencyEntry()
{
    QFETCH(int, preset);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, finished);
    QFETCH(QByteArray, stored);
    Feature_Test_Image image;
    FM_RADIO_FORM page;
    // Real key and mouse events need the page visible and active.
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QLineEdit *name = page.Name_Edit(preset);
    QLineEdit *freq = page.Freq_Edit(preset);
    // A name typed into the empty row and finished with Return gives the row the frequency 90.4.
    name->clear();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Home"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(freq->text(), QStringLiteral("90.4"));

    // Clicks the middle of the frequency edit. The first row expects the typed keys to replace the
    // 90.4 rather than add to it.
    QTest::mouseClick(freq, Qt::LeftButton, {}, QPoint(freq->width() / 2, freq->height() / 2));
    QVERIFY(freq->hasFocus());
    QTest::keyClicks(freq, keys);
    QCOMPARE(freq->text(), shown);
    QTest::keyClick(freq, Qt::Key_Return);
    QCOMPARE(freq->text(), finished);
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::FM_Radio_CH_Records).mid(32 * preset, 8), stored + "Home");

    // The frequency of frequency mode is entered the same way.
    QLineEdit *vfo = Edit(&page, "lineEdit_65");
    // The frequency-mode edit, clicked near its left edge, must filter the same keys into the same
    // text.
    QTest::mouseClick(vfo, Qt::LeftButton, {}, QPoint(2, vfo->height() / 2));
    QTest::keyClicks(vfo, keys);
    QCOMPARE(vfo->text(), shown);
}

// ---------------------------------------------------------------- spectrum

namespace
{
// Zones 1 and 3 and scan list 2 hold a usable channel, zone 5 only one outside the limits;
// scan edges 2 (named) and 5 (unnamed) are usable, edge 7 spans less than its step.
void Fill_Spectrum_Image(Feature_Test_Image &image)
{
    // Channel 10 lies inside the spectrum limits and channel 11 outside them.
    image.Add_Channel(10, 146520000, "in");
    image.Add_Channel(11, 90000000, "out");
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 1, {10});
    // Zone 3's one usable member sits at index 2, the row that Clear_Zone_Member(w, 3, 2) clears.
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 3, {0xFFFF, 11, 10});
    image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 5, {11});
    image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 2, {10});
    image.Set_List_Name(Memory_Map::Zone_Name_Table, 1, "Home");
    // The empty, FF-padded name makes the pickers show the default name for zone 3.
    image.Set_List_Name(Memory_Map::Zone_Name_Table, 3, QByteArray(), char(0xFF));
    image.Set_List_Name(Memory_Map::Zone_Name_Table, 5, "Away");
    image.Set_List_Name(Memory_Map::ScanList_Name_Table, 2, "Air", char(0xFF));
    image.Set_Edge(2, "Named", 144000000, 148000000, 9, 0);
    // Edge 5 has no name, so its picker item is named Edge 5.
    image.Set_Edge(5, QByteArray(), 430000000, 440000000, 4, 2);
    image.Set_Edge(7, "Tiny", 146000000, 146002000, 0, 0);
}

// The same channels, lists and edges in a main window's image, or in another.
void Put_Spectrum_Parts(DATA_FILE_READ_WRITE *image)
{
    // Builds the parts in a scratch image, then copies each block as hex into the target image.
    Feature_Test_Image parts;
    Fill_Spectrum_Image(parts);
    for (const Memory_Block &block : {Memory_Map::Channel_Present_Bitmap, Memory_Map::Zone_CH_List_Table,
                                      Memory_Map::Scan_CH_List_Table, Memory_Map::Zone_Name_Table,
                                      Memory_Map::ScanList_Name_Table, Memory_Map::Scan_Edge_Block,
                                      Memory_Map::Channel_Records_Default})
        QVERIFY(image->Write_String_To_Ram_File(block.Addr, parts.Hex(block)));
    // No custom range chosen yet: the page starts on the first usable edge.
    QVERIFY(image->Write_String_To_Ram_File(Memory_Map::Radio_State_Block.Addr + Spectrum::Custom_Flag_Offset,
                                            QStringLiteral("00")));
}

void Put_Spectrum_Parts(MainWindow &w) { Put_Spectrum_Parts(w.Image()); }

// Empties a scan edge on the scan-edge page: with no low edge the row holds nothing.
void Empty_Scan_Edge(MainWindow &w, int edge)
{
    // Building the page does not load it. applyRamToUi with the requested generation loads the
    // table as showing the page does, so the cleared low edge lands on a loaded row.
    auto *edges = static_cast<SCAN_EDGE_SET_FORM *>(w.Ensure_Page(Page_Id::Scan_Edge_Set));
    QVERIFY(edges);
    edges->applyRamToUi(edges->Requested_Generation);  // what showing the page does
    edges->Table()->item(edge, 1)->setText(QString());
}

// Clears one row of a zone's member table, as its context menu does.
void Clear_Zone_Member(MainWindow &w, int zone, int row)
{
    w.Ensure_Zone_Table_Page(zone);
    auto *table = static_cast<ZONE_TABLE_FORM *>(w.Page(Page_Id::Zone_Table, zone));
    QVERIFY(table);
    // Selects all seven columns of the member row before running the clear slot, as the context
    // menu does.
    table->Table()->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 6), true);
    table->Mouse_Right_Button_Menu_Clear_Slot();
}

// What a test does to the data before it saves.
enum Spectrum_Source_Edit { No_Edit, Empty_Edge_5, Empty_Zone_1, Empty_Zone_3 };
}  // namespace

void Tst_Feature_Pages::spectrumPickersAndSummaries()
{
    Feature_Test_Image image;
    Fill_Spectrum_Image(image);
    SPECTRUM_FORM page;
    // Before any load the zone button reads as nothing chosen.
    QCOMPARE(page.findChild<QToolButton *>("btn_zone")->text(), QStringLiteral("未选择"));
    page.Set_Windows_Data_From_SP_Read(&image);  // erased block: first usable entries
    // Zone 5 is missing, since its only channel lies outside the limits. Edge 7 is missing from
    // the edge picker. The custom entry uses bit 32.
    QCOMPARE(Picker_Items(page.Zone_Menu), (QStringList{"Home:1:1", "区域3:3:0"}));
    QCOMPARE(Picker_Items(page.ScanList_Menu), (QStringList{"Air:2:1"}));
    QCOMPARE(Picker_Items(page.Edge_Menu), (QStringList{"Named:2:1", "Edge 5:5:0", "自定义:32:0"}));
    QCOMPARE(page.findChild<QToolButton *>("btn_zone")->text(), QStringLiteral("已选1项"));

    Click_Item(page.Zone_Menu, 1);
    QCOMPARE(page.findChild<QToolButton *>("btn_zone")->text(), QStringLiteral("已选2项"));
    // Clicking the only ticked scan list unticks it, so a picker may be left with nothing chosen.
    Click_Item(page.ScanList_Menu, 0);
    QCOMPARE(page.findChild<QToolButton *>("btn_scanlist")->text(), QStringLiteral("未选择"));

    // Custom editors: only in scan-edge mode with the custom entry ticked.
    QComboBox *mode = Combo(&page, "comboBox_mode");
    QLineEdit *low = Edit(&page, "lineEdit_custom_lo");
    QVERIFY(!low->isEnabled());
    // Mode 1 shows the edge row and hides the zone row. The custom edits stay disabled until the
    // custom entry is ticked.
    mode->setCurrentIndex(1);
    QVERIFY(page.findChild<QWidget *>("widget_edge_row")->isVisibleTo(&page));
    QVERIFY(!page.findChild<QWidget *>("widget_zone_row")->isVisibleTo(&page));
    QVERIFY(!low->isEnabled());
    Click_Item(page.Edge_Menu, 1);
    Click_Item(page.Edge_Menu, 2);
    QVERIFY(low->isEnabled());
    QCOMPARE(page.findChild<QToolButton *>("btn_edge")->text(), QStringLiteral("已选2项 + 自定义"));
    // Unticking the two edges leaves the custom entry alone, and unticking that leaves nothing,
    // which disables the edits again.
    Click_Item(page.Edge_Menu, 0);
    Click_Item(page.Edge_Menu, 1);
    QCOMPARE(page.findChild<QToolButton *>("btn_edge")->text(), QStringLiteral("自定义"));
    Click_Item(page.Edge_Menu, 2);
    QCOMPARE(page.findChild<QToolButton *>("btn_edge")->text(), QStringLiteral("未选择"));
    QVERIFY(!low->isEnabled());

    // The choice of the current mode reaches the image at a store and comes back at a load.
    Click_Item(page.Edge_Menu, 1);
    page.Set_Ram_Data_From_Windows(&image);
    mode->setCurrentIndex(2);
    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray block = image.Block(Memory_Map::Radio_State_Block);
    QCOMPARE(block.mid(39, 5), Hex_Bytes("0000002000"));  // edge 5, no custom range
    QCOMPARE(block.mid(44, 4), Hex_Bytes("0000000A"));    // zones 1 and 3
    // A fresh page loaded from the image shows mode 2 and both stored choices.
    SPECTRUM_FORM again;
    again.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(&again, "comboBox_mode")->currentIndex(), 2);
    QCOMPARE(Picker_Items(again.Zone_Menu), (QStringList{"Home:1:1", "区域3:3:1"}));
    QCOMPARE(Picker_Items(again.Edge_Menu), (QStringList{"Named:2:0", "Edge 5:5:1", "自定义:32:0"}));
}

void Tst_Feature_Pages::spectrumStepFollowsModulation()
{
    SPECTRUM_FORM page;
    QComboBox *modulation = Combo(&page, "comboBox_custom_mode");
    QComboBox *step = Combo(&page, "comboBox_custom_ts");
    QCOMPARE(step->currentText(), QStringLiteral("25k"));
    QCOMPARE(step->count(), 11);
    // AM adds a step, 8.33k, and keeps 25k.
    modulation->setCurrentIndex(2);  // AM
    QCOMPARE(step->count(), 12);
    QCOMPARE(step->currentText(), QStringLiteral("25k"));
    // The step with data 4 is not offered under FM, so choosing FM moves the step to 2.5k.
    step->setCurrentIndex(step->findData(4));
    modulation->setCurrentIndex(0);  // FM: no 8.33k
    QCOMPARE(step->currentText(), QStringLiteral("2.5k"));
    // The step with data 9, kept through the change to modulation 3, shows as 25k.
    step->setCurrentIndex(step->findData(9));
    modulation->setCurrentIndex(3);
    QCOMPARE(step->currentText(), QStringLiteral("25k"));
}

void Tst_Feature_Pages::spectrumStoreShowsWhatWasStored()
{
    Feature_Test_Image image;  // no usable scan edge: the custom entry is all there is
    SPECTRUM_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Picker_Items(page.Edge_Menu), (QStringList{"自定义:32:1"}));
    Combo(&page, "comboBox_mode")->setCurrentIndex(1);
    // Neither edge is usable, so the store writes a replacement range and shows it with six
    // decimals.
    Edit(&page, "lineEdit_custom_lo")->setText(QStringLiteral("abc"));
    Edit(&page, "lineEdit_custom_hi")->setText(QStringLiteral("140"));
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::Radio_State_Block).mid(28, 10), Hex_Bytes("08B3C880" "08D24D00" "0900"));
    QCOMPARE(Edit(&page, "lineEdit_custom_lo")->text(), QStringLiteral("146.000000"));
    QCOMPARE(Edit(&page, "lineEdit_custom_hi")->text(), QStringLiteral("148.000000"));

    // Spaces around 146.5 are accepted. The store writes 146.5 with the AM step and shows
    // 146.500000.
    Edit(&page, "lineEdit_custom_hi")->setText(QStringLiteral(" 146.5 "));
    Combo(&page, "comboBox_custom_mode")->setCurrentIndex(2);
    Combo(&page, "comboBox_custom_ts")->setCurrentIndex(4);  // 8.33k under AM
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Block(Memory_Map::Radio_State_Block).mid(28, 10), Hex_Bytes("08B3C880" "08BB69A0" "0402"));
    QCOMPARE(Edit(&page, "lineEdit_custom_hi")->text(), QStringLiteral("146.500000"));
}

void Tst_Feature_Pages::spectrumLanguageSwitchKeepsChoices()
{
    // The fixture starts the window with the language setting on Chinese.
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    Put_Spectrum_Parts(w);
    // The tree item builds the page, which loads at once.
    QTreeWidget *tree = w.Form()->treeWidget;
    tree->setCurrentItem(tree->topLevelItem(11));
    auto *page = static_cast<SPECTRUM_FORM *>(w.Page(Page_Id::Spectrum));
    QVERIFY(page);
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), page);
    QCOMPARE(Picker_Items(page->Zone_Menu), (QStringList{"Home:1:1", "区域3:3:0"}));
    Combo(page, "comboBox_mode")->setCurrentIndex(1);
    Combo(page, "comboBox_speed")->setCurrentIndex(3);
    Click_Item(page->Edge_Menu, 1);  // Edge 5 as well as the first usable edge
    Click_Item(page->Edge_Menu, 2);  // and the custom range
    Combo(page, "comboBox_custom_mode")->setCurrentIndex(3);
    Combo(page, "comboBox_custom_ts")->setCurrentIndex(4);

    // action_10 switches the language to English. Every choice made above must survive while the
    // texts are translated.
    w.Form()->action_10->trigger();
    QCOMPARE(w.Language(), QStringLiteral("ENGLISH"));
    QCOMPARE(Combo(page, "comboBox_mode")->currentText(), QStringLiteral("Scan Edges"));
    QCOMPARE(Combo(page, "comboBox_speed")->currentText(), QStringLiteral("High"));
    QCOMPARE(Combo(page, "comboBox_custom_mode")->currentText(), QStringLiteral("AM-N"));
    QCOMPARE(Combo(page, "comboBox_custom_ts")->currentText(), QStringLiteral("8.33k"));
    QCOMPARE(Picker_Items(page->Edge_Menu), (QStringList{"Named:2:1", "Edge 5:5:1", "Custom:32:1"}));
    QCOMPARE(page->findChild<QToolButton *>("btn_edge")->text(), QStringLiteral("2 selected + Custom"));
    QCOMPARE(Picker_Items(page->Zone_Menu), (QStringList{"Home:1:1", "Zone 3:3:0"}));
}

// Zones and scan lists filled on the memory page after the spectrum page was made are offered
// when the page is shown again, and when a picker is opened on the shown page.
void Tst_Feature_Pages::spectrumPickersFollowTheData()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // The image holds channels but no lists, so the zone picker starts empty.
    Feature_Test_Image parts;
    parts.Add_Channel(10, 146520000, "in");
    parts.Add_Channel(12, 435000000, "uhf");
    for (const Memory_Block &block : {Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Records_Default})
        QVERIFY(w.Image()->Write_String_To_Ram_File(block.Addr, parts.Hex(block)));
    w.show();
    QTreeWidget *tree = w.Form()->treeWidget;
    tree->setCurrentItem(tree->topLevelItem(11));
    auto *page = static_cast<SPECTRUM_FORM *>(w.Page(Page_Id::Spectrum));
    QVERIFY(page);
    QCOMPARE(Picker_Items(page->Zone_Menu), QStringList());

    w.Ensure_Memory_Channel_Page();
    auto *memory = static_cast<CHANNEL_INFO_FORM *>(w.Page(Page_Id::Memory_Channel));
    QVERIFY(memory);
    // The memory page puts channel 10 in zone 0 while the spectrum page is already built.
    memory->Encoder_Update_One_Channel_Zone_Set_Flag(10, 1 << 0, false);
    // Showing another page and then the spectrum page again refreshes the pickers.
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->setCurrentItem(tree->topLevelItem(11));
    QCOMPARE(Picker_Items(page->Zone_Menu), (QStringList{"区域0:0:0"}));
    Click_Item(page->Zone_Menu, 0);

    memory->Encoder_Update_One_Channel_ScanList_Set_Flag(12, 1 << 3, false);
    memory->Encoder_Update_One_Channel_Zone_Set_Flag(12, 1 << 0 | 1 << 2, false);
    // Clicking the scan-list button opens its picker on the shown page. Both pickers must then
    // offer the new lists, and the tick on zone 0 must stay.
    page->findChild<QToolButton *>("btn_scanlist")->click();
    QCOMPARE(Picker_Items(page->ScanList_Menu), (QStringList{"扫描列表3:3:0"}));
    QCOMPARE(Picker_Items(page->Zone_Menu), (QStringList{"区域0:0:1", "区域2:2:0"}));  // the tick stays
    // Hides the open popup, so the window is closed without a menu still on screen.
    page->ScanList_Menu->hide();
}

void Tst_Feature_Pages::spectrumCustomEdgesTakeDigitsAndOnePoint()
{
    Feature_Test_Image image;
    SPECTRUM_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    Combo(&page, "comboBox_mode")->setCurrentIndex(1);
    for (const char *name : {"lineEdit_custom_lo", "lineEdit_custom_hi"}) {
        QLineEdit *edge = Edit(&page, name);
        QVERIFY(edge->isEnabled());
        edge->clear();
        // The edit drops letters and the comma and takes only the first point, so the typed keys
        // give 9995.12.
        QTest::keyClicks(edge, QStringLiteral("abc999,5x.1.2"));
        QCOMPARE(edge->text(), QStringLiteral("9995.12"));
    }
}

// Mode 1 with only the custom range ticked: what is stored, what the edits show afterwards, and
// the note that says why a typed range was replaced.
void Tst_Feature_Pages::spectrumStoreSaysWhyTheRangeWasReplaced_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("shownLow");
    QTest::addColumn<QString>("shownHigh");
    QTest::addColumn<QString>("note");
    // The note takes the reason, then the low and high edges now stored.
    const QString replaced = QStringLiteral("自定义边界无法使用（%1），\n已改为 %2 - %3 MHz。");
    QTest::newRow("usable") << "146.5" << "147" << "146.500000" << "147.000000" << QString();
    QTest::newRow("low above high") << "150" << "140" << "146.000000" << "148.000000"
                                    << replaced.arg("下限须低于上限", "146", "148");
    QTest::newRow("low equals high") << "147" << "147" << "146.000000" << "148.000000"
                                     << replaced.arg("下限须低于上限", "146", "148");
    QTest::newRow("below the limits") << "100" << "147" << "146.000000" << "148.000000"
                                      << replaced.arg("范围须在 108 - 585 MHz 之内", "146", "148");
    QTest::newRow("above the limits") << "146" << "600.5" << "146.000000" << "148.000000"
                                      << replaced.arg("范围须在 108 - 585 MHz 之内", "146", "148");
    QTest::newRow("narrower than a step") << "146" << "146.002" << "146.000000" << "148.000000"
                                          << replaced.arg("范围须至少宽一个步进", "146", "148");
    QTest::newRow("the whole limits") << "108" << "585" << "146.000000" << "148.000000"
                                      << replaced.arg("范围不能是整个频率范围", "146", "148");
    // When one edge is not a number, the other edge is kept if it is a number. 150.5 stays here,
    // and only the low edge becomes 146.
    QTest::newRow("empty edge") << "" << "150.5" << "146.000000" << "150.500000"
                                << replaced.arg("下限或上限不是频率", "146", "150.5");
    QTest::newRow("lone point") << "140" << "." << "140.000000" << "148.000000"
                                << replaced.arg("下限或上限不是频率", "140", "148");
}

void Tst_Feature_Pages::spectrumStoreSaysWhyTheRangeWasReplaced()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, shownLow);
    QFETCH(QString, shownHigh);
    QFETCH(QString, note);
    Feature_Test_Image image;  // no usable scan edge: the custom entry is ticked after the load
    SPECTRUM_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    Combo(&page, "comboBox_mode")->setCurrentIndex(1);
    // The note is hidden until a store has to replace the range.
    QLabel *label = Child<QLabel>(&page, "label_custom_note");
    QVERIFY(label);
    QVERIFY(!label->isVisibleTo(&page));
    Edit(&page, "lineEdit_custom_lo")->setText(low);
    Edit(&page, "lineEdit_custom_hi")->setText(high);
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(Edit(&page, "lineEdit_custom_lo")->text(), shownLow);
    QCOMPARE(Edit(&page, "lineEdit_custom_hi")->text(), shownHigh);
    QCOMPARE(label->text(), note);
    QCOMPARE(label->isVisibleTo(&page), !note.isEmpty());

    // The note stays through a load of the range it names, and goes when a new range is typed.
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(label->text(), note);
    // A key typed into an edge empties the note and hides it.
    QTest::keyClick(Edit(&page, "lineEdit_custom_hi"), Qt::Key_9);
    QVERIFY(!label->isVisibleTo(&page));
    QCOMPARE(label->text(), QString());
}

void Tst_Feature_Pages::spectrumNoteOutlivesLanguageSwitch()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    QTreeWidget *tree = w.Form()->treeWidget;
    tree->setCurrentItem(tree->topLevelItem(11));
    auto *page = static_cast<SPECTRUM_FORM *>(w.Page(Page_Id::Spectrum));
    QVERIFY(page);
    Combo(page, "comboBox_mode")->setCurrentIndex(1);
    // Ticks the custom entry, the picker's last item, when the load left it unticked.
    if (!page->Is_Custom_Edge_Checked())
        Click_Item(page->Edge_Menu, page->Edge_Menu->List->count() - 1);
    QVERIFY(page->Is_Custom_Edge_Checked());
    // Low above high, so the store run by the language switch replaces the range.
    Edit(page, "lineEdit_custom_lo")->setText(QStringLiteral("150"));
    Edit(page, "lineEdit_custom_hi")->setText(QStringLiteral("140"));

    w.Form()->action_10->trigger();  // stores every page, translates them and loads them again
    QCOMPARE(w.Language(), QStringLiteral("ENGLISH"));
    QCOMPARE(Edit(page, "lineEdit_custom_lo")->text(), QStringLiteral("146.000000"));
    QVERIFY(Child<QLabel>(page, "label_custom_note"));
    QCOMPARE(Child<QLabel>(page, "label_custom_note")->text(),
             QStringLiteral("Custom range not usable (the low edge must be below the high edge);\n"
                            "changed to 146 - 148 MHz."));
}

// The scan-edge and zone pages store after the spectrum page, yet a save judges the spectrum's
// choice by what it stores of them: the only ticked entry, emptied before the save, gives way to
// the first usable one, the picker shows it, and the next open keeps the file as saved.
void Tst_Feature_Pages::spectrumSaveJudgesByWhatItStores_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ticked");  // the one entry ticked, emptied before the save
    QTest::addColumn<int>("offset");  // of the mode's stored choice
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    // The only ticked entry, edge 5, is emptied, so the save falls back to edge 2, the first
    // usable edge. Edge 5 leaves the picker.
    QTest::newRow("scan edge emptied") << int(Spectrum::Edge_Mode) << 5 << Spectrum::Edge_Mask_Offset
                                       << Hex_Bytes("00000004" "00") << QStringList{"Named:2:1", "自定义:32:0"};
    // Zone 3 is emptied, so the save falls back to zone 1.
    QTest::newRow("zone emptied") << int(Spectrum::Zone_Mode) << 3 << Spectrum::Zone_Mask_Offset
                                  << Hex_Bytes("00000002") << QStringList{"Home:1:1"};
}

void Tst_Feature_Pages::spectrumSaveJudgesByWhatItStores()
{
    QFETCH(int, mode);
    QFETCH(int, ticked);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    Put_Spectrum_Parts(w);
    auto *page = static_cast<SPECTRUM_FORM *>(w.Ensure_Page(Page_Id::Spectrum));
    QVERIFY(page);
    Combo(page, "comboBox_mode")->setCurrentIndex(mode);
    // Mode 1 judges the edge picker and mode 2 the zone picker.
    BandCheckMenu *menu = mode == Spectrum::Edge_Mode ? page->Edge_Menu : page->Zone_Menu;
    // Clicks every item whose tick differs from whether its bit is the chosen one. In edge mode
    // with 5 chosen, Named is unticked and Edge 5 ticked.
    for (int row = 0; row < menu->List->count(); ++row) {
        const QListWidgetItem *item = menu->List->item(row);
        if (item->data(Check_Item_Checked_Role).toBool() != (item->data(Check_Item_Bit_Role).toInt() == ticked))
            Click_Item(menu, row);
    }

    // The entry is emptied on its own page after the spectrum page has been built, and that page
    // stores later in the save.
    if (mode == Spectrum::Edge_Mode)
        Empty_Scan_Edge(w, ticked);
    else
        Clear_Zone_Member(w, ticked, 2);  // its one usable member
    const QString path = f.Folder.File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(w.Save_Windows_Data_To_File(path));

    DATA_FILE_READ_WRITE saved(path);
    QVERIFY(saved.Read_All_File_Data_To_Ram(path));
    Block_View block = Read_Block_View(&saved, Memory_Map::Radio_State_Block);
    QCOMPARE(block.Bytes(offset, stored.size()), stored);
    // The page itself now shows the replacement choice.
    QCOMPARE(Picker_Items(menu), shown);
    // Settling the saved bytes again, as a load does, must change none of them, so the next open
    // keeps the file as saved.
    const QByteArray as_saved = block.Bytes(Spectrum::First_Owned, Spectrum::Last_Owned - Spectrum::First_Owned + 1);
    Spectrum::Settle_Loaded_Selection(block, Spectrum::Read_Sources(&saved, page->Config), page->Config);
    QCOMPARE(block.Bytes(Spectrum::First_Owned, Spectrum::Last_Owned - Spectrum::First_Owned + 1), as_saved);
}

// A file whose spectrum page is never opened: the save still judges the stored choice of the
// stored mode by what it stores, as the page's own store would. A scan edge or zone emptied under
// the choice leaves it (another one ticked stays, or the first usable one takes over); a file
// saved without edits keeps every byte, an empty scan-list choice and the default file among them.
void Tst_Feature_Pages::spectrumSaveJudgesWithoutThePage_data()
{
    QTest::addColumn<bool>("parts");        // the spectrum parts over the default file
    QTest::addColumn<QByteArray>("opened");  // bytes 26 to 51 of the radio state block as opened
    QTest::addColumn<int>("edit");
    QTest::addColumn<QByteArray>("saved");  // bytes 39 to 51 as saved; empty: the file as opened
    // Mode, range and speed (26 to 38), then edge mask and custom flag, zone and scan-list masks.
    const QByteArray edgeMode = "01" "00" "08B3C880" "08D24D00" "09" "00" "02";
    const QByteArray zoneMode = "02" "00" "08B3C880" "08D24D00" "09" "00" "02";
    const QByteArray scanListMode = "03" "00" "08B3C880" "08D24D00" "09" "00" "02";
    // The edge mask moves from bit 5 to bit 2, Edge 5 to Named, while the zone and scan-list masks
    // stay.
    QTest::newRow("only scan edge emptied") << true << QByteArray::fromHex(edgeMode + "00000020" "00" "00000002" "00000004")
                                            << int(Empty_Edge_5) << Hex_Bytes("00000004" "00" "00000002" "00000004");
    // The zone mask moves from bit 3 to bit 1.
    QTest::newRow("only zone emptied") << true << QByteArray::fromHex(zoneMode + "00000004" "00" "00000008" "00000004")
                                       << int(Empty_Zone_3) << Hex_Bytes("00000004" "00" "00000002" "00000004");
    // Zones 1 and 3 were ticked. Emptying zone 1 leaves only zone 3, with no fallback.
    QTest::newRow("one of two zones emptied")
        << true << QByteArray::fromHex(zoneMode + "00000004" "00" "0000000A" "00000004") << int(Empty_Zone_1)
        << Hex_Bytes("00000004" "00" "00000008" "00000004");
    // Only the stored mode's choice is judged. In scan-edge mode the emptied zone 3 stays ticked
    // in the zone mask.
    QTest::newRow("zone emptied in scan-edge mode, as the page leaves it")
        << true << QByteArray::fromHex(edgeMode + "00000004" "00" "00000008" "00000004") << int(Empty_Zone_3)
        << Hex_Bytes("00000004" "00" "00000008" "00000004");
    // With the custom range still ticked, the emptied edge 5 is only dropped from the mask, and
    // the custom flag stays.
    QTest::newRow("custom range keeps the edges' choice")
        << true << QByteArray::fromHex(edgeMode + "00000020" "01" "00000002" "00000004") << int(Empty_Edge_5)
        << Hex_Bytes("00000000" "01" "00000002" "00000004");
    QTest::newRow("empty scan-list choice, no edit")
        << true << QByteArray::fromHex(scanListMode + "00000004" "00" "00000002" "00000000") << int(No_Edit)
        << QByteArray();
    // The default file saved without edits must come out byte for byte the same.
    QTest::newRow("default file, no edit") << false << QByteArray() << int(No_Edit) << QByteArray();
}

void Tst_Feature_Pages::spectrumSaveJudgesWithoutThePage()
{
    QFETCH(bool, parts);
    QFETCH(QByteArray, opened);
    QFETCH(int, edit);
    QFETCH(QByteArray, saved);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString in = f.Folder.File(QStringLiteral("Data Files/in.PF"));
    const QString out = f.Folder.File(QStringLiteral("Data Files/out.PF"));
    {
        const QString source = f.Folder.File(QStringLiteral("Default/Default_EN.PF"));
        DATA_FILE_READ_WRITE image(source);
        QVERIFY(image.Read_All_File_Data_To_Ram(source));
        if (parts) {
            Put_Spectrum_Parts(&image);
            // The opened bytes are written from First_Owned onward as upper-case hex.
            QVERIFY(image.Write_String_To_Ram_File(Memory_Map::Radio_State_Block.Addr + Spectrum::First_Owned,
                                                   QString::fromLatin1(opened.toHex().toUpper())));
        }
        QVERIFY(Write_All_Ram_Data_to_File(&image, in));
    }
    QVERIFY(w.Set_Windows_Data_From_SP_Read(in, false));

    if (edit == Empty_Edge_5)
        Empty_Scan_Edge(w, 5);
    else if (edit == Empty_Zone_1)
        Clear_Zone_Member(w, 1, 0);  // the zone's one usable member
    else if (edit == Empty_Zone_3)
        Clear_Zone_Member(w, 3, 2);
    QVERIFY(w.Save_Windows_Data_To_File(out));
    // The spectrum page was never built, so the save judged the choice without it.
    QVERIFY(!w.Page(Page_Id::Spectrum));

    if (saved.isEmpty()) {
        QCOMPARE(f.Read(out), f.Read(in));
        return;
    }
    DATA_FILE_READ_WRITE image(out);
    QVERIFY(image.Read_All_File_Data_To_Ram(out));
    const Block_View block = Read_Block_View(&image, Memory_Map::Radio_State_Block);
    QCOMPARE(block.Bytes(Spectrum::Edge_Mask_Offset, saved.size()), saved);
    // Mode, range and speed, the bytes from First_Owned up to Speed_Offset, must stay as opened.
    QCOMPARE(block.Bytes(Spectrum::First_Owned, Spectrum::Speed_Offset - Spectrum::First_Owned + 1),
             opened.left(Spectrum::Speed_Offset - Spectrum::First_Owned + 1));
}

// Pictures of the four pages in the main window at 1366 x 768, in both languages, when
// CPS_FEATURE_SHOTS names a folder.
void Tst_Feature_Pages::screenshots()
{
    const QString folder = qEnvironmentVariable("CPS_FEATURE_SHOTS");
    if (folder.isEmpty())
        QSKIP("set CPS_FEATURE_SHOTS to a folder to take pictures");
    for (const char *language : {"CHINESE", "ENGLISH"}) {
        Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
        MainWindow &w = *f.Window;
        Put_Spectrum_Parts(w);
        w.resize(1366, 768);
        w.show();
        for (Page_Id id : kFeature_Pages) {
            QWidget *page = w.Ensure_Page(id);
            w.Form()->stackedWidget->setCurrentWidget(page);
            if (id == Page_Id::Spectrum)
                Combo(page, "comboBox_mode")->setCurrentIndex(1);
            // Waits 50 ms so the shown page can lay out and paint before the grab.
            QTest::qWait(50);
            // Each picture is saved as the page's step name and the language, for example in the
            // form StepName_CHINESE.png.
            w.grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, Find_Page_Kind(id)->Step_Name, language));
        }
    }
}

QTEST_MAIN(Tst_Feature_Pages)
#include "tst_feature_pages.moc"
