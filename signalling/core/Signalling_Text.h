#pragma once
// The text fields of the three signalling blocks: one character a byte from the field's first
// byte, the rest of the field 0x00. There is no terminator: a decoder keeps the bytes of its
// character set wherever they stand and skips every other byte (0x00 fill, 0xFF of an erased
// block, lower-case letters). The encoder always gives exactly the field's width, cutting a
// longer text, so no text can shift the fields that follow it.

#include <QByteArray>
#include <QString>

#include "image/Field_Table.h"

// Codes: "0"-"9", "A"-"F", "*" and "#".
QString Code_Text_From_Bytes(const QByteArray &bytes);
// Names: every byte from 0x01 to 0x7E.
QString Ascii_Text_From_Bytes(const QByteArray &bytes);
// One byte a character (a character beyond Latin-1 as "?"), cut or padded with 0x00 to width.
QByteArray Text_To_Padded_Bytes(const QString &text, int width);

// The same on hex text, two digits a byte; a pair that is not hexadecimal reads as 0x00.
QString Code_Text_From_Hex(const QString &hex);
QString Ascii_Text_From_Hex(const QString &hex);
QString Text_To_Padded_Hex(const QString &text, int width);  // upper-case digits, 2 x width of them

// Field-table codecs of the signalling pages.
extern const Text_Codec Dtmf_Code_Codec;       // edited codes upper-cased, E to "*", F to "#"
extern const Text_Codec Five_Tone_Code_Codec;  // codes upper-cased on every store (E, F are digits)
extern const Text_Codec Ascii_Name_Codec;      // names as typed
