/*
 * Supplies the fixed time-zone texts whose position is the value kept in the GPS time-zone byte.
 */
#include "features/core/Gps_Settings.h"

namespace Gps
{
const QStringList &Time_Zone_Texts()
{
    // The list is built once and shared. Index 0 is "UTC-12:00" and index 14 is "UTC", so
    // reordering it changes the meaning of stored bytes.
    static const QStringList texts = {
        "UTC-12:00", "UTC-11:00", "UTC-10:00", "UTC-09:30", "UTC-09:00", "UTC-08:00", "UTC-07:00", "UTC-06:00",
        "UTC-05:00", "UTC-04:00", "UTC-03:30", "UTC-03:00", "UTC-02:00", "UTC-01:00", "UTC",       "UTC+01:00",
        "UTC+02:00", "UTC+03:00", "UTC+03:30", "UTC+04:00", "UTC+04:30", "UTC+05:00", "UTC+05:30", "UTC+05:45",
        "UTC+06:00", "UTC+06:30", "UTC+07:00", "UTC+08:00", "UTC+09:00", "UTC+09:30", "UTC+10:00", "UTC+10:30",
        "UTC+11:00", "UTC+12:00", "UTC+12:45", "UTC+13:00", "UTC+14:00"};
    return texts;
}
}
