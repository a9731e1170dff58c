#pragma once
// The GPS settings in General_Settings_Block: byte 1 the switch, byte 2 the satellite systems,
// byte 3 the time zone (an index into Time_Zone_Texts).
//
// Byte 2 holds a set of systems minus 1, so the seven non-empty sets are 0..6: bit 0 GPS,
// bit 1 BeiDou, bit 2 GLONASS. Bits above these are ignored when reading.

#include <QStringList>

namespace Gps
{
constexpr int Switch_Offset = 1;
constexpr int Systems_Offset = 2;
constexpr int Time_Zone_Offset = 3;

enum System_Bit { Gps_System = 1, BeiDou_System = 2, Glonass_System = 4 };

inline int Systems_From_Byte(int stored) { return (stored + 1) & 7; }
// -1 for the empty set, which has no stored form.
inline int Byte_From_Systems(int systems) { return (systems & 7) - 1; }

const QStringList &Time_Zone_Texts();  // 37 texts, "UTC-12:00" .. "UTC+14:00", not translated
}
