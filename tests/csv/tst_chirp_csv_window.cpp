// The main window's CHIRP CSV menu commands end to end: the memory channel page is made when
// needed, the view stays where it was, and the window comes back enabled.
#include <QtTest>

#include <QStackedWidget>

#include "app/MainWindow.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Item_Lists.h"
#include "tests/app/Main_Window_Fixture.h"
#include "ui_MainWindow.h"

class Tst_Chirp_Csv_Window : public QObject
{
    Q_OBJECT
private slots:
    void importThenExportFromTheMenu()
    {
        Main_Window_Fixture f;
        MainWindow &w = *f.Window;
        QWidget *shown = w.Form()->stackedWidget->currentWidget();
        const QString source = Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"));

        // Both answers are queued before the action fires. The file name picks the CSV, and Yes
        // answers the question the import asks while it runs.
        f.Asker.File_Names << source;
        f.Asker.Answers << QMessageBox::Yes;
        w.Form()->action_CHIRP_CSV->trigger();
        auto *page = qobject_cast<CHANNEL_INFO_FORM *>(w.Page(Page_Id::Memory_Channel));
        QVERIFY(page);
        QCOMPARE(page->Get_Cell_Text(17, Channel_Column::Name), QStringLiteral("Tower"));
        QCOMPARE(w.Form()->stackedWidget->currentWidget(), shown);
        QVERIFY(w.isEnabled());
        QVERIFY(w.Form()->centralwidget->isVisibleTo(&w));
        QVERIFY(!w.Form()->treeWidget->graphicsEffect());
        QCOMPARE(f.Asker.Messages.size(), 2);
        // Two messages in all. The last names the source file and counts five rows imported and
        // none skipped.
        QCOMPARE(f.Asker.Messages.last().Text, "数据文件导入成功！\n[" + source + "]\n已导入5行，跳过0行。");

        const QString typed = f.Folder.File(QStringLiteral("channels"));
        // The export name is given without an extension. The window appends .csv, and the exported
        // file must read exactly like the imported source.
        f.Asker.File_Names << typed;
        w.Form()->action_CHIRP_CSV_Export->trigger();
        QCOMPARE(f.Asker.Messages.last().Text, "数据文件导出成功！\n[" + typed + ".csv]");
        QCOMPARE(Main_Window_Fixture::Read(typed + ".csv"), Main_Window_Fixture::Read(source));
        QVERIFY(w.isEnabled());
    }
};

QTEST_MAIN(Tst_Chirp_Csv_Window)
#include "tst_chirp_csv_window.moc"
