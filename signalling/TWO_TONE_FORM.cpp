/*
 * Builds and runs the two-tone page. The constructor adds the six caption-and-combo settings rows
 * to the Designer layouts, sets up both tables, fills every cell with a centred empty item and
 * sets the column delegates. Edits reach Cell_Changed through the tables' itemChanged handlers.
 * Cell_Changed normalises tones, trims names and fills a row's defaults inside a Quiet_Table, so
 * its own writes do not re-enter it. The decode response is chosen in a combo box tracked by
 * Response_Editor and its row and column, and its code lives in kCode_Role. Loading and storing go
 * row by row through one Block_View of Two_Tone_Block.
 */
#include "signalling/TWO_TONE_FORM.h"

#include "ui_TWO_TONE_FORM.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "image/Image_Blocks.h"
#include "widgets/Settings_Rows.h"
#include "signalling/core/Signalling_Item_Lists.h"
#include "signalling/core/Two_Tone_Block_Codec.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"
#include "widgets/Table_Helpers.h"

namespace
{
// Every runtime translation lookup here uses this context. It must equal the literal context in
// each QT_TRANSLATE_NOOP below, or texts are extracted under one context and looked up under
// another.
constexpr const char *kContext = "TWO_TONE_FORM";
constexpr int kTone_1 = 0;
constexpr int kTone_2 = 1;
// Column 2 is the name in the encode table but the response in the decode table, whose name moves
// to column 3, so which constant applies depends on the table.
constexpr int kEncode_Name = 2;
constexpr int kResponse = 2;
constexpr int kDecode_Name = 3;
constexpr int kCode_Role = Qt::UserRole;  // the response code of a response cell
// Background of every item in the current row; kPlain is put back on the row that was left.
const QColor kHighlight(223, 223, 223);
const QColor kPlain(255, 255, 255);

// Object names of one settings row's layout, caption label, combo box and line, plus the caption's
// translatable source text and its maximum width.
struct Setting_Row
{
    const char *Layout, *Caption, *Text, *Combo, *Line;
    int Caption_Max;
};
const Setting_Row kSetting_Rows[] = {
    {"horizontalLayout", "label_5", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "第一音持续时间"), "comboBox_1", "line_7", 236},
    {"horizontalLayout_2", "label_6", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "第二音持续时间"), "comboBox_2", "line_8", 236},
    {"horizontalLayout_3", "label_7", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "长音持续时间"), "comboBox_3", "line_9", 236},
    {"horizontalLayout_4", "label_8", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "间隔时间"), "comboBox_4", "line_10", 236},
    {"horizontalLayout_7", "label_11", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "发码侧音"), "comboBox_6", "line_14", 360},
    {"horizontalLayout_5", "label_9", QT_TRANSLATE_NOOP("TWO_TONE_FORM", "自动复位时间"), "comboBox_5", "line_12", 360},
};

// Bold 12-point header font shared by the row and column headers of both tables.
QFont Header_Font()
{
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Bold);
    return font;
}

// A cell with no item reads as empty, so callers treat a missing item and an empty text the same.
QString Cell_Text(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Sets a cell's text, keeping its item (and so its highlight) when it has one.
void Set_Cell_Text(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
}

// Rows outside the table are ignored, so a previous row of -1 (no earlier current cell) does
// nothing. Cells without items get no background.
void Paint_Row(QTableWidget *table, int row, const QColor &colour)
{
    if (row < 0 || row >= table->rowCount())
        return;
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem *item = table->item(row, column))
            item->setBackground(colour);
}

// While code changes cells, the table's change handlers stay out, and the column header does
// not resize on every cell.
class Quiet_Table
{
public:
    // Signals stay blocked for the object's whole life through Blocker. Both headers go Fixed so
    // nothing resizes while cells change.
    explicit Quiet_Table(QTableWidget *table) : Table(table), Blocker(table)
    {
        Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    // Only the horizontal header returns to ResizeToContents, sizing once after all the changes.
    // The vertical header stays Fixed, as the view setup leaves it.
    ~Quiet_Table() { Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents); }

private:
    QTableWidget *Table;
    QSignalBlocker Blocker;
};
}  // namespace

