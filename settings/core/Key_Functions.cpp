/*
 * Holds the table of functions a key can be set to, along with the key and lock fields of the
 * shortcut page. One table serves both kinds of press: Find shifts short-press codes of 2 and
 * above up by one to skip the long-only entry. Each entry names the feature it depends on, and
 * Shown_Codes filters codes through Offered against the radio's Function_Flags. Key_Rows,
 * Lock_Fields and the band-mode offset together make up the bytes Owned_Offsets claims.
 * Band_Modes_Available and Band_Mode_Mask_From_Stored both produce 4-bit masks.
 */
#include "settings/core/Key_Functions.h"

#include <QtGlobal>

namespace
{
// The feature an entry depends on. Never keeps an entry out of every shown list.
enum class Needs { Nothing, GPS, BT, WX, FM_Radio, Scramble, Noise_Cancel, Never };

struct Entry
{
    // Source text, marked for translation in the SHORTCUTS_SETTING_FORM context.
    const char *Text;
    Needs Need;
};

// The long-press list; the short-press list is the same without its entry 2.
constexpr int kLong_Only_Code = 2;
// The position in this array is the long-press code: 40 entries, codes 0..39. The short list
// therefore has codes 0..38.
const Entry kLong_Functions[] = {
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "无"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "声控"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "TBST发送"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "信标发送"), Needs::GPS},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "静噪关闭"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扰频"), Needs::Scramble},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "脱网"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "降噪"), Needs::Noise_Cancel},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "一键对频"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "功率切换"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "倒频"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "收音机开关"), Needs::FM_Radio},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "工作方式切换"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "紧急报警"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "APRS站点"), Needs::GPS},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "静噪等级"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "亚音频扫描"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS开关"), Needs::GPS},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS定位信息"), Needs::GPS},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS卫星信息"), Needs::GPS},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "蓝牙开关"), Needs::BT},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "区域选择"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描列表选择"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "频谱"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "复制到MR"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "监听"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "主题切换"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "自动中继"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描边界选择"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "收发模式切换"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "天气模式"), Needs::WX},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "信道模式切换"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "频率步进"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "蓝牙模式"), Needs::BT},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "差频模式"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描模式"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描驻留时间"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "跨段中转模式"), Needs::Nothing},
    {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "调试信息"), Needs::Never},
};
// The count comes from the array itself, so adding an entry updates both the long and the short
// count.
constexpr int kLong_Count = int(sizeof(kLong_Functions) / sizeof(kLong_Functions[0]));

const Entry *Find(Key_Press press, int code)
{
    // Short code 1 stays at entry 1, short code 2 maps to long entry 3, and the last short code,
    // 38, reaches entry 39.
    if (press == Key_Press::Short && code >= kLong_Only_Code)
        ++code;
    // A negative code or one past the list gives null.
    return code >= 0 && code < kLong_Count ? &kLong_Functions[code] : nullptr;
}

bool Offered(Needs need, const Function_Flags &f)
{
    switch (need) {
    case Needs::Nothing: return true;
    case Needs::GPS: return f.GPS;
    case Needs::BT: return f.BT;
    case Needs::WX: return f.WX;
    case Needs::FM_Radio: return f.FM_RADIO;
    case Needs::Scramble: return f.SCRAMBLE;
    case Needs::Noise_Cancel: return f.NOISE_CANCEL;
    case Needs::Never: return false;
    }
    // Reached only for a Needs value outside the enumerators; such an entry is not offered.
    return false;
}
}  // namespace

