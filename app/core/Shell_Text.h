#pragma once
// Small text rules of the main window, kept apart from the widgets so they are tested alone.

#include <QString>
#include <QStringList>

// The ports the port menu lists, in menu order. On Windows only COM1 to COM255, by number; on
// other systems every recognised port under the system's name, in natural order.
QStringList Port_Menu_Candidates(const QStringList &scanned);
// True when port a stands before port b in the menu.
bool Port_Menu_Less(const QString &a, const QString &b);

// The file name part of a data-file path: everything after the last "/".
QString Data_File_Title_Name(const QString &path);

// True for a name whose suffix is "pf" in any letter case.
bool Is_Data_File_Suffix(const QString &path);
