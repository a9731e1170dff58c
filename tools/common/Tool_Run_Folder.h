#pragma once
// What the window tools share: a private copy of the run folder to work in, and a wait that
// keeps the event loop turning (fades, timers, first layouts) without spinning on a sleep.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

inline void Copy_Run_Folder(const QString &folder, const QString &to)
{
    const QString from = QDir(folder).absolutePath();  // relative paths would land one level too deep
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
    QDir().mkpath(to + QStringLiteral("/Data Files"));
}

inline void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
