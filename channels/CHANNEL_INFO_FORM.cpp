/*
 * Shows one range of channel records (memory, VFO or call, picked by the mode given to the
 * constructor) as a table. It decodes each row from hex copies of a data image and encodes a row
 * back whenever one of its cells changes. Loading goes through Set_Windows_Data_From_SP_Read,
 * which caches the presence bitmap, scan marks, zone and scan-list flags, member counts and every
 * record as hex strings. Storing goes through Set_Ram_Data_From_Windows. User edits arrive in
 * on_tableWidget_itemChanged, which corrects the changed column and its dependent cells and then
 * rewrites the row. Every fill made by code runs between Disconnect_Item_Changed and
 * Connect_Item_Changed so that it does not re-enter that handler. Zone and scan-list membership is
 * held as a 32-bit flag word per channel: changes made here go to the list pages as signals, and
 * changes made there come back through the two change slots.
 */
#include "channels/CHANNEL_INFO_FORM.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include "channels/Membership_Editor.h"
#include "channels/core/Channel_Flags.h"
#include "channels/core/Channel_Record_Codec.h"
#include "channels/core/Channel_Validation.h"
#include "image/Block_View.h"
#include "image/Data_File_Read_Write.h"
#include "ui_CHANNEL_INFO_FORM.h"
#include "image/Name_Text.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Table_Helpers.h"
#include "channels/Scratch_Row.h"

namespace C = Channel_Column;

namespace {
// Foreground of cells whose value applies. Dimmed_Color is the same black at alpha 80 of 255, for
// cells that do not apply; Set_Cell_Dimmed picks one of the two.
const QColor Active_Color(0, 0, 0);
const QColor Dimmed_Color(0, 0, 0, 80);
// Backgrounds for the row holding the current cell and for the row just left, painted by
// on_tableWidget_currentCellChanged. Current_Row_Color is also the background of the cell combo
// box in Combo_Style, so an open combo blends into its row.
const QColor Current_Row_Color(223, 223, 223);
const QColor Other_Row_Color(255, 255, 255);

// Entry c is the header of column c, so the array must keep C::Count entries in column order. The
// texts are marked in the form's translation context so that tr() finds them at run time. The
// padding spaces and line breaks set how wide or tall a header sized to its contents becomes.
const char *const Header_Sources[C::Count] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "接收频率"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发射频率"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "   信道名称   "),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "差频模式"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "差频频率"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "脱网\n倒频"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", " 频率 \n 步进 "),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "信道模式"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发射功率"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "仅接收"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "遇忙\n禁发"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "扫描\n标记"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "扰频"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "压扩"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "静噪类型"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "亚音\n编码类型"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "亚音\n解码类型"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "编码\n亚音"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "解码\n亚音"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "数字亚音\n极性"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "可选信令"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "PTT  ID"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2TONE\n解码"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "APRS接收"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "                     区域                     "),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "                 扫描列表                 "),
};

// Style for the per-cell combo box built by Create_Cell_Combox: no frame, a drop-down arrow of
// zero width, and a half-transparent popup with a thin scroll bar.
const char *const Combo_Style =
    "QComboBox { border: none; background-color: rgb(223, 223, 223); color: black; }"
    "QComboBox::drop-down { border: none; width: 0px; }"
    "QComboBox::down-arrow { image: none; width: 0px; }"
    "QComboBox QAbstractItemView { background-color: rgba(223, 223, 223, 125); color: black; }"
    "QComboBox QAbstractItemView QScrollBar:vertical { width: 6px; background: transparent; }"
    "QComboBox QAbstractItemView QScrollBar::handle:vertical { background-color: rgba(0, 0, 0, 125);"
    " min-height: 30px; border-radius: 3px; }";

// Kept in Progress_Dialog_Style by Init_Channel_Table.
const char *const Progress_Style =
    "QProgressBar::horizontal {border: 1px solid gray;background: rgba(255, 255, 255, 100);padding: 1px;"
    "border-radius: 4px;text-align: right;}"
    "QProgressBar::chunk:horizontal {border-radius: 4px;background: qlineargradient(spread:reflect, x1:0, y1:0,"
    " x2:1, y2:0, stop:0 rgba(0, 0, 255, 255), stop:0.11 rgba(85, 0, 255, 255), stop:0.22 rgba(170, 0, 255, 255),"
    " stop:0.33 rgba(255, 0, 170, 255), stop:0.44 rgba(255, 0, 0, 255), stop:0.55 rgba(255, 85, 0, 255),"
    " stop:0.66 rgba(255, 170, 0, 255), stop:0.77 rgba(255, 255, 0, 255), stop:0.88 rgba(170, 255, 0, 255),"
    " stop:1 rgba(0, 255, 0, 255));}"
    "QProgressDialog{}";
}

// ---------------------------------------------------------------------------------------------
// Construction

CHANNEL_INFO_FORM::CHANNEL_INFO_FORM(QWidget *parent, int mode)
    : QWidget(parent), ui(new Ui::CHANNEL_INFO_FORM)
{
    // Init_Channel_Table reads Page_Mode for the row count, the row labels and the column
    // visibility, so the mode has to be stored before that call.
    Page_Mode = mode;
    Load_Channel_Config();
    // setupUi has to run before anything touches ui->tableWidget.
    ui->setupUi(this);
    Init_Channel_Table(false);
    // A precision of 0 makes ResizeToContents measure only the rows in view, so sizing stays cheap
    // however many rows the page holds.
    ui->tableWidget->horizontalHeader()->setResizeContentsPrecision(0);
    ui->tableWidget->verticalHeader()->setResizeContentsPrecision(0);

    // Every cell gets an empty, centred item before any data arrives. Later fills then find an
    // item in place, and a cell never filled still carries the alignment. The change signal is off
    // while the items go in, so placing them runs no checks.
    Disconnect_Item_Changed();
    QTableWidget *table = ui->tableWidget;
    const QVariant centred = int(Qt::AlignCenter);
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(QString());
            item->setData(Qt::TextAlignmentRole, centred);
            table->setItem(r, c, item);
        }
    }
    // This also fills Zone_Labels and Scan_List_Labels. The membership delegates made just below
    // keep pointers to those lists.
    Language_Change(true);
    // Columns follow their contents from here on, until Refresh_Table_Layout or a load switches
    // them to Interactive.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The delegates are children of this form, and they point at label lists that are members of
    // it, so each list lives as long as its delegate.
    Set_Table_Item_Delegates();
    // Connected only now, after all of the construction-time fills, so the handler has never seen
    // those fills.
    Connect_Item_Changed();
    // Scrolling sideways swaps the row labels between plain numbers and labels that carry each
    // row's RX text.
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CHANNEL_INFO_FORM::HorizontalScrollBar_Value_Changed);
    Create_Right_Key_Menu();
}

CHANNEL_INFO_FORM::~CHANNEL_INFO_FORM()
{
    // The table outlives this part of the page by a moment; what it says while it goes no
    // longer reaches the page.
    QObject::disconnect(ui->tableWidget->model(), nullptr, this, nullptr);
    delete ui;
}

QTableWidget *CHANNEL_INFO_FORM::Table() const
{
    return ui->tableWidget;
}

// The change signal is connected by name when the form is built; every fill by code goes
// through these two so that exactly one connection exists afterwards.
void CHANNEL_INFO_FORM::Connect_Item_Changed()
{
    connect(ui->tableWidget, SIGNAL(itemChanged(QTableWidgetItem*)), this,
            SLOT(on_tableWidget_itemChanged(QTableWidgetItem*)), Qt::UniqueConnection);
}

void CHANNEL_INFO_FORM::Disconnect_Item_Changed()
{
    disconnect(ui->tableWidget, SIGNAL(itemChanged(QTableWidgetItem*)), this,
               SLOT(on_tableWidget_itemChanged(QTableWidgetItem*)));
}

// ---------------------------------------------------------------------------------------------
// Table set-up, headers and row labels

static QStringList Plain_Row_Labels(int mode, int rows)
{
    // The memory page numbers its rows from 0. Every other page always gets exactly two labels,
    // with index 0 and 1, whatever rows says.
    QStringList labels;
    if (mode == CHANNEL_INFO_FORM::Memory_Mode) {
        labels.reserve(rows);
        for (int r = 0; r < rows; ++r)
            labels << QString::number(r);
    } else {
        // Any mode other than Vfo_Mode gets the CALL prefix here.
        const QString prefix = mode == CHANNEL_INFO_FORM::Vfo_Mode ? QStringLiteral("VFO ") : QStringLiteral("CALL ");
        labels << prefix + QLatin1Char('0') << prefix + QLatin1Char('1');
    }
    return labels;
}

