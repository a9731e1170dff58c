#pragma once
// Hex-text helpers: everything that moves between pages, frames and the image travels as
// hex text, two digits a byte, most significant digit first, bytes in address order.

#include <QString>

QString To_Hex_String(quint32 value, int width);
QString Byte_To_Hex_String(quint32 value, int width);
bool Get_Hex_Bit(const QString &hex, quint32 bit);
void Set_Hex_Bit(QString &hex, quint32 bit, bool on);
QString Reverse_Hex_Bytes(const QString &hex);
QString Latin1_To_Hex_String(const QString &text);
QString Hex_To_Local8Bit_String(const QString &hex);
QString Hex_To_Ucs4_String(const QString &hex);
QString Ucs4_To_Hex_String(const QString &text);
void Pad_Hex_Text(QString &hex, int length);
void Pad_Hex_Bytes(QString &hex, int bytes);
void Write_Hex_Field(QString &hex, int offset, int length, const QString &value);

// The value of one hex digit (either case), or -1 when the character is not one.
int Hex_Digit_Value(QChar ch);
