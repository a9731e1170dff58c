// The memory-channel table's row editing: right-click menu, whole-row selection, the page's
// own clipboard, delete, clear, move, insert, their keys, and the batch add of channels to a
// zone or scan list.
#include "channels/CHANNEL_INFO_FORM.h"
#include "widgets/Table_Helpers.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

#include "channels/Batch_Add_Dialog.h"
#include "channels/Batch_Add_Menu.h"
#include "channels/core/Channel_Flags.h"
#include "image/Data_File_Read_Write.h"
#include "ui_CHANNEL_INFO_FORM.h"
#include "widgets/User_Asker.h"
#include "widgets/Table_Style.h"

namespace
{
namespace C = Channel_Column;
// Every cell helper below walks columns 0 to 25 whatever the table's own column count is, so
// Take_Row, Put_Row and Empty_Row_Cells reach only these 26 columns.
constexpr int Column_Count = 26;

// The 26 cell texts and foregrounds of one row.
struct Row_Look
{
    // One entry per column; a column with no item reads as empty text.
    QStringList Texts;
    // A NoBrush entry means the cell had no item or no foreground set; Put_Row turns it back into
    // a cleared foreground role rather than an empty brush.
    QList<QBrush> Foregrounds;
};
}

// What the row operations keep between calls: the menu, the selection as last computed, the
// clipboard and the cell looks of its rows. It also watches the table for the row keys and the
// page for a language change.
struct Channel_Row_Ops_State : public QObject
{
    // Parented to the page, so it is deleted with the page. The page installs it as a filter on
    // itself at once and on the table later.
    explicit Channel_Row_Ops_State(CHANNEL_INFO_FORM *page) : QObject(page), Page(page) {}

    // Only observes. Key presses on the table go to Row_Operation_Key, and language changes on the
    // page relabel the menu.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == Page->Table())
            Page->Row_Operation_Key(static_cast<QKeyEvent *>(event));
        else if (event->type() == QEvent::LanguageChange && watched == Page)
            Page->Retranslate_Right_Key_Menu();
        // The base result is returned (false), so the event is not consumed and the table still
        // handles every key itself after the row operation has run.
        return QObject::eventFilter(watched, event);
    }

    CHANNEL_INFO_FORM *Page;
    // Null until Create_Right_Key_Menu has run. That function returns early once it is set, so the
    // menu and its actions are built only once.
    QMenu *Menu = nullptr;
    // Created with the table as parent. They stay null until the menu is built, which is why
    // Retranslate_Right_Key_Menu checks each one.
    QAction *Cut = nullptr, *Copy = nullptr, *Paste = nullptr, *Insert = nullptr, *Delete = nullptr;
    QAction *Clear = nullptr, *Move_Up = nullptr, *Move_Down = nullptr;
    QAction *Zone_Batch = nullptr, *Scan_Batch = nullptr;
    QMenu *Zone_Sub_Menu = nullptr, *Scan_Sub_Menu = nullptr;
    QListWidget *Zone_Batch_List = nullptr, *Scan_Batch_List = nullptr;

    // The ranges as last widened or read. Delete works from these stored ranges, not from a fresh
    // read of the table.
    QList<QTableWidgetSelectionRange> Selected_Ranges;
    // Decimal row numbers in ascending order without duplicates. Only rows whose column-0 text is
    // non-empty appear here.
    QStringList Non_Empty_Selected_Rows;
    // Every selected row in ascending order, empty rows included.
    QStringList All_Selected_Rows;
    // Marked by Rows_Changed on any content change of the table model (hooked in
    // Create_Right_Key_Menu). Paste then refuses a cut held from before that change.
    Channel_Clipboard Clipboard;
    // Parallel by index to the clipboard entries and replaced on every cut or copy. Paste reads
    // entry i with value(i), so a missing entry gives an empty list and therefore cleared
    // foregrounds.
    QList<QList<QBrush>> Clipboard_Foregrounds;
};

namespace
{
// Creates a centred item on demand, so callers can always write through the returned pointer.
// setItem gives the table ownership of the new item.
QTableWidgetItem *Cell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    return item;
}

// A row never filled and a row emptied by Empty_Row_Cells both read as 26 empty texts.
Row_Look Take_Row(QTableWidget *table, int row)
{
    Row_Look look;
    for (int c = 0; c < Column_Count; ++c) {
        QTableWidgetItem *item = table->item(row, c);
        look.Texts.append(item ? item->text() : QString());
        look.Foregrounds.append(item ? item->foreground() : QBrush());
    }
    return look;
}

// Short lists are padded, so columns past the end of texts or foregrounds get empty text and no
// foreground.
void Put_Row(QTableWidget *table, int row, const QStringList &texts, const QList<QBrush> &foregrounds)
{
    for (int c = 0; c < Column_Count; ++c) {
        QTableWidgetItem *item = Cell(table, row, c);
        item->setText(c < texts.size() ? texts[c] : QString());
        const QBrush brush = c < foregrounds.size() ? foregrounds[c] : QBrush();
        // A NoBrush clears the role, so the cell falls back to the view's default text colour
        // instead of holding an explicit empty brush.
        if (brush.style() == Qt::NoBrush)
            item->setData(Qt::ForegroundRole, QVariant());
        else
            item->setForeground(brush);
    }
}

// Only the texts are cleared. Each cell's foreground stays as it was.
void Empty_Row_Cells(QTableWidget *table, int row)
{
    for (int c = 0; c < Column_Count; ++c)
        Cell(table, row, c)->setText(QString());
}

// Presence as the row operations see it: a non-empty column-0 text. It does not read the presence
// bitmap.
bool Row_Holds_Channel(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    return item && !item->text().isEmpty();
}

// toInt gives 0 for text that is not a number. The lists passed in come from Get_Selected_Rows,
// which builds them with QString::number, so each entry converts back exactly.
QList<int> To_Ints(const QStringList &rows)
{
    QList<int> out;
    for (const QString &r : rows)
        out.append(r.toInt());
    return out;
}

