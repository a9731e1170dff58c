#include "features/Feature_Frame_Style.h"

#include "widgets/Settings_Frame.h"

#include <QFont>
#include <QWidget>

namespace
{
void Dress(QWidget *w, const QString &sheet, const QFont &font)
{
    w->setStyleSheet(sheet);
    w->setFont(font);
}
}  // namespace

void Apply_Feature_Frame_Style(QWidget *page)
{
    if (!page)
        return;
    using namespace Settings_Frame;
    const QString editor = Line_Edit_Style() + Disabled_Editor_Style();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const QString role = w->property("frameRole").toString();
        if (role == QLatin1String("title"))
            Dress(w, Title_Label_Style(), Title_Font());
        else if (role == QLatin1String("section"))
            Dress(w, Group_Header_Style(), Group_Header_Font(12));
        else if (role == QLatin1String("subsection"))
            Dress(w, Group_Header_Style(180), Group_Header_Font(11));
        else if (role == QLatin1String("row"))
            Dress(w, Row_Label_Style(), Row_Font());
        else if (role == QLatin1String("field"))
            Dress(w, Combo_Box_Style() + editor, Row_Font());
        else if (role == QLatin1String("preset"))
            Dress(w, editor, Code_Font(QStringLiteral("Segoe UI")));
        else if (role == QLatin1String("check"))
            w->setFont(Check_Font());
        else if (role == QLatin1String("note"))
            Dress(w, QStringLiteral("color: rgb(200, 30, 30); background: transparent;"), Row_Font());
        else if (role == QLatin1String("blank"))
            w->setStyleSheet(QStringLiteral("background: transparent;"));
    }
}
