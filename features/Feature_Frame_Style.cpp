/*
 * Gives each widget of a feature page the font that matches its "frameRole" property, after making
 * sure the page carries the shared sheet. Roles without a case here, such as blank, and widgets
 * without the property keep the font they had.
 */
#include "features/Feature_Frame_Style.h"

#include "widgets/Settings_Frame.h"

#include <QFont>
#include <QWidget>

// The sheets of the roles are in the page sheet; here the fonts.
void Apply_Feature_Frame_Style(QWidget *page)
{
    // A null page is ignored and nothing is styled.
    if (!page)
        return;
    using namespace Settings_Frame;
    Ensure_Page_Sheet(page);
    // findChildren searches recursively by default, so widgets nested in group boxes or layouts
    // inside the page are reached too.
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const QString role = w->property("frameRole").toString();
        if (role == QLatin1String("title"))
            w->setFont(Title_Font());
        else if (role == QLatin1String("section"))
            w->setFont(Group_Header_Font(12));
        else if (role == QLatin1String("subsection"))
            w->setFont(Group_Header_Font(11));
        else if (role == QLatin1String("row") || role == QLatin1String("field"))
            w->setFont(Row_Font());
        else if (role == QLatin1String("preset"))
            w->setFont(Code_Font(QStringLiteral("Segoe UI")));
        else if (role == QLatin1String("check"))
            w->setFont(Check_Font());
        else if (role == QLatin1String("note"))
            w->setFont(Row_Font());
    }
}
