/*
 * Builds the optional-function switches by reading each FUNCTION_* key under the SYSTEM_SETTING/
 * group from Sys_Config and turning its value into a bool.
 */
#include "settings/core/Page_Function_Flags.h"

#include "image/Sys_Config.h"

Function_Flags Read_Page_Function_Flags()
{
    // Every key is looked up as SYSTEM_SETTING/ followed by the name passed in, so each of the
    // seven switches below names only its own key.
    auto flag = [](const char *key) { return Sys_Config::Value(QStringLiteral("SYSTEM_SETTING/") + QLatin1String(key)).toBool(); };
    Function_Flags flags;
    flags.GPS = flag("FUNCTION_GPS");
    flags.BT = flag("FUNCTION_BT");
    flags.WX = flag("FUNCTION_WX");
    flags.FM_RADIO = flag("FUNCTION_FM_RADIO");
    flags.SCRAMBLE = flag("FUNCTION_SCRAMBLE");
    flags.VFO = flag("FUNCTION_VFO");
    flags.NOISE_CANCEL = flag("FUNCTION_NOISE_CANCEL");
    return flags;
}
