/*
 * For each of four Windows family names, registers the same three installed families as
 * substitutes, tried in list order when the named family is missing.
 */
#include "app/Program_Setup.h"

#include <QFont>
#include <QStringList>

void Install_Font_Substitutions()
{
    const QStringList installed = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("DejaVu Sans")};
    for (const char *windowsFont : {"Microsoft YaHei", "Segoe UI", "\u5FAE\u8F6F\u96C5\u9ED1", "Microsoft YaHei UI"})
        QFont::insertSubstitutions(QString::fromUtf8(windowsFont), installed);
}
