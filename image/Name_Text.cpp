#include "image/Name_Text.h"

#include <algorithm>

QString Strip_Name_Control_Chars(const QString &name)
{
    auto unwanted = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
    };
    if (std::none_of(name.begin(), name.end(), unwanted))
        return name;
    QString clean;
    clean.reserve(name.size());
    for (QChar c : name)
        if (!unwanted(c))
            clean += c;
    return clean;
}
