// The main window: start-up, tree, port menu, data-file commands, drop, language and optional
// functions, and the image fix-ups in saved files.

#include "image/Memory_Map.h"
#include "Main_Window_Fixture.h"

#include "app/core/Image_Fixups.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Flags.h"
#include "image/Data_File_Read_Write.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QCloseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QDropEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace
{
// Returns the top-level tree item at the given index; the tests index 0 to 10 and rely on that
// fixed order of top-level nodes.
QTreeWidgetItem *Top(MainWindow &w, int index) { return w.Form()->treeWidget->topLevelItem(index); }

// Keeps the menu's action order, so comparing the list checks the order of the entries as well as
// their texts.
QStringList Menu_Texts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

// Loads the file into its own DATA_FILE_READ_WRITE, apart from the window's image, and returns
// count bytes as hex, two characters per byte (48 bytes come back as 96 characters). A file that
// fails to load yields an empty string, so the comparison fails instead of the read crashing.
QString Read_Hex(const QString &path, int address, int count)
{
    DATA_FILE_READ_WRITE image(path);
    if (!image.Read_All_File_Data_To_Ram(path))
        return QString();
    return Read_String_From_Ram_File(&image, address, count);
}

// Hands a drag event to the window's filter as the watched widget would; true when accepted.
bool Send_Drop(MainWindow &window, QWidget *target, const QList<QUrl> &urls, QEvent::Type type = QEvent::Drop)
{
    QMimeData mime;
    mime.setUrls(urls);
    // The proposed actions include LinkAction, which the window is expected to choose for a drop
    // it takes.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier, type);
    // Starts the event ignored, so isAccepted afterwards shows only what the filter itself
    // decided.
    drop.ignore();
    // Calls the filter directly with the tree or another widget as the watched object; no real
    // drag takes place.
    const bool consumed = window.eventFilter(target, &drop);
    // A drop counts only when the filter consumed it, accepted it and picked LinkAction; consumed
    // alone is also the answer while the window is disabled.
    return consumed && drop.isAccepted() && drop.dropAction() == Qt::LinkAction;
}
}

// Each slot builds its own Main_Window_Fixture, so settings, files and queued dialog answers never
// carry over. Each slot ending in _data supplies the rows for the slot of the same name.
class Tst_Main_Window : public QObject
{
    Q_OBJECT
private slots:
    void start_up_language_data();
    void start_up_language();
    void menus_and_shortcuts();
    void service_entries_open_their_dialogs();
    void tree_follows_flags();
    void list_names_in_tree();
    void port_menu();
    void open_bad_file_keeps_everything();
    void open_and_drop();
    void save_as_elsewhere_applies_fixups();
    void failed_save_keeps_path();
    void save_of_default_file_asks();
    void language_switch();
    void optional_functions_in_place();
    void optional_functions_rebuild();
    void read_and_write_report();
    void fixups_only_touch_covered_bytes();
    void tree_texts_show_whole();
    void qt_texts_follow_the_language();
    void saved_files_get_the_suffix_data();
    void saved_files_get_the_suffix();
    void open_tells_missing_and_damaged_files();
    void unsaved_work_is_asked_for_data();
    void unsaved_work_is_asked_for();
    void language_switch_is_not_an_edit_data();
    void language_switch_is_not_an_edit();
    void opening_pages_is_not_an_edit_data();
    void opening_pages_is_not_an_edit();
    void row_labels_follow_each_load_data();
    void row_labels_follow_each_load();
    void open_cell_editor_never_reaches_the_next_file_data();
    void open_cell_editor_never_reaches_the_next_file();
    void vfo_and_call_rows_come_back_after_a_save();
    void saves_without_edits_keep_the_file_data();
    void saves_without_edits_keep_the_file();
    void cut_survives_a_language_switch();
};

void Tst_Main_Window::start_up_language_data()
{
    // setting is the raw config value; language is what the window must normalise it to and write
    // back.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QString>("rootText");
    QTest::newRow("chinese") << "CHINESE" << "CHINESE" << "./Default/Default_CN.PF" << QString::fromUtf8("对讲机基本信息");
    QTest::newRow("english") << "ENGLISH" << "ENGLISH" << "./Default/Default_EN.PF" << "Radio Information";
    QTest::newRow("lower case") << "english" << "ENGLISH" << "./Default/Default_EN.PF" << "Radio Information";
    // Any unknown value falls back to English, and lower case is accepted as the same language.
    QTest::newRow("anything else") << "klingon" << "ENGLISH" << "./Default/Default_EN.PF" << "Radio Information";
}

void Tst_Main_Window::start_up_language()
{
    QFETCH(QString, setting);
    QFETCH(QString, language);
    QFETCH(QString, dataFile);
    QFETCH(QString, rootText);
    // The fixture writes these settings before the window is built, so start-up reads them.
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", setting}});
    MainWindow &w = *f.Window;
    QCOMPARE(w.Language(), language);
    // The normalised value replaces the raw one in the config, so "english" or "klingon" is stored
    // as ENGLISH.
    QCOMPARE(Sys_Config::Text("SYSTEM_SETTING/LANGUAGE"), language);
    // The default data file is chosen by language: _CN for Chinese, _EN for everything else.
    QCOMPARE(w.Data_File(), dataFile);
    QCOMPARE(Top(w, 0)->text(0), rootText);
    // The working file is a copy of the default file, and the image is ready.
    QCOMPARE(f.Read(MainWindow::Working_Path()), f.Read(dataFile));
    QVERIFY(Ensure_Addr_Index_Ready(w.Image()));
    // The default file shows no file part in the title.
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("ZQ-37KD ")));
    QVERIFY(w.windowTitle().contains(QStringLiteral("3.07.15]      [BUILD DATE: ")));
    QVERIFY(!w.windowTitle().contains(QStringLiteral(".PF")));
    if (language == QLatin1String("CHINESE"))
        QVERIFY(w.windowTitle().contains(QString::fromUtf8("写频软件 [版本:")));
    else
        QVERIFY(w.windowTitle().contains(QStringLiteral("Programming Software [Version:")));
    // A plain start-up must not raise any message box through the fixture's asker.
    QVERIFY(f.Asker.Messages.isEmpty());
}

void Tst_Main_Window::menus_and_shortcuts()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    Ui::MainWindow *ui = f.Window->Form();
    // Passes either when action_7 is attached to nothing or when menu_4 does not hold it.
    QVERIFY(ui->action_7->associatedObjects().size() == 0 || !ui->menu_4->actions().contains(ui->action_7));
    // Toolbar order is checked exactly: New, Open, Save, Save As on the first toolbar, Read and
    // Write on the second.
    QCOMPARE(ui->toolBar->actions(), QList<QAction *>({ui->action_11, ui->action_12, ui->action, ui->action_2}));
    QCOMPARE(ui->toolBar_2->actions(), QList<QAction *>({ui->action_5, ui->action_8}));
    // Function keys F1 to F7 map to these actions in this order; a changed shortcut fails here.
    const QList<QPair<QAction *, QString>> keys = {{ui->action_11, "F1"}, {ui->action_12, "F2"}, {ui->action, "F3"},
                                                   {ui->action_2, "F4"}, {ui->action_5, "F5"}, {ui->action_8, "F6"},
                                                   {ui->action_13, "F7"}};
    for (const auto &key : keys)
        QCOMPARE(key.first->shortcut(), QKeySequence(key.second));
    // Every service tool is there; the factory-information writer is taken out of the menu.
    QVERIFY(ui->action_16->isEnabled());
    QVERIFY(ui->action12->isEnabled());
    // action_15 is absent from menu_6, yet the next test still triggers it directly and expects
    // its dialog.
    QVERIFY(!ui->menu_6->actions().contains(ui->action_15));
}

