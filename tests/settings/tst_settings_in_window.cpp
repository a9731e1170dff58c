// The settings pages in the main window: a run-time language switch (store every page,
// retranslate, reload) keeps every value the user set on every page, hidden rows included,
// and the texts change language.

#include "tests/common/Page_Values.h"
#include "../app/Main_Window_Fixture.h"

#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{
// The three pages whose every value must survive the language switch; the other settings page has
// its own check in other_settings_page_is_inert.
const QList<Page_Id> kPages{Page_Id::Basic_Setting, Page_Id::Display_Setting, Page_Id::Sounds_Setting};

// Moves every control away from what a language step leaves behind.
void Edit_Everything(QWidget *page)
{
    // The counter runs on across the lists and then the check boxes. A list of 5 items gets index
    // 4 when n is 0 and index 3 when n is 1, and a list of 2 items always gets index 1. The boxes
    // alternate on and off, continuing from the lists' count.
    int n = 0;
    for (QComboBox *box : page->findChildren<QComboBox *>())
        box->setCurrentIndex(box->count() - 1 - (n++ % qMin(2, box->count() - 1)));
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        box->setChecked(n++ % 2);
    // ASCII, CJK and an emoji give 1-, 3- and 4-byte UTF-8 sequences. The working-file check below
    // looks for exactly these bytes.
    if (auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit")))
        edit->setText(QString::fromUtf8("Hi 你好😀"));
}
}

class Tst_Settings_In_Window : public QObject
{
    Q_OBJECT
private slots:
    void language_switch_keeps_every_value();
    void other_settings_page_is_inert();
};

void Tst_Settings_In_Window::language_switch_keeps_every_value()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    QMap<Page_Id, QMap<QString, QString>> before;
    for (Page_Id id : kPages) {
        QWidget *page = w.Ensure_Page(id);
        QVERIFY(page);
        Edit_Everything(page);
        before[id] = Page_Values(page);
    }
    // The Chinese caption shows that the fixture's language setting took effect before the switch.
    QCOMPARE(w.Page(Page_Id::Basic_Setting)->findChild<QLabel *>("label_3")->text(), QStringLiteral("|功能设置|"));

    w.Form()->action_10->trigger();
    QCOMPARE(w.Language(), QString("ENGLISH"));
    for (Page_Id id : kPages) {
        const QMap<QString, QString> after = Page_Values(w.Page(id));
        // Only keys recorded before the switch are checked. A key missing afterwards reads as an
        // empty string and fails, and the failure message names the key with its old and new
        // value.
        for (auto it = before[id].begin(); it != before[id].end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), after.value(it.key()))));
    }
    QCOMPARE(w.Page(Page_Id::Basic_Setting)->findChild<QLabel *>("label_3")->text(), QStringLiteral("|Function Settings|"));
    // A list item's text is checked as well as a label, so list contents are retranslated as well
    // as captions.
    QCOMPARE(w.Page(Page_Id::Sounds_Setting)->findChild<QComboBox *>("comboBox_7")->itemText(0), QStringLiteral("0.5s"));

    // The working file holds the stored values too.
    DATA_FILE_READ_WRITE working(MainWindow::Working_Path());
    // The message stored in the General block from byte 100 must start with the UTF-8 of the
    // edited text, so the switch wrote the pages out to the working file. The bytes after it are
    // not checked.
    QVERIFY(working.Read_All_File_Data_To_Ram(MainWindow::Working_Path()));
    const QByteArray message = Read_Bytes_From_Ram_File(&working, Memory_Map::General_Settings_Block.Addr + 100, 50);
    QVERIFY(message.startsWith(QString::fromUtf8("Hi 你好😀").toUtf8()));

    w.Form()->action_9->trigger();
    QCOMPARE(w.Language(), QString("CHINESE"));
    // On the way back the whole value map must match, not just the recorded keys.
    for (Page_Id id : kPages)
        QCOMPARE(Page_Values(w.Page(id)), before[id]);
}

void Tst_Settings_In_Window::other_settings_page_is_inert()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // The first 256 bytes of the General block, as hex, are taken before the page exists and are
    // compared at the end.
    const QString image = Read_String_From_Ram_File(w.Image(), Memory_Map::General_Settings_Block.Addr, 256);
    QWidget *page = w.Ensure_Page(Page_Id::Other_Setting);
    QVERIFY(page);
    w.Write_All_Pages_To_Ram();
    QCOMPARE(page->findChild<QLabel *>("label_3")->text(), QStringLiteral("|其它设置|"));
    w.Form()->action_10->trigger();
    QCOMPARE(page->findChild<QLabel *>("label_3")->text(), QStringLiteral("|Other Settings|"));
    // Both sides are upper-cased so that hex-digit case does not count as a change.
    QCOMPARE(Read_String_From_Ram_File(w.Image(), Memory_Map::General_Settings_Block.Addr, 256).toUpper(), image.toUpper());
}

QTEST_MAIN(Tst_Settings_In_Window)
#include "tst_settings_in_window.moc"
