/*
 * Edits the scan-edge block of the memory image as a table of Edge_Count rows: name, low and high
 * frequency as items, and step and mode as combo boxes placed in their cells only while the row's
 * range is valid. Each load from the image bumps a generation counter. The block is decoded into
 * the table at once if the page is visible, otherwise on the next show through a zero-delay timer;
 * a store first takes in any load still waiting. Two band popups, A and B, offer check lists of
 * the valid rows; their checks form bit masks that are stored with the rows. Programmatic changes
 * set Is_Loading so the change handlers ignore them.
 */
#include "lists/Scan_Edge_Set_Form.h"

#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "channels/core/Channel_Validation.h"
#include "image/Data_File_Read_Write.h"
#include "widgets/Settings_Frame.h"
#include "widgets/Table_Helpers.h"
#include "image/Sys_Config.h"
#include "lists/core/List_Codecs.h"
#include "ui_SCAN_EDGE_SET_FORM.h"
#include "widgets/Band_Check_Menu.h"
#include "image/Name_Text.h"
#include "widgets/Cell_Delegates.h"

using namespace Scan_Edge_Codec;

namespace
{
// Columns 0 to 2 hold items; the step and mode columns hold combo boxes as cell widgets or an
// inert item.
constexpr int Name_Column = 0;
constexpr int Low_Column = 1;
constexpr int High_Column = 2;
constexpr int Step_Column = 3;
constexpr int Mode_Column = 4;

// The name cell's editor: UTF-8 names of at most 24 bytes.
class ScanEdgeNameColumnDelegate : public Utf8ByteLimitNameDelegate
{
public:
    explicit ScanEdgeNameColumnDelegate(QObject *parent) : Utf8ByteLimitNameDelegate(Name_Bytes, parent) {}
};

// Column widths from a dynamic property of comma-separated pixel widths ("128,168,..."); empty
// parts are dropped, a part that is not a positive integer leaves its column alone.
void Apply_Column_Widths_Property(QTableView *table, const char *property)
{
    // Only non-blank trimmed parts are kept, so "128,,168" gives widths for columns 0 and 1 only.
    QStringList parts;
    for (const QString &part : table->property(property).toString().split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    // Parts beyond the model's column count are ignored; with no model nothing is applied.
    const int columns = table->model() ? table->model()->columnCount() : 0;
    for (int i = 0; i < parts.size() && i < columns; ++i) {
        bool ok = false;
        const int width = parts.at(i).toInt(&ok, 10);
        if (ok && width > 0)
            table->setColumnWidth(i, width);
    }
}

// The fallback is used only when the key is absent; a present key whose value is not a number
// yields 0 from toUInt.
quint32 Settings_Limit(const char *key, quint32 fallback)
{
    const QString name = QString::fromLatin1(key);
    if (!Sys_Config::Contains(name))
        return fallback;
    return Sys_Config::Value(name).toUInt();
}

}  // namespace

// The two selector vectors start with Edge_Count empty slots; selectors are created later, one per
// row, when first needed.
SCAN_EDGE_SET_FORM::SCAN_EDGE_SET_FORM(QWidget *parent)
    : QWidget(parent), ui(new Ui::SCAN_EDGE_SET_FORM), Step_Selectors(Edge_Count), Mode_Selectors(Edge_Count)
{
    ui->setupUi(this);
    // These limits clamp typed frequencies and bound the range check that decides whether a row
    // gets its selectors.
    Freq_Limit_Left = Settings_Limit("SYSTEM_SETTING/FREQ_LIMIT_LEFT", Default_Limit_Left);
    Freq_Limit_Right = Settings_Limit("SYSTEM_SETTING/FREQ_LIMIT_RIGHT", Default_Limit_Right);
    for (QToolButton *button : {ui->comboBandA, ui->comboBandB}) {
        Style_Check_Popup_Button(button);
        button->setToolTip(QString());
        button->setStatusTip(QString());
    }
    // The menus must exist before rebuildBandEdgeMenus; with no image and an empty table no row is
    // valid, so both masks end at 0.
    Setup_Band_Edge_Popup_Menus();
    rebuildBandEdgeMenus();
    ui->verticalLayout_2->setStretch(1, 1);
    ui->verticalLayout->setStretch(2, 1);

    // Two step lists are kept: the full one and one without the entry at index Step_833.
    Step_Texts_All = Step_Texts();
    Step_Texts_No_833 = Step_Texts();
    Step_Texts_No_833.removeAt(Step_833);

    // The low and high columns share one delegate that accepts only digits and dots.
    ui->tableWidget->setItemDelegateForColumn(Low_Column,
                                              new CustomItemDelegrate(QRegularExpression("^[0-9\\.]*$"), this));
    ui->tableWidget->setItemDelegateForColumn(High_Column, ui->tableWidget->itemDelegateForColumn(Low_Column));
    ui->tableWidget->setItemDelegateForColumn(Name_Column, new ScanEdgeNameColumnDelegate(this));

    // Signals are blocked so creating the items does not run on_tableWidget_itemChanged for each
    // cell.
    ui->tableWidget->blockSignals(true);
    ui->tableWidget->setRowCount(Edge_Count);
    for (int row = 0; row < Edge_Count; ++row) {
        for (int column = Name_Column; column <= High_Column; ++column) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            ui->tableWidget->setItem(row, column, item);
        }
        // Each row starts with a disabled step selector in its cell; for rows whose range is
        // invalid, the Language_Change call below takes it back out and leaves an inert item in
        // its place.
        Ensure_Step_Selector(row);
        QComboBox *step = Step_Selectors.at(row);
        Fill_Step_Selector(step, Default_Step);
        step->setEnabled(false);
        ui->tableWidget->setCellWidget(row, Step_Column, step);
    }
    ui->tableWidget->blockSignals(false);
    Language_Change();
}

