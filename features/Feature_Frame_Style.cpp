#include "features/Feature_Frame_Style.h"

#include "widgets/Settings_Frame.h"

#include <QFont>
#include <QWidget>

namespace
{
const char kEditor_Style[] = "QLineEdit { color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); border: none; }";
// Editors the page turns off must look off: the frame's sheets give every state one colour.
const char kDisabled_Style[] =
    "QLineEdit:disabled, QComboBox:disabled { color: rgb(150, 150, 150); background-color: rgb(235, 235, 235); }";

QString Sub_Header_Style()
{
    return Settings_Frame::Group_Header_Style()
        .replace(QStringLiteral("rgba(85, 0, 180, 255)"), QStringLiteral("rgba(85, 0, 180, 180)"))
        .replace(QStringLiteral("rgba(255, 255, 255, 255)"), QStringLiteral("rgba(255, 255, 255, 180)"));
}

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
    const QFont yahei(QStringLiteral("Microsoft YaHei"), 11);
    QFont title(QStringLiteral("微软雅黑"), 14);
    title.setBold(true);
    QFont preset(QStringLiteral("Segoe UI"), 10);
    preset.setBold(true);
    QFont section = page->font();
    section.setPointSize(12);
    QFont sub_section = page->font();
    sub_section.setPointSize(11);
    QFont check = page->font();
    check.setPointSize(9);
    const QString editor = QString::fromLatin1(kEditor_Style) + QString::fromLatin1(kDisabled_Style);
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const QString role = w->property("frameRole").toString();
        if (role == QLatin1String("title"))
            Dress(w, Settings_Frame::Title_Label_Style(), title);
        else if (role == QLatin1String("section"))
            Dress(w, Settings_Frame::Group_Header_Style(), section);
        else if (role == QLatin1String("subsection"))
            Dress(w, Sub_Header_Style(), sub_section);
        else if (role == QLatin1String("row"))
            Dress(w, Settings_Frame::Row_Label_Style(), yahei);
        else if (role == QLatin1String("field"))
            Dress(w, Settings_Frame::Combo_Box_Style() + editor, yahei);
        else if (role == QLatin1String("preset"))
            Dress(w, editor, preset);
        else if (role == QLatin1String("check"))
            w->setFont(check);
        else if (role == QLatin1String("blank"))
            w->setStyleSheet(QStringLiteral("background: transparent;"));
    }
}

void Style_Feature_Scroll_Bars(QScrollArea *area)
{
    Settings_Frame::Apply_Scroll_Bar_Styles(area);
}
