/*
 * Sends the dialogs reached through Current() to one replaceable object, so a subclass installed
 * with Install can answer instead of the real Qt dialogs. The base virtual methods only forward to
 * QMessageBox, QFileDialog and QColorDialog. The static shorthands fix the icon and buttons and go
 * through Current() each time, so an install takes effect on the next call. The installed pointer
 * is only stored, never deleted here.
 */
#include "widgets/User_Asker.h"

#include <QColorDialog>
#include <QFileDialog>

namespace
{
User_Asker *Default_Asker()
{
    // A function-local static, so the default asker is built on first use and lives until program
    // exit.
    static User_Asker asker;
    return &asker;
}
// Null means nothing is installed and Current() falls back to the default.
User_Asker *Installed_Asker = nullptr;
}

QMessageBox::StandardButton User_Asker::Message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec() returns the clicked standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString User_Asker::Open_File_Name(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString User_Asker::Save_File_Name(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QColor User_Asker::Color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

User_Asker *User_Asker::Current() { return Installed_Asker ? Installed_Asker : Default_Asker(); }

void User_Asker::Install(User_Asker *asker) { Installed_Asker = asker; }

void User_Asker::Warning(QWidget *parent, const QString &title, const QString &text)
{
    Current()->Message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void User_Asker::About(QWidget *parent, const QString &title, const QString &text)
{
    Current()->Message(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool User_Asker::Question(QWidget *parent, const QString &title, const QString &text)
{
    // The default is No, so pressing Enter does not confirm, and any result other than Yes gives
    // false.
    return Current()->Message(parent, QMessageBox::Question, title, text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
