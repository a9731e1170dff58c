#pragma once
// The one rule for a name that a user types, pastes or imports (channels, zones, scan lists,
// scan edges and every later list of names): control characters never reach a name. A tab or
// line break inside a name would break the CSV lines it is exported to and reach the radio's
// display as raw control bytes.

#include <QString>

// A control character (C0, DEL, C1) or a line or paragraph separator.
bool Is_Name_Control_Char(QChar c);
// The name without control characters (C0, DEL, C1) and without line or paragraph separators.
QString Strip_Name_Control_Chars(const QString &name);

// The first `units` UTF-16 units of a name, one fewer where the cut would split a character
// that UTF-16 stores as two units: what an edit of that maximum length may show of it.
QString Cut_Name_Units(const QString &name, int units);
