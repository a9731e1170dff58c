#pragma once
// The programmable key functions and key-lock lists of the key settings page, and the '#'-key
// work-mode mask.
//
// A key function is stored as its position ("code") in a fixed full list; the long-press list
// has one more entry than the short-press list, so from that entry on a long code is the short
// code plus one. The radio variant's optional functions only decide which codes a combo box
// offers; a stored code never depends on them or on the language. Texts are the translation
// sources of the context "SHORTCUTS_SETTING_FORM".

#include "pages/Function_Flags.h"
#include "image/Field_Table.h"

#include <QList>
#include <QSet>

enum class Key_Press { Short, Long };

// One key row of the page: its combo box and the byte that holds its code.
struct Key_Row
{
    const char *Combo;
    int Offset;  // in General_Settings_Block
    Key_Press Press;
};

namespace Key_Functions
{
inline constexpr const char *kContext = "SHORTCUTS_SETTING_FORM";
inline constexpr int kNone_Code = 0;  // "无", first in every list
inline constexpr int kBand_Mode_Offset = 187;

int Count(Key_Press press);                       // entries of the full list: 39 short, 40 long
const char *Source_Text(Key_Press press, int code);  // null beyond the list
// The codes a combo box offers, in full-list order: the full list less the functions the
// variant lacks and the debug entry, which is never offered.
QList<int> Shown_Codes(Key_Press press, const Function_Flags &flags);

const QList<Key_Row> &Key_Rows();  // in the order the page loads and stores them
QList<Field> Lock_Fields();        // automatic lock, lock type, lock delay (stored as positions)
QList<const char *> Auto_Lock_Sources();
QList<const char *> Lock_Type_Sources();
QList<const char *> Lock_Delay_Sources();

// Every byte of General_Settings_Block the key page owns.
QSet<int> Owned_Offsets();

// '#'-key work modes, one bit each: memory 0, frequency (VFO) 1, call 2, weather (WX) 3.
quint8 Band_Modes_Available(const Function_Flags &flags);
quint8 Band_Mode_Mask_From_Stored(int stored);  // an erased byte means every mode
}