// Both selector cells of every row are emptied before the ui struct is freed; the table deletes
// each widget it removes.
SCAN_EDGE_SET_FORM::~SCAN_EDGE_SET_FORM()
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        ui->tableWidget->removeCellWidget(row, Step_Column);
        ui->tableWidget->removeCellWidget(row, Mode_Column);
    }
    delete ui;
}

QTableWidget *SCAN_EDGE_SET_FORM::Table() const
{
    return ui->tableWidget;
}

QToolButton *SCAN_EDGE_SET_FORM::Band_Button(int band) const
{
    // Any band other than 0 maps to button B.
    return band == 0 ? ui->comboBandA : ui->comboBandB;
}

// ---- load and store -------------------------------------------------------------------------

void SCAN_EDGE_SET_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // The image is remembered even when it is null or not ready, so a later show or store uses it.
    Ram_File = image;
    if (!image || !Ensure_Addr_Index_Ready(image))
        return;
    // A deferred apply still queued for an older load is cancelled; the generation bump below
    // would make it stale anyway.
    if (Deferred_Apply_Timer)
        Deferred_Apply_Timer->stop();
    // While the page is hidden, Applied_Generation stays behind Requested_Generation; showEvent or
    // the next store then applies the load.
    ++Requested_Generation;
    if (isVisible())
        applyRamToUi(Requested_Generation);
}

void SCAN_EDGE_SET_FORM::applyRamToUi(quint64 generation)
{
    // The timer passes the generation it was started for; a newer load since then makes this call
    // stale.
    if (generation != Requested_Generation) {
        qWarning() << "SCAN_EDGE|stale hydrate skipped|gen=" << generation << "current=" << Requested_Generation;
        return;
    }
    // Guards against the load running again while it is already under way.
    if (Is_Applying) {
        qWarning() << "SCAN_EDGE|hydrate reentry skipped|gen=" << generation;
        return;
    }
    if (!Ram_File || !Ensure_Addr_Index_Ready(Ram_File))
        return;
    Is_Applying = true;
    // The hex text of Block_Bytes bytes is read from the image and turned into bytes; a block
    // whose header fails the check is replaced by the default block.
    QByteArray block = Scan_Edge_Hex_To_Bytes(Read_String_From_Ram_File(Ram_File, Block_Addr, Block_Bytes), Block_Bytes);
    if (!Is_Scan_Edge_Block_Header_Valid(block))
        block = Make_Default_Block();
    loadTableFromBlock(block);
    Is_Applying = false;
    // The generation is checked again, and only a load that is still the newest is recorded as
    // applied.
    if (generation == Requested_Generation) {
        Applied_Generation = generation;
        if (isVisible()) {
            // Is_Loading is held while placing selectors so their change handlers stay quiet, then
            // restored to its earlier value.
            const bool wasLoading = Is_Loading;
            Is_Loading = true;
            Place_All_Row_Selectors();
            Is_Loading = wasLoading;
        }
    } else {
        qWarning() << "SCAN_EDGE|stale hydrate after load|gen=" << generation << "current=" << Requested_Generation;
    }
}

