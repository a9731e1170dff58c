// Writes the default data files Default_CN.PF and Default_EN.PF: the memory of a factory-fresh
// radio from 0x8000 to 0x20FFF in layout version 2, saved in 32-byte lines like every data file.
// The two differ only in the radio's screen and announcement languages and the GPS time zone.
//
// The values chosen below are then settled by the program itself: every page loads and stores
// the image until nothing moves, and the fix-ups of a save are applied, so that opening a
// default file and saving it without an edit gives the same file back.
//
// usage: make_default_pf <output folder>
// Run from the program's run folder: the pages read ./Config/SYS_CONFIG.ini, and the files are
// settled under ./Config/Chinese.qm and ./Config/English.qm.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/Page_Host.h"
#include "app/core/Image_Fixups.h"
#include "app/core/Message_Filter.h"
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
    void Put_Text(int addr, const char *text) { Put(addr, QByteArray(text)); }
    // A 32-bit number, least significant byte first (Le) or most significant byte first (Be).
    void Put_Le32(int addr, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            Put(addr + i, quint8(value >> (8 * i)));
    }
    void Put_Be32(int addr, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            Put(addr + i, quint8(value >> (8 * (3 - i))));
    }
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

// DTMF: no codes stored, "*" as separator and "#" as group call code, PTT-ID off, moderate
// timings; the bytes no field uses are 00.
void Put_Dtmf_Block(Memory &m)
{
    const int b = Memory_Map::Dtmf_Block.Addr;
    m.Fill(b, Memory_Map::Dtmf_Block.Len, 0x00);
    m.Put(b + 10, 4);   // separator "*"
    m.Put(b + 11, 5);   // group call code "#"
    m.Put(b + 12, 0);   // manual dialer
    m.Put(b + 20, 1);   // side tone on
    m.Put(b + 21, 2);   // send time 100 ms
    m.Put(b + 22, 2);   // first digit 100 ms
    m.Put(b + 23, 9);   // pre-carrier 100 ms
    m.Put(b + 24, 9);   // delay after sending 100 ms
    m.Put(b + 25, 0);   // D code pause off
    m.Put(b + 26, 5);   // PTT ID pause 5 s
    m.Put(b + 30, 0);   // decode response none
    m.Put(b + 31, 10);  // auto reset 10 s
    m.Put(b + 32, 0);   // ANI display off
    // PTT-ID entries at 450 + 49k: type off, no codes (all 00 above).
}

// Two-tone: tone A 1.0 s, tone B 3.0 s, long tone 8.0 s, no gap; no encode or decode entry
// (empty entries are all FF).
void Put_Two_Tone_Block(Memory &m)
{
    const int b = Memory_Map::Two_Tone_Block.Addr;
    m.Put(b + 0, 1);   // side tone on
    m.Put(b + 1, 10);  // auto reset 10 s
    m.Put(b + 2, 5);   // first tone 1.0 s
    m.Put(b + 3, 25);  // second tone 3.0 s
    m.Put(b + 4, 75);  // long tone 8.0 s
    m.Put(b + 5, 0);   // interval 0.0 s
}

// Five-tone: ZVEI1, no codes or names stored, PTT-ID off, every decode digit count allowed.
void Put_Five_Tone_Block(Memory &m)
{
    const int b = Memory_Map::Five_Tone_Block.Addr;
    m.Fill(b, Memory_Map::Five_Tone_Block.Len, 0x00);
    m.Put(b + 10, 1);     // side tone on
    m.Put(b + 11, 9);     // pre-carrier 100 ms
    m.Put(b + 12, 9);     // end delay 100 ms
    m.Put(b + 13, 9);     // first digit 100 ms
    m.Put(b + 14, 0);     // no pause code
    m.Put(b + 15, 0);     // pause code 0 ms
    m.Put(b + 16, 9);     // first code after the pause 100 ms
    m.Put(b + 17, 5);     // PTT-ID pause 5 s
    m.Put(b + 30, 0);     // decode standard ZVEI1
    m.Put(b + 31, 0xFF);  // decode digit counts: all
    m.Put(b + 32, 0);     // decode response none
    m.Put(b + 33, 10);    // auto reset 10 s
    m.Put(b + 34, 0);     // ANI display off
}

