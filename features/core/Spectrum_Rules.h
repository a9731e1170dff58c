#pragma once
// The spectrum scan's settings and the rules that keep them usable.
//
// Radio_State_Block bytes owned by the spectrum page (numbers most significant byte first):
//   26     mode: 0 centre frequency, 1 scan edges, 2 zones, 3 scan lists
//   28..31 custom range low edge, Hz      32..35 high edge, Hz
//   36     custom range step index (Step_Hz)   37 modulation: 0 FM, 1 FM-N, 2 AM, 3 AM-N
//   38     scan speed 0..4
//   39..42 scan-edge mask    43 custom-range flag (1: scanned as one more edge)
//   44..47 zone mask         48..51 scan-list mask
// A choice is usable only while the image gives it something to scan: a zone or scan list
// needs a present member channel inside the frequency limits, a scan edge a valid range.
// Loads and stores drop unusable choices and fall back to the first usable one.

#include "image/Memory_Map.h"
#include "image/Block_View.h"

#include <QByteArray>
#include <QString>

class DATA_FILE_READ_WRITE;

namespace Spectrum
{
constexpr int Mode_Offset = 26;
constexpr int Low_Offset = 28;
constexpr int High_Offset = 32;
constexpr int Step_Offset = 36;
constexpr int Modulation_Offset = 37;
constexpr int Speed_Offset = 38;
constexpr int Edge_Mask_Offset = 39;
constexpr int Custom_Flag_Offset = 43;
constexpr int Zone_Mask_Offset = 44;
constexpr int ScanList_Mask_Offset = 48;
constexpr int First_Owned = 26;
constexpr int Last_Owned = 51;

enum Mode { Centre_Mode = 0, Edge_Mode = 1, Zone_Mode = 2, ScanList_Mode = 3 };
constexpr int Mode_Count = 4;
constexpr int Speed_Count = 5;
constexpr int Step_Count = 12;
constexpr int Step_833 = 4;
constexpr int List_Count = 32;
constexpr int Custom_Bit = 32;  // the custom entry's bit index in the scan-edge picker

quint32 Step_Hz(int index);        // 0 for an index outside 0..11
bool Is_Am_Modulation(int modulation);

struct Range
{
    quint32 Low = 146000000;
    quint32 High = 148000000;
    quint8 Step = 9;  // 25 kHz
    quint8 Modulation = 0;
    bool operator==(const Range &o) const
    {
        return Low == o.Low && High == o.High && Step == o.Step && Modulation == o.Modulation;
    }
};

struct Config
{
    quint32 Limit_Left = 108000000;
    quint32 Limit_Right = 585000000;
    int Channel_Info_Store_Addr = Memory_Map::Channel_Records_Default.Addr;
    int Channel_Info_Each_Len = 48;
};

// The limits and the channel layout from the settings file.
Config Load_Spectrum_Config();

bool Check_Spectrum_Range(const Range &range, const Config &config);

// Why a typed custom range is replaced when it is stored (None: it is kept). Judged in this
// order: an edge that is no number, low not below high, outside the limits, a step the
// modulation does not have (8.33 kHz with FM), narrower than one step, exactly the whole limits.
enum class Range_Fault { None, No_Number, Low_Not_Below_High, Outside_Limits, Step_Not_For_Modulation,
                         Narrower_Than_Step, Whole_Limits };
Range_Fault Custom_Range_Fault(const Range &typed, bool edges_are_numbers, const Config &config);
// An invalid range, and one that is exactly the whole limits, becomes the default range.
void Repair_Spectrum_Range(Range &range, const Config &config);

// Decimal MHz text (surrounding blanks allowed) to Hz; false for no number, a negative one or
// more than 4294.967295 MHz.
bool Parse_MHz_Text(const QString &text, quint32 &hz);
QString MHz_Text(quint32 hz);  // six decimals

Range Read_Range(const Block_View &block);
void Write_Range(Block_View &block, const Range &range);

// What the rules read from the image: blocks other pages own, never written here.
struct Sources
{
    QString Channel_Bitmap;
    QString Channel_Records;  // 1000 records from Channel_Info_Store_Addr
    QString Zone_Table;
    QString ScanList_Table;
    QString Zone_Names;
    QString ScanList_Names;
    QByteArray Edge_Block;
};
Sources Read_Sources(DATA_FILE_READ_WRITE *image, const Config &config);

bool Is_Usable_Channel(const QString &bitmap, const QString &records, int channel, const Config &config);
bool List_Has_Usable_Channel(const QString &bitmap, const QString &records, const QString &table, int list,
                             const Config &config);
// Record i of the scan-edge block; false when the block does not reach it. The name ends at its
// first 0x00 or 0xFF byte (empty when unnamed).
bool Read_Scan_Edge_Record(const QByteArray &edges, int index, Range &range, QString *name = nullptr);
bool Is_Usable_Scan_Edge(const Sources &sources, int index, const Config &config);
bool Is_Usable_Zone(const Sources &sources, int index, const Config &config);
bool Is_Usable_ScanList(const Sources &sources, int index, const Config &config);

quint32 Filter_Scan_Edge_Mask(const Sources &sources, quint32 mask, const Config &config);
quint32 Filter_Zone_Mask(const Sources &sources, quint32 mask, const Config &config);
quint32 Filter_ScanList_Mask(const Sources &sources, quint32 mask, const Config &config);
quint32 First_Usable_Zone_Mask(const Sources &sources, const Config &config);
quint32 First_Usable_ScanList_Mask(const Sources &sources, const Config &config);
// The first usable scan edge with flag 0; with none, mask 0 and the flag set when the stored
// custom range, once repaired, is valid.
void First_Usable_Scan_Edge(const Sources &sources, const Range &stored, quint32 &mask, quint8 &flag,
                            const Config &config);
bool Is_Stored_Custom_Range_Valid(const Range &stored, quint8 flag, const Config &config);

// Zone and scan-list names for the pickers; empty when the list has no name.
QString Zone_Name(const Sources &sources, int index);
QString ScanList_Name(const Sources &sources, int index);

// What the page shows after a load.
struct Selection
{
    int Mode = 0;
    int Speed = 0;
    quint32 Edge_Mask = 0;
    quint8 Custom_Flag = 0;
    quint32 Zone_Mask = 0;
    quint32 ScanList_Mask = 0;
    Range Custom;
};
// Reads the selection, drops what is no longer usable, falls back to the first usable entry,
// repairs the custom range, and writes the settled masks, flag and range into the block.
// Mode and speed are only read.
Selection Settle_Loaded_Selection(Block_View &block, const Sources &sources, const Config &config);

// What the page holds at a store.
struct Choice
{
    int Mode = -1;   // -1: no current item
    int Speed = -1;
    quint32 Checked_Edges = 0;
    bool Custom_Checked = false;
    Range Typed;     // the custom range as typed (already parsed, not repaired)
    quint32 Checked_Zones = 0;
    quint32 Checked_ScanLists = 0;
};
// Writes mode and speed and the selection of the current mode only.
void Store_Selection(Block_View &block, const Sources &sources, const Config &config, const Choice &choice);

// The stored choice of the stored mode as a save leaves it, judged as the page's store judges
// it, for a save that the page was not made for: a scan edge, zone or scan list that is no longer
// usable is dropped from the mask, and a choice that this empties falls back to the first usable
// entry, as a load does. The other modes' choices stay as stored, as the page's store leaves
// them. A choice that named nothing stays as it is, and so do the erased values that a load
// settles (a custom flag other than 0 and 1, a list mask of all ones), so that a save without
// edits changes no byte.
void Judge_Stored_Selection(Block_View &block, const Sources &sources, const Config &config);
// The same on Radio_State_Block in the image; the block is written back only when it changed.
// False when that write was refused.
bool Judge_Stored_Selection(DATA_FILE_READ_WRITE *image, const Config &config);
}