void SCAN_EDGE_SET_FORM::loadTableFromBlock(const QByteArray &block)
{
    // Is_Applying is set only inside applyRamToUi, so a call from elsewhere is refused.
    if (!Is_Applying) {
        qWarning() << "SCAN_EDGE|loadTableFromBlock called outside applyRamToUi";
        return;
    }
    // The earlier blocking state is kept and restored at the end, not simply unblocked.
    const bool wasBlocked = ui->tableWidget->blockSignals(true);
    Is_Loading = true;
    // The masks are read first; rebuildBandEdgeMenus below trims them to the rows that decode as
    // valid.
    const Band_Masks masks = Read_Band_Masks(block);
    Band_Edge_Mask_A = masks.A;
    Band_Edge_Mask_B = masks.B;
    for (int i = 0; i < Edge_Count; ++i) {
        // Record i starts at Header_Bytes + i * Record_Bytes; for i = 2 that is Header_Bytes + 2 *
        // Record_Bytes. A block cut short is padded with 0xFF bytes.
        QByteArray record = block.mid(Header_Bytes + Record_Bytes * i, Record_Bytes);
        if (record.size() < Record_Bytes)
            record.append(QByteArray(Record_Bytes - record.size(), char(0xFF)));
        Decode_Scan_Edge_Record(i, record);
    }
    rebuildBandEdgeMenus();
    Is_Loading = false;
    ui->tableWidget->blockSignals(wasBlocked);
}

void SCAN_EDGE_SET_FORM::Decode_Scan_Edge_Record(int row, const QByteArray &record)
{
    bool ok = false;
    // When the decode fails, or the row is out of range, the row keeps the cells it had before.
    const Edge_Row values = Decode_Record(record, Limits(), tr("Edge %1").arg(row), &ok);
    if (!ok || row < 0 || row >= Edge_Count)
        return;
    const bool wasLoading = Is_Loading;
    Is_Loading = true;
    Set_Cell_Text(row, Name_Column, values.Name);
    Set_Cell_Text(row, Low_Column, values.Low);
    Set_Cell_Text(row, High_Column, values.High);
    Ensure_Step_Selector(row);
    Ensure_Mode_Selector(row);
    // The mode is filled before the step because Fill_Step_Selector reads the row's mode to decide
    // whether the Step_833 entry is offered.
    Fill_Mode_Selector(Mode_Selectors.at(row), quint32(values.Mode));
    Fill_Step_Selector(Step_Selectors.at(row), quint32(values.Step));
    Is_Loading = wasLoading;
}

QByteArray SCAN_EDGE_SET_FORM::Encode_Scan_Edge_Block(const QByteArray &stored, bool *wroteEmpty)
{
    // The masks are taken from the current menu checks, not from the values held since the last
    // load.
    Band_Edge_Mask_A = Get_List_Check_Mask(Band_Edge_Menu_A, Edge_Count);
    Band_Edge_Mask_B = Get_List_Check_Mask(Band_Edge_Menu_B, Edge_Count);
    QVector<Edge_Row> rows(Edge_Count);
    for (int i = 0; i < Edge_Count; ++i) {
        Ensure_Step_Selector(i);
        Ensure_Mode_Selector(i);
        Edge_Row &row = rows[i];
        const QTableWidgetItem *name = ui->tableWidget->item(i, Name_Column);
        const QTableWidgetItem *low = ui->tableWidget->item(i, Low_Column);
        const QTableWidgetItem *high = ui->tableWidget->item(i, High_Column);
        // A row counts as complete only when its step selector and its three items exist; other
        // fields are then left unset for Encode_Block.
        row.Complete = Step_Selectors.at(i) && name && low && high;
        if (!row.Complete)
            continue;
        row.Name = name->text();
        row.Low = low->text();
        row.High = high->text();
        row.Step = int(Selector_Value(Step_Selectors.at(i)));
        // A row with no mode selector is encoded with the mode 0xFF.
        row.Mode = Mode_Selectors.at(i) ? int(Selector_Value(Mode_Selectors.at(i))) : 0xFF;
    }
    // The bytes already stored are passed along with the rows, masks and limits.
    return Encode_Block(stored, rows, {Band_Edge_Mask_A, Band_Edge_Mask_B}, Limits(), wroteEmpty);
}

void SCAN_EDGE_SET_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    Ram_File = image;
    if (!image)
        return;
    // A load that is still waiting for the page to be shown holds a newer block than the
    // table: take it in first, so the store never writes an older table over it.
    if (Applied_Generation < Requested_Generation && Ensure_Addr_Index_Ready(image))
        applyRamToUi(Requested_Generation);
    // The stored block is read only after any pending load has been applied.
    const QByteArray stored = Scan_Edge_Hex_To_Bytes(Read_String_From_Ram_File(image, Block_Addr, Block_Bytes), Block_Bytes);
    image->Write_String_To_Ram_File(Block_Addr, Scan_Edge_Bytes_To_Hex(Encode_Scan_Edge_Block(stored)));
}

