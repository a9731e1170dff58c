// The APRS container and its four pages: navigation, load and store through the pages, edits
// kept across a language switch, the beacon channel table's rules and editors, the symbol
// picker with its pictures, and the page's place in the main window.

#include "Aprs_Test_Block.h"

#include "app/Page_Host.h"
#include "aprs/APRS_BASIC_PAGE.h"
#include "aprs/APRS_DECODER_PAGE.h"
#include "aprs/APRS_ENCODER_PAGE.h"
#include "aprs/APRS_FORM.h"
#include "aprs/APRS_TNC_PAGE.h"
#include "aprs/core/Aprs_Block_Codec.h"
#include "aprs/core/Aprs_Symbols.h"
#include "tests/app/Main_Window_Fixture.h"
#include "ui_MainWindow.h"
#include "widgets/Cell_Delegates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace
{
// Lookups start at a given page because several pages share names such as label_title.
template <class T>
T *Child(QWidget *page, const char *object)
{
    return page->findChild<T *>(QLatin1String(object));
}
QComboBox *Combo(QWidget *page, const char *object) { return Child<QComboBox>(page, object); }
QLineEdit *Edit(QWidget *page, const char *object) { return Child<QLineEdit>(page, object); }

QString Cell(APRS_ENCODER_PAGE *page, int row, int column) { return page->Beacon_Table()->item(row, column)->text(); }
// Setting the item text is a table change the encoder page reacts to, as to an edit; the frequency
// checks in the table tests rely on this.
void Type_Cell(APRS_ENCODER_PAGE *page, int row, int column, const QString &text)
{
    page->Beacon_Table()->item(row, column)->setText(text);
}

// The block is loaded into all four pages and stored back into the same image. A failed store
// returns an empty array, which the size comparison then catches.
QByteArray Load_And_Store(APRS_FORM &form, const QByteArray &block)
{
    Aprs_Test_Image image(block);
    form.Set_Windows_Data_From_SP_Read(&image);
    if (!form.Store_Aprs_Block(&image))
        return QByteArray();
    return image.Block();
}

// English installs the English translation from the run folder only while it lives. If the file
// does not load, nothing is installed and the English texts checked below fail. Its destruction
// removes the translator, so a later Language_Change returns to the source texts.
struct English
{
    QTranslator Translator;
    English()
    {
        if (Translator.load(Test_Run_Folder::Run_Dir() + QStringLiteral("/Config/English.qm")))
            QCoreApplication::installTranslator(&Translator);
    }
    ~English() { QCoreApplication::removeTranslator(&Translator); }
};
}

class Tst_Aprs_Pages : public QObject
{
    Q_OBJECT
private slots:
    void containerNavigation();
    void formObjectNames();
    void loadAndStoreThroughThePages();
    void unprogrammedBlockShowsBlanks();
    void languageSwitchKeepsEdits();
    void beaconTableRules();
    void beaconStoredFrequencies_data();
    void beaconStoredFrequencies();
    void beaconTableListBoxes();
    void inputLimits();
    void storedTextsAsShownAndEdited_data();
    void storedTextsAsShownAndEdited();
    void aStoreShowsEditedTextsAsStored_data();
    void aStoreShowsEditedTextsAsStored();
    void symbolPicker();
    void everySymbolPictureLoads();
    void mainWindowHostsTheContainer();
};

// Indices 4 and -1 lie outside the four pages and leave page 3 current.
void Tst_Aprs_Pages::containerNavigation()
{
    APRS_FORM form;
    QCOMPARE(form.Current_Page(), 0);
    form.Set_Current_Page(3);
    QCOMPARE(form.Current_Page(), 3);
    form.Set_Current_Page(4);
    form.Set_Current_Page(-1);
    QCOMPARE(form.Current_Page(), 3);
}