void Tst_Main_Window::service_entries_open_their_dialogs()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    Ui::MainWindow *ui = f.Window->Form();
    const QList<QPair<QAction *, QString>> entries = {{ui->action12, "Boot_Picture_Set_Dialog"},
                                                      {ui->action_15, "Option_Info_Write_Dialog"}};
    for (const auto &entry : entries) {
        QString seen;
        // Queued before trigger, so it runs inside the modal dialog's own event loop once that
        // dialog is shown; rejecting it lets trigger return.
        QTimer::singleShot(0, f.Window.get(), [&] {
            QDialog *dialog = nullptr;
            // When more than one dialog is visible, the last visible one found is taken.
            for (QDialog *shown : f.Window->findChildren<QDialog *>())
                if (shown->isVisible())
                    dialog = shown;
            if (!dialog)
                return;
            // The name is recorded only for a dialog parented to the window and window-modal; any
            // other dialog leaves seen empty and fails the comparison.
            if (dialog->parentWidget() == f.Window.get() && dialog->windowModality() == Qt::WindowModal)
                seen = dialog->objectName();
            dialog->reject();
        });
        entry.first->trigger();
        QCOMPARE(seen, entry.second);
        // Made per use and deleted when it closes.
        QVERIFY(f.Window->findChildren<QDialog *>(entry.second).isEmpty());
    }
}

void Tst_Main_Window::tree_follows_flags()
{
    // GPS, Bluetooth and VFO are off and FM radio is on, so each hidden or shown node below
    // follows one flag.
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"},
                           {"SYSTEM_SETTING/FUNCTION_GPS", false},
                           {"SYSTEM_SETTING/FUNCTION_BT", false},
                           {"SYSTEM_SETTING/FUNCTION_FM_RADIO", true},
                           {"SYSTEM_SETTING/FUNCTION_VFO", false},
                           {"SYSTEM_SETTING/OPTION_SELECT_DISPLAY", false}});
    MainWindow &w = *f.Window;
    // APRS is hidden along with GPS, even though it has no flag of its own here.
    QVERIFY(Top(w, 8)->isHidden());   // APRS
    QVERIFY(Top(w, 9)->isHidden());   // GPS
    QVERIFY(Top(w, 10)->isHidden());  // Bluetooth
    QVERIFY(!Top(w, 7)->isHidden());  // FM radio
    QVERIFY(Top(w, 1)->child(4)->isHidden());  // other settings, always
    QVERIFY(Top(w, 2)->child(1)->isHidden());  // VFO channels
    // Nodes 1 and 2 start expanded and node 3 collapsed.
    QVERIFY(Top(w, 2)->isExpanded());
    QVERIFY(Top(w, 1)->isExpanded());
    QVERIFY(!Top(w, 3)->isExpanded());
    // Node 3 has 33 children; child k carries zone k-1, as the name checks in the next test show,
    // so child 0 is not a zone.
    QCOMPARE(Top(w, 3)->childCount(), 33);
    // With OPTION_SELECT_DISPLAY false the option action is removed from menu_5.
    QVERIFY(!w.Form()->menu_5->actions().contains(w.Form()->action_Option));

    // A node that only groups pages never changes the page.
    QWidget *before = w.Form()->stackedWidget->currentWidget();
    // Top-level nodes 1 and 3 only group pages, so selecting them must leave the stacked widget on
    // the page it showed.
    w.Form()->treeWidget->setCurrentItem(Top(w, 1));
    w.Form()->treeWidget->setCurrentItem(Top(w, 3));
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), before);
}

void Tst_Main_Window::list_names_in_tree()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // Name zone 3 "AB" in the image and reload the names.
    QString name = QStringLiteral("4142") + QString(44, QLatin1Char('0'));
    // Slots are 24 bytes apart, so zone 3 starts at Addr + 72.
    QVERIFY(w.Image()->Write_String_To_Ram_File(Memory_Map::Zone_Name_Table.Addr + 3 * 24, name));
    w.Load_List_Names_To_Tree();
    // Zone 3 lands on child 4, one past its number.
    QCOMPARE(Top(w, 3)->child(4)->text(0), QString("AB"));
    // A zone with no stored name shows a default name ending in its number.
    QCOMPARE(Top(w, 3)->child(1)->text(0), QString::fromUtf8("区域0"));
    // Scan lists follow the same rule: child 32 is list 31.
    QCOMPARE(Top(w, 4)->child(32)->text(0), QString::fromUtf8("扫描列表31"));
    // A rename goes straight to the tree: zone 5 becomes child 6.
    w.Zone_Name_Changed(5, QStringLiteral("Trip"));
    QCOMPARE(Top(w, 3)->child(6)->text(0), QString("Trip"));
    // List 32 is one past the last list shown; the call must not add a child, so the count stays
    // 33.
    w.ScanList_Name_Changed(32, QStringLiteral("ignored"));
    QCOMPARE(Top(w, 4)->childCount(), 33);
}

void Tst_Main_Window::port_menu()
{
    Main_Window_Fixture f({{"COM_SETTING/PORT", "/dev/ttyUSB7"}});
    MainWindow &w = *f.Window;
    QMenu *menu = w.Form()->menu_2;
    // An empty port list shows one disabled placeholder entry instead of an empty menu.
    w.Update_Port_Menu({});
    QCOMPARE(Menu_Texts(menu), QStringList({QString::fromUtf8("未找到串口")}));  // said, not empty
    QVERIFY(!menu->actions().first()->isEnabled());
    // A second empty update keeps a single placeholder and does not add another.
    w.Update_Port_Menu({});
    QCOMPARE(menu->actions().size(), 1);
    w.Update_Port_Menu({"/dev/ttyUSB7", "/dev/ttyUSB3"});
    // Entries are sorted, not kept in the order given.
    QCOMPARE(Menu_Texts(menu), QStringList({"/dev/ttyUSB3", "/dev/ttyUSB7"}));
    QAction *seven = menu->actions().at(1);
    w.Update_Port_Menu({"/dev/ttyUSB12", "/dev/ttyUSB7", "/dev/ttyUSB3", "/dev/ttyUSB1"});
    // Ports sort by their number: ttyUSB12 comes after ttyUSB7, where a plain string sort would
    // put it before ttyUSB3.
    QCOMPARE(Menu_Texts(menu), QStringList({"/dev/ttyUSB1", "/dev/ttyUSB3", "/dev/ttyUSB7", "/dev/ttyUSB12"}));
    // Kept as the same QAction pointer, so an update only adds and removes entries that differ.
    QCOMPARE(menu->actions().at(2), seven);  // an unchanged entry is kept, not rebuilt
    w.Update_Port_Menu({"/dev/ttyUSB12", "/dev/ttyUSB1"});
    QCOMPARE(Menu_Texts(menu), QStringList({"/dev/ttyUSB1", "/dev/ttyUSB12"}));
    // Index 1 is ttyUSB12 after the last update; triggering an entry stores that port in the
    // config.
    menu->actions().at(1)->trigger();
    QCOMPARE(Sys_Config::Text("COM_SETTING/PORT"), QString("/dev/ttyUSB12"));
    w.Update_Port_Menu({});
    // Losing every port brings the placeholder back.
    QCOMPARE(Menu_Texts(menu), QStringList({QString::fromUtf8("未找到串口")}));
}

