/*
 * Builds Qt style sheet strings for table headers and context menus. Plain header sections are
 * translucent black with cyan text; checked ones turn opaque with white text and a thicker,
 * rounder border. Edged headers pair a solid cyan edge with a fading gradient edge. A menu and a
 * list share one item padding, selection and disabled look. Each function returns a fresh string
 * and keeps no state, so calls may come in any order.
 */
#include "widgets/Table_Style.h"

namespace Table_Style
{
// The eight values fill %1 to %8 in order: the first four pad the plain section, the last four the
// checked one. Row_Header_Style passes 8,0,0,0 twice, so text sits 8px from the left in both
// states.
QString Header_Section_Style(int left, int right, int top, int bottom, int checked_left, int checked_right,
                             int checked_top, int checked_bottom)
{
    return QStringLiteral("QHeaderView::section{background-color: rgba(0,0,0, 70%); color: rgba(56,245,250, 100%); "
                          "padding-left: %1px; padding-right: %2px; padding-top: %3px; padding-bottom: %4px; "
                          "border-radius: 4px; border: 1px solid white;}"
                          "QHeaderView::section:checked{background-color: rgba(0,0,0, 100%); color: rgba(255,255,255, "
                          "100%); padding-left: %5px; padding-right: %6px; padding-top: %7px; padding-bottom: %8px; "
                          "border-radius: 6px; border: 2px solid white;}")
        .arg(left)
        .arg(right)
        .arg(top)
        .arg(bottom)
        .arg(checked_left)
        .arg(checked_right)
        .arg(checked_top)
        .arg(checked_bottom);
}

QString Row_Header_Style() { return Header_Section_Style(8, 0, 0, 0, 8, 0, 0, 0); }

QString Name_List_Header_Style() { return Header_Section_Style(10, 10, 0, 0, 10, 10, 0, 0); }

// The padding text is spliced whole into the plain rule, so it must be complete declarations such
// as "padding-left: 4px;". The checked rule sets no padding of its own.
QString Steady_Header_Style(const QString &padding)
{
    return QStringLiteral("QHeaderView::section { background-color: rgba(0, 0, 0, 70%); color: rgba(56, 245, 250, 255);"
                          " border: 1px solid white; border-radius: 4px; %1 }"
                          "QHeaderView::section:checked { background-color: rgba(0, 0, 0, 100%);"
                          " color: rgba(255, 255, 255, 100%); border: 2px solid white; border-radius: 6px; }")
        .arg(padding);
}

QString Edged_Row_Header_Style()
{
    // The bottom border fades from transparent at the left to solid cyan at the right.
    return QStringLiteral(
        "QHeaderView::section { background-color: rgb(0, 0, 0); color: rgb(56, 245, 250); padding-left: 6px; "
        "border: none; border-right: 2px solid rgb(56, 245, 250); border-bottom: 2px solid qlineargradient(x1:0, y1:0, "
        "x2:1, y2:0, stop:0 rgba(56, 245, 250, 0), stop:1 rgba(56, 245, 250, 255)); }");
}

QString Edged_Column_Header_Style()
{
    // The right border runs from solid cyan at the bottom (y1:1) to transparent at the top.
    return QStringLiteral(
        "QHeaderView::section { background-color: rgb(0, 0, 0); color: rgb(56, 245, 250); padding-left: 4px; "
        "padding-right: 4px; border: none; border-bottom: 2px solid rgb(56, 245, 250); border-right: 2px solid "
        "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgba(56, 245, 250, 255), stop:1 rgba(56, 245, 250, 0)); }");
}

namespace
{
// These fragments go into both the menu and the list sheet, so that both show their items alike.
const char Item_Padding[] = "padding: 8px 16px;";
const char Item_Selected[] = "background-color: rgb(76, 76, 76);color: rgb(56, 245, 250);";
const char Item_Disabled[] = "color: rgb(175, 175, 175);";
}

QString Context_Menu_Style()
{
    return QStringLiteral("QMenu {background-color: white;border: 1px solid white;}"
                          "QMenu::item {background-color: transparent;%1margin: 0px 0px;}"
                          "QMenu::item:selected {%2}"
                          "QMenu::item:disabled {background-color: transparent;%3}")
        .arg(QLatin1String(Item_Padding), QLatin1String(Item_Selected), QLatin1String(Item_Disabled));
}

QString Context_Menu_List_Style()
{
    // %2 is used twice, so a hovered item looks the same as a selected one.
    return QStringLiteral("QListWidget {background-color: white;border: none;outline: none;}"
                          "QListWidget::item {%1border: none;}"
                          "QListWidget::item:selected {%2}"
                          "QListWidget::item:hover {%2}"
                          "QListWidget::item:disabled {%3}")
        .arg(QLatin1String(Item_Padding), QLatin1String(Item_Selected), QLatin1String(Item_Disabled));
}
}
