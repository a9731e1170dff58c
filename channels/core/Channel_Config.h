#pragma once
// The radio layout and limits a channel page works with, read from the settings file.

#include "image/Memory_Map.h"
#include <QtGlobal>

struct Channel_Config
{
    // Frequencies in Hz. The values below hold until the settings file is read; a key the file
    // lacks then reads as 0 (false for the flags).
    qint32 FREQ_LIMIT_LEFT = 108000000;
    qint32 FREQ_LIMIT_RIGHT = 585000000;
    qint32 OFFSET_FREQ_LIMIT_LEFT = 2500;
    qint32 OFFSET_FREQ_LIMIT_RIGHT = 100000000;
    qint32 FREQ_TX_LIMIT_LEFT_1 = 136000000;
    qint32 FREQ_TX_LIMIT_RIGHT_1 = 174000000;
    qint32 FREQ_TX_LIMIT_LEFT_2 = 400000000;
    qint32 FREQ_TX_LIMIT_RIGHT_2 = 470000000;
    qint32 CHANNEL_INFO_STORE_ADDR = Memory_Map::Channel_Records_Default.Addr;
    qint32 CHANNEL_INFO_EACH_LEN = 48;
    qint32 CHANNEL_MEM_COUNT = 1000;
    qint32 CHANNEL_VFO_COUNT = 2;
    qint32 CHANNEL_CALL_COUNT = 2;

    bool FUNCTION_GPS = false;
    bool FUNCTION_BT = false;
    bool FUNCTION_WX = false;
    bool FUNCTION_VFO = false;
    bool FUNCTION_FM_RADIO = false;
    bool FUNCTION_SCRAMBLE = false;

    // Reads every key above from "./Config/SYS_CONFIG.ini" (group SYSTEM_SETTING).
    void Load_Channel_Config();

    // The first record index and the row count of a page mode (0 memory, 1 VFO, 2 CALL);
    // an unknown mode has no rows.
    int First_Record_Of_Mode(int mode) const;
    int Row_Count_Of_Mode(int mode) const;
    int Total_Record_Count() const { return CHANNEL_MEM_COUNT + CHANNEL_VFO_COUNT + CHANNEL_CALL_COUNT; }
};