TWO_TONE_FORM::TWO_TONE_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::TWO_TONE_FORM)
{
    ui->setupUi(this);

    Settings_Rows b(this);
    for (const Setting_Row &r : kSetting_Rows) {
        // The last row stands in the outer settings layout, beside the inner one.
        QVBoxLayout *section = &r == &kSetting_Rows[5] ? ui->verticalLayout_4 : ui->verticalLayout;
        // Captions are at least 180 wide and at most Caption_Max (236 or 360). Each combo box is
        // 120 to 200 wide, and all are 22 high.
        b.Setting_Row(section, r.Layout, b.Caption(r.Caption, {180, 22}, {r.Caption_Max, 22}),
                      {b.Combo(r.Combo, {120, 22}, {200, 22})}, r.Line);
    }

    // The table views are set up first because that step sets the column counts before creating
    // one item per cell. The captions built above must exist before Retranslate_Settings looks
    // them up by name.
    Setup_Two_Tone_Table_Views();
    Setup_Two_Tone_Combox_Lists();
    Retranslate_Settings();
    Setup_Two_Tone_Tables();
    Setup_Two_Tone_Combox_Lists();
    Setup_Two_Tone_Validators();
}

TWO_TONE_FORM::~TWO_TONE_FORM() { delete ui; }

QTableWidget *TWO_TONE_FORM::Encode_Table() const { return ui->tableWidget; }
QTableWidget *TWO_TONE_FORM::Decode_Table() const { return ui->tableWidget_2; }

void TWO_TONE_FORM::Retranslate_Settings()
{
    ui->retranslateUi(this);
    // The captions built in code are not members of ui, so they are found by object name and given
    // their translated kSetting_Rows text.
    for (const Setting_Row &r : kSetting_Rows)
        findChild<QLabel *>(QLatin1String(r.Caption))->setText(QCoreApplication::translate(kContext, r.Text));
    // label_4 is left empty, whatever text retranslateUi gives it.
    ui->label_4->setText(QString());
}

void TWO_TONE_FORM::Setup_Two_Tone_Table_Views()
{
    // The headers and scroll bars take their sheets from the page sheet by these roles.
    struct View
    {
        QTableWidget *Table;
        const char *Row_Role, *Column_Role;
    };
    const View views[] = {
        {ui->tableWidget, "indented-rows", "table-columns"},
        {ui->tableWidget_2, "snug-rows", "snug-columns"},
    };
    for (const View &v : views) {
        QTableWidget *table = v.Table;
        // Precision 0 makes ResizeToContents measure only the visible area.
        table->horizontalHeader()->setResizeContentsPrecision(0);
        table->verticalHeader()->setResizeContentsPrecision(0);
        // The encode table comes first in views, so both tables get their column counts and header
        // labels before either is filled with items.
        if (table == ui->tableWidget)
            Setup_Two_Tone_Tables();
        {
            const QSignalBlocker quiet(table);
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    // Every cell gets an item, so Cell_Text, Paint_Row and the response code role
                    // find one. The blocker keeps Cell_Changed from running on these empty texts.
                    auto *item = new QTableWidgetItem(QString());
                    item->setTextAlignment(Qt::AlignCenter);
                    table->setItem(row, column, item);
                }
        }
        table->setAlternatingRowColors(false);
        table->verticalHeader()->setFont(Header_Font());  // before the role (see Style_Table_Widget)
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setFont(Header_Font());
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        Take_Table_Roles(table, v.Row_Role, v.Column_Role);
        // No cell is editable until Current_Cell_Changed turns on edit triggers for the current
        // column.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TWO_TONE_FORM::Setup_Two_Tone_Tables()
{
    // Header texts are translated when they are set, so Language_Change calls this again to
    // rebuild them.
    const auto tr_ = [](const char *source) { return QCoreApplication::translate(kContext, source); };
    ui->tableWidget->setColumnCount(3);
    ui->tableWidget->setHorizontalHeaderLabels({tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "音频1\n[Hz]")),
                                                tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "音频2\n[Hz]")),
                                                tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "    名称    "))});
    // Encode rows are labelled 0 to F in hex; decode rows are labelled 0 to 15 in decimal.
    ui->tableWidget->setVerticalHeaderLabels(
        {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});
    ui->tableWidget_2->setColumnCount(4);
    ui->tableWidget_2->setHorizontalHeaderLabels({tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "音频1\n[Hz]")),
                                                  tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "音频2\n[Hz]")),
                                                  tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "  解码响应  ")),
                                                  tr_(QT_TRANSLATE_NOOP("TWO_TONE_FORM", "    名称    "))});
    QStringList rows;
    for (int row = 0; row < 16; ++row)
        rows.append(QString::number(row));
    ui->tableWidget_2->setVerticalHeaderLabels(rows);
}