void Tst_Main_Window::open_bad_file_keeps_everything()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // The working file, title and image are captured first, so each can be checked unchanged after
    // the failed open.
    const QByteArray working = f.Read(MainWindow::Working_Path());
    const QString title = w.windowTitle();
    const QString image = w.Image()->Ram_Data;
    const QString bad = f.Folder.File("Data Files/bad.PF");
    QVERIFY(f.Write(bad, "this is not a data file\n"));
    // The asker returns queued file names from file dialogs in order and records each dialog's
    // caption.
    f.Asker.File_Names << bad;
    // The slot is invoked by name, so it must stay a slot with this exact name.
    QMetaObject::invokeMethod(&w, "on_action_12_triggered");
    QCOMPARE(f.Asker.File_Captions, QStringList({QString::fromUtf8("打开数据文件")}));
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("打开失败"));
    QCOMPARE(w.Data_File(), QString("./Default/Default_CN.PF"));
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(f.Read(MainWindow::Working_Path()), working);
    QCOMPARE(w.Image()->Ram_Data, image);
    // A missing file and a file of another kind are refused the same way or ignored.
    QVERIFY(!w.Open_Data_File(f.Folder.File("Data Files/missing.PF")));
    QVERIFY(!w.Open_Data_File(f.Folder.File("Data Files/notes.txt")));
    QCOMPARE(f.Read(MainWindow::Working_Path()), working);

    // A working file that does not load (as after a bad read) is reported and changes nothing.
    QVERIFY(f.Write(MainWindow::Working_Path(), "garbage\n"));
    // Loading the working file must fail and leave the image in RAM as it was.
    QVERIFY(!w.Set_Windows_Data_From_SP_Read(MainWindow::Working_Path(), false));
    QCOMPARE(w.Image()->Ram_Data, image);
}

void Tst_Main_Window::open_and_drop()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString trip = f.Folder.File("Data Files/Trip.PF");
    // A Chinese default copied under another name is opened by an English window; Open_Data_File
    // is not limited to the current language's file.
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_CN.PF"), trip));
    const QString other = f.Folder.File("Data Files/b.pf");
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_EN.PF"), other));

    QVERIFY(w.Open_Data_File(trip));
    QCOMPARE(w.Data_File(), trip);
    // The title shows only the file name, set off by the same spacing that precedes the build
    // date.
    QVERIFY(w.windowTitle().contains(QStringLiteral("      [Trip.PF]      [BUILD DATE: ")));
    // Opening copies the chosen file into the working file.
    QCOMPARE(f.Read(MainWindow::Working_Path()), f.Read(trip));

    // The first local data file of the drop is opened; others and non-local links are skipped.
    QWidget *tree = w.Form()->treeWidget;
    // The web link and the .bak file are skipped, and b.pf is opened though its suffix is lower
    // case; trip, listed after it, is never reached.
    QVERIFY(Send_Drop(w, tree, {QUrl("https://example.org/x.PF"), QUrl::fromLocalFile(f.Folder.File("d.PF.bak")),
                             QUrl::fromLocalFile(other), QUrl::fromLocalFile(trip)}));
    QCOMPARE(w.Data_File(), other);
    // A drag with no data file is refused already at DragEnter.
    QVERIFY(!Send_Drop(w, tree, {QUrl::fromLocalFile(f.Folder.File("notes.txt"))}, QEvent::DragEnter));

    // A dropped file that does not load is refused with a warning and changes nothing.
    const QString broken = f.Folder.File("Data Files/c.Pf");
    // The suffix check is case-insensitive here too (.Pf); what refuses the file is its content.
    QVERIFY(f.Write(broken, "00008000\n"));
    // The return value is not checked; the message count and the unchanged data file are what show
    // the refusal.
    Send_Drop(w, tree, {QUrl::fromLocalFile(broken)});
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(w.Data_File(), other);

    // While the window is busy a drag is swallowed and not accepted.
    w.setEnabled(false);
    QVERIFY(!Send_Drop(w, tree, {QUrl::fromLocalFile(trip)}, QEvent::DragEnter));
    w.setEnabled(true);
}

void Tst_Main_Window::save_as_elsewhere_applies_fixups()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    DATA_FILE_READ_WRITE *image = w.Image();
    // Something for each fix-up to change.
    QVERIFY(image->Write_String_To_Ram_File(Memory_Map::Vfo_Record_A.Addr, QString(96, QLatin1Char('1'))));
    QVERIFY(image->Write_String_To_Ram_File(Memory_Map::Vfo_Record_B.Addr, QString(96, QLatin1Char('2'))));
    QVERIFY(image->Write_String_To_Ram_File(Memory_Map::Radio_State_Block.Addr, QString(512, QLatin1Char('7'))));
    QVERIFY(image->Write_String_To_Ram_File(Memory_Map::Blank_Block.Addr, QStringLiteral("1234")));
    const QByteArray working = f.Read(MainWindow::Working_Path());

    const QString out = f.Folder.File("Data Files/out.PF");
    f.Asker.File_Names << out;
    // Save As asks for a name through the asker, writes there and adopts the path as the data
    // file.
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("成功！"));
    QCOMPARE(w.Data_File(), out);
    // The fix-ups go into the saved file only; the working file keeps the state it had before the
    // save.
    QCOMPARE(f.Read(MainWindow::Working_Path()), working);  // the working file is untouched

    // Each VFO record is copied to its own copy area in the saved file.
    QCOMPARE(Read_Hex(out, Memory_Map::Vfo_Copy_A.Addr, 48), QString(96, QLatin1Char('1')));
    QCOMPARE(Read_Hex(out, Memory_Map::Vfo_Copy_B.Addr, 48), QString(96, QLatin1Char('2')));
    QString state = QString(512, QLatin1Char('7'));
    // Each pair is a byte offset and length, zeroed in the state block. For example {10, 2} zeroes
    // hex characters 20 to 23; every other byte keeps its 7s.
    for (const auto &field : {QPair<int, int>{5, 1}, {6, 1}, {10, 2}, {12, 2}, {14, 2}, {16, 1}, {17, 1}, {23, 1}})
        state.replace(2 * field.first, 2 * field.second, QString(2 * field.second, QLatin1Char('0')));
    QCOMPARE(Read_Hex(out, Memory_Map::Radio_State_Block.Addr, 256), state);
    // The weather records come out of the save with fixed contents, whatever was in them before.
    QCOMPARE(Read_Hex(out, Memory_Map::Weather_Records.Addr, 48),
             QStringLiteral("09B050F009B050F0" "57582D3031") + QString(38, QLatin1Char('0'))
                 + QStringLiteral("000927C0" "102000000000" "00FF00FFFEFF"));
    QCOMPARE(Read_Hex(out, 0x13E50, 8), QStringLiteral("09BB60F809BB60F8"));
    // All 4096 bytes of the blank block are FF after the save, so the stray 1234 is gone.
    QCOMPARE(Read_Hex(out, Memory_Map::Blank_Block.Addr, 4096), QString(8192, QLatin1Char('F')));

    // Saving again writes to the adopted path without asking.
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    QCOMPARE(f.Asker.File_Captions.size(), 1);
    QCOMPARE(f.Asker.Messages.size(), 2);
}

void Tst_Main_Window::failed_save_keeps_path()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    // A folder in the way of the file: the write cannot replace it.
    const QString blocked = f.Folder.File("Data Files/blocked.PF");
    QVERIFY(QDir().mkpath(blocked));
    // The second target's parent folder is never created, so the save must not create folders
    // either.
    for (const QString &target : {blocked, f.Folder.File("no such folder/x.PF")}) {
        // Cleared each round, so exactly one warning is counted per failed attempt.
        f.Asker.Messages.clear();
        f.Asker.File_Names << target;
        QMetaObject::invokeMethod(&w, "on_action_2_triggered");
        QCOMPARE(f.Asker.Messages.size(), 1);
        QCOMPARE(f.Asker.Messages.at(0).Icon, QMessageBox::Warning);
        QCOMPARE(f.Asker.Messages.at(0).Title, QString("Save Failed"));
        // A failed Save As must not adopt the target; the data file stays the default.
        QCOMPARE(w.Data_File(), QString("./Default/Default_EN.PF"));
    }
    // The failed save must not remove or replace the folder in its way.
    QVERIFY(QFileInfo(blocked).isDir());
}

