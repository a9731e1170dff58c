#pragma once
// The look of the settings form frame, shared by every settings-style page (function, display,
// sound, keys, signalling, GPS, FM radio, ...): the title bar, the group headers, the row labels
// and combo boxes, and the slim scroll bars. Forms may carry these sheets themselves; pages that
// build rows in code, and every page constructor for the scroll bars, take them from here so
// that each sheet lives in one place.

#include <QString>

class QScrollArea;

namespace Settings_Frame
{
QString Title_Label_Style();   // "|Page name|": bold white on the violet gradient
QString Group_Header_Style();  // "▼『Group』": white on a violet-to-white gradient
QString Row_Label_Style();     // cyan on dark grey, right-aligned by the label itself
QString Combo_Box_Style();     // black on white, no frame

// The scroll-bar sheets; the vertical one is a template whose top padding and top margin
// (in px) are filled in.
QString Vertical_Scroll_Bar_Style(int top_padding = 0, int top_margin = 0);
QString Horizontal_Scroll_Bar_Style();

// Gives both scroll bars of the area the frame's sheets (vertical with top padding/margin 0).
void Apply_Scroll_Bar_Styles(QScrollArea *area);
}
