#pragma once
// The look of the tables and their menus, shared by the channel, list, signalling and APRS
// pages: the dark header sections with cyan text and the white right-button menu. The settings
// frame's own sheets are in Settings_Frame.h, the thin scroll bars in Table_Helpers.h.

#include <QString>

namespace Table_Style
{
// Header sections: dark with cyan text, white on black while checked. The paddings (px) are
// given for the plain and the checked section.
QString Header_Section_Style(int left, int right, int top, int bottom, int checked_left, int checked_right,
                             int checked_top, int checked_bottom);
QString Row_Header_Style();        // row numbers: 8 px left padding
QString Name_List_Header_Style();  // column titles of the name, edge and encoder tables: 10 px each side
// The same dark sections whose checked state keeps the plain padding, given as sheet text
// ("padding-left: 4px; padding-right: 4px;"): the channel tables' column headers.
QString Steady_Header_Style(const QString &padding);
// Black sections with cyan text and cyan edges, the rows' bottom edges and the columns' right
// edges fading in: the batch updater's device table.
QString Edged_Row_Header_Style();
QString Edged_Column_Header_Style();

// The right-button menu of the channel and member tables.
QString Context_Menu_Style();
// The same look for a list standing in a menu (the batch-add submenu), where hovering selects.
QString Context_Menu_List_Style();
}
