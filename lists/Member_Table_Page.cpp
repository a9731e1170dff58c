/*
 * Runs one page of a channel member table: one row per slot of a list string (CH_List) that is
 * read from a memory image and written back to it, each row showing the channel held in that slot
 * plus fields from that channel's record. Set_Windows_Data_From_SP_Read loads the list and draws
 * every row, and Set_Ram_Data_From_Windows stores it back. Apply_Change, Member_Renumber and
 * Apply_Update_One_Display redraw rows when a channel changes elsewhere. Edits come from a number
 * editor on column 0, a full-row combo picker on the other columns, and a right-button menu of
 * cut, paste, move, insert, clear and delete; each edit updates CH_List and the table text
 * together. Membership changes are reported through Send_Notice, often after a short single-shot
 * timer, and Commit_Own_Cell_Widgets closes open editors and flushes queued notices. Setup_Page
 * must run before the methods that use Table_Widget without checking it.
 */
#include "lists/Member_Table_Page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTimer>

#include "channels/core/Channel_Flags.h"
#include "channels/core/Channel_Record_Codec.h"
#include "image/Data_File_Read_Write.h"
#include "widgets/Table_Helpers.h"
#include "widgets/Table_Style.h"
#include "image/Sys_Config.h"

using namespace List_Codec;

namespace
{
// One table row per list slot; Last_Row bounds move-down, insert and paste.
constexpr int Row_Count = Slot_Count;
constexpr int Column_Count = 7;
constexpr int Last_Row = Row_Count - 1;

// The header texts stay untranslated here and pass through Tr on each use, so Language_Change can
// re-text them in the page's own translation context.
const char *const Column_Headers[Column_Count] = {
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "信道号"),   QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "接收频率"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "发射频率"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "   信道名称   "),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "信道模式"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "发射功率"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "静噪类型")};

// Sheet of the full-row channel picker; it hides the drop-down button and arrow. It is stored in
// Combo_Style_Sheet and applied each time Build_Channel_Picker makes a new picker.
const char Combo_Style[] =
    "QComboBox {font-size: 14px;border: 4px;background-color: rgba(223, 223, 223, 255);color: rgb(0, 0, "
    "0);padding-top: 2px;padding-bottom: 2px;padding-left: 4px;padding-right: 0px;}"
    "QComboBox::drop-down {width: 0px;border-style: none;}"
    "QComboBox::down-arrow {image: none;}"
    "QComboBox QAbstractItemView {background-color: rgba(223, 223, 223, 125);}"
    "QScrollBar:vertical {border: none;border-radius: 0px;width: 12px;background-color: rgba(223, 223, 223, "
    "255);margin: 0px 0px 0px 0px;padding-top: 0px;padding-bottom: 0px;}"
    "QScrollBar::handle:vertical {border-left: 2px solid rgba(223, 223, 223, 125);border-radius: "
    "0px;background-color: rgba(0,0,0,50%);min-height: 30px;margin: 0px 0px 0px 0px;}"
    "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed,QScrollBar::handle:vertical:disabled "
    "{border-left: 0px solid white;background: rgba(0,0,0,100%);}"
    "QScrollBar::add-line:vertical {border: none;height: 0px;subcontrol-position: bottom;subcontrol-origin: "
    "margin;}"
    "QScrollBar::sub-line:vertical {border: none;height: 0px;subcontrol-position: top;subcontrol-origin: margin;}"
    "QScrollBar::down-arrow:vertical {border: none;}QScrollBar::up-arrow:vertical {border: none;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {background-color: transparent;}";

// Sheet of the column-0 number editor. The up and down buttons are zero-width, so the value is
// typed.
const char Spin_Style[] =
    "QSpinBox {border: 1px solid #B0BEC5;background-color: #FFFFFF;color: #37474F;padding: 6px "
    "12px;border-radius: 4px;font-size: 14px;min-height: 16px;}"
    "QSpinBox:hover {background-color: #F5F5F5;border: 1px solid #90A4AE;}"
    "QSpinBox:focus {border: 1px solid #42A5F5;background-color: #E3F2FD;}"
    "QSpinBox::up-button,QSpinBox::down-button {width: 0px;border-left: 1px solid #B0BEC5;background-color: "
    "#FAFAFA;}";

// Sheet handed to Open_Row_Progress_Window by Make_Progress_Dialog for the clear, delete and
// insert operations.
const char Progress_Style[] =
    "QProgressBar::horizontal {border: 1px solid gray;background: rgba(255, 255, 255, 100);padding: "
    "1px;border-radius: 4px;text-align: right;}"
    "QProgressBar::chunk:horizontal {border-radius: 4px;background: qlineargradient(spread:reflect, x1:0, y1:0, "
    "x2:1, y2:0, stop:0 rgba(58, 172, 222, 255), stop:0.11 rgba(23, 131, 195, 255), stop:0.22 rgba(110, 80, "
    "166, 255), stop:0.33 rgba(150, 62, 148, 255), stop:0.44 rgba(235, 70, 74, 255), stop:0.55 rgba(248, 120, "
    "59, 255), stop:0.66 rgba(255, 198, 50, 255), stop:0.77 rgba(249, 229, 36, 255), stop:0.88 rgba(155, 211, "
    "76, 255), stop:1 rgba(88, 195, 101, 255));}"
    "QProgressBar {color: rgb(85, 0, 255, 0);background-color: rgb(255, 255, 255);}"
    "QProgressDialog{}";

// Frequency text of the member rows: the Hz value with a point after the MHz digits.
QString Member_Frequency_Text(quint32 value)
{
    // The value is in Hz, so the point goes after the MHz digits. For example, 438500000 has nine
    // digits and becomes "438.500000", and 50000000 becomes "50.000000".
    QString text = QString::number(value);
    // Each band puts the point one place further right. A value of 1,000,000,000 or more falls
    // through all three tests and keeps no point.
    if (value < 10000000ULL)
        text.insert(1, QLatin1Char('.'));
    else if (value < 100000000ULL)
        text.insert(2, QLatin1Char('.'));
    else if (value < 1000000000ULL)
        text.insert(3, QLatin1Char('.'));
    return text;
}

// An index that is negative or past the end gives the list's first entry; for example, Mode 7 with
// four mode texts shows the first mode text. The fallback is used only when the list is empty.
QString List_Value_Or_First(const QStringList &list, int value, const QString &fallback)
{
    if (value >= 0 && value < list.size())
        return list.at(value);
    if (!list.isEmpty())
        return list.first();
    return fallback;
}

// A column section as wide as its text needs in every look its sheet gives it: a selected row
// draws each column's section checked, with a thicker border and wider paddings, so a section
// sized for the plain look alone cuts its text as soon as a row is picked.
class Whole_Text_Header : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    // Starts from the base class size, then measures the section again in each look listed below
    // and keeps the largest width and the largest height separately.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logicalIndex);
        // Uses the font a header item asks for through FontRole, or the header's own font when
        // none is set.
        const QVariant font = model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
        option.fontMetrics = QFontMetrics(font.canConvert<QFont>() ? qvariant_cast<QFont>(font) : this->font());
        // Whenever indicators are shown, the room for one is counted, whichever section is sorted
        // at the moment.
        if (isSortIndicatorShown())
            option.sortIndicator = QStyleOptionHeader::SortDown;
        const QStyle::State looks[] = {QStyle::State_None, QStyle::State_On, QStyle::State_On | QStyle::State_Sunken};
        for (const QStyle::State look : looks) {
            // Clears both look bits before adding this pass's look, so each pass measures exactly
            // one look and never a mix left from the previous pass.
            option.state = (option.state & ~(QStyle::State_On | QStyle::State_Sunken)) | look;
            size = size.expandedTo(style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this));
        }
        return size;
    }
};

