// Start-up and language-switch timings of the main window, page first-show timings, resident
// memory, and screenshots. Works in a private copy of the run folder given as the first
// argument (build/run):
//   cps_shell_bench RUN_DIR                      timings
//   cps_shell_bench RUN_DIR --shot DIR           a picture of the window per language
//   cps_shell_bench RUN_DIR --pages [RUNS]       each page's first show and load, every run in
//                                                a fresh process: min/median/max ms (5 runs)
//   cps_shell_bench RUN_DIR --page PATH          one such run for the tree item PATH ("1/0")
//   cps_shell_bench RUN_DIR --memory             resident memory after start and with every page
//   cps_shell_bench RUN_DIR --page-shots DIR     a picture of every page at 1366 x 768, per language

#include "app/MainWindow.h"
#include "app/Program_Setup.h"
#include "app/core/Message_Filter.h"
#include "image/Sys_Config.h"
#include "tools/common/Tool_Run_Folder.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QPixmap>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// The tree items that show a page, as "top/child" paths with their texts. Of the 32 zone and
// scan-list tables only the first stands for all (they are alike).
QList<QPair<QString, QString>> Page_Items(QTreeWidget *tree)
{
    QList<QPair<QString, QString>> items;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *item = tree->topLevelItem(top);
        if (item->childCount() == 0) {
            items.append({QString::number(top), item->text(0)});
            continue;
        }
        for (int child = 0; child < item->childCount() && child < 2; ++child)
            items.append({QStringLiteral("%1/%2").arg(top).arg(child),
                          item->text(0) + QLatin1Char('/') + item->child(child)->text(0)});
        if (item->childCount() > 2 && item->childCount() < 8)
            for (int child = 2; child < item->childCount(); ++child)
                items.append({QStringLiteral("%1/%2").arg(top).arg(child),
                              item->text(0) + QLatin1Char('/') + item->child(child)->text(0)});
    }
    return items;
}

QTreeWidgetItem *Item_At(QTreeWidget *tree, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QTreeWidgetItem *item = tree->topLevelItem(parts.value(0).toInt());
    if (item && parts.size() > 1)
        item = item->child(parts.value(1).toInt());
    return item;
}

// Counts the paint events a widget receives.
class Paint_Watch : public QObject
{
public:
    int Paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Chooses the tree item and turns the event loop until the page it shows has been painted:
// creation, load, polish, layout and the first paint. Milliseconds, or -1 without a page.
Q_NEVER_INLINE double First_Show_Ms(MainWindow &window, QTreeWidgetItem *item)
{
    QStackedWidget *stack = window.Form()->stackedWidget;
    Paint_Watch watch;
    QWidget *before = stack->currentWidget();
    QElapsedTimer timer;
    timer.start();
    window.Form()->treeWidget->setCurrentItem(item);
    QWidget *page = stack->currentWidget();
    if (!page || page == before)
        return -1;  // no page, or the one shown from the start
    page->installEventFilter(&watch);
    while (watch.Paints == 0 && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    page->removeEventFilter(&watch);
    return ms;
}

long Resident_Kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QString Load_Average()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? QString::fromLatin1(load.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

int Top_Level_Widgets()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->isWindow())
            ++count;
    return count;
}

// Runs this program once per page and run, each time in a fresh process, and reports the
// first-show figures per page.
int Run_Page_Timings(const QString &self, const QString &runDir, int runs)
{
    std::printf("load average before: %s\n", qPrintable(Load_Average()));
    QList<QPair<QString, QString>> items;
    {
        MainWindow window;
        items = Page_Items(window.Form()->treeWidget);
    }
    std::printf("%-44s %8s %8s %8s\n", "page (tree item)", "min", "median", "max");
    QList<double> medians;
    for (const auto &[path, text] : items) {
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.start(self, {runDir, QStringLiteral("--page"), path});
            child.waitForFinished(60000);
            bool ok = false;
            const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (ok && ms >= 0)
                times.append(ms);
        }
        if (times.isEmpty())
            continue;
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        medians.append(median);
        std::printf("%-44s %8.1f %8.1f %8.1f\n", qPrintable(path + QLatin1Char(' ') + text), times.first(), median,
                    times.last());
        std::fflush(stdout);
    }
    std::sort(medians.begin(), medians.end());
    if (!medians.isEmpty())
        std::printf("slowest median: %.1f ms over %lld pages, %d runs each\n", medians.last(),
                    static_cast<long long>(medians.size()), runs);
    std::printf("load average after: %s\n", qPrintable(Load_Average()));
    return 0;
}