// One step of an operation under the progress dialog: show the value and let it repaint.
void Row_Progress_Step(QProgressDialog *dialog, int value)
{
    // A null dialog makes this a no-op, which is how Batch_Add_Channels runs small batches without
    // one. processEvents lets the dialog repaint, and it also runs any other queued events in the
    // middle of the operation.
    if (dialog) {
        // The value is clamped to the maximum, so a step past the end never overflows the bar.
        dialog->setValue(qMin(value, dialog->maximum()));
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The cell texts and looks, the records and both membership bitmaps of the given rows.
struct Rows_Content
{
    // Every list is parallel to the rows passed to Read_Rows_Content: index i belongs to rows[i].
    QList<QStringList> Texts;
    QList<QList<QBrush>> Foregrounds;
    // Each entry is the record's hex text, two digits per byte.
    QStringList Records;
    QList<quint8> Marks;
    // One bit per list: bit n set means the channel is a member of list n.
    QList<quint32> Zone, Scan;
};

Rows_Content Read_Rows_Content(CHANNEL_INFO_FORM *page, const QList<int> &rows)
{
    Rows_Content content;
    for (int r : rows) {
        const Row_Look look = Take_Row(page->Table(), r);
        content.Texts.append(look.Texts);
        content.Foregrounds.append(look.Foregrounds);
        const int digits = 2 * page->CHANNEL_INFO_EACH_LEN;
        // The record is taken at Record_Index_Of_Row(r), not at r. If the record copy is too
        // short, mid gives a shorter or empty string, and Put_Held_Entry later treats that as no
        // record.
        content.Records.append(page->Channel_Records_Hex.mid(page->Record_Index_Of_Row(r) * digits, digits));
        // The stored mark code is derived from the scan-mark cell text, not read from
        // Scan_Mark_Hex.
        content.Marks.append(page->Scan_Mark_Code_Of(look.Texts.value(C::Scan_Mark)));
        content.Zone.append(quint32(page->Decoder_Get_One_Channel_Zone_Flag_Bitmap(r)));
        content.Scan.append(quint32(page->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(r)));
    }
    return content;
}

// The rows now hold other channels under numbers that may have kept their memberships: the
// list pages that hold those numbers redraw them from the image.
void Redraw_List_Members(CHANNEL_INFO_FORM *page, const QList<int> &rows)
{
    for (int row : rows) {
        const quint32 zones = quint32(page->Decoder_Get_One_Channel_Zone_Flag_Bitmap(row));
        const quint32 scans = quint32(page->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row));
        // Only the list pages whose bit is set in the row's current bitmaps are told to redraw
        // that member.
        for (int n = 0; n < Channel_Rows::List_Count; ++n) {
            int result = -1;
            if (zones & (1u << n))
                emit page->Zone_CH_List_Update_One_Display_Signal(result, n, row);
            if (scans & (1u << n))
                emit page->Scan_CH_List_Update_One_Display_Signal(result, n, row);
        }
    }
}

// Both membership flag blocks of the page into the image, in one write each.
void Write_Membership_Blocks(CHANNEL_INFO_FORM *page)
{
    // Without an image, the flags stay only in the page's hex copies.
    if (!page->Ram_File)
        return;
    page->Ram_File->Write_String_To_Ram_File(Channel_Zone_Flags_Addr, page->Zone_Flags_Hex);
    page->Ram_File->Write_String_To_Ram_File(Channel_Scan_List_Flags_Addr, page->Scan_List_Flags_Hex);
}

// Puts a clipboard entry into `row` with the record it was held with, into the record copy and
// the image, and its scan mark. Encoding the row's cells again would change the bytes they
// cannot show, such as a name that is not UTF-8; a channel's cells are decoded from the record
// instead, so the row shows what it stores. Its membership cells show the row's bitmaps until
// the memberships follow.
void Put_Held_Entry(CHANNEL_INFO_FORM *page, int row, const QString &recordHex, quint8 markCode, bool channel)
{
    // A record held before any load is no record: the row is encoded from its cells.
    if (recordHex.size() != 2 * page->CHANNEL_INFO_EACH_LEN) {
        // A size mismatch, such as the empty string that value(i) gives for an entry past the end
        // of the held records, falls back to encoding the row from the cells Put_Row has just
        // placed.
        page->Write_One_Channel_Row(row);
        return;
    }
    page->Put_Channel_Record(row, recordHex, channel, markCode);
    // Only a channel is decoded back into its cells; an empty entry keeps the empty cells it was
    // given.
    if (channel)
        page->Decode_Channel_Record(page->Record_Index_Of_Row(row), recordHex);
}

void Select_Whole_Row(QTableWidget *table, int row, bool on = true)
{
    // Passing on = false deselects the row. The range spans every column of the table, not just
    // the 26 the cell helpers use.
    table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, table->columnCount() - 1), on);
}
}

// ---- shared machinery -------------------------------------------------------------------

QProgressDialog *CHANNEL_INFO_FORM::Open_Row_Progress_Dialog(int maximum)
{
    // Callers pass count - 1 as the maximum, so the last step index reaches it exactly: for 5 rows
    // the steps run 0 to 4 against a maximum of 4.
    return Open_Row_Progress_Window(this, tr("数据处理中："), tr("处理中"), maximum, Progress_Dialog_Style);
}

