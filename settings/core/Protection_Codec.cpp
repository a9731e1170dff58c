/*
 * Converts the protection flags and the two 8-byte passwords between a Block_View and
 * Protection_Values. Read keeps the raw password bytes next to the text. Write uses
 * Password_Field, so a password whose text is unchanged goes back byte for byte, and only an
 * edited one is encoded again.
 */
#include "settings/core/Protection_Codec.h"

namespace
{
QByteArray Held_Bytes(const Block_View &view, int offset, int count)
{
    // Clamps the count to what the view holds: in a 250-byte view, offset 248 with count 8 gives 2
    // bytes, and an offset past the end gives 0.
    const int held = qBound(0, view.Size() - offset, count);
    return view.Bytes(offset, held);
}
}

namespace Protection_Codec
{
QString Password_Text(const QByteArray &stored)
{
    QByteArray kept;
    for (char c : stored)
        if (quint8(c) != 0xFF)
            kept.append(c);
    return QString::fromLatin1(kept);
}

QByteArray Password_Bytes(const QString &text)
{
    QByteArray bytes = text.left(kPassword_Bytes).toLatin1();  // unrepresentable characters give '?'
    bytes.append(QByteArray(kPassword_Bytes - bytes.size(), char(0xFF)));
    return bytes;
}

QByteArray Password_Field(const QString &text, const QByteArray &stored)
{
    // The stored bytes are reused only when they are a full 8 bytes and read back as the same
    // text; bytes cut short by a small view are encoded again and padded with 0xFF.
    if (stored.size() == kPassword_Bytes && Password_Text(stored) == text)
        return stored;
    return Password_Bytes(text);
}

Protection_Values Read(const Block_View &view)
{
    Protection_Values v;
    v.Read_Protect = view.Holds(kRead_Flag) && view.Byte(kRead_Flag) == 0x01;
    v.Write_Protect = view.Holds(kWrite_Flag) && view.Byte(kWrite_Flag) == 0x01;
    v.Read_Stored = Held_Bytes(view, kRead_Password, kPassword_Bytes);
    v.Write_Stored = Held_Bytes(view, kWrite_Password, kPassword_Bytes);
    v.Read_Password = Password_Text(v.Read_Stored);
    v.Write_Password = Password_Text(v.Write_Stored);
    return v;
}

void Write(Block_View &view, const Protection_Values &v)
{
    view.Set_Byte(kRead_Flag, v.Read_Protect ? 0x01 : 0xFF);
    view.Set_Byte(kWrite_Flag, v.Write_Protect ? 0x01 : 0xFF);
    view.Set_Bytes(kRead_Password, Password_Field(v.Read_Password, v.Read_Stored));
    view.Set_Bytes(kWrite_Password, Password_Field(v.Write_Password, v.Write_Stored));
}

QSet<int> Owned_Offsets()
{
    QSet<int> owned;
    // The passwords follow the flags directly, so this one range covers 238 through 255: both
    // flags and both passwords.
    for (int i = kRead_Flag; i < kWrite_Password + kPassword_Bytes; ++i)
        owned.insert(i);
    return owned;
}
}