void SCAN_EDGE_SET_FORM::Language_Change()
{
    // The masks are held across the retranslation and set back just before the menus are rebuilt,
    // so the rebuild keeps these checks.
    const quint32 maskA = Band_Edge_Mask_A;
    const quint32 maskB = Band_Edge_Mask_B;
    ui->retranslateUi(this);
    ui->tableWidget->setColumnCount(5);
    ui->tableWidget->setHorizontalHeaderLabels(
        {tr("名称"), tr("频率低 (MHz)"), tr("频率高 (MHz)"), tr("步进"), tr("模式")});
    // Rows with a valid range get their selectors refilled with the translated texts and are
    // placed again.
    for (int row = 0; row < Edge_Count; ++row) {
        Refresh_Mode_Selector(row);
        Refresh_Step_Selector(row);
        Place_Row_Selectors(row);
    }
    Band_Edge_Mask_A = maskA;
    Band_Edge_Mask_B = maskB;
    rebuildBandEdgeMenus();
    Style_Scan_Edge_Table(ui->tableWidget);
    Fit_Scan_Edge_Widths();
}

void SCAN_EDGE_SET_FORM::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Fit_Scan_Edge_Widths();
    // A load still waiting is applied from a zero-delay single-shot timer, after the show has
    // completed, rather than inside the show event.
    if (Ram_File && Ensure_Addr_Index_Ready(Ram_File) && Applied_Generation < Requested_Generation) {
        if (!Deferred_Apply_Timer) {
            Deferred_Apply_Timer = new QTimer(this);
            Deferred_Apply_Timer->setSingleShot(true);
            // The timer is created once; its handler checks again that the page is visible and the
            // image ready before applying.
            connect(Deferred_Apply_Timer, &QTimer::timeout, this, [this]() {
                if (isVisible() && Ram_File && Ensure_Addr_Index_Ready(Ram_File))
                    applyRamToUi(Pending_Generation);
            });
        }
        Deferred_Apply_Timer->stop();
        // The generation is captured now; a newer load before the timeout makes applyRamToUi skip
        // this one.
        Pending_Generation = Requested_Generation;
        Deferred_Apply_Timer->start(0);
    } else {
        // With nothing to load, the selectors are placed again, since rows may have changed while
        // the page was hidden.
        Place_All_Row_Selectors();
    }
}

void SCAN_EDGE_SET_FORM::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Fit_Scan_Edge_Widths();
}

void SCAN_EDGE_SET_FORM::Style_Scan_Edge_Table(QTableWidget *table)
{
    if (!table)
        return;
    table->setAlternatingRowColors(false);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths come from the table's scanEdgeColumnWidths property.
    Apply_Column_Widths_Property(table, "scanEdgeColumnWidths");
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Bold);
    table->horizontalHeader()->setFont(font);
    Take_Table_Roles(table, nullptr, "wide-columns");
    Style_Table_Widget(table);
    Fit_Table_Width(table);
}

void SCAN_EDGE_SET_FORM::Fit_Scan_Edge_Widths()
{
    QTableWidget *table = ui->tableWidget;
    // The width is the header length plus the vertical header width when it is shown; the title
    // label and line below are set to match it.
    int w = table->horizontalHeader()->length();
    if (!table->verticalHeader()->isHidden())
        w += table->verticalHeader()->width();
    if (w <= 0)
        return;
    ui->label_scan_edge_table->setFixedWidth(w);
    ui->line_scan_edge_table->setFixedWidth(w);
    Fit_Table_Width(table);
}

// ---- rows -----------------------------------------------------------------------------------

void SCAN_EDGE_SET_FORM::Set_Cell_Text(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
        item->setText(text);
}

// Returns false for a missing or blank cell; otherwise the result is that of Parse_Mhz_Text_To_Hz.
bool SCAN_EDGE_SET_FORM::Cell_Hz(int row, int column, quint32 &hz) const
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (!item || item->text().trimmed().isEmpty())
        return false;
    return Parse_Mhz_Text_To_Hz(item->text(), hz);
}

// Returns the current item's data, falling back to the first item when there is no valid current
// index, and 0 for a missing or empty selector.
quint32 SCAN_EDGE_SET_FORM::Selector_Value(const QComboBox *selector)
{
    if (!selector || selector->count() == 0)
        return 0;
    int index = selector->currentIndex();
    if (index < 0 || index >= selector->count())
        index = 0;
    const QVariant data = selector->itemData(index);
    return data.isValid() ? data.toUInt() : 0;
}

