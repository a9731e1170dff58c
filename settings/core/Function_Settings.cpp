/*
 * Describes the function page's bytes as field tables and builds the texts for its combo boxes.
 * General_Fields covers General_Settings_Block, and Radio_State_Fields covers the two work modes
 * on Radio_State_Block. The Owned_* functions turn each table into the set of bytes the page
 * claims. To that set they add the weather scan mask, which is read and written as one 16-bit
 * value rather than through a Field. The work mode boxes are built apart: Work_Mode_Texts holds
 * one text per stored value, and Shown_Work_Modes picks which codes appear. Combo_Lists supplies
 * the items for every other box, including generated lists of tenths of a second and of
 * milliseconds.
 */
#include "settings/core/Function_Settings.h"

namespace Function_Settings
{
namespace
{
// The two bytes of the weather scan mask; byte 180 holds the high half.
constexpr int kMask_High = 180;
constexpr int kMask_Low = 181;

// Splits tenths into whole and fractional parts: 37 gives 3.7S and 100 gives 10.0S.
QString Tenths_Text(int tenths) { return QStringLiteral("%1.%2S").arg(tenths / 10).arg(tenths % 10); }
}

QList<Field> General_Fields()
{
    // Entries follow byte order, not widget number: comboBox_15 takes byte 58, comboBox_14 takes
    // byte 59, and comboBox_5 sits at 63.
    return {
        Index_Field("comboBox_1", 48),  Index_Field("comboBox_2", 49),  Index_Field("comboBox_3", 50),
        Index_Field("comboBox_4", 51),  Index_Field("comboBox_6", 52),  Index_Field("comboBox_7", 53),
        Index_Field("comboBox_10", 54), Index_Field("comboBox_11", 55), Index_Field("comboBox_12", 56),
        Index_Field("comboBox_13", 57), Index_Field("comboBox_15", 58), Index_Field("comboBox_14", 59),
        Index_Field("comboBox_16", 60), Index_Field("comboBox_17", 61), Index_Field("comboBox_18", 62),
        Index_Field("comboBox_5", 63),
        Index_Field("comboBox_29", 72, 100, 0),
        Index_Field("comboBox_30", 73, 100, 40, 10),
        Index_Field("comboBox_31", 74, 4, 3),
        Index_Field("comboBox_19", 176), Index_Field("comboBox_20", 177), Index_Field("comboBox_21", 178),
        Index_Field("comboBox_22", 179), Index_Field("comboBox_23", 182),
        Index_Field("comboBox_24", 183, 1, 0), Index_Field("comboBox_25", 184, 1, 0),
        Index_Field("comboBox_26", 185, 1, 0), Index_Field("comboBox_27", 186, 1, 0),
        Index_Field("comboBox_28", kAuto_Am_Byte, 2, 0),
    };
}

QList<Field> Radio_State_Fields()
{
    // A stored mode that is not shown falls back to memory mode, which every variant has.
    return {Code_Field("comboBox_8", 7, Memory_Mode), Code_Field("comboBox_9", 8, Memory_Mode)};
}

QSet<int> Owned_General_Bytes()
{
    QSet<int> owned = Owned_Bytes(General_Fields());
    // The scan mask is not a Field, so its two bytes are added here; without this they would be
    // missing from the page's owned set.
    Add_Owned_Range(owned, kMask_High, kMask_Low);
    return owned;
}

QSet<int> Owned_Radio_State_Bytes() { return Owned_Bytes(Radio_State_Fields()); }

quint16 Weather_Scan_Mask(const Block_View &view)
{
    // Reads both bytes as one number and keeps bits 0..9. For example, bytes 0x04 0x05 give 0x0405
    // & 0x3FF = 0x005, which is channels 1 and 3.
    return quint16(view.Uint(kMask_High, 2) & ((1u << kWeather_Channels) - 1));
}

void Set_Weather_Scan_Mask(Block_View &view, quint16 mask)
{
    // The store applies the same 0x3FF mask, so bits 10..15 end up zero whatever the caller
    // passes; 0xFFFF is written as 0x03FF.
    view.Set_Uint(kMask_High, 2, mask & ((1u << kWeather_Channels) - 1));
}

// Values 0, 1 and 2 pass through unchanged, while -1 or 3 become 0.
int Auto_Am_Mode(int stored) { return stored >= 0 && stored <= 2 ? stored : 0; }

QStringList Work_Mode_Texts()
{
    // Items are in Work_Mode order, so a stored value indexes this list directly.
    return Tr_Items(kContext, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "存储模式"),
                               QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "频率模式"),
                               QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "呼叫模式"),
                               QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "天气模式")});
}