// The tests find widgets by these object names. Each page must own every listed name, and a
// failure names the page and the missing object.
void Tst_Aprs_Pages::formObjectNames()
{
    APRS_FORM form;
    const QStringList basic{"label_title", "line_header", "label_header_gap", "scrollArea", "label_5", "lineEdit_1",
                            "label_6", "comboBox_1", "label_10", "comboBox_3", "comboBox_4", "label_11"};
    QStringList encoder{"label_title", "scrollArea", "tableWidget", "checkBox_47"};
    for (int n : {3, 4, 5, 6, 23, 24})
        encoder << QStringLiteral("lineEdit_%1").arg(n);
    for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 31})
        encoder << QStringLiteral("comboBox_%1").arg(n);
    for (int n : {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 12, 93, 94})
        encoder << QStringLiteral("label_%1").arg(n);
    QStringList decoder{"label_title", "scrollArea", "label_3", "label_8", "label_9", "label_49", "line_11", "line_61",
                        "line_10", "line_20"};
    for (int n = 7; n <= 15; ++n)
        decoder << QStringLiteral("checkBox_%1").arg(n);
    for (int n = 39; n <= 46; ++n)
        decoder << QStringLiteral("checkBox_%1").arg(n);
    for (int n = 32; n <= 38; ++n)
        decoder << QStringLiteral("comboBox_%1").arg(n);
    for (int n : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 50, 51, 52, 53, 54, 55, 56, 57})
        decoder << QStringLiteral("label_%1").arg(n);
    QStringList tnc{"label_title", "scrollArea", "label_77", "label_80", "label_83"};
    for (int n = 17; n <= 25; ++n)
        tnc << QStringLiteral("comboBox_%1").arg(n);
    for (int n : {78, 79, 81, 82, 84, 85, 170, 171, 172})
        tnc << QStringLiteral("label_%1").arg(n);
    const QList<QPair<QWidget *, QStringList>> pages = {
        {form.Basic_Page(), basic}, {form.Encoder_Page(), encoder}, {form.Decoder_Page(), decoder}, {form.Tnc_Page(), tnc}};
    for (const auto &page : pages)
        for (const QString &name : page.second)
            QVERIFY2(page.first->findChild<QWidget *>(name), qPrintable(page.first->objectName() + ": " + name));
    QVERIFY(form.findChild<QStackedWidget *>(QStringLiteral("stackedWidget")));
}

// A store without edits changes only what the codec and the beacon frequency check normalise:
// the pages themselves lose nothing, and a second round gives the block back byte for byte.
void Tst_Aprs_Pages::loadAndStoreThroughThePages()
{
    // One form serves all ten seeds, so each load must replace everything the last one showed. The
    // ranges 0..39, 200..234, 255..311 and 512..584 must match a codec-only round trip. Rows
    // 40..199 are left out because the table's frequency check can move a stored frequency.
    APRS_FORM form;
    for (quint32 seed = 100; seed < 110; ++seed) {
        const QByteArray block = Random_Block(seed);
        const QByteArray once = Load_And_Store(form, block);
        QCOMPARE(once.size(), block.size());
        QVERIFY(Foreign_Bytes_Equal(block, once));
        for (const auto &range : {std::pair{0, 40}, std::pair{200, 35}, std::pair{255, 57}, std::pair{512, 73}}) {
            const QByteArray expected = [&] {
                Block_View view = View_Of(block);
                Encode_Aprs_View(view, Decode_Aprs_View(view));
                return Bytes_Of(view);
            }();
            QCOMPARE(once.mid(range.first, range.second).toHex(), expected.mid(range.first, range.second).toHex());
        }
        // The second round through the pages must give back the first result byte for byte.
        QCOMPARE(Load_And_Store(form, once).toHex(), once.toHex());
    }
}

// An erased block leaves choice boxes with no current item instead of showing a list entry, and
// the store then writes 0xFF back at those offsets. The TNC boxes show real entries because the
// codec reads those fields as 0 from erased bytes.
void Tst_Aprs_Pages::unprogrammedBlockShowsBlanks()
{
    APRS_FORM form;
    Aprs_Test_Image image(Filled_Block(char(0xFF)));
    form.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Combo(form.Basic_Page(), "comboBox_1")->currentIndex(), -1);
    QCOMPARE(Combo(form.Decoder_Page(), "comboBox_32")->currentIndex(), -1);
    QVERIFY(Child<QCheckBox>(form.Decoder_Page(), "checkBox_46")->isChecked());
    QCOMPARE(Combo(form.Tnc_Page(), "comboBox_17")->currentText(), QStringLiteral("关闭"));
    QCOMPARE(Combo(form.Tnc_Page(), "comboBox_18")->currentText(), QStringLiteral("KISS"));
    QCOMPARE(Edit(form.Encoder_Page(), "lineEdit_24")->text(), QString());
    QVERIFY(form.Store_Aprs_Block(&image));
    const QByteArray stored = image.Block();
    for (int offset : {6, 7, 8, 18, 24, 39, 200, 203, 228, 229, 232})
        QCOMPARE(quint8(stored.at(offset)), quint8(0xFF));  // blank choices keep their byte
    QCOMPARE(stored.mid(512, 64), QByteArray(64, char(0xFF)));
}

