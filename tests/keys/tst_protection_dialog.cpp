// The programming-protection dialog: the 18 bytes it owns, the one Latin-1 password codec,
// password entry rules, the eye buttons, cancel restoring the image's values, and the dialog in
// the main window (F7, OK stores, a cancelled edit never reaches the image).

#include "Keys_Test_Image.h"
#include "tests/app/Main_Window_Fixture.h"

#include "app/Page_Host.h"
#include "settings/PASSWORD_MANAGE_DIALOG.h"
#include "settings/core/Protection_Codec.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace
{
// Checks PASSWORD_MANAGE_DIALOG against the General_Settings_Block image. Protection_Codec turns
// an 8-byte password field into text and back. The dialog loads offsets 238-255 (two flag bytes,
// then the read and write passwords) with Set_Windows_Data_From_SP_Read and writes them back with
// Set_Ram_Data_From_Windows. Each test builds a fresh dialog and Keys_Test_Image, inspects widgets
// by object name after a load, and stores last, so the image bytes after a store are the
// observable result. The last test drives the same dialog through the main window's action_13 and
// reads the RAM file directly.
const Memory_Block &kBlock = Memory_Map::General_Settings_Block;

// Turns a hex digit string into bytes, e.g. "0101" gives two 0x01 bytes; split literals in the
// data rows are joined by the compiler before this sees them.
QByteArray Hex(const char *digits) { return QByteArray::fromHex(digits); }

// Fills a whole block from Random_Bytes with seed 3 and overwrites the 18 bytes at 238, so every
// other offset acts as a witness that the dialog left it alone. protection must hold exactly 18
// bytes, or replace changes the block length.
QByteArray Block_With(const QByteArray &protection)  // bytes 238-255
{
    QByteArray bytes = Keys_Test_Image::Random_Bytes(kBlock.Len, 3);
    bytes.replace(238, 18, protection);
    return bytes;
}

// Finds a widget by the objectName the dialog's form gives it; a name that is not there yields
// nullptr.
template <class T> T *Child(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }

// Target list for Capture; while it is nullptr, Capture drops every message.
QStringList *Captured = nullptr;
void Capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (Captured)
        Captured->append(text);
}
}

class Tst_Protection_Dialog : public QObject
{
    Q_OBJECT
private slots:
    void password_codec_data();
    void password_codec();
    void stores_its_18_bytes_data();
    void stores_its_18_bytes();
    void only_own_bytes_move();
    void new_dialog();
    void entry_rules();
    void eye_buttons();
    void cancel_restores_the_image_values_data();
    void cancel_restores_the_image_values();
    void language_change_keeps_passwords();
    void change_page_heights();
    void in_the_main_window();

private:
    Test_Run_Folder Folder;
};

// Columns: the stored field bytes, the text Password_Text shows for them, and the bytes
// Password_Bytes gives when that text is typed again.
void Tst_Protection_Dialog::password_codec_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("retyped");  // what the same text gives when typed anew
    QTest::newRow("four and padding") << Hex("41424331FFFFFFFF") << "ABC1" << Hex("41424331FFFFFFFF");
    QTest::newRow("eight") << Hex("3132333461626364") << "1234abcd" << Hex("3132333461626364");
    QTest::newRow("empty") << Hex("FFFFFFFFFFFFFFFF") << "" << Hex("FFFFFFFFFFFFFFFF");
    // 0xE9 is one Latin-1 byte mapped to one character, so a non-ASCII Latin-1 password survives
    // both directions unchanged.
    QTest::newRow("non-ASCII Latin-1") << Hex("E941FFFFFFFFFFFF") << QString::fromLatin1("\xE9" "A") << Hex("E941FFFFFFFFFFFF");
    // Padding is whole 0xFF bytes, never two digits across a byte boundary.
    QTest::newRow("F digits across bytes") << Hex("4FF44FF4FFFFFFFF") << QString::fromLatin1("O\xF4O\xF4")
                                           << Hex("4FF44FF4FFFFFFFF");
    // A 0xFF between characters is skipped rather than ending the text: 41 FF 42 shows as "AB",
    // and typing "AB" packs it as 41 42 plus six 0xFF, so only the unedited path keeps the
    // original layout.
    QTest::newRow("padding inside") << Hex("41FF42FFFFFFFFFF") << "AB" << Hex("4142FFFFFFFFFFFF");
}

