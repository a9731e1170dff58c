/*
 * Keeps a data file in memory as its own text, Ram_Data, with Addr_Index giving each record line's
 * start address and character offset; bytes are read and written by bisecting that index. A load
 * measures damage on the raw text, mends non-hex pairs to FF, puts records in address order,
 * indexes them, supplies the scan edge block and migrates layout 1 to layout 2.
 * Write_String_To_Ram_File patches digits in place, so offsets and the index stay valid, while
 * Write_Blocks_To_Ram rebuilds the text and then the index. A save normalises the layout again and
 * re-emits each record as lines of at most 32 bytes through QSaveFile.
 */
#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"
#include "image/Data_File_Line.h"
#include "image/Hex_Text.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <algorithm>
#include <climits>

namespace
{
using Data_File_Line::Header_Chars;
using Data_File_Line::Line_Fields;
using Data_File_Line::Parse_Line;
using Data_File_Line::Data_Of;
using Data_File_Line::Covered_Count;
using Data_File_Line::Make_Line;
// Addresses are signed 32-bit, so a block may end exactly at 2^31 but not past it.
constexpr qint64 Max_Address_End = qint64(INT_MAX) + 1;  // one past the highest indexable byte
// 0x8000 fits the 4-digit count field, whose largest value is 0xFFFF.
constexpr int Max_Line_Bytes = 0x8000;  // longer blocks become several records (4-digit counts)

// Shared by every image in the process, so Warn_Addr_Index_Unavailable speaks once per run.
bool Index_Warning_Shown = false;

QStringView Line_At(const QString &text, int offset)
{
    // The line at offset without its LF; a last line lacking one runs to the end of the text.
    int end = text.indexOf(QLatin1Char('\n'), offset);
    if (end < 0)
        end = text.size();
    return QStringView(text).mid(offset, end - offset);
}

template <typename Visit>
void For_Each_Line(const QString &text, Visit visit)
{
    int start = 0;
    const int size = text.size();
    // Example "a\n\nb" visits "a" at 0, "" at 2 and "b" at 3; a closing LF yields no empty last
    // line, and a CR stays part of its line.
    while (start < size) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = size;
        visit(QStringView(text).mid(start, end - start), start);
        start = end + 1;
    }
}

enum class Record_Order { Ordered, Reordered, Overlapping };

// Lookups bisect the records, so they must stand in ascending address order and no byte may
// belong to two records. A text out of order is rewritten in order (lines that are not
// records are dropped then); a text with overlapping records cannot be used, since nobody can
// tell which of two values of a byte is meant.
Record_Order Put_Records_In_Order(QString &text, qint32 *overlapAddr = nullptr)
{
    struct Rec { qint32 Addr; qint32 Count; int Offset; int Length; };
    QVector<Rec> recs;
    bool sorted = true;
    For_Each_Line(text, [&](QStringView line, int offset) {
        const Line_Fields f = Parse_Line(line);
        if (!f.Indexable)
            return;
        // Count is the covered count, so order and overlap are judged by the bytes a line really
        // holds.
        const Rec r{f.Addr, qint32(Covered_Count(line, f)), offset, int(line.size())};
        if (!recs.isEmpty()) {
            const Rec &p = recs.last();
            // Ties on address order by count, so a record of no bytes sorts ahead of one with
            // bytes at the same address.
            if (r.Addr < p.Addr || (r.Addr == p.Addr && r.Count < p.Count))
                sorted = false;
        }
        recs.append(r);
    });
    auto key = [](const Rec &x, const Rec &y) {
        return x.Addr != y.Addr ? x.Addr < y.Addr : x.Count < y.Count;
    };
    // Stable, so records with equal keys keep their file order.
    if (!sorted)
        std::stable_sort(recs.begin(), recs.end(), key);
    // A record of no bytes inside another record would lead the bisection astray: it goes.
    QVector<bool> keep(recs.size(), true);
    bool dropped = false;
    // One past the last byte seen so far; LLONG_MIN keeps the first record from ever lying inside
    // an earlier one.
    qint64 coveredEnd = LLONG_MIN;
    for (int i = 0; i < recs.size(); ++i) {
        const Rec &r = recs[i];
        if (r.Count <= 0) {
            // Example: records 1000 with 16 bytes and 1008 with none; 1008 lies below 1010 and is
            // dropped, while one at exactly 1010 would be kept.
            if (r.Addr < coveredEnd) {
                keep[i] = false;
                dropped = true;
            }
            continue;
        }
        // Example: 1000 with 16 bytes then 100C with 4; 100C is below 1010, so the text is refused
        // and 100C reported.
        if (r.Addr < coveredEnd) {
            if (overlapAddr)
                *overlapAddr = r.Addr;
            return Record_Order::Overlapping;
        }
        coveredEnd = qint64(r.Addr) + r.Count;
    }
    // An ordered text is left untouched, lines that are not records included.
    if (sorted && !dropped)
        return Record_Order::Ordered;
    QString out;
    out.reserve(text.size() + 1);
    for (int i = 0; i < recs.size(); ++i) {
        if (!keep[i])
            continue;
        // Each kept line is copied whole, a CR and any digits past its count included, and ended
        // by LF.
        out += QStringView(text).mid(recs[i].Offset, recs[i].Length);
        out += QLatin1Char('\n');
    }
    text = out;
    return Record_Order::Reordered;
}

