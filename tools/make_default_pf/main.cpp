// Writes the default data files Default_CN.PF and Default_EN.PF: the memory of a factory-fresh
// radio from 0x8000 to 0x20FFF in layout version 2, saved in 32-byte lines like every data file.
// The two differ only in the radio's screen language and its announcement language.
//
// usage: make_default_pf <output folder>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdio>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"

namespace
{
constexpr int First_Addr = Memory_Map::Channel_Records_Default.Addr;
constexpr int Last_Addr = 0x20FFF;

struct Memory
{
    QByteArray Bytes = QByteArray(Last_Addr - First_Addr + 1, char(0xFF));  // erased: all 0xFF

    void Fill(int addr, int count, quint8 value)
    {
        Bytes.replace(addr - First_Addr, count, QByteArray(count, char(value)));
    }
    void Put(int addr, const QByteArray &data) { Bytes.replace(addr - First_Addr, data.size(), data); }
    void Put(int addr, quint8 value) { Bytes[addr - First_Addr] = char(value); }
};

enum class Language { Chinese, English };

// Settings bytes that a fresh radio holds; every other byte of the block is 0.
struct Setting { int Offset; quint8 Value; };
const Setting General_Settings[] = {
    {7, 4},     // backlight level 5
    {10, 1},    // receiving ends automatic dimming
    {11, 1},    // transmitting ends automatic dimming
    {26, 1},    // key beep
    {27, 1},    // low-battery tone
    {31, 1},    // power-on tone
    {39, 10},   // AM analogue gain
    {40, 56},   // AM digital gain 2.0 dB
    {41, 15},   // AM narrow analogue gain
    {44, 1},    // receive indicator light
    {46, 1},    // screen-off indicator light
    {47, 56},   // AM narrow digital gain 2.0 dB
    {96, 1},    // show the power-on picture
};

QByteArray Make_Default_Memory(Language language)
{
    Memory m;

    // Channel records 0x8000..: every channel empty (all 0xFF); presence bitmap all clear;
    // scan marks 0x15080 stay 0xFF (3 = no mark for an empty channel).
    m.Fill(Memory_Map::Channel_Present_Bitmap.Addr, 128, 0x00);

    // Radio state: work modes and runtime fields zero.
    m.Fill(Memory_Map::Radio_State_Block.Addr, 256, 0x00);

    // General settings. Programming protection (bytes 238-255): off, no passwords (0xFF).
    m.Fill(Memory_Map::General_Settings_Block.Addr, 238, 0x00);
    for (const Setting &s : General_Settings)
        m.Put(Memory_Map::General_Settings_Block.Addr + s.Offset, s.Value);
    const bool english = language == Language::English;
    m.Put(Memory_Map::General_Settings_Block.Addr + 0, english ? 2 : 0);   // screen language: English / Simplified Chinese
    m.Put(Memory_Map::General_Settings_Block.Addr + 23, english ? 1 : 0);  // voice announcements in English / Chinese

    // Layout header of version 2.
    m.Put(Memory_Map::Layout_Header.Addr, QByteArray::fromHex("5243464702" "00FFFF2000"));

    // Zone and scan-list member tables (0x18000, 0x1A000): every slot 0xFFFF, as erased.
    // Per-channel membership flags (0x1C000, 0x1D000): stored inverted, 0xFFFFFFFF = no list.

    // Zone and scan-list names: empty (0x00).
    m.Fill(Memory_Map::Zone_Name_Table.Addr, 768, 0x00);
    m.Fill(Memory_Map::ScanList_Name_Table.Addr, 768, 0x00);

    // Zone 0 on both sides.
    m.Put(Memory_Map::Band_Zone_Select_Block.Addr, QByteArray::fromHex("0000"));
    m.Put(Memory_Map::Band_Zone_Select_Block.Addr + 66, QByteArray::fromHex("01000000" "01000000" "5A"));
    // Scan list 0 on both bands, in all three forms.
    m.Put(Memory_Map::Band_Scan_Select_Block.Addr, QByteArray::fromHex("0000"));
    m.Put(Memory_Map::Band_Scan_Select_Block.Addr + 18, QByteArray::fromHex("0100" "0100" "53"));
    m.Put(Memory_Map::Band_Scan_Select_Block.Addr + 34, QByteArray::fromHex("01000000" "01000000" "53"));

    // Radio menu bitmap 0x1EA00: every entry shown (all bits set, as erased).
    // Scan edges: no edges, no side selected.
    m.Put(Memory_Map::Scan_Edge_Block.Addr, DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());
    return m.Bytes;
}

bool Write_Default_File(const QString &path, Language language)
{
    DATA_FILE_READ_WRITE image(path);
    return image.Write_Block_To_Ram(First_Addr, Make_Default_Memory(language))
        && Write_All_Ram_Data_to_File(&image, path);
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_pf <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "make_default_pf: cannot create %s\n", argv[1]);
        return 1;
    }
    if (!Write_Default_File(out.filePath("Default_CN.PF"), Language::Chinese)
        || !Write_Default_File(out.filePath("Default_EN.PF"), Language::English)) {
        std::fprintf(stderr, "make_default_pf: cannot write the default data files into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
