#pragma once
// The fixed item lists of the APRS block: an item's position is the byte the block stores. The
// tone lists are the same in every language; the others are translated (context "QObject") each
// time they are built, so they follow the language installed at the call.

#include <QStringList>

QStringList Get_Dcs_Code_List();
QStringList Get_Ctcss_Tone_List();
QStringList Get_None_List();
QStringList Get_Off_On_List();
QStringList Get_Tnc_Format_List();
QStringList Get_Tnc_Output_List();
