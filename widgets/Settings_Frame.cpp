#include "widgets/Settings_Frame.h"

#include <QScrollArea>
#include <QScrollBar>

namespace Settings_Frame
{
QString Title_Label_Style()
{
    return QStringLiteral(
        "QLabel { color: rgb(255, 255, 255); border: none;"
        " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
        " stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255),"
        " stop:1 rgba(255, 255, 255, 255)); }");
}

QString Group_Header_Style()
{
    return QStringLiteral(
        "QLabel { color: rgb(255, 255, 255); padding: 2px;"
        " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
        " stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255)); }");
}

QString Row_Label_Style()
{
    return QStringLiteral("QLabel { color: rgb(56, 245, 250); background-color: rgba(76, 76, 76, 255); }");
}

QString Combo_Box_Style()
{
    return QStringLiteral("QComboBox { color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); border: none; }");
}

QString Vertical_Scroll_Bar_Style(int top_padding, int top_margin)
{
    return QStringLiteral(
               "QScrollBar:vertical { border: none; border-radius: 0px; width: 12px;"
               " background: transparent; padding: 0px; margin: 0px; padding-top: %1px; margin-top: %2px; }"
               "QScrollBar::handle:vertical { border: none; border-radius: 4px;"
               " background: rgba(200, 200, 200, 255); width: 8px; min-height: 60px; margin: 2px; }"
               "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed {"
               " background: rgba(0, 0, 0, 255); }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { border: none; height: 0px; }"
               "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: none; }")
        .arg(top_padding)
        .arg(top_margin);
}

QString Horizontal_Scroll_Bar_Style()
{
    return QStringLiteral(
        "QScrollBar:horizontal { border: none; border-radius: 0px; height: 12px;"
        " background: transparent; padding: 0px; margin: 0px; }"
        "QScrollBar::handle:horizontal { border: none; border-radius: 4px;"
        " background: rgba(200, 200, 200, 255); height: 8px; min-width: 60px; margin: 2px; }"
        "QScrollBar::handle:horizontal:hover, QScrollBar::handle:horizontal:pressed {"
        " background: rgba(0, 0, 0, 255); }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { border: none; height: 0px; width: 0px; }"
        "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { border: none; }");
}

void Apply_Scroll_Bar_Styles(QScrollArea *area)
{
    if (!area)
        return;
    area->verticalScrollBar()->setStyleSheet(Vertical_Scroll_Bar_Style(0, 0));
    area->horizontalScrollBar()->setStyleSheet(Horizontal_Scroll_Bar_Style());
}
}