void TWO_TONE_FORM::Setup_Two_Tone_Combox_Lists()
{
    // The lists are rebuilt in the current language. A response's position in Decode_Response_List
    // is the code the decode table stores.
    Decode_Response_List = Signalling_Items(Signalling_List::Decode_Response, kContext);
    Duration_List = Signalling_Items(Signalling_List::Two_Tone_Durations, kContext);
    Interval_List = Signalling_Items(Signalling_List::Two_Tone_Interval, kContext);
    Auto_Reset_List = Signalling_Items(Signalling_List::Auto_Reset, kContext);
    Side_Tone_List = Signalling_Items(Signalling_List::Off_On, kContext);
    const std::pair<QComboBox *, const QStringList *> boxes[] = {
        {findChild<QComboBox *>("comboBox_1"), &Duration_List},
        {findChild<QComboBox *>("comboBox_2"), &Duration_List},
        {findChild<QComboBox *>("comboBox_3"), &Duration_List},
        {findChild<QComboBox *>("comboBox_4"), &Interval_List},
        {findChild<QComboBox *>("comboBox_5"), &Auto_Reset_List},
        {findChild<QComboBox *>("comboBox_6"), &Side_Tone_List},
    };
    // clear() drops the current selection, so Language_Change takes a snapshot of the settings
    // before calling this and restores it afterwards.
    for (const auto &[box, list] : boxes) {
        box->clear();
        box->addItems(*list);
    }
}

void TWO_TONE_FORM::Setup_Two_Tone_Validators()
{
    // Tone cells accept empty text or only digits and dots. Name cells need one or more letters,
    // digits or listed punctuation characters with no spaces, and their delegate also takes
    // Two_Tone_Layout::Name_Width.
    const QRegularExpression tone(QStringLiteral("^\\s*$|^[0-9\\.]+$"));
    const QRegularExpression name(QStringLiteral("^[A-Za-z0-9!\"\"#$%&'()*+,-./<=>?@\\[\\]\\^_`{|}~]+$"));
    ui->tableWidget->setItemDelegateForColumn(kTone_1, new CustomItemDelegrate(tone, this));
    // Encode tone 2 reuses the tone 1 delegate object, and the decode table shares one delegate
    // between its two tone columns. All delegates are children of the form.
    ui->tableWidget->setItemDelegateForColumn(kTone_2, ui->tableWidget->itemDelegateForColumn(kTone_1));
    auto *decode_tone = new CustomItemDelegrate(tone, this);
    ui->tableWidget_2->setItemDelegateForColumn(kTone_1, decode_tone);
    ui->tableWidget_2->setItemDelegateForColumn(kTone_2, decode_tone);
    ui->tableWidget->setItemDelegateForColumn(kEncode_Name, new CustomItemDelegrate(name, Two_Tone_Layout::Name_Width, this));
    ui->tableWidget_2->setItemDelegateForColumn(kDecode_Name, new CustomItemDelegrate(name, Two_Tone_Layout::Name_Width, this));
}

// ---- cells ----

