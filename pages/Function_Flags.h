#pragma once
// The optional functions of the radio variant, as handed to the pages.

#include "image/Sys_Config.h"

#include <QString>

struct Function_Flags
{
    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;
    bool NOISE_CANCEL = false;
};

// The seven switches of the settings file; an absent switch is off.
inline Function_Flags Function_Flags_From_Settings()
{
    const auto on = [](const char *name) { return Sys_Config::Bool(QStringLiteral("SYSTEM_SETTING/") + QLatin1String(name)); };
    return {on("FUNCTION_GPS"), on("FUNCTION_BT"),       on("FUNCTION_WX"),          on("FUNCTION_FM_RADIO"),
            on("FUNCTION_SCRAMBLE"), on("FUNCTION_VFO"), on("FUNCTION_NOISE_CANCEL")};
}
