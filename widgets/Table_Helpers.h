#pragma once
// Fitting and styling of the narrow name, member and edge tables, and the thin scroll-bar look
// they share with the other tables, the settings pages and the navigation tree.

#include <QString>

class QAbstractItemView;
class QComboBox;
class QModelIndex;
class QProgressDialog;
class QTableView;
class QTableWidget;
class QWidget;

// Thin scroll bars: the vertical sheet takes %1 (top padding) and %2 (top margin). The page
// sheet carries them (0 and 0) as the role "thin" (see Settings_Frame::Page_Sheet).
QString Thin_Scroll_Bar_Style_Vertical();
QString Thin_Scroll_Bar_Style_Vertical(int topPadding, int topMargin);
QString Thin_Scroll_Bar_Style_Horizontal();

void Fit_Table_Width(QTableView *table);
void Fit_Companion_Widths(QWidget *first, QWidget *second, QTableView *table);
void Style_Name_List_Table(QTableView *table);
void Style_Table_Widget(QTableWidget *table);
// The table's headers and scroll bars take their sheets from the page sheet by role (see
// Settings_Frame::Page_Sheet): the row and column headers the given roles (a null role leaves
// that header as it is), both scroll bars the role "thin".
void Take_Table_Roles(QTableView *table, const char *rowsRole, const char *columnsRole);

// The window-modal, frameless progress window without a cancel button that the row operations of
// the channel and list tables run under; shown at once. The texts come translated by the caller.
QProgressDialog *Open_Row_Progress_Window(QWidget *parent, const QString &label, const QString &title,
                                          int maximum, const QString &styleSheet);

// Commits the editor the view has open on index into the index's data and closes it, as Qt does
// when an editor loses the focus: a line edit whose validator does not accept its text has the
// text put right by the validator's fixup, and a text that is still not acceptable is dropped.
// A widget set on the cell (an index widget) is no editor and stays as it is. False when no
// editor was open.
bool Commit_Cell_Editor(QAbstractItemView *view, const QModelIndex &index);

// Commits and closes, as Commit_Cell_Editor does, every editor open in an item view within
// widget (the widget itself included).
void Commit_View_Editors(QWidget *widget);

// Widens a cell drop-down's list, never narrowing it, so that every entry reads whole however
// narrow the cell's column is; the box itself keeps the cell's width.
void Fit_Combo_Popup_To_Entries(QComboBox *box);
