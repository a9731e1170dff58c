#include "widgets/Table_Helpers.h"
#include "widgets/Settings_Frame.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QtMath>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QProgressDialog>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace
{
const char kVerticalSheet[] =
    "QScrollBar:vertical {   border: none;   border-radius: 0px;   width: 12px;   background-color: transparent;"
    "   margin: %2px 0px 0px 0px;   padding-top: %1px;   padding-bottom: 0px;}"
    "QScrollBar::handle:vertical {   border: none;   border-radius: 4px;   background-color: rgba(200, 200, 200, 255);"
    "   width: 8px;   min-height: 60px;   margin: 2px;}"
    "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {   background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:vertical {   border: none;   height: 0px;   subcontrol-position: bottom;   subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {   border: none;   height: 0px;   subcontrol-position: top;   subcontrol-origin: margin;}"
    "QScrollBar::down-arrow:vertical {   border: none;}QScrollBar::up-arrow:vertical {   border: none;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {   background-color: transparent;}";

const char kHorizontalSheet[] =
    "QScrollBar:horizontal {   border: none;   border-radius: 0px;   height: 12px;   background-color: transparent;"
    "   margin: 0px 0 0px 0;   padding-left: 0px;   padding-right: 0px;}"
    "QScrollBar::handle:horizontal {   border: none;   border-radius: 4px;   background-color: rgba(200, 200, 200, 255);"
    "   height: 8px;   min-width: 60px;   margin: 2px;}"
    "QScrollBar::handle:horizontal:hover,QScrollBar::handle:horizontal:pressed {   background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:horizontal {   border: none;   height: 0px;   subcontrol-position: right;   subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {   border: none;   height: 0px;   subcontrol-position: left;   subcontrol-origin: margin;}"
    "QScrollBar::down-arrow:horizontal {   border: none;}QScrollBar::up-arrow:horizontal {   border: none;}"
    "QScrollBar::add-page:horizontal {   background-color: transparent;}QScrollBar::sub-page:horizontal {   background-color: transparent;}";

QFont Header_Font()
{
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Bold);
    return font;
}

int Visible_Row_Header_Width(const QTableView *table)
{
    const QHeaderView *rows = table->verticalHeader();
    return rows && !rows->isHidden() ? rows->width() : 0;
}
}

QString Thin_Scroll_Bar_Style_Vertical() { return QString::fromLatin1(kVerticalSheet); }

QString Thin_Scroll_Bar_Style_Vertical(int topPadding, int topMargin)
{
    return Thin_Scroll_Bar_Style_Vertical().arg(topPadding).arg(topMargin);
}

QString Thin_Scroll_Bar_Style_Horizontal() { return QString::fromLatin1(kHorizontalSheet); }

void Fit_Table_Width(QTableView *table)
{
    if (!table || !table->horizontalHeader() || table->horizontalHeader()->length() <= 0)
        return;
    int width = table->horizontalHeader()->length() + 2 * table->frameWidth() + Visible_Row_Header_Width(table);
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const int bar = table->verticalScrollBar() ? table->verticalScrollBar()->sizeHint().width() : 0;
        width += bar < 1 ? 12 : bar;
    }
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    table->setFixedWidth(width);
}

void Fit_Companion_Widths(QWidget *first, QWidget *second, QTableView *table)
{
    if (!first || !table)
        return;
    int width = 0;
    if (table->horizontalHeader())
        width = table->horizontalHeader()->length() + Visible_Row_Header_Width(table);
    else if (table->verticalHeader() && !table->verticalHeader()->isHidden())
        width = table->verticalHeader()->width();
    else
        return;
    if (width <= 0)
        return;
    first->setFixedWidth(width);
    if (second)
        second->setFixedWidth(width);
    Fit_Table_Width(table);
}

void Style_Name_List_Table(QTableView *table)
{
    if (!table)
        return;
    QHeaderView *columns = table->horizontalHeader();
    table->setAlternatingRowColors(false);
    columns->setStretchLastSection(false);
    columns->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    const int columnCount = table->model() ? table->model()->columnCount() : 0;
    for (int column = 0; column < columnCount; ++column)
        columns->setSectionResizeMode(column, QHeaderView::Fixed);

    const QVariant widths = table->property("nameListColumnWidths");
    if (widths.isValid()) {
        const QStringList parts = widths.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList kept;
        for (const QString &part : parts)
            if (!part.trimmed().isEmpty())
                kept.append(part.trimmed());
        for (int column = 0; column < kept.size() && column < columnCount; ++column) {
            bool ok = false;
            const int width = kept.at(column).toInt(&ok, 10);
            if (ok && width > 0)
                table->setColumnWidth(column, width);
        }
    }

    columns->setFont(Header_Font());
    Take_Table_Roles(table, nullptr, "wide-columns");
    Fit_Table_Width(table);
}