// Edits made before a Language_Change must survive it. The pages retranslate labels and list texts
// but keep chosen indices and typed texts. The frequency typed as 438.5 already shows the table's
// checked form.
void Tst_Aprs_Pages::languageSwitchKeepsEdits()
{
    APRS_FORM form;
    QByteArray block = With(Filled_Block('\0'), 40, Hex_Bytes("089B3770FF0102010800"));
    Aprs_Test_Image image(block);
    form.Set_Windows_Data_From_SP_Read(&image);
    Edit(form.Basic_Page(), "lineEdit_1")->setText(QStringLiteral("N0CALL"));
    Combo(form.Basic_Page(), "comboBox_3")->setCurrentIndex(1);
    Combo(form.Basic_Page(), "comboBox_4")->setCurrentIndex(10);
    Edit(form.Encoder_Page(), "lineEdit_24")->setText(QStringLiteral("hello"));
    Edit(form.Encoder_Page(), "lineEdit_5")->setText(QStringLiteral("45.5"));
    Combo(form.Encoder_Page(), "comboBox_11")->setCurrentIndex(23);
    Type_Cell(form.Encoder_Page(), 1, 0, QStringLiteral("438.5"));
    Child<QCheckBox>(form.Decoder_Page(), "checkBox_12")->setChecked(true);
    Combo(form.Decoder_Page(), "comboBox_38")->setCurrentIndex(27);
    Combo(form.Tnc_Page(), "comboBox_22")->setCurrentIndex(2);

    {
        English english;
        form.Language_Change();
        QCOMPARE(Child<QLabel>(form.Basic_Page(), "label_5")->text(), QStringLiteral("Callsign"));
        QCOMPARE(Edit(form.Basic_Page(), "lineEdit_1")->text(), QStringLiteral("N0CALL"));
        QCOMPARE(Combo(form.Basic_Page(), "comboBox_4")->currentText(), QStringLiteral("+:OL:10 Church"));
        QCOMPARE(Edit(form.Encoder_Page(), "lineEdit_24")->text(), QStringLiteral("hello"));
        QCOMPARE(Edit(form.Encoder_Page(), "lineEdit_5")->text(), QStringLiteral("45.5"));
        QCOMPARE(Combo(form.Encoder_Page(), "comboBox_11")->currentText(), QStringLiteral("45S"));
        QCOMPARE(Cell(form.Encoder_Page(), 0, 1), QStringLiteral("High"));
        QCOMPARE(Cell(form.Encoder_Page(), 1, 0), QStringLiteral("438.500000"));
        QCOMPARE(Cell(form.Encoder_Page(), 1, 3), QStringLiteral("None"));
        QVERIFY(Child<QCheckBox>(form.Decoder_Page(), "checkBox_12")->isChecked());
        QCOMPARE(Combo(form.Decoder_Page(), "comboBox_38")->currentText(), QStringLiteral("Always"));
        QCOMPARE(Combo(form.Tnc_Page(), "comboBox_22")->currentText(), QStringLiteral("UI Text"));
        // The store runs while English texts are shown, so it must write indices and not texts;
        // the decoded values below then match the edits.
        QVERIFY(form.Store_Aprs_Block(&image));
    }
    // With the translator removed, switching again brings back the source texts.
    form.Language_Change();
    QCOMPARE(Cell(form.Encoder_Page(), 0, 1), QStringLiteral("高功"));
    const AprsData data = [&] {
        AprsData decoded;
        Decode_Aprs_Block(&image, &decoded);
        return decoded;
    }();
    QCOMPARE(data.Own_Callsign, QStringLiteral("N0CALL"));
    QCOMPARE(data.Symbol_Table, 1);
    QCOMPARE(data.Symbol_Index, 10);
    QCOMPARE(data.Beacon_Channels[0].Tx_Power, 2);
    QCOMPARE(data.Beacon_Channels[0].Tone_Value_Text, QStringLiteral("88.5"));
    QCOMPARE(data.Beacon_Channels[1].Frequency_Text, QStringLiteral("438.500000"));
    QCOMPARE(data.Popup_Other, 27);
    QCOMPARE(data.Tnc_Ble_Format, 2);
}

