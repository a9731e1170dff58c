/*
 * Holds the frame's style sheets and fonts as functions, and folds most of the sheets into one
 * page sheet whose selectors are narrowed to a "frameRole" dynamic property. Page_Sheet builds
 * that text once by rewriting each sheet's type selectors. Set_Page_Sheet appends it to a host's
 * own sheet and marks the host. Ensure_Page_Sheet walks up from a widget to a marked ancestor, or
 * else gives the sheet to the topmost one. Take_Role joins these: it ensures the sheet, sets the
 * role and repolishes a widget that is already polished.
 */
#include "widgets/Settings_Frame.h"
#include "widgets/Table_Helpers.h"
#include "widgets/Table_Style.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QWidget>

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

// The alpha fills both gradient stops, so at 180 the whole ground, violet end and white end alike,
// is partly see-through while the white text stays opaque.
QString Group_Header_Style(int alpha)
{
    return QStringLiteral(
               "QLabel { color: rgb(255, 255, 255); padding: 2px;"
               " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
               " stop:0 rgba(85, 0, 180, %1), stop:1 rgba(255, 255, 255, %1)); }")
        .arg(alpha);
}

QString Row_Label_Style()
{
    return QStringLiteral("QLabel { color: rgb(56, 245, 250); background-color: rgba(76, 76, 76, 255); }");
}

QString Clear_Row_Label_Style()
{
    return QStringLiteral("QLabel { color: rgb(56, 245, 250); background-color: rgba(76, 76, 76, 0); }");
}

QString Focus_Style()
{
    return QStringLiteral("QComboBox:focus, QCheckBox:focus { background-color: rgb(204, 229, 255); }"
                          "QLineEdit:focus { border: 1px solid rgb(85, 0, 180); }");
}

QString Combo_Box_Style()
{
    return QStringLiteral("QComboBox { color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); border: none; }"
                          "QComboBox:focus { background-color: rgb(204, 229, 255); }");
}

QString Framed_Combo_Box_Style()
{
    return QStringLiteral("QComboBox { color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); }"
                          "QComboBox:focus { background-color: rgb(204, 229, 255); }");
}

QString Line_Edit_Style()
{
    return QStringLiteral(
        "QLineEdit { color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); border: 1px solid rgb(160, 160, 160); }"
        "QLineEdit:focus { border: 1px solid rgb(85, 0, 180); }");
}

QString Line_Style() { return QStringLiteral("color: rgb(200, 200, 200);"); }

QString Disabled_Editor_Style()
{
    return QStringLiteral(
        "QLineEdit:disabled, QComboBox:disabled { color: rgb(150, 150, 150); background-color: rgb(235, 235, 235); }");
}

void Apply_Scroll_Bar_Styles(QAbstractScrollArea *area)
{
    // A null area does nothing.
    if (!area)
        return;
    // Going through Take_Role also makes sure the page sheet reaches the scroll bars, so the
    // "thin" rules apply even on a page built on its own.
    Take_Role(area->verticalScrollBar(), "thin");
    Take_Role(area->horizontalScrollBar(), "thin");
}

namespace
{
// Dynamic property set to true on a widget that carries the page sheet; Ensure_Page_Sheet stops at
// the first ancestor that has it.
constexpr char kSheet_Mark[] = "framePageSheet";

// The rule of a role: the sheet a widget of that role used to carry itself, its selector
// narrowed to the role.
QString Role_Rule(const QString &sheet, const QString &type, const char *role)
{
    // Only the plain "type {" rule and a "type:disabled" selector are narrowed. A rule such as
    // "QLineEdit:focus {" keeps its selector as written. For example, "QLineEdit { ... }" with
    // role "edit" becomes "QLineEdit[frameRole=\"edit\"] { ... }".
    QString rule = sheet;
    const QString selector = QStringLiteral("%1[frameRole=\"%2\"]").arg(type, QLatin1String(role));
    rule.replace(type + QLatin1String(":disabled"), selector + QLatin1String(":disabled"));
    rule.replace(type + QLatin1String(" {"), selector + QLatin1String(" {"));
    return rule;
}

// The same for sheets whose rules name sub-controls and states ("QScrollBar::handle:vertical").
QString Role_Part_Rule(const QString &sheet, const QString &type, const char *role)
{
    QString rule = sheet;
    // Every "type:" is narrowed, so "QScrollBar::handle:vertical" becomes
    // "QScrollBar[frameRole=\"thin\"]::handle:vertical". A bare "QScrollBar {" rule is left as it
    // is.
    rule.replace(type + QLatin1Char(':'), QStringLiteral("%1[frameRole=\"%2\"]:").arg(type, QLatin1String(role)));
    return rule;
}
}

