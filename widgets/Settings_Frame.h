#pragma once
// The look of the settings form frame, shared by every settings-style page (function, display,
// sound, keys, signalling, APRS, GPS, FM radio, ...): the title bar, the group headers, the row
// labels and editors and the lines, with their fonts, and the thin scroll bars (their sheets in
// Table_Helpers.h). Forms may carry these sheets themselves; pages that build rows in code
// (widgets/Settings_Rows.h), and every page constructor for the scroll bars, take them from here
// so that each sheet lives in one place.

#include <QFont>
#include <QString>

class QAbstractScrollArea;
class QWidget;

namespace Settings_Frame
{
QString Title_Label_Style();  // "|Page name|": white on the white-violet-white gradient
// "▼『Group』": white on a violet-to-white gradient; sub-headings draw it at alpha 180.
QString Group_Header_Style(int alpha = 255);
QString Row_Label_Style();       // cyan on dark grey, right-aligned by the label itself
QString Clear_Row_Label_Style(); // the same text on a see-through ground (corner labels)
// Keyboard focus shows: a light blue ground on combo and check boxes, a violet frame on edits.
QString Focus_Style();
QString Combo_Box_Style();       // black on white, no frame; the focus ground
QString Framed_Combo_Box_Style(); // black on white, keeping the style's own drop-down button
QString Line_Edit_Style();       // black on white in a grey frame; violet with the focus
QString Line_Style();            // a light grey line
// Editors the page turns off must look off: the frame's sheets give every state one colour.
QString Disabled_Editor_Style();

// Both scroll bars of the area take the thin look from the page sheet by the role "thin".
void Apply_Scroll_Bar_Styles(QAbstractScrollArea *area);

// The sheets above as one sheet whose rules pick widgets by their "frameRole" property, set
// once on whatever holds the pages (the main window's page stack) instead of widget by widget:
// Qt then parses it once and resolves each widget once. Roles: "title", "section" and
// "subsection" (group headers at alpha 255 and 180), "row" and "corner" (row labels), "combo"
// and "framed" (combo boxes without and with the style's frame), "edit", "field" and "preset"
// (editors, the last two turning grey when off), "list-edit", "code" and "readout" (list
// entries, list codes, read-only values), "line", "white-line", "black-line", "blank",
// table headers of dark rounded sections with cyan text, told apart by their padding:
// "table-columns" (4 px each side, 8 px and 4 px above and below when checked), "table-rows"
// (8 px left), "wide-columns" (10 px each side), "wide-rows" (10 px each side, 8 px when
// checked), "indented-rows" (10 px left, 9 px when checked), "snug-rows" (6 px each side),
// "snug-columns" (4 px each side, 4 px left only when checked), "steady-columns" (4 px each
// side, kept when checked); "edged-rows" and "edged-columns" (black sections with cyan edges,
// one of them fading in); "thin" (scroll bars 12 px across with a grey 8 px handle, black under
// the mouse; Table_Helpers); "cell" (combo boxes drawn in table cells).
QString Page_Sheet();
void Set_Role(QWidget *widget, const char *role);
// Makes sure the page sheet reaches the widget: nothing when an ancestor carries it already,
// otherwise it joins the sheet of the widget's top-level ancestor (a page built on its own).
void Ensure_Page_Sheet(QWidget *widget);
void Set_Page_Sheet(QWidget *host);
// Gives the widget its look from the page sheet by the role: makes sure the sheet reaches it and
// sets the role; a widget already polished is polished again, so that the rules of its new role
// are the ones it is drawn and measured with.
void Take_Role(QWidget *widget, const char *role);

QFont Title_Font();                             // "微软雅黑" 14 pt bold
QFont Group_Header_Font(int point_size = 12);   // the default family
QFont Row_Font();                               // "Microsoft YaHei" 11 pt
QFont Input_Font(int point_size = 11);          // "Microsoft YaHei", normal weight
QFont Check_Font();                             // the default family at 9 pt
QFont Code_Font(const QString &family = QString());  // bold 10 pt; the default family when empty
}
