/*
 * Copies the program's run folder into the fixture's temporary directory and answers the program's
 * dialogs from queues. The constructor copies each of Config, Default, PIC and "Data Files" that
 * the run folder has and creates the others empty. It then makes the copy the current directory
 * until the destructor restores the old one. Each Scripted_Asker dialog first records what it was
 * asked, then takes the next queued answer or falls back.
 */
#include "tests/common/Test_Run_Folder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{
void Copy_Tree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // Each entry's path relative to `from` is appended to `to`, so from/x/y.ini is copied to
        // to/x/y.ini; directories, empty ones included, are made with mkpath.
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        if (QFileInfo(src).isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}
}

Test_Run_Folder::Test_Run_Folder()
    : Old_Current(QDir::currentPath())
{
    const QDir run(Run_Dir());
    for (const char *sub : {"Config", "Default", "PIC", "Data Files"}) {
        const QString name = QString::fromLatin1(sub);
        if (run.exists(name))
            Copy_Tree(run.filePath(name), Dir.filePath(name));
        else
            QDir().mkpath(Dir.filePath(name));
    }
    QDir::setCurrent(Dir.path());
}

Test_Run_Folder::~Test_Run_Folder() { QDir::setCurrent(Old_Current); }

QMessageBox::StandardButton Scripted_Asker::Message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                    const QString &text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    Messages.append({icon, title, text, buttons});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    // With no queued answer the default button wins; without one, Ok is returned only if offered,
    // so Yes|No with no default returns NoButton.
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return (buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

QString Scripted_Asker::Open_File_Name(QWidget *, const QString &caption, const QString &, const QString &)
{
    File_Captions.append(caption);
    return File_Names.isEmpty() ? QString() : File_Names.takeFirst();
}

QString Scripted_Asker::Save_File_Name(QWidget *, const QString &caption, const QString &, const QString &)
{
    File_Captions.append(caption);
    return File_Names.isEmpty() ? QString() : File_Names.takeFirst();
}