// Appends the hex digits of [a, a + n) as they stand, up to the first byte no record covers.
// Needs a usable index; does not try to make one.
void Append_Covered_Digits(const DATA_FILE_READ_WRITE &image, qint64 a, qint64 n, QString &out)
{
    while (n > 0) {
        // Each step takes the bytes from a to the end of the record holding a. Example: records
        // 1000 and 1004 of 4 bytes each; reading 4 bytes at 1002 gives two pairs from the first
        // line and two from the second.
        const int idx = image.Find_Addr_Record(int(a));
        if (idx < 0)
            return;
        const QStringView line = Line_At(image.Ram_Data, image.Addr_Index[idx].Line_Offset);
        const Line_Fields f = Parse_Line(line);
        const qint64 k = std::min<qint64>(qint64(f.Addr) + Covered_Count(line, f) - a, n);
        // Digits are copied as stored, lower case included.
        out += Data_Of(line).mid(int(2 * (a - f.Addr)), int(2 * k));
        a += k;
        n -= k;
    }
}

QByteArray Hex_Text_To_Bytes(QStringView hex, int count)
{
    // Always count bytes; those beyond the digits or with a non-hex pair stay FF.
    QByteArray bytes(count, char(0xFF));
    const int pairs = std::min<int>(count, int(hex.size() / 2));
    for (int i = 0; i < pairs; ++i) {
        const int hi = Hex_Digit_Value(hex[2 * i]);
        const int lo = Hex_Digit_Value(hex[2 * i + 1]);
        if (hi >= 0 && lo >= 0)
            bytes[i] = char(hi * 16 + lo);
    }
    return bytes;
}

bool Is_Hex_Text(QStringView hex)
{
    // An empty text counts as hex.
    return std::all_of(hex.begin(), hex.end(), [](QChar ch) { return Hex_Digit_Value(ch) >= 0; });
}

// A loaded record's data pairs that are not two hex digits become FF, the value every read of
// such a byte already gives and the one a save writes. The user is told of the damage when the
// file opens; from then on the image holds only hex digits, so a page that reads a block,
// patches its own fields and writes the block back is never refused for a neighbour's damage.
void Mend_Damaged_Pairs(QString &text)
{
    QVector<int> damaged;  // character offsets of the pairs to mend
    For_Each_Line(text, [&](QStringView line, int offset) {
        const Line_Fields f = Parse_Line(line);
        // Only complete records, and only their covered pairs, are mended; digits past the count
        // stay as they are.
        if (!f.Complete)
            return;
        const QStringView data = Data_Of(line);
        const qint64 covered = Covered_Count(line, f);
        for (qint64 i = 0; i < covered; ++i)
            if (Hex_Digit_Value(data[2 * i]) < 0 || Hex_Digit_Value(data[2 * i + 1]) < 0)
                damaged.append(offset + Header_Chars + int(2 * i));
    });
    // Patched after the walk and two characters for two, so no line length or offset changes while
    // lines are visited.
    for (int at : damaged) {
        text[at] = QLatin1Char('F');
        text[at + 1] = QLatin1Char('F');
    }
}

struct Ram_Block
{
    int Addr;
    QByteArray Bytes;
};