void SCAN_EDGE_SET_FORM::Style_Cell_Selector(QComboBox *selector)
{
    selector->setFrame(false);
    selector->setAttribute(Qt::WA_StyledBackground, true);
    // The look comes from the page sheet by the role: one parsed sheet for all the selectors.
    Settings_Frame::Take_Role(selector, "cell");
}

void SCAN_EDGE_SET_FORM::Ensure_Step_Selector(int row)
{
    // Each row gets at most one selector; a new one is a hidden, disabled child of the page, not
    // yet in a cell.
    if (row < 0 || row >= Edge_Count || Step_Selectors.at(row))
        return;
    auto *selector = new QComboBox(this);
    selector->hide();
    Step_Selectors[row] = selector;
    Style_Cell_Selector(selector);
    Fill_Step_Selector(selector, Default_Step);
    selector->setEnabled(false);
    // The row is captured by value, so each selector reports a fixed row.
    connect(selector, &QComboBox::currentIndexChanged, this, [this, row](int) { Step_Changed(row); });
}

void SCAN_EDGE_SET_FORM::Ensure_Mode_Selector(int row)
{
    if (row < 0 || row >= Edge_Count || Mode_Selectors.at(row))
        return;
    auto *selector = new QComboBox(this);
    selector->hide();
    Mode_Selectors[row] = selector;
    Style_Cell_Selector(selector);
    Fill_Mode_Selector(selector, 0);
    selector->setEnabled(false);
    connect(selector, &QComboBox::currentIndexChanged, this, [this, row](int) { Mode_Changed(row); });
}

void SCAN_EDGE_SET_FORM::Fill_Mode_Selector(QComboBox *selector, quint32 mode)
{
    if (!selector)
        return;
    const bool blocked = selector->blockSignals(true);
    selector->clear();
    // The four modes carry data 0 to 3; a mode above 3 selects mode 0.
    const char *texts[] = {"FM", "FM-N", "AM", "AM-N"};
    for (int m = 0; m < 4; ++m)
        selector->addItem(tr(texts[m]), m);
    const int index = selector->findData(mode > 3 ? 0 : mode);
    selector->setCurrentIndex(index >= 0 ? index : 0);
    selector->blockSignals(blocked);
}

void SCAN_EDGE_SET_FORM::Fill_Step_Selector(QComboBox *selector, quint32 step)
{
    if (!selector)
        return;
    const bool blocked = selector->blockSignals(true);
    selector->clear();
    // The row is found by looking the selector up in Step_Selectors; the Step_833 entry is listed
    // only when that row's mode selector exists and Is_Am_Mode accepts its mode.
    const int row = Step_Selectors.indexOf(selector);
    const bool am = row >= 0 && Mode_Selectors.at(row) && Is_Am_Mode(int(Selector_Value(Mode_Selectors.at(row))));
    for (int s = 0; s < Step_Count; ++s)
        if (am || s != Step_833)
            selector->addItem(Step_Texts().at(s), s);
    // A step that is not offered falls back: for example Step_833 with a non-AM mode selects
    // Default_Step, and in AM an absent step selects 0.
    int index = selector->findData(step);
    if (index < 0)
        index = selector->findData(am ? 0 : Default_Step);
    selector->setCurrentIndex(index >= 0 ? index : 0);
    selector->blockSignals(blocked);
}

bool SCAN_EDGE_SET_FORM::Is_Scan_Edge_Range_Valid(int row)
{
    quint32 low = 0;
    quint32 high = 0;
    if (!Cell_Hz(row, Low_Column, low) || !Cell_Hz(row, High_Column, high))
        return false;
    // Both ends must be non-zero, inside the limits and in order; low equal to high passes.
    return low != 0 && high != 0 && Freq_Limit_Left <= low && high <= Freq_Limit_Right && low <= high;
}

// The full check also covers step and mode through Is_Record_Valid; the band menus list only the
// rows that pass it.
bool SCAN_EDGE_SET_FORM::Is_Scan_Edge_Row_Valid(int row)
{
    if (row < 0 || row >= Edge_Count)
        return false;
    Ensure_Step_Selector(row);
    Ensure_Mode_Selector(row);
    quint32 low = 0;
    quint32 high = 0;
    if (!Step_Selectors.at(row) || !Mode_Selectors.at(row) || !Cell_Hz(row, Low_Column, low)
        || !Cell_Hz(row, High_Column, high) || low == 0 || high == 0)
        return false;
    return Is_Record_Valid(low, high, int(Selector_Value(Step_Selectors.at(row))),
                           int(Selector_Value(Mode_Selectors.at(row))), Limits());
}

