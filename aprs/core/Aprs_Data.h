#pragma once
// The decoded APRS settings: one record that the APRS container page holds and lends to its four
// pages to show and collect. Texts are display-ready (callsigns, MHz, degrees, altitude, path,
// comment); choices are item indexes, -1 for a combo box that had no current item; switches are
// flags. Aprs_Block_Codec.h moves the record to and from the image's APRS block.

#include <QString>
#include <array>

struct Aprs_Beacon_Channel
{
    QString Frequency_Text;  // MHz with six decimals; empty: channel not in use
    int Tx_Power = 0;        // 0 low, 1 medium, 2 high
    int Bandwidth = 0;       // 0 wide, 1 narrow
    int Tone_Type = 0;       // 0 none, 1 CTCSS, 2 DCS
    QString Tone_Value_Text; // the CTCSS tone, the DCS code or the "none" text
};

constexpr int kAprs_Beacon_Channel_Count = 8;

struct AprsData
{
    QString Own_Callsign;
    int Own_Ssid = 0;
    int Symbol_Table = 0;  // 0 primary "/", 1 alternate "\"
    int Symbol_Index = 0;  // symbol character is '!' + index
    bool Decode_Band_A = false;
    bool Decode_Band_B = false;
    bool Decode_Mic_E = false;
    bool Decode_Position = false;
    bool Decode_Weather = false;
    bool Decode_Object = false;
    bool Decode_Item = false;
    bool Decode_Status = false;
    bool Decode_Other = false;
    int Popup_Mic_E = 0;
    int Popup_Position = 0;
    int Popup_Weather = 0;
    int Popup_Object = 0;
    int Popup_Item = 0;
    int Popup_Status = 0;
    int Popup_Other = 0;
    bool Ring_Mic_E = false;
    bool Ring_Position = false;
    bool Ring_Weather = false;
    bool Ring_Object = false;
    bool Ring_Item = false;
    bool Ring_Status = false;
    bool Ring_Other = false;
    bool Decode_Crc_Check = false;
    QString Target_Callsign;
    int Target_Ssid = 0;
    std::array<Aprs_Beacon_Channel, kAprs_Beacon_Channel_Count> Beacon_Channels;
    int Beacon_Channel = 0;
    int Beacon_Type = 0;
    int Manual_Beacon_Mode = 0;
    int Auto_Beacon_Interval = 0;
    QString Latitude_Text;   // decimal degrees, six decimals, no sign
    QString Longitude_Text;
    QString Altitude_Text;   // one decimal, in the unit of Altitude_Unit
    int Latitude_Hemisphere = 0;   // 0 N, 1 S
    int Longitude_Hemisphere = 0;  // 0 E, 1 W
    int Altitude_Unit = 0;         // 0 feet, 1 metres
    int Tx_Preamble = 0;
    int Tx_End_Delay = 0;
    bool Side_Tone = false;
    int Manual_Beacon_Interval = 0;
    int Manual_Beacon_Band = 0;
    int Rf_Beacon = 0;
    QString Digi_Path_Text;  // entries joined with commas, a comma after the last
    QString Comment_Text;
    int Tnc_Usb_Output = 0;
    int Tnc_Usb_Format = 0;
    int Tnc_Spp_Output = 0;
    int Tnc_Spp_Format = 0;
    int Tnc_Ble_Output = 0;
    int Tnc_Ble_Format = 0;
    int Tnc_Usb_Input = 0;
    int Tnc_Spp_Input = 0;
    int Tnc_Ble_Input = 0;
};