QString Page_Sheet()
{
    // Built on the first call only; the function-local static is initialised once, and every later
    // call returns the same text.
    static const QString sheet = [] {
        const QString label = QStringLiteral("QLabel");
        const QString combo = QStringLiteral("QComboBox");
        const QString edit = QStringLiteral("QLineEdit");
        const QString off = Disabled_Editor_Style();
        QString s;
        s += Role_Rule(Title_Label_Style(), label, "title");
        // Alpha 255 and 180 are the only header alphas that get a role here; Settings_Rows::Header
        // gives any other alpha a sheet of its own.
        s += Role_Rule(Group_Header_Style(255), label, "section");
        s += Role_Rule(Group_Header_Style(180), label, "subsection");
        s += Role_Rule(Row_Label_Style(), label, "row");
        s += Role_Rule(Clear_Row_Label_Style(), label, "corner");
        s += Role_Rule(Combo_Box_Style(), combo, "combo");
        s += Role_Rule(Framed_Combo_Box_Style(), combo, "framed");
        s += Role_Rule(Line_Edit_Style(), edit, "edit");
        // The disabled sheet names both types, so it is narrowed twice. "QLineEdit:disabled,
        // QComboBox:disabled" becomes the same pair, each carrying [frameRole="field"] before
        // ":disabled".
        s += Role_Rule(Combo_Box_Style(), combo, "field") + Role_Rule(Line_Edit_Style(), edit, "field")
            + Role_Rule(Role_Rule(off, edit, "field"), combo, "field");
        s += Role_Rule(Line_Edit_Style(), edit, "preset") + Role_Rule(Role_Rule(off, edit, "preset"), combo, "preset");
        // Code edits of the signalling lists, and read-only read-outs.
        s += QStringLiteral("QLineEdit[frameRole=\"list-edit\"] { border: 1px solid rgb(160, 160, 160); }");
        s += QStringLiteral("QLineEdit[frameRole=\"code\"] { font: 700 10pt \"Segoe UI\";"
                            " border: 1px solid rgb(160, 160, 160); }");
        s += QStringLiteral("QLineEdit[frameRole=\"readout\"] { background-color: rgb(225, 225, 225); }");
        s += QStringLiteral("QFrame[frameRole=\"line\"] { %1 }").arg(Line_Style());
        s += QStringLiteral("QFrame[frameRole=\"white-line\"] { color: rgb(255, 255, 255); }");
        s += QStringLiteral("QFrame[frameRole=\"black-line\"] { color: rgb(0, 0, 0); }");
        // The "*" part also clears the ground of every descendant of a blank widget, not just the
        // widget itself.
        s += QStringLiteral("[frameRole=\"blank\"], [frameRole=\"blank\"] * { background: transparent; }");
        s += QStringLiteral("QLabel[frameRole=\"note\"] { color: rgb(200, 30, 30); background: transparent; }");
        // Table headers, and the scroll bars.
        const QString header = QStringLiteral("QHeaderView");
        s += Role_Part_Rule(Table_Style::Header_Section_Style(4, 4, 0, 0, 8, 8, 4, 4), header, "table-columns");
        s += Role_Part_Rule(Table_Style::Row_Header_Style(), header, "table-rows");
        s += Role_Part_Rule(Table_Style::Name_List_Header_Style(), header, "wide-columns");
        s += Role_Part_Rule(Table_Style::Header_Section_Style(10, 10, 0, 0, 8, 8, 0, 0), header, "wide-rows");
        s += Role_Part_Rule(Table_Style::Header_Section_Style(10, 0, 0, 0, 9, 0, 0, 0), header, "indented-rows");
        s += Role_Part_Rule(Table_Style::Header_Section_Style(6, 6, 0, 0, 6, 6, 0, 0), header, "snug-rows");
        s += Role_Part_Rule(Table_Style::Header_Section_Style(4, 4, 0, 0, 4, 0, 0, 0), header, "snug-columns");
        s += Role_Part_Rule(Table_Style::Steady_Header_Style(QStringLiteral("padding-left: 4px; padding-right: 4px;")),
                            header, "steady-columns");
        s += Role_Part_Rule(Table_Style::Edged_Row_Header_Style(), header, "edged-rows");
        s += Role_Part_Rule(Table_Style::Edged_Column_Header_Style(), header, "edged-columns");
        const QString bar = QStringLiteral("QScrollBar");
        // The two scroll bar sheets are joined before narrowing, so the vertical and horizontal
        // rules both land on the one role.
        s += Role_Part_Rule(Thin_Scroll_Bar_Style_Vertical(0, 0) + Thin_Scroll_Bar_Style_Horizontal(), bar, "thin");
        // Cell selectors: frameless combo boxes without a drop-down button, drawn in table cells.
        s += QStringLiteral(
                 "QComboBox{border:none;outline:none;margin:0;padding:2px 4px;background-color:#ffffff;color:#000000;}"
                 "QComboBox:hover,QComboBox:focus,QComboBox:on{border:none;outline:none;background-color:#ffffff;}"
                 "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:center "
                 "right;width:0px;border:none;margin:0;padding:0;background:transparent;}"
                 "QComboBox::down-arrow{image:none;width:0px;height:0px;border:none;}"
                 "QComboBox QAbstractItemView{border:1px solid "
                 "rgba(0,0,0,12%);background:#ffffff;outline:none;selection-background-color:rgba(204,229,255,220);"
                 "selection-color:#000000;}")
                 .replace(combo, QStringLiteral("QComboBox[frameRole=\"cell\"]"));
        // Focus_Style is added without a role, so its rules reach every combo box, check box and
        // line edit under the host.
        s += Focus_Style();  // last: it wins over the roles' own colours
        return s;
    }();
    return sheet;
}