// Puts a Whole_Text_Header in place of the table's column header, with the header's settings.
void Take_Whole_Text_Header(QTableWidget *table)
{
    // Only the listed settings carry over. Section resize modes and fonts are set later by
    // Style_Member_Table, which is why Setup_Page swaps the header before styling the table.
    QHeaderView *old = table->horizontalHeader();
    auto *header = new Whole_Text_Header(Qt::Horizontal, table);
    header->setSectionsClickable(old->sectionsClickable());
    header->setHighlightSections(old->highlightSections());
    header->setCascadingSectionResizes(old->cascadingSectionResizes());
    header->setStretchLastSection(old->stretchLastSection());
    header->setSortIndicatorShown(old->isSortIndicatorShown());
    header->setVisible(!old->isHidden());
    // From here on, horizontalHeader() returns the new header, so the connections made in
    // Setup_Page attach to it.
    table->setHorizontalHeader(header);
}

}  // namespace

// Index is narrowed to quint8. It is used by List_Addr, Set_Title and the list-number checks of
// the Apply_ and Member_ entry points. Nothing is built until Setup_Page runs.
Member_Table_Page::Member_Table_Page(QWidget *parent, int index, bool isZone, const char *context)
    : QWidget(parent), Context(context), Is_Zone(isZone), Index(quint8(index))
{
}

Member_Table_Page::~Member_Table_Page()
{
    // This does nothing when the filter was never installed on the application, so it is safe to
    // run whether or not an editor was open.
    qApp->removeEventFilter(this);
    // The table's headers outlive this part of the page by a moment; their last resizes no
    // longer reach the page.
    if (Table_Widget) {
        QObject::disconnect(Table_Widget->horizontalHeader(), nullptr, this, nullptr);
        QObject::disconnect(Table_Widget->verticalHeader(), nullptr, this, nullptr);
    }
    // The editors are deleted later, not at once, so any event still being delivered to them
    // finishes first.
    if (Channel_Picker)
        Channel_Picker->deleteLater();
    if (Channel_Spin_Box)
        Channel_Spin_Box->deleteLater();
}

QString Member_Table_Page::Tr(const char *text) const
{
    // All visible texts are translated in Context, so twin pages with different contexts can share
    // these strings.
    return QCoreApplication::translate(Context, text);
}

bool Member_Table_Page::Is_Loaded() const
{
    // A list of any other length, including the empty list before a read, leaves the page
    // read-only: the editors, commits and menu operations all check this first.
    return CH_List.size() == List_Digits;
}

int Member_Table_Page::List_Addr() const
{
    // Lists sit back to back in one table. For example, Index 3 starts 3 * List_Bytes past the
    // zone or scan table address.
    return (Is_Zone ? List_Codec::Zone_CH_List_Table_Addr : List_Codec::Scan_CH_List_Table_Addr) + Index * List_Bytes;
}

void Member_Table_Page::Setup_Page(QLabel *title, QFrame *titleLine, QTableWidget *table)
{
    // Every later method reads these pointers; the title widgets may be null, and
    // Fit_Member_Table_Width skips them when they are.
    Title_Label = title;
    Title_Line = titleLine;
    Table_Widget = table;
    Take_Whole_Text_Header(table);
    Load_Channel_Store_Config();
    Fill_Display_Item_Lists();
    Style_Member_Table();
    Table_Widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Precision 0 measures only the rows in view when fitting to contents, not every row of the
    // table.
    Table_Widget->horizontalHeader()->setResizeContentsPrecision(0);
    Table_Widget->verticalHeader()->setResizeContentsPrecision(0);
    // Fixed sections keep each setItem below from re-measuring the columns; Headers_Back restores
    // content sizing once, or defers it while the page is hidden.
    Headers_Fixed();
    for (int row = 0; row < Row_Count; ++row) {
        for (int column = 0; column < Column_Count; ++column) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            Table_Widget->setItem(row, column, item);
        }
    }
    Headers_Back();
    // The viewport filter gives the page the right presses and double-clicks that open editors and
    // set the selection.
    Table_Widget->viewport()->installEventFilter(this);
    Table_Widget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table_Widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Any column resize, or any change in the row-label width, refits the table and title widths.
    connect(Table_Widget->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int) { Fit_Member_Table_Width(); });
    // The row labels widen too when a pick fills a row: the table follows them as well.
    connect(Table_Widget->verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { Fit_Member_Table_Width(); });
    Setup_Right_Button_Menu();
    Fit_Member_Table_Width();
}

void Member_Table_Page::Load_Channel_Store_Config()
{
    // Both settings default to 0. A record length of 0 makes Read_Record return an empty record,
    // and makes Show_Channel_In_Row fill the row from an empty record.
    Channel_Store_Addr = Sys_Config::Int(QStringLiteral("SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR"), 0);
    Channel_Record_Len = Sys_Config::Int(QStringLiteral("SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN"), 0);
}

void Member_Table_Page::Fill_Display_Item_Lists()
{
    // These lists are indexed by the mode, power and squelch values from a channel record; entry 0
    // of each also acts as the fallback in List_Value_Or_First.
    Mode_Texts = {Tr("FM"), Tr("FM-N"), Tr("AM"), Tr("AM-N")};
    Power_Texts = {Tr("低功"), Tr("中功"), Tr("高功")};
    Squelch_Texts = {Tr("载波"), Tr("数模亚音"), Tr("可选信令"), Tr("亚音和信令"), Tr("亚音或信令")};
}

void Member_Table_Page::Set_Header_Texts()
{
    QStringList headers;
    for (const char *text : Column_Headers)
        headers.append(Tr(text));
    // The column count comes from the header list, so the count and the labels always match
    // Column_Headers.
    Table_Widget->setColumnCount(headers.size());
    Table_Widget->setHorizontalHeaderLabels(headers);
}

void Member_Table_Page::Style_Member_Table()
{
    QTableWidget *table = Table_Widget;
    // The row labels run from "0" to Last_Row, one per slot.
    table->setRowCount(Row_Count);
    QStringList labels;
    for (int row = 0; row < Row_Count; ++row)
        labels.append(QString::number(row));
    table->setVerticalHeaderLabels(labels);
    table->setAlternatingRowColors(false);
    QFont headerFont(QStringLiteral("Segoe UI"), 12);
    headerFont.setWeight(QFont::Bold);
    table->verticalHeader()->setFont(headerFont);  // before the sheet (see Style_Table_Widget)
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setFont(headerFont);
    // Columns size to their contents, while rows keep a fixed height.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The headers and scroll bars take their sheets from the page sheet by their roles: one
    // parsed sheet for every member table instead of four per table.
    Take_Table_Roles(table, "table-rows", "table-columns");
    // Kept as QStrings so each editor built later reuses them without converting again.
    Combo_Style_Sheet = QString::fromUtf8(Combo_Style);
    Spin_Style_Sheet = QString::fromUtf8(Spin_Style);
    Progress_Style_Sheet = QString::fromUtf8(Progress_Style);
    Set_Header_Texts();
    Fit_Member_Table_Width();
}