// Password_Field(text, stored) must hand back stored when text is what stored displays, which
// keeps the "padding inside" bytes as they were. Longer text is cut to 8 bytes with no padding,
// and a character outside Latin-1 becomes the single byte 0x3F before padding.
void Tst_Protection_Dialog::password_codec()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QFETCH(QByteArray, retyped);
    QCOMPARE(Protection_Codec::Password_Text(stored), text);
    QCOMPARE(Protection_Codec::Password_Bytes(text), retyped);
    QCOMPARE(Protection_Codec::Password_Field(text, stored), stored);  // unedited: as stored
    QCOMPARE(Protection_Codec::Password_Bytes(QStringLiteral("ABCDEFGHIJ")), QByteArray("ABCDEFGH"));
    QCOMPARE(Protection_Codec::Password_Bytes(QStringLiteral("\u4E2D")), Hex("3FFFFFFFFFFFFFFF"));
}

// Each stored value is read flag, write flag, read password, write password. A flag of 0x01 ticks
// its box. In "0x00 is off", 0x00 and 0x02 both load unticked and are stored back as 0xFF, which
// is why written differs there.
void Tst_Protection_Dialog::stores_its_18_bytes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("readOn");
    QTest::addColumn<bool>("writeOn");
    QTest::addColumn<QString>("readPassword");
    QTest::addColumn<QString>("writePassword");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("both on") << Hex("0101" "61623132FFFFFFFF" "5A7930394B4C6D6E") << true << true << "ab12"
                             << "Zy09KLmn" << Hex("0101" "61623132FFFFFFFF" "5A7930394B4C6D6E");
    QTest::newRow("0x00 is off") << Hex("0002" "FFFFFFFFFFFFFFFF" "FFFFFFFFFFFFFFFF") << false << false << "" << ""
                                 << Hex("FFFF" "FFFFFFFFFFFFFFFF" "FFFFFFFFFFFFFFFF");
    // A ticked flag with an empty password, and an unticked flag whose password "1" is still shown
    // and stored as it was.
    QTest::newRow("on, empty") << Hex("01FF" "FFFFFFFFFFFFFFFF" "31FFFFFFFFFFFFFF") << true << false << "" << "1"
                               << Hex("01FF" "FFFFFFFFFFFFFFFF" "31FFFFFFFFFFFFFF");
}

// Loads the row into a Block_With image and checks both boxes, both texts and that the read edit
// is enabled only when its box is ticked. It then stores into the same image; every byte outside
// 238-255 must still be what Block_With gave.
void Tst_Protection_Dialog::stores_its_18_bytes()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, readOn);
    QFETCH(bool, writeOn);
    QFETCH(QString, readPassword);
    QFETCH(QString, writePassword);
    QFETCH(QByteArray, written);
    PASSWORD_MANAGE_DIALOG dialog;
    Keys_Test_Image image;
    image.Set(kBlock, Block_With(stored), true);
    dialog.Set_Windows_Data_From_SP_Read(&image.Image);
    QCOMPARE(Child<QCheckBox>(dialog, "checkBox")->isChecked(), readOn);
    QCOMPARE(Child<QCheckBox>(dialog, "checkBox_2")->isChecked(), writeOn);
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->text(), readPassword);
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_4")->text(), writePassword);
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->isEnabled(), readOn);
    dialog.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(image.Get(kBlock), Block_With(written));
}