QList<int> Shown_Work_Modes(bool wx, bool vfo)
{
    // Memory and call modes are always listed. With wx true and vfo false the codes are 0, 2, 3,
    // so position 2 holds code 3; this is why the work mode fields are Code_Fields rather than
    // index fields.
    QList<int> modes{Memory_Mode};
    if (vfo)
        modes << Frequency_Mode;
    modes << Call_Mode;
    if (wx)
        modes << Weather_Mode;
    return modes;
}

QList<Combo_List> Combo_Lists()
{
    const char *c = kContext;
    const QStringList on_off = Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "关闭"),
                                            QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "打开")});
    const QString off = on_off.first();
    const char *seconds = QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "%1秒");
    const char *minutes = QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "%1分钟");

    // resume runs from 0.0S to 10.0S, 101 items matching byte 72's 0..100. stop starts at 1.0S,
    // matching byte 73's lowest value of 10.
    QStringList resume, stop;
    for (int i = 0; i <= 100; ++i)
        resume << Tenths_Text(i);
    for (int i = 10; i <= 100; ++i)
        stop << Tenths_Text(i);
    QStringList tail_durations;
    // Runs from 50 to 500 ms in 25 ms steps, 19 items in all.
    for (int ms = 50; ms <= 500; ms += 25)
        tail_durations << QStringLiteral("%1ms").arg(ms);
    tail_durations = Tr_Texts(c, tail_durations);
    QStringList decode_reset = Tr_Numbers(c, seconds, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30,
                                                       35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200,
                                                       225, 250, 275, 300});
    // Index 20 of the number list is 45: the list runs 0..10, then 12..20 by twos, then 25, 30,
    // 35, 40, 45.
    decode_reset[20] = QCoreApplication::translate(c, QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "45S"));  // the radio's own list reads so

    // The off text leads several lists so that item 0 reads as off. The frequency ranges of
    // comboBox_28 are literal text and are not translated.
    return {
        {{"comboBox_1"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "单收发"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "双守候单发射"),
                      QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "双接收单发射"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "跨段中转")})},
        {{"comboBox_2"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "单向中转"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "双向中转")})},
        {{"comboBox_3"}, Tr_Number_Range(c, QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "%1级"), 1, 9)},
        {{"comboBox_4"}, QStringList{off} + Tr_Numbers(c, minutes, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30})},
        {{"comboBox_6"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "主信道"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "最后通话信道")})},
        {{"comboBox_7"}, Tr_Numbers(c, seconds, {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70,
                                                 80, 90, 100, 110, 120, 150, 180, 210, 240, 270, 300})},
        {{"comboBox_10"},
         QStringList{off} +
             Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "55Hz"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "相移120°"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "相移180°"),
                          QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "相移240°")})},
        {{"comboBox_11"}, QStringList{off} + Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "134.4Hz")})},
        {{"comboBox_12"},
         QStringList{off} + Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "55.2Hz"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "259.2Hz")})},
        {{"comboBox_13"}, tail_durations},
        {{"comboBox_15"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "1S"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "持续")})},
        {{"comboBox_14"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "1000Hz"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "1450Hz"),
                      QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "1750Hz"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "2100Hz")})},
        {{"comboBox_16", "comboBox_5", "comboBox_19", "comboBox_24", "comboBox_25", "comboBox_26", "comboBox_27"}, on_off},
        {{"comboBox_28"}, {off, QStringLiteral("[108.0,136.0)MHz"), QStringLiteral("[108.0,137.0)MHz")}},
        {{"comboBox_17"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "载波"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "时间"),
                      QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "搜索")})},
        {{"comboBox_18"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "常规"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "优先")})},
        {{"comboBox_29"}, resume},
        {{"comboBox_30"}, stop},
        {{"comboBox_31"}, Tr_Numbers(c, QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "%1 ms"), {10, 20, 30, 40, 50})},
        {{"comboBox_20"}, Tr_Numbers(c, seconds, {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 45, 50,
                                                  55, 60, 70, 80, 90, 100, 110, 120, 150, 180, 210, 240, 270, 300})},
        {{"comboBox_21"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "常规"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "1050信令")})},
        {{"comboBox_22"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "单一信道守候"), QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "多信道扫描")})},
        {{"comboBox_23"}, decode_reset},
    };
}
}
