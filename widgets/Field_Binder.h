#pragma once
// The engine of field tables (image/Field_Table.h): moves every row of a table between a block
// view and the page's controls, found by object name under the page. A row whose control is
// missing is skipped, so a table and its form cannot silently disagree: Missing_Field_Widgets
// names them for the tests.

#include "image/Field_Table.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class QWidget;

void Load_Fields(QWidget *page, const Block_View &view, const QList<Field> &fields);
void Store_Fields(QWidget *page, Block_View &view, const QList<Field> &fields);
void Load_Field(QWidget *page, const Block_View &view, const Field &field);
void Store_Field(QWidget *page, Block_View &view, const Field &field);

// What the controls of a table show (current index, check, value, text), taken before a
// retranslation that rebuilds their lists or resets their texts and put back after it, so a
// language change loses nothing even without the main window's store and reload around it.
// A line edit keeps its load mark, so an unedited text stays unedited.
using Field_Snapshot = QList<QVariant>;
Field_Snapshot Take_Field_Snapshot(QWidget *page, const QList<Field> &fields);
void Restore_Field_Snapshot(QWidget *page, const QList<Field> &fields, const Field_Snapshot &shot);

QStringList Missing_Field_Widgets(QWidget *page, const QList<Field> &fields);

// A text a load puts into a line edit, shown as stored (past the edit's validator) and marked,
// so a store can tell whether the user changed it. The mark is the text as loaded, not the
// image as it stands, so stores in between do not move it: a text that shows as loaded goes
// back with its loaded bytes, whatever they hold, also when it was edited, stored and taken
// back since (a Name row keeps them with the mark; a page with its own codec keeps its block
// as loaded).
class QLineEdit;
void Show_Loaded_Text(QLineEdit *edit, const QString &text);
bool Text_Edited_Since_Load(const QLineEdit *edit);  // true also when no load marked it
// After a store, an edit the user changed since its load shows the text as stored (cut to the
// field's length as a load cuts it), as one undo step of its own (Replace_Text_As_Undo_Step):
// Ctrl+Z gives back what it showed before the store. An edit that shows its loaded text keeps
// it.
void Show_Stored_Text(QLineEdit *edit, const QString &stored);
// What a store takes from such an edit: once the user edited it, its text in the field's shape
// (Edit_Text_In_Field_Shape); else the text as loaded, untouched by the rule.
QString Text_To_Store(const QLineEdit *edit);

// Combo box helpers for lists whose stored value is carried as item data.
class QComboBox;
void Select_Combo_Code(QComboBox *box, int code, int fallback_code = -1);  // no match, no fallback: none
int Current_Combo_Code(const QComboBox *box);                              // -1 when nothing is current