void Tst_Protection_Dialog::only_own_bytes_move()
{
    // The dialog's entry for this block address lists 18 owned offsets.
    QCOMPARE(PASSWORD_MANAGE_DIALOG::Owned_Shared_Bytes().value(kBlock.Addr).size(), 18);
    PASSWORD_MANAGE_DIALOG dialog;
    // Random bytes usually put flag values other than 0x01 and 0xFF at 238-239, so only those two
    // offsets may change on a load-and-store round trip; any other changed offset fails the seed.
    for (quint32 seed = 20; seed < 30; ++seed) {
        const QByteArray bytes = Keys_Test_Image::Random_Bytes(kBlock.Len, seed);
        Keys_Test_Image image;
        image.Set(kBlock, bytes, true);
        dialog.Set_Windows_Data_From_SP_Read(&image.Image);
        dialog.Set_Ram_Data_From_Windows(&image.Image);
        const QByteArray after = image.Get(kBlock);
        // The flags are written as 01 or FF; every other byte, passwords included, stays.
        QVERIFY((Changed_Offsets(bytes, after) - QSet<int>{238, 239}).isEmpty());
    }
}

// A never-loaded dialog has both edits empty, disabled, greyed by this stylesheet and masked, both
// eye buttons hidden, page 0 shown and a height of 180. The name loop fails here on a renamed form
// object, before other tests meet a nullptr from Child.
void Tst_Protection_Dialog::new_dialog()
{
    PASSWORD_MANAGE_DIALOG dialog;
    for (const char *edit : {"lineEdit_3", "lineEdit_4"}) {
        QVERIFY(Child<QLineEdit>(dialog, edit)->text().isEmpty());
        QVERIFY(!Child<QLineEdit>(dialog, edit)->isEnabled());
        QCOMPARE(Child<QLineEdit>(dialog, edit)->styleSheet(), QStringLiteral("background-color:rgba(76,76,76,127);"));
        QCOMPARE(Child<QLineEdit>(dialog, edit)->echoMode(), QLineEdit::Password);
    }
    QVERIFY(Child<QPushButton>(dialog, "pushButton_5")->isHidden() && Child<QPushButton>(dialog, "pushButton_6")->isHidden());
    QCOMPARE(Child<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(dialog.height(), 180);
    for (const char *name : {"verticalLayout", "stackedWidget", "widget", "verticalLayout_2", "label_3", "line_22",
                             "horizontalLayout_8", "label_12", "checkBox", "line_25", "horizontalLayout_10", "label_14",
                             "lineEdit_3", "pushButton_6", "line_26", "horizontalLayout_9", "label_13", "checkBox_2",
                             "line_20", "horizontalLayout_11", "label_15", "lineEdit_4", "pushButton_5", "line_21",
                             "horizontalLayout_3", "pushButton", "pushButton_2", "page_5", "verticalLayout_4", "label_4",
                             "line_23", "horizontalLayout", "label_5", "comboBox_1", "line_7", "horizontalLayout_12",
                             "label_16", "lineEdit_5", "line_24", "horizontalLayout_14", "label_18", "lineEdit_7", "line_9",
                             "horizontalLayout_15", "label_19", "lineEdit_8", "line_8", "horizontalLayout_4", "pushButton_3",
                             "pushButton_4"})
        QVERIFY2(dialog.findChild<QObject *>(QLatin1String(name)), name);
}

// The edit's input rules refuse '-', ' ' and '!', leaving "abc9"; of the next five keys only four
// fit, because the field stops at 8 characters.
void Tst_Protection_Dialog::entry_rules()
{
    PASSWORD_MANAGE_DIALOG dialog;
    Child<QCheckBox>(dialog, "checkBox")->setChecked(true);
    QLineEdit *edit = Child<QLineEdit>(dialog, "lineEdit_3");
    QTest::keyClicks(edit, QStringLiteral("a-b c!9"));
    QCOMPARE(edit->text(), QStringLiteral("abc9"));
    QTest::keyClicks(edit, QStringLiteral("12345"));
    QCOMPARE(edit->text(), QStringLiteral("abc91234"));
    // Unchecking greys the edit but keeps its text, which is still stored.
    Child<QCheckBox>(dialog, "checkBox")->setChecked(false);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("abc91234"));
    Keys_Test_Image image;
    // An all-0xFF start makes the stored flags and password the only bytes written: the unticked
    // read flag becomes 0xFF while its greyed text is still stored as typed.
    image.Set(kBlock, QByteArray(kBlock.Len, char(0xFF)));
    dialog.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(image.Get(kBlock).mid(238, 10), Hex("FFFF") + QByteArray("abc91234"));
}