void Tst_Main_Window::save_of_default_file_asks()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    // The default file has no path of its own, so Save falls back to a file dialog; no name is
    // queued, and that counts as cancelling.
    QMetaObject::invokeMethod(&w, "on_action_triggered");  // cancelled: nothing happens
    QCOMPARE(f.Asker.File_Captions.size(), 1);
    QVERIFY(f.Asker.Messages.isEmpty());
    QCOMPARE(w.Data_File(), QString("./Default/Default_EN.PF"));
    // Suggested names are date, weekday and time with underscores between the time parts instead
    // of colons.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d [A-Z][a-z]+day \\d\\d_\\d\\d_\\d\\d$")
                .match(w.Suggested_File_Name())
                .hasMatch());
}

void Tst_Main_Window::language_switch()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // A stray value in the blank block, used below to see whether the switch writes the fixed-up
    // image to the working file.
    w.Image()->Write_String_To_Ram_File(Memory_Map::Blank_Block.Addr, QStringLiteral("1234"));
    w.Form()->treeWidget->setCurrentItem(Top(w, 2)->child(0));
    Top(w, 3)->setExpanded(true);

    // Written behind the window's back; if switching to the current language wrote settings, this
    // value would be overwritten.
    QSettings("./Config/SYS_CONFIG.ini", QSettings::IniFormat).setValue("SYSTEM_SETTING/LANGUAGE", "SENTINEL");
    w.Form()->action_9->trigger();  // already Chinese: nothing, not even a settings write
    QCOMPARE(Sys_Config::Text("SYSTEM_SETTING/LANGUAGE"), QString("SENTINEL"));

    // action_10 switches to English and action_9 to Chinese.
    w.Form()->action_10->trigger();
    QCOMPARE(w.Language(), QString("ENGLISH"));
    QCOMPARE(Sys_Config::Text("SYSTEM_SETTING/LANGUAGE"), QString("ENGLISH"));
    QCOMPARE(Top(w, 0)->text(0), QString("Radio Information"));
    // Action texts are rebuilt in the new language with the key in brackets.
    QCOMPARE(w.Form()->action_11->text(), QString("New[F1]"));
    QVERIFY(w.windowTitle().contains(QStringLiteral("Programming Software")));
    // A language switch keeps the open file; only a rebuild from options reloads a default file.
    QCOMPARE(w.Data_File(), QString("./Default/Default_CN.PF"));  // the file stays
    QVERIFY(Top(w, 3)->isExpanded());                              // so does the expansion
    QCOMPARE(w.Form()->treeWidget->currentItem(), Top(w, 2)->child(0));
    // No progress indicator is left behind, and both language actions are usable again.
    QVERIFY(w.Progress() == nullptr);
    QVERIFY(w.Form()->action_9->isEnabled() && w.Form()->action_10->isEnabled());
    // The working file now holds the image with the fix-ups applied.
    QCOMPARE(Read_Hex(MainWindow::Working_Path(), Memory_Map::Blank_Block.Addr, 2), QStringLiteral("FFFF"));

    w.Form()->action_9->trigger();
    QCOMPARE(Top(w, 0)->text(0), QString::fromUtf8("对讲机基本信息"));
}

void Tst_Main_Window::optional_functions_in_place()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}, {"SYSTEM_SETTING/FUNCTION_GPS", true}});
    MainWindow &w = *f.Window;
    // With the lightweight key absent, a change of options is applied in place, as opposed to the
    // rebuild that follows from false in the next test.
    QSettings("./Config/SYS_CONFIG.ini", QSettings::IniFormat).remove("SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT");
    const QString trip = f.Folder.File("Data Files/Trip.PF");
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_CN.PF"), trip));
    QVERIFY(w.Open_Data_File(trip));
    // GPS is made current so the test can see where selection moves once it is hidden.
    w.Form()->treeWidget->setCurrentItem(Top(w, 9));  // GPS
    QVERIFY(!Top(w, 9)->isHidden());
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_GPS", false);
    // true tells the window that options changed; it rereads the flags, and GPS is now off.
    w.Option_Select_Complete(true);
    QVERIFY(Top(w, 9)->isHidden());
    QVERIFY(Top(w, 8)->isHidden());
    // Selection moves from the hidden GPS node to the first top-level node.
    QCOMPARE(w.Form()->treeWidget->currentItem(), Top(w, 0));
    QCOMPARE(w.Data_File(), trip);  // in place: nothing reloaded from the default file
    QVERIFY(w.Progress() == nullptr);
    QVERIFY(!w.Form()->centralwidget->isHidden());
}

void Tst_Main_Window::optional_functions_rebuild()
{
    // Lightweight support is off, so a change of options rebuilds the window.
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"},
                           {"SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT", false},
                           {"SYSTEM_SETTING/FUNCTION_BT", true}});
    MainWindow &w = *f.Window;
    const QString trip = f.Folder.File("Data Files/Trip.PF");
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_CN.PF"), trip));
    QVERIFY(w.Open_Data_File(trip));
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_BT", false);
    w.Option_Select_Complete(true);
    QVERIFY(Top(w, 10)->isHidden());
    // A rebuild reloads the current language's default file, English here although the file that
    // was open was a Chinese copy.
    QCOMPARE(w.Data_File(), QString("./Default/Default_EN.PF"));
    // The working file becomes a copy of that default file.
    QCOMPARE(f.Read(MainWindow::Working_Path()), f.Read(f.Folder.File("Default/Default_EN.PF")));
    QVERIFY(w.Progress() == nullptr);

    // Unchanged: only the central widget comes back.
    w.Form()->centralwidget->hide();
    // false means nothing changed: no reload, but the central widget hidden during the option
    // dialog is shown again.
    w.Option_Select_Complete(false);
    QVERIFY(!w.Form()->centralwidget->isHidden());
}

void Tst_Main_Window::read_and_write_report()
{
    // A port that does not exist, so searching for the device fails at once.
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}, {"COM_SETTING/PORT", "/dev/nonexistent-port"}});
    MainWindow &w = *f.Window;
    const QString image = w.Image()->Ram_Data;
    // A failed read must leave the image as it was and undo every busy state: window enabled, no
    // progress indicator and no graphics effect on the tree.
    QMetaObject::invokeMethod(&w, "on_action_5_triggered");
    QCOMPARE(f.Asker.Messages.size(), 1);
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("查找设备失败"));
    QCOMPARE(w.Image()->Ram_Data, image);
    QVERIFY(w.isEnabled());
    QVERIFY(w.Progress() == nullptr);
    QVERIFY(w.Form()->treeWidget->graphicsEffect() == nullptr);

    // A write stores and writes the working file before the transfer starts.
    w.Image()->Write_String_To_Ram_File(Memory_Map::Blank_Block.Addr, QStringLiteral("1234"));
    // The write runs the fix-ups and stores the working file first, so the blank block there reads
    // FFFF even though no device is found.
    QMetaObject::invokeMethod(&w, "on_action_8_triggered");
    QCOMPARE(f.Asker.Messages.size(), 2);
    QCOMPARE(f.Asker.Messages.at(1).Title, QString::fromUtf8("查找设备失败"));
    QCOMPARE(Read_Hex(MainWindow::Working_Path(), Memory_Map::Blank_Block.Addr, 2), QStringLiteral("FFFF"));
    QVERIFY(w.isEnabled());
}