// One first show in this process: the window as the user meets it, then the tree item.
int Run_One_Page(const QString &path)
{
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    QTreeWidgetItem *item = Item_At(window.Form()->treeWidget, path);
    if (!item)
        return 1;
    // The function-settings page is built while the fade-in ends: time that page before it.
    const bool before_fade = window.Page(Page_Id::Basic_Setting) == nullptr
        && window.Form()->treeWidget->topLevelItem(1)->indexOfChild(item) == 0;
    if (before_fade) {
        Settle(250);
    } else {  // the fade-in and the warm-up it ends with, however slow the machine
        QElapsedTimer wait;
        wait.start();
        while (!window.Page(Page_Id::Basic_Setting) && wait.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Settle(300);
    }
    const double ms = First_Show_Ms(window, item);
    std::printf("%.2f\n", ms);
    return 0;
}

int Run_Memory()
{
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    Settle(800);
    std::printf("after start: VmRSS %ld kB, %lld widgets, %d top-level\n", Resident_Kb(),
                static_cast<long long>(QApplication::allWidgets().size()), Top_Level_Widgets());
    // Page by page: what each kind adds (the 32-page kinds by their first page, then the rest).
    int pages = 0;
    for (int id = 0; id < int(Page_Id::Count); ++id) {
        const bool list = Page_Id(id) == Page_Id::Zone_Table || Page_Id(id) == Page_Id::ScanList_Table;
        for (int index = 0; index < (list ? kList_Page_Count : 1); ++index) {
            if (window.Page(Page_Id(id), index))
                continue;
            const long before = Resident_Kb();
            const qsizetype widgets = QApplication::allWidgets().size();
            const int windows = Top_Level_Widgets();
            QWidget *page = window.Ensure_Page(Page_Id(id), index);
            if (!page)
                continue;
            ++pages;
            QCoreApplication::processEvents();
            if (index == 0 || index == kList_Page_Count - 1)
                std::printf("  page %2d/%2d %-22s +%6ld kB  +%4lld widgets (%3lld combo boxes)  +%3d top-level\n", id,
                            index, page->metaObject()->className(), Resident_Kb() - before,
                            static_cast<long long>(QApplication::allWidgets().size() - widgets),
                            static_cast<long long>(page->findChildren<QComboBox *>().size()),
                            Top_Level_Widgets() - windows);
        }
    }
    Settle(100);
    std::printf("%d pages created: VmRSS %ld kB, %lld widgets, %d top-level\n", pages, Resident_Kb(),
                static_cast<long long>(QApplication::allWidgets().size()), Top_Level_Widgets());
    QTreeWidget *tree = window.Form()->treeWidget;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        tree->setCurrentItem(*it);
        QCoreApplication::processEvents();
    }
    Settle(100);
    std::printf("every page shown once: VmRSS %ld kB, %lld widgets, %d top-level\n", Resident_Kb(),
                static_cast<long long>(QApplication::allWidgets().size()), Top_Level_Widgets());
    return 0;
}

// A picture of every page the tree offers (all 32-page kinds by their first page), per language.
int Run_Page_Shots(const QString &dir)
{
    for (const char *language : {"CHINESE", "ENGLISH"}) {
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), QString::fromLatin1(language));
        MainWindow window;
        window.setWindowState(Qt::WindowMaximized);
        window.resize(1366, 768);
        window.show();
        Settle(900);
        QTreeWidget *tree = window.Form()->treeWidget;
        for (const auto &[path, text] : Page_Items(tree)) {
            tree->setCurrentItem(Item_At(tree, path));
            Settle(150);
            // The page as shown, then the whole contents of each of its scroll areas.
            const QString file = dir + QStringLiteral("/%1_%2").arg(QString::fromLatin1(language).toLower(),
                                                                     QString(path).replace(QLatin1Char('/'), QLatin1Char('_')));
            QWidget *page = window.Form()->stackedWidget;
            if (!page->grab().save(file + QStringLiteral(".png")))
                std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            int area = 0;
            for (QScrollArea *scroll : page->findChildren<QScrollArea *>())
                if (scroll->isVisible() && scroll->widget())
                    scroll->widget()->grab().save(file + QStringLiteral("_all%1.png").arg(area++));
        }
    }
    return 0;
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
    const QString mode = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString argument = argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString run_dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString page_shots = mode == QLatin1String("--page-shots") ? QDir(argument).absolutePath() : QString();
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

    if (mode == QLatin1String("--pages"))
        return Run_Page_Timings(QCoreApplication::applicationFilePath(), run_dir, argc >= 4 ? std::max(1, atoi(argv[3])) : 5);
    if (mode == QLatin1String("--page"))
        return Run_One_Page(argument);
    if (mode == QLatin1String("--memory"))
        return Run_Memory();
    if (!page_shots.isEmpty())
        return Run_Page_Shots(page_shots);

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