void Member_Table_Page::Fit_Member_Table_Width()
{
    // Resize and show events can arrive before Setup_Page has set the table.
    if (!Table_Widget)
        return;
    for (QWidget *w : {static_cast<QWidget *>(Title_Label), static_cast<QWidget *>(Title_Line)}) {
        if (!w)
            continue;
        // The title widgets are unpinned so they follow the layout instead of keeping a width from
        // an earlier fit.
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        w->setMinimumWidth(0);
        w->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    Fit_Table_Width(Table_Widget);
}

void Member_Table_Page::Language_Change(bool withHeaders)
{
    // Retranslate_Form runs even when no table has been set yet.
    Retranslate_Form();
    if (!Table_Widget)
        return;
    if (withHeaders) {
        Style_Member_Table();
    } else {
        // Interactive mode stops each header re-text from re-measuring every column;
        // Refresh_Table_Layout puts ResizeToContents back.
        Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        Table_Widget->setUpdatesEnabled(false);
        for (int column = 0; column < Column_Count; ++column) {
            QTableWidgetItem *header = Table_Widget->horizontalHeaderItem(column);
            // A missing header item is created, so every column ends up with a translated title.
            if (header)
                header->setText(Tr(Column_Headers[column]));
            else
                Table_Widget->setHorizontalHeaderItem(column, new QTableWidgetItem(Tr(Column_Headers[column])));
        }
        Table_Widget->setUpdatesEnabled(true);
    }
    // Rows already drawn keep their old mode, power and squelch texts until they are redrawn.
    Fill_Display_Item_Lists();
    // Both twins re-text their menu, so it follows the language like the rest of the page.
    const std::pair<QAction *, const char *> actions[] = {
        {Action_Move_Up, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "上移")},
        {Action_Move_Down, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "下移")},
        {Action_Clear, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "清空")},
        {Action_Delete, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "删除")},
        {Action_Cut, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "剪切")},
        {Action_Paste, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "粘贴")},
        {Action_Insert, QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "插入")}};
    // The actions stay null until Setup_Right_Button_Menu runs, so those entries are skipped.
    for (const auto &action : actions)
        if (action.first)
            action.first->setText(Tr(action.second));
}

void Member_Table_Page::Refresh_Table_Layout()
{
    if (!Table_Widget)
        return;
    // Sizing a hidden table is deferred; showEvent runs this again when Layout_Pending is set.
    if (!isVisible()) {
        Layout_Pending = true;
        return;
    }
    Layout_Pending = false;
    Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table_Widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Fit_Member_Table_Width();
}

void Member_Table_Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The table width is refitted to the page's new size.
    Fit_Member_Table_Width();
}

void Member_Table_Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A deferred layout runs on the first show; otherwise only the width is refitted.
    if (Layout_Pending)
        Refresh_Table_Layout();
    else
        Fit_Member_Table_Width();
}

void Member_Table_Page::Set_Title(const QString &name)
{
    // The translated pattern is filled with the list number and the name; for example, Index 3
    // with name "A" fills %1 with "3" and %2 with "A".
    if (Title_Label)
        Title_Label->setText(Tr(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "『%1』 :  %2")).arg(QString::number(Index), name));
}

// ---- list data ------------------------------------------------------------------------------

void Member_Table_Page::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // Ram_File is kept even when null, because Read_Record, Read_Present_Copy and the redraws read
    // from it later.
    Ram_File = image;
    if (!image)
        return;
    // CH_List is replaced even when the read has the wrong length. That makes Is_Loaded false, and
    // the table keeps whatever text it had.
    CH_List = Read_String_From_Ram_File(image, List_Addr(), List_Bytes);
    if (CH_List.size() == List_Digits)
        Display_All(image);
}

void Member_Table_Page::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // A page that never read its list has nothing of its own to write.
    if (!image || CH_List.isEmpty())
        return;
    // The whole list string is written back at the same address it was read from.
    image->Write_String_To_Ram_File(List_Addr(), CH_List);
}

void Member_Table_Page::Display_All(DATA_FILE_READ_WRITE *image)
{
    // Content sizing is off during the loop, so the redraw of every row measures the columns only
    // once.
    Headers_Fixed();
    for (int row = 0; row < Row_Count; ++row) {
        // A negative result means the slot holds no channel, so the row is blanked.
        const int value = Slot_Member(CH_List, row);
        if (value >= 0)
            Show_Channel_In_Row(image, row, value);
        else
            Clear_List_Row(row);
    }
    Headers_Back();
    Fit_Member_Table_Width();
}

void Member_Table_Page::Clear_List_Row(int row)
{
    // Only the texts are cleared; the items stay in place for later writes.
    for (int column = 0; column < Column_Count; ++column)
        if (QTableWidgetItem *item = Table_Widget->item(row, column))
            item->setText(QString());
}

QString Member_Table_Page::Read_Record(int channel) const
{
    // An empty record comes back when no image is held or the configured record length is 0.
    if (!Ram_File || Channel_Record_Len <= 0)
        return QString();
    // Records are fixed-size and indexed by channel number; for example, a length of 32 puts
    // channel 5 at 160 past Channel_Store_Addr.
    return Read_String_From_Ram_File(Ram_File, Channel_Store_Addr + channel * Channel_Record_Len, Channel_Record_Len);
}

void Member_Table_Page::Show_Channel_In_Row(DATA_FILE_READ_WRITE *image, int row, int channel)
{
    // Column 0 shows the channel number even when its record cannot be read.
    if (QTableWidgetItem *item = Table_Widget->item(row, 0))
        item->setText(QString::number(channel));
    QString record;
    // Reads from the image passed in, not from Ram_File, so Display_All draws from the image it
    // was given.
    if (image && Channel_Record_Len > 0)
        record = Read_String_From_Ram_File(image, Channel_Store_Addr + channel * Channel_Record_Len, Channel_Record_Len);
    Fill_Row_From_Record(row, record);
}

void Member_Table_Page::Fill_Row_From_Record(int row, const QString &record)
{
    // Record fields go to columns 1 to 6 in header order; values out of range fall back as
    // List_Value_Or_First describes.
    const Channel_Member_Fields fields = Read_Channel_Member_Fields(record);
    const QString texts[Column_Count - 1] = {
        Member_Frequency_Text(fields.Rx_Hz),
        Member_Frequency_Text(fields.Tx_Hz),
        fields.Name,
        List_Value_Or_First(Mode_Texts, fields.Mode, Tr("FM")),
        List_Value_Or_First(Power_Texts, fields.Power, Tr("低功")),
        List_Value_Or_First(Squelch_Texts, fields.Squelch, Tr("载波"))};
    // Column 0 is left as it stands, so callers set the channel number themselves.
    for (int column = 1; column < Column_Count; ++column)
        if (QTableWidgetItem *item = Table_Widget->item(row, column))
            item->setText(texts[column - 1]);
}