// The step list is refilled with its current value only for rows with a valid range, so it follows
// the row's mode.
void SCAN_EDGE_SET_FORM::Refresh_Step_Selector(int row)
{
    Ensure_Step_Selector(row);
    if (Is_Scan_Edge_Range_Valid(row))
        Fill_Step_Selector(Step_Selectors.at(row), Selector_Value(Step_Selectors.at(row)));
}

// The range is checked before the selector is created, so a row with an invalid range gets no new
// mode selector here.
void SCAN_EDGE_SET_FORM::Refresh_Mode_Selector(int row)
{
    if (!Is_Scan_Edge_Range_Valid(row))
        return;
    Ensure_Mode_Selector(row);
    Fill_Mode_Selector(Mode_Selectors.at(row), Selector_Value(Mode_Selectors.at(row)));
}

// Takes a selector out of its cell. The table deletes a widget that leaves a cell, so a fresh
// selector with the same choice takes its place, hidden, as a child of the page.
void SCAN_EDGE_SET_FORM::Detach_Selector(QVector<QPointer<QComboBox>> &selectors, int row, int column)
{
    QComboBox *selector = selectors.at(row);
    // A selector that is not in its cell is only hidden and disabled.
    if (!selector || ui->tableWidget->cellWidget(row, column) != selector) {
        if (selector) {
            selector->hide();
            selector->setEnabled(false);
        }
        return;
    }
    // The choice is read before removal, because removing the widget deletes it.
    const quint32 value = Selector_Value(selector);
    selector->hide();
    // The slot is cleared first so the Ensure call below creates a fresh selector instead of
    // keeping the old one.
    selectors[row] = nullptr;
    ui->tableWidget->removeCellWidget(row, column);
    if (column == Step_Column) {
        Ensure_Step_Selector(row);
        Fill_Step_Selector(selectors.at(row), value);
    } else {
        Ensure_Mode_Selector(row);
        Fill_Mode_Selector(selectors.at(row), value);
    }
}

void SCAN_EDGE_SET_FORM::Place_Row_Selectors(int row)
{
    if (row < 0 || row >= Edge_Count)
        return;
    Ensure_Step_Selector(row);
    Ensure_Mode_Selector(row);
    // With an invalid range both selectors leave the row, and each cell gets an empty item that
    // cannot be selected or edited.
    if (!Is_Scan_Edge_Range_Valid(row)) {
        Detach_Selector(Step_Selectors, row, Step_Column);
        Detach_Selector(Mode_Selectors, row, Mode_Column);
        Set_Inert_Cell_Item(row, Step_Column);
        Set_Inert_Cell_Item(row, Mode_Column);
        return;
    }
    const std::pair<QComboBox *, int> cells[] = {{Step_Selectors.at(row), Step_Column},
                                                 {Mode_Selectors.at(row), Mode_Column}};
    for (const auto &cell : cells) {
        // A cell is changed only when it holds something else; its inert item is deleted before
        // the selector goes in.
        if (ui->tableWidget->cellWidget(row, cell.second) != cell.first) {
            ui->tableWidget->removeCellWidget(row, cell.second);
            delete ui->tableWidget->takeItem(row, cell.second);
            ui->tableWidget->setCellWidget(row, cell.second, cell.first);
        }
        cell.first->show();
        cell.first->setEnabled(true);
    }
}

void SCAN_EDGE_SET_FORM::Place_All_Row_Selectors()
{
    for (int row = 0; row < Edge_Count; ++row)
        Place_Row_Selectors(row);
    ui->tableWidget->viewport()->update();
}

void SCAN_EDGE_SET_FORM::Set_Inert_Cell_Item(int row, int column)
{
    // A cell that holds a widget keeps it and gets no item.
    if (row < 0 || ui->tableWidget->cellWidget(row, column))
        return;
    auto *item = new QTableWidgetItem(QString());
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const bool wasLoading = Is_Loading;
    // Is_Loading is set so on_tableWidget_itemChanged ignores the new item.
    Is_Loading = true;
    ui->tableWidget->setItem(row, column, item);
    Is_Loading = wasLoading;
}

void SCAN_EDGE_SET_FORM::Clear_Scan_Edge_Row(int row)
{
    const bool wasLoading = Is_Loading;
    Is_Loading = true;
    // Only name, low and high are cleared; placing the row afterwards removes its selectors, as
    // the range is then invalid.
    for (int column = Name_Column; column <= High_Column; ++column)
        Set_Cell_Text(row, column, QString());
    Is_Loading = wasLoading;
}