// APRS: no callsign, beacon not sent (no RF beacon, no automatic or manual beacon), no beacon
// channel programmed, position 0.000000 N 0.000000 E at 0.0 m, path WIDE1-1,WIDE2-1, every
// report decoded with a 10 s pop-up, TNC off.
void Put_Aprs_Block(Memory &m)
{
    const int b = Memory_Map::Aprs_Block.Addr;
    m.Put(b + 6, 7);                       // own SSID -7 (hand-held)
    m.Put(b + 7, 0);                       // primary symbol table
    m.Put(b + 8, '[' - '!');               // symbol "[" (person)
    m.Fill(b + 9, 24, 0x01);               // decode on A and B, every report type, CRC check (9-32)
    m.Fill(b + 18, 7, 10);                 // pop-ups 10 s
    m.Put_Text(b + 33, "APRS");            // destination
    m.Put(b + 39, 0);                      // destination SSID -0
    m.Put(b + 200, 0);                     // beacon channel row 0
    m.Put(b + 201, 1);                     // GPS beacon
    m.Put(b + 202, 0);                     // manual beacon off
    m.Put(b + 203, 0);                     // automatic beacon off
    m.Put_Le32(b + 204, 0);                // latitude 0, north
    m.Put_Le32(b + 208, 100000);
    m.Put_Le32(b + 212, 0);                // longitude 0, east
    m.Put_Le32(b + 216, 100000);
    m.Put_Le32(b + 220, 0);                // altitude 0
    m.Put_Le32(b + 224, 1000);
    m.Put(b + 228, 1);                     // metres
    m.Put(b + 229, 15);                    // preamble 300 ms
    m.Put(b + 230, 7);                     // end delay 100 ms
    m.Put(b + 231, 1);                     // side tone on
    m.Put(b + 232, 0);                     // manual beacon interval off
    m.Put(b + 233, 0);                     // manual beacon on band A
    m.Put(b + 234, 0);                     // no RF beacon
    m.Put(b + 255, 2);                     // path: WIDE1-1, WIDE2-1
    m.Fill(b + 256, 14, 0x00);
    m.Put_Text(b + 256, "WIDE1");
    m.Put(b + 262, 1);
    m.Put_Text(b + 263, "WIDE2");
    m.Put(b + 269, 1);
    m.Fill(b + 512, 64, 0x00);             // no comment
    m.Fill(b + 576, 9, 0x00);              // TNC: no output, KISS, no input
}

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
    // GPS on, GPS and BeiDou, the time zone of the language's home: UTC+08:00 / UTC.
    m.Put(Memory_Map::General_Settings_Block.Addr + 1, 1);
    m.Put(Memory_Map::General_Settings_Block.Addr + 2, 2);
    m.Put(Memory_Map::General_Settings_Block.Addr + 3, english ? 14 : 27);

    // FM radio in frequency mode on 90.4 MHz.
    m.Put(Memory_Map::Radio_State_Block.Addr + 9, 5);
    m.Put_Be32(Memory_Map::Radio_State_Block.Addr + 18, 90400000);

    Put_Dtmf_Block(m);
    Put_Two_Tone_Block(m);
    Put_Five_Tone_Block(m);
    Put_Aprs_Block(m);

    // Layout header of version 2.
    m.Put(Memory_Map::Layout_Header.Addr, QByteArray::fromHex("5243464702" "00FFFF2000"));

    // Zone and scan-list member tables (0x18000, 0x1A000): every slot 0xFFFF, as erased.
    // Per-channel membership flags (0x1C000, 0x1D000): stored inverted, 0xFFFFFFFF = no list.

    // Zone and scan-list names: empty (0x00).
    m.Fill(Memory_Map::Zone_Name_Table.Addr, 768, 0x00);
    m.Fill(Memory_Map::ScanList_Name_Table.Addr, 768, 0x00);

    // No zone and no scan list holds a channel, so none is chosen on either side: indexes FF,
    // masks 0 (scan lists in all three forms).
    m.Put(Memory_Map::Band_Zone_Select_Block.Addr + 66, QByteArray::fromHex("00000000" "00000000" "5A"));
    m.Put(Memory_Map::Band_Scan_Select_Block.Addr + 18, QByteArray::fromHex("0000" "0000" "53"));
    m.Put(Memory_Map::Band_Scan_Select_Block.Addr + 34, QByteArray::fromHex("00000000" "00000000" "53"));

    // Radio menu bitmap 0x1EA00: every entry shown (all bits set, as erased).
    // Scan edges: no edges, no side selected.
    m.Put(Memory_Map::Scan_Edge_Block.Addr, DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());
    return m.Bytes;
}

// Every page loads the image and stores it back, round after round, until a round changes
// nothing; false when it does not settle.
bool Settle_With_Pages(DATA_FILE_READ_WRITE *image)
{
    QWidget host;
    std::vector<std::unique_ptr<QWidget>> pages;
    for (Page_Id id : kData_Order) {
        const Page_Kind *kind = Find_Page_Kind(id);
        if (!kind || !kind->Create)
            continue;
        const bool list = id == Page_Id::Zone_Table || id == Page_Id::ScanList_Table;
        for (int index = 0; index < (list ? kList_Page_Count : 1); ++index)
            pages.emplace_back(kind->Create(&host, list ? index : kind->Mode));
    }
    for (int round = 0; round < 5; ++round) {
        const QString before = image->Ram_Data;
        for (const auto &page : pages)
            if (Hosted_Page *hosted = Hosted(page.get())) {
                hosted->Host_Load(image, false);
                hosted->Set_Ram_Data_From_Windows(image);
            }
        Apply_Image_Fixups(image);
        if (image->Ram_Data == before)
            return true;
    }
    return false;
}

bool Write_Default_File(const QString &path, Language language)
{
    // The pages write the names they show for unnamed zones and scan lists: in the file's language.
    QTranslator translator;
    const QString translation = language == Language::English ? QStringLiteral("Config/English.qm")
                                                              : QStringLiteral("Config/Chinese.qm");
    if (!translator.load(translation)) {
        std::fprintf(stderr, "make_default_pf: cannot load %s\n", qPrintable(translation));
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    DATA_FILE_READ_WRITE image(path);
    if (!image.Write_Block_To_Ram(First_Addr, Make_Default_Memory(language)))
        return false;
    if (!Settle_With_Pages(&image)) {
        std::fprintf(stderr, "make_default_pf: the pages do not settle on %s\n", qPrintable(path));
        return false;
    }
    return Write_All_Ram_Data_to_File(&image, path);
}
}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the pages are built, never shown
    qInstallMessageHandler(Qt_Message_Filter_Handler);
    QApplication app(argc, argv);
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
