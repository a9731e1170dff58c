#pragma once
// The engine of field tables (image/Field_Table.h): moves every row of a table between a block
// view and the page's controls, found by object name under the page. A row whose control is
// missing is skipped, so a table and its form cannot silently disagree: Missing_Field_Widgets
// names them for the tests.

#include "image/Field_Table.h"

#include <QList>
#include <QStringList>

class QWidget;

void Load_Fields(QWidget *page, const Block_View &view, const QList<Field> &fields);
void Store_Fields(QWidget *page, Block_View &view, const QList<Field> &fields);
void Load_Field(QWidget *page, const Block_View &view, const Field &field);
void Store_Field(QWidget *page, Block_View &view, const Field &field);

QStringList Missing_Field_Widgets(QWidget *page, const QList<Field> &fields);

// Combo box helpers for lists whose stored value is carried as item data.
class QComboBox;
void Select_Combo_Code(QComboBox *box, int code, int fallback_code = -1);  // no match, no fallback: none
int Current_Combo_Code(const QComboBox *box);                              // -1 when nothing is current
