#pragma once
// Builds the groups and rows of a settings form frame in code from a table: two columns of
// groups, each a header, a line and rows of label + control + line, with the frame's gaps and
// spacers. The frame itself (title block, scroll area) comes from the page's .ui file; every
// object name comes from the table, so the pages find their controls by name as usual.

#include "settings/core/Settings_Lists.h"

#include <QList>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QWidget;

enum class Row_Control { Combo, Check, Text, Checks };

struct Settings_Row
{
    const char *Layout;
    const char *Label;
    const char *Text;     // source text of the row label
    const char *Control;  // Checks: the first of Count boxes, named Control, Control_2, ...
    Row_Control Kind;
    const char *Line;
    int Control_Min = 0;  // 0: the group's widths (check boxes: no limits)
    int Control_Max = 0;
    int Count = 1;
};

struct Settings_Group
{
    const char *Layout;
    const char *Header;
    const char *Text;  // source text of the header
    const char *Line;
    QList<Settings_Row> Rows;
    bool Joins_Previous = false;  // continues the previous group's layout after a 20 px gap
};

struct Settings_Column
{
    const char *Layout;
    QList<Settings_Group> Groups;
};

struct Settings_Widths
{
    int Label_Min, Label_Max, Control_Min, Control_Max;
};

struct Settings_Form_Spec
{
    const char *Context;
    QList<Settings_Column> Columns;   // left, right
    QList<Settings_Widths> Widths;    // per group, in table order (one entry: every group)
    int Right_Spacer_Width = 40;
    const char *Inner_Layout = nullptr;  // holds the two columns when the content needs one
    bool Align_Top = false;
    bool Checks_Start_Checked = true;  // the form's state of its check boxes
};

// The gap under each group, in table order (null under a column's last group).
using Settings_Gaps = QList<QSpacerItem *>;

Settings_Gaps Build_Settings_Rows(QWidget *content, QBoxLayout *content_layout, const Settings_Form_Spec &spec);
void Retranslate_Settings_Rows(QWidget *page, const Settings_Form_Spec &spec);

// Empties and fills every combo box of the lists; each then shows its first item.
void Fill_Settings_Combos(QWidget *page, const QList<Combo_List> &lists);

// Shows or hides widgets by object name.
void Show_Settings_Widgets(QWidget *page, const QStringList &names, bool shown);
// The same for a group's widgets, sizing the gap under the group (20 x 20 when shown, else
// 0 x 0) and laying out the named layout that holds it again.
void Show_Settings_Group(QWidget *page, const QStringList &names, QSpacerItem *gap, const char *layout, bool shown);