void Member_Table_Page::Apply_Change(int &Result, bool Is_Delete, int List, int CH_Num)
{
    // Every page gets the call; only the page whose Index matches List acts on it.
    if (List != Index)
        return;
    const QString key = Slot_Text(CH_Num);
    if (Is_Delete) {
        // A delete removes every slot holding the channel, not just the first, and blanks each of
        // those rows.
        Result = 0;
        QList<int> positions;
        CH_List = Find_And_Replace_ScanList_CH(CH_List, key, Slot_Text(Slot_Empty), positions);
        for (int position : positions)
            Clear_List_Row(position);
    } else {
        // Result tells the caller which branch ran: 0 for a delete, 1 otherwise.
        Result = 1;
        const ReplaceResult r = Find_And_Replace_First_Value(CH_List, key, Slot_Text(Slot_Empty));
        // Only the row the codec reports as found is redrawn, with CH_Num.
        if (r.found)
            Show_Channel_In_Row(Ram_File, r.index, CH_Num);
    }
}

void Member_Table_Page::Member_Renumber(int index, const QVector<int> &New_Numbers)
{
    if (index != Index)
        return;
    // Only the slots that Renumber_Slots returns are redrawn, each from the renumbered CH_List.
    for (int slot : Renumber_Slots(CH_List, New_Numbers)) {
        const int channel = Slot_Member(CH_List, slot);
        if (channel >= 0)
            Show_Channel_In_Row(Ram_File, slot, channel);
        else
            Clear_List_Row(slot);
    }
}

void Member_Table_Page::Apply_Update_One_Display(int List, int CH_Num)
{
    if (List != Index)
        return;
    // Matches on the column-0 text rather than on CH_List, so a row held by an open editor's
    // preview counts too.
    for (int row = 0; row < Row_Count; ++row)
        if (Row_Channel(row) == CH_Num)
            Show_Channel_In_Row(Ram_File, row, CH_Num);
}

void Member_Table_Page::Schedule_Notice(bool isDelete, int channel, int delay)
{
    // One single-shot timer per notice, parented to the page so it goes away with the page.
    QTimer *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer]() { Send_Scheduled_Notice(timer); });
    // The notice is recorded with its timer, so Send_Pending_Notices can send it before the timer
    // fires.
    Pending_Notices.append({timer, isDelete, channel});
    timer->start(delay);
}

void Member_Table_Page::Send_Scheduled_Notice(QTimer *timer)
{
    // The timer identifies its own notice. If the notice was already sent by Send_Pending_Notices,
    // nothing is found and nothing is sent twice.
    for (int i = 0; i < Pending_Notices.size(); ++i)
        if (Pending_Notices.at(i).Timer == timer) {
            const Pending_Notice notice = Pending_Notices.takeAt(i);
            // deleteLater, because this runs inside the timer's own timeout.
            timer->deleteLater();
            Send_Notice(notice.Is_Delete, notice.Channel);
            return;
        }
}

// Sends the notices in the order they were queued. Stopping each timer keeps its timeout from
// sending the notice again.
void Member_Table_Page::Send_Pending_Notices()
{
    while (!Pending_Notices.isEmpty()) {
        const Pending_Notice notice = Pending_Notices.takeFirst();
        notice.Timer->stop();
        notice.Timer->deleteLater();
        Send_Notice(notice.Is_Delete, notice.Channel);
    }
}

void Member_Table_Page::Send_Notice(bool isDelete, int channel)
{
    // The result filled by Emit_Change is not used here.
    int result = 0;
    Emit_Change(result, isDelete, channel);
}

// ---- table helpers --------------------------------------------------------------------------

int Member_Table_Page::Row_Channel(int row) const
{
    const QTableWidgetItem *item = Table_Widget->item(row, 0);
    // An empty cell or text that is not a decimal number gives -1; callers treat that as an empty
    // slot.
    if (!item || item->text().trimmed().isEmpty())
        return -1;
    bool ok = false;
    const int channel = item->text().trimmed().toInt(&ok, 10);
    return ok ? channel : -1;
}

