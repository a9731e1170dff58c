/*
 * Reads and writes keys of the INI settings file. It builds a QSettings for every call, so no
 * value is cached between calls. The typed getters all go through Value and fall back when the key
 * is absent.
 */
#include "image/Sys_Config.h"

#include <QSettings>

namespace Sys_Config
{
QString File_Path() { return QStringLiteral("./Config/SYS_CONFIG.ini"); }

QVariant Value(const QString &key, const QVariant &fallback)
{
    QSettings settings(File_Path(), QSettings::IniFormat);
    return settings.value(key, fallback);
}

bool Contains(const QString &key)
{
    QSettings settings(File_Path(), QSettings::IniFormat);
    return settings.contains(key);
}

int Int(const QString &key, int fallback)
{
    bool ok = false;
    // An absent key gives an invalid QVariant whose toInt fails, so an absent key and non-numeric
    // text both give the fallback.
    const int v = Value(key).toInt(&ok);
    return ok ? v : fallback;
}

bool Bool(const QString &key, bool fallback)
{
    const QVariant v = Value(key);
    // A present key is converted whatever its text; the fallback applies only when the key is
    // absent.
    return v.isValid() ? v.toBool() : fallback;
}

QString Text(const QString &key, const QString &fallback)
{
    const QVariant v = Value(key);
    return v.isValid() ? v.toString() : fallback;
}

void Set_Value(const QString &key, const QVariant &value)
{
    QSettings settings(File_Path(), QSettings::IniFormat);
    settings.setValue(key, value);
    // The sync writes the file before returning, so the next QSettings opened by any getter sees
    // the value.
    settings.sync();
}
}
