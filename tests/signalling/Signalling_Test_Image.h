#pragma once
// A small image holding the three signalling blocks, and random blocks to fill them with.

#include <QByteArray>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"

struct Signalling_Test_Image
{
    DATA_FILE_READ_WRITE Image{QString()};

    Signalling_Test_Image()
    {
        for (const Memory_Block &block : {Memory_Map::Dtmf_Block, Memory_Map::Two_Tone_Block, Memory_Map::Five_Tone_Block})
            Image.Write_Block_To_Ram(block.Addr, QByteArray(block.Len, char(0xFF)));
    }
    DATA_FILE_READ_WRITE *operator&() { return &Image; }

    void Put(const Memory_Block &block, const QByteArray &bytes, int at = 0)
    {
        Image.Write_String_To_Ram_File(block.Addr + at, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes));
    }
    // Hex text as given, letter case included.
    void Put_Hex(const Memory_Block &block, const QString &hex) { Image.Write_String_To_Ram_File(block.Addr, hex); }
    QByteArray Get(const Memory_Block &block) { return Read_Bytes_From_Ram_File(&Image, block.Addr, block.Len); }
    QString Hex(const Memory_Block &block) { return Read_String_From_Ram_File(&Image, block.Addr, block.Len); }
};

// Random bytes as hex text in which about half the letters are lower case.
inline QString Random_Mixed_Case_Hex(QRandomGenerator &random, int size, QByteArray *bytes)
{
    bytes->resize(size);
    QString hex;
    for (int i = 0; i < size; ++i) {
        (*bytes)[i] = char(random.bounded(256));
        QString pair = QString::asprintf("%02X", quint8(bytes->at(i)));
        if (random.bounded(2))
            pair = pair.toLower();
        hex += pair;
    }
    return hex;
}

// Offsets of a block that a set does not hold.
inline QList<int> Unowned(const QSet<int> &owned, int size)
{
    QList<int> rest;
    for (int i = 0; i < size; ++i)
        if (!owned.contains(i))
            rest.append(i);
    return rest;
}