void CHANNEL_INFO_FORM::Init_Channel_Table(bool sizeToContents)
{
    // Row_Labels_Plain records that plain labels are showing, so HorizontalScrollBar_Value_Changed
    // puts them back only once after scrolling returns to the left edge.
    QTableWidget *table = ui->tableWidget;
    const int rows = Row_Count_Of_Mode(Page_Mode);
    table->setRowCount(rows);
    table->setVerticalHeaderLabels(Plain_Row_Labels(Page_Mode, rows));
    Row_Labels_Plain = true;
    table->setAlternatingRowColors(false);

    // Both headers use one bold 12-point font. The constructor passes sizeToContents as false, so
    // columns start Fixed and are switched to content sizing afterwards.
    QFont headerFont(QStringLiteral("Segoe UI"), 12);
    headerFont.setBold(true);
    QHeaderView *vertical = table->verticalHeader();
    // The fonts before the roles: under a styled parent the header's viewport takes its font
    // from the header only when the header's rules arrive.
    vertical->setFont(headerFont);
    // Row heights never follow their contents on any page; every later switch of resize modes
    // keeps the vertical header Fixed.
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *horizontal = table->horizontalHeader();
    horizontal->setFont(headerFont);
    horizontal->setSectionResizeMode(sizeToContents ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    Take_Table_Roles(table, "table-rows", "steady-columns");

    // Both styles are kept as QStrings so that each combo box built later can take its style
    // without converting the text again.
    Combo_Editor_Style = QString::fromLatin1(Combo_Style);
    Progress_Dialog_Style = QString::fromLatin1(Progress_Style);
    // create is true: the column count and header labels are built from nothing.
    Set_Column_Headers(true);
}

void CHANNEL_INFO_FORM::Set_Column_Headers(bool create)
{
    // The page title follows Page_Mode, and any mode other than Vfo or Call gets the memory title.
    switch (Page_Mode) {
    case Vfo_Mode: ui->label->setText(tr("|VFO信道|")); break;
    case Call_Mode: ui->label->setText(tr("|CALL信道|")); break;
    default: ui->label->setText(tr("|存储信道|")); break;
    }
    QTableWidget *table = ui->tableWidget;
    // When create is true, the column count is set to C::Count, every label is replaced, and the
    // visual order and visibility are reapplied. When it is false, only the text of each existing
    // header is retranslated, so order, widths and hidden columns stay as they are.
    if (create) {
        QStringList texts;
        for (const char *source : Header_Sources)
            texts << tr(source);
        table->setColumnCount(C::Count);
        table->setHorizontalHeaderLabels(texts);
        Fix_Column_Order();
        Apply_Column_Visibility();
        return;
    }
    // A column in ResizeToContents mode would be measured again after each header text changes.
    // Switching those columns to Interactive first keeps their present widths while the language
    // changes.
    Reset_Content_Resize_Modes();
    // Updates are off so the header repaints once rather than once per column.
    table->setUpdatesEnabled(false);
    for (int c = 0; c < C::Count && c < table->columnCount(); ++c) {
        QTableWidgetItem *header = table->horizontalHeaderItem(c);
        // A header slot without an item gets a new one, so setText always has a target.
        if (!header) {
            header = new QTableWidgetItem;
            table->setHorizontalHeaderItem(c, header);
        }
        header->setText(tr(Header_Sources[c]));
    }
    table->setUpdatesEnabled(true);
}

void CHANNEL_INFO_FORM::Refresh_Header_Texts()
{
    Set_Column_Headers(false);
}

void CHANNEL_INFO_FORM::Apply_Column_Visibility()
{
    QTableWidget *table = ui->tableWidget;
    // Every column is set shown or hidden on each call, so clearing a function flag hides its
    // column again as well as showing it. Name is hidden only on the VFO page. Scan mark, zones
    // and scan lists show only on the memory page. Compander is always hidden. Scrambler and APRS
    // follow FUNCTION_SCRAMBLE and FUNCTION_GPS.
    const bool listPage = Page_Mode != Memory_Mode;
    for (int c = 0; c < C::Count; ++c) {
        bool hidden = false;
        switch (c) {
        case C::Name: hidden = Page_Mode == Vfo_Mode; break;
        case C::Scan_Mark:
        case C::Zones:
        case C::Scan_Lists: hidden = listPage; break;
        case C::Scrambler: hidden = !FUNCTION_SCRAMBLE; break;
        case C::Compander: hidden = true; break;
        case C::Aprs_Rx: hidden = !FUNCTION_GPS; break;
        default: break;
        }
        table->setColumnHidden(c, hidden);
    }
}

void CHANNEL_INFO_FORM::Fix_Column_Order()
{
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    // moveSection works only while sections are movable, so they are unlocked here and locked
    // again at the end, which keeps the user from dragging them.
    header->setSectionsMovable(true);
    // Each logical column goes back to its own visual slot, which undoes earlier moves. Afterwards
    // visualIndex(c) equals c for every c.
    for (int c = 0; c < header->count(); ++c)
        header->moveSection(header->visualIndex(c), c);
    // Mode is then moved into Step's visual slot, and Step shifts one place toward where Mode
    // stood. Calling this function again gives the same order.
    header->moveSection(header->visualIndex(C::Mode), header->visualIndex(C::Step));
    header->setSectionsMovable(false);
}

void CHANNEL_INFO_FORM::Reset_Content_Resize_Modes()
{
    // Only sections in ResizeToContents mode change; Fixed and Interactive sections keep their
    // mode.
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionResizeMode(c) == QHeaderView::ResizeToContents)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
}

void CHANNEL_INFO_FORM::Apply_Function_Flags(bool gps, bool scramble)
{
    // The flags are stored before Apply_Column_Visibility runs, because that function reads them.
    FUNCTION_GPS = gps;
    FUNCTION_SCRAMBLE = scramble;
    Apply_Column_Visibility();
}

void CHANNEL_INFO_FORM::Request_Resize_On_Show()
{
    // Asks for one deferred column fit, used up by the next showEvent. Loading a hidden page sets
    // the same flag.
    Resize_On_Show_Pending = true;
}

void CHANNEL_INFO_FORM::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Resize_On_Show_Pending) {
        Resize_On_Show_Pending = false;
        // A zero-delay timer runs the fit after the show has finished, when the table has its real
        // size. Precision 0 then measures the rows actually on screen.
        QTimer::singleShot(0, this, &CHANNEL_INFO_FORM::Refresh_Table_Layout);
    }
}

