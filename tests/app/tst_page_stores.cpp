// Every page's store reaches the image, or the user is told which page could not store.
// A damaged pair in a block that several pages share (the user was told of it at open) no
// longer drops the stores of every page on that block; and a save, a write to the radio or a
// language switch never reports success over a store the image refused.

#include "tests/common/Page_Values.h"
#include "Main_Window_Fixture.h"

#include "features/core/Spectrum_Rules.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
struct Page_Edit
{
    Page_Id Page;
    const char *Widget;
    QString Value;  // combo index, line-edit text, tree item number; a check box is toggled
};
}  // namespace
Q_DECLARE_METATYPE(QList<Page_Edit>)

namespace
{
constexpr int kGeneral = Memory_Map::General_Settings_Block.Addr;
constexpr int kState = Memory_Map::Radio_State_Block.Addr;
constexpr int kState_Unowned = kState + 0xF0;  // no page owns it and no fix-up clears it

// The data file with the pair of one byte replaced (by default with "ZQ", which is no hex).
QByteArray With_Pair(const QByteArray &file, int address, const QByteArray &pair = "ZQ")
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray &line : lines) {
        if (line.size() < 12)
            continue;
        const int start = line.left(8).toInt(nullptr, 16);
        const int count = line.mid(8, 4).toInt(nullptr, 16);
        if (address >= start && address < start + count) {
            line.replace(12 + 2 * (address - start), 2, pair);
            return lines.join('\n');
        }
    }
    return QByteArray();
}

QString First_Difference(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            return QStringLiteral("%1: %2 expected, %3 shown").arg(it.key(), it.value(), actual.value(it.key()));
    return QString();
}

void Apply(QWidget *page, const Page_Edit &edit)
{
    QObject *child = page->findChild<QObject *>(QLatin1String(edit.Widget));
    QVERIFY2(child, edit.Widget);
    if (auto *box = qobject_cast<QComboBox *>(child)) {
        box->setCurrentIndex(edit.Value.toInt());
    } else if (auto *check = qobject_cast<QCheckBox *>(child)) {
        check->setChecked(!check->isChecked());
    } else if (auto *line = qobject_cast<QLineEdit *>(child)) {
        line->setText(edit.Value);
    } else if (auto *tree = qobject_cast<QTreeWidget *>(child)) {
        QTreeWidgetItemIterator it(tree);
        for (int n = edit.Value.toInt(); n > 0 && *it; --n)
            ++it;
        QVERIFY(*it);
        (*it)->setCheckState(0, (*it)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Removes the record line that starts at address from the image, as a file lacking it would.
void Drop_Record(DATA_FILE_READ_WRITE *image, int address)
{
    const QString head = QString::number(address, 16).toUpper().rightJustified(8, QLatin1Char('0'));
    const int at = image->Ram_Data.startsWith(head) ? 0 : image->Ram_Data.indexOf(QLatin1Char('\n') + head) + 1;
    QVERIFY(at >= 0 && image->Ram_Data.mid(at, 8) == head);
    image->Ram_Data.remove(at, image->Ram_Data.indexOf(QLatin1Char('\n'), at) + 1 - at);
    image->Build_Addr_Index();
}
}  // namespace

class Tst_Page_Stores : public QObject
{
    Q_OBJECT
private slots:
    void damaged_file_keeps_every_edit_data();
    void damaged_file_keeps_every_edit();
    void damaged_block_takes_load_repair();
    void refused_store_is_reported_data();
    void refused_store_is_reported();
};

void Tst_Page_Stores::damaged_file_keeps_every_edit_data()
{
    QTest::addColumn<int>("damaged");       // the address whose pair becomes "ZQ"
    QTest::addColumn<QString>("saved");     // that pair in the saved file ("" when a page wrote it)
    QTest::addColumn<QList<Page_Edit>>("edits");
    using P = Page_Id;
    const int menu = Memory_Map::Radio_Menu_Bitmap.Addr + 100;  // beyond every entry's bit
    const int fm_bitmap = Memory_Map::FM_Radio_CH_Present_Bitmap.Addr + 4;
    QTest::newRow("general byte 160: function squelch and sound key tone")
        << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Basic_Setting, "comboBox_3", "6"}, {P::Sounds_Setting, "checkBox_3", ""}};
    QTest::newRow("general: display") << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Display_Setting, "comboBox_1", "1"}};
    QTest::newRow("general: keys") << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Shortcuts_Setting, "comboBox_1", "2"}};
    QTest::newRow("general: GPS") << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Gps, "comboBox_3", "5"}};
    QTest::newRow("general: FM radio") << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Fm_Radio, "comboBox_1", "1"}};
    QTest::newRow("general: bluetooth") << kGeneral + 160 << "FF" << QList<Page_Edit>{{P::Bluetooth, "comboBox_0", "1"}};
    QTest::newRow("general: protection")
        << kGeneral + 160 << "FF"
        << QList<Page_Edit>{{P::Password_Manage, "checkBox", ""}, {P::Password_Manage, "lineEdit_3", "135790"}};
    QTest::newRow("state: function work mode") << kState_Unowned << "FF" << QList<Page_Edit>{{P::Basic_Setting, "comboBox_8", "1"}};
    QTest::newRow("state: FM VFO frequency") << kState_Unowned << "FF" << QList<Page_Edit>{{P::Fm_Radio, "lineEdit_65", "99.9"}};
    QTest::newRow("state: spectrum") << kState_Unowned << "FF" << QList<Page_Edit>{{P::Spectrum, "comboBox_mode", "1"}};
    QTest::newRow("FM bitmap byte 4: new preset")
        << fm_bitmap << "FF" << QList<Page_Edit>{{P::Fm_Radio, "lineEdit_63", "NEWS"}, {P::Fm_Radio, "lineEdit_64", "101.1"}};
    QTest::newRow("menu bitmap: a tick") << menu << "FF" << QList<Page_Edit>{{P::Option_Menu, "treeWidget", "3"}};
}