// The write eye (pushButton_5) is visible once the loaded write flag is on, and a click toggles
// only lineEdit_4 between Normal and Password. Unticking the write box, or reloading from the
// image, returns the edit to Password even when the eye had left it Normal.
void Tst_Protection_Dialog::eye_buttons()
{
    PASSWORD_MANAGE_DIALOG dialog;
    Keys_Test_Image image;
    image.Set(kBlock, Block_With(Hex("0101" "61623132FFFFFFFF" "5A7930394B4C6D6E")));
    dialog.Set_Windows_Data_From_SP_Read(&image.Image);
    QLineEdit *edit = Child<QLineEdit>(dialog, "lineEdit_4");
    QPushButton *eye = Child<QPushButton>(dialog, "pushButton_5");
    QVERIFY(!eye->isHidden());
    eye->click();
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->echoMode(), QLineEdit::Password);
    eye->click();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    eye->click();
    Child<QCheckBox>(dialog, "checkBox_2")->setChecked(false);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    Child<QCheckBox>(dialog, "checkBox_2")->setChecked(true);
    eye->click();
    dialog.Set_Windows_Data_From_SP_Read(&image.Image);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
}

void Tst_Protection_Dialog::cancel_restores_the_image_values_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

// Loads read on with "ab12" and write off, then changes every part: it ticks write, types a write
// password, clears the read text and toggles the read eye. It leaves by one of three rejecting
// routes. Afterwards the widgets must show the image values again, and a later store must write
// exactly the loaded bytes.
void Tst_Protection_Dialog::cancel_restores_the_image_values()
{
    QFETCH(QString, how);
    PASSWORD_MANAGE_DIALOG dialog;
    Keys_Test_Image image;
    const QByteArray bytes = Block_With(Hex("01FF" "61623132FFFFFFFF" "FFFFFFFFFFFFFFFF"));
    image.Set(kBlock, bytes);
    dialog.Set_Windows_Data_From_SP_Read(&image.Image);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Child<QCheckBox>(dialog, "checkBox_2")->setChecked(true);
    Child<QLineEdit>(dialog, "lineEdit_4")->setText(QStringLiteral("secret9"));
    Child<QLineEdit>(dialog, "lineEdit_3")->clear();
    Child<QPushButton>(dialog, "pushButton_6")->click();
    if (how == QLatin1String("cancel"))
        Child<QPushButton>(dialog, "pushButton_2")->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!Child<QCheckBox>(dialog, "checkBox_2")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->text(), QStringLiteral("ab12"));
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->echoMode(), QLineEdit::Password);
    dialog.Set_Ram_Data_From_Windows(&image.Image);  // a later store of all pages
    QCOMPARE(image.Get(kBlock), bytes);
}

// With English_Texts loaded, Language_Change relabels the dialog while both passwords loaded
// before the switch stay in their edits.
void Tst_Protection_Dialog::language_change_keeps_passwords()
{
    PASSWORD_MANAGE_DIALOG dialog;
    Keys_Test_Image image;
    image.Set(kBlock, Block_With(Hex("0101" "61623132FFFFFFFF" "5A7930394B4C6D6E")));
    dialog.Set_Windows_Data_From_SP_Read(&image.Image);
    English_Texts english;
    QVERIFY(english.Loaded);
    dialog.Language_Change();
    QCOMPARE(Child<QLabel>(dialog, "label_3")->text(), QStringLiteral("|Protection|"));
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->text(), QStringLiteral("ab12"));
    QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_4")->text(), QStringLiteral("Zy09KLmn"));
}

// The second constructor argument opens the change page at height 192. Operation index 1 hides the
// lineEdit_7 row and shrinks the dialog to 132; index 0 brings back both the row and the height.
void Tst_Protection_Dialog::change_page_heights()
{
    PASSWORD_MANAGE_DIALOG dialog(nullptr, true);
    QCOMPARE(dialog.height(), 192);
    QComboBox *operation = Child<QComboBox>(dialog, "comboBox_1");
    operation->setCurrentIndex(1);
    QCOMPARE(dialog.height(), 132);
    QVERIFY(Child<QLineEdit>(dialog, "lineEdit_7")->isHidden() && !Child<QLineEdit>(dialog, "lineEdit_5")->isHidden());
    QCOMPARE(Child<QLabel>(dialog, "label_4")->text(), QStringLiteral("|清空密码|"));
    operation->setCurrentIndex(0);
    QCOMPARE(dialog.height(), 192);
    QVERIFY(!Child<QLineEdit>(dialog, "lineEdit_7")->isHidden());
}