void CHANNEL_INFO_FORM::Refresh_Table_Layout()
{
    // Guards a queued call that arrives after the form's interface has gone.
    if (!ui || !ui->tableWidget)
        return;
    // The contents fit sees only the visible rows. The zone and scan-list columns are then widened
    // over every row's text, because their labels vary most between rows.
    ui->tableWidget->resizeColumnsToContents();
    Fit_Membership_Columns();
    // Interactive mode keeps later cell changes from resizing columns and lets the user drag the
    // widths.
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Widens a column to its widest text (header or cell) plus a margin; never narrows it.
static void Fit_Column_To_Texts(QTableWidget *table, const QFontMetrics &headerMetrics,
                                const QFontMetrics &cellMetrics, int column)
{
    // The margin is 16 pixels. With a header 80 px wide and a longest cell of 120 px, needed is
    // 136: a column 100 px wide grows to 136, and one 150 px wide stays at 150.
    int needed = 0;
    if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
        needed = headerMetrics.horizontalAdvance(header->text()) + 16;
    for (int r = 0; r < table->rowCount(); ++r)
        if (QTableWidgetItem *item = table->item(r, column))
            needed = qMax(needed, cellMetrics.horizontalAdvance(item->text()) + 16);
    if (table->columnWidth(column) < needed)
        table->setColumnWidth(column, needed);
}

void CHANNEL_INFO_FORM::Fit_Membership_Columns()
{
    // The membership columns are shown only on the memory page, so other pages skip the measuring.
    if (Page_Mode != Memory_Mode)
        return;
    QTableWidget *table = ui->tableWidget;
    const QFontMetrics headerMetrics(table->horizontalHeader()->font());
    const QFontMetrics cellMetrics(table->font());
    Fit_Column_To_Texts(table, headerMetrics, cellMetrics, C::Zones);
    Fit_Column_To_Texts(table, headerMetrics, cellMetrics, C::Scan_Lists);
}

// Once the table is scrolled right, each row label gains the row's RX text, so a row can still be
// told apart after the RX column scrolls out of view. Memory row 7 with RX text 145.500000 is
// labelled "[007] : 145.500000 ". At position 0 the plain labels return.
void CHANNEL_INFO_FORM::HorizontalScrollBar_Value_Changed(int value)
{
    QTableWidget *table = ui->tableWidget;
    const int rows = table->rowCount();
    if (value < 1) {
        // At the left edge the labels are reset only when they are not plain already, so scrolling
        // within position 0 does not relabel every row each time.
        if (!Row_Labels_Plain) {
            table->setVerticalHeaderLabels(Plain_Row_Labels(Page_Mode, rows));
            Row_Labels_Plain = true;
        }
        return;
    }
    QStringList labels;
    labels.reserve(rows);
    if (Page_Mode == Memory_Mode) {
        for (int r = 0; r < rows; ++r)
            labels << QStringLiteral("[%1] : %2 ").arg(r, 3, 10, QLatin1Char('0')).arg(table->item(r, C::Rx) ? table->item(r, C::Rx)->text() : QString());
    } else {
        const QString prefix = Page_Mode == Vfo_Mode ? QStringLiteral("[VFO %1] : ") : QStringLiteral("[CALL %1] : ");
        // Non-memory pages label at most two rows, matching Plain_Row_Labels.
        for (int r = 0; r < qMin(rows, 2); ++r)
            labels << prefix.arg(r) + (table->item(r, C::Rx) ? table->item(r, C::Rx)->text() : QString());
    }
    table->setVerticalHeaderLabels(labels);
    // Any position of 1 or more relabels every row again, so the labels follow RX edits made while
    // the table is scrolled.
    Row_Labels_Plain = false;
}

void CHANNEL_INFO_FORM::Fill_Combo_Lists()
{
    // Build_Item_Lists comes first. The membership label lists are then refilled with translated
    // placeholder names, a prefix plus the list index. Open_Membership_Editor replaces them with
    // the real names each time it opens.
    Build_Item_Lists();
    Zone_Labels.clear();
    Scan_List_Labels.clear();
    for (int i = 0; i < Channel_List_Count; ++i) {
        Zone_Labels << tr("区域") + QString::number(i);
        Scan_List_Labels << tr("扫描列表") + QString::number(i);
    }
}

void CHANNEL_INFO_FORM::Set_Table_Item_Delegates()
{
    QTableWidget *table = ui->tableWidget;
    // RX, TX and offset share one delegate whose pattern accepts only digits and dots. Range and
    // format checks happen later, in the item-changed handler.
    auto *numeric = new CustomItemDelegrate(QRegularExpression(QStringLiteral("^[0-9\\.]+$")), this);
    table->setItemDelegateForColumn(C::Rx, numeric);
    table->setItemDelegateForColumn(C::Tx, numeric);
    table->setItemDelegateForColumn(C::Offset, numeric);
    // The delegate keeps a pointer to Zone_Labels. Open_Membership_Editor refills that list in
    // place rather than replacing it, so the pointer stays valid.
    auto *zones = new MultiSelectDelegate(&Zone_Labels, this);
    table->setItemDelegateForColumn(C::Zones, zones);
    // The connection is queued, so the flag update runs after the delegate has finished committing
    // rather than inside it. Commit_Own_Cell_Widgets forces these queued calls through.
    connect(zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag, this,
            &CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag, Qt::QueuedConnection);
    auto *scanLists = new MultiSelectDelegate(&Scan_List_Labels, this);
    table->setItemDelegateForColumn(C::Scan_Lists, scanLists);
    connect(scanLists, &MultiSelectDelegate::Encoder_Update_One_Channel_ScanList_Set_Flag, this,
            &CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag, Qt::QueuedConnection);
    // After either membership cell changes its text, the two columns are widened. This is queued
    // like the flag updates, so it runs once the new text is in the cell.
    for (MultiSelectDelegate *delegate : {zones, scanLists})
        connect(delegate, &MultiSelectDelegate::Membership_Text_Changed, this, &CHANNEL_INFO_FORM::Fit_Membership_Columns,
                Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Load, store and language

qint64 CHANNEL_INFO_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image, bool resizeColumns)
{
    // The timer restarts between phases, so the value returned covers only the last phase:
    // switching the header modes and relabelling the rows.
    QElapsedTimer timer;
    timer.start();
    // Ram_File is kept for the later direct writes. A non-null value also marks the page as
    // loaded, which Set_Ram_Data_From_Windows depends on.
    Ram_File = image;
    Present_Bitmap_Hex = Read_String_From_Ram_File(image, Channel_Present_Bitmap_Addr, Channel_Present_Bitmap_Len);
    Scan_Mark_Hex = Read_String_From_Ram_File(image, Channel_Scan_Mark_Table_Addr, Channel_Scan_Mark_Table_Len);
    Zone_Flags_Hex = Read_String_From_Ram_File(image, Channel_Zone_Flags_Addr, Channel_Flags_Len);
    Scan_List_Flags_Hex = Read_String_From_Ram_File(image, Channel_Scan_List_Flags_Addr, Channel_Flags_Len);
    Zone_Member_Counts = Count_Zone_Members(image);
    Scan_List_Member_Counts = Count_Scan_List_Members(image);
    // Every record of every mode is cached at once: Total_Record_Count records of
    // CHANNEL_INFO_EACH_LEN bytes, two hex digits per byte. Put_Channel_Record and the store both
    // index into this one string.
    Channel_Records_Hex = Read_String_From_Ram_File(image, CHANNEL_INFO_STORE_ADDR,
                                                    Total_Record_Count() * CHANNEL_INFO_EACH_LEN);

    timer.restart();
    QTableWidget *table = ui->tableWidget;
    Disconnect_Item_Changed();
    // Fixed modes keep sections from being measured again on each cell written during the fill.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setUpdatesEnabled(false);
    // The rows are filled with the model's notices held back (the view only repaints them
    // afterwards); nothing listens to single cells while the change signal is disconnected.
    QAbstractItemModel *model = table->model();
    const bool modelSignalsBlocked = model->blockSignals(true);

    // i runs over record indexes and i - first is the table row. count is capped at the table's
    // row count, so a short table never receives rows it lacks.
    const int first = First_Record_Of_Mode(Page_Mode);
    const int count = qMin(Row_Count_Of_Mode(Page_Mode), table->rowCount());
    // Record i starts at digit i * digits. If a record were 32 bytes long, digits would be 64 and
    // record 3 would occupy digits 192 to 255.
    const int digits = 2 * CHANNEL_INFO_EACH_LEN;
    for (int i = first; i < first + count; ++i) {
        // A record whose present bit is clear blanks every column of its row, the membership
        // columns included. Otherwise data from an earlier image would stay on screen.
        if (Get_Present_Bit(Present_Bitmap_Hex, i)) {
            // Current_Record_Hex is shared state; it holds the last record decoded or encoded.
            Current_Record_Hex = Channel_Records_Hex.mid(i * digits, digits);
            Decode_Channel_Record(i, Current_Record_Hex);
        } else {
            for (int c = 0; c < table->columnCount(); ++c)
                Set_Cell(i - first, c, QString());
        }
    }
    // The earlier blocked state is restored rather than simply cleared, so a caller that had
    // blocked the model's signals still has them blocked.
    model->blockSignals(modelSignalsBlocked);
    table->setUpdatesEnabled(true);
    // With the model's signals blocked, the view was told of no cell changes, so the whole
    // viewport is repainted once here.
    table->viewport()->update();

    timer.restart();
    Connect_Item_Changed();
    // Measuring a hidden table measures every row; a page not on screen fits its columns when
    // it is next shown, where only the visible rows are measured.
    if (resizeColumns && table->isVisible())
        table->resizeColumnsToContents();
    else if (resizeColumns)
        Resize_On_Show_Pending = true;
    timer.restart();
    // After the fill the columns become Interactive, so later edits do not resize them.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Labels that carry the RX frequencies would otherwise show the previous data's until the
    // table next scrolls.
    HorizontalScrollBar_Value_Changed(table->horizontalScrollBar()->value());
    return timer.elapsed();
}

void CHANNEL_INFO_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // A page that was never loaded holds no copy of the image: storing it would overwrite the
    // image with blanks.
    if (!image || !Ram_File)
        return;
    // The bitmap is read fresh from the image, so bits set by other pages since this page last
    // loaded survive the merge below.
    Ram_File = image;
    Present_Bitmap_Hex = Read_String_From_Ram_File(image, Channel_Present_Bitmap_Addr, Channel_Present_Bitmap_Len);
    const int len = CHANNEL_INFO_EACH_LEN;
    // Every page marks its own records present or not, the VFO and CALL records too: their load
    // shows only the rows whose bits are set, so a row typed in and saved without its bit would
    // come back empty and take the new-channel defaults over what was saved.
    const Record_Span own = Own_Present_Records();
    // A row counts as present when its RX cell has any text. Each bit in this page's span is set
    // or cleared by that test.
    for (int i = 0; i < own.Count; ++i)
        Set_Any_Record_Present_Bit(Present_Bitmap_Hex, own.First + i, Row_Has_Rx_Text(i));
    // Writes only this page's span of bits over the image's current bitmap.
    Write_Channel_Valid_Flags();
    if (Page_Mode == Memory_Mode) {
        QTableWidget *table = ui->tableWidget;
        // Only rows that have both a record slot and a flag slot take part.
        const int rows = Memory_Rows_With_Flags();
        for (int i = 0; i < rows; ++i) {
            // A mark that already shows as the row's text is kept as stored, and so is the mark
            // of an empty row, so that a store without edits changes nothing.
            const QString text = table->item(i, C::Scan_Mark) ? table->item(i, C::Scan_Mark)->text() : QString();
            const quint8 stored = Get_Scan_Mark_Code(Scan_Mark_Hex, i);
            // Stored codes of 3 and above show as entry 0, so the comparison maps them the same
            // way. For example, with stored code 1 and the cell text equal to entry 1, the mark is
            // left alone.
            if (text.isEmpty() || text == Scan_Mark_List.value(stored < 3 ? stored : 0))
                continue;
            // Otherwise the cell's text becomes the stored code; text found in no entry of
            // Scan_Mark_List becomes code 3.
            Set_Channel_Scan_Mark(Scan_Mark_Hex, i, text);
        }
        if (!Scan_Mark_Hex.isEmpty())
            image->Write_String_To_Ram_File(Channel_Scan_Mark_Table_Addr, Scan_Mark_Hex);
        // The memory records are the first CHANNEL_MEM_COUNT records of the cache. left returns
        // less when the cache is shorter, and nothing is written when the cache is empty.
        const QString records = Channel_Records_Hex.left(2 * CHANNEL_MEM_COUNT * len);
        if (!records.isEmpty())
            image->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR, records);
        return;
    }
    const int first = First_Record_Of_Mode(Page_Mode);
    // The VFO and call pages write only their own slice, at byte offset first * len in the record
    // store, and leave the memory records alone.
    const QString records = Channel_Records_Hex.mid(2 * first * len, 2 * Row_Count_Of_Mode(Page_Mode) * len);
    if (!records.isEmpty())
        image->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR + first * len, records);
}

// Whether or not headers are refreshed, the timer is restarted just before Fill_Combo_Lists, so
// the value returned is that step's time.
qint64 CHANNEL_INFO_FORM::Language_Change(bool withHeaders)
{
    QElapsedTimer timer;
    timer.start();
    ui->retranslateUi(this);
    timer.restart();
    if (withHeaders) {
        // Passing false retranslates the header texts in place and leaves the column order, widths
        // and visibility alone.
        Set_Column_Headers(false);
        timer.restart();
    }
    Fill_Combo_Lists();
    return timer.elapsed();
}

// ---------------------------------------------------------------------------------------------
// Records, rows and cells

int CHANNEL_INFO_FORM::Record_Index_Of_Row(int row) const
{
    // Table rows map to record indexes by adding the first record of the page's range.
    return First_Record_Of_Mode(Page_Mode) + row;
}

int CHANNEL_INFO_FORM::Memory_Rows_With_Flags() const
{
    // The memory page's flag work is bounded by the smallest of three sizes: the table's rows, the
    // memory record count and the channels that have flag slots.
    return qMin(qMin(ui->tableWidget->rowCount(), CHANNEL_MEM_COUNT), Channel_Flag_Channels);
}

QString CHANNEL_INFO_FORM::Get_Cell_Text(int row, int column) const
{
    // The trimmed text is used for comparisons against list entries and for emptiness tests.
    // Cell_Raw keeps the spaces, which the encoder receives.
    return Cell_Raw(row, column).trimmed();
}