void Member_Table_Page::Headers_Fixed()
{
    // Fixed sections are meant to pair with Headers_Back around bulk text changes, so the columns
    // are measured once afterwards.
    Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table_Widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void Member_Table_Page::Headers_Back()
{
    // Sizing the columns of a hidden table measures all 128 rows; it waits until the page shows.
    if (!isVisible()) {
        Layout_Pending = true;
        return;
    }
    Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table_Widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QList<int> Member_Table_Page::Get_Selected_Rows_Sorted() const
{
    QList<int> rows;
    // Selected ranges can overlap, so each row is added only once.
    for (const QTableWidgetSelectionRange &range : Table_Widget->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            if (!rows.contains(row))
                rows.append(row);
    // Ascending order is relied on by move up, paste's first row and the index shift in delete.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Member_Table_Page::Select_Whole_Row(int row)
{
    Table_Widget->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, Column_Count - 1), true);
}

QProgressDialog *Member_Table_Page::Make_Progress_Dialog(int maximum)
{
    QProgressDialog *dialog = Open_Row_Progress_Window(this, Tr("数据处理中："), Tr("处理中"), maximum,
                                                       Progress_Style_Sheet);
    // Lets the dialog paint before the caller's loop blocks the event loop.
    QCoreApplication::processEvents();
    return dialog;
}

// ---- in-place editors -----------------------------------------------------------------------

void Member_Table_Page::Read_Present_Copy()
{
    // The presence bitmap is re-read on each use, so channels added or removed elsewhere show at
    // once.
    Present_Copy = Ram_File ? Read_String_From_Ram_File(Ram_File, List_Codec::Channel_Present_Bitmap_Addr,
                                                        Channel_Present_Bitmap_Bytes)
                            : QString();
}

bool Member_Table_Page::Is_Present(int channel) const
{
    // Values that are not member values are rejected before the bitmap is consulted.
    if (!Is_Member_Value(channel))
        return false;
    return Get_Present_Bit(Present_Copy, channel);
}

QList<int> Member_Table_Page::Other_Slot_Channels(int exceptValue) const
{
    // Every copy of exceptValue is left out, so the row's own channel stays selectable in its
    // editor.
    QList<int> others;
    for (int value : Slot_Values(CH_List))
        if (Is_Member_Value(value) && value != exceptValue)
            others.append(value);
    return others;
}

void Member_Table_Page::Hide_Picker()
{
    if (Channel_Picker)
        Channel_Picker->hide();
    // Hiding an editor may end the need for the application-wide filter.
    Watch_Application_While_Editing();
}

void Member_Table_Page::Hide_Spin_Box()
{
    if (Channel_Spin_Box)
        Channel_Spin_Box->hide();
    Watch_Application_While_Editing();
}

void Member_Table_Page::Watch_Application_While_Editing()
{
    // An open editor closes on a press anywhere in the program and on Escape wherever the focus
    // is, so it needs the events of every widget; with no editor open the page watches only its
    // own table and list, and 64 idle pages cost the rest of the program nothing.
    const bool editing = (Channel_Picker && !Channel_Picker->isHidden())
                         || (Channel_Spin_Box && !Channel_Spin_Box->isHidden());
    // The flag makes sure the filter is installed once and removed once.
    if (editing == Watching_Application)
        return;
    Watching_Application = editing;
    if (editing)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Member_Table_Page::Span_Edit_Row(int row)
{
    // Any other spanned row goes back to single cells first, so at most one row is spanned.
    for (int r = 0; r < Row_Count; ++r)
        if (Table_Widget->columnSpan(r, 0) > 1)
            Table_Widget->setSpan(r, 0, 1, 1);
    // Column 0 spans the whole row, so the picker can cover the full row.
    Table_Widget->setSpan(row, 0, 1, Column_Count);
    Table_Widget->viewport()->update();
    Open_Editor_Row = row;
    // The picker marks this value as current and keeps it out of the exclusion list.
    Picker_Current_Channel = Slot_Value(CH_List, row);
}

void Member_Table_Page::Restore_Edit_Row_Span()
{
    if (Open_Editor_Row == -1)
        return;
    Table_Widget->setSpan(Open_Editor_Row, 0, 1, 1);
    Table_Widget->viewport()->update();
    Open_Editor_Row = -1;
}

void Member_Table_Page::Create_Channel_Spin_Box(int row)
{
    // The old editor is deleted at once, and its connections go with it, so only one number editor
    // exists at a time.
    if (Channel_Spin_Box)
        delete Channel_Spin_Box.data();
    auto *spin = new QSpinBox(this);
    spin->setStyleSheet(Spin_Style_Sheet);
    spin->setRange(0, Max_Channel);
    spin->setFocusPolicy(Qt::StrongFocus);
    Channel_Spin_Box = spin;
    Spin_Row = row;
    // Spin_Pending_Value starts equal to the old slot value, so closing without a change is a
    // no-op in Confirm_Spin_Value. An empty slot shows 0.
    Spin_Previous_Value = Slot_Value(CH_List, row);
    spin->setValue(Is_Member_Value(Spin_Previous_Value) ? Spin_Previous_Value : 0);
    Spin_Pending_Value = Spin_Previous_Value;
    connect(spin, &QSpinBox::valueChanged, this, [this](int value) { Preview_Spin_Value(value); });
    connect(spin, &QSpinBox::editingFinished, this, [this]() { Confirm_Spin_Value(); });
}

void Member_Table_Page::Show_Channel_Spin_Box(int row)
{
    QSpinBox *spin = Channel_Spin_Box;
    if (!spin)
        return;
    // The cell rectangle is in viewport coordinates and is mapped into the page, which is the
    // editor's parent.
    const QRect cell = Table_Widget->visualRect(Table_Widget->model()->index(row, 0));
    spin->setGeometry(QRect(Table_Widget->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    spin->show();
    Watch_Application_While_Editing();
    spin->raise();
    spin->setFocus();
    spin->selectAll();
    // Recording the row makes presses on other rows and the double-click logic see an open editor.
    Open_Editor_Row = row;
}

void Member_Table_Page::Preview_Spin_Value(int value)
{
    Spin_Pending_Value = value;
    // Channels held by other slots, excluding this row's previous value, so the row's own channel
    // can be shown again.
    const QList<int> others = Other_Slot_Channels(Spin_Previous_Value);
    Headers_Fixed();
    Read_Present_Copy();
    // Only a present channel that is not already used elsewhere is previewed; anything else blanks
    // the row. CH_List is not touched until the value is confirmed.
    if (Is_Present(value) && !others.contains(value)) {
        Table_Widget->item(Spin_Row, 0)->setText(QString::number(value));
        Fill_Row_From_Record(Spin_Row, Read_Record(value));
    } else {
        Clear_List_Row(Spin_Row);
    }
    Headers_Back();
}

void Member_Table_Page::Confirm_Spin_Value()
{
    Hide_Spin_Box();
    // Nothing happens when the list is not loaded, no row is set, or the value did not change.
    if (!Is_Loaded() || Spin_Row < 0 || Spin_Pending_Value == Spin_Previous_Value)
        return;
    const QList<int> others = Other_Slot_Channels(Spin_Previous_Value);
    Read_Present_Copy();
    // A present channel is either refused, because another slot holds it, or committed. A value
    // that is not present empties the slot.
    if (Is_Present(Spin_Pending_Value)) {
        if (others.contains(Spin_Pending_Value)) {
            // Refused: the channel is already in another slot. Show the slot as it stands.
            if (Is_Member_Value(Spin_Previous_Value))
                Show_Channel_In_Row(Ram_File, Spin_Row, Spin_Previous_Value);
            else
                Clear_List_Row(Spin_Row);
            return;
        }
        Table_Widget->item(Spin_Row, 0)->setText(QString::number(Spin_Pending_Value));
        const int row = Spin_Row;
        // The previous value moves to the new one, so a later editingFinished with the same value
        // returns early.
        Spin_Previous_Value = Spin_Pending_Value;
        Commit_Slot_Channel(Spin_Pending_Value, row);
        return;
    }
    // The slot is emptied in CH_List at once, and the removed channel is reported without delay.
    Clear_List_Row(Spin_Row);
    const int previous = Spin_Previous_Value;
    CH_List.replace(Slot_Digits * Spin_Row, Slot_Digits, Slot_Text(Slot_Empty));
    Spin_Previous_Value = Slot_Empty;
    if (Is_Member_Value(previous))
        Send_Notice(true, previous);
}

QString Member_Table_Page::Picker_Item_Text(int channel)
{
    const QString record = Read_Record(channel);
    const Channel_Member_Fields member = Read_Channel_Member_Fields(record);
    const QString fields[] = {Member_Frequency_Text(member.Rx_Hz), Member_Frequency_Text(member.Tx_Hz), member.Name,
                              List_Value_Or_First(Mode_Texts, member.Mode, Tr("FM")),
                              List_Value_Or_First(Power_Texts, member.Power, Tr("低功")),
                              List_Value_Or_First(Squelch_Texts, member.Squelch, Tr("载波"))};
    // For example, channel 5 gives "[005]   :" followed by each field in brackets.
    // Choose_Picker_Position reads the channel back from characters 1 to 3.
    QString text = QStringLiteral("[%1]   :").arg(channel, 3, 10, QLatin1Char('0'));
    for (const QString &field : fields)
        text += QStringLiteral("   [") + field + QLatin1Char(']');
    return text;
}

void Member_Table_Page::Build_Channel_Picker()
{
    // The picker is rebuilt on each open, so its entries follow the current presence bitmap and
    // the other slots.
    if (Channel_Picker)
        delete Channel_Picker.data();
    auto *picker = new QComboBox(this);
    picker->setStyleSheet(Combo_Style_Sheet);
    picker->setFocusPolicy(Qt::StrongFocus);
    // The filter on the drop-down list lets a release over an entry choose it.
    picker->view()->viewport()->installEventFilter(this);
    Channel_Picker = picker;
    const QList<int> others = Other_Slot_Channels(Picker_Current_Channel);
    Read_Present_Copy();
    QStringList texts;
    int current = -1;
    // Lists every present channel from 0 to Max_Channel except those held by other slots.
    for (int channel = 0; channel <= Max_Channel; ++channel) {
        if (others.contains(channel) || !Is_Present(channel))
            continue;
        if (channel == Picker_Current_Channel)
            current = texts.size();
        texts.append(Picker_Item_Text(channel));
    }
    picker->addItems(texts);
    // The index stays -1 when the slot's channel is not listed, for example for an empty slot, so
    // nothing is selected or highlighted.
    picker->setCurrentIndex(current);
    if (current >= 0) {
        QFont bold = picker->font();
        bold.setWeight(QFont::Bold);
        picker->setItemData(current, QColor(128, 0, 128), Qt::ForegroundRole);
        picker->setItemData(current, bold, Qt::FontRole);
    }
}

void Member_Table_Page::Show_Channel_Picker(int row)
{
    // Spans the row only if it is not spanned yet, so a reopened row keeps its span.
    if (Table_Widget->columnSpan(row, 0) < 2)
        Span_Edit_Row(row);
    Build_Channel_Picker();
    QComboBox *picker = Channel_Picker;
    QRect cell = Table_Widget->visualRect(Table_Widget->model()->index(row, 0));
    int width = 0;
    // The width of all columns is summed, so the picker covers the whole row even if the spanned
    // cell reports less.
    for (int column = 0; column < Column_Count; ++column)
        width += Table_Widget->columnWidth(column);
    cell.setRight(cell.left() + width - 1);
    picker->setGeometry(QRect(Table_Widget->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    picker->show();
    Watch_Application_While_Editing();
    picker->raise();
    picker->setFocus();
    // The drop-down opens 10 ms later, and only if the picker was not hidden in the meantime.
    QTimer::singleShot(10, picker, [picker]() {
        if (picker->isVisible())
            picker->showPopup();
    });
}

void Member_Table_Page::Choose_Picker_Position(int position)
{
    if (Channel_Picker) {
        const QString text = Channel_Picker->itemText(position);
        if (!text.isEmpty()) {
            bool ok = false;
            // Reads the channel from the zero-padded digits written by Picker_Item_Text; text that
            // does not parse gives channel 0.
            int channel = text.mid(1, 3).toInt(&ok, 10);
            if (!ok)
                channel = 0;
            // Commits only while the editor row is a valid row with a column-0 item.
            if (Open_Editor_Row >= 0 && Open_Editor_Row < Row_Count && Table_Widget->item(Open_Editor_Row, 0)) {
                Table_Widget->item(Open_Editor_Row, 0)->setText(QString::number(channel));
                Commit_Slot_Channel(channel, Open_Editor_Row);
            }
        }
        // The popup, the picker and the row span are closed whether or not an entry was committed.
        Channel_Picker->hidePopup();
    }
    Hide_Picker();
    Restore_Edit_Row_Span();
}

void Member_Table_Page::Commit_Slot_Channel(int channel, int row)
{
    // Rows out of range, or a page without a loaded list, change nothing.
    if (!Is_Loaded() || row < 0 || row >= Row_Count)
        return;
    const int previous = Slot_Value(CH_List, row);
    // The delete notice for the old channel is queued before the add notice for the new one, both
    // with the same 50 ms delay.
    if (Is_Member_Value(previous))
        Schedule_Notice(true, previous, 50);
    Headers_Fixed();
    // Each slot is Slot_Digits characters long; for example, row 4 starts at 4 * Slot_Digits.
    // Column 0's text is set by the callers.
    CH_List.replace(Slot_Digits * row, Slot_Digits, Slot_Text(channel));
    Fill_Row_From_Record(row, Read_Record(channel));
    Schedule_Notice(false, channel, 50);
    Headers_Back();
}

bool Member_Table_Page::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool keyPress = type == QEvent::KeyPress;
    // While an editor is open the filter sits on the application object and sees every event:
    // leave at once when the event is none of the few that matter here.
    if (!press && !keyPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (!Table_Widget)
        return QWidget::eventFilter(watched, event);
    QWidget *viewport = Table_Widget->viewport();
    const bool pickerVisible = Channel_Picker && Channel_Picker->isVisible();
    const bool spinVisible = Channel_Spin_Box && Channel_Spin_Box->isVisible();
    // Events for other objects pass through unless an editor is open or the event is on the
    // picker's list.
    if (watched != viewport && !pickerVisible && !spinVisible
        && !(Channel_Picker && watched == Channel_Picker->view()->viewport()))
        return QWidget::eventFilter(watched, event);

    // mouse is null only for key presses; the branches that read it also require a mouse type.
    auto *mouse = (press || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
                      ? static_cast<QMouseEvent *>(event)
                      : nullptr;

    // 1. A release over an entry of the picker's drop-down list chooses that entry.
    if (pickerVisible && type == QEvent::MouseButtonRelease && watched == Channel_Picker->view()->viewport()) {
        // The choice runs 50 ms later, and the release is consumed so the combo box does not
        // handle it as well.
        const QModelIndex index = Channel_Picker->view()->indexAt(mouse->position().toPoint());
        if (index.isValid()) {
            const int position = index.row();
            QTimer::singleShot(50, this, [this, position]() { Choose_Picker_Position(position); });
            return true;
        }
    }
    if (watched == viewport && mouse) {
        const QModelIndex index = Table_Widget->indexAt(mouse->position().toPoint());
        const bool valid = index.isValid();
        // 2. A right press on a row outside the selection makes that row the selection.
        if (press && mouse->button() == Qt::RightButton && valid
            && !Table_Widget->selectionModel()->isSelected(index)) {
            Table_Widget->clearSelection();
            Select_Whole_Row(index.row());
        }
        // 3. A double-click opens an editor (only on a page that holds its list).
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton && valid) {
            // On a page without a loaded list, double-clicks are swallowed and open nothing.
            if (!Is_Loaded())
                return true;
            const int row = index.row();
            // Column 0 closes any picker and opens a fresh number editor for that row.
            if (index.column() == 0) {
                if (Open_Editor_Row != -1) {
                    Hide_Picker();
                    Restore_Edit_Row_Span();
                }
                Hide_Spin_Box();
                Create_Channel_Spin_Box(row);
                Show_Channel_Spin_Box(row);
                return true;
            }
            Hide_Spin_Box();
            // An editor open on another row is closed first; the same row keeps its span.
            if (Open_Editor_Row != -1 && Open_Editor_Row != row) {
                Restore_Edit_Row_Span();
                Hide_Picker();
            }
            if (row != Open_Editor_Row || Table_Widget->columnSpan(row, 0) <= 1)
                Span_Edit_Row(row);
            Show_Channel_Picker(row);
            return true;
        }
        // 4. A press on another row, or beside the rows, closes the picker.
        if (press) {
            // The picker closes 100 ms later and the press still reaches the table.
            auto closeLater = [this]() {
                QTimer::singleShot(100, this, [this]() {
                    Hide_Picker();
                    Restore_Edit_Row_Span();
                });
            };
            if (valid && index.row() != Open_Editor_Row && Open_Editor_Row != -1)
                closeLater();
            if (!valid) {
                if (Open_Editor_Row != -1)
                    closeLater();
                Hide_Spin_Box();
            }
        }
    }
    // 5. With the picker open, a press elsewhere is swallowed and closes it; Escape closes it.
    if (pickerVisible) {
        if (press) {
            // Presses inside the combo box or its popup pass on untouched, so the list can be
            // used.
            for (QObject *o = watched; o; o = o->parent())
                if (o->objectName().contains(QLatin1String("ComboBox")) || o->inherits("QComboBoxPrivateContainer"))
                    return false;
            // A press outside the picker is swallowed, and the picker closes after 150 ms.
            const QRect area(Channel_Picker->mapToGlobal(QPoint(0, 0)), Channel_Picker->size());
            if (!area.contains(mouse->globalPosition().toPoint())) {
                QTimer::singleShot(150, this, [this]() {
                    Hide_Picker();
                    Restore_Edit_Row_Span();
                });
                return true;
            }
        } else if (keyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            Hide_Picker();
            Restore_Edit_Row_Span();
            return true;
        }
    }
    // 6. With the number editor open, a press outside it or Escape closes it.
    if (spinVisible) {
        if (press) {
            // A press outside the number editor hides it; hiding ends with
            // Watch_Application_While_Editing, which drops the application filter once no editor
            // is open.
            const QRect area(Channel_Spin_Box->mapToGlobal(QPoint(0, 0)), Channel_Spin_Box->size());
            if (!area.contains(mouse->globalPosition().toPoint())) {
                Hide_Spin_Box();
                return true;
            }
        } else if (keyPress) {
            // Keys other than Escape go on to the editor unfiltered.
            if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
                return false;
            if (pickerVisible) {
                Hide_Picker();
                Restore_Edit_Row_Span();
            } else {
                Hide_Spin_Box();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Member_Table_Page::Commit_Own_Cell_Widgets()
{
    if (Channel_Spin_Box && !Channel_Spin_Box->isHidden()) {
        // The typed text becomes the value before it is confirmed; this can emit valueChanged,
        // which redraws the preview first.
        Channel_Spin_Box->interpretText();
        Confirm_Spin_Value();
    }
    if (Channel_Picker && !Channel_Picker->isHidden()) {
        // The picker is closed without choosing, so the slot keeps its value.
        Channel_Picker->hidePopup();
        Hide_Picker();
        Restore_Edit_Row_Span();
    }
    // A change made a moment ago belongs to the data it was made on, which the caller is about
    // to store or replace.
    Send_Pending_Notices();
}

void Member_Table_Page::focusOutEvent(QFocusEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    // Editors close only when the focus moved outside the page, not to one of its own editors.
    if (focus && focus != this && !isAncestorOf(focus)) {
        Hide_Picker();
        Hide_Spin_Box();
        Restore_Edit_Row_Span();
    }
    QWidget::focusOutEvent(event);
}

bool Member_Table_Page::event(QEvent *event)
{
    // Editors close when the window loses activation.
    if (event->type() == QEvent::WindowDeactivate) {
        Hide_Picker();
        Hide_Spin_Box();
        Restore_Edit_Row_Span();
    }
    return QWidget::event(event);
}

// ---- right-button menu and row operations ---------------------------------------------------

void Member_Table_Page::Setup_Right_Button_Menu()
{
    // With a widget shortcut context and the action added to the table, the shortcuts work only
    // while the table has focus.
    auto make = [this](const char *text, const QKeySequence &keys, void (Member_Table_Page::*slot)()) {
        auto *action = new QAction(Tr(text), this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        Table_Widget->addAction(action);
        return action;
    };
    Action_Move_Up = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "上移"), QKeySequence(Qt::CTRL | Qt::Key_U),
                          &Member_Table_Page::Mouse_Right_Button_Menu_Move_Up_Slot);
    Action_Move_Down = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "下移"), QKeySequence(Qt::CTRL | Qt::Key_D),
                            &Member_Table_Page::Mouse_Right_Button_Menu_Move_Down_Slot);
    Action_Clear = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "清空"), QKeySequence(Qt::Key_Delete),
                        &Member_Table_Page::Mouse_Right_Button_Menu_Clear_Slot);
    Action_Delete = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "删除"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                         &Member_Table_Page::Mouse_Right_Button_Menu_Delete_Slot);
    Action_Cut = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "剪切"), QKeySequence(Qt::CTRL | Qt::Key_X),
                      &Member_Table_Page::Mouse_Right_Button_Menu_Cut_Slot);
    Action_Paste = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V),
                        &Member_Table_Page::Mouse_Right_Button_Menu_Paste_Slot);
    Action_Insert = make(QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "插入"), QKeySequence(Qt::CTRL | Qt::Key_I),
                         &Member_Table_Page::Mouse_Right_Button_Menu_Insert_Slot);
    // The menu comes from customContextMenuRequested, with the position in viewport coordinates.
    Table_Widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Table_Widget, &QWidget::customContextMenuRequested, this,
            &Member_Table_Page::on_Mouse_Right_Button_Menu_Requested);
}

