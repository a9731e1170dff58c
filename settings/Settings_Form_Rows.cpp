/*
 * Turns a Settings_Form_Spec into widgets: columns of groups, each made of a header and rows of a
 * caption plus a combo box, a line edit or check boxes, all named from the spec so that pages find
 * them with findChild. Build_Settings_Rows returns one gap per group, in spec order across
 * columns. Pages keep these gaps and pass them to Show_Settings_Group to close the space of a
 * hidden group. Fill_Settings_Combos and the show helpers work by the same names and skip any name
 * they do not find.
 */
#include "settings/Settings_Form_Rows.h"

#include "widgets/Settings_Frame.h"
#include "widgets/Settings_Rows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>

namespace
{
// Every row control and caption is 22 pixels high; 20 is both the gap between groups and the size
// Show_Settings_Group gives a shown gap.
constexpr int kRow_Height = 22;
constexpr int kGroup_Gap = 20;

QSpacerItem *Gap() { return new QSpacerItem(kGroup_Gap, kGroup_Gap, QSizePolicy::Minimum, QSizePolicy::Fixed); }

QString Box_Name(const Settings_Row &row, int i)
{
    // The first control keeps the spec name and later ones get a suffix counting from 2: with
    // Control "checkBox_12" and Count 3, the names are checkBox_12, checkBox_12_2 and
    // checkBox_12_3.
    return i == 0 ? QLatin1String(row.Control) : QStringLiteral("%1_%2").arg(QLatin1String(row.Control)).arg(i + 1);
}

void Add_Row(Settings_Rows &rows, QVBoxLayout *group, const Settings_Row &row, const Settings_Widths &w, bool checked)
{
    QWidget *content = rows.Parent();
    QLabel *label = rows.Caption(row.Label, {w.Label_Min, kRow_Height}, {w.Label_Max, kRow_Height}, QSizePolicy::Preferred);
    QList<QWidget *> controls;
    // A nonzero per-row width wins over the group's widths.
    const int min = row.Control_Min ? row.Control_Min : w.Control_Min;
    const int max = row.Control_Max ? row.Control_Max : w.Control_Max;
    switch (row.Kind) {
    case Row_Control::Combo: {
        auto *box = new QComboBox(content);
        box->setObjectName(QLatin1String(row.Control));
        box->setMinimumSize(min, kRow_Height);
        box->setMaximumSize(max, kRow_Height);
        box->setFont(Settings_Frame::Row_Font());
        box->setStyleSheet(Settings_Frame::Combo_Box_Style());
        box->setEditable(false);
        controls << box;
        break;
    }
    case Row_Control::Text: {
        auto *edit = new QLineEdit(content);
        edit->setObjectName(QLatin1String(row.Control));
        edit->setMinimumWidth(min);
        edit->setMaximumSize(max, kRow_Height);
        edit->setFrame(false);
        QFont font(QStringLiteral("Segoe UI"));
        font.setPointSize(12);
        edit->setFont(font);
        // Framed like every other edit of the pages, so an empty field still reads as a field.
        edit->setStyleSheet(Settings_Frame::Line_Edit_Style() + QStringLiteral("QLineEdit { font: 12pt \"Segoe UI\"; }"));
        controls << edit;
        break;
    }
    case Row_Control::Check:
    case Row_Control::Checks:
        for (int i = 0; i < row.Count; ++i) {
            auto *check = new QCheckBox(content);
            check->setObjectName(Box_Name(row, i));
            check->setChecked(checked);
            // Check boxes are sized only from the row itself, never from the group widths.
            if (row.Control_Min) {
                check->setMinimumWidth(row.Control_Min);
                check->setMaximumSize(row.Control_Max, kRow_Height);
            }
            controls << check;
        }
        break;
    }
    rows.Setting_Row(group, row.Layout, label, controls, row.Line);
}
}

