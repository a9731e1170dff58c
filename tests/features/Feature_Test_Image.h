#pragma once
// A small image for the feature pages: the shared settings blocks, the FM presets and the
// blocks the spectrum rules read, built in memory.

#include "features/core/Spectrum_Rules.h"
#include "image/Memory_Map.h"
#include "tests/lists/List_Test_Image.h"

#include <QRandomGenerator>

struct Feature_Test_Image : List_Test_Image
{
    Feature_Test_Image()
    {
        for (const Memory_Block &block : {Memory_Map::FM_Radio_CH_Records, Memory_Map::FM_Radio_CH_Present_Bitmap,
                                          Memory_Map::Radio_State_Block, Memory_Map::General_Settings_Block})
            Put(block.Addr, QByteArray(block.Len, char(0xFF)));
    }

    QByteArray Block(const Memory_Block &block) { return Get(block.Addr, block.Len); }
    void Set_Block(const Memory_Block &block, const QByteArray &bytes) { Patch(block.Addr, bytes); }
    void Patch_In(const Memory_Block &block, int offset, const QByteArray &bytes) { Patch(block.Addr + offset, bytes); }

    // Random bytes, some of them written with lower-case digits, as a radio image may hold them.
    void Randomise(const Memory_Block &block, QRandomGenerator &random)
    {
        QByteArray bytes(block.Len, '\0');
        for (char &b : bytes)
            b = char(random.bounded(256));
        QString hex = DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes);
        for (int i = 0; i < hex.size(); i += 7)
            hex[i] = hex[i].toLower();
        Image.Write_String_To_Ram_File(block.Addr, hex);
    }
    QString Hex(const Memory_Block &block) { return Read_String_From_Ram_File(&Image, block.Addr, block.Len); }

    void Set_Edge(int index, const QByteArray &name, quint32 low, quint32 high, int step, int mode)
    {
        Patch(Memory_Map::Scan_Edge_Block.Addr + 16 + 36 * index, Edge_Record(name, low, high, step, mode, char(0xFF)));
    }
    void Set_List_Name(const Memory_Block &table, int index, const QByteArray &name, char pad = '\0')
    {
        QByteArray field(24, pad);
        field.replace(0, name.size(), name);
        Patch(table.Addr + 24 * index, field);
    }
};
