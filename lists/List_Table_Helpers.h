#pragma once
// Table width fitting and the dark header look of the narrow list tables.

class QTableView;
class QTableWidget;
class QWidget;
class QString;

namespace List_Table_Helpers
{
// Column widths from a dynamic property of comma-separated pixel widths ("128,168,...");
// empty parts are dropped, parts that are not positive integers leave their column alone.
void Apply_Column_Widths_Property(QTableView *table, const char *property);
void Fit_Table_Width(QTableView *table);
void Fit_Companion_Widths(QWidget *a, QWidget *b, QTableView *table);
void Style_Name_List_Table(QTableView *table);
void Style_Table_Widget(QTableWidget *table);
QString Thin_Vertical_Scroll_Bar_Style();
QString Thin_Horizontal_Scroll_Bar_Style();
}