void Tst_Aprs_Pages::beaconTableRules()
{
    APRS_FORM form;
    APRS_ENCODER_PAGE *page = form.Encoder_Page();
    // Row 1 holds 220 MHz, which the load already shows as 174.000000.
    Aprs_Test_Image image(With(Filled_Block(char(0xFF)), 50, Hex_Bytes("0D1CE980FF0000000000")));  // 220 MHz
    form.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Cell(page, 1, 0), QStringLiteral("174.000000"));

    // A frequency typed into an empty row is checked and fills in the other four cells with the
    // defaults.
    Type_Cell(page, 2, 0, QStringLiteral("144.391"));
    QCOMPARE(Cell(page, 2, 0), QStringLiteral("144.390625"));
    QCOMPARE((QStringList{Cell(page, 2, 1), Cell(page, 2, 2), Cell(page, 2, 3), Cell(page, 2, 4)}),
             (QStringList{"高功", "宽带", "无", "无"}));
    Type_Cell(page, 2, 1, QStringLiteral("低功"));
    Type_Cell(page, 2, 0, QStringLiteral("300"));  // a filled row keeps its other cells
    QCOMPARE(Cell(page, 2, 0), QStringLiteral("400.000000"));
    QCOMPARE(Cell(page, 2, 1), QStringLiteral("低功"));

    // Each change of tone type refits the tone value: first CTCSS, first DCS, back to first CTCSS,
    // then none.
    const char *types[][2] = {{"模拟亚音", "67.0"}, {"数字亚音", "023"}, {"模拟亚音", "67.0"}, {"无", "无"}};
    for (const auto &type : types) {
        Type_Cell(page, 2, 3, QString::fromUtf8(type[0]));
        QCOMPARE(Cell(page, 2, 4), QString::fromUtf8(type[1]));
    }
    // Clearing the frequency blanks the whole row.
    Type_Cell(page, 2, 0, QString());
    for (int column = 1; column < 5; ++column)
        QCOMPARE(Cell(page, 2, column), QString());

    QVERIFY(form.Store_Aprs_Block(&image));
    const QByteArray stored = image.Block();
    // The store writes the frequency as shown, so 220 MHz goes back as 174 MHz, 0A5F0780
    // big-endian. Row 2 was cleared, so all ten of its bytes become 0xFF.
    QCOMPARE(stored.mid(50, 4).toHex(), QByteArray("0a5f0780"));  // 174 MHz
    QCOMPARE(stored.mid(60, 10), QByteArray(10, char(0xFF)));
}

// A stored frequency is shown as the table's check makes it, and that is what the next store
// writes.
void Tst_Aprs_Pages::beaconStoredFrequencies_data()
{
    // 123456 Hz decodes as ".123456", with no integer part, and 999999 as ".999999"; the check
    // raises both to 136 MHz. 12345 Hz has fewer than six digits, so it gets no point, is read as
    // 12345 MHz and lowered to 470, which stores 1C03A180.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("storedAgain");
    QTest::newRow("144.39 MHz") << Hex_Bytes("089B3770") << "144.390000" << Hex_Bytes("089B3770");
    QTest::newRow("220 MHz") << Hex_Bytes("0D1CE980") << "174.000000" << Hex_Bytes("0A5F0780");
    QTest::newRow("123456 Hz") << Hex_Bytes("0001E240") << "136.000000" << Hex_Bytes("081B3200");
    QTest::newRow("999999 Hz") << Hex_Bytes("000F423F") << "136.000000" << Hex_Bytes("081B3200");
    QTest::newRow("12345 Hz, read as MHz") << Hex_Bytes("00003039") << "470.000000" << Hex_Bytes("1C03A180");
}

void Tst_Aprs_Pages::beaconStoredFrequencies()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QByteArray, storedAgain);
    APRS_FORM form;
    Aprs_Test_Image image(With(Filled_Block(char(0xFF)), 50, stored + Hex_Bytes("FF0000000000")));
    form.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Cell(form.Encoder_Page(), 1, 0), shown);
    QVERIFY(form.Store_Aprs_Block(&image));
    QCOMPARE(image.Block().mid(50, 4).toHex(), storedAgain.toHex());
}

