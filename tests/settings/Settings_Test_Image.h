#pragma once
// A radio image holding the two shared settings blocks, for the settings pages' tests.

#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"

#include <QRandomGenerator>

struct Settings_Test_Image
{
    DATA_FILE_READ_WRITE Image{QString()};

    explicit Settings_Test_Image(char fill = '\0')
    {
        Image.Write_Block_To_Ram(Memory_Map::Radio_State_Block.Addr, QByteArray(Memory_Map::Radio_State_Block.Len, fill));
        Image.Write_Block_To_Ram(Memory_Map::General_Settings_Block.Addr,
                                 QByteArray(Memory_Map::General_Settings_Block.Len, fill));
    }

    // Random bytes in both blocks; about a third of the letters written in lower case, which
    // the pages must pass through (as upper case) without taking them for other values.
    void Randomise(quint32 seed)
    {
        QRandomGenerator random(seed);
        for (const Memory_Block &block : {Memory_Map::Radio_State_Block, Memory_Map::General_Settings_Block}) {
            QString hex;
            for (int i = 0; i < block.Len; ++i) {
                QString pair = QStringLiteral("%1").arg(random.bounded(256), 2, 16, QLatin1Char('0')).toUpper();
                if (random.bounded(3) == 0)
                    pair = pair.toLower();
                hex += pair;
            }
            Image.Write_String_To_Ram_File(block.Addr, hex);
        }
    }

    QString Hex(const Memory_Block &block) { return Read_String_From_Ram_File(&Image, block.Addr, block.Len); }
    int Byte(const Memory_Block &block, int offset)
    {
        return Read_String_From_Ram_File(&Image, block.Addr + offset, 1).toInt(nullptr, 16);
    }
    void Set(const Memory_Block &block, int offset, const QByteArray &bytes)
    {
        Image.Write_String_To_Ram_File(block.Addr + offset, QString::fromLatin1(bytes.toHex()));
    }
    QByteArray Bytes(const Memory_Block &block, int offset, int count)
    {
        return Read_Bytes_From_Ram_File(&Image, block.Addr + offset, count);
    }
    DATA_FILE_READ_WRITE *operator&() { return &Image; }
};