// The damaged file opens with its warning; an edit on a page that shares the damaged block is
// saved without a second question, and the reopened file shows it.
void Tst_Page_Stores::damaged_file_keeps_every_edit()
{
    QFETCH(int, damaged);
    QFETCH(QString, saved);
    QFETCH(QList<Page_Edit>, edits);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    const QString path = f.Folder.File("Data Files/damaged.PF");
    const QByteArray text = With_Pair(f.Read(f.Folder.File("Default/Default_CN.PF")), damaged);
    QVERIFY(!text.isEmpty() && f.Write(path, text));
    QVERIFY(w.Open_Data_File(path));
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("数据文件已损坏"));

    QMap<Page_Id, QMap<QString, QString>> before;
    for (const Page_Edit &edit : edits) {
        QWidget *page = w.Ensure_Page(edit.Page);
        QVERIFY(page);
        if (!before.contains(edit.Page))
            before[edit.Page] = Page_Values(page);
        Apply(page, edit);
    }

    f.Asker.Messages.clear();
    const QString out = f.Folder.File("Data Files/out.PF");
    f.Asker.File_Names << out;
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("成功！"));
    QMap<Page_Id, QMap<QString, QString>> edited;  // as the store left the pages
    for (auto it = before.begin(); it != before.end(); ++it) {
        edited[it.key()] = Page_Values(w.Page(it.key()));
        QVERIFY2(edited[it.key()] != it.value(), "the edit changed nothing");
    }

    // The saved file is whole again: the damaged pair was written as FF unless a page wrote it.
    DATA_FILE_READ_WRITE file(out);
    QVERIFY(file.Read_All_File_Data_To_Ram(out));
    QCOMPARE(file.Load_Damage.Damaged_Records, 0);
    if (!saved.isEmpty())
        QCOMPARE(Read_String_From_Ram_File(&file, damaged, 1), saved);

    f.Asker.Messages.clear();
    QVERIFY(w.Open_Data_File(out));
    QVERIFY(f.Asker.Messages.isEmpty());
    for (auto it = edited.begin(); it != edited.end(); ++it) {
        const QString difference = First_Difference(it.value(), Page_Values(w.Page(it.key())));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// A page that repairs what it loaded writes the repair into a damaged block too.
void Tst_Page_Stores::damaged_block_takes_load_repair()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    const QString path = f.Folder.File("Data Files/damaged.PF");
    const int flag = kState + Spectrum::Custom_Flag_Offset;  // holds 0 or 1; a load settles anything else
    const QByteArray text = With_Pair(With_Pair(f.Read(f.Folder.File("Default/Default_CN.PF")), flag, "07"), kState_Unowned);
    QVERIFY(!text.isEmpty() && f.Write(path, text));
    QVERIFY(w.Open_Data_File(path));
    QVERIFY(w.Ensure_Page(Page_Id::Spectrum));
    const QString settled = Read_String_From_Ram_File(w.Image(), flag, 1);
    QVERIFY2(settled == "00" || settled == "01", qPrintable(settled));
}

void Tst_Page_Stores::refused_store_is_reported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("record");  // the record line the image loses after the page loaded
    const struct { const char *Name; Page_Id Page; int Record; } pages[] = {
        {"DTMF", Page_Id::Dtmf, Memory_Map::Dtmf_Block.Addr},                                  // a block view
        {"menu", Page_Id::Option_Menu, Memory_Map::Radio_Menu_Bitmap.Addr},                    // a block view
        {"memory channels", Page_Id::Memory_Channel, Memory_Map::Channel_Records_Default.Addr},  // its own copy
    };
    for (const char *command : {"save", "write", "language"})
        for (const auto &p : pages)
            QTest::newRow((QByteArray(command) + ", " + p.Name).constData()) << command << int(p.Page) << p.Record;
}

// A store the image refuses is named to the user, and the command does not report success: the
// save says the file lacks that page, the write sends nothing, the language switch says so.
void Tst_Page_Stores::refused_store_is_reported()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(int, record);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}, {"COM_SETTING/PORT", "/dev/nonexistent-port"}});
    MainWindow &w = *f.Window;
    const Page_Id id = Page_Id(page);
    QVERIFY(w.Ensure_Page(id));
    Drop_Record(w.Image(), record);
    const QString out = f.Folder.File("Data Files/out.PF");
    f.Asker.Messages.clear();
    QString title;
    if (command == "save") {
        f.Asker.File_Names << out;
        QMetaObject::invokeMethod(&w, "on_action_2_triggered");
        title = QString::fromUtf8("保存不完整");
        QVERIFY(QFileInfo::exists(out));  // what could be stored is kept
    } else if (command == "write") {
        QMetaObject::invokeMethod(&w, "on_action_8_triggered");
        title = QString::fromUtf8("写频失败");  // and no transfer was tried: no "device not found"
    } else {
        w.Form()->action_10->trigger();
        title = QStringLiteral("Language Switch");
    }
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Icon, QMessageBox::Warning);
    QCOMPARE(f.Asker.Messages.at(0).Title, title);
    QVERIFY2(f.Asker.Messages.at(0).Text.contains(w.Page_Title(id)), qPrintable(f.Asker.Messages.at(0).Text));
    QVERIFY(w.isEnabled());
}

QTEST_MAIN(Tst_Page_Stores)
#include "tst_page_stores.moc"
