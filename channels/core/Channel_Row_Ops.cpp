/*
 * Plans row operations on a channel table as source maps and applies them to records, memberships
 * and channel numbers. It also keeps the copy/cut clipboard and the rules for the row menu and
 * shortcuts. A Row_Source_Map gives, for each destination row d, the row whose content lands
 * there, or -1 when d becomes empty; Changed_Rows lists the rows where that is not d. One plan
 * feeds Apply_Row_Map_To_Records, Memberships_After and Renumbering_After, so the three stay in
 * step. Paste is planned as target rows plus, for a cut, rows to empty, which the two paste
 * helpers turn into memberships and numbers.
 */
#include "channels/core/Channel_Row_Ops.h"

#include <QtGlobal>
#include <algorithm>

#include <Qt>

using namespace Channel_Rows;

namespace
{
QList<int> Sorted_Unique(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool Row_In_Table(int row, int rowCount) { return row >= 0 && row < rowCount; }
}

Row_Source_Map Identity_Row_Map(int rowCount)
{
    Row_Source_Map map(rowCount);
    for (int d = 0; d < rowCount; ++d)
        map[d] = d;
    return map;
}

// Kept rows close up in order, and the freed rows at the end become empty: deleting row 1 of 4
// gives {0,2,3,-1}.
Row_Source_Map Plan_Delete_Rows(const QList<int> &rows, int rowCount)
{
    Row_Source_Map map = Identity_Row_Map(rowCount);
    QVector<bool> gone(rowCount, false);
    for (int r : rows)
        if (Row_In_Table(r, rowCount))
            gone[r] = true;
    int d = 0;
    for (int s = 0; s < rowCount; ++s)
        if (!gone[s])
            map[d++] = s;
    for (; d < rowCount; ++d)
        map[d] = -1;
    return map;
}

// Cleared rows become empty in place; every other row keeps its content.
Row_Source_Map Plan_Clear_Rows(const QList<int> &rows, int rowCount)
{
    Row_Source_Map map = Identity_Row_Map(rowCount);
    for (int r : rows)
        if (Row_In_Table(r, rowCount))
            map[r] = -1;
    return map;
}

Row_Source_Map Plan_Move_Rows_Up(const QList<int> &rows, int rowCount)
{
    Row_Source_Map map = Identity_Row_Map(rowCount);
    // Ascending order lets a block move as a unit. Moving rows 2 and 3 of 5 swaps 2 with 1, then 3
    // with 2, giving {0,2,3,1,4}. Row 0 never moves.
    for (int r : Sorted_Unique(rows))
        if (Row_In_Table(r, rowCount) && r >= 1)
            std::swap(map[r], map[r - 1]);
    return map;
}

Row_Source_Map Plan_Move_Rows_Down(const QList<int> &rows, int rowCount)
{
    Row_Source_Map map = Identity_Row_Map(rowCount);
    QList<int> sorted = Sorted_Unique(rows);
    // Descending order keeps a block together for the same reason as moving up: rows 1 and 2 of 4
    // give {0,3,1,2}.
    std::reverse(sorted.begin(), sorted.end());
    for (int r : sorted)
        if (Row_In_Table(r, rowCount) && r + 1 < rowCount)
            std::swap(map[r], map[r + 1]);
    return map;
}

Row_Source_Map Plan_Insert_Row(int row, int rowCount)
{
    Row_Source_Map map = Identity_Row_Map(rowCount);
    if (!Row_In_Table(row, rowCount))
        return map;
    // Rows from the inserted one on shift down one place, and the last row's content drops off the
    // end: inserting at 1 of 4 gives {0,-1,1,2}. An out-of-range row leaves the map unchanged.
    for (int d = rowCount - 1; d > row; --d)
        map[d] = d - 1;
    map[row] = -1;
    return map;
}

QList<int> Changed_Rows(const Row_Source_Map &map)
{
    QList<int> rows;
    for (int d = 0; d < map.size(); ++d)
        if (map[d] != d)
            rows.append(d);
    return rows;
}

void Apply_Row_Map_To_Records(QString &recordsHex, const Row_Source_Map &map, int recordLen)
{
    const int digits = 2 * recordLen;
    // Does nothing when the text cannot hold every row of the map.
    if (digits <= 0 || recordsHex.size() < map.size() * digits)
        return;
    // Sources are read from a copy taken before any write, because an earlier step of the loop may
    // already have overwritten a source row.
    const QString before = recordsHex;
    const QString empty(digits, QLatin1Char('F'));
    for (int d = 0; d < map.size(); ++d) {
        const int s = map[d];
        if (s == d)
            continue;
        recordsHex.replace(d * digits, digits, s < 0 ? empty : before.mid(s * digits, digits));
    }
}

Row_Memberships Memberships_After(const Row_Source_Map &map, const Row_Memberships &before,
                                  const QVector<bool> &holdsChannel)
{
    Row_Memberships after = before;
    for (int d = 0; d < map.size() && d < before.Zone.size() && d < before.Scan.size(); ++d) {
        const int s = map[d];
        if (s == d)
            continue;
        // Memberships follow the content only when the source row held a channel. An emptied row,
        // or one filled from an empty source, ends up in no list.
        const bool moved = s >= 0 && s < holdsChannel.size() && holdsChannel[s];
        after.Zone[d] = moved ? before.Zone[s] : 0;
        after.Scan[d] = moved ? before.Scan[s] : 0;
    }
    return after;
}

Channel_Renumbering Renumbering_After(const Row_Source_Map &map, const QVector<bool> &holdsChannel)
{
    // The result maps an old row to its new row. Each changed destination first loses its number,
    // and then each source that held a channel gets the destination it moved to. Deleting row 1 of
    // 4 full rows, map {0,2,3,-1}, gives {0,-1,1,2}.
    Channel_Renumbering numbers = Identity_Row_Map(int(map.size()));
    const QList<int> changed = Changed_Rows(map);
    for (int d : changed)
        numbers[d] = -1;
    for (int d : changed) {
        const int s = map[d];
        if (s >= 0 && s < numbers.size() && s < holdsChannel.size() && holdsChannel[s])
            numbers[s] = d;
    }
    return numbers;
}

void Channel_Clipboard::Hold_Copy(const QList<int> &rows, const QList<QStringList> &texts, const QStringList &records,
                                  const QList<quint8> &marks)
{
    Clear();
    Holding = Kind::Copy;
    Row_List = rows;
    Row_Texts = texts;
    Row_Records = records;
    Row_Marks = marks;
}

void Channel_Clipboard::Hold_Cut(const QList<int> &rows, const QList<QStringList> &texts, const QStringList &records,
                                 const QList<quint8> &marks, const QList<quint32> &zoneBitmaps,
                                 const QList<quint32> &scanBitmaps)
{
    // A cut holds everything a copy holds, plus each row's zone and scan bitmaps, which a paste
    // carries to the targets.
    Hold_Copy(rows, texts, records, marks);
    Holding = Kind::Cut;
    Cut_Zone = zoneBitmaps;
    Cut_Scan = scanBitmaps;
}

void Channel_Clipboard::Clear()
{
    Holding = Kind::Empty;
    Stale = false;
    Row_List.clear();
    Row_Texts.clear();
    Row_Records.clear();
    Row_Marks.clear();
    Cut_Zone.clear();
    Cut_Scan.clear();
}

// Any later row change makes a held cut stale, because its source rows may no longer hold what was
// cut. A copy is unaffected.
void Channel_Clipboard::Rows_Changed()
{
    if (Holding == Kind::Cut)
        Stale = true;
}

void Channel_Clipboard::Check_Cut_Rows(const QList<QStringList> &texts, const QStringList &records,
                                       const QList<quint8> &marks, const QList<quint32> &zoneBitmaps,
                                       const QList<quint32> &scanBitmaps)
{
    if (Holding != Kind::Cut)
        return;
    // Only the first cell of each row is compared, together with the records, marks and bitmaps; a
    // difference in other cell texts alone does not make the cut stale.
    const auto rxTexts = [](const QList<QStringList> &rows) {
        QStringList rx;
        for (const QStringList &row : rows)
            rx << row.value(0);
        return rx;
    };
    if (rxTexts(texts) != rxTexts(Row_Texts) || records != Row_Records || marks != Row_Marks
        || zoneBitmaps != Cut_Zone || scanBitmaps != Cut_Scan)
        Stale = true;
}

bool Channel_Clipboard::Entry_Holds_Channel(int i) const
{
    // An entry holds a channel when its first cell text is not empty.
    return i >= 0 && i < Row_Texts.size() && !Row_Texts[i].isEmpty() && !Row_Texts[i].first().isEmpty();
}

Paste_Plan Plan_Paste(const Channel_Clipboard &clipboard, int firstRow, int rowCount)
{
    Paste_Plan plan;
    const QList<int> &rows = clipboard.Rows();
    if (clipboard.Held() == Channel_Clipboard::Kind::Empty || rows.isEmpty() || firstRow < 0) {
        plan.Refused = Paste_Plan::Refusal::Nothing_Held;
        return plan;
    }
    if (clipboard.Is_Stale()) {
        plan.Refused = Paste_Plan::Refusal::Stale_Cut;
        return plan;
    }
    bool allFit = true;
    for (int r : rows) {
        // Rows keep their spacing from the first held row: rows 3 and 5 pasted at 10 go to 10 and
        // 12. For a copy, a target past the last row becomes -1.
        const int t = firstRow + (r - rows.first());
        const bool fits = t < rowCount;
        allFit = allFit && fits;
        plan.Targets.append(fits ? t : -1);
    }
    if (clipboard.Held() == Channel_Clipboard::Kind::Cut) {
        // A cut must land whole, because its source rows are emptied, while a copy pastes what
        // fits.
        if (!allFit) {
            plan.Targets.clear();
            plan.Refused = Paste_Plan::Refusal::Cut_Past_Last_Row;
            return plan;
        }
        plan.Emptied_Rows = rows;
    }
    return plan;
}

Row_Memberships Memberships_After_Paste(const Paste_Plan &plan, const Channel_Clipboard &clipboard,
                                        const Row_Memberships &before)
{
    Row_Memberships after = before;
    if (plan.Refused != Paste_Plan::Refusal::None)
        return after;
    auto set = [&after](int row, quint32 zone, quint32 scan) {
        if (row >= 0 && row < after.Zone.size() && row < after.Scan.size()) {
            after.Zone[row] = zone;
            after.Scan[row] = scan;
        }
    };
    // Emptied rows are cleared first, so a target that overlaps a cut source row keeps the
    // memberships pasted into it.
    for (int row : plan.Emptied_Rows)
        set(row, 0, 0);
    const bool cut = clipboard.Held() == Channel_Clipboard::Kind::Cut;
    for (int i = 0; i < plan.Targets.size(); ++i) {
        // Only a cut carries memberships, and only for entries that hold a channel; everything
        // else lands with none.
        const bool carries = cut && clipboard.Entry_Holds_Channel(i) && i < clipboard.Zone_Bitmaps().size()
                             && i < clipboard.Scan_Bitmaps().size();
        set(plan.Targets[i], carries ? clipboard.Zone_Bitmaps()[i] : 0, carries ? clipboard.Scan_Bitmaps()[i] : 0);
    }
    return after;
}

Channel_Renumbering Renumbering_After_Paste(const Paste_Plan &plan, const Channel_Clipboard &clipboard, int rowCount)
{
    Channel_Renumbering numbers = Identity_Row_Map(rowCount);
    if (plan.Refused != Paste_Plan::Refusal::None)
        return numbers;
    auto gone = [&numbers](int row) {
        if (Row_In_Table(row, int(numbers.size())))
            numbers[row] = -1;
    };
    // Each target row and emptied row loses its old number. For a cut, each source row that held a
    // channel is then given its target.
    for (int t : plan.Targets)
        gone(t);
    for (int r : plan.Emptied_Rows)
        gone(r);
    if (clipboard.Held() != Channel_Clipboard::Kind::Cut)
        return numbers;
    const QList<int> &rows = clipboard.Rows();
    for (int i = 0; i < plan.Targets.size() && i < rows.size(); ++i)
        if (plan.Targets[i] >= 0 && clipboard.Entry_Holds_Channel(i) && Row_In_Table(rows[i], int(numbers.size())))
            numbers[rows[i]] = plan.Targets[i];
    return numbers;
}

Row_Menu_Enables Row_Menu_Enables_For(const QList<int> &allRows, const QList<int> &channelRows,
                                      bool clipboardHeld, int rowCount)
{
    Row_Menu_Enables e;
    e.Paste = clipboardHeld;
    e.Copy = true;
    const bool any = !channelRows.isEmpty();
    // Cut, insert and delete need the selection not to start at row 0; clear and move up also need
    // a channel row, and move down needs the selection not to end at the last row.
    const bool notFirst = !allRows.isEmpty() && allRows.first() != 0;
    const bool notLast = !allRows.isEmpty() && allRows.last() != rowCount - 1;
    e.Cut = e.Insert = e.Delete = notFirst;
    e.Clear = e.Move_Up = any && notFirst;
    e.Move_Down = any && notLast;
    // Batch add is offered for 1 to List_Capacity channel rows.
    e.Batch_Add_Visible = channelRows.size() >= 1 && channelRows.size() <= List_Capacity;
    return e;
}

Row_Key Row_Key_For(int key, bool ctrl)
{
    // Without Ctrl only Delete maps, to Clear; Ctrl+Delete deletes rows.
    if (!ctrl)
        return key == Qt::Key_Delete ? Row_Key::Clear : Row_Key::None;
    switch (key) {
    case Qt::Key_C: return Row_Key::Copy;
    case Qt::Key_V: return Row_Key::Paste;
    case Qt::Key_X: return Row_Key::Cut;
    case Qt::Key_Delete: return Row_Key::Delete;
    case Qt::Key_U: return Row_Key::Move_Up;
    case Qt::Key_D: return Row_Key::Move_Down;
    case Qt::Key_I: return Row_Key::Insert;
    default: return Row_Key::None;
    }
}

bool Row_Key_Allowed(Row_Key key, const QList<int> &allRows, const QList<int> &channelRows, int rowCount)
{
    // Evaluated as if the clipboard held something, so Paste by key is always allowed; Plan_Paste
    // refuses it later when nothing is held.
    const Row_Menu_Enables e = Row_Menu_Enables_For(allRows, channelRows, true, rowCount);
    switch (key) {
    case Row_Key::Clear: return e.Clear;
    case Row_Key::Copy:
    case Row_Key::Paste: return true;
    case Row_Key::Cut:
        // When channel rows are selected, cut by key looks at the first of them rather than at all
        // selected rows as the menu does.
        if (!channelRows.isEmpty())
            return channelRows.first() != 0;
        return e.Cut;
    case Row_Key::Delete: return e.Delete;
    case Row_Key::Move_Up: return e.Move_Up;
    case Row_Key::Move_Down: return e.Move_Down;
    case Row_Key::Insert: return e.Insert;
    case Row_Key::None: break;
    }
    return false;
}

// Each pair is inclusive, and overlapping ranges merge: (2,4) and (3,5) give 2, 3, 4, 5.
QList<int> Rows_In_Ranges(const QList<QPair<int, int>> &topBottom)
{
    QList<int> rows;
    for (const auto &range : topBottom)
        for (int r = range.first; r <= range.second; ++r)
            rows.append(r);
    return Sorted_Unique(rows);
}

QList<int> Collect_Channels_Not_In_List(int list, const QList<int> &channels, const QVector<quint32> &bitmaps)
{
    QList<int> missing;
    // Masking the list number with 31 keeps the shift inside 32 bits; channels outside the bitmap
    // vector are skipped.
    const quint32 bit = 1u << (list & 31);
    for (int c : channels)
        if (c >= 0 && c < bitmaps.size() && !(bitmaps[c] & bit))
            missing.append(c);
    return missing;
}

bool Batch_Add_Possible(int memberCount, int missing)
{
    // Every missing channel must fit: with m members, at most List_Capacity - m channels can be
    // added, and adding none is refused.
    return memberCount < List_Capacity && missing > 0 && List_Capacity - memberCount >= missing;
}

int Batch_Add_List_Height_Limit(int viewportHeight)
{
    // The height is the viewport minus 16, held between 120 and 408: a viewport of 300 gives 284,
    // and one of 100 gives 120.
    return qBound(120, viewportHeight - 16, 408);
}
