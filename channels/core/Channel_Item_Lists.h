#pragma once
// The item lists of the channel table: one list of cell texts per coded column. An entry's
// position is the value stored in the channel record. Most lists are translated, so the cell
// texts follow the language; the step, tone, DCS and 2TONE lists are the same in every language.

#include <QStringList>

// Columns of the channel table (logical numbers; every page addresses cells by them).
namespace Channel_Column
{
enum : int {
    Rx = 0, Tx, Name, Offset_Mode, Offset, Talkaround, Step, Mode, Power, Rx_Only, Busy_Lockout,
    Scan_Mark, Scrambler, Compander, Squelch, Tone_Encode_Type, Tone_Decode_Type, Encode_Tone,
    Decode_Tone, Dcs_Polarity, Signalling, Ptt_Id, Two_Tone, Aprs_Rx, Zones, Scan_Lists,
    Count
};
}

struct Channel_Item_Lists
{
    QStringList Offset_Mode_List;
    QStringList Talkaround_Reverse_List;
    QStringList Step_List;
    QStringList Step_List_FM;
    QStringList Step_List_AM;
    QStringList Channel_Mode_List;
    QStringList Channel_Mode_List_FM;
    QStringList Tx_Power_List;
    QStringList Rx_Only_List;
    QStringList Busy_Lockout_List;
    QStringList Scan_Mark_List;
    QStringList Ptt_Id_List;
    QStringList Scrambler_List;
    QStringList Compander_List;
    QStringList Squelch_Type_List;
    QStringList Tone_Encode_Type_List;
    QStringList Tone_Decode_Type_List;
    QStringList Ctcss_Tone_List;
    QStringList Dcs_Code_List;
    QStringList Dcs_Polarity_List;
    QStringList Optional_Signal_List;
    QStringList Two_Tone_Decode_List;
    QStringList Aprs_Rx_List;

    // Rebuilds every list in the current language (translation context "CHANNEL_INFO_FORM").
    void Build_Item_Lists();

    // The list of a coded column, or null for the frequency, name and membership columns.
    // The tone columns give the CTCSS list; their DCS variant depends on the row's tone type.
    const QStringList *List_Of_Column(int column) const;
};

// Translated in the channel page's context.
QString Channel_Tr(const char *source);