QString CHANNEL_INFO_FORM::Cell_Raw(int row, int column) const
{
    // While a Scratch row is set, its row number reads from Scratch->Texts instead of the table,
    // and an out-of-range column reads as empty.
    if (Scratch && row == Scratch->Row)
        return column >= 0 && column < C::Count ? Scratch->Texts[column] : QString();
    QTableWidgetItem *item = ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

void CHANNEL_INFO_FORM::Set_Cell(int row, int column, const QString &text)
{
    // Writes to the Scratch row stay in Scratch->Texts and never reach a table item, so they emit
    // no itemChanged.
    if (Scratch && row == Scratch->Row) {
        if (column >= 0 && column < C::Count)
            Scratch->Texts[column] = text;
        return;
    }
    QTableWidget *table = ui->tableWidget;
    QTableWidgetItem *item = table->item(row, column);
    if (item) {
        item->setText(text);
        return;
    }
    // A missing item is created centred, matching the items made in the constructor. Setting it
    // fires itemChanged unless the caller has disconnected.
    item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}

void CHANNEL_INFO_FORM::Set_Cell_Dimmed(int row, int column, bool dimmed)
{
    // The two brushes are built once and shared by every call.
    static const QVariant dimmedBrush = QVariant::fromValue(QBrush(Dimmed_Color));
    static const QVariant activeBrush = QVariant::fromValue(QBrush(Active_Color));
    if (Scratch && row == Scratch->Row) {
        if (column >= 0 && column < C::Count)
            Scratch->Colours[column] = dimmed ? Scratch_Row::Dimmed : Scratch_Row::Active;
        return;
    }
    // Unlike Set_Cell, a missing item is not created here; the colour request is dropped.
    if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
        item->setData(Qt::ForegroundRole, dimmed ? dimmedBrush : activeBrush);
}

QString CHANNEL_INFO_FORM::Encode_Channel_Record(int recordIndex)
{
    // A record index maps back to a row by subtracting the start of the range it falls in: memory
    // first, then VFO, then the rest. An index at or past Total_Record_Count gives row 0. If
    // CHANNEL_MEM_COUNT were 200 and CHANNEL_VFO_COUNT 2, record 201 would be row 1.
    int row = 0;
    if (recordIndex < CHANNEL_MEM_COUNT)
        row = recordIndex;
    else if (recordIndex < CHANNEL_MEM_COUNT + CHANNEL_VFO_COUNT)
        row = recordIndex - CHANNEL_MEM_COUNT;
    else if (recordIndex < Total_Record_Count())
        row = recordIndex - CHANNEL_MEM_COUNT - CHANNEL_VFO_COUNT;
    QStringList cells;
    cells.reserve(C::Count);
    for (int c = 0; c < C::Count; ++c)
        cells << Cell_Raw(row, c);
    // The raw cell texts go in, read through Cell_Raw so that a Scratch row can be encoded too.
    // This form is passed along as the source of the column lists.
    return Encode_Channel_Row(cells, *this, CHANNEL_INFO_EACH_LEN);
}

void CHANNEL_INFO_FORM::Decode_Channel_Record(int recordIndex, const QString &recordHex)
{
    // A record outside the page's rows is ignored.
    const int row = recordIndex - First_Record_Of_Mode(Page_Mode);
    if (row < 0 || row >= ui->tableWidget->rowCount())
        return;
    const Decoded_Channel_Row decoded = Decode_Channel_Row(recordHex, *this);
    for (int c = 0; c < C::Count; ++c) {
        // Scan mark and membership are not taken from the record itself. They come from the
        // separate tables and are filled below, on the memory page only.
        if (c == C::Scan_Mark || c == C::Zones || c == C::Scan_Lists)
            continue;
        Set_Cell(row, c, decoded.Texts.at(c));
        // Only columns in Coloured_Columns get a colour from the decoder; the rest keep the colour
        // they had.
        if (Decoded_Channel_Row::Coloured_Columns & (1u << c))
            Set_Cell_Dimmed(row, c, decoded.Dimmed & (1u << c));
    }
    if (Page_Mode != Memory_Mode)
        return;
    // A scan-mark code of 3 or more shows entry 0 of the list.
    const quint8 mark = Get_Scan_Mark_Code(Scan_Mark_Hex, row);
    Set_Cell(row, C::Scan_Mark, Scan_Mark_List.value(mark < 3 ? mark : 0));
    // The membership cells are cleared first, so each fill starts from an empty cell.
    Set_Cell(row, C::Zones, QString());
    Set_Cell(row, C::Scan_Lists, QString());
    // Each cell is then set from the channel's flag word.
    Set_Membership_Cell(row, true, quint32(Decoder_Get_One_Channel_Zone_Flag_Bitmap(row)));
    Set_Membership_Cell(row, false, quint32(Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row)));
}

void CHANNEL_INFO_FORM::Set_Membership_Cell(int row, bool zone, quint32 bitmap)
{
    if (row < 0 || row >= ui->tableWidget->rowCount())
        return;
    // A word with no bits set shows the translated placeholder rather than empty text. Empty text
    // would make the row look unfilled.
    Set_Cell(row, zone ? C::Zones : C::Scan_Lists, bitmap ? Flag_Bitmap_To_Text(bitmap) : tr("无"));
}

void CHANNEL_INFO_FORM::Write_One_Channel_To_Ram(QTableWidgetItem *item, const QString &)
{
    // Items that belong to no table, or to another one, are ignored, since they have no row here.
    if (!item || item->tableWidget() != ui->tableWidget)
        return;
    Write_One_Channel_Row(item->row());
}

void CHANNEL_INFO_FORM::Write_One_Channel_Row(int row)
{
    // The record is encoded from the row's current cells, after the item-changed checks have
    // corrected them.
    Current_Record_Hex = Encode_Channel_Record(Record_Index_Of_Row(row));
    // The row is always marked present here, and its scan-mark code is taken from the cell's text.
    Put_Channel_Record(row, Current_Record_Hex, true, Scan_Mark_Code_Of(Cell_Raw(row, C::Scan_Mark)));
}

void CHANNEL_INFO_FORM::Put_Channel_Record(int row, const QString &recordHex, bool present, quint8 markCode)
{
    // On the memory page the record goes straight into the image at its slot, and its present bit
    // is set and merged into the image's bitmap. Other pages only update the cache; those records
    // reach the image at the next store.
    const int k = Record_Index_Of_Row(row);
    const int len = CHANNEL_INFO_EACH_LEN;
    if (Page_Mode == Memory_Mode) {
        if (Ram_File)
            Ram_File->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR + k * len, recordHex);
        Set_Channel_Valid_Flag(present, k);
        Write_Channel_Valid_Flags();
    }
    // A short cache is padded with F digits up to the end of record k, so replace has a full slot
    // to overwrite. With an empty cache and k = 2, it pads to 6 * len digits and then replaces
    // digits 4 * len to 6 * len.
    if (Channel_Records_Hex.size() < 2 * (k + 1) * len)
        Channel_Records_Hex = Channel_Records_Hex.leftJustified(2 * (k + 1) * len, QLatin1Char('F'));
    Channel_Records_Hex.replace(2 * k * len, 2 * len, recordHex);
    // The scan-mark code is kept only in the cached table, which the next store writes to the
    // image.
    if (Page_Mode == Memory_Mode)
        Set_Scan_Mark_Code(Scan_Mark_Hex, k, markCode);
    // Rebuilds the RX row labels, so the new frequency shows at once when the table is scrolled
    // right.
    HorizontalScrollBar_Value_Changed(ui->tableWidget->horizontalScrollBar()->value());
}

// ---------------------------------------------------------------------------------------------
// Presence bitmap, scan marks, member counts and list names

void CHANNEL_INFO_FORM::Set_Channel_Valid_Flag(bool on, int channel)
{
    // This changes only the cached bitmap; Write_Channel_Valid_Flags takes it to the image.
    Set_Memory_Channel_Present_Bit(Present_Bitmap_Hex, channel, on);
}

void CHANNEL_INFO_FORM::Write_Channel_Valid_Flags()
{
    // There is nothing to merge without an image or without a bitmap read at load.
    if (!Ram_File || Present_Bitmap_Hex.isEmpty())
        return;
    // Only this page's bits go over the bitmap as the image holds it now: the copy was read at
    // the last load or store, and another page may have set its own bits since (a memory edit
    // after a save must not clear the VFO bits that save set).
    QString bitmap = Read_String_From_Ram_File(Ram_File, Channel_Present_Bitmap_Addr, Channel_Present_Bitmap_Len);
    const Record_Span own = Own_Present_Records();
    // Copies own.Count bits starting at own.First from the cache into the fresh copy; every other
    // bit keeps the image's value.
    Copy_Present_Bits(bitmap, Present_Bitmap_Hex, own.First, own.Count);
    // The cache becomes the merged bitmap, so it also picks up the other pages' bits.
    Present_Bitmap_Hex = bitmap;
    Ram_File->Write_String_To_Ram_File(Channel_Present_Bitmap_Addr, bitmap);
}

void CHANNEL_INFO_FORM::Rebuild_Channel_Valid_Flags()
{
    // Every memory row that has a flag slot gets its bit from its RX text, so the bitmap matches
    // the table exactly.
    const int rows = Memory_Rows_With_Flags();
    for (int r = 0; r < rows; ++r)
        Set_Channel_Valid_Flag(Row_Has_Rx_Text(r), r);
    Write_Channel_Valid_Flags();
}

CHANNEL_INFO_FORM::Record_Span CHANNEL_INFO_FORM::Own_Present_Records() const
{
    // The memory page owns bits 0 up to Memory_Rows_With_Flags.
    if (Page_Mode == Memory_Mode)
        return {0, Memory_Rows_With_Flags()};
    // The other pages own one bit per row, starting at their first record.
    return {First_Record_Of_Mode(Page_Mode), qMin(Row_Count_Of_Mode(Page_Mode), ui->tableWidget->rowCount())};
}

