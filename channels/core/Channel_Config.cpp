/*
 * Fills the channel configuration from the settings store and answers where each page mode's
 * records start and how many rows it has. Load_Channel_Config overwrites every field, so a key the
 * store lacks becomes 0 or false rather than keeping its built-in default. The mode queries read
 * the counts as they stand when called, so they should run after loading.
 */
#include "channels/core/Channel_Config.h"

#include "image/Sys_Config.h"

void Channel_Config::Load_Channel_Config()
{
    auto value = [](const char *key) { return Sys_Config::Int(QStringLiteral("SYSTEM_SETTING/") + QLatin1String(key), 0); };
    auto flag = [](const char *key) { return Sys_Config::Bool(QStringLiteral("SYSTEM_SETTING/") + QLatin1String(key), false); };
    FREQ_LIMIT_LEFT = value("FREQ_LIMIT_LEFT");
    FREQ_LIMIT_RIGHT = value("FREQ_LIMIT_RIGHT");
    OFFSET_FREQ_LIMIT_LEFT = value("OFFSET_FREQ_LIMIT_LEFT");
    OFFSET_FREQ_LIMIT_RIGHT = value("OFFSET_FREQ_LIMIT_RIGHT");
    FREQ_TX_LIMIT_LEFT_1 = value("FREQ_TX_LIMIT_LEFT_1");
    FREQ_TX_LIMIT_LEFT_2 = value("FREQ_TX_LIMIT_LEFT_2");
    FREQ_TX_LIMIT_RIGHT_1 = value("FREQ_TX_LIMIT_RIGHT_1");
    FREQ_TX_LIMIT_RIGHT_2 = value("FREQ_TX_LIMIT_RIGHT_2");
    CHANNEL_INFO_STORE_ADDR = value("CHANNEL_INFO_STORE_ADDR");
    CHANNEL_INFO_EACH_LEN = value("CHANNEL_INFO_EACH_LEN");
    CHANNEL_MEM_COUNT = value("CHANNEL_MEM_COUNT");
    CHANNEL_VFO_COUNT = value("CHANNEL_VFO_COUNT");
    CHANNEL_CALL_COUNT = value("CHANNEL_CALL_COUNT");
    FUNCTION_GPS = flag("FUNCTION_GPS");
    FUNCTION_BT = flag("FUNCTION_BT");
    FUNCTION_WX = flag("FUNCTION_WX");
    FUNCTION_FM_RADIO = flag("FUNCTION_FM_RADIO");
    FUNCTION_SCRAMBLE = flag("FUNCTION_SCRAMBLE");
    FUNCTION_VFO = flag("FUNCTION_VFO");
}

// Records are laid out memory first, then VFO, then CALL: with counts 1000, 2 and 2, mode 1 starts
// at record 1000 and mode 2 at 1002. Mode 0 and unknown modes start at 0.
int Channel_Config::First_Record_Of_Mode(int mode) const
{
    switch (mode) {
    case 1: return CHANNEL_MEM_COUNT;
    case 2: return CHANNEL_MEM_COUNT + CHANNEL_VFO_COUNT;
    default: return 0;
    }
}

// Negative counts from the store are clamped to 0 so a page never gets a negative row count;
// First_Record_Of_Mode does not clamp.
int Channel_Config::Row_Count_Of_Mode(int mode) const
{
    switch (mode) {
    case 0: return qMax(0, CHANNEL_MEM_COUNT);
    case 1: return qMax(0, CHANNEL_VFO_COUNT);
    case 2: return qMax(0, CHANNEL_CALL_COUNT);
    default: return 0;
    }
}