void Tst_Aprs_Pages::beaconTableListBoxes()
{
    APRS_FORM form;
    APRS_ENCODER_PAGE *page = form.Encoder_Page();
    QTableWidget *table = page->Beacon_Table();
    Aprs_Test_Image image(With(Filled_Block(char(0xFF)), 40, Hex_Bytes("089B3770FF0102020000")));
    form.Set_Windows_Data_From_SP_Read(&image);

    // Double-clicking a list cell opens a combo box inside the cell. The power box offers three
    // entries and starts at the cell's text.
    table->setCurrentCell(0, 1);
    emit table->cellDoubleClicked(0, 1);
    auto *box = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
    QVERIFY(box);
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentText(), QStringLiteral("高功"));
    box->setCurrentIndex(0);
    table->setCurrentCell(0, 3);  // moving on commits the open box
    QCOMPARE(Cell(page, 0, 1), QStringLiteral("低功"));
    // The box is removed with deleteLater, so posted deferred deletions are flushed before
    // checking that the cell has no widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!table->cellWidget(0, 1));

    // The tone value box offers the list for the row's tone type. Choosing a type and emitting
    // activated is what refits the value, as typing into the type cell does.
    emit table->cellDoubleClicked(0, 4);
    box = qobject_cast<QComboBox *>(table->cellWidget(0, 4));
    QVERIFY(box);
    QCOMPARE(box->count(), 104);  // the row's tone type is DCS
    table->setCurrentCell(0, 3);
    emit table->cellDoubleClicked(0, 3);
    box = qobject_cast<QComboBox *>(table->cellWidget(0, 3));
    QVERIFY(box);
    box->setCurrentIndex(1);
    emit box->activated(1);  // picking CTCSS fits the tone value
    QCOMPARE(Cell(page, 0, 3), QStringLiteral("模拟亚音"));
    QCOMPARE(Cell(page, 0, 4), QStringLiteral("67.0"));

    // Empty row 5 opens no box until it has a frequency. Edit triggers are limited to the edit
    // key, so a double-click does not also start the table's own text editor.
    emit table->cellDoubleClicked(5, 2);  // an empty row starts with its frequency
    QVERIFY(!table->cellWidget(5, 2));
    QCOMPARE(table->editTriggers(), QAbstractItemView::EditKeyPressed);
}

void Tst_Aprs_Pages::inputLimits()
{
    APRS_FORM form;
    QWidget *page = form.Encoder_Page();
    // Text_Field_Units gives 80 for the path (eight entries of ten characters), 64 for the comment
    // and 6 for the callsign, the sizes the codec tests show.
    QCOMPARE(Text_Field_Units(Edit(page, "lineEdit_23")), 80);
    QCOMPARE(Text_Field_Units(Edit(page, "lineEdit_24")), 64);
    QCOMPARE(Text_Field_Units(Edit(form.Basic_Page(), "lineEdit_1")), 6);
    const auto state = [](QLineEdit *edit, QString text) {
        int pos = 0;
        return edit->validator()->validate(text, pos);
    };
    // Latitude text takes 0..90 with at most six decimals, and no sign, letters or exponent.
    // Altitude text stops at 99999.9.
    QCOMPARE(state(Edit(page, "lineEdit_5"), QStringLiteral("90")), QValidator::Acceptable);
    QCOMPARE(state(Edit(page, "lineEdit_5"), QStringLiteral("0.000001")), QValidator::Acceptable);
    for (const char *refused : {"90.1", "-1", "1.1234567", "abc", "nan", "1e1"})
        QCOMPARE(state(Edit(page, "lineEdit_5"), QLatin1String(refused)), QValidator::Invalid);
    QCOMPARE(state(Edit(page, "lineEdit_6"), QStringLiteral("99999.9")), QValidator::Acceptable);
    QCOMPARE(state(Edit(page, "lineEdit_6"), QStringLiteral("100000")), QValidator::Invalid);
    // Callsigns and the path take lower-case letters as capitals; other characters are refused.
    QCOMPARE(state(Edit(page, "lineEdit_23"), QStringLiteral("wide1-1")), QValidator::Acceptable);
    QCOMPARE(state(Edit(page, "lineEdit_23"), QStringLiteral("WIDE1-1,WIDE2-2")), QValidator::Acceptable);
    QCOMPARE(state(Edit(page, "lineEdit_23"), QStringLiteral("WIDE1 1")), QValidator::Invalid);
    QCOMPARE(state(Edit(form.Basic_Page(), "lineEdit_1"), QStringLiteral("n0")), QValidator::Acceptable);
    QCOMPARE(state(Edit(form.Basic_Page(), "lineEdit_1"), QStringLiteral("n0.")), QValidator::Invalid);
}