bool CHANNEL_INFO_FORM::Row_Has_Rx_Text(int row) const
{
    // Any text counts, white space included.
    const QTableWidgetItem *rx = ui->tableWidget->item(row, C::Rx);
    return rx && !rx->text().isEmpty();
}

bool CHANNEL_INFO_FORM::Is_Channel_Present(int channel) const
{
    // A channel is present only when it is in the memory range, its bit is set and its trimmed RX
    // text is not empty. Row_Has_Rx_Text counts spaces, but this check does not.
    if (channel < 0 || channel >= CHANNEL_MEM_COUNT || !Get_Present_Bit(Present_Bitmap_Hex, channel))
        return false;
    return !Get_Cell_Text(channel, C::Rx).isEmpty();
}

QString CHANNEL_INFO_FORM::Set_Channel_Scan_Mark(QString &scanMarkHex, int channel, const QString &markText) const
{
    // Writes into the caller's string and also returns it.
    Set_Scan_Mark_Code(scanMarkHex, channel, Scan_Mark_Code_Of(markText));
    return scanMarkHex;
}

quint8 CHANNEL_INFO_FORM::Scan_Mark_Code_Of(const QString &markText) const
{
    // Text found in no entry becomes code 3. On load, code 3 shows as entry 0.
    const int code = Scan_Mark_List.indexOf(markText);
    return quint8(code < 0 ? 3 : code);
}

QList<int> CHANNEL_INFO_FORM::Count_Zone_Members(DATA_FILE_READ_WRITE *image) const
{
    // Without an image, every list counts zero members.
    if (!image)
        return QList<int>(Channel_List_Count, 0);
    return Count_List_Table_Members(Read_String_From_Ram_File(image, Zone_CH_List_Table_Addr, CH_List_Table_Len));
}

QList<int> CHANNEL_INFO_FORM::Count_Scan_List_Members(DATA_FILE_READ_WRITE *image) const
{
    if (!image)
        return QList<int>(Channel_List_Count, 0);
    return Count_List_Table_Members(Read_String_From_Ram_File(image, Scan_CH_List_Table_Addr, CH_List_Table_Len));
}

int CHANNEL_INFO_FORM::Count_Channels_Not_In_List(int list, const QList<int> &channels, bool zone)
{
    // The list index is taken modulo 32, so the shift never reaches 32; list 33 tests bit 1.
    const quint32 mask = 1u << (uint(list) % 32);
    int missing = 0;
    for (int ch : channels) {
        const quint32 bitmap = quint32(zone ? Decoder_Get_One_Channel_Zone_Flag_Bitmap(ch)
                                            : Decoder_Get_One_Channel_ScanList_Flag_Bitmap(ch));
        if (!(bitmap & mask))
            ++missing;
    }
    return missing;
}

bool CHANNEL_INFO_FORM::Check_List_Capacity(int list, const QList<int> &channels, bool zone)
{
    const QList<int> &counts = zone ? Zone_Member_Counts : Scan_List_Member_Counts;
    // The counts are indexed modulo 32 as well, and a missing count reads as zero.
    const int members = counts.value(int(uint(list) % 32), 0);
    const int missing = Count_Channels_Not_In_List(list, channels, zone);
    // The answer is false when the list is full or when every given channel is already in it.
    // Otherwise it is true only if the free places cover all the channels to add. If capacity were
    // 64 with 60 members, 3 channels to add would fit and 5 would not.
    if (members >= Channel_List_Capacity || missing == 0)
        return false;
    return Channel_List_Capacity - members >= missing;
}

QString CHANNEL_INFO_FORM::Get_List_Name(uint index, bool zone) const
{
    // Indexes at or beyond Channel_List_Count give empty text.
    if (index >= uint(Channel_List_Count))
        return QString();
    QString name;
    if (Ram_File) {
        const int table = zone ? Zone_Name_Table_Addr : ScanList_Name_Table_Addr;
        // The name is read from the zone or scan-list name table, at index * List_Name_Bytes, one
        // slot of List_Name_Bytes bytes.
        name = Block_View(Read_String_From_Ram_File(Ram_File, table + int(index) * List_Name_Bytes, List_Name_Bytes))
                   .Name(0, List_Name_Bytes);
    }
    // An unnamed list reads as the tree and the list settings pages name it.
    if (name.isEmpty())
        name = zone ? QCoreApplication::translate("ZONE_SET_FORM", "区域%1").arg(index)
                    : QCoreApplication::translate("SCANLIST_SET_FORM", "扫描列表%1").arg(index);
    return name;
}

QString CHANNEL_INFO_FORM::Get_List_Label(uint index, bool zone) const
{
    // Index 3 becomes "[3] : " followed by the name.
    return QLatin1Char('[') + QString::number(index) + QStringLiteral("] : ") + Get_List_Name(index, zone);
}

// ---------------------------------------------------------------------------------------------
// Column checks

QString CHANNEL_INFO_FORM::Check_Rx_Freq(const QString &rxText, const QString &modeText, const QString &stepText) const
{
    // The checks are free functions given this form as their context, which supplies the limits
    // and lists they read.
    return ::Check_Rx_Freq(*this, *this, rxText, modeText, stepText);
}

QString CHANNEL_INFO_FORM::Check_Tx_Freq(const QString &txText) const
{
    return ::Check_Tx_Freq(*this, txText);
}

QString CHANNEL_INFO_FORM::Calc_Tx_Freq_From_Offset(const QString &rxText, const QString &offsetText, int offsetMode) const
{
    return ::Calc_Tx_Freq_From_Offset(*this, rxText, offsetText, offsetMode);
}

QString CHANNEL_INFO_FORM::Normalize_Offset_Text(const QString &text) const
{
    return ::Normalize_Offset_Text(*this, text);
}

void CHANNEL_INFO_FORM::Apply_Rx_Freq_Edit(QTableWidgetItem *rxItem)
{
    // A null item is ignored.
    if (!rxItem)
        return;
    // An item in this table gets the full row treatment: mode, step, TX and defaults.
    if (rxItem->tableWidget() == ui->tableWidget) {
        Apply_Rx_Freq_Edit_At(rxItem->row());
        return;
    }
    // An item outside the table has no row: only its own text is checked.
    rxItem->setText(Check_Rx_Freq(rxItem->text(), Channel_Mode_List_FM.value(0), Step_List_FM.value(2)));
}

void CHANNEL_INFO_FORM::Apply_Rx_Freq_Edit_At(int r)
{
    // Mode and step are repaired before the frequency check, because the check uses them. An
    // unknown mode becomes the first FM mode. The step must come from the FM list for FM modes,
    // default entry 2, and from the AM list otherwise, default entry 0.
    QString mode = Get_Cell_Text(r, C::Mode);
    if (!Channel_Mode_List.contains(mode)) {
        mode = Channel_Mode_List_FM.value(0);
        Set_Cell(r, C::Mode, mode);
    }
    QString step = Get_Cell_Text(r, C::Step);
    if (Channel_Mode_List_FM.contains(mode)) {
        if (!Step_List_FM.contains(step)) {
            step = Step_List_FM.value(2);
            Set_Cell(r, C::Step, step);
        }
    } else if (!Step_List_AM.contains(step)) {
        step = Step_List_AM.value(0);
        Set_Cell(r, C::Step, step);
    }
    // The raw text is checked, so the check function sees exactly what was typed.
    const QString rx = Check_Rx_Freq(Cell_Raw(r, C::Rx), mode, step);
    Set_Cell(r, C::Rx, rx);
    // An empty TX marks a new channel: defaults are filled in, with TX set to the checked RX.
    if (Get_Cell_Text(r, C::Tx).isEmpty()) {
        Set_New_Channel_Defaults(r, rx);
        return;
    }
    // Offset mode entry 3 leaves TX as typed. Any other index, including -1 for unknown text,
    // recomputes TX from RX and the offset.
    const int offsetMode = Offset_Mode_List.indexOf(Get_Cell_Text(r, C::Offset_Mode));
    if (offsetMode == 3)
        return;
    Set_Cell(r, C::Tx, Calc_Tx_Freq_From_Offset(rx, Get_Cell_Text(r, C::Offset), offsetMode));
}

void CHANNEL_INFO_FORM::Check_Tx_Cell(QTableWidgetItem *item)
{
    // Replaces the text with the checked TX.
    if (item)
        item->setText(Check_Tx_Freq(item->text()));
}

void CHANNEL_INFO_FORM::Check_Tx_At(int r)
{
    Set_Cell(r, C::Tx, Check_Tx_Freq(Cell_Raw(r, C::Tx)));
}

void CHANNEL_INFO_FORM::Limit_Name_Utf8_Bytes(QTableWidgetItem *item)
{
    // Control characters are removed before the name is cut to Channel_Name_Bytes of UTF-8, so
    // they do not take up bytes.
    if (item)
        item->setText(Limit_Name_To_Utf8_Bytes(Strip_Name_Control_Chars(item->text()), Channel_Name_Bytes));
}

void CHANNEL_INFO_FORM::Limit_Name_At(int r)
{
    Set_Cell(r, C::Name, Limit_Name_To_Utf8_Bytes(Strip_Name_Control_Chars(Cell_Raw(r, C::Name)), Channel_Name_Bytes));
}

void CHANNEL_INFO_FORM::Check_Offset_Cell(QTableWidgetItem *item)
{
    if (!item)
        return;
    // An item in this table also gets TX recomputed; an item outside it only has its text
    // normalised.
    if (item->tableWidget() == ui->tableWidget) {
        Check_Offset_At(item->row());
        return;
    }
    item->setText(Normalize_Offset_Text(item->text()));
}

void CHANNEL_INFO_FORM::Check_Offset_At(int r)
{
    const QString offset = Normalize_Offset_Text(Cell_Raw(r, C::Offset));
    Set_Cell(r, C::Offset, offset);
    // Only offset modes 1 and 2 recompute TX. Modes 0 and 3 keep it as it is.
    const int mode = Offset_Mode_List.indexOf(Get_Cell_Text(r, C::Offset_Mode));
    if (mode == 1 || mode == 2)
        Set_Cell(r, C::Tx, Calc_Tx_Freq_From_Offset(Get_Cell_Text(r, C::Rx), offset, mode));
}