// Pairs with Release_Table_Guard. Item-change handling is off, so cells written by code skip the
// per-edit checks, and fixed sizing avoids a layout pass per change.
void CHANNEL_INFO_FORM::Take_Table_Guard()
{
    Disconnect_Item_Changed();
    Table()->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table()->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// keepColumnsFixed (used by Insert) leaves the columns at their present widths; otherwise they fit
// their contents again. The last call renews the row labels for the current horizontal scroll
// position.
void CHANNEL_INFO_FORM::Release_Table_Guard(bool keepColumnsFixed)
{
    Connect_Item_Changed();
    Table()->horizontalHeader()->setSectionResizeMode(keepColumnsFixed ? QHeaderView::Fixed
                                                                              : QHeaderView::ResizeToContents);
    Table()->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HorizontalScrollBar_Value_Changed(Table()->horizontalScrollBar()->value());
}

// A per-row snapshot of both bitmaps, taken before a change so that Apply_Row_Memberships can
// compare old with new.
Row_Memberships CHANNEL_INFO_FORM::Current_Row_Memberships()
{
    Row_Memberships m;
    const int rows = Table()->rowCount();
    m.Zone.resize(rows);
    m.Scan.resize(rows);
    for (int r = 0; r < rows; ++r) {
        m.Zone[r] = quint32(Decoder_Get_One_Channel_Zone_Flag_Bitmap(r));
        m.Scan[r] = quint32(Decoder_Get_One_Channel_ScanList_Flag_Bitmap(r));
    }
    return m;
}

// A snapshot of presence taken before rows move. Apply_Row_Map uses it to skip moves between two
// empty rows.
QVector<bool> CHANNEL_INFO_FORM::Rows_Holding_Channels()
{
    QVector<bool> holds(Table()->rowCount());
    for (int r = 0; r < holds.size(); ++r)
        holds[r] = Row_Holds_Channel(Table(), r);
    return holds;
}

// A negative row, or a row past the end of the record copy, leaves the records alone, but its scan
// mark and valid flag are still reset. If a record were 32 bytes, row 3's 64 digits would start at
// digit 192 and all be set to F.
void CHANNEL_INFO_FORM::Empty_Channel_Record(int row)
{
    const int digits = 2 * CHANNEL_INFO_EACH_LEN;
    if (row >= 0 && (row + 1) * digits <= Channel_Records_Hex.size())
        Channel_Records_Hex.replace(row * digits, digits, QString(digits, QLatin1Char('F')));
    Set_Channel_Scan_Mark(Scan_Mark_Hex, row, QString());
    Set_Channel_Valid_Flag(false, row);
    Write_Channel_Valid_Flags();
}

// Gives every row the memberships of the channel it now holds, and renumbers each zone and
// scan list that held a channel whose number changed as a whole, so its members keep their
// slots and their order. Memberships only follow channels here: no list gains a member, so none
// can overflow. Writes both flag blocks once and shows the membership texts that changed.
void CHANNEL_INFO_FORM::Apply_Row_Memberships(const Row_Memberships &before, const Row_Memberships &after,
                                              const Channel_Renumbering &numbers)
{
    // Collects every list that held a channel whose entry in numbers differs from its index. For
    // example, if numbers[5] is 4 and channel 5 was in zones 0 and 2, then bits 0 and 2 are set,
    // and zones 0 and 2 are renumbered below.
    quint32 zoneLists = 0, scanLists = 0;
    for (int c = 0; c < numbers.size() && c < before.Zone.size() && c < before.Scan.size(); ++c)
        if (numbers[c] != c) {
            zoneLists |= before.Zone[c];
            scanLists |= before.Scan[c];
        }
    // Every bit that goes before any that comes, so the member counts never pass a list's size.
    const int rows = int(qMin(qMin(before.Zone.size(), after.Zone.size()),
                              qMin(before.Scan.size(), after.Scan.size())));
    QVector<bool> touched(rows, false);
    // Pass 0 writes before & after, which only removes bits; pass 1 writes after. For example,
    // with before 0b011 and after 0b110, pass 0 writes 0b010 and pass 1 writes 0b110. Every row's
    // removals therefore land before any row's additions.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < rows; ++r) {
            if (before.Zone[r] != after.Zone[r])
                Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(
                    r, int(pass == 0 ? before.Zone[r] & after.Zone[r] : after.Zone[r]), true, false);
            if (before.Scan[r] != after.Scan[r])
                Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(
                    r, int(pass == 0 ? before.Scan[r] & after.Scan[r] : after.Scan[r]), true, false);
            // Remembers which rows changed, so that only their membership cells are redrawn at the
            // end.
            touched[r] = touched[r] || before.Zone[r] != after.Zone[r] || before.Scan[r] != after.Scan[r];
        }
    // The two passes change only the hex copies; the image takes both blocks in one write here.
    Write_Membership_Blocks(this);
    // Each list that held a renumbered channel receives the whole renumbering once, rather than
    // once per member.
    for (int n = 0; n < Channel_Rows::List_Count; ++n) {
        if (zoneLists & (1u << n))
            emit Zone_CH_List_Renumber_Signal(n, numbers);
        if (scanLists & (1u << n))
            emit Scan_CH_List_Renumber_Signal(n, numbers);
    }
    // Empty rows keep blank membership cells even when their bitmaps changed.
    for (int row = 0; row < rows; ++row)
        if (touched[row] && Row_Holds_Channel(Table(), row)) {
            Set_Membership_Cell(row, true, quint32(Decoder_Get_One_Channel_Zone_Flag_Bitmap(row)));
            Set_Membership_Cell(row, false, quint32(Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row)));
        }
}

// Moves whole channels by the map: cells, records, presence and memberships. The records
// move inside the record copy and reach the image in one write at the end, so the list pages,
// which read their members' records from the image, show the right channels at once.
void CHANNEL_INFO_FORM::Apply_Row_Map(const Row_Source_Map &map)
{
    // map[d] is the source row whose channel ends up in row d, and a negative value empties d.
    QTableWidget *table = Table();
    // Both snapshots are taken before any row is written, because the later steps need the state
    // before the move.
    const QVector<bool> holds = Rows_Holding_Channels();
    const Row_Memberships before = Current_Row_Memberships();
    const QList<int> changed = Changed_Rows(map);
    // Each source row's look is copied before any row is written. In a chain such as 4 to 3 and 5
    // to 4, row 4 is read before it is overwritten.
    QHash<int, Row_Look> looks;
    for (int d : changed)
        if (map[d] >= 0 && !looks.contains(map[d]))
            looks.insert(map[d], Take_Row(table, map[d]));

    // Same as above: the count minus one becomes the maximum.
    QProgressDialog *progress = Open_Row_Progress_Dialog(int(changed.size()) - 1);
    for (int k = 0; k < changed.size(); ++k) {
        Row_Progress_Step(progress, k);
        const int d = changed[k];
        const int s = map[d];
        // When neither the source nor the destination holds a channel there is nothing to write,
        // and the row is skipped.
        if (!(s >= 0 && holds[s]) && !holds[d])
            continue;
        if (s < 0)
            Empty_Row_Cells(table, d);
        else
            Put_Row(table, d, looks[s].Texts, looks[s].Foregrounds);
    }
    // Each row that changed stores the scan mark it now shows, so a moved channel keeps its
    // mark and a row left empty stores the code of an empty channel.
    for (int d : changed)
        Set_Channel_Scan_Mark(Scan_Mark_Hex, d,
                              Row_Holds_Channel(table, d) ? Cell(table, d, C::Scan_Mark)->text() : QString());
    // The records move inside the hex copy by the same map that moved the cells.
    Apply_Row_Map_To_Records(Channel_Records_Hex, map, CHANNEL_INFO_EACH_LEN);
    // One write of the records of all table rows, starting at CHANNEL_INFO_STORE_ADDR, instead of
    // one write per moved row.
    if (Ram_File)
        Ram_File->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR,
                                           Channel_Records_Hex.left(2 * CHANNEL_INFO_EACH_LEN * table->rowCount()));
    // The new memberships and numbers are derived from the snapshots taken before the move, not
    // from the rows as they are now.
    Apply_Row_Memberships(before, Memberships_After(map, before, holds), Renumbering_After(map, holds));
    Rebuild_Channel_Valid_Flags();
    Redraw_List_Members(this, changed);
    // The dialog is deleted only after the list pages have been told, so it stays up through the
    // whole move.
    delete progress;
}