// The callsigns and the comment show every stored byte, those that are not UTF-8 as U+FFFD; a
// text left as loaded goes back with its bytes, an edited one in the field's shape (capitals in
// a callsign, no control characters, cut at whole characters to its bytes), a cleared one empty.
void Tst_Aprs_Pages::storedTextsAsShownAndEdited_data()
{
    // 64 bytes of 0xB0 show as 64 U+FFFD. After Backspace, 63 remain, but each takes three UTF-8
    // bytes, so only 21 fit before the zero byte. A six-byte callsign of 0xB0 keeps two of five
    // after Backspace, and a cleared callsign is six 0xFF bytes.
    QTest::addColumn<bool>("basic");  // the own callsign on the basic page, else the comment
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("keys");  // "" no edit, "B" Backspace, "D" select all and Delete, else typed at the end
    QTest::addColumn<QByteArray>("written");
    const QByteArray b0(64, char(0xB0));
    const QString fffd(64, QChar::ReplacementCharacter);
    const QByteArray zeros(64, '\0'), ffs(6, char(0xFF));
    QTest::newRow("comment of undecodable bytes, unedited") << false << b0 << fffd << "" << b0;
    QTest::newRow("comment of undecodable bytes, cleared") << false << b0 << fffd << "D" << zeros;
    QTest::newRow("comment of undecodable bytes, shortened") << false << b0 << fffd << "B"
                                                              << QString(21, QChar::ReplacementCharacter).toUtf8() + '\0';
    QTest::newRow("comment with a tab, unedited") << false << QByteArray("ab\tcd") + zeros.left(58) << "ab\tcd" << ""
                                                  << QByteArray("ab\tcd") + zeros.left(58);
    QTest::newRow("comment with a tab, a letter typed") << false << QByteArray("ab\tcd") + zeros.left(58) << "ab\tcd"
                                                        << "X" << QByteArray("abcdX") + zeros.left(59);
    QTest::newRow("callsign in small letters, unedited") << true << QByteArray("bg5abc") << "bg5abc" << ""
                                                         << QByteArray("bg5abc");
    QTest::newRow("callsign in small letters, Backspace") << true << QByteArray("bg5abc") << "bg5abc" << "B"
                                                          << QByteArray("BG5AB") + ffs.left(1);
    QTest::newRow("callsign of undecodable bytes, Backspace") << true << b0.left(6) << fffd.left(6) << "B"
                                                              << fffd.left(2).toUtf8();
    QTest::newRow("callsign of undecodable bytes, cleared") << true << b0.left(6) << fffd.left(6) << "D" << ffs;
}

void Tst_Aprs_Pages::storedTextsAsShownAndEdited()
{
    QFETCH(bool, basic);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QFETCH(QByteArray, written);
    // The own callsign sits at byte 0 and the comment at 512.
    const int offset = basic ? 0 : 512;
    APRS_FORM form;
    Aprs_Test_Image image(With(Filled_Block('\0'), offset, stored));
    form.Set_Windows_Data_From_SP_Read(&image);
    QLineEdit *edit = basic ? Edit(form.Basic_Page(), "lineEdit_1") : Edit(form.Encoder_Page(), "lineEdit_24");
    QCOMPARE(edit->text(), shown);
    if (keys == QLatin1String("B")) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown.chopped(1));
    } else if (keys == QLatin1String("D")) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString());
    } else if (!keys.isEmpty()) {
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown + keys);
    }
    // Undo must step back to the loaded text and redo to the edit, so loading does not leave an
    // undo step of its own.
    if (!keys.isEmpty()) {  // the edit undone gives back the loaded text, and redone the edit
        const QString edited = edit->text();
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit->text(), edited);
    }
    QVERIFY(form.Store_Aprs_Block(&image));
    // Only the bytes the row gives are compared, including the padding or terminator after the
    // text.
    QCOMPARE(image.Block().mid(offset, written.size()).toHex(), written.toHex());
}