void Tst_Main_Window::fixups_only_touch_covered_bytes()
{
    // Builds a file by hand instead of using the fixture: no window, only the image and
    // Apply_Image_Fixups.
    Test_Run_Folder folder;
    // One record over the first VFO source and half of the state block; nothing else.
    const QString path = folder.File("small.PF");
    QByteArray text;
    // Each record is an 8-digit hex address, a 4-digit byte count and the data: 0x30 is 48 bytes,
    // written as 96 characters.
    text += "00013B80" "0030" + QByteArray(96, 'A') + "\n";
    // 0x10 is 16 bytes at the start of the state block, written as 32 characters.
    text += "00015300" "0010" + QByteArray(32, '9') + "\n";
    QVERIFY(Main_Window_Fixture::Write(path, text));
    DATA_FILE_READ_WRITE image(path);
    QVERIFY(image.Read_All_File_Data_To_Ram(path));
    Apply_Image_Fixups(&image);
    QCOMPARE(Read_String_From_Ram_File(&image, Memory_Map::Vfo_Record_A.Addr, 48), QString(96, QLatin1Char('A')));
    // Within the 16 covered bytes only the fields inside them are zeroed: bytes 5 and 6 as 0000,
    // and bytes 10 to 15 as twelve zeros; fields at 16 and beyond have no bytes here.
    QCOMPARE(Read_String_From_Ram_File(&image, Memory_Map::Radio_State_Block.Addr, 16),
             QStringLiteral("9999999999" "0000" "999999" "000000000000"));
    // The fix-ups never create bytes the file lacks: no VFO copy and no blank block appear, and
    // reads of absent bytes return empty.
    QVERIFY(Read_String_From_Ram_File(&image, Memory_Map::Vfo_Copy_A.Addr, 48).isEmpty());
    QVERIFY(Read_String_From_Ram_File(&image, Memory_Map::Blank_Block.Addr, 1).isEmpty());
}

void Tst_Main_Window::tree_texts_show_whole()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    // A fixed size, and showing the window, give the tree real geometry for the width checks.
    w.resize(1366, 768);
    w.show();
    QTreeWidget *tree = w.Form()->treeWidget;
    tree->expandAll();  // a scroll bar appears
    // A long list name joins the tree, too.
    QMetaObject::invokeMethod(&w, "Zone_Name_Changed", Q_ARG(uchar, 3), Q_ARG(QString, QString(24, QLatin1Char('W'))));
    QCoreApplication::processEvents();
    QVERIFY(tree->verticalScrollBar()->isVisible());
    // Each text must end within the width left once the scroll bar and both frame edges are taken
    // off.
    const int iconWidth = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    const int room = tree->width() - tree->verticalScrollBar()->width() - 2 * tree->frameWidth();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        // Hidden items, and items under a collapsed parent, take no room and are skipped.
        if (item->isHidden() || (item->parent() && !item->parent()->isExpanded()))
            continue;
        const QRect rect = tree->visualItemRect(item);
        // Uses the item's own font when it has one, otherwise the tree's font.
        const QFont font = item->data(0, Qt::FontRole).isValid() ? item->font(0) : tree->font();
        // rect.left already includes the indentation, so the text ends at indentation plus icon
        // plus the text's advance.
        const int textEnd = rect.left() + iconWidth + QFontMetrics(font).horizontalAdvance(item->text(0));
        QVERIFY2(textEnd <= room, qPrintable(item->text(0)));
    }
    // A horizontal scroll range of zero means no item is wider than the tree.
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
}

// Qt's own texts (message-box buttons, file dialogs, About Qt) follow the language as well.
void Tst_Main_Window::qt_texts_follow_the_language()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    // In Chinese, Qt's own translation is loaded, so the platform theme's Cancel is translated.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    QMetaObject::invokeMethod(f.Window.get(), "on_action_10_triggered");
    // After the switch to English that translation is removed and the source text comes back.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

void Tst_Main_Window::saved_files_get_the_suffix_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // A name with no suffix gets .PF, a lower-case .pf is kept as it is, and any other suffix has
    // .PF added after it.
    QTest::newRow("save, no suffix") << "on_action_triggered" << "trip" << "trip.PF";
    QTest::newRow("save as, no suffix") << "on_action_2_triggered" << "2024-05-01 Wednesday 10_00_00"
                                        << "2024-05-01 Wednesday 10_00_00.PF";
    QTest::newRow("lower case kept") << "on_action_2_triggered" << "trip.pf" << "trip.pf";
    QTest::newRow("other suffix") << "on_action_2_triggered" << "trip.v2" << "trip.v2.PF";
}

void Tst_Main_Window::saved_files_get_the_suffix()
{
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    f.Asker.File_Names << f.Folder.File("Data Files/" + chosen);
    // Calls Save or Save As by name; invokeMethod returns false when no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(&w, command.toLatin1().constData()));
    const QString path = f.Folder.File("Data Files/" + written);
    QCOMPARE(w.Data_File(), path);
    QVERIFY(QFileInfo::exists(path));
    // What was saved opens again, by the dialog and by a drop.
    f.Asker.Messages.clear();
    QVERIFY(w.Open_Data_File(path));
    QVERIFY(Send_Drop(w, w.Form()->treeWidget, {QUrl::fromLocalFile(path)}));
    QVERIFY(f.Asker.Messages.isEmpty());
}

void Tst_Main_Window::open_tells_missing_and_damaged_files()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    // A missing file is refused with a message that begins with a fixed sentence.
    QVERIFY(!w.Open_Data_File(f.Folder.File("Data Files/missing.PF")));
    QCOMPARE(f.Asker.Messages.size(), 1);
    QVERIFY2(f.Asker.Messages.at(0).Text.startsWith(QString::fromUtf8("找不到数据文件。")), qPrintable(f.Asker.Messages.at(0).Text));

    // Cut short, and with lines of other digits: opened, and the user is told what is missing.
    const QByteArray whole = f.Read(f.Folder.File("Default/Default_CN.PF"));
    const QString cut = f.Folder.File("Data Files/cut.PF");
    // The first 3000 bytes of a whole file, then a line that is not hex.
    QVERIFY(f.Write(cut, whole.left(3000) + "\nGHIJKLMNOPQRST\n"));
    f.Asker.Messages.clear();
    // A damaged file still opens; the one message counts the invalid lines and incomplete records
    // and names the missing byte range.
    QVERIFY(w.Open_Data_File(cut));
    QCOMPARE(f.Asker.Messages.size(), 1);
    const QString text = f.Asker.Messages.at(0).Text;
    QCOMPARE(f.Asker.Messages.at(0).Title, QString::fromUtf8("数据文件已损坏"));
    QVERIFY2(text.contains(QString::fromUtf8("1行不是有效记录")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("1条记录的数据不完整")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("字节不在文件中")) && text.contains("0x20FFF"), qPrintable(text));

    // A whole file says nothing.
    f.Asker.Messages.clear();
    // A complete file opens with no message at all.
    QVERIFY(w.Open_Data_File(f.Folder.File("Default/Default_EN.PF")));
    QVERIFY(f.Asker.Messages.isEmpty());
}

void Tst_Main_Window::unsaved_work_is_asked_for_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    // Every command is paired with each answer: Cancel keeps the data, while Discard and Save both
    // let the command go on.
    for (const char *command : {"new", "open", "drop", "quit"}) {
        QTest::addRow("%s, cancel", command) << command << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s, discard", command) << command << int(QMessageBox::Discard) << true;
        QTest::addRow("%s, save", command) << command << int(QMessageBox::Save) << true;
    }
}