// Replaces whatever covers each block by new records, in one pass over the text: a load that
// migrates many blocks costs one rewrite of the text, not one per block. The blocks must not
// overlap each other.
bool Write_Blocks_To_Ram(DATA_FILE_READ_WRITE &image, QVector<Ram_Block> blocks)
{
    // Empty blocks are dropped first; then all blocks are refused together if any lies below 0,
    // ends past 2^31 or overlaps the one before it. Example: 32 bytes at 7FFFFFF0 end at 80000010,
    // and nothing is written.
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const Ram_Block &b) { return b.Bytes.isEmpty(); }),
                 blocks.end());
    std::sort(blocks.begin(), blocks.end(), [](const Ram_Block &x, const Ram_Block &y) { return x.Addr < y.Addr; });
    for (int i = 0; i < blocks.size(); ++i) {
        const qint64 a = blocks[i].Addr;
        const qint64 end = a + blocks[i].Bytes.size();
        if (a < 0 || end > Max_Address_End || (i > 0 && a < qint64(blocks[i - 1].Addr) + blocks[i - 1].Bytes.size()))
            return false;
    }
    if (blocks.isEmpty())
        return true;

    // Kept lines are views into the old text, which stays alive until the new one is built.
    struct Piece
    {
        qint64 Addr;
        QStringView Kept;
        QString Made;
        // Made is null for a line kept as it stands; the view into the old text is used then.
        QStringView Text() const { return Made.isNull() ? Kept : QStringView(Made); }
    };
    QVector<Piece> kept;
    For_Each_Line(image.Ram_Data, [&](QStringView line, int) {
        const Line_Fields f = Parse_Line(line);
        // Lines that are not complete records, or that cover no byte, are left out of the new
        // text.
        if (!f.Complete)
            return;
        const qint64 g = f.Addr;
        const qint64 c = Covered_Count(line, f);
        if (c == 0)
            return;  // covers no byte: nothing to keep
        // The first block that ends after the record starts.
        auto b = std::upper_bound(blocks.cbegin(), blocks.cend(), g, [](qint64 x, const Ram_Block &blk) {
            return x < qint64(blk.Addr) + blk.Bytes.size();
        });
        // No block reaches into the record, so its line goes over unchanged.
        if (b == blocks.cend() || b->Addr >= g + c) {
            kept.append({g, line, QString()});
            return;
        }
        // The record overlaps blocks: keep its bytes between and around them.
        const QStringView data = Data_Of(line);
        qint64 from = g;
        // Example: a record at 1000 of 16 bytes and a block of 4 at 1004 give pieces at 1000 of 4
        // bytes and at 1008 of 8 bytes, made from the record's digits 0 to 7 and 16 to 31.
        for (; b != blocks.cend() && b->Addr < g + c; ++b) {
            if (b->Addr > from)
                kept.append({from, QStringView(), Make_Line(from, b->Addr - from, data.mid(int(2 * (from - g)), int(2 * (b->Addr - from))))});
            from = qint64(b->Addr) + b->Bytes.size();
        }
        if (from < g + c)
            kept.append({from, QStringView(), Make_Line(from, g + c - from, data.mid(int(2 * (from - g)), int(2 * (g + c - from))))});
    });

    QVector<Piece> made;
    qint64 total = 0;
    for (const Ram_Block &blk : blocks) {
        const QString digits = DATA_FILE_READ_WRITE::Bytes_To_Hex_String(blk.Bytes);
        const qint64 n = blk.Bytes.size();
        total += digits.size();
        // A block longer than Max_Line_Bytes becomes consecutive records: 0x10000 bytes give two
        // of 0x8000.
        for (qint64 off = 0; off < n; off += Max_Line_Bytes) {
            const qint64 len = std::min<qint64>(Max_Line_Bytes, n - off);
            made.append({blk.Addr + off, QStringView(),
                         Make_Line(blk.Addr + off, len, QStringView(digits).mid(int(2 * off), int(2 * len)))});
        }
    }

    // Both runs stand in address order: merge them.
    QString out;
    // An estimate of the new text's size, capped to stay within int.
    out.reserve(int(std::min<qint64>(INT_MAX / 2, image.Ram_Data.size() + total + 64 * made.size())));
    int k = 0;
    int m = 0;
    // The merge yields address order only if the kept records were already in order, as they are
    // in a loaded or indexed image.
    while (k < kept.size() || m < made.size()) {
        const bool takeMade = m < made.size() && (k >= kept.size() || made[m].Addr <= kept[k].Addr);
        const Piece &p = takeMade ? made[m++] : kept[k++];
        out += p.Text();
        out += QLatin1Char('\n');
    }
    image.Ram_Data = out;
    // Every line offset may have moved, so the index is rebuilt from scratch.
    image.Build_Addr_Index();
    return true;
}

// The damage of a data file's text, before anything is ordered or supplied.
Data_File_Damage Find_Data_File_Damage(const QString &text)
{
    Data_File_Damage damage;
    QVector<QPair<qint64, qint64>> ranges;
    For_Each_Line(text, [&](QStringView line, int) {
        const Line_Fields f = Parse_Line(line);
        // Blank lines are not counted as skipped.
        if (!f.Indexable) {
            if (!line.trimmed().isEmpty())
                ++damage.Skipped_Lines;
            return;
        }
        const QStringView data = Data_Of(line);
        const qint64 carried = Covered_Count(line, f);
        // Damaged when the count does not read, the digits are not exactly twice the count, or any
        // digit is not hex.
        if (!f.Complete || data.size() != 2 * qint64(f.Count) || !Is_Hex_Text(data))
            ++damage.Damaged_Records;
        if (carried > 0)
            ranges.append({f.Addr, qint64(f.Addr) + carried - 1});
    });
    std::sort(ranges.begin(), ranges.end());
    for (const auto &r : ranges) {
        // Ranges are inclusive and adjacent ones merge too: [1000,100F] and [1010,101F] become
        // [1000,101F].
        if (!damage.Covered.isEmpty() && r.first <= damage.Covered.last().second + 1)
            damage.Covered.last().second = std::max(damage.Covered.last().second, r.second);
        else
            damage.Covered.append(r);
    }
    return damage;
}