// After a store, a text the user edited shows as it was stored, as an undo step of its own:
// Ctrl+Z gives back what it showed before the store, and the next Ctrl+Z the loaded text, which
// a store then writes with the bytes it was loaded from. A text already in its stored shape,
// and a text left as loaded, show on unchanged.
void Tst_Aprs_Pages::aStoreShowsEditedTextsAsStored_data()
{
    // The path row holds count 1 and one entry of "wide1", a zero byte and SSID 1, shown as
    // "wide1-1,". Typing a comma adds an empty piece, so the store writes one entry and shows the
    // capitalised "WIDE1-1,". "N0CAL" is already in stored shape, so the store shows it unchanged.
    QTest::addColumn<QString>("field");  // page/edit
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("keys");  // "" no edit, "B" Backspace, else typed at the end
    QTest::addColumn<QString>("shown");  // after the store
    const QByteArray zeros(58, '\0');
    const QString fffd(6, QChar::ReplacementCharacter);
    QTest::newRow("comment with a tab, a letter typed")
        << "APRS_ENCODER_PAGE/lineEdit_24" << 512 << QByteArray("ab\tcd") + zeros << "X" << "abcdX";
    QTest::newRow("own callsign in small letters, Backspace")
        << "APRS_BASIC_PAGE/lineEdit_1" << 0 << QByteArray("bg5abc") << "B" << "BG5AB";
    QTest::newRow("target callsign of 6 x B0, Backspace")
        << "APRS_ENCODER_PAGE/lineEdit_3" << 33 << QByteArray(6, char(0xB0)) << "B" << fffd.left(2);
    QTest::newRow("path in small letters, a comma typed")
        << "APRS_ENCODER_PAGE/lineEdit_23" << 255 << QByteArray::fromHex("01" "776964653100" "01") << ","
        << "WIDE1-1,";
    QTest::newRow("own callsign in its shape, Backspace")
        << "APRS_BASIC_PAGE/lineEdit_1" << 0 << QByteArray("N0CALL") << "B" << "N0CAL";
    QTest::newRow("comment with a tab, unedited")
        << "APRS_ENCODER_PAGE/lineEdit_24" << 512 << QByteArray("ab\tcd") + zeros << "" << "ab\tcd";
}

void Tst_Aprs_Pages::aStoreShowsEditedTextsAsStored()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    APRS_FORM form;
    Aprs_Test_Image image(With(Filled_Block('\0'), offset, stored));
    form.Set_Windows_Data_From_SP_Read(&image);
    // The page is found by its object name, the class name before the slash, and the edit by the
    // name after it.
    QLineEdit *edit = Edit(form.findChild<QWidget *>(field.section(QLatin1Char('/'), 0, 0)),
                           field.section(QLatin1Char('/'), 1).toLatin1().constData());
    QVERIFY(edit);
    const QString loaded = edit->text();
    if (keys == QLatin1String("B"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, keys);
    const QString edited = edit->text();
    QVERIFY(form.Store_Aprs_Block(&image));
    QCOMPARE(edit->text(), shown);
    // The store's rewrite is its own undo step only when it changed the text, so Ctrl+Z is pressed
    // only then.
    if (shown != edited) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), edited);
    }
    // The next undo reaches the loaded text only if there was an edit at all.
    if (edited != loaded) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), loaded);
    }
    // A text undone back to its loaded form counts as unedited again, so this store must write the
    // original bytes, such as the small letters or the tab.
    QVERIFY(form.Store_Aprs_Block(&image));
    QCOMPARE(edit->text(), loaded);
    QCOMPARE(image.Block().mid(offset, stored.size()).toHex(), stored.toHex());
}

