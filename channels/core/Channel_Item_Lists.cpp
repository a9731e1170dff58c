/*
 * Builds the translated item lists of the channel table and maps each coded column to its list.
 * Channel_Tr looks texts up in the CHANNEL_INFO_FORM context, so Build_Item_Lists must run again
 * after a language change for the cell texts to follow it. The record codec stores an item's
 * position in these lists as its code, so the order of every literal list is part of the record
 * format.
 */
#include "channels/core/Channel_Item_Lists.h"
#include "image/Standard_Tones.h"

#include <QCoreApplication>

QString Channel_Tr(const char *source)
{
    return QCoreApplication::translate("CHANNEL_INFO_FORM", source);
}

static QStringList Translated(std::initializer_list<const char *> sources)
{
    QStringList list;
    list.reserve(int(sources.size()));
    for (const char *s : sources)
        list << Channel_Tr(s);
    return list;
}

void Channel_Item_Lists::Build_Item_Lists()
{
    Offset_Mode_List = Translated({"关闭", "负差频", "正差频", "收发分离"});
    Talkaround_Reverse_List = Translated({"关闭", "脱网", "倒频"});
    // A step's position here is its stored code. The FM list drops 8.33k, so from 8.33k on its
    // positions differ from Step_List's; the AM list keeps every step.
    Step_List = QStringList{"2.5k", "3.125K", "5k", "6.25k", "8.33k", "10k", "12.5k", "15k", "20k", "25k", "50k", "100k"};
    Step_List_FM = Step_List;
    Step_List_FM.removeAll(QStringLiteral("8.33k"));
    Step_List_AM = Step_List;
    Channel_Mode_List = Translated({"FM", "FM-N", "AM", "AM-N"});
    Channel_Mode_List_FM = Translated({"FM", "FM-N"});
    Tx_Power_List = Translated({"低功", "中功", "高功"});
    Rx_Only_List = Translated({"关闭", "只接收"});
    Busy_Lockout_List = Translated({"关闭", "中继", "载波"});
    Scan_Mark_List = Translated({"关闭", "跳过", "优先"});
    Ptt_Id_List = Translated({"关闭", "0", "1", "2", "3", "4", "5", "6", "7"});
    Scrambler_List = Translated({"关闭", "2700", "2800", "2900", "3000", "3100", "3200", "3300", "3400"});
    Compander_List = Translated({"关闭", "发射", "接收", "收发"});
    Squelch_Type_List = Translated({"载波", "数模亚音", "可选信令", "亚音和信令", "亚音或信令"});
    Tone_Encode_Type_List = Translated({"关闭", "模拟", "数字"});
    Tone_Decode_Type_List = Translated({"关闭", "模拟", "数字", "模拟反向", "数字反向"});
    // The tone and DCS lists come untranslated from the standard tables.
    Ctcss_Tone_List = Standard_Ctcss_Tones();
    Dcs_Code_List = Standard_Dcs_Codes();
    Dcs_Polarity_List = Translated({"正向", "发正收反", "发反收正", "反向"});
    Optional_Signal_List = Translated({"关闭", "DTMF", "2-TONE", "5-TONE"});
    // Cleared first because the loop appends; without it, a second build would double the list.
    Two_Tone_Decode_List.clear();
    for (int i = 0; i < 16; ++i)
        Two_Tone_Decode_List << QString::number(i);
    Aprs_Rx_List = Translated({"关闭", "打开", "打开(静音)"});
}

const QStringList *Channel_Item_Lists::List_Of_Column(int column) const
{
    using namespace Channel_Column;
    switch (column) {
    case Offset_Mode: return &Offset_Mode_List;
    case Talkaround: return &Talkaround_Reverse_List;
    case Step: return &Step_List;
    case Mode: return &Channel_Mode_List;
    case Power: return &Tx_Power_List;
    case Rx_Only: return &Rx_Only_List;
    case Busy_Lockout: return &Busy_Lockout_List;
    case Scan_Mark: return &Scan_Mark_List;
    case Scrambler: return &Scrambler_List;
    case Compander: return &Compander_List;
    case Squelch: return &Squelch_Type_List;
    case Tone_Encode_Type: return &Tone_Encode_Type_List;
    case Tone_Decode_Type: return &Tone_Decode_Type_List;
    case Encode_Tone:
    // Both tone columns give the CTCSS list here. The codec chooses the DCS list itself from the
    // row's tone type.
    case Decode_Tone: return &Ctcss_Tone_List;
    case Dcs_Polarity: return &Dcs_Polarity_List;
    case Signalling: return &Optional_Signal_List;
    case Ptt_Id: return &Ptt_Id_List;
    case Two_Tone: return &Two_Tone_Decode_List;
    case Aprs_Rx: return &Aprs_Rx_List;
    // Frequency, offset, name and the zone and scan-list columns have no list.
    default: return nullptr;
    }
}
