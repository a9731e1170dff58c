#pragma once
// Where every block of the radio's configuration memory lies: one line per block, address and
// length in bytes. Codecs, pages, the shell, the migration and the tests take addresses from
// here and nowhere else. Byte order belongs to each field and is stated by the block's codec.

struct Memory_Block
{
    int Addr;
    int Len;
    constexpr int End() const { return Addr + Len; }  // one past the last byte
};

namespace Memory_Map
{
// Channel records: the default place; the settings file may move them (CHANNEL_INFO_STORE_ADDR).
inline constexpr Memory_Block Channel_Records_Default{0x8000, 48 * 1000};
inline constexpr Memory_Block Vfo_Record_A{0x13B80, 48};
inline constexpr Memory_Block Vfo_Record_B{0x13BB0, 48};
inline constexpr Memory_Block Vfo_Copy_A{0x13C40, 48};
inline constexpr Memory_Block Vfo_Copy_B{0x13C70, 48};
inline constexpr Memory_Block Weather_Records{0x13CA0, 48 * 10};
inline constexpr Memory_Block FM_Radio_CH_Records{0x13E80, 32 * 32};  // 32 presets of 32 bytes
inline constexpr Memory_Block Channel_Present_Bitmap{0x15000, 128};
inline constexpr Memory_Block Channel_Scan_Mark_Table{0x15080, 256};
inline constexpr Memory_Block FM_Radio_CH_Present_Bitmap{0x15180, 8};
inline constexpr Memory_Block Radio_State_Block{0x15300, 256};
inline constexpr Memory_Block General_Settings_Block{0x15400, 256};
inline constexpr Memory_Block Aprs_Block{0x15500, 1024};
inline constexpr Memory_Block Dtmf_Block{0x16000, 1024};
inline constexpr Memory_Block Two_Tone_Block{0x16800, 512};
inline constexpr Memory_Block Five_Tone_Block{0x17000, 2048};
inline constexpr Memory_Block Layout_Header{0x17F00, 32};
inline constexpr Memory_Block Zone_CH_List_Table{0x18000, 8192};
inline constexpr Memory_Block Scan_CH_List_Table{0x1A000, 8192};
inline constexpr Memory_Block Channel_Zone_Flags{0x1C000, 4000};
inline constexpr Memory_Block Channel_Scan_List_Flags{0x1D000, 4000};
inline constexpr Memory_Block Zone_Name_Table{0x1E000, 768};
inline constexpr Memory_Block Band_Zone_Select_Block{0x1E300, 512};
inline constexpr Memory_Block ScanList_Name_Table{0x1E500, 768};
inline constexpr Memory_Block Band_Scan_Select_Block{0x1E800, 512};
inline constexpr Memory_Block Radio_Menu_Bitmap{0x1EA00, 256};
inline constexpr Memory_Block Scan_Edge_Block{0x1EB00, 2048};
inline constexpr Memory_Block Blank_Block{0x20000, 4096};  // cleared to 0xFF before every save

// Zones and scan lists: 32 lists of 128 member slots; an empty slot holds 0xFFFF.
inline constexpr int List_Count = 32;
inline constexpr int List_Slot_Count = 128;
inline constexpr int List_Empty_Slot = 0xFFFF;

// The older layout (version below 2), read only by the migration.
namespace Layout_V1
{
inline constexpr Memory_Block Zone_CH_Lists{0x18000, 4096};
inline constexpr Memory_Block Scan_CH_Lists{0x19000, 4096};
inline constexpr Memory_Block Zone_Link_Words{0x1A000, 2048};
inline constexpr Memory_Block Scan_Link_Words{0x1A800, 2048};
inline constexpr Memory_Block Zone_Names{0x1B000, 384};
inline constexpr Memory_Block Zone_Select{0x1B200, 512};
inline constexpr Memory_Block ScanList_Names{0x1B400, 384};
inline constexpr Memory_Block Scan_Select{0x1B600, 512};
inline constexpr Memory_Block Radio_Menu_Bitmap{0x1BA00, 256};
inline constexpr Memory_Block Scan_Edges{0x1BB00, 2048};
}
}