void TWO_TONE_FORM::Current_Cell_Changed(QTableWidget *table, int row, int column, int previousRow)
{
    // Every encode column is editable. In the decode table the response column is not, because it
    // is edited through the combo box. A column of -1 is never editable.
    const bool editable = table == ui->tableWidget ? (column >= 0 && column <= 2)
                                                   : (column == kTone_1 || column == kTone_2 || column == kDecode_Name);
    table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    // Moving within a row only updates the triggers. Going from row 3 to row 5 paints row 5
    // kHighlight and row 3 kPlain, with signals blocked so the background changes do not reach
    // Cell_Changed.
    if (row == previousRow)
        return;
    const QSignalBlocker quiet(table);
    Paint_Row(table, row, kHighlight);
    Paint_Row(table, previousRow, kPlain);
}

void TWO_TONE_FORM::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    Current_Cell_Changed(ui->tableWidget, currentRow, currentColumn, previousRow);
}

void TWO_TONE_FORM::on_tableWidget_2_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    // Leaving a cell while the response editor is open commits its current choice before the rows
    // are repainted.
    if (Response_Editor && Response_Editor_Row != -1 && Response_Editor_Column != -1)
        on_combox_item_changed(Response_Editor->currentIndex());
    Current_Cell_Changed(ui->tableWidget_2, currentRow, currentColumn, previousRow);
}

bool TWO_TONE_FORM::Open_Tone_1_If_Unused(QTableWidget *table, int row)
{
    // A row in use (tone 1 set) returns false so the caller can act on the clicked column. An
    // unused row always starts editing at tone 1, whatever column was clicked.
    if (!Cell_Text(table, row, kTone_1).isEmpty())
        return false;
    const QSignalBlocker quiet(table);
    table->editItem(table->item(row, kTone_1));
    // The view opens its own editor on the clicked cell after this signal: not while the row
    // has no tone 1.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    table->scrollToItem(table->item(row, kTone_1), QAbstractItemView::EnsureVisible);
    table->clearSelection();
    return true;
}

void TWO_TONE_FORM::on_tableWidget_cellDoubleClicked(int row, int) { Open_Tone_1_If_Unused(ui->tableWidget, row); }

void TWO_TONE_FORM::on_tableWidget_2_cellDoubleClicked(int row, int column)
{
    // The response editor opens only on rows already in use.
    if (!Open_Tone_1_If_Unused(ui->tableWidget_2, row) && column == kResponse)
        on_tableWidget_2_cellDoubleClicked_Decoder_Response(row, kResponse);
}

void TWO_TONE_FORM::on_tableWidget_2_cellDoubleClicked_Decoder_Response(int row, int column)
{
    // Any earlier editor is dropped without storing its choice, so only one editor is tracked at a
    // time.
    Discard_Response_Editor();
    auto *editor = new QComboBox(ui->tableWidget_2);
    editor->setFrame(false);
    QFont font(QStringLiteral("Segoe UI"), 11);
    font.setWeight(QFont::Normal);
    editor->setFont(font);
    // Each entry's data is its position in Decode_Response_List, which is the code Set_Response
    // stores.
    for (int code = 0; code < Decode_Response_List.size(); ++code)
        editor->addItem(Decode_Response_List.at(code), code);
    const QTableWidgetItem *item = ui->tableWidget_2->item(row, column);
    const QVariant code = item ? item->data(kCode_Role) : QVariant();
    // The cell's stored code selects the entry. A cell without a code falls back to matching its
    // text, and no match gives index -1, meaning no selection.
    editor->setCurrentIndex(code.isValid() ? editor->findData(code.toInt()) : editor->findText(Cell_Text(ui->tableWidget_2, row, column)));
    ui->tableWidget_2->setCellWidget(row, column, editor);
    Response_Editor = editor;
    Response_Editor_Row = row;
    Response_Editor_Column = column;
    // activated fires only on a user's choice, not on the setCurrentIndex above.
    connect(editor, &QComboBox::activated, this, &TWO_TONE_FORM::on_combox_item_changed);
}

