#pragma once
// Access to the settings file "./Config/SYS_CONFIG.ini" (INI, relative to the current
// directory). The file is opened afresh for every access, so a change made by one part of the
// program is seen at once by every other. Keys are written as "GROUP/KEY".

#include <QString>
#include <QVariant>

namespace Sys_Config
{
QString File_Path();                                        // "./Config/SYS_CONFIG.ini"
QVariant Value(const QString &key, const QVariant &fallback = QVariant());
bool Contains(const QString &key);
int Int(const QString &key, int fallback = 0);              // absent or not a number: fallback
bool Bool(const QString &key, bool fallback = false);
QString Text(const QString &key, const QString &fallback = QString());
void Set_Value(const QString &key, const QVariant &value);  // written at once
}
