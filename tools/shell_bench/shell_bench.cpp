// Start-up and language-switch timings of the main window, and screenshots of the window.
// Works in a private copy of the run folder given as the first argument (build/run):
//   cps_shell_bench RUN_DIR                 timings
//   cps_shell_bench RUN_DIR --shot DIR      a picture of the window per language

#include "app/MainWindow.h"
#include "app/Program_Setup.h"
#include "app/core/Message_Filter.h"
#include "image/Sys_Config.h"
#include "tools/common/Tool_Run_Folder.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QPixmap>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

namespace
{
// Creates every page kind this build has, so a language switch retranslates and reloads them all.
int Create_All_Pages(MainWindow &window)
{
    int created = 0;
    for (int id = 0; id < int(Page_Id::Count); ++id) {
        const bool list = Page_Id(id) == Page_Id::Zone_Table || Page_Id(id) == Page_Id::ScanList_Table;
        for (int index = 0; index < (list ? kList_Page_Count : 1); ++index)
            if (window.Ensure_Page(Page_Id(id), index))
                ++created;
    }
    return created;
}
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cps_shell_bench RUN_DIR [--shot DIR]\n");
        return 2;
    }
    const QString shots = argc >= 4 && qstrcmp(argv[2], "--shot") == 0 ? QDir(QString::fromLocal8Bit(argv[3])).absolutePath()
                                                                         : QString();
    QTemporaryDir work;
    Copy_Run_Folder(QString::fromLocal8Bit(argv[1]), work.path());
    QDir::setCurrent(work.path());

    // From here on as the program starts: message handler, application object, window.
    QElapsedTimer start;
    start.start();
    qInstallMessageHandler(Qt_Message_Filter_Handler);
    QApplication app(argc, argv);
    Install_Font_Substitutions();
    MainWindow::Translation_Dir = work.path() + QStringLiteral("/Config");

    if (!shots.isEmpty()) {
        for (const char *language : {"CHINESE", "ENGLISH"}) {
            Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), QString::fromLatin1(language));
            MainWindow window;
            window.resize(1100, 700);
            window.show();
            Settle(1200);  // fade-in and the first clock tick
            window.Form()->treeWidget->expandAll();
            Settle(100);
            const QString path = shots + QStringLiteral("/main_window_%1.png").arg(QString::fromLatin1(language).toLower());
            if (!window.grab().save(path))
                std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            std::printf("%s: %s\n", qPrintable(path), qPrintable(window.windowTitle()));
            // The memory channels as a second picture.
            QTreeWidgetItem *channels = window.Form()->treeWidget->topLevelItem(2);
            window.Form()->treeWidget->setCurrentItem(channels->child(0));
            Settle(300);
            window.grab().save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("_channels.png")));
        }
        return 0;
    }

    const QString language = Sys_Config::Text(QStringLiteral("SYSTEM_SETTING/LANGUAGE"));
    const qint64 before_window = start.elapsed();
    MainWindow window;
    const qint64 constructed = start.elapsed();
    window.show();
    QCoreApplication::processEvents();
    std::printf("process and application object: %lld ms, main window construction: %lld ms\n",
                static_cast<long long>(before_window), static_cast<long long>(constructed - before_window));
    const qint64 shown = start.elapsed();
    std::printf("start-up to first shown window: %lld ms\n", static_cast<long long>(shown));

    Settle(700);
    {
        QElapsedTimer timer;
        timer.start();
        window.Set_Windows_Data_From_SP_Read(QStringLiteral("./Default/Default_CN.PF"), false);
        std::printf("load of a default data file (radio-information page only): %lld ms\n",
                    static_cast<long long>(timer.elapsed()));
    }
    const int pages = Create_All_Pages(window);
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    // Ten switches, there and back: the goal is on the worst of them.
    QList<qint64> switches;
    for (int run = 0; run < 10; ++run) {
        const QString target = run % 2 == 0 ? other : language;
        Settle(300);  // what page creation left queued is not part of the switch
        QElapsedTimer timer;
        timer.start();
        window.Switch_Language(target);
        QCoreApplication::processEvents();  // the table layouts the switch posts are part of it
        switches << timer.elapsed();
        std::printf("language switch to %s with %d pages created: %lld ms\n", qPrintable(target), pages,
                    static_cast<long long>(switches.last()));
    }
    std::sort(switches.begin(), switches.end());
    std::printf("language switch over %d runs: min %lld ms, median %lld ms, max %lld ms\n", int(switches.size()),
                static_cast<long long>(switches.first()), static_cast<long long>(switches.at(switches.size() / 2)),
                static_cast<long long>(switches.last()));
    return 0;
}
