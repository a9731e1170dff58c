#pragma once
// The radio's identification reply as the radio-information page shows it: model, software,
// picture and language versions, hardware version and serial number, at positions that depend
// on the length of the reply and on the length of the model name.

#include <QString>

struct Radio_Identification
{
    QString Model;
    QString Serial_Number;
    QString Hardware_Version;
    QString Software_Version;
    QString Picture_Version;
    QString Language_Version;
};

// Takes a notice of the transfer ("RX_Frame:" and the decoded identification frame). False, and
// nothing filled, for any other text; otherwise the fields the reply's form carries, the others empty.
bool Decode_Radio_Identification(const QString &notice, Radio_Identification *info);

// Three hex bytes (major, minor, patch) as "1.02.03"; 5 digits or fewer give empty text, and a
// text that does not read as hex is returned as it stands.
QString Format_Version_Text(const QString &hex);