void CHANNEL_INFO_FORM::Apply_Offset_Mode(QTableWidgetItem *item)
{
    if (item && item->tableWidget() == ui->tableWidget)
        Apply_Offset_Mode_At(item->row());
}

void CHANNEL_INFO_FORM::Apply_Offset_Mode_At(int r)
{
    // Offset mode entry 3 makes TX active, and Set_Edit_Triggers_For_Cell allows typing into TX
    // only then. Every other mode dims TX and recomputes it.
    const int mode = Offset_Mode_List.indexOf(Cell_Raw(r, C::Offset_Mode));
    if (mode == 3) {
        Set_Cell_Dimmed(r, C::Tx, false);
        return;
    }
    Set_Cell_Dimmed(r, C::Tx, true);
    Set_Cell(r, C::Tx, Calc_Tx_Freq_From_Offset(Get_Cell_Text(r, C::Rx), Get_Cell_Text(r, C::Offset), mode));
}

void CHANNEL_INFO_FORM::Apply_Squelch_Type(QTableWidgetItem *item)
{
    if (item && item->tableWidget() == ui->tableWidget)
        Apply_Squelch_Type_At(item->row());
}

void CHANNEL_INFO_FORM::Apply_Squelch_Type_At(int r)
{
    // s is the squelch entry; twoTone is true when signalling is entry 2.
    const int s = Squelch_Type_List.indexOf(Cell_Raw(r, C::Squelch));
    const bool twoTone = Optional_Signal_List.indexOf(Get_Cell_Text(r, C::Signalling)) == 2;
    auto dimRange = [&](int from, int to, bool dimmed) {
        for (int c = from; c <= to; ++c)
            Set_Cell_Dimmed(r, c, dimmed);
    };
    // Case 1 activates the tone cells through polarity and dims two-tone. Case 2 dims all the tone
    // cells, and two-tone is active only with signalling entry 2. Cases 3 and 4 activate through
    // Decode_Tone. Anything else dims everything and returns.
    switch (s) {
    case 1:
        dimRange(C::Tone_Encode_Type, C::Dcs_Polarity, false);
        Set_Cell_Dimmed(r, C::Two_Tone, true);
        break;
    case 2:
        dimRange(C::Tone_Encode_Type, C::Dcs_Polarity, true);
        Set_Cell_Dimmed(r, C::Two_Tone, !twoTone);
        break;
    case 3:
    case 4:
        dimRange(C::Tone_Encode_Type, C::Decode_Tone, false);
        Set_Cell_Dimmed(r, C::Two_Tone, !twoTone);
        break;
    default:
        dimRange(C::Tone_Encode_Type, C::Dcs_Polarity, true);
        Set_Cell_Dimmed(r, C::Two_Tone, true);
        return;
    }
    // The tone cells are then refined. A tone whose type is entry 0 or unknown is dimmed again.
    // Polarity is active only when a type draws from Dcs_Code_List (encode 2, decode 2 or 4), and
    // never under squelch 2.
    const int e = Tone_Encode_Type_List.indexOf(Get_Cell_Text(r, C::Tone_Encode_Type));
    const int d = Tone_Decode_Type_List.indexOf(Get_Cell_Text(r, C::Tone_Decode_Type));
    if (e <= 0)
        Set_Cell_Dimmed(r, C::Encode_Tone, true);
    if (d <= 0)
        Set_Cell_Dimmed(r, C::Decode_Tone, true);
    Set_Cell_Dimmed(r, C::Dcs_Polarity, s == 2 || !(d == 2 || d == 4 || e == 2));
}

void CHANNEL_INFO_FORM::Apply_Tone_Encode_Type(QTableWidgetItem *item)
{
    if (item && item->tableWidget() == ui->tableWidget)
        Apply_Tone_Encode_Type_At(item->row());
}

void CHANNEL_INFO_FORM::Apply_Tone_Encode_Type_At(int r)
{
    // Changing the encode type resets the tone to the first entry of the list that belongs to the
    // new type, Dcs_Code_List for type 2 and Ctcss_Tone_List otherwise, so the tone always fits
    // its type.
    const int e = Tone_Encode_Type_List.indexOf(Cell_Raw(r, C::Tone_Encode_Type));
    Set_Cell(r, C::Encode_Tone, e == 2 ? Dcs_Code_List.value(0) : Ctcss_Tone_List.value(0));
    Set_Cell_Dimmed(r, C::Encode_Tone, e <= 0);
    const int d = Tone_Decode_Type_List.indexOf(Get_Cell_Text(r, C::Tone_Decode_Type));
    Set_Cell_Dimmed(r, C::Dcs_Polarity, !(e == 2 || d == 2 || d == 4));
}

void CHANNEL_INFO_FORM::Apply_Tone_Decode_Type(QTableWidgetItem *item)
{
    if (item && item->tableWidget() == ui->tableWidget)
        Apply_Tone_Decode_Type_At(item->row());
}

void CHANNEL_INFO_FORM::Apply_Tone_Decode_Type_At(int r)
{
    // The same as for the encode type, except that decode types 2 and 4 both use Dcs_Code_List.
    const int d = Tone_Decode_Type_List.indexOf(Cell_Raw(r, C::Tone_Decode_Type));
    Set_Cell(r, C::Decode_Tone, d == 2 || d == 4 ? Dcs_Code_List.value(0) : Ctcss_Tone_List.value(0));
    Set_Cell_Dimmed(r, C::Decode_Tone, d <= 0);
    const int e = Tone_Encode_Type_List.indexOf(Get_Cell_Text(r, C::Tone_Encode_Type));
    Set_Cell_Dimmed(r, C::Dcs_Polarity, !(d == 2 || d == 4 || e == 2));
}

void CHANNEL_INFO_FORM::Apply_Signalling_Type(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int r = item->row();
    // Signalling entry 2 makes two-tone active only under squelch 2 to 4, and dims PTT ID. Entry 0
    // dims both. Any other entry makes PTT ID active and dims two-tone.
    const int g = Optional_Signal_List.indexOf(item->text());
    const int s = Squelch_Type_List.indexOf(Get_Cell_Text(r, C::Squelch));
    if (g == 2) {
        Set_Cell_Dimmed(r, C::Two_Tone, !(s >= 2 && s <= 4));
        Set_Cell_Dimmed(r, C::Ptt_Id, true);
    } else if (g == 0) {
        Set_Cell_Dimmed(r, C::Ptt_Id, true);
        Set_Cell_Dimmed(r, C::Two_Tone, true);
    } else {
        Set_Cell_Dimmed(r, C::Ptt_Id, false);
        Set_Cell_Dimmed(r, C::Two_Tone, true);
    }
}

// Called with TX equal to the checked RX. TX is dimmed because the offset mode is set to entry 0
// just below.
void CHANNEL_INFO_FORM::Set_New_Channel_Defaults(int row, const QString &txText)
{
    Set_Cell(row, C::Tx, txText);
    Set_Cell_Dimmed(row, C::Tx, true);
    // Memory row 7 is named "CH-007" and call row 1 "CALL-1". VFO rows get no name, since their
    // name column is hidden.
    if (Page_Mode == Memory_Mode)
        Set_Cell(row, C::Name, QStringLiteral("CH-%1").arg(row, 3, 10, QLatin1Char('0')));
    else if (Page_Mode == Call_Mode)
        Set_Cell(row, C::Name, QStringLiteral("CALL-%1").arg(row));

    Set_Cell(row, C::Offset_Mode, Offset_Mode_List.value(0));
    Set_Cell(row, C::Offset, QStringLiteral("0.600000"));
    Set_Cell(row, C::Talkaround, Talkaround_Reverse_List.value(0));
    Set_Cell(row, C::Mode, Channel_Mode_List_FM.value(0));
    Set_Cell(row, C::Step, Step_List_FM.value(2));
    Set_Cell(row, C::Power, Tx_Power_List.value(2));
    // These columns start at the first entry of their own list, and List_Of_Column must return a
    // list for each of them.
    const int firstEntryColumns[] = {C::Rx_Only, C::Busy_Lockout, C::Scan_Mark, C::Scrambler, C::Compander,
                                     C::Squelch, C::Tone_Encode_Type, C::Tone_Decode_Type, C::Dcs_Polarity,
                                     C::Signalling, C::Ptt_Id, C::Two_Tone, C::Aprs_Rx};
    for (int c : firstEntryColumns)
        Set_Cell(row, c, List_Of_Column(c)->value(0));
    Set_Cell(row, C::Encode_Tone, Ctcss_Tone_List.value(0));
    Set_Cell(row, C::Decode_Tone, Ctcss_Tone_List.value(0));

    // Everything from Tone_Encode_Type to the end starts dimmed. Signalling and APRS are then made
    // active again here, and the membership columns below.
    for (int c = C::Tone_Encode_Type; c < C::Count; ++c)
        Set_Cell_Dimmed(row, c, true);
    Set_Cell_Dimmed(row, C::Signalling, false);
    Set_Cell_Dimmed(row, C::Aprs_Rx, false);

    Set_Cell(row, C::Zones, tr("无"));
    Set_Cell_Dimmed(row, C::Zones, false);
    if (Page_Mode == Memory_Mode)
        Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
    Set_Cell(row, C::Scan_Lists, tr("无"));
    Set_Cell_Dimmed(row, C::Scan_Lists, false);
    if (Page_Mode == Memory_Mode) {
        Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
        // The present bit is set and written at once, because the row now has RX text.
        Set_Channel_Valid_Flag(true, row);
        Write_Channel_Valid_Flags();
    }
}

// ---------------------------------------------------------------------------------------------
// Cell editing