// ---- menu ------------------------------------------------------------------------------

// Runs while the page is being made, before its table exists; the constructor finishes the
// set-up with Create_Right_Key_Menu once the table is built.
Channel_Row_Ops_State *CHANNEL_INFO_FORM::Start_Row_Operations()
{
    // The filter goes on the page now, so a language change is seen; the table filter is added in
    // Create_Right_Key_Menu.
    auto *state = new Channel_Row_Ops_State(this);
    installEventFilter(state);
    return state;
}

void CHANNEL_INFO_FORM::Create_Right_Key_Menu()
{
    QTableWidget *table = Table();
    // The menu may not exist yet, or may already be built, so this is safe to call at the start of
    // each menu or clipboard operation.
    if (!Row_Ops || Row_Ops->Menu || !table)
        return;
    table->installEventFilter(Row_Ops);
    Row_Ops->Menu = new QMenu(table);
    // An action slot, its keys and the page slot it triggers, so that all eight actions are made
    // by the single loop below.
    struct Entry { QAction **action; QKeySequence keys; void (CHANNEL_INFO_FORM::*slot)(); };
    const Entry entries[] = {
        {&Row_Ops->Cut, QKeySequence(Qt::CTRL | Qt::Key_X), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Cut_triggered},
        {&Row_Ops->Copy, QKeySequence(Qt::CTRL | Qt::Key_C), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Copy_triggered},
        {&Row_Ops->Paste, QKeySequence(Qt::CTRL | Qt::Key_V), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Paste_triggered},
        {&Row_Ops->Insert, QKeySequence(Qt::CTRL | Qt::Key_I), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Insert_triggered},
        {&Row_Ops->Delete, QKeySequence(Qt::CTRL | Qt::Key_Delete), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Delete_triggered},
        {&Row_Ops->Clear, QKeySequence(Qt::Key_Delete), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Clear_triggered},
        {&Row_Ops->Move_Up, QKeySequence(Qt::CTRL | Qt::Key_U), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Up_triggered},
        {&Row_Ops->Move_Down, QKeySequence(Qt::CTRL | Qt::Key_D), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Down_triggered},
    };
    // The keys appear in the menu. Key presses on the table reach the operations through the event
    // filter and Row_Operation_Key.
    for (const Entry &e : entries) {
        *e.action = new QAction(table);
        (*e.action)->setShortcut(e.keys);
        (*e.action)->setShortcutContext(Qt::WidgetShortcut);
        connect(*e.action, &QAction::triggered, this, e.slot);
    }
    Row_Ops->Menu->addActions({Row_Ops->Cut, Row_Ops->Copy, Row_Ops->Paste});
    Row_Ops->Menu->addSeparator();
    Row_Ops->Menu->addActions({Row_Ops->Insert, Row_Ops->Delete, Row_Ops->Clear});
    Row_Ops->Menu->addSeparator();
    Row_Ops->Menu->addActions({Row_Ops->Move_Up, Row_Ops->Move_Down});
    Row_Ops->Menu->addSeparator();

    // Each batch submenu fills the list passed out through its pointer, limits its height when
    // shown, and passes a clicked index to the add method.
    auto addBatchSubMenu = [this](QMenu *&submenu, QListWidget *&list, QAction *&action,
                                  void (CHANNEL_INFO_FORM::*add)(int)) {
        submenu = Create_Batch_Add_Sub_Menu(Row_Ops->Menu, &list);
        action = new QAction(this);
        action->setMenu(submenu);
        Row_Ops->Menu->addAction(action);
        Hook_Batch_Add_Sub_Menu_Show(submenu, Row_Ops->Menu, action, list,
                                     [this]() { return Get_Batch_Add_List_Max_Height(); });
        Connect_Batch_Add_List_Click(list, Row_Ops->Menu, [this, add](int i) { (this->*add)(i); });
    };
    addBatchSubMenu(Row_Ops->Zone_Sub_Menu, Row_Ops->Zone_Batch_List, Row_Ops->Zone_Batch,
                    &CHANNEL_INFO_FORM::Batch_Add_Channels_To_Zone);
    addBatchSubMenu(Row_Ops->Scan_Sub_Menu, Row_Ops->Scan_Batch_List, Row_Ops->Scan_Batch,
                    &CHANNEL_INFO_FORM::Batch_Add_Channels_To_Scan_List);

    // The texts are set here because the actions have just been created; later language changes
    // come through the event filter.
    Retranslate_Right_Key_Menu();
    // Needed for customContextMenuRequested to fire on a right click.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    Row_Ops->Menu->setStyleSheet(Table_Style::Context_Menu_Style());

    // Any change of what the rows hold (an edit, a row operation, an import, a reload) may put
    // other channels into the rows a pending cut names: from then on the cut must not empty them.
    auto rowsChanged = [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
        static const QList<int> content = {Qt::DisplayRole, Qt::EditRole, Qt::UserRole, Qt::ForegroundRole};
        // By Qt's convention an empty roles list means any role may have changed.
        // Import_Chirp_Csv's single dataChanged with no roles therefore marks a pending cut stale.
        bool matters = roles.isEmpty();
        for (int role : roles)
            matters = matters || content.contains(role);
        if (matters)
            Row_Ops->Clipboard.Rows_Changed();
    };
    connect(table->model(), &QAbstractItemModel::dataChanged, this, rowsChanged);
    // A reset, an insertion or a removal of rows always counts as a change of content.
    connect(table->model(), &QAbstractItemModel::modelReset, this, [this]() { Row_Ops->Clipboard.Rows_Changed(); });
    connect(table->model(), &QAbstractItemModel::rowsInserted, this, [this]() { Row_Ops->Clipboard.Rows_Changed(); });
    connect(table->model(), &QAbstractItemModel::rowsRemoved, this, [this]() { Row_Ops->Clipboard.Rows_Changed(); });
}