void Style_Table_Widget(QTableWidget *table)
{
    if (!table)
        return;
    QStringList labels;
    for (int row = 0; row < table->rowCount(); ++row)
        labels.append(QString::number(row));
    table->setVerticalHeaderLabels(labels);
    QHeaderView *rows = table->verticalHeader();
    rows->setVisible(true);
    // The font before the role: under a styled parent the header's viewport takes its font
    // from the header only when the header's rules arrive.
    rows->setFont(Header_Font());
    Settings_Frame::Take_Role(rows, "table-rows");
    rows->setSectionResizeMode(QHeaderView::Fixed);
}

void Take_Table_Roles(QTableView *table, const char *rowsRole, const char *columnsRole)
{
    if (!table)
        return;
    const std::pair<QWidget *, const char *> roles[] = {{table->verticalHeader(), rowsRole},
                                                        {table->horizontalHeader(), columnsRole},
                                                        {table->verticalScrollBar(), "thin"},
                                                        {table->horizontalScrollBar(), "thin"}};
    for (const auto &role : roles)
        if (role.first && role.second)
            Settings_Frame::Take_Role(role.first, role.second);
}

QProgressDialog *Open_Row_Progress_Window(QWidget *parent, const QString &label, const QString &title,
                                          int maximum, const QString &styleSheet)
{
    auto *dialog = new QProgressDialog(label, QString(), 0, qMax(0, maximum), parent);
    dialog->setCancelButton(nullptr);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
    dialog->setStyleSheet(styleSheet);
    dialog->setMinimumDuration(0);
    dialog->show();
    return dialog;
}

bool Commit_Cell_Editor(QAbstractItemView *view, const QModelIndex &index)
{
    const QPersistentModelIndex cell(index);
    const QPointer<QWidget> editor = view && index.isValid() ? view->indexWidget(index) : nullptr;
    if (!editor)
        return false;
    // The view offers no way to tell its editor from a widget set on the cell, but it closes
    // only its editors: a widget still in the cell after the close is none. A closed editor
    // lives on until the event loop deletes it, so its text is still there to commit.
    QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor.data()),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    if (!editor || !cell.isValid() || view->indexWidget(cell) == editor)
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(editor.data()); edit && !edit->hasAcceptableInput()) {
        if (const QValidator *validator = edit->validator()) {
            QString text = edit->text();
            validator->fixup(text);
            edit->setText(text);
        }
        if (!edit->hasAcceptableInput())
            return true;
    }
    if (QAbstractItemDelegate *delegate = view->itemDelegateForIndex(cell))
        delegate->setModelData(editor, view->model(), cell);
    return true;
}

namespace
{
void Add_Cells_With_Widgets(const QAbstractItemView *view, const QModelIndex &parent, QList<QPersistentModelIndex> &cells)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            if (view->indexWidget(index))
                cells.append(index);
            if (model->hasChildren(index))
                Add_Cells_With_Widgets(view, index, cells);
        }
}
}  // namespace

void Commit_View_Editors(QWidget *widget)
{
    if (!widget)
        return;
    // Guarded: a commit may take a view with it (a page that rebuilds a cell's widget).
    QList<QPointer<QAbstractItemView>> views;
    if (auto *self = qobject_cast<QAbstractItemView *>(widget))
        views.append(self);
    for (QAbstractItemView *view : widget->findChildren<QAbstractItemView *>())
        views.append(view);
    for (const QPointer<QAbstractItemView> &view : views) {
        // An editor, like a widget set on a cell, is a child of the viewport: a view without
        // one has nothing to look for.
        if (!view || !view->model() || view->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        // Collected first: a commit may change other cells, or the table itself.
        QList<QPersistentModelIndex> cells;
        Add_Cells_With_Widgets(view, QModelIndex(), cells);
        for (const QPersistentModelIndex &cell : cells)
            if (view && cell.isValid())
                Commit_Cell_Editor(view, cell);
    }
}

void Fit_Combo_Popup_To_Entries(QComboBox *box)
{
    if (!box || box->count() == 0)
        return;
    QAbstractItemView *view = box->view();
    // Each entry's room comes from the list's own delegate, asked about that entry's text: a
    // drop-down drawn as a menu asks its style for a menu item around the option's rect (which
    // must hold the text, not the list's present width), a plain list item measures the text
    // itself. Either way the style's paddings, check-mark column and right border are counted,
    // which a text width with a guessed margin misses in some fonts.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    const QFontMetricsF boxMetrics(box->font()), viewMetrics(view->font());
    int width = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QModelIndex index = box->model()->index(i, box->modelColumn(), box->rootModelIndex());
        const QString text = box->itemText(i);
        const qreal advance = std::max(boxMetrics.horizontalAdvance(text), viewMetrics.horizontalAdvance(text));
        option.rect = QRect(0, 0, qCeil(advance), option.fontMetrics.height());
        width = std::max(width, view->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // The list's frame and, for a long list that scrolls with a bar, its scroll bar come on top.
    width += 2 * view->frameWidth();
    if (box->count() > box->maxVisibleItems() && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view->verticalScrollBar()->sizeHint().width();
    if (view->minimumWidth() < width)
        view->setMinimumWidth(width);
}
