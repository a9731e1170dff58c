#pragma once
// The standard CTCSS tones (50, "67.0" to "254.1" Hz, one decimal) and DCS codes (104, "023" to
// "754", three octal digits) in ascending order. The radio stores a tone as its position in
// these lists, so every page and codec takes them from here; they are never translated.

#include <QStringList>

const QStringList &Standard_Ctcss_Tones();
const QStringList &Standard_Dcs_Codes();
