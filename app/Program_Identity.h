#pragma once
// The radio model and the program's version, as the title and the about dialog show them.
inline constexpr char kProgram_Model[] = "ZQ-37KD";
inline constexpr char kProgram_Version[] = "3.07.15";
