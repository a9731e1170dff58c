#pragma once
// Test fixtures shared by every test executable.
//
// Test_Run_Folder: a private copy of the program's run folder (Config, Default, PIC,
// "Data Files") in a temporary directory, made the current directory for the test's life,
// so that "./Config/SYS_CONFIG.ini" and TempFile.Dat are the test's own.
//
// Scripted_Asker: answers the program's questions from a queue and records what was asked.

#include <QDir>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "widgets/User_Asker.h"

class Test_Run_Folder
{
public:
    Test_Run_Folder();
    ~Test_Run_Folder();
    QString Path() const { return Dir.path(); }
    QString File(const QString &name) const { return Dir.filePath(name); }
    static QString Run_Dir() { return QStringLiteral(CPS_RUN_DIR); }
    static QString Test_Data(const QString &name) { return QStringLiteral(CPS_TEST_DATA_DIR "/") + name; }

private:
    QTemporaryDir Dir;
    QString Old_Current;
};

class Scripted_Asker : public User_Asker
{
public:
    struct Asked
    {
        QMessageBox::Icon Icon;
        QString Title;
        QString Text;
        QMessageBox::StandardButtons Buttons;
    };
    QList<QMessageBox::StandardButton> Answers;  // taken in order; empty: the default button, else Ok
    QStringList File_Names;                      // taken in order by the file dialogs; empty: ""
    QList<Asked> Messages;                       // every message box shown
    QStringList File_Captions;                   // every file dialog shown
    QList<QColor> Colors;                        // taken in order by the colour dialog; empty: cancelled

    Scripted_Asker() { User_Asker::Install(this); }
    ~Scripted_Asker() override { User_Asker::Install(nullptr); }

    QMessageBox::StandardButton Message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString Open_File_Name(QWidget *, const QString &caption, const QString &, const QString &) override;
    QString Save_File_Name(QWidget *, const QString &caption, const QString &, const QString &) override;
    QColor Color(QWidget *, const QColor &, const QString &) override
    {
        return Colors.isEmpty() ? QColor() : Colors.takeFirst();
    }
};