// Sets only the property, without repolishing. It suits widgets not yet polished; Take_Role
// handles those already shown.
void Set_Role(QWidget *widget, const char *role) { widget->setProperty("frameRole", QLatin1String(role)); }

void Set_Page_Sheet(QWidget *host)
{
    // The host's own rules come first and the page sheet follows, so for equal selectors the page
    // sheet's rules are the later ones.
    QString own = host->styleSheet().trimmed();
    // Bare declarations followed by the page rules would not form one well-formed sheet, so they
    // get a selector first; "color: red" becomes "* { color: red }".
    if (!own.isEmpty() && !own.contains(QLatin1Char('{')))
        own = QStringLiteral("* { %1 }").arg(own);  // what Qt makes of a sheet without selectors
    // The mark lets Ensure_Page_Sheet stop here for this host and every widget under it.
    host->setProperty(kSheet_Mark, true);
    host->setStyleSheet(own + Page_Sheet());
}

void Ensure_Page_Sheet(QWidget *widget)
{
    QWidget *top = widget;
    // The walk includes the widget itself. It ends at the first marked widget, or after the
    // topmost ancestor, which top then holds.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(kSheet_Mark).toBool())
            return;
        top = w;
    }
    // top stays null only when the widget itself was null.
    if (top)
        Set_Page_Sheet(top);
}

void Take_Role(QWidget *widget, const char *role)
{
    if (!widget)
        return;
    // Ensured before the role check, so a widget whose role was set earlier with Set_Role still
    // gets the sheet.
    Ensure_Page_Sheet(widget);
    // The same role again changes nothing, so no repolish runs.
    if (widget->property("frameRole").toString() == QLatin1String(role))
        return;
    Set_Role(widget, role);
    // An unpolished widget picks its rules up when it is first polished; only one already polished
    // needs polish called again.
    if (widget->testAttribute(Qt::WA_WState_Polished))
        widget->style()->polish(widget);  // rules picked by the new role
}

QFont Title_Font()
{
    QFont font(QStringLiteral("微软雅黑"), 14);
    font.setBold(true);
    return font;
}

// A default-constructed QFont keeps the application's default family; only the size changes.
QFont Group_Header_Font(int point_size)
{
    QFont font;
    font.setPointSize(point_size);
    return font;
}

QFont Row_Font() { return QFont(QStringLiteral("Microsoft YaHei"), 11); }

QFont Input_Font(int point_size)
{
    QFont font(QStringLiteral("Microsoft YaHei"), point_size);
    font.setWeight(QFont::Normal);
    return font;
}

QFont Check_Font()
{
    QFont font;
    font.setPointSize(9);
    return font;
}

QFont Code_Font(const QString &family)
{
    QFont font;
    // An empty family keeps the default family.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(10);
    font.setWeight(QFont::Bold);
    return font;
}
}