void Member_Table_Page::on_Mouse_Right_Button_Menu_Requested(QPoint pos)
{
    const QModelIndex index = Table_Widget->indexAt(pos);
    // A request outside the cells shows no menu.
    if (!index.isValid())
        return;
    Selected_Rows = Get_Selected_Rows_Sorted();
    // With no selection, the clicked row becomes the selection, so the actions always have rows to
    // work on.
    if (Selected_Rows.isEmpty()) {
        Select_Whole_Row(index.row());
        Selected_Rows = Get_Selected_Rows_Sorted();
    }
    bool anyText = false;
    for (int row : Selected_Rows)
        for (int column = 0; column < Column_Count; ++column)
            if (Table_Widget->item(row, column) && !Table_Widget->item(row, column)->text().isEmpty())
                anyText = true;
    // Moving up is off when the first row is selected, and moving down is off when the last row
    // is.
    Action_Move_Up->setEnabled(!Selected_Rows.contains(0));
    Action_Move_Down->setEnabled(!Selected_Rows.contains(Last_Row));
    Action_Clear->setEnabled(anyText);
    Action_Delete->setEnabled(true);
    Action_Cut->setEnabled(true);
    // Insert shifts rows down, so it is offered only while the last row's channel cell is empty.
    Action_Insert->setEnabled(Table_Widget->item(Last_Row, 0)->text().isEmpty());
    Action_Paste->setEnabled(!Cut_Rows.isEmpty());
    if (!Right_Button_Menu) {  // made on first use: most tables never show it
        Right_Button_Menu = new QMenu(this);
        Right_Button_Menu->setStyleSheet(Table_Style::Context_Menu_Style());
        Right_Button_Menu->addAction(Action_Cut);
        Right_Button_Menu->addAction(Action_Paste);
        Right_Button_Menu->addSeparator();
        Right_Button_Menu->addAction(Action_Move_Up);
        Right_Button_Menu->addAction(Action_Move_Down);
        Right_Button_Menu->addSeparator();
        Right_Button_Menu->addAction(Action_Insert);
        Right_Button_Menu->addAction(Action_Clear);
        Right_Button_Menu->addAction(Action_Delete);
    }
    // exec blocks until the menu closes; a chosen action runs its slot during the call.
    Right_Button_Menu->exec(Table_Widget->viewport()->mapToGlobal(pos));
}