// New, open, drop and quit replace the working data: with unsaved changes they ask first.
void Tst_Main_Window::unsaved_work_is_asked_for()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString other = f.Folder.File("Data Files/other.PF");
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_CN.PF"), other));
    const QString start = f.Folder.File("Data Files/start.PF");
    QVERIFY(QFile::copy(f.Folder.File("Default/Default_EN.PF"), start));
    // Picks a value that differs from what the file holds, so writing it is always a real change.
    const QString edit = Read_String_From_Ram_File(w.Image(), Memory_Map::Dtmf_Block.Addr, 2) == "1234" ? "4321" : "1234";
    // Quit reports whether the close was accepted; the other commands count as done once the DTMF
    // bytes no longer hold the edit.
    auto run = [&]() -> bool {  // true when the working data was replaced (or the window closed)
        if (command == "new") {
            QMetaObject::invokeMethod(&w, "on_action_11_triggered");
        } else if (command == "open") {
            f.Asker.File_Names << other;
            QMetaObject::invokeMethod(&w, "on_action_12_triggered");
        } else if (command == "drop") {
            Send_Drop(w, w.Form()->treeWidget, {QUrl::fromLocalFile(other)});
        } else {
            QCloseEvent close;
            QCoreApplication::sendEvent(&w, &close);
            return close.isAccepted();
        }
        return Read_String_From_Ram_File(w.Image(), Memory_Map::Dtmf_Block.Addr, 2) != edit;
    };

    // Nothing changed since the load: nothing is asked.
    QVERIFY(run());
    QVERIFY(f.Asker.Messages.isEmpty());
    // Opening start.PF gives the data a real path, so a Save answer writes there without a file
    // dialog.
    QVERIFY(w.Open_Data_File(start));

    QVERIFY(w.Image()->Write_String_To_Ram_File(Memory_Map::Dtmf_Block.Addr, edit));
    // The answer given to the unsaved-data question.
    f.Asker.Answers << QMessageBox::StandardButton(answer);
    f.Asker.Messages.clear();
    f.Asker.File_Captions.clear();
    const bool done = run();
    QVERIFY(!f.Asker.Messages.isEmpty());
    QCOMPARE(f.Asker.Messages.at(0).Title, QString("Unsaved Data"));
    QCOMPARE(done, replaced);
    if (!replaced) {
        // Cancel keeps the edit and goes no further: not even the file dialog of open is shown.
        QCOMPARE(Read_String_From_Ram_File(w.Image(), Memory_Map::Dtmf_Block.Addr, 2), edit);
        QCOMPARE(f.Asker.File_Captions.size(), 0);
    }
    // Save writes the edited bytes to start.PF before the data is replaced.
    if (answer == QMessageBox::Save)
        QCOMPARE(Read_Hex(start, Memory_Map::Dtmf_Block.Addr, 2), edit);
}

void Tst_Main_Window::language_switch_is_not_an_edit_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("nothing edited") << false;
    QTest::newRow("edited") << true;
}

// A file as a radio gives it (no weather channels yet, runtime fields set), opened, switched to
// the other language and closed: the fix-ups the switch applies are no edit, an edit still is.
void Tst_Main_Window::language_switch_is_not_an_edit()
{
    QFETCH(bool, edited);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString path = f.Folder.File("Data Files/radio.PF");
    {
        // Builds in its own scope a file that differs from what the fix-ups produce: weather
        // records all F and two bytes set at offset 5 of the state block.
        DATA_FILE_READ_WRITE radio(f.Folder.File("Default/Default_EN.PF"));
        QVERIFY(radio.Read_All_File_Data_To_Ram(radio.Current_File_Name));
        // 960 hex characters cover 480 bytes of weather records.
        QVERIFY(radio.Write_String_To_Ram_File(Memory_Map::Weather_Records.Addr, QString(960, QLatin1Char('F'))));
        QVERIFY(radio.Write_String_To_Ram_File(Memory_Map::Radio_State_Block.Addr + 5, QStringLiteral("0102")));
        QVERIFY(Write_All_Ram_Data_to_File(&radio, path));
    }
    QVERIFY(w.Open_Data_File(path));
    if (edited)
        QVERIFY(w.Image()->Write_String_To_Ram_File(Memory_Map::Dtmf_Block.Addr, QStringLiteral("4321")));
    // The switch writes the fixed-up image to the working file, so the weather records start with
    // the fixed value afterwards.
    w.Form()->action_9->trigger();
    QCOMPARE(w.Language(), QString("CHINESE"));
    QCOMPARE(Read_Hex(MainWindow::Working_Path(), Memory_Map::Weather_Records.Addr, 2), QStringLiteral("09B0"));

    // Queued for the edited case; when nothing was edited no question comes and the answer stays
    // unused.
    f.Asker.Answers << QMessageBox::Cancel;
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
    // Only the real edit counts: without it the window closes at once.
    QCOMPARE(close.isAccepted(), !edited);
    QCOMPARE(f.Asker.Messages.size(), edited ? 1 : 0);
}

void Tst_Main_Window::opening_pages_is_not_an_edit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("chinese") << "CHINESE";
    QTest::newRow("english") << "ENGLISH";
}

// Looking at every page of a freshly loaded default file is not an edit: a page's first store
// may repair what it loaded, but quitting then asks nothing.
void Tst_Main_Window::opening_pages_is_not_an_edit()
{
    QFETCH(QString, language);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
    MainWindow &w = *f.Window;
    // Every id from 0 up to Count is opened, so the ids must run without gaps below
    // Page_Id::Count.
    for (int id = 0; id < int(Page_Id::Count); ++id)
        w.Ensure_Page(Page_Id(id), 0);
    // Loading each page may store repaired values, but that must not count as changed data.
    QVERIFY(!w.Working_Data_Changed());
}

namespace
{
namespace C = Channel_Column;

// Reads the vertical header texts through the model for the first rows of the table.
QStringList Row_Labels(const QTableWidget *table, int rows)
{
    QStringList labels;
    for (int r = 0; r < rows; ++r)
        labels << table->model()->headerData(r, Qt::Vertical).toString();
    return labels;
}

// The memory channel page, shown in the window.
CHANNEL_INFO_FORM *Show_Memory_Page(MainWindow &w)
{
    // Creates the page if it does not exist yet and makes it the current page.
    auto *page = static_cast<CHANNEL_INFO_FORM *>(w.Ensure_Page(Page_Id::Memory_Channel));
    w.Form()->stackedWidget->setCurrentWidget(page);
    // Shown with a fixed size, so the table has real scroll bars.
    w.resize(1000, 700);
    w.show();
    return page;
}
}  // namespace

void Tst_Main_Window::row_labels_follow_each_load_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"new", "open", "drop"})
        QTest::newRow(command) << command;
}

// Scrolled right, the row labels carry the RX frequencies: a load renews them for the file it
// brings, as a scroll would.
void Tst_Main_Window::row_labels_follow_each_load()
{
    QFETCH(QString, command);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    CHANNEL_INFO_FORM *page = Show_Memory_Page(w);
    QTableWidget *table = page->Table();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Rows 0 to 5 get RX values 140.125 to 145.125, so row 5 reads 145.125.
    for (int r = 0; r < 6; ++r)
        table->item(r, C::Rx)->setText(QStringLiteral("14%1.125").arg(r));
    QScrollBar *bar = table->horizontalScrollBar();
    // Needs the table to be wider than the window; with no horizontal scroll range, the labels
    // would not show frequencies.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QStringList typed = Row_Labels(table, 10);
    QVERIFY2(typed.at(5).contains(QStringLiteral("145.125")), qPrintable(typed.at(5)));

    const QString file = f.Folder.File("Default/Default_EN.PF");
    // The typed channels are unsaved, so each load asks first; Discard lets it go on.
    f.Asker.Answers << QMessageBox::Discard;
    if (command == "new") {
        QMetaObject::invokeMethod(&w, "on_action_11_triggered");
    } else if (command == "open") {
        f.Asker.File_Names << file;
        QMetaObject::invokeMethod(&w, "on_action_12_triggered");
    } else {
        Send_Drop(w, w.Form()->treeWidget, {QUrl::fromLocalFile(file)});
    }
    QCOMPARE(f.Asker.Messages.size(), 1);  // the typed channels were unsaved
    // The load must keep the scroll position.
    QVERIFY(bar->value() > 0);  // still scrolled right
    const QStringList loaded = Row_Labels(table, 10);
    // A scroll recomputes the labels, and they must equal what the load already set.
    page->HorizontalScrollBar_Value_Changed(bar->value());
    QCOMPARE(loaded, Row_Labels(table, 10));
    QVERIFY(loaded != typed);
}

