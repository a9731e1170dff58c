#pragma once
// The two APRS symbol tables (primary "/", alternate "\"), 94 symbols each: symbol i has the
// character '!' + i. A name reads "code:index description", the same in every language.
// Every symbol has a 64 x 64 picture in the program's resources, "No Symbol" entries included.

#include <QString>
#include <QStringList>

constexpr int kAprs_Symbol_Count = 94;

const QStringList &Aprs_Primary_Symbol_Names();
const QStringList &Aprs_Alternate_Symbol_Names();

// Resource path of the picture of a symbol; table 0 is the primary set, any other value the
// alternate one. An index outside 0-93 names no picture.
QString Aprs_Symbol_Picture_Path(int table, int index);
