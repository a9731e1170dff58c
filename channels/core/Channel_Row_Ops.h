#pragma once
// Row operations of the memory-channel table, as plain data: which row ends holding which
// channel after a delete, clear, move, insert or paste, how the zone and scan-list memberships
// follow the channels, the page's own clipboard, the enable rules of the row menu and keys,
// and the selection rules of the batch add.
//
// Memberships are held twice: per channel as a 32-bit bitmap (bit n = member of list n) and
// per list as 128 slots of channel numbers. A channel that joins a list one bit at a time takes
// the first free slot, which changes the list's order and fails when the list is full. Channels
// that a row operation moves therefore keep their lists without leaving or joining any: each
// row takes the bitmaps of the channel it now holds, and each list is renumbered as a whole,
// which keeps its order and never needs a free slot. A channel that a row operation removes
// leaves its lists in the same renumbering; a copied channel joins none.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Channel_Rows
{
constexpr int Row_Count = 1000;      // memory channels 0 to 999
constexpr int List_Count = 32;       // zones, and scan lists
constexpr int List_Capacity = 128;   // slots of one zone or scan list
constexpr quint16 Empty_Slot = 0xFFFF;
}

// Source[d]: the row whose channel ends in row d, or -1 when row d ends empty.
// Source[d] == d leaves row d untouched.
using Row_Source_Map = QVector<int>;

Row_Source_Map Identity_Row_Map(int rowCount = Channel_Rows::Row_Count);
// The given rows disappear; the rows below close up and the freed rows at the end are empty.
Row_Source_Map Plan_Delete_Rows(const QList<int> &rows, int rowCount = Channel_Rows::Row_Count);
// The given rows are emptied in place.
Row_Source_Map Plan_Clear_Rows(const QList<int> &rows, int rowCount = Channel_Rows::Row_Count);
// Every given row exchanges places with the row above (below); lowest (highest) first, so a
// block travels by one row and its neighbour passes to the other side. Rows whose partner
// lies outside the table stay.
Row_Source_Map Plan_Move_Rows_Up(const QList<int> &rows, int rowCount = Channel_Rows::Row_Count);
Row_Source_Map Plan_Move_Rows_Down(const QList<int> &rows, int rowCount = Channel_Rows::Row_Count);
// An empty row at `row`; the rows from there move down by one and the last row falls off.
Row_Source_Map Plan_Insert_Row(int row, int rowCount = Channel_Rows::Row_Count);
// Rows whose content changes (Source[d] != d), ascending.
QList<int> Changed_Rows(const Row_Source_Map &map);

// Moves whole records of `recordLen` bytes inside a hex text of records by the map; emptied
// records become all 0xFF. Only the first map.size() records are touched.
void Apply_Row_Map_To_Records(QString &recordsHex, const Row_Source_Map &map, int recordLen);

// Per-row membership bitmaps of both kinds.
struct Row_Memberships
{
    QVector<quint32> Zone;
    QVector<quint32> Scan;
};

// The memberships each row should end with: a moved channel takes its bitmaps along, an
// emptied row and a row that receives no channel (its source holds none) end in no list,
// an untouched row keeps its own.
Row_Memberships Memberships_After(const Row_Source_Map &map, const Row_Memberships &before,
                                  const QVector<bool> &holdsChannel);

// The channel numbers after a row operation, for the zone and scan-list member tables:
// New_Number[c] is the row where the channel of row c ends, c for a row the operation left
// alone, and -1 for a channel that is gone (or an empty row that was overwritten). A list is
// renumbered as a whole with it, so its members keep their slots and their order; leaving and
// joining one channel at a time would put the new numbers into the first free slots instead.
using Channel_Renumbering = QVector<int>;
Channel_Renumbering Renumbering_After(const Row_Source_Map &map, const QVector<bool> &holdsChannel);

// The page's clipboard, without the cell looks (those stay with the table). Beside each row's
// cell texts it keeps what the row held in no language, as it was at the cut or copy: its
// record (hex text) and its scan-mark code. A paste writes those, so the pasted channel is the
// one that was copied, also in bytes its cells cannot show, such as a name that is not UTF-8,
// and also after a switch of language has changed every translated text of the table.
class Channel_Clipboard
{
public:
    enum class Kind { Empty, Copy, Cut };

