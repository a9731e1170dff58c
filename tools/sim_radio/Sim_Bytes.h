#pragma once
// Big-endian fields of the simulated radio's frames, as the radio and its bootloader send them.
// A read past the end of the data stops at the last byte it has.

#include <QByteArray>

inline QByteArray Big_Endian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

inline quint32 Read_Big_Endian(const QByteArray &data, int pos, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes && pos + i < data.size(); ++i)
        value = (value << 8) | quint8(data.at(pos + i));
    return value;
}
