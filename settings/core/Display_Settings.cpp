/*
 * Describes the display page's bytes on General_Settings_Block as field tables and builds the item
 * lists for its combo boxes. Fields gathers three kinds of field: the one-byte fields, the
 * power-on message and the 2-bit unit fields. Owned_General_Bytes turns that table into the set of
 * bytes the page claims, and adds the mode byte, which no field covers. The memory-channel display
 * mode is handled apart: Display_Mode_Boxes and Display_Mode_Value convert between the stored byte
 * and three check boxes. Combo_Lists gives items to every combo box named in Fields.
 */
#include "settings/core/Display_Settings.h"

namespace Display_Settings
{
namespace
{
// The bytes holding the GPS and the weather unit fields, two bits per combo box.
constexpr int kGps_Units = 35;
constexpr int kWeather_Units = 36;

// Builds an index field on the whole byte, then narrows it to the two bits at shift. For example,
// shift 4 gives mask 0x30, so comboBox_16 and comboBox_19 read bits 4-5 of their bytes.
Field Unit_Field(const char *widget, int offset, int shift)
{
    Field f = Index_Field(widget, offset, -1, 0);
    f.Mask = 0x3u << shift;
    return f;
}
}

QList<Field> Unit_Fields()
{
    // Byte 35 packs four 2-bit fields at shifts 0, 2, 4 and 6. Byte 36 packs three, which leaves
    // bits 6-7 to Clear_Unused_Unit_Bits.
    return {
        Unit_Field("comboBox_13", kGps_Units, 0),     Unit_Field("comboBox_14", kGps_Units, 2),
        Unit_Field("comboBox_16", kGps_Units, 4),     Unit_Field("comboBox_15", kGps_Units, 6),
        Unit_Field("comboBox_17", kWeather_Units, 0), Unit_Field("comboBox_18", kWeather_Units, 2),
        Unit_Field("comboBox_19", kWeather_Units, 4),
    };
}

QList<Field> Fields()
{
    QList<Field> fields{
        Index_Field("comboBox_1", 0),
        Index_Field("comboBox_3", 6),
        Index_Field("comboBox_4", 7),
        Index_Field("comboBox_5", 8),
        Index_Field("comboBox_6", 9),
        Index_Field("comboBox_7", 10, -1, 1),
        Index_Field("comboBox_8", 11, -1, 1),
        Index_Field("comboBox_2", 37),
        Index_Field("comboBox_9", 43, -1, 0),
        Index_Field("comboBox_10", 44, -1, 1),
        Index_Field("comboBox_11", 45, -1, kFallback_Last_Item),
        Index_Field("comboBox_12", 46, -1, 1),
        Flag_Field("checkBox", 96),
        Flag_Field("checkBox_3", 97),
        Flag_Field("checkBox_2", 98),
        Flag_Field("checkBox_4", 99),
        Name_Field("lineEdit", kMessage_Offset, kMessage_Bytes),
    };
    // The unit fields are appended, so the one table covers bytes 35 and 36 as well as the
    // one-byte fields and the message.
    return fields + Unit_Fields();
}

QSet<int> Owned_General_Bytes()
{
    QSet<int> owned = Owned_Bytes(Fields());
    // The mode byte goes through Display_Mode_Boxes and Display_Mode_Value rather than through a
    // Field, so Owned_Bytes of the table would not include it.
    owned.insert(kMode_Byte);
    return owned;
}

Mode_Boxes Display_Mode_Boxes(int value)
{
    // Values 0 and 1 do not follow the bit layout: 0 is frequency alone and 1 is nothing ticked.
    switch (value) {
    case 0: return {true, false, false};
    case 1: return {false, false, false};
    default:
        // From 2 to 7, bit 0 is frequency, bit 1 is name and bit 2 is zone, so 6 gives name and
        // zone and 4 gives zone alone. Negative values and values above 7 fall back to frequency
        // plus name, the same boxes value 3 gives.
        if (value >= 2 && value <= 7)
            return {bool(value & 1), bool(value & 2), bool(value & 4)};
        return {true, true, false};
    }
}

int Display_Mode_Value(const Mode_Boxes &boxes)
{
    // Frequency weighs 1 and name weighs 2, the same bits Display_Mode_Boxes reads for 2..7.
    const int sum = (boxes.Frequency ? 1 : 0) + (boxes.Name ? 2 : 0);
    if (boxes.Zone)
        return sum + 4;
    // Without zone, the low end is swapped: frequency alone (sum 1) stores 0 and nothing ticked
    // (sum 0) stores 1, while name alone stores 2 and both store 3. With zone, zone alone stores
    // 4. So for every v in 0..7, Display_Mode_Value(Display_Mode_Boxes(v)) returns v.
    return sum == 0 ? 1 : sum == 1 ? 0 : sum;
}

// 0xC0 is the part of byte 36 that no unit field covers, since the three weather masks are 0x03,
// 0x0C and 0x30.
void Clear_Unused_Unit_Bits(Block_View &view) { view.Set_Bits(kWeather_Units, 1, 0xC0, 0); }

QList<Combo_List> Combo_Lists()
{
    const char *c = kContext;
    const char *seconds = QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "%1秒");
    const char *minutes = QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "%1分钟");
    const QStringList on_off = Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "关闭"),
                                            QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "打开")});
    // The first on/off text is reused as the leading item of the menu exit list, so one
    // translation serves both.
    const QString off = on_off.first();

    // Each list is built by joining number ranges, and the order of the pieces is the order of the
    // items.
    const QStringList menu_exit = QStringList{off} + Tr_Number_Range(c, seconds, 5, 15) +
                                  Tr_Number_Range(c, seconds, 20, 55, 5) + Tr_Number_Range(c, minutes, 1, 10);
    const QStringList dim_delay = Tr_Number_Range(c, seconds, 3, 15) + Tr_Number_Range(c, seconds, 20, 55, 5) +
                                  Tr_Number_Range(c, minutes, 1, 10) + Tr_Number_Range(c, minutes, 15, 55, 5) +
                                  Tr_Numbers(c, QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "%1小时"), {1});
    const QStringList dimming =
        Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "关闭"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "自动关闭")}) +
        Tr_Number_Range(c, QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "自动调光%1级"), 1, 8);

    // Boxes named together in one entry share one list, as the four on/off boxes do.
    return {
        {{"comboBox_1"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "简体中文"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "繁體中文"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "ENGLISH"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "Türkçe")})},
        {{"comboBox_2"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "白色"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "黑色")})},
        {{"comboBox_3"}, menu_exit},
        {{"comboBox_4"}, Tr_Number_Range(c, QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "%1级"), 1, 9)},
        {{"comboBox_5"}, dimming},
        {{"comboBox_6"}, dim_delay},
        {{"comboBox_7", "comboBox_8", "comboBox_10", "comboBox_12"}, on_off},
        {{"comboBox_9"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "图标"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "电压"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "图标和电压")})},
        {{"comboBox_11"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "关闭"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "dBm"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "RSSI等级"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "RSSI等级/dBm")})},
        {{"comboBox_13"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "D.D°"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "D°M.M′"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "D°M′S″")})},
        {{"comboBox_14"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "m/s,km/h"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "MPH"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "Knot")})},
        {{"comboBox_16"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "m,km"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "mile"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "n mile")})},
        {{"comboBox_15"}, Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "m"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "foot")})},
        {{"comboBox_17"}, Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "mm"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "inch")})},
        {{"comboBox_18"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "m/s,km/h"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "mph"),
                      QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "knot")})},
        {{"comboBox_19"}, Tr_Items(c, {QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "°C"), QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "°F")})},
    };
}
}
