#pragma once
// The radio's own on-screen menu as the radio menu page shows it: 174 entries, each owning one
// bit of Radio_Menu_Bitmap (bit b is bit b % 8 of byte b / 8; 1 = the radio offers the entry).
// The radio reads the bitmap, so the bit of every entry is fixed. Inner entries own a bit of
// their own like the leaves. Texts are translation sources of the context "OPTION_MENU_FORM";
// some end in spaces, which belong to them.

#include <QList>

struct Radio_Menu_Entry
{
    int Bit;
    int Parent;  // the parent's bit; -1 for the root
    const char *Text;
    bool Hidden;  // kept in the tree and the bitmap, never shown
};

namespace Radio_Menu
{
inline constexpr const char *kContext = "OPTION_MENU_FORM";
inline constexpr int kEntry_Count = 174;  // bits 0..173; the bits above belong to no entry

// Every entry in build order: each is created as the last child of its parent, so within a
// parent this is the order on screen.
const QList<Radio_Menu_Entry> &Entries();
}