Settings_Gaps Build_Settings_Rows(QWidget *content, QBoxLayout *content_layout, const Settings_Form_Spec &spec)
{
    Settings_Gaps gaps;
    Settings_Rows rows(content);
    QBoxLayout *columns = content_layout;
    if (spec.Inner_Layout) {
        auto *inner = new QHBoxLayout();
        inner->setSpacing(0);
        inner->setObjectName(QLatin1String(spec.Inner_Layout));
        content_layout->addLayout(inner);
        columns = inner;
    }
    if (spec.Align_Top)
        content_layout->setAlignment(Qt::AlignTop);
    int group_index = 0;
    for (int c = 0; c < spec.Columns.size(); ++c) {
        const Settings_Column &column = spec.Columns.at(c);
        if (c > 0)
            columns->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        auto *column_layout = new QVBoxLayout();
        column_layout->setSpacing(0);
        column_layout->setObjectName(QLatin1String(column.Layout));
        columns->addLayout(column_layout);
        QVBoxLayout *group_layout = nullptr;
        for (int g = 0; g < column.Groups.size(); ++g, ++group_index) {
            const Settings_Group &group = column.Groups.at(g);
            // Widths are picked by group index across columns and clamp to the last entry: with
            // three entries, groups 3 and later all use entry 2, and with one entry every group
            // shares it.
            const Settings_Widths &w = spec.Widths.at(qMin(group_index, int(spec.Widths.size()) - 1));
            // A group joins the previous group's layout only within the same column: group_layout
            // is reset for each column, so a first group that asks to join still gets its own
            // layout.
            if (!group.Joins_Previous || !group_layout) {
                group_layout = new QVBoxLayout();
                group_layout->setSpacing(0);
                group_layout->setObjectName(QLatin1String(group.Layout));
                column_layout->addLayout(group_layout);
            }
            rows.Header(group_layout, group.Header, group.Line);
            for (const Settings_Row &row : group.Rows)
                Add_Row(rows, group_layout, row, w, spec.Checks_Start_Checked);

            // Every group except a column's last gets a gap. The gap goes inside the current group
            // layout when the next group joins it, and otherwise into the column between the two
            // group layouts.
            const bool last = g + 1 == column.Groups.size();
            QSpacerItem *gap = last ? nullptr : Gap();
            if (gap) {
                if (column.Groups.at(g + 1).Joins_Previous)
                    group_layout->addItem(gap);
                else
                    column_layout->addItem(gap);
            }
            // The null for a last group is appended too, so gaps stays indexed by group: two
            // columns of three groups give nulls at 2 and 5.
            gaps << gap;
        }
        // An expanding spacer at the foot of each column pushes its groups to the top.
        column_layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    }
    content_layout->addItem(new QSpacerItem(spec.Right_Spacer_Width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return gaps;
}

void Retranslate_Settings_Rows(QWidget *page, const Settings_Form_Spec &spec)
{
    QList<Form_Text> texts;
    for (const Settings_Column &column : spec.Columns)
        for (const Settings_Group &group : column.Groups) {
            // The header and each row label go to Apply_Form_Texts with the spec's context, in
            // spec order.
            texts.append(Form_Text{group.Header, group.Text});
            for (const Settings_Row &row : group.Rows) {
                texts.append(Form_Text{row.Label, row.Text});
                // The check boxes carry no text of their own: the row label names them.
                if (row.Kind == Row_Control::Check || row.Kind == Row_Control::Checks)
                    for (int i = 0; i < row.Count; ++i)
                        if (auto *check = page->findChild<QCheckBox *>(Box_Name(row, i)))
                            check->setText(QString());
            }
        }
    Apply_Form_Texts(page, spec.Context, texts);
}

void Fill_Settings_Combos(QWidget *page, const QList<Combo_List> &lists)
{
    for (const Combo_List &list : lists)
        for (const QString &name : list.Widgets)
            if (auto *box = page->findChild<QComboBox *>(name)) {
                // clear drops the current choice, so callers that need it, as the sounds page does
                // for its gain boxes, must save and restore it around the fill.
                box->clear();
                box->addItems(list.Items);
                Fit_Combo_To_Items(box);
            }
}

void Show_Settings_Widgets(QWidget *page, const QStringList &names, bool shown)
{
    for (const QString &name : names)
        if (auto *w = page->findChild<QWidget *>(name))
            w->setVisible(shown);
}

void Show_Settings_Group(QWidget *page, const QStringList &names, QSpacerItem *gap, const char *layout, bool shown)
{
    Show_Settings_Widgets(page, names, shown);
    if (gap) {
        const int size = shown ? kGroup_Gap : 0;
        // Showing gives a 20 by 20 gap; hiding gives 0 by 0, which takes away the group's spacing
        // along with its widgets.
        gap->changeSize(size, size, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The named layout is invalidated so that it recomputes its geometry with the new gap size.
    if (auto *box = page->findChild<QBoxLayout *>(QLatin1String(layout)))
        box->invalidate();
}