void CHANNEL_INFO_FORM::Retranslate_Right_Key_Menu()
{
    // QT_TR_NOOP only marks the texts for translation; tr looks them up at run time in the current
    // language.
    const QList<QPair<QAction *, const char *>> texts = {
        {Row_Ops->Cut, QT_TR_NOOP("剪切信道")}, {Row_Ops->Copy, QT_TR_NOOP("复制信道")}, {Row_Ops->Paste, QT_TR_NOOP("粘贴信道")},
        {Row_Ops->Insert, QT_TR_NOOP("插入信道")}, {Row_Ops->Delete, QT_TR_NOOP("删除信道")}, {Row_Ops->Clear, QT_TR_NOOP("清除信道")},
        {Row_Ops->Move_Up, QT_TR_NOOP("信道上移")}, {Row_Ops->Move_Down, QT_TR_NOOP("信道下移")},
        {Row_Ops->Zone_Batch, QT_TR_NOOP("添加到区域")}, {Row_Ops->Scan_Batch, QT_TR_NOOP("添加到扫描列表")}};
    // A language change can reach here before the menu exists, when every action is still null.
    for (const auto &t : texts)
        if (t.first)
            t.first->setText(tr(t.second));
}

void CHANNEL_INFO_FORM::on_tableWidget_customContextMenuRequested(const QPoint &)
{
    // The menu is built on first use in case the constructor has not yet done so.
    Create_Right_Key_Menu();
    if (Page_Mode != Memory_Mode || !Row_Ops->Menu)
        return;
    // The selection is widened to whole rows first, so the rows read next and any later Delete
    // cover full rows.
    SelectRanges_Extern_Select_Each_Rows();
    Get_Selected_Rows(Row_Ops->Selected_Ranges);
    // Paste is offered whenever something is held. Whether a cut is stale is only checked when the
    // paste runs.
    const Row_Menu_Enables e = Row_Menu_Enables_For(To_Ints(Row_Ops->All_Selected_Rows),
                                                    To_Ints(Row_Ops->Non_Empty_Selected_Rows),
                                                    Row_Ops->Clipboard.Held() != Channel_Clipboard::Kind::Empty,
                                                    Table()->rowCount());
    Row_Ops->Cut->setEnabled(e.Cut);
    Row_Ops->Copy->setEnabled(e.Copy);
    Row_Ops->Paste->setEnabled(e.Paste);
    Row_Ops->Insert->setEnabled(e.Insert);
    Row_Ops->Delete->setEnabled(e.Delete);
    Row_Ops->Clear->setEnabled(e.Clear);
    Row_Ops->Move_Up->setEnabled(e.Move_Up);
    Row_Ops->Move_Down->setEnabled(e.Move_Down);

    ++Batch_Add_Menu_Show_Count;
    Row_Ops->Zone_Batch->setMenu(nullptr);
    Row_Ops->Zone_Batch->setMenu(Row_Ops->Zone_Sub_Menu);
    Row_Ops->Scan_Batch->setMenu(nullptr);
    Row_Ops->Scan_Batch->setMenu(Row_Ops->Scan_Sub_Menu);
    Prepare_Right_Key_Menu();

    // The popup position is clamped into the primary screen's free area. With area.right() at
    // 1919, a menu 200 wide and the cursor at x 1800, 1800 + 200 passes 1919, so x becomes 1719.
    QPoint at = QCursor::pos();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = Row_Ops->Menu->sizeHint();
        if (at.x() + size.width() > area.right())
            at.setX(area.right() - size.width());
        at.setX(qMax(at.x(), area.left()));
        if (at.y() + size.height() > area.bottom())
            at.setY(area.bottom() - size.height());
        at.setY(qMax(at.y(), area.top()));
    }
    Row_Ops->Menu->popup(at);
}

void CHANNEL_INFO_FORM::Prepare_Right_Key_Menu()
{
    const QList<int> rows = To_Ints(Row_Ops->Non_Empty_Selected_Rows);
    // The batch entries appear only for 1 to List_Capacity selected channel rows; empty selected
    // rows do not count.
    const bool visible = !rows.isEmpty() && rows.size() <= Channel_Rows::List_Capacity;
    Row_Ops->Zone_Batch->setVisible(visible);
    Row_Ops->Scan_Batch->setVisible(visible);
    if (!visible)
        return;
    const int limit = Get_Batch_Add_List_Max_Height();
    for (bool zone : {true, false}) {
        QListWidget *list = zone ? Row_Ops->Zone_Batch_List : Row_Ops->Scan_Batch_List;
        const QList<int> &counts = zone ? Zone_Member_Counts : Scan_List_Member_Counts;
        bool any = false;
        // Only the first List_Count items are updated; any further item keeps its earlier state.
        for (int i = 0; i < list->count() && i < Channel_Rows::List_Count; ++i) {
            QListWidgetItem *item = list->item(i);
            const int count = i < counts.size() ? counts[i] : 0;
            // Batch_Add_Possible decides from the list's present member count and from how many
            // selected channels the list lacks.
            const bool possible = Batch_Add_Possible(count, Count_Channels_Not_In_List(i, rows, zone));
            item->setText(Get_List_Label(i, zone));
            if (possible) {
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                item->setData(Qt::ForegroundRole, QVariant());
            } else {
                // Without ItemIsEnabled a click does nothing, and the grey text shows the list as
                // full or of no use.
                item->setFlags(Qt::ItemIsSelectable);
                item->setForeground(QColor(175, 175, 175));
            }
            any = any || possible;
        }
        Fit_Batch_Add_List(list, limit);
        (zone ? Row_Ops->Zone_Batch : Row_Ops->Scan_Batch)->setEnabled(any);
    }
}

