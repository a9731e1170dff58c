#pragma once
// The one place where the program asks the user something or tells a result: message boxes,
// file dialogs and yes/no questions. Tests install their own asker to answer them headless.

#include <QColor>
#include <QMessageBox>
#include <QString>

class QWidget;

class User_Asker
{
public:
    virtual ~User_Asker() = default;

    // A message box with the given icon, buttons and default button (NoButton: none);
    // returns the button chosen.
    virtual QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    virtual QString Open_File_Name(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    virtual QString Save_File_Name(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    // A colour dialog without the alpha option; an invalid colour when cancelled.
    virtual QColor Color(QWidget *parent, const QColor &initial, const QString &title);

    // The asker in use; the default shows real dialogs. Install(nullptr) restores the default.
    static User_Asker *Current();
    static void Install(User_Asker *asker);

    // Shorthands used by the pages.
    static void Warning(QWidget *parent, const QString &title, const QString &text);  // Ok, no default
    static void About(QWidget *parent, const QString &title, const QString &text);    // Ok
    static bool Question(QWidget *parent, const QString &title, const QString &text); // Yes/No, true on Yes
};