    void Hold_Copy(const QList<int> &rows, const QList<QStringList> &texts, const QStringList &records,
                   const QList<quint8> &marks);
    void Hold_Cut(const QList<int> &rows, const QList<QStringList> &texts, const QStringList &records,
                  const QList<quint8> &marks, const QList<quint32> &zoneBitmaps, const QList<quint32> &scanBitmaps);
    void Clear();
    // The table's rows changed (row operation, cell edit, import, reload): the rows a
    // pending cut names may hold other channels now, so the cut must not empty them.
    void Rows_Changed();
    // What the cut rows hold now: anything other than what was cut makes the cut stale. Of the
    // cell texts only the RX frequency counts, the one that no language translates: the record
    // and the mark hold what the others show.
    void Check_Cut_Rows(const QList<QStringList> &texts, const QStringList &records, const QList<quint8> &marks,
                        const QList<quint32> &zoneBitmaps, const QList<quint32> &scanBitmaps);

    Kind Held() const { return Holding; }
    bool Is_Stale() const { return Holding == Kind::Cut && Stale; }
    const QList<int> &Rows() const { return Row_List; }
    const QList<QStringList> &Texts() const { return Row_Texts; }
    const QStringList &Records() const { return Row_Records; }
    const QList<quint8> &Marks() const { return Row_Marks; }
    const QList<quint32> &Zone_Bitmaps() const { return Cut_Zone; }
    const QList<quint32> &Scan_Bitmaps() const { return Cut_Scan; }
    // Column-0 text of entry i is not empty.
    bool Entry_Holds_Channel(int i) const;

private:
    Kind Holding = Kind::Empty;
    bool Stale = false;
    QList<int> Row_List;
    QList<QStringList> Row_Texts;
    QStringList Row_Records;
    QList<quint8> Row_Marks;
    QList<quint32> Cut_Zone;
    QList<quint32> Cut_Scan;
};

struct Paste_Plan
{
    enum class Refusal { None, Nothing_Held, Stale_Cut, Cut_Past_Last_Row };
    Refusal Refused = Refusal::None;
    QList<int> Emptied_Rows;  // a pending cut's rows, emptied before the targets are filled
    QList<int> Targets;       // target row per clipboard entry; -1: past the end, skipped
};

// Places the clipboard's row pattern (gaps included) from `firstRow` on. A copy pastes the
// entries that fit; a pending cut that does not fit whole is refused before anything changes,
// as is a cut that went stale.
Paste_Plan Plan_Paste(const Channel_Clipboard &clipboard, int firstRow,
                      int rowCount = Channel_Rows::Row_Count);
// The memberships each row should end with after the paste: a cut's rows end in no list and
// its channels take their memberships to their targets; a copied channel joins no list.
Row_Memberships Memberships_After_Paste(const Paste_Plan &plan, const Channel_Clipboard &clipboard,
                                        const Row_Memberships &before);

// The channel numbers after the paste: a cut's channels take their target rows; a target's
// former channel is overwritten and gone; a copied channel joins no list, so it needs none.
Channel_Renumbering Renumbering_After_Paste(const Paste_Plan &plan, const Channel_Clipboard &clipboard,
                                           int rowCount = Channel_Rows::Row_Count);

// Which row actions the menu offers for a selection. `allRows` and `channelRows` ascending.
struct Row_Menu_Enables
{
    bool Cut = false, Copy = true, Paste = false, Insert = false, Delete = false;
    bool Clear = false, Move_Up = false, Move_Down = false;
    bool Batch_Add_Visible = false;
};
Row_Menu_Enables Row_Menu_Enables_For(const QList<int> &allRows, const QList<int> &channelRows,
                                      bool clipboardHeld, int rowCount = Channel_Rows::Row_Count);

// Keys acted on in the table; the conditions follow the menu's rules, except that Ctrl+X
// looks at the first selected row that holds a channel.
enum class Row_Key { None, Clear, Copy, Paste, Cut, Delete, Move_Up, Move_Down, Insert };
Row_Key Row_Key_For(int key, bool ctrl);
bool Row_Key_Allowed(Row_Key key, const QList<int> &allRows, const QList<int> &channelRows,
                     int rowCount = Channel_Rows::Row_Count);

// Rows covered by selection ranges (top, bottom), each once, ascending.
QList<int> Rows_In_Ranges(const QList<QPair<int, int>> &topBottom);

// Batch add: the channels (in the given order) whose bitmap lacks bit `list`.
QList<int> Collect_Channels_Not_In_List(int list, const QList<int> &channels,
                                        const QVector<quint32> &bitmaps);
// Adding `missing` channels to a list of `memberCount` members is possible.
bool Batch_Add_Possible(int memberCount, int missing);
// The tallest a batch-add list may become for a channel table viewport this high.
int Batch_Add_List_Height_Limit(int viewportHeight);
// Progress is shown for more channels than this.
constexpr int Batch_Add_Progress_Threshold = 30;
