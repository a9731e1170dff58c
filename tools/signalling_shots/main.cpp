// Pictures of the signalling pages as the main window shows them, one per page and language:
//   cps_signalling_shots RUN_DIR SHOT_DIR [WIDTHxHEIGHT]
// Works in a private copy of the run folder (build/run), on its default data files.

#include "app/MainWindow.h"
#include "app/Program_Setup.h"
#include "image/Sys_Config.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace
{
void Copy_Run_Folder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
    QDir().mkpath(to + QStringLiteral("/Data Files"));
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cps_signalling_shots RUN_DIR SHOT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QString shots = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QSize size(1366, 768);
    if (argc >= 4) {
        const QStringList parts = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    QTemporaryDir work;
    Copy_Run_Folder(QString::fromLocal8Bit(argv[1]), work.path());
    QDir::setCurrent(work.path());
    QApplication app(argc, argv);
    Install_Font_Substitutions();
    MainWindow::Translation_Dir = work.path() + QStringLiteral("/Config");

    for (const char *language : {"CHINESE", "ENGLISH"}) {
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), QString::fromLatin1(language));
        MainWindow window;
        window.resize(size);
        window.show();
        Settle(1200);
        for (const char *page : {"DTMF", "2-TONE", "5-TONE"}) {
            const QList<QTreeWidgetItem *> items =
                window.Form()->treeWidget->findItems(QString::fromLatin1(page), Qt::MatchExactly | Qt::MatchRecursive);
            if (items.isEmpty())
                continue;
            window.Form()->treeWidget->setCurrentItem(items.first());
            Settle(300);
            const QString path = shots + QStringLiteral("/%1_%2.png")
                                             .arg(QString::fromLatin1(page).toLower().remove(QLatin1Char('-')),
                                                  QString::fromLatin1(language).toLower());
            if (!window.grab().save(path))
                std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            else
                std::printf("%s\n", qPrintable(path));
        }
    }
    return 0;
}