void Tst_Main_Window::open_cell_editor_never_reaches_the_next_file_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    // answer is what the unsaved-data question gets; NoButton means no answer is queued because
    // none should be asked.
    QTest::newRow("list, nothing chosen") << "list" << int(QMessageBox::NoButton) << false;
    QTest::newRow("typed name, discarded") << "name" << int(QMessageBox::Discard) << true;
    QTest::newRow("typed name, cancelled") << "name" << int(QMessageBox::Cancel) << true;
}

// A cell editor left open when another file is opened belongs to the data it was opened on: a
// change it holds is unsaved work the question counts, and nothing of it reaches the new file,
// not even when the user later clicks elsewhere.
void Tst_Main_Window::open_cell_editor_never_reaches_the_next_file()
{
    QFETCH(QString, editor);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    CHANNEL_INFO_FORM *page = Show_Memory_Page(w);
    QTableWidget *table = page->Table();
    constexpr int row = 3;
    // other.PF holds a channel in row 3 with the first scan mark, start.PF the same channel
    // with another mark and another name.
    table->item(row, C::Rx)->setText(QStringLiteral("146.520000"));
    const QString first_mark = page->Scan_Mark_List.at(0);
    QCOMPARE(page->Get_Cell_Text(row, C::Scan_Mark), first_mark);
    const QString other = f.Folder.File("Data Files/other.PF");
    const QString start = f.Folder.File("Data Files/start.PF");
    f.Asker.File_Names << other;
    // Save on the default file asks for a name, so other.PF gets row 3 with the first mark and its
    // default name.
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    const QString other_name = page->Get_Cell_Text(row, C::Name);
    table->item(row, C::Scan_Mark)->setText(page->Scan_Mark_List.at(1));
    table->item(row, C::Name)->setText(QStringLiteral("START"));
    f.Asker.File_Names << start;
    // After the mark and name edits, Save As writes start.PF and adopts it, so the window is on
    // start.PF with nothing unsaved.
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(w.Data_File(), start);
    QVERIFY(!w.Working_Data_Changed());
    f.Asker.Messages.clear();

    if (editor == "list") {
        table->setCurrentCell(row, C::Scan_Mark);
        // The scan mark column uses a cell widget as its list editor; opening it changes nothing.
        page->Open_Column_Editor(row, C::Scan_Mark);
        QVERIFY(table->cellWidget(row, C::Scan_Mark));
    } else {
        table->setCurrentCell(row, C::Name);
        // The name uses the table's item editor; TYPED sits in the line edit and has not been
        // committed.
        table->editItem(table->item(row, C::Name));
        auto *edit = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
        QVERIFY(edit);
        edit->setText(QStringLiteral("TYPED"));
    }
    if (answer != QMessageBox::NoButton)
        f.Asker.Answers << QMessageBox::StandardButton(answer);
    f.Asker.File_Names << other;
    // Opens other.PF while the editor is still open.
    QMetaObject::invokeMethod(&w, "on_action_12_triggered");
    // Moving the current cell would normally commit an open editor; this checks the commit does
    // not reach the new file.
    table->setCurrentCell(row + 2, C::Rx);  // the user clicks elsewhere
    QCoreApplication::processEvents();

    QCOMPARE(f.Asker.Messages.size(), asked ? 1 : 0);
    // Both kinds of editor are closed by the open, whatever the answer.
    QVERIFY(!table->cellWidget(row, C::Scan_Mark));
    QVERIFY(!table->indexWidget(table->model()->index(row, C::Name)));
    // Cancel keeps start.PF, and the typed name is committed to its data as the user's pending
    // change.
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(w.Data_File(), start);
        QCOMPARE(page->Get_Cell_Text(row, C::Name), QStringLiteral("TYPED"));
        return;
    }
    QCOMPARE(w.Data_File(), other);
    // Every other answer leaves other.PF showing exactly what it holds, and nothing counts as
    // changed.
    QCOMPARE(page->Get_Cell_Text(row, C::Scan_Mark), first_mark);
    QCOMPARE(page->Get_Cell_Text(row, C::Name), other_name);
    QVERIFY(!w.Working_Data_Changed());
}

namespace
{
constexpr int kPresent = Memory_Map::Channel_Present_Bitmap.Addr;
constexpr int kVfo_Call_Bits = kPresent + 125;  // records 1000 to 1003: bits 0 to 3 of byte 125

// Reads one byte and parses its two hex characters; an empty read parses to 0.
quint8 Present_Byte(const QString &path, int address)
{
    return quint8(Read_Hex(path, address, 1).toUInt(nullptr, 16));
}

CHANNEL_INFO_FORM *Channel_Page(MainWindow &w, Page_Id id)
{
    // Ensure_Page creates the page if needed; the cast relies on these ids being channel pages.
    return static_cast<CHANNEL_INFO_FORM *>(w.Ensure_Page(id));
}
}  // namespace

// A VFO or CALL channel typed in and saved comes back with the file: the save marks its record
// present, and a memory edit saved later keeps that mark.
void Tst_Main_Window::vfo_and_call_rows_come_back_after_a_save()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    CHANNEL_INFO_FORM *vfo = Channel_Page(w, Page_Id::Vfo_Channel);
    CHANNEL_INFO_FORM *call = Channel_Page(w, Page_Id::Call_Channel);
    CHANNEL_INFO_FORM *memory = Channel_Page(w, Page_Id::Memory_Channel);
    // The default file has no VFO or CALL channel in row 0.
    QVERIFY(vfo->Get_Cell_Text(0, C::Rx).isEmpty() && call->Get_Cell_Text(0, C::Rx).isEmpty());
    vfo->Table()->item(0, C::Rx)->setText(QStringLiteral("145.5"));
    call->Table()->item(0, C::Rx)->setText(QStringLiteral("438.5"));
    const QString vfo_tx = vfo->Get_Cell_Text(0, C::Tx);
    // RX is stored with six decimals, and TX is filled in from it; TX is kept to check it after
    // reopening.
    QCOMPARE(vfo->Get_Cell_Text(0, C::Rx), QStringLiteral("145.500000"));

    const QString out = f.Folder.File("Data Files/vfo.PF");
    f.Asker.File_Names << out;
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(w.Data_File(), out);
    // VFO 0 is record 1000 and CALL 0 record 1002; VFO 1 and CALL 1 stay empty.
    QCOMPARE(Present_Byte(out, kVfo_Call_Bits) & 0x0F, 0x05);

    // A memory channel typed in after the save and saved again keeps the VFO and CALL marks.
    memory->Table()->item(7, C::Rx)->setText(QStringLiteral("146.52"));
    // The memory edit leaves the VFO and CALL bits in the image even before the next save.
    QCOMPARE(Read_String_From_Ram_File(w.Image(), kVfo_Call_Bits, 1).toUInt(nullptr, 16) & 0x0F, 0x05u);
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    QCOMPARE(Present_Byte(out, kVfo_Call_Bits) & 0x0F, 0x05);
    // Memory row 7 is record 7, bit 7 of byte 0, so 0x80.
    QCOMPARE(Present_Byte(out, kPresent) & 0x80, 0x80);

    f.Asker.Answers << QMessageBox::Discard;
    // Discard lets New replace the unsaved data.
    QMetaObject::invokeMethod(&w, "on_action_11_triggered");  // a new file: the rows empty again
    QVERIFY(vfo->Get_Cell_Text(0, C::Rx).isEmpty());
    QVERIFY(w.Open_Data_File(out));
    QCOMPARE(vfo->Get_Cell_Text(0, C::Rx), QStringLiteral("145.500000"));
    QCOMPARE(vfo->Get_Cell_Text(0, C::Tx), vfo_tx);
    QCOMPARE(call->Get_Cell_Text(0, C::Rx), QStringLiteral("438.500000"));
    QCOMPARE(memory->Get_Cell_Text(7, C::Rx), QStringLiteral("146.520000"));
    QVERIFY(vfo->Get_Cell_Text(1, C::Rx).isEmpty() && call->Get_Cell_Text(1, C::Rx).isEmpty());

    // A row that no longer holds a channel stores its mark cleared (the page offers no way to
    // empty a VFO or CALL row; the cells are emptied as code would).
    for (CHANNEL_INFO_FORM *page : {vfo, call}) {
        // Signals are blocked while the cells are emptied, so the page does not react cell by
        // cell; the save still sees both rows empty.
        const QSignalBlocker quiet(page->Table());
        for (int c = 0; c < page->Table()->columnCount(); ++c)
            if (QTableWidgetItem *item = page->Table()->item(0, c))
                item->setText(QString());
    }
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    QCOMPARE(Present_Byte(out, kVfo_Call_Bits) & 0x0F, 0x00);
}

