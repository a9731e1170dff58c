// The page host with the pages of this build: lazy creation from the tree, membership routing
// between the memory-channel page and the list pages, and edits kept through a language switch
// and a change of optional functions.

#include "image/Memory_Map.h"
#include "Main_Window_Fixture.h"

#include "image/Data_File_Read_Write.h"
#include "lists/List_Set_Page.h"
#include "widgets/Band_Check_Menu.h"
#include "ui_MainWindow.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace
{
QTreeWidgetItem *Top(MainWindow &w, int index) { return w.Form()->treeWidget->topLevelItem(index); }

QString Zone_Slots(MainWindow &w, int zone) { return Read_String_From_Ram_File(w.Image(), Memory_Map::Zone_CH_List_Table.Addr + zone * 0x100, 256); }

}

class Tst_Page_Hosting : public QObject
{
    Q_OBJECT
private slots:
    void tree_creates_pages_lazily();
    void membership_dispatch();
    void memory_page_connects_once();
    void language_switch_keeps_edits();
    void rebuild_deletes_pages();
};

void Tst_Page_Hosting::tree_creates_pages_lazily()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    QVERIFY(!w.Page(Page_Id::Memory_Channel));
    w.Form()->treeWidget->setCurrentItem(Top(w, 3)->child(1));  // zone 0
    QVERIFY(w.Page(Page_Id::Memory_Channel));                    // made first, not shown
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), w.Page(Page_Id::Zone_Table, 0));
    w.Form()->treeWidget->setCurrentItem(Top(w, 3)->child(0));
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), w.Page(Page_Id::Zone_Set));
    w.Form()->treeWidget->setCurrentItem(Top(w, 2)->child(0));
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), w.Page(Page_Id::Memory_Channel));
    QVERIFY(!w.Page(Page_Id::Zone_Table, 1));
    w.Form()->treeWidget->setCurrentItem(Top(w, 5));
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), w.Page(Page_Id::Scan_Edge_Set));
    w.Form()->treeWidget->setCurrentItem(Top(w, 4)->child(32));  // scan list 31
    QCOMPARE(w.Form()->stackedWidget->currentWidget(), w.Page(Page_Id::ScanList_Table, 31));
}

void Tst_Page_Hosting::membership_dispatch()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    int result = -1;
    w.Memory_Zone_CH_List_Change_Dispatch(result, false, 7, 3);  // a zone page never opened
    QCOMPARE(result, 1);
    QVERIFY(w.Page(Page_Id::Zone_Table, 7));
    QVERIFY(!Zone_Slots(w, 7).startsWith(QStringLiteral("0003FFFF")));
    // Opening a popup of the zone settings page stores the member tables first.
    auto *zoneSet = static_cast<List_Set_Page *>(w.Ensure_Page(Page_Id::Zone_Set));
    zoneSet->Button(0)->click();
    QVERIFY(Zone_Slots(w, 7).startsWith(QStringLiteral("0003FFFF")));
    zoneSet->Menu(0)->hide();
    w.FlushZoneScanListTablesToRam();
    QVERIFY(Zone_Slots(w, 7).startsWith(QStringLiteral("0003FFFF")));

    for (int outside : {32, -1}) {
        result = -1;
        w.Memory_Zone_CH_List_Change_Dispatch(result, false, outside, 3);
        QCOMPARE(result, -1);
    }
    QVERIFY(!w.Page(Page_Id::Zone_Table, 31) && !w.Page(Page_Id::Zone_Table, 0));
}

void Tst_Page_Hosting::memory_page_connects_once()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    w.Ensure_Memory_Channel_Page();
    w.Ensure_Memory_Channel_Page();
    auto *memory = w.Page(Page_Id::Memory_Channel);
    int result = -1;
    // One announcement must reach the zone page exactly once: the channel lands in one slot.
    QVERIFY(QMetaObject::invokeMethod(memory, "Zone_CH_List_Change_Signal", Qt::DirectConnection,
                                      Q_ARG(int &, result), Q_ARG(bool, false), Q_ARG(int, 2), Q_ARG(int, 5)));
    QCOMPARE(result, 1);
    w.FlushZoneScanListTablesToRam();
    const QString members = Zone_Slots(w, 2);
    QCOMPARE(members.count(QStringLiteral("0005")), 1);

    // A renumbering after a row operation reaches the list page the same way.
    QVector<int> numbers(1000);
    for (int c = 0; c < numbers.size(); ++c)
        numbers[c] = c;
    numbers[5] = 6;
    QVERIFY(QMetaObject::invokeMethod(memory, "Zone_CH_List_Renumber_Signal", Qt::DirectConnection, Q_ARG(int, 2),
                                      Q_ARG(QVector<int>, numbers)));
    w.FlushZoneScanListTablesToRam();
    QCOMPARE(Zone_Slots(w, 2), QString(members).replace(QStringLiteral("0005"), QStringLiteral("0006")));
}

void Tst_Page_Hosting::language_switch_keeps_edits()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    int result = -1;
    w.Memory_Zone_CH_List_Change_Dispatch(result, false, 4, 9);  // held by the page, not yet stored
    QVERIFY(!Zone_Slots(w, 4).startsWith(QStringLiteral("0009")));
    w.Form()->action_10->trigger();
    QCOMPARE(w.Language(), QString("ENGLISH"));
    // Stored before the retranslation, written to the working file, shown again after it.
    DATA_FILE_READ_WRITE working(MainWindow::Working_Path());
    QVERIFY(working.Read_All_File_Data_To_Ram(MainWindow::Working_Path()));
    QVERIFY(Read_String_From_Ram_File(&working, 0x18400, 2) == QStringLiteral("0009"));
    w.FlushZoneScanListTablesToRam();
    QVERIFY(Zone_Slots(w, 4).startsWith(QStringLiteral("0009")));
}

void Tst_Page_Hosting::rebuild_deletes_pages()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}, {"SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT", false}});
    MainWindow &w = *f.Window;
    w.Ensure_Zone_Table_Page(3);
    w.Ensure_Page(Page_Id::Option_Select);
    QPointer<QWidget> zone = w.Page(Page_Id::Zone_Table, 3);
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_GPS", false);
    w.Option_Select_Complete(true);
    QVERIFY(zone.isNull());
    QVERIFY(!w.Page(Page_Id::Memory_Channel));
    QVERIFY(w.Page(Page_Id::Option_Select));
    QVERIFY(w.Page(Page_Id::Radio_Info));  // made again after the teardown
    // A later navigation builds fresh pages from the image.
    w.Form()->treeWidget->setCurrentItem(Top(w, 3)->child(4));
    QVERIFY(w.Page(Page_Id::Zone_Table, 3));
}

QTEST_MAIN(Tst_Page_Hosting)
#include "tst_page_hosting.moc"