// Runs the dialog inside MainWindow with the Chinese language setting. show_and queues a zero
// timer before triggering action_13, so the lambda finds the dialog visible, ticks read, types the
// password and presses the named button. The checks right after show_and rely on the dialog having
// closed by then.
void Tst_Protection_Dialog::in_the_main_window()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    QVERIFY(w.Form()->action_13->isEnabled());
    QCOMPARE(w.Form()->action_13->shortcut(), QKeySequence(Qt::Key_F7));
    const QByteArray before = Read_Bytes_From_Ram_File(w.Image(), kBlock.Addr, kBlock.Len);
    QCOMPARE(before.size(), kBlock.Len);

    QStringList messages;
    Captured = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    const auto show_and = [&](const QString &password, const char *button) {
        QTimer::singleShot(0, [&, password, button] {
            auto *dialog = static_cast<PASSWORD_MANAGE_DIALOG *>(w.Page(Page_Id::Password_Manage));
            QVERIFY(dialog && dialog->isVisible());
            Child<QCheckBox>(*dialog, "checkBox")->setChecked(true);
            Child<QLineEdit>(*dialog, "lineEdit_3")->setText(password);
            Child<QPushButton>(*dialog, button)->click();
        });
        w.Form()->action_13->trigger();
    };
    show_and(QStringLiteral("Kept42"), "pushButton");  // OK
    // OK stores read flag 0x01 and "Kept42" padded with two 0xFF to the 8 bytes at 240-247.
    const QByteArray kept = QByteArray("Kept42") + Hex("FFFF");
    QCOMPARE(Read_Bytes_From_Ram_File(w.Image(), kBlock.Addr, kBlock.Len).mid(238, 1), Hex("01"));
    QCOMPARE(Read_Bytes_From_Ram_File(w.Image(), kBlock.Addr, kBlock.Len).mid(240, 8), kept);

    // A cancelled edit followed by a store of every page must leave "Kept42", so the text typed
    // before cancel is not held anywhere that a later store reads.
    show_and(QStringLiteral("Gone77"), "pushButton_2");  // cancel
    w.Write_All_Pages_To_Ram();
    QCOMPARE(Read_Bytes_From_Ram_File(w.Image(), kBlock.Addr, kBlock.Len).mid(240, 8), kept);

    // The old handler is restored before the checks, so failure output is not itself captured; no
    // captured message may contain either password.
    qInstallMessageHandler(previous);
    Captured = nullptr;
    for (const QString &message : std::as_const(messages))
        QVERIFY2(!message.contains(QLatin1String("Kept42")) && !message.contains(QLatin1String("Gone77"))
                     && !message.contains(QLatin1String("4B6570743432"), Qt::CaseInsensitive),
                 qPrintable(message));
    // The protection dialog is reached through w.Page but is not a page of stackedWidget.
    QCOMPARE(w.Form()->stackedWidget->indexOf(w.Page(Page_Id::Password_Manage)), -1);

    // The key and menu pages are hosted pages of the stack.
    for (Page_Id id : {Page_Id::Shortcuts_Setting, Page_Id::Option_Menu}) {
        QWidget *page = w.Ensure_Page(id);
        QVERIFY(page);
        QVERIFY(w.Form()->stackedWidget->indexOf(page) >= 0);
    }
    // Creating the hosted pages and storing every page again must still leave the stored password
    // in place.
    w.Write_All_Pages_To_Ram();
    QCOMPARE(Read_Bytes_From_Ram_File(w.Image(), kBlock.Addr, kBlock.Len).mid(240, 8), kept);
}

QTEST_MAIN(Tst_Protection_Dialog)
#include "tst_protection_dialog.moc"