void SCAN_EDGE_SET_FORM::Apply_Default_Edge_Name(int row)
{
    QTableWidgetItem *name = ui->tableWidget->item(row, Name_Column);
    // A name is filled in only when the range is valid and the name cell is blank.
    if (!name || !Is_Scan_Edge_Range_Valid(row) || !name->text().trimmed().isEmpty())
        return;
    const bool wasLoading = Is_Loading;
    Is_Loading = true;
    name->setText(tr("Edge %1").arg(row));
    Is_Loading = wasLoading;
}

void SCAN_EDGE_SET_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (Is_Loading || !item || item->tableWidget() != ui->tableWidget)
        return;
    const int column = item->column();
    const int row = item->row();
    // Changes in the step and mode columns are ignored here; those columns are handled by the
    // selectors' own handlers.
    if (column > High_Column)
        return;
    const bool wasLoading = Is_Loading;
    if (column == Name_Column) {
        // Control characters are stripped and the name is cut to Name_Bytes bytes of UTF-8; the
        // cell is rewritten only when that changes it.
        const QString cut = List_Codec::Limit_Name_Utf8_Bytes(Strip_Name_Control_Chars(item->text()), Name_Bytes);
        if (cut != item->text()) {
            Is_Loading = true;
            item->setText(cut);
            Is_Loading = wasLoading;
        }
    } else {
        quint32 v = 0;
        bool parsed = Parse_Mhz_Text_To_Hz(item->text(), v);
        // A number too large for 32 bits ("9999") is read in 64 bits and clamped like the
        // channel table does, not left in the row unusable.
        if (!parsed && Freq_String_To_Int(item->text().trimmed()) > qint64(0xFFFFFFFF)) {
            v = 0xFFFFFFFF;
            parsed = true;
        }
        // Text that is blank, or that cannot be parsed and does not overflow, is left as typed.
        if (!item->text().trimmed().isEmpty() && parsed) {
            QString text;
            // A value of 0 leaves the text empty, so the cell is cleared. Otherwise it is clamped:
            // with limits of 136 and 174 MHz, typing 200 becomes 174 MHz and 100 becomes 136 MHz.
            if (v != 0) {
                v = qMax(v, Freq_Limit_Left);
                v = qMin(v, Freq_Limit_Right);
                // With a right limit of 0 the text also stays empty and the cell is cleared.
                if (Freq_Limit_Right != 0)
                    text = Mhz_Text(v);
            }
            if (item->text() != text) {
                Is_Loading = true;
                item->setText(text);
                Is_Loading = wasLoading;
            }
        }
        // Emptying the low cell clears the whole row; a valid low sets the high to low plus 1 MHz,
        // capped at the right limit, with the sum taken in 64 bits.
        if (column == Low_Column) {
            QTableWidgetItem *high = ui->tableWidget->item(row, High_Column);
            quint32 low = 0;
            if (item->text().trimmed().isEmpty()) {
                Clear_Scan_Edge_Row(row);
            } else if (high && Parse_Mhz_Text_To_Hz(item->text(), low) && low >= 1 && Freq_Limit_Left <= low
                       && low <= Freq_Limit_Right) {
                Is_Loading = true;
                // For example, a low of 145 MHz gives a high of 146 MHz; a low at the right limit
                // gives a high equal to that limit.
                high->setText(Mhz_Text(quint32(qMin<quint64>(Freq_Limit_Right, quint64(low) + 1000000))));
                Is_Loading = wasLoading;
            }
        }
    }
    // Only rows 0 to 31 get their selectors refreshed here; every row is placed again below.
    if (row <= 31) {
        Refresh_Mode_Selector(row);
        Refresh_Step_Selector(row);
        Place_Row_Selectors(row);
    }
    // Every edit ends by naming the row if it needs a name, rebuilding the band menus and placing
    // all rows' selectors.
    Apply_Default_Edge_Name(row);
    rebuildBandEdgeMenus();
    Place_All_Row_Selectors();
}

void SCAN_EDGE_SET_FORM::Step_Changed(int row)
{
    if (Is_Loading)
        return;
    // A step change re-checks the row and then rebuilds the menus, since whether the row is valid
    // can depend on the step.
    Refresh_Mode_Selector(row);
    Refresh_Step_Selector(row);
    Place_Row_Selectors(row);
    rebuildBandEdgeMenus();
    Place_All_Row_Selectors();
}