int CHANNEL_INFO_FORM::Get_Batch_Add_List_Max_Height()
{
    return Batch_Add_List_Height_Limit(Table()->viewport()->height());
}

// ---- selection ---------------------------------------------------------------------------

void CHANNEL_INFO_FORM::SelectRanges_Extern_Select_Each_Rows()
{
    // The ranges are deselected and then reselected across every column. For example, rows 2 to 4
    // in columns 3 to 5 become rows 2 to 4 in columns 0 to the last.
    QTableWidget *table = Table();
    Row_Ops->Selected_Ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange &r : Row_Ops->Selected_Ranges)
        table->setRangeSelected(r, false);
    for (QTableWidgetSelectionRange &r : Row_Ops->Selected_Ranges)
        r = QTableWidgetSelectionRange(r.topRow(), 0, r.bottomRow(), table->columnCount() - 1);
    for (const QTableWidgetSelectionRange &r : Row_Ops->Selected_Ranges)
        table->setRangeSelected(r, true);
}

bool CHANNEL_INFO_FORM::Get_Selected_Rows(const QList<QTableWidgetSelectionRange> &ranges)
{
    // Returns false with both row lists left as they were.
    if (ranges.isEmpty())
        return false;
    // The rows are ordered as numbers: a collator's numeric mode is not honoured in every
    // locale (the C locale ignores it and would put 10 before 9).
    QList<int> allRows, channelRows;
    for (const QTableWidgetSelectionRange &r : ranges)
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            allRows.append(row);
    std::sort(allRows.begin(), allRows.end());
    // Overlapping ranges would otherwise list a row twice.
    allRows.erase(std::unique(allRows.begin(), allRows.end()), allRows.end());
    for (int row : allRows)
        if (Row_Holds_Channel(Table(), row))
            channelRows.append(row);
    QStringList &channels = Row_Ops->Non_Empty_Selected_Rows;
    QStringList &all = Row_Ops->All_Selected_Rows;
    channels.clear();
    all.clear();
    for (int row : allRows)
        all.append(QString::number(row));
    for (int row : channelRows)
        channels.append(QString::number(row));
    // True only when at least one selected row holds a channel.
    return !channels.isEmpty();
}

// ---- clipboard ---------------------------------------------------------------------------

