#pragma once
// APRS blocks for the tests: bytes in, a block view or an image holding the block out.

#include "image/Block_View.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"

#include <QByteArray>
#include <QRandomGenerator>

inline QByteArray Hex_Bytes(const char *hex) { return QByteArray::fromHex(hex); }

inline Block_View View_Of(const QByteArray &bytes)
{
    return Block_View(DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes).toUpper());
}

inline QByteArray Bytes_Of(const Block_View &view) { return QByteArray::fromHex(view.Hex().toLatin1()); }

inline QByteArray With(QByteArray block, int offset, const QByteArray &bytes)
{
    block.replace(offset, bytes.size(), bytes);
    return block;
}

inline QByteArray Filled_Block(char fill) { return QByteArray(Memory_Map::Aprs_Block.Len, fill); }

inline QByteArray Random_Block(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(Memory_Map::Aprs_Block.Len, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The byte ranges no APRS page reads or writes.
inline bool Foreign_Bytes_Equal(const QByteArray &a, const QByteArray &b)
{
    const int ranges[][2] = {{120, 199}, {235, 254}, {312, 511}, {585, 1023}};
    for (const auto &range : ranges)
        if (a.mid(range[0], range[1] - range[0] + 1) != b.mid(range[0], range[1] - range[0] + 1))
            return false;
    return true;
}

// An image holding the APRS block (and nothing else).
struct Aprs_Test_Image
{
    DATA_FILE_READ_WRITE Image{QString()};
    explicit Aprs_Test_Image(const QByteArray &block) { Image.Write_Block_To_Ram(Memory_Map::Aprs_Block.Addr, block); }
    QByteArray Block() { return Read_Bytes_From_Ram_File(&Image, Memory_Map::Aprs_Block.Addr, Memory_Map::Aprs_Block.Len); }
    DATA_FILE_READ_WRITE *operator&() { return &Image; }
};