void TWO_TONE_FORM::on_combox_item_changed(int)
{
    if (!Response_Editor || Response_Editor_Row < 0 || Response_Editor_Column < 0)
        return;
    const int row = Response_Editor_Row;
    const int column = Response_Editor_Column;
    // No selection gives code -1, which Set_Response writes as an empty cell with no code.
    const int code = Response_Editor->currentIndex() >= 0 ? Response_Editor->currentData().toInt() : -1;
    // The tracking members are cleared before the widget is removed, so a handler reached during
    // removal finds no editor and returns at the check above.
    Response_Editor = nullptr;
    Response_Editor_Row = Response_Editor_Column = -1;
    QTableWidget *table = ui->tableWidget_2;
    table->removeCellWidget(row, column);
    {
        const Quiet_Table quiet(table);
        // A fresh highlighted item replaces the cell's item, because the row is still the current
        // one. Quiet_Table keeps Cell_Changed out.
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(kHighlight);
        table->setItem(row, column, item);
        Set_Response(row, code);
    }
    // Focus goes back to the table from the removed combo box.
    table->setFocus(Qt::OtherFocusReason);
}

void TWO_TONE_FORM::Discard_Response_Editor()
{
    if (!Response_Editor)
        return;
    // The cell keeps its previous item, so the discarded choice is never stored.
    if (Response_Editor_Row >= 0 && Response_Editor_Column >= 0)
        ui->tableWidget_2->removeCellWidget(Response_Editor_Row, Response_Editor_Column);
    Response_Editor = nullptr;
    Response_Editor_Row = Response_Editor_Column = -1;
}

void TWO_TONE_FORM::Set_Response(int row, int code)
{
    QTableWidgetItem *item = ui->tableWidget_2->item(row, kResponse);
    if (!item) {
        Set_Cell_Text(ui->tableWidget_2, row, kResponse, QString());
        item = ui->tableWidget_2->item(row, kResponse);
    }
    // Codes from 0 to one less than the list size show that entry's text and keep the code. Any
    // other code, such as -1, empties both text and code.
    const bool known = code >= 0 && code < Decode_Response_List.size();
    item->setText(known ? Decode_Response_List.at(code) : QString());
    item->setData(kCode_Role, known ? QVariant(code) : QVariant());
}

void TWO_TONE_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item) { Cell_Changed(ui->tableWidget, item); }
void TWO_TONE_FORM::on_tableWidget_2_itemChanged(QTableWidgetItem *item) { Cell_Changed(ui->tableWidget_2, item); }

void TWO_TONE_FORM::Cell_Changed(QTableWidget *table, QTableWidgetItem *item)
{
    if (!item)
        return;
    const bool decode = table == ui->tableWidget_2;
    // The decode name sits in column 3 and the encode name in column 2.
    const int name_column = decode ? kDecode_Name : kEncode_Name;
    const int row = item->row();
    // The writes below change the same table, and Quiet_Table keeps them from calling Cell_Changed
    // again.
    const Quiet_Table quiet(table);
    if (item->column() == kTone_2) {
        item->setText(Two_Tone_Normalize_Tone_Text(item->text()));
    } else if (item->column() == name_column) {
        // Names are cut to Two_Tone_Layout::Name_Width characters.
        item->setText(item->text().left(Two_Tone_Layout::Name_Width));
    } else if (item->column() == kTone_1) {
        if (item->text().isEmpty()) {  // the entry is no longer in use
            // Emptying tone 1 clears tone 2, the name and, in the decode table, the response code.
            Set_Cell_Text(table, row, kTone_2, QString());
            Set_Cell_Text(table, row, name_column, QString());
            if (decode)
                Set_Response(row, -1);
            return;
        }
        item->setText(Two_Tone_Normalize_Tone_Text(item->text()));
        // A missing name defaults to the table's prefix and the two-digit row number: decode row 7
        // becomes 2TDEC-07, and encode row 12 becomes 2TENC-12.
        if (Cell_Text(table, row, name_column).isEmpty())
            Set_Cell_Text(table, row, name_column,
                          QStringLiteral("%1-%2").arg(decode ? "2TDEC" : "2TENC").arg(row, 2, 10, QLatin1Char('0')));
        // An empty response defaults to code 0, the first entry of Decode_Response_List.
        if (decode && Cell_Text(table, row, kResponse).isEmpty())
            Set_Response(row, 0);
    }
}