void Tst_Aprs_Pages::symbolPicker()
{
    // The symbol box shows the symbol character, a colon and the catalogue name. Switching tables
    // keeps the index and changes both texts and picture, and the picture must equal the file
    // Aprs_Symbol_Picture_Path names.
    APRS_BASIC_PAGE page;
    QComboBox *table = Combo(&page, "comboBox_3");
    QComboBox *symbol = Combo(&page, "comboBox_4");
    QLabel *picture = Child<QLabel>(&page, "label_11");
    QCOMPARE(table->count(), 2);
    QCOMPARE(symbol->count(), 94);
    QCOMPARE(symbol->currentText(), QStringLiteral("!:BB:0 Police Stn"));
    QCOMPARE(symbol->itemText(93), QStringLiteral("~:J4:93 TNC Stream Sw"));
    QCOMPARE(picture->pixmap().size(), QSize(64, 64));

    symbol->setCurrentIndex(10);
    const QImage primary = picture->pixmap().toImage();
    table->setCurrentIndex(1);
    QCOMPARE(symbol->currentIndex(), 10);
    QCOMPARE(symbol->currentText(), QStringLiteral("+:OL:10 Church"));
    QCOMPARE(symbol->itemText(59), QStringLiteral("\\:DT:59 No Symbol"));
    QVERIFY(picture->pixmap().toImage() != primary);
    QCOMPARE(picture->pixmap().toImage(), QImage(Aprs_Symbol_Picture_Path(1, 10)).convertToFormat(picture->pixmap().toImage().format()));

    // Values of 255 show no table and no picture, with the list filled from the alternate names.
    // Reading back gives -1, which the codec tests show keeps the stored bytes.
    AprsData data;
    data.Symbol_Table = 255;
    data.Symbol_Index = 255;
    page.Show_Aprs_Data(&data);
    QCOMPARE(table->currentIndex(), -1);
    QCOMPARE(symbol->itemText(0), QStringLiteral("!:OB:0 Emergency"));
    QVERIFY(picture->pixmap().isNull());
    page.Get_Aprs_Data(&data);
    QCOMPARE(data.Symbol_Table, -1);
    QCOMPARE(data.Symbol_Index, -1);

    // Table 1, index 93 uses the alternate name, whose text differs from the primary one only by
    // its code and case.
    data.Symbol_Table = 1;
    data.Symbol_Index = 93;
    page.Show_Aprs_Data(&data);
    QCOMPARE(symbol->currentText(), QStringLiteral("~:Q4:93 TNC Stream SW"));
}

void Tst_Aprs_Pages::everySymbolPictureLoads()
{
    APRS_BASIC_PAGE page;  // registers the pictures
    // Both tables of 94 symbols make 188 pictures. Each must be 64x64, 32 bits deep and have an
    // alpha channel, while index -1 names no picture.
    int count = 0;
    for (int table : {0, 1})
        for (int index = 0; index < kAprs_Symbol_Count; ++index) {
            const QImage image(Aprs_Symbol_Picture_Path(table, index));
            QVERIFY2(!image.isNull(), qPrintable(Aprs_Symbol_Picture_Path(table, index)));
            QCOMPARE(image.size(), QSize(64, 64));
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(image.depth(), 32);
            ++count;
        }
    QCOMPARE(count, 188);
    QVERIFY(QImage(Aprs_Symbol_Picture_Path(0, -1)).isNull());
}

void Tst_Aprs_Pages::mainWindowHostsTheContainer()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}, {"SYSTEM_SETTING/FUNCTION_GPS", true}});
    MainWindow &w = *f.Window;
    // The APRS tree item is found by its text, which must not be translated.
    QTreeWidgetItem *aprs = nullptr;
    for (int i = 0; i < w.Form()->treeWidget->topLevelItemCount(); ++i)
        if (w.Form()->treeWidget->topLevelItem(i)->text(0) == QStringLiteral("APRS"))
            aprs = w.Form()->treeWidget->topLevelItem(i);
    // The form does not exist until an APRS child is selected, so Page returns null before that.
    QVERIFY(aprs && aprs->childCount() == 4);
    QVERIFY(!w.Page(Page_Id::Aprs));
    // Selecting a child creates the form, makes it current in the stacked widget, and opens the
    // page whose index matches the child's position.
    w.Form()->treeWidget->setCurrentItem(aprs->child(2));
    auto *form = qobject_cast<APRS_FORM *>(w.Page(Page_Id::Aprs));
    QVERIFY(form);
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), form);
    QCOMPARE(form->Current_Page(), 2);
    w.Form()->treeWidget->setCurrentItem(aprs->child(1));
    QCOMPARE(form->Current_Page(), 1);

    // The callsign is typed straight into the page, then written through the hosted-page interface
    // the main window uses. It must land in the window's image at the start of the APRS block.
    Edit(form->Basic_Page(), "lineEdit_1")->setText(QStringLiteral("BH4XYZ"));
    QVERIFY(Find_Page_Kind(Page_Id::Aprs));
    Hosted_Page *hosted = Hosted(form);
    QVERIFY(hosted);
    hosted->Set_Ram_Data_From_Windows(w.Image());
    QCOMPARE(Read_Bytes_From_Ram_File(w.Image(), Memory_Map::Aprs_Block.Addr, 6), QByteArray("BH4XYZ"));
}

QTEST_MAIN(Tst_Aprs_Pages)
#include "tst_aprs_pages.moc"