namespace Key_Functions
{
// A short press has one entry fewer: 39 against 40.
int Count(Key_Press press) { return press == Key_Press::Long ? kLong_Count : kLong_Count - 1; }

const char *Source_Text(Key_Press press, int code)
{
    const Entry *e = Find(press, code);
    // A code out of range gives null rather than text.
    return e ? e->Text : nullptr;
}

QList<int> Shown_Codes(Key_Press press, const Function_Flags &flags)
{
    QList<int> codes;
    // Find cannot return null here, because every code below Count maps into the array. The last
    // long entry needs Never, so it is left out whatever the flags are.
    for (int code = 0; code < Count(press); ++code)
        if (Offered(Find(press, code)->Need, flags))
            codes.append(code);
    return codes;
}

const QList<Key_Row> &Key_Rows()
{
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program. Offsets 16..21 alternate short and long presses, and 80..91 are all long.
    static const QList<Key_Row> rows = {
        {"comboBox_1", 16, Key_Press::Short},  {"comboBox_2", 17, Key_Press::Long},
        {"comboBox_3", 18, Key_Press::Short},  {"comboBox_4", 19, Key_Press::Long},
        {"comboBox_5", 20, Key_Press::Short},  {"comboBox_6", 21, Key_Press::Long},
        {"comboBox_10", 80, Key_Press::Long},  {"comboBox_11", 81, Key_Press::Long},
        {"comboBox_12", 82, Key_Press::Long},  {"comboBox_13", 83, Key_Press::Long},
        {"comboBox_14", 84, Key_Press::Long},  {"comboBox_15", 85, Key_Press::Long},
        {"comboBox_16", 86, Key_Press::Long},  {"comboBox_17", 87, Key_Press::Long},
        {"comboBox_18", 88, Key_Press::Long},  {"comboBox_19", 89, Key_Press::Long},
        {"comboBox_20", 90, Key_Press::Long},  {"comboBox_21", 91, Key_Press::Long},
    };
    return rows;
}

QList<const char *> Auto_Lock_Sources()
{
    return {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "关闭"), QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "打开")};
}

QList<const char *> Lock_Type_Sources()
{
    return {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "按键"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "编码器"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "按键+编码器"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "PTT"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "PTT+按键"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "PTT+编码器"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "PTT+编码器+按键")};
}

QList<const char *> Lock_Delay_Sources()
{
    return {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "3秒"),    QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "4秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "5秒"),    QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "6秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "7秒"),    QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "8秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "9秒"),    QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "10秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "11秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "12秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "13秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "14秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "15秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "20秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "25秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "30秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "35秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "40秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "45秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "50秒"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "55秒"),   QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "1分钟"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "2分钟"),  QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "3分钟"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "4分钟"),  QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "5分钟"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "6分钟"),  QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "7分钟"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "8分钟"),  QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "9分钟"),
            QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "10分钟")};
}

// Each field's limit is the last index of its list: 1, 6 and 30 for lists of 2, 7 and 31 texts.
QList<Field> Lock_Fields()
{
    // No fallback: a value beyond its list shows no choice and is stored back unchanged.
    return {Index_Field("comboBox_7", 32, int(Auto_Lock_Sources().size()) - 1),
            Index_Field("comboBox_9", 33, int(Lock_Type_Sources().size()) - 1),
            Index_Field("comboBox_8", 34, int(Lock_Delay_Sources().size()) - 1)};
}

QSet<int> Owned_Offsets()
{
    // The key rows and the band-mode byte are not Fields, so they are added one by one.
    QSet<int> owned = Owned_Bytes(Lock_Fields());
    for (const Key_Row &row : Key_Rows())
        owned.insert(row.Offset);
    owned.insert(kBand_Mode_Offset);
    return owned;
}

quint8 Band_Modes_Available(const Function_Flags &flags)
{
    // 0x05 is always set; VFO adds 0x02 and WX adds 0x08, so VFO without WX gives 0x07. Bit n is
    // set exactly when Shown_Work_Modes, given the same flags, lists code n.
    return quint8(0x05 | (flags.VFO ? 0x02 : 0) | (flags.WX ? 0x08 : 0));
}

// 0xFF gives all four bits, 0x0F. Any other value keeps only its low four bits, so 0x35 gives 0x05
// and 0xF0 gives 0.
quint8 Band_Mode_Mask_From_Stored(int stored) { return stored == 0xFF ? 0x0F : quint8(stored & 0x0F); }
}