void CHANNEL_INFO_FORM::Hold_Selection_On_Clipboard(bool cut)
{
    Create_Right_Key_Menu();
    // The selection is read as it stands. The menu and key paths have already widened it to whole
    // rows.
    Row_Ops->Selected_Ranges = Table()->selectedRanges();
    Get_Selected_Rows(Row_Ops->Selected_Ranges);
    // Empty rows are held too, so a paste reproduces the gaps between channels.
    const QList<int> rows = To_Ints(Row_Ops->All_Selected_Rows);
    const Rows_Content content = Read_Rows_Content(this, rows);
    Row_Ops->Clipboard_Foregrounds = content.Foregrounds;
    // A cut also holds the memberships, which follow the channels when pasted; a copy holds no
    // memberships.
    if (cut)
        Row_Ops->Clipboard.Hold_Cut(rows, content.Texts, content.Records, content.Marks, content.Zone, content.Scan);
    else
        Row_Ops->Clipboard.Hold_Copy(rows, content.Texts, content.Records, content.Marks);
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Cut_triggered() { Hold_Selection_On_Clipboard(true); }

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Copy_triggered() { Hold_Selection_On_Clipboard(false); }

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Paste_triggered()
{
    Channel_Clipboard &clip = Row_Ops->Clipboard;
    if (clip.Held() == Channel_Clipboard::Kind::Empty)
        return;
    QTableWidget *table = Table();
    if (clip.Held() == Channel_Clipboard::Kind::Cut) {
        // The cut rows are read again now, so the clipboard can tell whether they still hold what
        // it took.
        const Rows_Content now = Read_Rows_Content(this, clip.Rows());
        clip.Check_Cut_Rows(now.Texts, now.Records, now.Marks, now.Zone, now.Scan);
    }
    const QList<int> all = To_Ints(Row_Ops->All_Selected_Rows);
    // Pasting starts at the first selected row, or at -1 when nothing is selected, and Plan_Paste
    // decides what that means.
    const Paste_Plan plan = Plan_Paste(clip, all.isEmpty() ? -1 : all.first(), table->rowCount());
    switch (plan.Refused) {
    case Paste_Plan::Refusal::None:
        break;
    case Paste_Plan::Refusal::Nothing_Held:
        return;
    case Paste_Plan::Refusal::Stale_Cut:
        // A stale cut is dropped, so the next paste finds nothing held instead of showing the
        // warning again.
        clip.Clear();
        User_Asker::Warning(this, tr("提示"),
                            tr("剪切后信道表已有改动，剪切的行可能已存放其他信道。为免误删，本次粘贴已取消，未做任何改动。请重新剪切。"));
        return;
    case Paste_Plan::Refusal::Cut_Past_Last_Row:
        User_Asker::Warning(this, tr("提示"),
                            tr("从所选行起粘贴，剪切的信道将超出最后一个信道%1，无法全部放下。为免丢失信道，本次粘贴已取消，未做任何改动。请选择更靠前的起始行。")
                                .arg(table->rowCount() - 1));
        return;
    }

    const bool cut = clip.Held() == Channel_Clipboard::Kind::Cut;
    // The snapshot is taken before the cut rows are emptied, so the moved channels' memberships
    // are still present in it.
    const Row_Memberships before = Current_Row_Memberships();
    Take_Table_Guard();
    QProgressDialog *progress = nullptr;
    // The cut's source rows are emptied first, so targets that overlap them are then filled with
    // the held content.
    if (cut) {
        progress = Open_Row_Progress_Dialog(int(plan.Emptied_Rows.size()) - 1);
        for (int k = 0; k < plan.Emptied_Rows.size(); ++k) {
            Row_Progress_Step(progress, k);
            Empty_Row_Cells(table, plan.Emptied_Rows[k]);
            Empty_Channel_Record(plan.Emptied_Rows[k]);
        }
        delete progress;
    }
    progress = Open_Row_Progress_Dialog(int(plan.Targets.size()) - 1);
    for (int i = 0; i < plan.Targets.size(); ++i) {
        Row_Progress_Step(progress, i);
        const int t = plan.Targets[i];
        // A negative target means the entry has no row to go to.
        if (t < 0)
            continue;
        // A target with no channel receiving an empty entry is left alone.
        if (Row_Holds_Channel(table, t) || clip.Entry_Holds_Channel(i)) {
            Put_Row(table, t, clip.Texts()[i], Row_Ops->Clipboard_Foregrounds.value(i));
            Put_Held_Entry(this, t, clip.Records().value(i), clip.Marks().value(i, 3), clip.Entry_Holds_Channel(i));
        }
        Select_Whole_Row(table, t);
    }
    // Both the memberships and the numbering come from the plan and the clipboard, compared
    // against the snapshot taken before any row changed.
    Apply_Row_Memberships(before, Memberships_After_Paste(plan, clip, before),
                          Renumbering_After_Paste(plan, clip, table->rowCount()));
    Rebuild_Channel_Valid_Flags();
    Redraw_List_Members(this, QList<int>(plan.Targets.begin(), plan.Targets.end()));
    // A cut can be pasted only once; a copy stays held for further pastes.
    if (cut)
        clip.Clear();
    Release_Table_Guard(false);
    delete progress;
}

void CHANNEL_INFO_FORM::Clear_One_Channel(int row)
{
    Empty_Channel_Record(row);
    // Both bitmaps are set to 0, so the cleared channel leaves every zone and scan list.
    Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
    Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
}

// ---- row operations ----------------------------------------------------------------------

void CHANNEL_INFO_FORM::Select_Top_Row_Of_Selection()
{
    QTableWidget *table = Table();
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange &r : ranges)
        table->setRangeSelected(r, false);
    // Only the top row of the first range stays selected, as a single whole row.
    if (!ranges.isEmpty())
        Select_Whole_Row(table, ranges.first().topRow());
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Delete_triggered()
{
    // Uses the ranges stored by the last menu or key path, not a fresh read of the table.
    QList<QPair<int, int>> spans;
    for (const QTableWidgetSelectionRange &r : Row_Ops->Selected_Ranges)
        spans.append({r.topRow(), r.bottomRow()});
    const QList<int> rows = Rows_In_Ranges(spans);
    if (rows.isEmpty())
        return;
    Take_Table_Guard();
    // Apply_Row_Map moves the cells, records, presence and memberships together, by the map the
    // plan gives.
    Apply_Row_Map(Plan_Delete_Rows(rows, Table()->rowCount()));
    Select_Top_Row_Of_Selection();
    Release_Table_Guard(false);
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Clear_triggered()
{
    // Only rows that hold a channel are cleared. The rows stay in place, so no renumbering is
    // needed.
    const QList<int> rows = To_Ints(Row_Ops->Non_Empty_Selected_Rows);
    if (rows.isEmpty())
        return;
    Take_Table_Guard();
    QProgressDialog *progress = Open_Row_Progress_Dialog(int(rows.size()) - 1);
    for (int k = 0; k < rows.size(); ++k) {
        Row_Progress_Step(progress, k);
        Empty_Row_Cells(Table(), rows[k]);
        Clear_One_Channel(rows[k]);
    }
    Release_Table_Guard(false);
    delete progress;
}

void CHANNEL_INFO_FORM::Move_Selected_Rows(int step)
{
    QTableWidget *table = Table();
    QList<int> rows = To_Ints(Row_Ops->All_Selected_Rows);
    if (rows.isEmpty())
        return;
    Take_Table_Guard();
    Apply_Row_Map(step < 0 ? Plan_Move_Rows_Up(rows, table->rowCount()) : Plan_Move_Rows_Down(rows, table->rowCount()));
    // The current item follows the first selected row to its new place.
    const int current = rows.first() + step;
    if (current >= 0 && current < table->rowCount())
        table->setCurrentItem(Cell(table, current, 0));
    // Moving down, the shifts run from the bottom. For rows 3 and 4, row 4 becomes 5 and then row
    // 3 becomes 4, leaving rows 4 and 5 selected. Running from the top would deselect the row 4
    // that row 3 had just selected.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    for (int r : rows) {
        if (r + step < 0 || r + step >= table->rowCount())
            continue;
        Select_Whole_Row(table, r, false);
        Select_Whole_Row(table, r + step);
    }
    Release_Table_Guard(false);
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Up_triggered() { Move_Selected_Rows(-1); }

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Down_triggered() { Move_Selected_Rows(1); }

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Insert_triggered()
{
    QTableWidget *table = Table();
    const QList<int> rows = To_Ints(Row_Ops->All_Selected_Rows);
    if (rows.isEmpty())
        return;
    const int last = table->rowCount() - 1;
    // An insert pushes the last row out, so the user is asked first, and only when that row holds
    // a channel.
    if (Row_Holds_Channel(table, last)
        && User_Asker::Current()->Message(nullptr, QMessageBox::Question, tr("冲突提示"),
                                          tr("插入信道后，最后一个信道将被移除，是否插入信道？"),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    Take_Table_Guard();
    Apply_Row_Map(Plan_Insert_Row(rows.first(), table->rowCount()));
    Select_Top_Row_Of_Selection();
    // The column widths stay fixed after an insert.
    Release_Table_Guard(true);
}

// ---- keys ----------------------------------------------------------------------------------

void CHANNEL_INFO_FORM::Row_Operation_Key(QKeyEvent *event)
{
    QTableWidget *table = Table();
    // Without a selection no key acts, and the key still goes on to the table.
    if (Page_Mode != Memory_Mode || !Row_Ops || table->selectedRanges().isEmpty())
        return;
    const Row_Key key = Row_Key_For(event->key(), event->modifiers() & Qt::ControlModifier);
    if (key == Row_Key::None)
        return;
    // These keys work on whole rows and are widened before the check; Clear and Paste use the rows
    // as they are.
    const bool widen = key == Row_Key::Cut || key == Row_Key::Copy || key == Row_Key::Move_Up
                       || key == Row_Key::Move_Down || key == Row_Key::Insert;
    if (widen)
        SelectRanges_Extern_Select_Each_Rows();
    Row_Ops->Selected_Ranges = table->selectedRanges();
    Get_Selected_Rows(Row_Ops->Selected_Ranges);
    // The rows are the same whether or not the selection was widened, since only the row numbers
    // are read.
    if (!Row_Key_Allowed(key, To_Ints(Row_Ops->All_Selected_Rows), To_Ints(Row_Ops->Non_Empty_Selected_Rows),
                         table->rowCount()))
        return;
    // Delete reads the stored ranges, so they are refreshed from the widened selection just before
    // it runs.
    if (key == Row_Key::Delete) {
        SelectRanges_Extern_Select_Each_Rows();
        Row_Ops->Selected_Ranges = table->selectedRanges();
        Get_Selected_Rows(Row_Ops->Selected_Ranges);
    }
    switch (key) {
    case Row_Key::Clear: on_tableWidget_Right_Key_Menu_Clear_triggered(); break;
    case Row_Key::Copy: on_tableWidget_Right_Key_Menu_Copy_triggered(); break;
    case Row_Key::Paste: on_tableWidget_Right_Key_Menu_Paste_triggered(); break;
    case Row_Key::Cut: on_tableWidget_Right_Key_Menu_Cut_triggered(); break;
    case Row_Key::Delete: on_tableWidget_Right_Key_Menu_Delete_triggered(); break;
    case Row_Key::Move_Up: on_tableWidget_Right_Key_Menu_Move_Up_triggered(); break;
    case Row_Key::Move_Down: on_tableWidget_Right_Key_Menu_Move_Down_triggered(); break;
    case Row_Key::Insert: on_tableWidget_Right_Key_Menu_Insert_triggered(); break;
    case Row_Key::None: break;
    }
}

// ---- batch add -----------------------------------------------------------------------------

void CHANNEL_INFO_FORM::Batch_Add_Channels_To_Zone(int zone) { Batch_Add_Channels(true, zone); }

void CHANNEL_INFO_FORM::Batch_Add_Channels_To_Scan_List(int list) { Batch_Add_Channels(false, list); }

void CHANNEL_INFO_FORM::Batch_Add_Channels(bool zone, int list)
{
    // An index outside the lists does nothing.
    if (list < 0 || list >= Channel_Rows::List_Count)
        return;
    QTableWidget *table = Table();
    // The selection is read again, since it may have changed while the menu was open.
    SelectRanges_Extern_Select_Each_Rows();
    Row_Ops->Selected_Ranges = table->selectedRanges();
    Get_Selected_Rows(Row_Ops->Selected_Ranges);
    const QList<int> rows = To_Ints(Row_Ops->Non_Empty_Selected_Rows);
    const Row_Memberships now = Current_Row_Memberships();
    const QList<int> missing = Collect_Channels_Not_In_List(list, rows, zone ? now.Zone : now.Scan);
    const QList<int> &counts = zone ? Zone_Member_Counts : Scan_List_Member_Counts;
    // A list without a known count is treated as already holding List_Capacity members.
    const int count = list >= 0 && list < counts.size() ? counts[list] : Channel_Rows::List_Capacity;
    // The same test the menu used is checked once more, now against the current memberships and
    // counts.
    if (missing.isEmpty() || !Batch_Add_Possible(count, int(missing.size()))) {
        User_Asker::About(this, tr("提示"), tr("选区或容量已变化，无法添加。"));
        return;
    }
    if (!Show_Batch_Add_Confirm_Dialog(zone, list, missing))
        return;

    Disconnect_Item_Changed();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Small batches run without a dialog; Row_Progress_Step then does nothing.
    QProgressDialog *progress = missing.size() > Batch_Add_Progress_Threshold
                                    ? Open_Row_Progress_Dialog(int(missing.size()) - 1) : nullptr;
    const quint32 bit = 1u << list;
    for (int i = 0; i < missing.size(); ++i) {
        Row_Progress_Step(progress, i);
        const int c = missing[i];
        // The list's bit is OR-ed into the channel's present bitmap, so its other memberships
        // stay.
        if (zone)
            Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(c, int(quint32(Decoder_Get_One_Channel_Zone_Flag_Bitmap(c)) | bit), true, true);
        else
            Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(c, int(quint32(Decoder_Get_One_Channel_ScanList_Flag_Bitmap(c)) | bit), true, true);
        Set_Membership_Cell(c, zone, quint32(zone ? Decoder_Get_One_Channel_Zone_Flag_Bitmap(c)
                                                  : Decoder_Get_One_Channel_ScanList_Flag_Bitmap(c)));
    }
    // Only the block of the kind that changed is written, in one write after the loop.
    if (Ram_File)
        Ram_File->Write_String_To_Ram_File(zone ? Channel_Zone_Flags_Addr : Channel_Scan_List_Flags_Addr,
                                           zone ? Zone_Flags_Hex : Scan_List_Flags_Hex);
    delete progress;
    Connect_Item_Changed();
    Fit_Membership_Columns();
    // Unlike Release_Table_Guard, the columns end up Interactive, keeping the widths
    // Fit_Membership_Columns has just set.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

bool CHANNEL_INFO_FORM::Show_Batch_Add_Confirm_Dialog(bool zone, int list, const QList<int> &channels)
{
    QList<Batch_Add_Confirm_Row> rows;
    for (int c : channels) {
        auto text = [this, c](int column) {
            QTableWidgetItem *item = Table()->item(c, column);
            return item ? item->text() : QString();
        };
        // Each dialog row holds the channel number and the texts of table columns 0 to 2.
        rows.append({c, text(0), text(1), text(2)});
    }
    // The dialog is parented to the top-level window and limited to the same height as the batch
    // lists; its result decides whether anything is added.
    return Run_Batch_Add_Confirm_Dialog(window(), zone, Get_List_Label(list, zone), rows, Get_Batch_Add_List_Max_Height());
}