void CHANNEL_INFO_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    // The handler disconnects itself, because the corrections below change cells and would
    // otherwise call it again.
    QTableWidget *table = ui->tableWidget;
    Disconnect_Item_Changed();
    // Fixed modes keep the columns from being measured on each correction.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // An item that belongs to no table is handled as an RX edit.
    const int column = item->tableWidget() ? item->column() : C::Rx;
    switch (column) {
    case C::Rx: Apply_Rx_Freq_Edit(item); break;
    case C::Tx: Check_Tx_Cell(item); break;
    case C::Name: Limit_Name_Utf8_Bytes(item); break;
    case C::Offset_Mode: Apply_Offset_Mode(item); break;
    case C::Offset: Check_Offset_Cell(item); break;
    case C::Squelch: Apply_Squelch_Type(item); break;
    case C::Tone_Encode_Type: Apply_Tone_Encode_Type(item); break;
    case C::Tone_Decode_Type: Apply_Tone_Decode_Type(item); break;
    case C::Signalling: Apply_Signalling_Type(item); break;
    default: break;
    }
    // The columns go back to following their contents.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row is encoded after the corrections, so the record holds the corrected values.
    Write_One_Channel_To_Ram(item);

    // On the memory page, an edit to a column in this set triggers an update signal for every zone
    // and scan list the row belongs to. result is passed by reference and not read here.
    static const QList<int> shownByLists = {C::Rx, C::Tx, C::Name, C::Offset_Mode, C::Offset, C::Mode, C::Power, C::Squelch};
    if (Page_Mode == Memory_Mode && shownByLists.contains(column) && item->tableWidget()) {
        const int row = item->row();
        const quint32 zones = quint32(Decoder_Get_One_Channel_Zone_Flag_Bitmap(row));
        const quint32 scanLists = quint32(Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row));
        int result = -1;
        // Bits at or above Channel_List_Count are ignored.
        for (int z = 0; z < Channel_List_Count; ++z)
            if (zones & (1u << z))
                emit Zone_CH_List_Update_One_Display_Signal(result, z, row);
        for (int s = 0; s < Channel_List_Count; ++s)
            if (scanLists & (1u << s))
                emit Scan_CH_List_Update_One_Display_Signal(result, s, row);
    }
    Connect_Item_Changed();
}

void CHANNEL_INFO_FORM::Set_Edit_Triggers_For_Cell(int row, int column)
{
    // Edit triggers belong to the whole table, so they are set for each current cell. RX can
    // always be typed into. TX can be typed into only under offset mode entry 3. Name and Offset
    // can be typed into once RX has text. Every other column opens its editor on double-click
    // instead.
    const QAbstractItemView::EditTriggers typing = QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed;
    bool editable = false;
    switch (column) {
    case C::Rx: editable = true; break;
    case C::Tx: editable = Get_Cell_Text(row, C::Offset_Mode) == Offset_Mode_List.value(3); break;
    case C::Name:
    case C::Offset: editable = !Get_Cell_Text(row, C::Rx).isEmpty(); break;
    default: break;
    }
    ui->tableWidget->setEditTriggers(editable ? typing : QAbstractItemView::NoEditTriggers);
}

void CHANNEL_INFO_FORM::on_tableWidget_cellDoubleClicked(int row, int column)
{
    QTableWidget *table = ui->tableWidget;
    Set_Edit_Triggers_For_Cell(row, column);
    // On an empty row only RX can be edited: the RX editor opens whichever column was clicked. The
    // cell is set while the change signal is disconnected, so that write runs no checks.
    if (Get_Cell_Text(row, C::Rx).isEmpty()) {
        table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
        Disconnect_Item_Changed();
        Set_Cell(row, C::Rx, QString());
        table->editItem(table->item(row, C::Rx));
        table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
        table->scrollToItem(table->item(row, C::Rx));
        table->clearSelection();
        Connect_Item_Changed();
        return;
    }
    // Offset_Mode and the columns from Talkaround to Aprs_Rx open a combo box; the two membership
    // columns open their own editors.
    if (column == C::Offset_Mode || (column >= C::Talkaround && column <= C::Aprs_Rx))
        Open_Column_Editor(row, column);
    else if (column == C::Zones)
        Open_Membership_Editor(row, true);
    else if (column == C::Scan_Lists)
        Open_Membership_Editor(row, false);
}

void CHANNEL_INFO_FORM::Open_Column_Editor(int row, int column)
{
    // toneSquelch is true for any squelch entry other than 0 and 2, unknown text included. A cell
    // that gets no list opens no combo box, so dimmed cells cannot be changed.
    const int s = Squelch_Type_List.indexOf(Get_Cell_Text(row, C::Squelch));
    const bool toneSquelch = s != 0 && s != 2;
    const int e = Tone_Encode_Type_List.indexOf(Get_Cell_Text(row, C::Tone_Encode_Type));
    const int d = Tone_Decode_Type_List.indexOf(Get_Cell_Text(row, C::Tone_Decode_Type));
    const int g = Optional_Signal_List.indexOf(Get_Cell_Text(row, C::Signalling));
    const QStringList *entries = nullptr;
    switch (column) {
    case C::Step:
        // The step choices follow the row's mode.
        entries = Channel_Mode_List_FM.contains(Get_Cell_Text(row, C::Mode)) ? &Step_List_FM : &Step_List_AM;
        break;
    case C::Tone_Encode_Type:
    case C::Tone_Decode_Type:
        if (toneSquelch)
            entries = List_Of_Column(column);
        break;
    case C::Encode_Tone:
        if (toneSquelch && e >= 1)
            entries = e == 2 ? &Dcs_Code_List : (e == 1 ? &Ctcss_Tone_List : nullptr);
        break;
    case C::Decode_Tone:
        if (toneSquelch && d >= 1)
            entries = (d == 2 || d == 4) ? &Dcs_Code_List : ((d == 1 || d == 3) ? &Ctcss_Tone_List : nullptr);
        break;
    case C::Dcs_Polarity:
        if (toneSquelch && (d == 2 || d == 4 || e == 2))
            entries = &Dcs_Polarity_List;
        break;
    case C::Ptt_Id:
        if (g == 1 || g == 3)
            entries = &Ptt_Id_List;
        break;
    case C::Two_Tone:
        if (s >= 2 && s <= 4 && g == 2)
            entries = &Two_Tone_Decode_List;
        break;
    default:
        // List_Of_Column may return null, in which case no combo box opens.
        entries = List_Of_Column(column);
        break;
    }
    if (entries)
        Create_Cell_Combox(row, column, *entries);
}

void CHANNEL_INFO_FORM::Create_Cell_Combox(int row, int column, const QStringList &entries)
{
    // Only one combo box is open at a time; an open one is committed before the next is made.
    if (Open_Combo)
        on_combox_item_changed(-1);
    QTableWidget *table = ui->tableWidget;
    auto *combo = new QComboBox(table);
    combo->setFrame(false);
    QFont font(QStringLiteral("Segoe UI"), 11);
    font.setBold(false);
    combo->setFont(font);
    combo->setStyleSheet(Combo_Editor_Style);
    combo->addItems(entries);
    Fit_Combo_Popup_To_Entries(combo);
    QTableWidgetItem *cell = table->item(row, column);
    // Text found in no entry gives index -1, so the combo box shows nothing. Closing it then
    // leaves the cell unchanged.
    combo->setCurrentIndex(entries.indexOf(cell ? cell->text() : QString()));
    table->setCellWidget(row, column, combo);
    // These three members identify the open combo box. on_combox_item_changed reads them and
    // clears them.
    Open_Combo = combo;
    Open_Combo_Row = row;
    Open_Combo_Column = column;
    // activated fires on every pick by the user, including a pick of the entry already shown, and
    // each pick commits and closes the combo box.
    connect(combo, &QComboBox::activated, this, &CHANNEL_INFO_FORM::on_combox_item_changed);
}

void CHANNEL_INFO_FORM::on_combox_item_changed(int)
{
    // The open-combo state is cleared before any cell is touched, so a nested call finds nothing
    // open and returns.
    QComboBox *combo = Open_Combo;
    if (!combo || Open_Combo_Row < 0 || Open_Combo_Column < 0)
        return;
    QTableWidget *table = ui->tableWidget;
    const int row = Open_Combo_Row, column = Open_Combo_Column;
    const QString text = combo->currentText();
    const bool chosen = combo->currentIndex() >= 0;
    Open_Combo = nullptr;
    Open_Combo_Row = Open_Combo_Column = -1;

    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->removeCellWidget(row, column);
    // Set_Cell runs while the change signal is still connected, so the new value goes through
    // on_tableWidget_itemChanged and is checked and written like a typed edit.
    if (chosen)  // a combo box that shows no entry leaves the cell as it was
        Set_Cell(row, column, text);

    Disconnect_Item_Changed();
    if (QTableWidgetItem *item = table->item(row, column)) {
        item->setTextAlignment(Qt::AlignCenter);
        // The row is still current, so the cell takes the current-row background.
        item->setBackground(Current_Row_Color);
    }
    // Switching to an FM mode while the step comes from another list sets the step to "25k" and
    // writes the row again.
    if (column == C::Mode && Channel_Mode_List_FM.contains(Get_Cell_Text(row, C::Mode))
        && !Step_List_FM.contains(Get_Cell_Text(row, C::Step))) {
        Set_Cell(row, C::Step, QStringLiteral("25k"));
        Write_One_Channel_To_Ram(table->item(row, C::Mode));
    }
    Connect_Item_Changed();
    table->setFocus();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // deleteLater is used because this can run inside the combo box's own activated signal.
    combo->deleteLater();
}

