/*
 * Turns translation sources into combo-box item lists: plain texts, a number template filled from
 * a list or a stepped range, and texts made in code. Every text goes through
 * QCoreApplication::translate in the context given.
 */
#include "settings/core/Settings_Lists.h"

QStringList Tr_Items(const char *context, std::initializer_list<const char *> texts)
{
    QStringList items;
    for (const char *text : texts)
        items << QCoreApplication::translate(context, text);
    return items;
}

QStringList Tr_Numbers(const char *context, const char *pattern, std::initializer_list<int> numbers)
{
    const QString tr = QCoreApplication::translate(context, pattern);
    QStringList items;
    for (int n : numbers)
        items << tr.arg(n);
    return items;
}

// The range includes both ends: first 1, last 9, step 1 gives nine items, 1 through 9.
QStringList Tr_Number_Range(const char *context, const char *pattern, int first, int last, int step)
{
    const QString tr = QCoreApplication::translate(context, pattern);
    QStringList items;
    for (int n = first; n <= last; n += step)
        items << tr.arg(n);
    return items;
}

QStringList Tr_Texts(const char *context, const QStringList &texts)
{
    QStringList items;
    for (const QString &text : texts)
        items << QCoreApplication::translate(context, text.toUtf8().constData());
    return items;
}
