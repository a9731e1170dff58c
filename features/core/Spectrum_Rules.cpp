/*
 * Keeps the spectrum scan's choices in Radio_State_Block consistent with what the image offers to
 * scan. Read_Sources gathers the channel, zone, scan-list and scan-edge data once. Usability
 * predicates built on that data drive the shared Filter_Mask and First_Mask helpers.
 * Settle_Loaded_Selection runs at load and rewrites the masks, flag and custom range.
 * Store_Selection writes the page's choice for the current mode only. Judge_Stored_Selection
 * rechecks the stored mode's choice at a save and leaves erased values alone. Load_Spectrum_Config
 * supplies the frequency limits and the channel record layout that every check uses.
 */
#include "features/core/Spectrum_Rules.h"

#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "image/Sys_Config.h"
#include "channels/core/Channel_Flags.h"
#include "image/Block_View.h"
#include "image/Freq_Text.h"
#include "image/Image_Blocks.h"
#include "lists/core/List_Codecs.h"
#include "lists/core/Scan_Edge_Codec.h"

#include <functional>

namespace Spectrum
{
namespace
{
// Indexed by step number. Index 4 (8333) is Step_833, which modulations 0 and 1 may not use, and
// index 9 (25000) is the default Range step.
constexpr quint32 kStep_Hz[Step_Count] = {2500, 3125, 5000, 6250, 8333, 10000, 12500, 15000, 20000, 25000, 50000, 100000};
// Scan-edge block layout: a 16-byte header, then 36-byte records with the name at 0..23, the low
// edge at 24..27, the high edge at 28..31, the step at 32 and the modulation at 33.
constexpr int kEdge_Header_Bytes = 16;
constexpr int kEdge_Record_Bytes = 36;
constexpr int kEdge_Name_Bytes = 24;

// An integer setting; present but not a number reads 0.
qint64 Setting(const char *key, qint64 fallback)
{
    // The fallback applies only when the key is absent; a present key that does not parse yields
    // 0.
    const QString name = QString::fromLatin1(key);
    if (!Sys_Config::Contains(name))
        return fallback;
    bool ok = false;
    const qint64 value = Sys_Config::Value(name).toLongLong(&ok);
    return ok ? value : 0;
}

quint32 Read_Le32(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    // Little-endian, unlike the Radio_State_Block fields: bytes 01 02 03 04 read as 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

quint32 Filter_Mask(quint32 mask, const std::function<bool(int)> &usable)
{
    // Only chosen bits are tested, and each one whose entry is not usable is cleared. Example:
    // mask 0b101 with entry 2 unusable becomes 0b001.
    for (int i = 0; i < List_Count; ++i)
        if ((mask >> i) & 1u && !usable(i))
            mask &= ~(1u << i);
    return mask;
}

quint32 First_Mask(const std::function<bool(int)> &usable)
{
    // Returns the bit of the lowest usable index, or 0 when nothing is usable.
    for (int i = 0; i < List_Count; ++i)
        if (usable(i))
            return 1u << i;
    return 0;
}

// A list mask as loaded: all ones means never chosen; nothing usable left falls back to the first.
quint32 Settle_List_Mask(quint32 stored, const std::function<bool(int)> &usable)
{
    // All ones skips filtering and goes straight to the first usable entry.
    const quint32 mask = stored == 0xFFFFFFFFu ? 0 : Filter_Mask(stored, usable);
    return mask ? mask : First_Mask(usable);
}

// A list mask as a save leaves it: the entries no longer usable go; a mask that this empties
// falls back to the first usable entry. A mask that named nothing, and the all-ones of a
// choice never made, stay for the next load to settle.
quint32 Judge_List_Mask(quint32 stored, const std::function<bool(int)> &usable)
{
    if (stored == 0 || stored == 0xFFFFFFFFu)
        return stored;
    const quint32 mask = Filter_Mask(stored, usable);
    return mask ? mask : First_Mask(usable);
}
}  // namespace

quint32 Step_Hz(int index)
{
    // Out-of-range indexes give 0 instead of reading past the table.
    return index >= 0 && index < Step_Count ? kStep_Hz[index] : 0;
}

bool Is_Am_Modulation(int modulation)
{
    return modulation == 2 || modulation == 3;
}

Config Load_Spectrum_Config()
{
    Config config;
    // A limit key that is present but unparsable sets that limit to 0.
    config.Limit_Left = quint32(Setting("SYSTEM_SETTING/FREQ_LIMIT_LEFT", config.Limit_Left));
    config.Limit_Right = quint32(Setting("SYSTEM_SETTING/FREQ_LIMIT_RIGHT", config.Limit_Right));
    config.Channel_Info_Store_Addr = int(Setting("SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR", config.Channel_Info_Store_Addr));
    const qint64 each = Setting("SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN", config.Channel_Info_Each_Len);
    // A stride outside 1..65535, including the 0 of an unparsable entry, falls back to 48. This
    // keeps channel offsets from collapsing onto record 0.
    config.Channel_Info_Each_Len = each > 0 && each < 0x10000 ? int(each) : 48;
    return config;
}

bool Check_Spectrum_Range(const Range &r, const Config &config)
{
    // Example: the default 146..148 MHz, step 9, FM is 2,000,000 Hz wide, at least one 25,000 Hz
    // step, and inside 108..585 MHz, so it is valid. The step-index test comes before Step_Hz is
    // used for the width.
    return r.Low < r.High && r.Step < Step_Count && r.High - r.Low >= Step_Hz(r.Step) && r.Low >= config.Limit_Left
           && r.High <= config.Limit_Right && r.Modulation <= 3 && !(r.Modulation <= 1 && r.Step == Step_833);
}

Range_Fault Custom_Range_Fault(const Range &r, bool edges_are_numbers, const Config &config)
{
    if (!edges_are_numbers)
        return Range_Fault::No_Number;
    if (r.Low >= r.High)
        return Range_Fault::Low_Not_Below_High;
    if (r.Low < config.Limit_Left || r.High > config.Limit_Right)
        return Range_Fault::Outside_Limits;
    if (r.Step >= Step_Count || r.Modulation > 3 || (r.Modulation <= 1 && r.Step == Step_833))
        return Range_Fault::Step_Not_For_Modulation;
    if (r.High - r.Low < Step_Hz(r.Step))
        return Range_Fault::Narrower_Than_Step;
    // Whole_Limits is reported only after the range has passed every other check.
    if (r.Low == config.Limit_Left && r.High == config.Limit_Right)
        return Range_Fault::Whole_Limits;
    return Range_Fault::None;
}

void Repair_Spectrum_Range(Range &range, const Config &config)
{
    // A range that covers exactly the whole limits passes Check_Spectrum_Range but is still
    // replaced by the default 146..148 MHz range. That default may itself fail under narrower
    // limits.
    const bool whole_limits = range.Low == config.Limit_Left && range.High == config.Limit_Right;
    if (!Check_Spectrum_Range(range, config) || whole_limits)
        range = Range();
}

bool Parse_MHz_Text(const QString &text, quint32 &hz)
{
    return Scan_Edge_Codec::Parse_Mhz_Text_To_Hz(text, hz);
}

QString MHz_Text(quint32 hz)
{
    return Hz_To_Mhz_Text(hz);
}

Range Read_Range(const Block_View &block)
{
    Range r;
    r.Low = block.Uint(Low_Offset, 4);
    r.High = block.Uint(High_Offset, 4);
    r.Step = quint8(block.Byte(Step_Offset));
    r.Modulation = quint8(block.Byte(Modulation_Offset));
    return r;
}

void Write_Range(Block_View &block, const Range &r)
{
    block.Set_Uint(Low_Offset, 4, r.Low);
    block.Set_Uint(High_Offset, 4, r.High);
    block.Set_Byte(Step_Offset, r.Step);
    block.Set_Byte(Modulation_Offset, r.Modulation);
}

Sources Read_Sources(DATA_FILE_READ_WRITE *image, const Config &config)
{
    Sources s;
    if (!image)
        return s;
    const auto read = [image](const Memory_Block &block) { return Read_String_From_Ram_File(image, block.Addr, block.Len); };
    s.Channel_Bitmap = read(Memory_Map::Channel_Present_Bitmap);
    // The channel records are read from the configured address with a length of 1000 ×
    // Channel_Info_Each_Len, which is 48,000 with the default stride.
    s.Channel_Records = Read_String_From_Ram_File(image, config.Channel_Info_Store_Addr,
                                                  1000 * config.Channel_Info_Each_Len);
    s.Zone_Table = read(Memory_Map::Zone_CH_List_Table);
    s.ScanList_Table = read(Memory_Map::Scan_CH_List_Table);
    s.Zone_Names = read(Memory_Map::Zone_Name_Table);
    s.ScanList_Names = read(Memory_Map::ScanList_Name_Table);
    const QString edges = read(Memory_Map::Scan_Edge_Block);
    // Asks for half as many bytes as the text has characters.
    s.Edge_Block = Scan_Edge_Codec::Scan_Edge_Hex_To_Bytes(edges, int(edges.size() / 2));
    return s;
}

bool Is_Usable_Channel(const QString &bitmap, const QString &records, int channel, const Config &config)
{
    if (channel < 0 || channel >= 1000)
        return false;
    if (!Get_Present_Bit(bitmap, channel))
        return false;
    const Block_View view(records);
    // Each record starts at channel × stride. Its first four bytes are the receive frequency,
    // which must lie inside the limits, inclusive at both ends.
    const int base = channel * config.Channel_Info_Each_Len;
    for (int i = 0; i < 4; ++i)
        if (!view.Is_Hex_Byte(base + i))
            return false;
    const quint32 rx = view.Uint(base, 4);
    return rx >= config.Limit_Left && rx <= config.Limit_Right;
}

bool List_Has_Usable_Channel(const QString &bitmap, const QString &records, const QString &table, int list,
                             const Config &config)
{
    if (list < 0 || list >= List_Count)
        return false;
    // Each list takes List_Digits characters of the table, read as 4-character slots.
    const QString members = table.mid(list * List_Codec::List_Digits, List_Codec::List_Digits);
    // The loop stops at the last whole slot, so a trailing partial slot is ignored.
    for (int slot = 0; 4 * slot + 4 <= members.size(); ++slot) {
        // A slot that is not a number counts as empty, like 0xFFFF.
        const int channel = List_Codec::Slot_Member(members, slot);
        if (channel >= 0 && Is_Usable_Channel(bitmap, records, channel, config))
            return true;
    }
    return false;
}

bool Read_Scan_Edge_Record(const QByteArray &edges, int index, Range &range, QString *name)
{
    // The base is computed before the bounds test but used only after it. Example: index 2 starts
    // at 16 + 72 = 88 and needs at least 124 bytes.
    const int base = kEdge_Header_Bytes + kEdge_Record_Bytes * index;
    if (index < 0 || index >= List_Count || edges.size() < base + kEdge_Record_Bytes)
        return false;
    range.Low = Read_Le32(edges, base + 24);
    range.High = Read_Le32(edges, base + 28);
    range.Step = quint8(edges.at(base + 32));
    range.Modulation = quint8(edges.at(base + 33));
    if (name)
        *name = Block_View::Decode_Name(edges.mid(base, kEdge_Name_Bytes));
    return true;
}

bool Is_Usable_Scan_Edge(const Sources &sources, int index, const Config &config)
{
    Range range;
    return Read_Scan_Edge_Record(sources.Edge_Block, index, range) && Check_Spectrum_Range(range, config);
}

bool Is_Usable_Zone(const Sources &s, int index, const Config &config)
{
    return List_Has_Usable_Channel(s.Channel_Bitmap, s.Channel_Records, s.Zone_Table, index, config);
}

bool Is_Usable_ScanList(const Sources &s, int index, const Config &config)
{
    return List_Has_Usable_Channel(s.Channel_Bitmap, s.Channel_Records, s.ScanList_Table, index, config);
}

quint32 Filter_Scan_Edge_Mask(const Sources &s, quint32 mask, const Config &config)
{
    // The lambda captures by reference and is used only within this call.
    return Filter_Mask(mask, [&](int i) { return Is_Usable_Scan_Edge(s, i, config); });
}

quint32 Filter_Zone_Mask(const Sources &s, quint32 mask, const Config &config)
{
    return Filter_Mask(mask, [&](int i) { return Is_Usable_Zone(s, i, config); });
}

quint32 Filter_ScanList_Mask(const Sources &s, quint32 mask, const Config &config)
{
    return Filter_Mask(mask, [&](int i) { return Is_Usable_ScanList(s, i, config); });
}

quint32 First_Usable_Zone_Mask(const Sources &s, const Config &config)
{
    return First_Mask([&](int i) { return Is_Usable_Zone(s, i, config); });
}

quint32 First_Usable_ScanList_Mask(const Sources &s, const Config &config)
{
    return First_Mask([&](int i) { return Is_Usable_ScanList(s, i, config); });
}

void First_Usable_Scan_Edge(const Sources &s, const Range &stored, quint32 &mask, quint8 &flag, const Config &config)
{
    // A usable edge always leaves the flag at 0. With none, the repaired stored range decides the
    // flag; with the default limits, even a broken stored range repairs to 146..148 MHz and sets
    // the flag.
    mask = First_Mask([&](int i) { return Is_Usable_Scan_Edge(s, i, config); });
    flag = 0;
    if (mask)
        return;
    Range repaired = stored;
    Repair_Spectrum_Range(repaired, config);
    flag = Check_Spectrum_Range(repaired, config) ? 1 : 0;
}

bool Is_Stored_Custom_Range_Valid(const Range &stored, quint8 flag, const Config &config)
{
    // Only exactly 1 counts as set; the range must also pass the check.
    return flag == 1 && Check_Spectrum_Range(stored, config);
}

QString Zone_Name(const Sources &s, int index)
{
    // Name i starts at character 2 × Name_Bytes × i and spans 2 × Name_Bytes characters.
    return List_Codec::Decode_List_Name(s.Zone_Names.mid(2 * List_Codec::Name_Bytes * index, 2 * List_Codec::Name_Bytes));
}

QString ScanList_Name(const Sources &s, int index)
{
    return List_Codec::Decode_List_Name(
        s.ScanList_Names.mid(2 * List_Codec::Name_Bytes * index, 2 * List_Codec::Name_Bytes));
}

Selection Settle_Loaded_Selection(Block_View &block, const Sources &s, const Config &config)
{
    Selection sel;
    // An out-of-range mode or speed is shown as 0 but not written back.
    sel.Mode = block.Byte(Mode_Offset) < Mode_Count ? block.Byte(Mode_Offset) : 0;
    sel.Speed = block.Byte(Speed_Offset) < Speed_Count ? block.Byte(Speed_Offset) : 0;
    const Range stored = Read_Range(block);

    const quint32 edge_mask = block.Uint(Edge_Mask_Offset, 4);
    const int flag = block.Byte(Custom_Flag_Offset);
    // A flag other than 0 or 1 discards the stored edge mask entirely and takes the fallback.
    if (flag != 0 && flag != 1) {
        First_Usable_Scan_Edge(s, stored, sel.Edge_Mask, sel.Custom_Flag, config);
    } else {
        sel.Edge_Mask = Filter_Scan_Edge_Mask(s, edge_mask, config);
        sel.Custom_Flag = Is_Stored_Custom_Range_Valid(stored, quint8(flag), config) ? 1 : 0;
        // When neither a surviving edge nor a valid custom range is left, the fallback chooses
        // again.
        if (!sel.Edge_Mask && !sel.Custom_Flag)
            First_Usable_Scan_Edge(s, stored, sel.Edge_Mask, sel.Custom_Flag, config);
    }
    sel.Zone_Mask = Settle_List_Mask(block.Uint(Zone_Mask_Offset, 4), [&](int i) { return Is_Usable_Zone(s, i, config); });
    sel.ScanList_Mask =
        Settle_List_Mask(block.Uint(ScanList_Mask_Offset, 4), [&](int i) { return Is_Usable_ScanList(s, i, config); });

    // Writing back the settled values makes the block match what the page shows. The custom range
    // is repaired and written even when the flag is 0.
    block.Set_Uint(Edge_Mask_Offset, 4, sel.Edge_Mask);
    block.Set_Byte(Custom_Flag_Offset, sel.Custom_Flag);
    block.Set_Uint(Zone_Mask_Offset, 4, sel.Zone_Mask);
    block.Set_Uint(ScanList_Mask_Offset, 4, sel.ScanList_Mask);
    sel.Custom = stored;
    Repair_Spectrum_Range(sel.Custom, config);
    Write_Range(block, sel.Custom);
    return sel;
}

void Store_Selection(Block_View &block, const Sources &s, const Config &config, const Choice &choice)
{
    // Mode -1, for no current item, stores 0.
    const int mode = choice.Mode >= 0 && choice.Mode < Mode_Count ? choice.Mode : 0;
    block.Set_Byte(Mode_Offset, mode);
    block.Set_Byte(Speed_Offset, choice.Speed >= 0 && choice.Speed < Speed_Count ? choice.Speed : 0);
    // Only the current mode's selection is written; centre mode writes nothing beyond mode and
    // speed.
    switch (mode) {
    case Edge_Mode: {
        quint32 mask = Filter_Scan_Edge_Mask(s, choice.Checked_Edges, config);
        Range range = choice.Typed;
        Repair_Spectrum_Range(range, config);
        // The flag needs both the checkbox and a valid range after repair.
        quint8 flag = choice.Custom_Checked && Check_Spectrum_Range(range, config) ? 1 : 0;
        if (!mask && !flag) {
            const Range stored = Read_Range(block);
            First_Usable_Scan_Edge(s, stored, mask, flag, config);
            // The flag stands for a valid range: when the typed one cannot be made valid, the
            // stored one that set the flag is kept.
            if (flag && !Check_Spectrum_Range(range, config)) {
                range = stored;
                Repair_Spectrum_Range(range, config);
            }
        }
        block.Set_Uint(Edge_Mask_Offset, 4, mask);
        block.Set_Byte(Custom_Flag_Offset, flag);
        // With the flag clear, the range bytes already stored are kept.
        if (flag)
            Write_Range(block, range);
        break;
    }
    case Zone_Mode: {
        const quint32 mask = Filter_Zone_Mask(s, choice.Checked_Zones, config);
        // An emptied mask falls back to the first usable zone, which is 0 when none is usable.
        block.Set_Uint(Zone_Mask_Offset, 4, mask ? mask : First_Usable_Zone_Mask(s, config));
        break;
    }
    case ScanList_Mode: {
        const quint32 mask = Filter_ScanList_Mask(s, choice.Checked_ScanLists, config);
        block.Set_Uint(ScanList_Mask_Offset, 4, mask ? mask : First_Usable_ScanList_Mask(s, config));
        break;
    }
    default:
        break;
    }
}

void Judge_Stored_Selection(Block_View &block, const Sources &s, const Config &config)
{
    // Nothing is judged unless the block holds all of bytes 26..51.
    if (!block.Holds(First_Owned, Last_Owned - First_Owned + 1))
        return;
    switch (block.Byte(Mode_Offset)) {
    case Edge_Mode: {
        // The scan-edge choice is the mask and the custom flag together; a flag that is neither
        // 0 nor 1 is an erased block, which the next load settles as a whole.
        const int flag = block.Byte(Custom_Flag_Offset);
        const quint32 edges = block.Uint(Edge_Mask_Offset, 4);
        // An empty edge mask is left alone, even with flag 0, because it named nothing.
        if ((flag != 0 && flag != 1) || !edges)
            break;
        quint32 mask = Filter_Scan_Edge_Mask(s, edges, config);
        quint8 new_flag = quint8(flag);
        // With flag 1 the mask may empty and the flag still stands. The stored range is not
        // rechecked here.
        if (!mask && !flag) {
            Range range = Read_Range(block);
            First_Usable_Scan_Edge(s, range, mask, new_flag, config);
            // A flag set for want of an edge stands for the stored range as a load repairs it.
            if (new_flag) {
                Repair_Spectrum_Range(range, config);
                Write_Range(block, range);
            }
        }
        block.Set_Uint(Edge_Mask_Offset, 4, mask);
        block.Set_Byte(Custom_Flag_Offset, new_flag);
        break;
    }
    case Zone_Mode:
        block.Set_Uint(Zone_Mask_Offset, 4, Judge_List_Mask(block.Uint(Zone_Mask_Offset, 4), [&](int i) {
                           return Is_Usable_Zone(s, i, config);
                       }));
        break;
    case ScanList_Mode:
        block.Set_Uint(ScanList_Mask_Offset, 4, Judge_List_Mask(block.Uint(ScanList_Mask_Offset, 4), [&](int i) {
                           return Is_Usable_ScanList(s, i, config);
                       }));
        break;
    default:
        break;
    }
}

bool Judge_Stored_Selection(DATA_FILE_READ_WRITE *image, const Config &config)
{
    if (!image)
        return true;
    Block_View block = Read_Block_View(image, Memory_Map::Radio_State_Block);
    // The hex snapshot lets an unchanged block skip the write. The result is true when nothing
    // changed or the write succeeded, and also for a null image.
    const QString before = block.Hex();
    Judge_Stored_Selection(block, Read_Sources(image, config), config);
    return block.Hex() == before || Write_Block_View(image, Memory_Map::Radio_State_Block, block);
}
}
