/*
 * Port_Menu_Candidates picks and orders the port names for the menu, sorting with Port_Menu_Less
 * outside Windows. The two file helpers only look at path text: one takes what follows the last
 * forward slash, the other tests the suffix after the last dot.
 */
#include "app/core/Shell_Text.h"

#include <QByteArray>
#include <QFileInfo>

namespace
{
// The digits of a number without leading zeros ("0" stays "0").
QStringView Significant_Digits(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits;
}
}

bool Port_Menu_Less(const QString &a, const QString &b)
{
    // Natural order: runs of digits compare by value, everything else character by character.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            const QStringView numberA = Significant_Digits(QStringView(a).mid(i, endA - i));
            const QStringView numberB = Significant_Digits(QStringView(b).mid(j, endB - j));
            // After leading zeros are dropped, a shorter digit run is the smaller number, so
            // "ttyUSB2" sorts before "ttyUSB10"; runs of equal length compare as text, which
            // matches numeric order.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA;
            j = endB;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    // When one name runs out first, the one with less left over is smaller; "COM02" against "COM2"
    // leaves nothing on either side, so neither stands first.
    return a.size() - i < b.size() - j;
}

QStringList Port_Menu_Candidates(const QStringList &scanned)
{
    QStringList candidates;
#ifdef Q_OS_WIN
    // Walking the numbers rather than the list orders the menu by number and drops duplicates and
    // any name outside COM1 to COM255.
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

QString Data_File_Title_Name(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool Is_Data_File_Suffix(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("pf"), Qt::CaseInsensitive) == 0;
}