void Member_Table_Page::Mouse_Right_Button_Menu_Move_Up_Slot()
{
    Selected_Rows = Get_Selected_Rows_Sorted();
    // Guards run again because shortcuts reach these slots without the menu.
    if (!Is_Loaded() || Selected_Rows.isEmpty() || Selected_Rows.contains(0))
        return;
    Headers_Fixed();
    Table_Widget->clearSelection();
    // The swaps run top to bottom, so adjacent rows move together. For example, with rows 4 and 5
    // selected, swapping 3 with 4 and then 4 with 5 puts them at 3 and 4, and the old row 3 lands
    // at 5.
    for (int row : Selected_Rows)
        Swap_Slots(CH_List, row - 1, row);
    const QModelIndex current = Table_Widget->currentIndex();
    // The current cell moves with the rows; NoUpdate leaves the selection alone.
    if (current.isValid())
        Table_Widget->setCurrentCell(current.row() - 1, current.column(), QItemSelectionModel::NoUpdate);
    for (int row : Selected_Rows)
        Select_Whole_Row(row - 1);
    // The whole table is redrawn from CH_List after the swaps.
    Display_All(Ram_File);
    Headers_Back();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Move_Down_Slot()
{
    Selected_Rows = Get_Selected_Rows_Sorted();
    if (!Is_Loaded() || Selected_Rows.isEmpty() || Selected_Rows.contains(Last_Row))
        return;
    Headers_Fixed();
    Table_Widget->clearSelection();
    // The swaps run bottom to top. For example, with rows 4 and 5, swapping 5 with 6 and then 4
    // with 5 moves both rows down by one.
    for (int i = Selected_Rows.size() - 1; i >= 0; --i)
        Swap_Slots(CH_List, Selected_Rows.at(i), Selected_Rows.at(i) + 1);
    const QModelIndex current = Table_Widget->currentIndex();
    if (current.isValid())
        Table_Widget->setCurrentCell(current.row() + 1, current.column(), QItemSelectionModel::NoUpdate);
    for (int row : Selected_Rows)
        Select_Whole_Row(row + 1);
    Display_All(Ram_File);
    Headers_Back();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Cut_Slot()
{
    // Cut only records the rows; nothing changes until a paste.
    Cut_Rows = Get_Selected_Rows_Sorted();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Paste_Slot()
{
    if (!Is_Loaded() || Cut_Rows.isEmpty())
        return;
    Selected_Rows = Get_Selected_Rows_Sorted();
    if (Selected_Rows.isEmpty())
        return;
    // The paste starts at the first selected row, and each cut row keeps its distance from the
    // first cut row.
    const int p = Selected_Rows.first();
    const int c0 = Cut_Rows.first();
    // The cut rows keep their spacing; a block that would run past the last slot has no room
    // for its last channels, so the paste is refused before anything changes.
    if (p + (Cut_Rows.last() - c0) > Last_Row)
        return;
    QList<int> channels;
    // Channels are read from the column-0 text, and the source slots are emptied before any target
    // is written.
    for (int s : Cut_Rows) {
        const int channel = Row_Channel(s);
        channels.append(channel < 0 ? Slot_Empty : channel);
        CH_List.replace(Slot_Digits * s, Slot_Digits, Slot_Text(Slot_Empty));
        Clear_List_Row(s);
    }
    for (int i = 0; i < Cut_Rows.size(); ++i) {
        // For example, cut rows {2, 4} pasted at row 10 land on rows 10 and 12.
        const int t = p + (Cut_Rows.at(i) - c0);
        const int ch = channels.at(i);
        if (ch <= Max_Channel) {
            const int held = Row_Channel(t);
            // A different channel already in a target slot is reported as removed.
            if (held >= 0 && held != ch)
                Send_Notice(true, held);
            CH_List.replace(Slot_Digits * t, Slot_Digits, Slot_Text(ch));
            Fill_Row_From_Record(t, Read_Record(ch));
            Table_Widget->item(t, 0)->setText(QString::number(ch));
        }
        // Every target row is selected, whether or not it was written.
        Select_Whole_Row(t);
    }
    // The cut is used up, so a second paste is disabled until the next cut.
    Cut_Rows.clear();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Clear_Slot()
{
    Selected_Rows = Get_Selected_Rows_Sorted();
    if (!Is_Loaded() || Selected_Rows.isEmpty())
        return;
    bool anyChannel = false;
    for (int row : Selected_Rows)
        if (!Table_Widget->item(row, 0)->text().isEmpty())
            anyChannel = true;
    // When no selected row holds a channel, nothing is done and no dialog is shown.
    if (!anyChannel)
        return;
    Headers_Fixed();
    // The maximum is the count minus 1, matching the last value set in the loop.
    QProgressDialog *progress = Make_Progress_Dialog(Selected_Rows.size() - 1);
    for (int k = 0; k < Selected_Rows.size(); ++k) {
        const int row = Selected_Rows.at(k);
        progress->setValue(k);
        const int channel = Row_Channel(row);
        Clear_List_Row(row);
        CH_List.replace(Slot_Digits * row, Slot_Digits, Slot_Text(Slot_Empty));
        // Each removed channel is reported 5 ms later through the pending-notice queue.
        if (channel >= 0)
            Schedule_Notice(true, channel, 5);
    }
    // The dialog is deleted directly once the loop ends.
    delete progress;
    Headers_Back();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Delete_Slot()
{
    Selected_Rows = Get_Selected_Rows_Sorted();
    if (!Is_Loaded() || Selected_Rows.isEmpty())
        return;
    Headers_Fixed();
    QProgressDialog *progress = Make_Progress_Dialog(Selected_Rows.size() - 1);
    for (int i = 0; i < Selected_Rows.size(); ++i) {
        progress->setValue(i);
        const int channel = Row_Channel(Selected_Rows.at(i));
        // Each earlier deletion shifts the later slots up by one, so subtracting i finds the row's
        // current slot. For example, selected rows {3, 5} are deleted at 3 and then at 4.
        Delete_Slots(CH_List, {Selected_Rows.at(i) - i});
        if (channel >= 0)
            Send_Notice(true, channel);
    }
    // The table is redrawn from the shortened list, and the selection is dropped.
    Display_All(Ram_File);
    Table_Widget->clearSelection();
    delete progress;
    Headers_Back();
}

void Member_Table_Page::Mouse_Right_Button_Menu_Insert_Slot()
{
    Selected_Rows = Get_Selected_Rows_Sorted();
    // Insert requires the last row's channel cell to be empty, so no channel is pushed off the
    // end.
    if (!Is_Loaded() || Selected_Rows.isEmpty() || !Table_Widget->item(Last_Row, 0)->text().isEmpty())
        return;
    Headers_Fixed();
    const int b = Selected_Rows.first();
    QProgressDialog *progress = Make_Progress_Dialog(Row_Count - b);
    // Texts move down one row, from the bottom up to the row after b, so nothing is overwritten
    // before it has been copied.
    for (int f = Last_Row; f >= b + 1; --f) {
        progress->setValue(Last_Row - f);
        QCoreApplication::processEvents();
        // Pairs where both rows are empty are skipped, since copying would change nothing.
        if (Table_Widget->item(f - 1, 0)->text().isEmpty() && Table_Widget->item(f, 0)->text().isEmpty())
            continue;
        for (int column = 0; column < Column_Count; ++column) {
            QTableWidgetItem *from = Table_Widget->item(f - 1, column);
            QTableWidgetItem *to = Table_Widget->item(f, column);
            to->setText(from->text());
            // The text colour moves along with the text.
            to->setData(Qt::ForegroundRole, from->data(Qt::ForegroundRole));
        }
    }
    for (int column = 0; column < Column_Count; ++column) {
        // Row b is left blank as the inserted empty slot.
        Table_Widget->item(b, column)->setText(QString());
        QCoreApplication::processEvents();
    }
    // CH_List is changed after the table text, with the same empty slot at b.
    Insert_Empty_Slot(CH_List, b);
    delete progress;
    Headers_Back();
}
