#include "app/core/Shell_Text.h"

#include <QByteArray>
#include <QCollator>
#include <QFileInfo>

namespace
{
const QCollator &Natural_Order()
{
    static const QCollator collator = [] {
        QCollator c(QLocale::c());
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}
}

bool Port_Menu_Less(const QString &a, const QString &b) { return Natural_Order().compare(a, b) < 0; }

QStringList Port_Menu_Candidates(const QStringList &scanned)
{
    QStringList candidates;
#ifdef Q_OS_WIN
    for (int number = 1; number <= 255; ++number) {
        const QString name = QStringLiteral("COM") + QString::number(number);
        if (scanned.contains(name))
            candidates.append(name);
    }
#else
    for (const QString &name : scanned)
        if (!name.isEmpty() && !candidates.contains(name))
            candidates.append(name);
    std::sort(candidates.begin(), candidates.end(), Port_Menu_Less);
#endif
    return candidates;
}

QString Decode_List_Name(const QString &hex, const QString &defaultName)
{
    QString digits = hex;
    digits.remove(QStringLiteral("000000"));
    digits.remove(QStringLiteral("FFFFFF"));
    QString name = QString::fromUtf8(QByteArray::fromHex(digits.toLatin1()));
    while (name.endsWith(QChar(0)))
        name.chop(1);
    return name.isEmpty() ? defaultName : name;
}

QString Data_File_Title_Name(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool Is_Data_File_Suffix(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("pf"), Qt::CaseInsensitive) == 0;
}
