// The main window's CHIRP CSV commands with the page replaced by stand-ins: dialogs, file-name
// completion, busy state on every path and the result boxes.
#include <QtTest>

#include "app/Chirp_Csv_Commands.h"
#include "channels/core/Chirp_Csv.h"
#include "tests/common/Test_Run_Folder.h"

class Tst_Chirp_Csv_Commands : public QObject
{
    Q_OBJECT

    int Busy = 0;       // begin minus end
    int Busy_Runs = 0;  // times the window went busy
    QStringList Paths;  // paths handed to the page
    bool Page_Result = true;

    Chirp_Csv_Command_Hooks Hooks()
    {
        Chirp_Csv_Command_Hooks hooks;
        hooks.Begin_Busy = [this] { ++Busy; ++Busy_Runs; };
        hooks.End_Busy = [this] { --Busy; };
        hooks.Import = [this](const QString &path, Chirp_Csv_Import_Counts *counts) {
            Paths << path + (Busy == 1 ? "" : " (window not busy)");
            counts->Imported = 3;
            counts->Skipped = 2;
            return Page_Result;
        };
        hooks.Export = [this](const QString &path) {
            Paths << path + (Busy == 1 ? "" : " (window not busy)");
            return Page_Result;
        };
        return hooks;
    }

private slots:
    void init()
    {
        Busy = Busy_Runs = 0;
        Paths.clear();
        Page_Result = true;
    }

    void cancelledDialogsDoNothing()
    {
        Scripted_Asker asker;  // no file names: both dialogs are cancelled
        QVERIFY(!Run_Chirp_Csv_Import_Command(Hooks()));
        QVERIFY(!Run_Chirp_Csv_Export_Command(Hooks()));
        QCOMPARE(Busy_Runs, 0);
        QVERIFY(Paths.isEmpty());
        QVERIFY(asker.Messages.isEmpty());
        QCOMPARE(asker.File_Captions, (QStringList{"打开CSV文件", "保存CSV文件"}));
    }

    void exportCompletesSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "/tmp/list" << "/tmp/list.csv";
        QTest::newRow("lower") << "/tmp/list.csv" << "/tmp/list.csv";
        QTest::newRow("upper") << "/tmp/list.CSV" << "/tmp/list.CSV";
        QTest::newRow("other suffix") << "/tmp/list.txt" << "/tmp/list.txt.csv";
    }
    void exportCompletesSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Scripted_Asker asker;
        asker.File_Names << chosen;
        QVERIFY(Run_Chirp_Csv_Export_Command(Hooks()));
        QCOMPARE(Paths, QStringList{written});
        QCOMPARE(Busy, 0);
        QCOMPARE(asker.Messages.size(), 1);
        QCOMPARE(asker.Messages.first().Title, QStringLiteral("成功！"));
        QCOMPARE(asker.Messages.first().Text, "数据文件导出成功！\n[" + written + "]");
    }

    void importReportsCounts()
    {
        Scripted_Asker asker;
        asker.File_Names << "/tmp/in.csv";
        asker.Answers << QMessageBox::Yes;
        QVERIFY(Run_Chirp_Csv_Import_Command(Hooks()));
        QCOMPARE(Paths, QStringList{"/tmp/in.csv"});
        QCOMPARE(Busy, 0);
        QCOMPARE(asker.Messages.size(), 2);
        QCOMPARE(asker.Messages.last().Text, QStringLiteral("数据文件导入成功！\n[/tmp/in.csv]\n已导入3行，跳过2行。"));
    }

    // The import replaces the memory channels and their memberships: it asks first, saying so.
    void importAsksFirst()
    {
        Scripted_Asker asker;
        asker.File_Names << "/tmp/in.csv";
        Chirp_Csv_Command_Hooks hooks = Hooks();
        hooks.Last_Channel = 499;
        QVERIFY(!Run_Chirp_Csv_Import_Command(hooks));  // the default answer is No
        QVERIFY(Paths.isEmpty());
        QCOMPARE(Busy_Runs, 0);
        QCOMPARE(asker.Messages.size(), 1);
        QCOMPARE(asker.Messages.first().Icon, QMessageBox::Question);
        QVERIFY2(asker.Messages.first().Text.contains(QStringLiteral("存储信道1至499")), qPrintable(asker.Messages.first().Text));
        QVERIFY(asker.Messages.first().Text.contains(QStringLiteral("区域和扫描列表")));
    }

    // A failure is reported by the page alone; the window comes back all the same.
    void failureShowsNoSuccess()
    {
        Page_Result = false;
        Scripted_Asker asker;
        asker.File_Names << "/tmp/in.csv" << "/tmp/out.csv";
        asker.Answers << QMessageBox::Yes;
        QVERIFY(!Run_Chirp_Csv_Import_Command(Hooks()));
        QVERIFY(!Run_Chirp_Csv_Export_Command(Hooks()));
        QCOMPARE(Busy_Runs, 2);
        QCOMPARE(Busy, 0);
        QCOMPARE(asker.Messages.size(), 1);  // the question only
    }
};

QTEST_MAIN(Tst_Chirp_Csv_Commands)
#include "tst_chirp_csv_commands.moc"