void Tst_Main_Window::saves_without_edits_keep_the_file_data()
{
    QTest::addColumn<QString>("bits");  // the VFO and CALL bits of the file opened
    QTest::newRow("default file") << QString();
    // 0F marks records 1000 to 1003; 06 marks bits 1 and 2, records 1001 and 1002.
    QTest::newRow("VFO and CALL set") << QStringLiteral("0F");
    QTest::newRow("VFO 1 and CALL 0 set") << QStringLiteral("06");
}

// A file opened and saved without an edit is saved byte for byte, whichever VFO and CALL
// records it marks present.
void Tst_Main_Window::saves_without_edits_keep_the_file()
{
    QFETCH(QString, bits);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    // All three channel pages exist, so each save goes through the pages and not just the raw
    // image.
    for (Page_Id id : {Page_Id::Memory_Channel, Page_Id::Vfo_Channel, Page_Id::Call_Channel})
        QVERIFY(w.Ensure_Page(id));
    const QString in = f.Folder.File("Data Files/in.PF");
    const QString out = f.Folder.File("Data Files/out.PF");
    constexpr int records = Memory_Map::Channel_Records_Default.Addr;
    // A record that decodes to a channel, as the memory page encodes one.
    auto *memory = static_cast<CHANNEL_INFO_FORM *>(w.Page(Page_Id::Memory_Channel));
    // Typing into memory row 0 makes the page encode a channel record, taken from the window's
    // image as 48 bytes.
    memory->Table()->item(0, C::Rx)->setText(QStringLiteral("145.5"));
    const QString record = Read_String_From_Ram_File(w.Image(), records, 48);
    {
        const QString source = f.Folder.File("Default/Default_EN.PF");
        DATA_FILE_READ_WRITE image(source);
        QVERIFY(image.Read_All_File_Data_To_Ram(source));
        if (!bits.isEmpty()) {
            // The record is copied to records 1000 to 1003, each 48 bytes apart: record 1000
            // starts 48000 bytes after the first.
            for (int k = 1000; k < 1004; ++k)
                QVERIFY(image.Write_String_To_Ram_File(records + 48 * k, record));
            QVERIFY(image.Write_String_To_Ram_File(kVfo_Call_Bits, bits));
        }
        QVERIFY(Write_All_Ram_Data_to_File(&image, in));
    }
    // Typing in row 0 left unsaved data, so opening in.PF asks and gets Discard.
    f.Asker.Answers << QMessageBox::Discard;
    QVERIFY(w.Open_Data_File(in));
    // The first save may bring the file's VFO copies in line with its records (a fix-up every
    // save makes); the VFO and CALL marks stay as they were, and a second save changes nothing.
    const QString first = f.Folder.File("Data Files/first.PF");
    f.Asker.File_Names << first;
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(w.Data_File(), first);
    // The 128-byte present bitmap is saved exactly as it was opened.
    QCOMPARE(Read_Hex(first, kPresent, 128), Read_Hex(in, kPresent, 128));
    // Only the default file, which has no VFO or CALL records, is expected byte for byte on the
    // first save.
    if (bits.isEmpty())
        QCOMPARE(f.Read(first), f.Read(in));
    QVERIFY(w.Open_Data_File(first));
    f.Asker.File_Names << out;
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(w.Data_File(), out);
    // Compared line by line, so a failure shows which records differ.
    QCOMPARE(f.Read(out).split('\n'), f.Read(first).split('\n'));
}

// Channels cut in Chinese and pasted after a switch to English, through the window's own switch:
// the cut still holds, and the pasted channels keep their scan marks and memberships.
void Tst_Main_Window::cut_survives_a_language_switch()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    CHANNEL_INFO_FORM *memory = Channel_Page(w, Page_Id::Memory_Channel);
    QTableWidget *table = memory->Table();
    // Indexes into Scan_Mark_List for rows 5, 6 and 7.
    const quint8 marks[] = {1, 2, 0};  // Skip, Priority, the plain mark
    for (int i = 0; i < 3; ++i) {
        table->item(5 + i, C::Rx)->setText(QStringLiteral("14%1.5").arg(5 + i));
        table->item(5 + i, C::Scan_Mark)->setText(memory->Scan_Mark_List.at(marks[i]));
        // Row 5 gets zone bit 1 and scan-list bit 2, row 6 gets 2 and 4, and row 7 gets 4 and 8.
        memory->Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(5 + i, 1 << i, false, true);
        memory->Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(5 + i, 2 << i, false, true);
    }
    // Selects rows 5 to 7 across every column, and Ctrl+X cuts them.
    table->setRangeSelected(QTableWidgetSelectionRange(5, 0, 7, C::Count - 1), true);
    QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);

    // Calls the window's own switch, so the pages are rebuilt in English while the cut is pending.
    w.Switch_Language(QStringLiteral("ENGLISH"));
    table->clearSelection();
    // Pasting onto row 9 fills rows 9, 10 and 11 in cut order.
    table->setRangeSelected(QTableWidgetSelectionRange(9, 0, 9, C::Count - 1), true);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.Asker.Messages.isEmpty());
    const QString out = f.Folder.File("Data Files/pasted.PF");
    // Saves to a new file directly, with no file dialog.
    QVERIFY(w.Save_Windows_Data_To_File(out));

    // The whole scan-mark table as hex; Get_Scan_Mark_Code takes one row's code out of it.
    const QString stored = Read_Hex(out, Memory_Map::Channel_Scan_Mark_Table.Addr, Memory_Map::Channel_Scan_Mark_Table.Len);
    for (int i = 0; i < 3; ++i) {
        // The cut emptied the source rows.
        QVERIFY(memory->Get_Cell_Text(5 + i, C::Rx).isEmpty());
        QCOMPARE(memory->Get_Cell_Text(9 + i, C::Rx), QStringLiteral("14%1.500000").arg(5 + i));
        QCOMPARE(Get_Scan_Mark_Code(stored, 9 + i), marks[i]);
        // Zone and scan-list flags are 4 bytes per row, so row 9 starts at Addr + 36.
        QCOMPARE(Read_Hex(out, Memory_Map::Channel_Zone_Flags.Addr + 4 * (9 + i), 4), Flag_Bitmap_To_Hex(1 << i));
        QCOMPARE(Read_Hex(out, Memory_Map::Channel_Scan_List_Flags.Addr + 4 * (9 + i), 4), Flag_Bitmap_To_Hex(2 << i));
    }
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(Tst_Main_Window)
#include "tst_main_window.moc"
