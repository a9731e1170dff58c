/*
 * Shared styling and sizing for the list tables. It provides style sheets for thin scroll bars and
 * reads column widths from a dynamic property. It also fits widths so a table, and the label and
 * line above it, match its columns. Fixed header sections keep the header length equal to the sum
 * of the set widths, and the width fitting builds on that. Fit_Companion_Widths ends with
 * Fit_Table_Width, so one call after a resize covers all three widgets.
 */
#include "lists/List_Table_Helpers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QString>
#include <QTableView>
#include <QTableWidget>
#include <QVariant>

namespace List_Table_Helpers
{
QString Thin_Vertical_Scroll_Bar_Style()
{
    // Each arg fills the lowest-numbered placeholder left: the first fills %1 (padding-top) and
    // the second %2 (top margin), both with 0.
    return QStringLiteral(
               "QScrollBar:vertical {   border: none;   border-radius: 0px;   width: 12px;   background-color: "
               "transparent;   margin: %2px 0px 0px 0px;   padding-top: %1px;   padding-bottom: 0px;}"
               "QScrollBar::handle:vertical {   border: none;   border-radius: 4px;   background-color: rgba(200, "
               "200, 200, 255);   width: 8px;   min-height: 60px;   margin: 2px;}"
               "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {   background-color: "
               "rgba(0, 0, 0, 255);}"
               "QScrollBar::add-line:vertical {   border: none;   height: 0px;   subcontrol-position: bottom;   "
               "subcontrol-origin: margin;}"
               "QScrollBar::sub-line:vertical {   border: none;   height: 0px;   subcontrol-position: top;   "
               "subcontrol-origin: margin;}"
               "QScrollBar::down-arrow:vertical {   border: none;}QScrollBar::up-arrow:vertical {   border: none;}"
               "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {   background-color: transparent;}")
        .arg(0)
        .arg(0);
}

QString Thin_Horizontal_Scroll_Bar_Style()
{
    // This sheet has no placeholders, so no arg calls follow.
    return QStringLiteral(
        "QScrollBar:horizontal {   border: none;   border-radius: 0px;   height: 12px;   background-color: "
        "transparent;   margin: 0px 0 0px 0;   padding-left: 0px;   padding-right: 0px;}"
        "QScrollBar::handle:horizontal {   border: none;   border-radius: 4px;   background-color: rgba(200, 200, "
        "200, 255);   height: 8px;   min-width: 60px;   margin: 2px;}"
        "QScrollBar::handle:horizontal:hover,QScrollBar::handle:horizontal:pressed {   background-color: rgba(0, "
        "0, 0, 255);}"
        "QScrollBar::add-line:horizontal {   border: none;   height: 0px;   subcontrol-position: right;   "
        "subcontrol-origin: margin;}"
        "QScrollBar::sub-line:horizontal {   border: none;   height: 0px;   subcontrol-position: left;   "
        "subcontrol-origin: margin;}"
        "QScrollBar::down-arrow:horizontal {   border: none;}QScrollBar::up-arrow:horizontal {   border: none;}"
        "QScrollBar::add-page:horizontal {   background-color: transparent;}"
        "QScrollBar::sub-page:horizontal {   background-color: transparent;}");
}

void Apply_Column_Widths_Property(QTableView *table, const char *property)
{
    QStringList parts;
    // The property is comma-separated widths. Empty pieces are dropped before positions are
    // counted, so "120,,80" sets column 0 to 120 and column 1 to 80.
    for (const QString &part : table->property(property).toString().split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    // Widths beyond the column count are ignored. Without a model nothing is applied.
    const int columns = table->model() ? table->model()->columnCount() : 0;
    for (int i = 0; i < parts.size() && i < columns; ++i) {
        bool ok = false;
        const int width = parts.at(i).toInt(&ok, 10);
        // A piece that is not a number, or is not positive, leaves that column's width unchanged
        // but still takes its position.
        if (ok && width > 0)
            table->setColumnWidth(i, width);
    }
}

void Fit_Table_Width(QTableView *table)
{
    if (!table || !table->horizontalHeader() || table->horizontalHeader()->length() <= 0)
        return;
    // The width is the columns plus both frame sides, the vertical header when shown, and the
    // scroll bar unless it is always off. Example: 200 of columns, frame 1, hidden header and a 12
    // bar give 214.
    int width = table->horizontalHeader()->length() + 2 * table->frameWidth();
    if (table->verticalHeader() && !table->verticalHeader()->isHidden())
        width += table->verticalHeader()->width();
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const int bar = table->verticalScrollBar()->sizeHint().width();
        // A bar reporting less than 1 pixel is counted as 12, the width the thin style sheet gives
        // it.
        width += bar < 1 ? 12 : bar;
    }
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    table->setFixedWidth(width);
}

void Fit_Companion_Widths(QWidget *a, QWidget *b, QTableView *table)
{
    if (!a || !table)
        return;
    // The companions cover the vertical header and the columns, but not the frame or the scroll
    // bar, which Fit_Table_Width adds to the table only.
    const bool vertical = table->verticalHeader() && !table->verticalHeader()->isHidden();
    int w = vertical ? table->verticalHeader()->width() : 0;
    if (table->horizontalHeader())
        w += table->horizontalHeader()->length();
    else if (!vertical)
        return;
    if (w <= 0)
        return;
    a->setFixedWidth(w);
    if (b)
        b->setFixedWidth(w);
    Fit_Table_Width(table);
}

void Style_Name_List_Table(QTableView *table)
{
    if (!table)
        return;
    table->setAlternatingRowColors(false);
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths are set before fitting, since the header length depends on them.
    Apply_Column_Widths_Property(table, "nameListColumnWidths");
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Bold);
    header->setFont(font);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: rgba(0,0,0, 70%);color: rgba(56,245,250, 100%);border-radius: "
        "4px;padding-left: 10px;padding-right: 10px;padding-top: 0px;padding-bottom: 0px;border: 1px solid white;}"
        "QHeaderView::section:checked {background-color: rgba(0,0,0, 100%);color: rgba(255,255,255, "
        "100%);border-radius: 6px;padding-left: 10px;padding-right: 10px;padding-top: 0px;padding-bottom: "
        "0px;border: 2px solid white;}"));
    if (table->verticalScrollBar())
        table->verticalScrollBar()->setStyleSheet(Thin_Vertical_Scroll_Bar_Style());
    if (table->horizontalScrollBar())
        table->horizontalScrollBar()->setStyleSheet(Thin_Horizontal_Scroll_Bar_Style());
    Fit_Table_Width(table);
}

void Style_Table_Widget(QTableWidget *table)
{
    if (!table)
        return;
    QStringList labels;
    // Rows are labelled from 0, matching the 0-based list numbers in the default names.
    for (int row = 0; row < table->rowCount(); ++row)
        labels.append(QString::number(row));
    table->setVerticalHeaderLabels(labels);
    QHeaderView *header = table->verticalHeader();
    header->show();
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: rgba(0,0,0, 70%);color: rgba(56,245,250, 100%);border-radius: "
        "4px;padding-left: 8px;padding-right: 0px;padding-top: 0px;padding-bottom: 0px;border: 1px solid white;}"
        "QHeaderView::section:checked {background-color: rgba(0,0,0, 100%);color: rgba(255,255,255, "
        "100%);border-radius: 6px;padding-top: 0px;padding-bottom: 0px;padding-left: 8px;padding-right: "
        "0px;border: 2px solid white;}"));
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Bold);
    header->setFont(font);
    // Fixed row sections keep the labels from being resized by dragging.
    header->setSectionResizeMode(QHeaderView::Fixed);
}
}  // namespace List_Table_Helpers