void Put_Le32(QByteArray &block, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        block[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Any index above 15, FF included, gives no bit.
quint32 Bit_Of_Index(quint8 index) { return index <= 15 ? (1u << index) : 0u; }

quint8 Lowest_Set_Bit(quint32 mask)
{
    // FF for an empty mask; otherwise the inverse of Bit_Of_Index for indexes 0 to 15.
    if (mask == 0)
        return 0xFF;
    quint8 bit = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

constexpr int Layout_Header_Addr = Memory_Map::Layout_Header.Addr;
constexpr int Scan_Edge_Addr = Memory_Map::Scan_Edge_Block.Addr;
constexpr int Scan_Edge_Size = Memory_Map::Scan_Edge_Block.Len;
constexpr int Link_Words_V1_Zone = Memory_Map::Layout_V1::Zone_Link_Words.Addr;
constexpr int Link_Words_V1_Scan = Memory_Map::Layout_V1::Scan_Link_Words.Addr;
constexpr int Channel_Zone_Flags_Addr = Memory_Map::Channel_Zone_Flags.Addr;
constexpr int Channel_Scan_Flags_Addr = Memory_Map::Channel_Scan_List_Flags.Addr;
constexpr int Channel_Count = 1000;

QByteArray Layout_Header_V2()
{
    // 32 bytes of FF with the tag at 0, version 2 as a little-endian 16-bit value at 4 and 0x0020
    // at 8; Get_Ram_Layout_Version reads back the version.
    QByteArray h(32, char(0xFF));
    h[0] = 'R';
    h[1] = 'C';
    h[2] = 'F';
    h[3] = 'G';
    h[4] = 0x02;
    h[5] = 0x00;
    h[8] = 0x20;
    h[9] = 0x00;
    return h;
}

bool All_FF(const QByteArray &bytes, int count)
{
    // Only the first count bytes are checked, or all when fewer; an empty array counts as all FF.
    const int n = std::min(count, int(bytes.size()));
    for (int i = 0; i < n; ++i)
        if (quint8(bytes[i]) != 0xFF)
            return false;
    return true;
}

// The per-channel flags of layout 2 from the per-channel link words of layout 1.
QByteArray Ch_Link_Flags_From_V1_Words(const QByteArray &words)
{
    // Each of the 1000 channels gets 4 bytes: the first two take its word's bytes swapped and the
    // last two stay FF. Example: word 12 34 gives 34 12 FF FF; a word of FF FF leaves the channel
    // all FF.
    QByteArray flags(4 * Channel_Count, char(0xFF));
    for (int n = 0; n < Channel_Count; ++n) {
        if (2 * n + 1 >= words.size())
            break;
        const quint8 hi = quint8(words[2 * n]);
        const quint8 lo = quint8(words[2 * n + 1]);
        if (hi == 0xFF && lo == 0xFF)
            continue;
        flags[4 * n] = char(lo);
        flags[4 * n + 1] = char(hi);
    }
    return flags;
}

// Rewrites layout version 1 into version 2. Every V1 block is read before the first write,
// because the new blocks cover the old addresses.
bool Migrate_Ram_V1_To_V2(DATA_FILE_READ_WRITE &image)
{
    namespace V1 = Memory_Map::Layout_V1;
    namespace V2 = Memory_Map;
    DATA_FILE_READ_WRITE *img = &image;
    const QByteArray zoneLists = Read_Bytes_From_Ram_File(img, V1::Zone_CH_Lists.Addr, V1::Zone_CH_Lists.Len);
    const QByteArray scanLists = Read_Bytes_From_Ram_File(img, V1::Scan_CH_Lists.Addr, V1::Scan_CH_Lists.Len);
    const QByteArray zoneWords = Read_Bytes_From_Ram_File(img, V1::Zone_Link_Words.Addr, V1::Zone_Link_Words.Len);
    const QByteArray scanWords = Read_Bytes_From_Ram_File(img, V1::Scan_Link_Words.Addr, V1::Scan_Link_Words.Len);
    const QByteArray zoneNames = Read_Bytes_From_Ram_File(img, V1::Zone_Names.Addr, V1::Zone_Names.Len);
    const QByteArray zoneSel = Read_Bytes_From_Ram_File(img, V1::Zone_Select.Addr, V1::Zone_Select.Len);
    const QByteArray scanNames = Read_Bytes_From_Ram_File(img, V1::ScanList_Names.Addr, V1::ScanList_Names.Len);
    const QByteArray scanSel = Read_Bytes_From_Ram_File(img, V1::Scan_Select.Addr, V1::Scan_Select.Len);
    const QByteArray menu = Read_Bytes_From_Ram_File(img, V1::Radio_Menu_Bitmap.Addr, V1::Radio_Menu_Bitmap.Len);
    const QByteArray edges = Read_Bytes_From_Ram_File(img, V1::Scan_Edges.Addr, V1::Scan_Edges.Len);

    // The V1 bytes at the front of an FF block of the V2 size.
    auto padded = [](const QByteArray &head, int size) {
        QByteArray b(size, char(0xFF));
        std::copy(head.begin(), head.end(), b.begin());
        return b;
    };

    QByteArray zoneSelV2(512, char(0xFF));
    const quint8 zoneA = quint8(zoneSel[0]);
    const quint8 zoneB = quint8(zoneSel[1]);
    zoneSelV2[0] = char(zoneA);
    zoneSelV2[1] = char(zoneB);
    // The two 16-byte runs after the selected zones move from 2 and 18 to 2 and 34, and the bits
    // of the two selected zones follow little-endian at 66 and 70.
    std::copy(zoneSel.begin() + 2, zoneSel.begin() + 18, zoneSelV2.begin() + 2);
    std::copy(zoneSel.begin() + 18, zoneSel.begin() + 34, zoneSelV2.begin() + 34);
    Put_Le32(zoneSelV2, 66, Bit_Of_Index(zoneA));
    Put_Le32(zoneSelV2, 70, Bit_Of_Index(zoneB));
    zoneSelV2[74] = 0x5A;

    QByteArray scanSelV2(512, char(0xFF));
    std::copy(scanSel.begin(), scanSel.begin() + 18, scanSelV2.begin());
    quint32 maskA, maskB;
    // With the marker byte at 22, the masks are the little-endian 16-bit values at 18 and 20;
    // without it, each mask is the bit of the selected index.
    if (quint8(scanSel[22]) == 0x53) {
        maskA = quint8(scanSel[18]) | (quint32(quint8(scanSel[19])) << 8);
        maskB = quint8(scanSel[20]) | (quint32(quint8(scanSel[21])) << 8);
    } else {
        maskA = Bit_Of_Index(quint8(scanSel[0]));
        maskB = Bit_Of_Index(quint8(scanSel[1]));
    }
    // The selected index becomes the lowest bit of its mask: mask 0x0006 selects 1, an empty mask
    // FF.
    scanSelV2[0] = char(Lowest_Set_Bit(maskA));
    scanSelV2[1] = char(Lowest_Set_Bit(maskB));
    Put_Le32(scanSelV2, 34, maskA);
    Put_Le32(scanSelV2, 38, maskB);
    scanSelV2[42] = 0x53;

    QByteArray edgesV2 = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
    const quint8 edgeA = quint8(edges[6]);
    const quint8 edgeB = quint8(edges[7]);
    // An index above 15 leaves the default FF in place, and its mask is then 0.
    if (edgeA <= 15)
        edgesV2[6] = char(edgeA);
    if (edgeB <= 15)
        edgesV2[7] = char(edgeB);
    Put_Le32(edgesV2, 8, Bit_Of_Index(edgeA));
    Put_Le32(edgesV2, 12, Bit_Of_Index(edgeB));
    std::copy(edges.begin() + 16, edges.begin() + 592, edgesV2.begin() + 16);

    // One pass writes every V2 block, the header included, so the image reports version 2 only
    // when all blocks went in; any overlap among the blocks refuses the whole migration.
    return Write_Blocks_To_Ram(image, {{V2::Zone_CH_List_Table.Addr, padded(zoneLists, V2::Zone_CH_List_Table.Len)},
                                       {Channel_Zone_Flags_Addr, Ch_Link_Flags_From_V1_Words(zoneWords)},
                                       {Channel_Scan_Flags_Addr, Ch_Link_Flags_From_V1_Words(scanWords)},
                                       {V2::Scan_CH_List_Table.Addr, padded(scanLists, V2::Scan_CH_List_Table.Len)},
                                       {V2::Zone_Name_Table.Addr, padded(zoneNames, V2::Zone_Name_Table.Len)},
                                       {V2::ScanList_Name_Table.Addr, padded(scanNames, V2::ScanList_Name_Table.Len)},
                                       {V2::Band_Zone_Select_Block.Addr, zoneSelV2},
                                       {V2::Band_Scan_Select_Block.Addr, scanSelV2},
                                       {V2::Radio_Menu_Bitmap.Addr, menu},
                                       {Scan_Edge_Addr, edgesV2},
                                       {Layout_Header_Addr, Layout_Header_V2()}});
}
}  // namespace

QVector<QPair<qint64, qint64>> Data_File_Damage::Uncovered(qint64 start, qint64 stop) const
{
    QVector<QPair<qint64, qint64>> gaps;
    // Example: Covered [10,1F] and Uncovered(0, 2F) give [0,F] and [20,2F]. Covered must be sorted
    // and merged, as Find_Data_File_Damage leaves it.
    qint64 next = start;
    for (const auto &r : Covered) {
        if (next > stop)
            break;
        if (r.second < next)
            continue;
        if (r.first > next)
            gaps.append({next, std::min(r.first - 1, stop)});
        next = r.second + 1;
    }
    if (next <= stop)
        gaps.append({next, stop});
    return gaps;
}

DATA_FILE_READ_WRITE::DATA_FILE_READ_WRITE(const QString &path)
    : Current_File_Name(path)
{
}

QString DATA_FILE_READ_WRITE::Bytes_To_Hex_String(const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    // Upper-case digits, two a byte; an empty array gives an empty string.
    QString out(bytes.size() * 2, Qt::Uninitialized);
    QChar *d = out.data();
    for (char c : bytes) {
        const quint8 b = quint8(c);
        *d++ = QLatin1Char(digits[b >> 4]);
        *d++ = QLatin1Char(digits[b & 0x0F]);
    }
    return out;
}

void DATA_FILE_READ_WRITE::Warn_Addr_Index_Unavailable(const char *operation)
{
    if (Index_Warning_Shown)
        return;
    Index_Warning_Shown = true;
    qWarning().noquote() << QString::fromLatin1(operation)
                         << ": address index unavailable (RAM not loaded or file read failed)";
}

void DATA_FILE_READ_WRITE::Build_Addr_Index()
{
    Addr_Index.clear();
    // One entry per indexable line in text order; a line whose count does not read is indexed too
    // and covers no byte.
    For_Each_Line(Ram_Data, [this](QStringView line, int offset) {
        const Line_Fields f = Parse_Line(line);
        if (f.Indexable)
            Addr_Index.append({f.Addr, offset});
    });
}

int DATA_FILE_READ_WRITE::Find_Addr_Record(int addr) const
{
    int low = 0;
    int high = Addr_Index.size() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const QStringView line = Line_At(Ram_Data, Addr_Index[middle].Line_Offset);
        const Line_Fields f = Parse_Line(line);
        // A line that no longer parses means Ram_Data changed without a rebuild; the lookup gives
        // up.
        if (!f.Indexable)
            return -1;
        // Between records, or past a record's covered bytes, nothing matches and -1 results; a
        // record of no bytes never matches.
        if (addr < f.Addr)
            high = middle - 1;
        else if (qint64(addr) < qint64(f.Addr) + Covered_Count(line, f))
            return middle;
        else
            low = middle + 1;
    }
    return -1;
}

bool DATA_FILE_READ_WRITE::Has_Record_At(int addr) const
{
    // Only an exact start address counts; a record that starts earlier and covers addr does not.
    return std::any_of(Addr_Index.begin(), Addr_Index.end(),
                       [addr](const Addr_Index_Entry &e) { return e.Start_Addr == addr; });
}

bool DATA_FILE_READ_WRITE::Write_String_To_Ram_File(int addr, const QString &hex)
{
    if (!Ensure_Addr_Index_Ready(this)) {
        Warn_Addr_Index_Unavailable("Write_String_To_Ram_File");
        ++Refused_Writes;
        return false;
    }
    // Whole pairs only: an odd last character is ignored, and an empty text writes nothing and
    // succeeds.
    qint64 m = hex.size() / 2;
    // Anything but hex digits would break the line structure or make bytes unreadable.
    if (!Is_Hex_Text(QStringView(hex).left(int(2 * m)))) {
        ++Refused_Writes;
        return false;
    }
    qint64 a = addr;
    int p = 0;
    // Example: records 1000 and 1004 of 4 bytes; writing AABBCC at 1002 puts AABB into the first
    // line's digits 4 to 7 and CC into the second's first pair. Digits replace digits one for one,
    // so offsets and the index stay valid.
    while (m > 0) {
        const int idx = Find_Addr_Record(int(a));
        if (idx < 0) {
            ++Refused_Writes;
            return false;
        }
        const int lineOffset = Addr_Index[idx].Line_Offset;
        const QStringView line = Line_At(Ram_Data, lineOffset);
        const Line_Fields f = Parse_Line(line);
        const qint64 k = std::min<qint64>(m, qint64(f.Addr) + Covered_Count(line, f) - a);
        const int at = lineOffset + Header_Chars + int(2 * (a - f.Addr));
        QChar *d = Ram_Data.data() + at;
        std::copy(hex.constData() + p, hex.constData() + p + 2 * k, d);
        p += int(2 * k);
        m -= k;
        a += k;
    }
    return true;
}

bool DATA_FILE_READ_WRITE::Write_Block_To_Ram(int addr, const QByteArray &bytes)
{
    return Write_Blocks_To_Ram(*this, {{addr, bytes}});
}

bool DATA_FILE_READ_WRITE::Read_All_File_Data_To_Ram(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Read_All_File_Data_To_Ram: cannot open" << path;
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Damage is measured on the raw text, before mending or ordering change it, and kept as
    // Load_Damage.
    Data_File_Damage damage = Find_Data_File_Damage(text);
    if (damage.Damaged_Records > 0)
        Mend_Damaged_Pairs(text);
    qint32 overlap = 0;
    // On overlap the image keeps its old state, since Ram_Data is assigned only after this check.
    if (Put_Records_In_Order(text, &overlap) == Record_Order::Overlapping) {
        qWarning().noquote() << "Read_All_File_Data_To_Ram: overlapping records at"
                             << QString::number(quint32(overlap), 16).toUpper().rightJustified(8, QLatin1Char('0')) << "in" << ('"' + path + '"');
        return false;
    }
    Ram_Data = text;
    Current_File_Name = path;
    Load_Damage = std::move(damage);
    Build_Addr_Index();
    // The scan edge block is supplied before the layout check, so a migration sees it.
    Ensure_Scan_Edge_Block();
    if (!NormalizeRamToLayoutV2()) {
        qWarning() << "Read_All_File_Data_To_Ram: NormalizeRamToLayoutV2 failed for" << path;
        return false;
    }
    if (Addr_Index.isEmpty()) {
        qWarning() << "Read_All_File_Data_To_Ram: no valid address records in" << path;
        return false;
    }
    return true;
}

bool Ensure_Addr_Index_Ready(DATA_FILE_READ_WRITE *image)
{
    if (!image)
        return false;
    // A built index is used as it stands, without checking it against Ram_Data.
    if (!image->Addr_Index.isEmpty())
        return true;
    // Text without an index, as after a direct change to Ram_Data, is ordered and indexed here;
    // overlapping records give no index.
    if (!image->Ram_Data.isEmpty()) {
        if (Put_Records_In_Order(image->Ram_Data) == Record_Order::Overlapping) {
            qWarning() << "Ensure_Addr_Index_Ready: overlapping records in the image";
            return false;
        }
        image->Build_Addr_Index();
        image->Ensure_Scan_Edge_Block();
        return !image->Addr_Index.isEmpty();
    }
    if (image->Current_File_Name.isEmpty()) {
        qWarning() << "Ensure_Addr_Index_Ready: index unavailable and Current_File_Name is empty";
        return false;
    }
    // With no text at all, the image is reloaded from Current_File_Name.
    if (image->Read_All_File_Data_To_Ram(image->Current_File_Name) && !image->Addr_Index.isEmpty())
        return true;
    qWarning() << "Ensure_Addr_Index_Ready: failed to reload" << image->Current_File_Name;
    return false;
}

QString Read_String_From_Ram_File(DATA_FILE_READ_WRITE *image, int addr, int count)
{
    if (!Ensure_Addr_Index_Ready(image)) {
        DATA_FILE_READ_WRITE::Warn_Addr_Index_Unavailable("Read_String_From_Ram_File");
        return QString();
    }
    QString out;
    // A count of 0 or less gives no digits; otherwise at most 2 * count, fewer when some byte in
    // the range has no record.
    if (count > 0) {
        out.reserve(int(std::min<qint64>(2 * qint64(count), image->Ram_Data.size())));
        Append_Covered_Digits(*image, addr, count, out);
    }
    return out;
}

QByteArray Read_Bytes_From_Ram_File(DATA_FILE_READ_WRITE *image, int addr, int count)
{
    if (count <= 0)
        return QByteArray();
    // Always count bytes when count is positive, FF for every byte not read, even when no index
    // can be made.
    return Hex_Text_To_Bytes(Read_String_From_Ram_File(image, addr, count), count);
}

bool Write_All_Ram_Data_to_File(DATA_FILE_READ_WRITE *image, const QString &path)
{
    if (!image)
        return false;
    // The save normalises first, so it may migrate or import link flags and change the image
    // itself, not only the file.
    if (!image->NormalizeRamToLayoutV2()) {
        qWarning() << "Write_All_Ram_Data_to_File: NormalizeRamToLayoutV2 failed";
        return false;
    }
    QString out;
    out.reserve(image->Ram_Data.size() + image->Ram_Data.size() / 8);
    For_Each_Line(image->Ram_Data, [&out](QStringView line, int) {
        // A record is saved with the bytes it carries, never more: what a load reads back is
        // what was read before, and the file never grows beyond the bytes the image holds.
        const Line_Fields f = Parse_Line(line);
        // Lines whose count does not read and lines that are not records are left out of the file.
        if (!f.Complete)
            return;
        const int count = int(Covered_Count(line, f));
        QStringView data = Data_Of(line).left(2 * count);
        QString mended;
        if (!Is_Hex_Text(data)) {
            // A pair that is not two hex digits reads as FF; it is saved as such.
            mended = data.toString();
            for (int i = 0; i < mended.size(); i += 2) {
                if (Hex_Digit_Value(mended[i]) < 0 || Hex_Digit_Value(mended[i + 1]) < 0) {
                    mended[i] = QLatin1Char('F');
                    mended[i + 1] = QLatin1Char('F');
                }
            }
            data = mended;
        }
        // Example: a record at 1000 covering 0x50 bytes is saved as lines at 1000 of 0x20, 1020 of
        // 0x20 and 1040 of 0x10.
        for (int off = 0; off < count; off += 32) {
            const int len = std::min(32, count - off);
            out += Make_Line(qint64(f.Addr) + off, len, data.mid(2 * off, 2 * len));
            out += QLatin1Char('\n');
        }
    });
    // Written beside the target and renamed over it only when complete, so a failure midway
    // leaves the user's file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = out.toUtf8();
    // A short write discards the temporary file and leaves the target untouched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

quint16 DATA_FILE_READ_WRITE::Get_Ram_Layout_Version()
{
    if (!Ensure_Addr_Index_Ready(this))
        return 0;
    // The version is the little-endian 16-bit value at bytes 4 and 5; 0 when the header lacks the
    // tag or no index can be made.
    const QByteArray h = Read_Bytes_From_Ram_File(this, Layout_Header_Addr, 32);
    if (!h.startsWith("RCFG"))
        return 0;
    return quint16(quint8(h[4]) | (quint16(quint8(h[5])) << 8));
}

QByteArray DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block()
{
    // Scan_Edge_Size bytes of FF with the tag EDG1 and 2 as a little-endian 16-bit value at 4.
    QByteArray b(Scan_Edge_Size, char(0xFF));
    b[0] = 'E';
    b[1] = 'D';
    b[2] = 'G';
    b[3] = '1';
    b[4] = 0x02;
    b[5] = 0x00;
    return b;
}

void DATA_FILE_READ_WRITE::Ensure_Scan_Edge_Block()
{
    // A record starting exactly at the block's address counts as present, however many bytes it
    // holds.
    if (Has_Record_At(Scan_Edge_Addr))
        return;
    // Records that cover part of the block keep their bytes; only what no record holds
    // gets the default.
    QByteArray block = Make_Default_Scan_Edge_Block();
    int covered = 0;
    // Each run found is copied in and skipped over; a byte no record covers is stepped over one at
    // a time and keeps its default.
    for (int i = 0; i < Scan_Edge_Size;) {
        QString digits;
        Append_Covered_Digits(*this, Scan_Edge_Addr + i, Scan_Edge_Size - i, digits);
        const int k = digits.size() / 2;
        if (k == 0) {
            ++i;
            continue;
        }
        const QByteArray held = Hex_Text_To_Bytes(digits, k);
        std::copy(held.begin(), held.end(), block.begin() + i);
        covered += k;
        i += k;
    }
    if (covered == Scan_Edge_Size)
        return;
    // Partly held: the merged block replaces the covering records through Write_Block_To_Ram.
    if (covered > 0) {
        Write_Block_To_Ram(Scan_Edge_Addr, block);
        return;
    }
    // Nothing held: one new line goes in before the first record above the block, so address order
    // holds without a rewrite of the text.
    const QString line = Make_Line(Scan_Edge_Addr, Scan_Edge_Size, Bytes_To_Hex_String(block)) + QLatin1Char('\n');
    const auto above = std::find_if(Addr_Index.begin(), Addr_Index.end(),
                                    [](const Addr_Index_Entry &e) { return e.Start_Addr > Scan_Edge_Addr; });
    if (above != Addr_Index.end()) {
        Ram_Data.insert(above->Line_Offset, line);
    } else {
        // Appending after a last line without LF would join the two lines.
        if (!Ram_Data.isEmpty() && !Ram_Data.endsWith(QLatin1Char('\n')))
            Ram_Data += QLatin1Char('\n');
        Ram_Data += line;
    }
    // The insert moved the offset of every later line.
    Build_Addr_Index();
}

bool DATA_FILE_READ_WRITE::migrate_v1_ch_link_bitmaps_to_v2(const QByteArray &zoneWords, const QByteArray &scanWords)
{
    return Write_Blocks_To_Ram(*this, {{Channel_Zone_Flags_Addr, Ch_Link_Flags_From_V1_Words(zoneWords)},
                                       {Channel_Scan_Flags_Addr, Ch_Link_Flags_From_V1_Words(scanWords)}});
}

bool DATA_FILE_READ_WRITE::NormalizeRamToLayoutV2()
{
    if (!Ensure_Addr_Index_Ready(this)) {
        qWarning() << "NormalizeRamToLayoutV2: RAM index not ready";
        return false;
    }
    // Below 2 includes 0, so a text without the header tag is migrated as V1.
    if (Get_Ram_Layout_Version() < 2) {
        qInfo() << "NormalizeRamToLayoutV2: migrating RAM layout V1 -> V2";
        if (!Migrate_Ram_V1_To_V2(*this)) {
            qWarning() << "NormalizeRamToLayoutV2: migrate_ram_v1_to_v2 failed";
            return false;
        }
        // The header the migration wrote must read back as a version above 1.
        if (Get_Ram_Layout_Version() > 1)
            return true;
        qWarning() << "NormalizeRamToLayoutV2: header verify failed after migrate";
        return false;
    }

    // Version 2 already: import per-channel link words left by an older layout, but only
    // while the per-channel flags are absent or empty.
    if (!Has_Record_At(Link_Words_V1_Zone) && !Has_Record_At(Link_Words_V1_Scan))
        return true;
    const QByteArray zoneWords = Read_Bytes_From_Ram_File(this, Link_Words_V1_Zone, 2048);
    const QByteArray scanWords = Read_Bytes_From_Ram_File(this, Link_Words_V1_Scan, 2048);
    // Only the first 2000 bytes, two for each of the 1000 channels, decide whether the words hold
    // anything.
    if (All_FF(zoneWords, 2 * Channel_Count) && All_FF(scanWords, 2 * Channel_Count))
        return true;
    // Flags present at both addresses with any byte not FF win and the words are not imported; if
    // either flag block has no record at its start, the words are imported.
    if (Has_Record_At(Channel_Zone_Flags_Addr) && Has_Record_At(Channel_Scan_Flags_Addr)) {
        const QByteArray zoneFlags = Read_Bytes_From_Ram_File(this, Channel_Zone_Flags_Addr, 4 * Channel_Count);
        const QByteArray scanFlags = Read_Bytes_From_Ram_File(this, Channel_Scan_Flags_Addr, 4 * Channel_Count);
        if (!All_FF(zoneFlags, 4 * Channel_Count) || !All_FF(scanFlags, 4 * Channel_Count))
            return true;
    }
    qInfo() << "NormalizeRamToLayoutV2: importing V1 CH link bitmaps into V2 addresses";
    // Both flag blocks are rewritten from the words in one pass.
    if (!migrate_v1_ch_link_bitmaps_to_v2(zoneWords, scanWords)) {
        qWarning() << "NormalizeRamToLayoutV2: migrate_v1_ch_link_bitmaps_to_v2 failed";
        return false;
    }
    return true;
}
