#pragma once
// The radio's programming protection: bytes 238-255 of General_Settings_Block.
//   238  read protection on  (0x01 on; anything else off, stored back as 0xFF)
//   239  write protection on (as 238)
//   240-247 read password, 248-255 write password: one Latin-1 byte a character, then 0xFF
// Passwords are read and written with the one codec (Latin-1); only whole 0xFF bytes are
// padding. A password the user did not edit goes back with the bytes it was read from.

#include "image/Block_View.h"

#include <QByteArray>
#include <QSet>
#include <QString>

struct Protection_Values
{
    bool Read_Protect = false;
    bool Write_Protect = false;
    QString Read_Password;
    QString Write_Password;
    QByteArray Read_Stored;  // the password bytes as read (at most 8), for unedited write-back
    QByteArray Write_Stored;
};

namespace Protection_Codec
{
inline constexpr int kRead_Flag = 238;
inline constexpr int kWrite_Flag = 239;
inline constexpr int kRead_Password = 240;
inline constexpr int kWrite_Password = 248;
inline constexpr int kPassword_Bytes = 8;

QString Password_Text(const QByteArray &stored);  // Latin-1 of the bytes, 0xFF bytes left out
QByteArray Password_Bytes(const QString &text);   // Latin-1 ('?' outside it), cut to 8, 0xFF-padded
// What to write for a password field: the stored bytes while the text is what they read as.
QByteArray Password_Field(const QString &text, const QByteArray &stored);

// Bytes the view does not hold read as off and empty.
Protection_Values Read(const Block_View &view);
void Write(Block_View &view, const Protection_Values &values);

QSet<int> Owned_Offsets();
}