void CHANNEL_INFO_FORM::Commit_Own_Cell_Widgets()
{
    if (Open_Combo)  // the only widget the page sets on a cell
        on_combox_item_changed(-1);
    // The view's own editors (a typed frequency or name, a membership list) are committed here,
    // not left to the host's pass over every page, so that what the membership lists hand on
    // queued lands before the caller goes on.
    Commit_View_Editors(ui->tableWidget);
    // Delivers the queued calls from the membership delegates, such as flag updates and column
    // fits, before this returns.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CHANNEL_INFO_FORM::Paint_Row_Background(int row, const QColor &color)
{
    // Out-of-range rows, including -1 when there was no previous cell, are ignored.
    QTableWidget *table = ui->tableWidget;
    if (row < 0 || row >= table->rowCount())
        return;
    for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem *item = table->item(row, c))
            item->setBackground(color);
}

void CHANNEL_INFO_FORM::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    // Moving to another cell commits any open combo box first.
    if (Open_Combo_Row != -1 && Open_Combo_Column != -1)
        on_combox_item_changed(-1);
    Set_Edit_Triggers_For_Cell(currentRow, currentColumn);
    // The edit triggers still change within a row, but the backgrounds change only when the row
    // does.
    if (currentRow == previousRow)
        return;
    Disconnect_Item_Changed();
    // setBackground emits itemChanged, so the change signal is off while the rows are painted.
    Paint_Row_Background(currentRow, Current_Row_Color);
    Paint_Row_Background(previousRow, Other_Row_Color);
    Connect_Item_Changed();
}

// ---------------------------------------------------------------------------------------------
// Zone and scan-list membership

void CHANNEL_INFO_FORM::Open_Membership_Editor(int row, bool zone)
{
    // The label list is rebuilt on each open from the names in the image, then handed to the
    // delegate again.
    QTableWidget *table = ui->tableWidget;
    const int column = zone ? C::Zones : C::Scan_Lists;
    QStringList &labels = zone ? Zone_Labels : Scan_List_Labels;
    labels.clear();
    for (uint i = 0; i < uint(Channel_List_Count); ++i)
        labels << Get_List_Label(i, zone);
    const quint32 bitmap = quint32(zone ? Decoder_Get_One_Channel_Zone_Flag_Bitmap(row)
                                        : Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row));
    if (auto *delegate = qobject_cast<MultiSelectDelegate *>(table->itemDelegateForColumn(column))) {
        delegate->Set_Labels(&labels);
        const QList<int> &counts = zone ? Zone_Member_Counts : Scan_List_Member_Counts;
        // Lists that are full are disabled, unless the channel is already in them, so the channel
        // can still be removed.
        delegate->Disabled_Indexes.clear();
        for (int i = 0; i < Channel_List_Count; ++i)
            if (counts.value(i, 0) >= Channel_List_Capacity && !(bitmap & (1u << i)))
                delegate->Disabled_Indexes << i;
    }
    Disconnect_Item_Changed();
    if (!table->item(row, column))
        Set_Cell(row, column, QString());
    // The current flag word goes to the delegate's editor through UserRole. Update_List_Flags
    // keeps this value in step when it refuses a bit.
    table->item(row, column)->setData(Qt::UserRole, int(bitmap));
    Connect_Item_Changed();
    // edit opens the delegate editor regardless of the table's edit triggers.
    table->edit(table->model()->index(row, column));
}

int CHANNEL_INFO_FORM::Decoder_Get_One_Channel_Zone_Flag_Bitmap(int CH_Num)
{
    // Each channel takes 8 hex digits, one 32-bit flag word; channel 5 uses digits 40 to 47. A
    // negative channel gives 0.
    return CH_Num < 0 ? 0 : int(Hex_To_Flag_Bitmap(Zone_Flags_Hex.mid(8 * CH_Num, 8)));
}

int CHANNEL_INFO_FORM::Decoder_Get_One_Channel_ScanList_Flag_Bitmap(int CH_Num)
{
    return CH_Num < 0 ? 0 : int(Hex_To_Flag_Bitmap(Scan_List_Flags_Hex.mid(8 * CH_Num, 8)));
}

void CHANNEL_INFO_FORM::Update_List_Flags(bool zone, int CH_Num, int Bitmap, bool Write_Ram_File_Later, bool Signal_Emit)
{
    // Applies one channel's new membership word one bit at a time. Channels without a flag slot
    // are ignored.
    if (CH_Num < 0 || CH_Num >= Channel_Flag_Channels)
        return;
    QString &hex = zone ? Zone_Flags_Hex : Scan_List_Flags_Hex;
    QList<int> &counts = zone ? Zone_Member_Counts : Scan_List_Member_Counts;
    // The counts list is padded, so indexing up to Channel_List_Count is always in range.
    while (counts.size() < Channel_List_Count)
        counts << 0;
    const quint32 old = Hex_To_Flag_Bitmap(hex.mid(8 * CH_Num, 8));
    quint32 wanted = quint32(Bitmap);
    bool refused = false;
    for (int n = 0; n < Channel_List_Count; ++n) {
        const quint32 bit = 1u << n;
        // Only bits that differ from the stored word are handled. Signal_Emit is true when the
        // change starts on this page: it turns on the capacity check and the change signals that
        // tell the list pages.
        if ((old ^ wanted) & bit) {
            int result = -1;
            if (wanted & bit) {
                // A list this page fills itself takes no channel beyond its capacity: the flag
                // would claim a membership that the list cannot hold.
                if (Signal_Emit && counts[n] >= Channel_List_Capacity) {
                    wanted &= ~bit;
                    refused = true;
                    continue;
                }
                if (Signal_Emit) {
                    if (zone)
                        emit Zone_CH_List_Change_Signal(result, false, n, CH_Num);
                    else
                        emit Scan_CH_List_Change_Signal(result, false, n, CH_Num);
                }
                // The counts stay between 0 and Channel_List_Capacity.
                counts[n] = qMin(counts[n] + 1, Channel_List_Capacity);
            } else {
                if (Signal_Emit) {
                    if (zone)
                        emit Zone_CH_List_Change_Signal(result, true, n, CH_Num);
                    else
                        emit Scan_CH_List_Change_Signal(result, true, n, CH_Num);
                }
                // A removal also tells the list pages when Signal_Emit is set, and lowers the
                // count, never below 0.
                counts[n] = qMax(counts[n] - 1, 0);
            }
        }
    }
    // A short flag table is padded with F digits up to the end of this channel's word.
    if (hex.size() < 8 * (CH_Num + 1))
        hex = hex.leftJustified(8 * (CH_Num + 1), QLatin1Char('F'));
    hex.replace(8 * CH_Num, 8, Flag_Bitmap_To_Hex(wanted));
    // When the write is not deferred, the whole cached flag table for the kind goes to the image.
    if (!Write_Ram_File_Later && Ram_File)
        Ram_File->Write_String_To_Ram_File(zone ? Channel_Zone_Flags_Addr : Channel_Scan_List_Flags_Addr, hex);
    // If a bit was refused, the cell and any editor bitmap in UserRole are reset to the word
    // actually stored, so the display matches the flags.
    if (refused && Page_Mode == Memory_Mode) {
        Disconnect_Item_Changed();
        Set_Membership_Cell(CH_Num, zone, wanted);
        if (QTableWidgetItem *cell = ui->tableWidget->item(CH_Num, zone ? C::Zones : C::Scan_Lists))
            if (cell->data(Qt::UserRole).isValid())
                cell->setData(Qt::UserRole, int(wanted));
        Connect_Item_Changed();
    }
}

void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                                     bool Write_Ram_File_Later,
                                                                                     bool Signal_Emit)
{
    // The zone version of Update_List_Flags; the caller decides whether signals go out.
    Update_List_Flags(true, CH_Num, Bitmap, Write_Ram_File_Later, Signal_Emit);
}

void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later)
{
    // Delegate commits come from user edits on this page, so signals are always sent.
    Update_List_Flags(true, CH_Num, Bitmap, Write_Ram_File_Later, true);
}

void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                                         bool Write_Ram_File_Later,
                                                                                         bool Signal_Emit)
{
    // The scan-list version of Update_List_Flags.
    Update_List_Flags(false, CH_Num, Bitmap, Write_Ram_File_Later, Signal_Emit);
}

void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later)
{
    // Like the zone slot, delegate commits here always send signals.
    Update_List_Flags(false, CH_Num, Bitmap, Write_Ram_File_Later, true);
}

void CHANNEL_INFO_FORM::List_Change_From_List_Page(bool zone, bool Is_Delete, int listIndex, int CH_Num)
{
    // Runs when a list page adds or removes a channel. One bit changes and is written at once, and
    // no signal is sent back, because the list page made the change.
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Disconnect_Item_Changed();
    const quint32 bitmap = quint32(zone ? Decoder_Get_One_Channel_Zone_Flag_Bitmap(CH_Num)
                                        : Decoder_Get_One_Channel_ScanList_Flag_Bitmap(CH_Num));
    // The list index is taken modulo 32, as in Count_Channels_Not_In_List.
    const quint32 mask = 1u << (uint(listIndex) % 32);
    Update_List_Flags(zone, CH_Num, int(Is_Delete ? bitmap & ~mask : bitmap | mask), false, false);
    // The word is read again after the update, so the cell shows what was actually stored.
    Set_Membership_Cell(CH_Num, zone, quint32(zone ? Decoder_Get_One_Channel_Zone_Flag_Bitmap(CH_Num)
                                                   : Decoder_Get_One_Channel_ScanList_Flag_Bitmap(CH_Num)));
    Connect_Item_Changed();
    Fit_Membership_Columns();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CHANNEL_INFO_FORM::Zone_CH_List_Change_Slot(int &, bool Is_Delete, int Zone_Index, int CH_Num)
{
    // Passes the zone change from the list page to the shared handler; the result argument is not
    // used.
    List_Change_From_List_Page(true, Is_Delete, Zone_Index, CH_Num);
}

void CHANNEL_INFO_FORM::Scan_CH_List_Change_Slot(int &, bool Is_Delete, int Scan_List_Index, int CH_Num)
{
    // Passes the scan-list change from the list page to the shared handler; the result argument is
    // not used.
    List_Change_From_List_Page(false, Is_Delete, Scan_List_Index, CH_Num);
}