// ---- page operations ----

void TWO_TONE_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // An open editor holds a choice made before this load, so it is dropped first.
    Discard_Response_Editor();
    const Block_View view = Read_Block_View(image, Memory_Map::Two_Tone_Block);
    Load_Fields(this, view, Two_Tone_Setting_Fields());
    for (const Two_Tone_List list : {Two_Tone_List::Encode, Two_Tone_List::Decode}) {
        QTableWidget *table = list == Two_Tone_List::Encode ? ui->tableWidget : ui->tableWidget_2;
        const int name_column = list == Two_Tone_List::Encode ? kEncode_Name : kDecode_Name;
        // Loaded cells are not normalised and get no defaults, because Quiet_Table keeps
        // Cell_Changed out.
        const Quiet_Table quiet(table);
        // Both lists stop at the smaller of the table's row count and
        // Two_Tone_Layout::Encode.Count.
        for (int row = 0; row < table->rowCount() && row < Two_Tone_Layout::Encode.Count; ++row) {
            const Two_Tone_Entry entry = Decoder_Two_Tone_Entry(view, list, row);
            Set_Cell_Text(table, row, kTone_1, entry.Tone_1);
            Set_Cell_Text(table, row, kTone_2, entry.Tone_2);
            Set_Cell_Text(table, row, name_column, entry.Name);
            if (list == Two_Tone_List::Decode)
                Set_Response(row, entry.Response);
        }
    }
}

void TWO_TONE_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // The view starts from the image's current block, so bytes the fields and entries do not set
    // are written back as they were read.
    Block_View view = Read_Block_View(image, Memory_Map::Two_Tone_Block);
    Store_Fields(this, view, Two_Tone_Setting_Fields());
    for (const Two_Tone_List list : {Two_Tone_List::Encode, Two_Tone_List::Decode}) {
        const QTableWidget *table = list == Two_Tone_List::Encode ? ui->tableWidget : ui->tableWidget_2;
        const int name_column = list == Two_Tone_List::Encode ? kEncode_Name : kDecode_Name;
        for (int row = 0; row < table->rowCount() && row < Two_Tone_Layout::Encode.Count; ++row) {
            Two_Tone_Entry entry;
            entry.Tone_1 = Cell_Text(table, row, kTone_1);
            entry.Tone_2 = Cell_Text(table, row, kTone_2);
            entry.Name = Cell_Text(table, row, name_column);
            if (list == Two_Tone_List::Decode) {
                const QTableWidgetItem *item = table->item(row, kResponse);
                bool ok = false;
                // The response comes from the code role, never from the shown text, so the current
                // language does not matter. A missing item or a cell without a code stores -1.
                const int code = item ? item->data(kCode_Role).toInt(&ok) : -1;
                entry.Response = ok ? code : -1;
            }
            Encoder_Two_Tone_Entry(view, list, row, entry);
        }
    }
    Write_Block_View(image, Memory_Map::Two_Tone_Block, view);
}

void TWO_TONE_FORM::Language_Change()
{
    Discard_Response_Editor();
    // The snapshot is taken before Setup_Two_Tone_Combox_Lists clears and refills the combo boxes,
    // and restored after it.
    const Field_Snapshot shown = Take_Field_Snapshot(this, Two_Tone_Setting_Fields());
    Retranslate_Settings();
    Setup_Two_Tone_Tables();
    Setup_Two_Tone_Combox_Lists();
    Restore_Field_Snapshot(this, Two_Tone_Setting_Fields(), shown);
    // Only cells carrying a valid code are rewritten in the new language; the rest stay as they
    // are.
    const Quiet_Table quiet(ui->tableWidget_2);
    for (int row = 0; row < ui->tableWidget_2->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tableWidget_2->item(row, kResponse);
        bool ok = false;
        const int code = item ? item->data(kCode_Role).toInt(&ok) : -1;
        if (ok)
            Set_Response(row, code);
    }
}
