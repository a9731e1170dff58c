/*
 * Cleans and cuts names. Control characters and line or paragraph separators are found by Unicode
 * category and dropped. A cut that would split a surrogate pair keeps one unit fewer.
 */
#include "image/Name_Text.h"

#include <algorithm>

bool Is_Name_Control_Char(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

QString Strip_Name_Control_Chars(const QString &name)
{
    const auto unwanted = Is_Name_Control_Char;
    // When nothing needs dropping, the name is returned as given, without building a new string.
    if (std::none_of(name.begin(), name.end(), unwanted))
        return name;
    QString clean;
    clean.reserve(name.size());
    for (QChar c : name)
        if (!unwanted(c))
            clean += c;
    return clean;
}

QString Cut_Name_Units(const QString &name, int units)
{
    // A negative count or one at or past the length returns the whole name.
    if (units < 0 || units >= name.size())
        return name;
    // For "a" followed by one emoji (three units), units = 2 would end between the high and low
    // surrogate, so the cut keeps 1.
    if (units > 0 && name.at(units - 1).isHighSurrogate() && name.at(units).isLowSurrogate())
        --units;
    return name.left(units);
}