void SCAN_EDGE_SET_FORM::Mode_Changed(int row)
{
    if (Is_Loading)
        return;
    // A mode change refills the step list, so the Step_833 entry appears or disappears with AM.
    Refresh_Step_Selector(row);
    Place_All_Row_Selectors();
    rebuildBandEdgeMenus();
}

// ---- band edge popups -----------------------------------------------------------------------

void SCAN_EDGE_SET_FORM::Setup_Band_Edge_Popup_Menus()
{
    const QString emptyText = tr("无可用的 Scan Edge");
    for (int band = 0; band < 2; ++band) {
        QToolButton *button = Band_Button(band);
        auto *menu = new BandCheckMenu(button);
        (band == 0 ? Band_Edge_Menu_A : Band_Edge_Menu_B) = menu;
        // The list is rebuilt just before it shows, but only once an image is set.
        auto beforeShow = [this]() {
            if (Ram_File)
                rebuildBandEdgeMenus();
        };
        // Each toggle updates that band's mask and button text and writes the whole block to the
        // image at once.
        auto toggled = [this, band, menu, button]() {
            if (Is_Loading)
                return;
            (band == 0 ? Band_Edge_Mask_A : Band_Edge_Mask_B) = Get_List_Check_Mask(menu, Edge_Count);
            Update_Band_Edge_Button_Text(button);
            if (Ram_File)
                Set_Ram_Data_From_Windows(Ram_File);
        };
        Bind_Check_Popup(menu, button, this, beforeShow, toggled, emptyText);
    }
}

void SCAN_EDGE_SET_FORM::rebuildBandEdgeMenus()
{
    // Bit n of valid stands for row n passing Is_Scan_Edge_Row_Valid.
    quint32 valid = 0;
    for (int row = 0; row < Edge_Count; ++row)
        if (Is_Scan_Edge_Row_Valid(row))
            valid |= 1u << row;
    for (int band = 0; band < 2; ++band) {
        BandCheckMenu *menu = band == 0 ? Band_Edge_Menu_A : Band_Edge_Menu_B;
        QToolButton *button = Band_Button(band);
        quint32 &mask = band == 0 ? Band_Edge_Mask_A : Band_Edge_Mask_B;
        if (!menu || !button)
            continue;
        // Old checks survive only on rows that are still valid: a mask of 0b101 with valid rows
        // 0b011 keeps 0b001, so the check on row 2 is lost.
        const quint32 kept = mask & valid;
        menu->List->clear();
        if (valid) {
            for (int row = 0; row < Edge_Count; ++row)
                if (valid & (1u << row))
                    Add_Check_List_Item(menu, Scan_Edge_Label(row), row, kept & (1u << row));
            // The mask is read back from the rebuilt list, so it matches what the list shows.
            mask = Get_List_Check_Mask(menu, Edge_Count);
        } else {
            // With no valid row the mask becomes 0 and an open popup is closed.
            mask = 0;
            if (menu->isVisible())
                menu->hide();
        }
        Update_Band_Edge_Button_Text(button);
    }
}

QString SCAN_EDGE_SET_FORM::Scan_Edge_Label(int row) const
{
    if (row < 0 || row >= Edge_Count)
        return QString();
    const QTableWidgetItem *name = ui->tableWidget->item(row, Name_Column);
    if (name && !name->text().trimmed().isEmpty())
        return name->text();
    return tr("Edge %1").arg(row);
}

QString SCAN_EDGE_SET_FORM::Band_Edge_Mask_Summary(const BandCheckMenu *popup, quint32 mask) const
{
    // No bits gives the zero-mask text, several give a count, and one gives the first checked
    // item's text or else the label of the row at the lowest set bit.
    if (mask == 0)
        return tr("关");
    const int count = qPopulationCount(mask);
    if (count > 1)
        return tr("已选 %1 个 Edge").arg(count);
    const QString checked = First_Checked_Text(popup);
    return checked.isEmpty() ? Scan_Edge_Label(int(qCountTrailingZeroBits(mask))) : checked;
}

void SCAN_EDGE_SET_FORM::Update_Band_Edge_Button_Text(QToolButton *button)
{
    // A name's "&" would be taken for a keyboard mnemonic.
    auto shown = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    if (button == ui->comboBandA)
        button->setText(shown(Band_Edge_Mask_Summary(Band_Edge_Menu_A, Band_Edge_Mask_A)));
    else if (button == ui->comboBandB)
        button->setText(shown(Band_Edge_Mask_Summary(Band_Edge_Menu_B, Band_Edge_Mask_B)));
}
