#pragma once
// Table width fitting and the dark header look of the narrow list tables.

class QTableView;
class QTableWidget;
class QWidget;
class QString;

namespace List_Table_Helpers
{
void Fit_Table_Width(QTableView *table);
void Fit_Companion_Widths(QWidget *a, QWidget *b, QTableView *table);
void Style_Name_List_Table(QTableView *table);
void Style_Table_Widget(QTableWidget *table);
QString Thin_Vertical_Scroll_Bar_Style();
QString Thin_Horizontal_Scroll_Bar_Style();
}
