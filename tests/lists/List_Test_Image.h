#pragma once
// A small radio image for the list pages: the blocks they read and write, built in memory.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"

// One scan-edge record: name padded with `pad`, frequencies least significant byte first.
inline QByteArray Edge_Record(const QByteArray &name, quint32 low, quint32 high, int step, int mode,
                              char pad = '\0')
{
    QByteArray r(36, '\0');
    r.replace(0, name.size(), name);
    for (int i = name.size(); i < 24; ++i)
        r[i] = pad;
    qToLittleEndian<quint32>(low, r.data() + 24);
    qToLittleEndian<quint32>(high, r.data() + 28);
    r[32] = char(step);
    r[33] = char(mode);
    return r;
}

struct List_Test_Image
{
    DATA_FILE_READ_WRITE Image{QString()};

    List_Test_Image()
    {
        Put(Memory_Map::Channel_Records_Default.Addr, QByteArray(48 * 1000, char(0xFF)));
        Put(Memory_Map::Channel_Present_Bitmap.Addr, QByteArray(128, '\0'));
        Put(Memory_Map::Zone_CH_List_Table.Addr, QByteArray(8192, char(0xFF)));
        Put(Memory_Map::Scan_CH_List_Table.Addr, QByteArray(8192, char(0xFF)));
        Put(Memory_Map::Channel_Zone_Flags.Addr, QByteArray(4000, char(0xFF)));
        Put(Memory_Map::Channel_Scan_List_Flags.Addr, QByteArray(4000, char(0xFF)));
        Put(Memory_Map::Zone_Name_Table.Addr, QByteArray(768, '\0'));
        Put(Memory_Map::Band_Zone_Select_Block.Addr, QByteArray(512, '\0'));
        Put(Memory_Map::ScanList_Name_Table.Addr, QByteArray(768, '\0'));
        Put(Memory_Map::Band_Scan_Select_Block.Addr, QByteArray(512, '\0'));
        Put(Memory_Map::Scan_Edge_Block.Addr, DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());
    }

    void Put(int addr, const QByteArray &bytes) { Image.Write_Block_To_Ram(addr, bytes); }
    // Overwrites bytes inside the blocks made above.
    void Patch(int addr, const QByteArray &bytes)
    {
        Image.Write_String_To_Ram_File(addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes));
    }
    QByteArray Get(int addr, int count) { return Read_Bytes_From_Ram_File(&Image, addr, count); }
    DATA_FILE_READ_WRITE *operator&() { return &Image; }

    // A present memory channel with both frequencies, a name and mode/power/squelch bits.
    void Add_Channel(int channel, quint32 hz, const QByteArray &name, int mode = 0, int power = 0, int squelch = 0)
    {
        QByteArray record(48, '\0');
        qToBigEndian<quint32>(hz, record.data());
        qToBigEndian<quint32>(hz, record.data() + 4);
        record.replace(8, name.size(), name);
        record[37] = char(mode | (power << 3));
        record[38] = char(squelch << 2);
        record[47] = char(0xFF);
        Patch(Memory_Map::Channel_Records_Default.Addr + 48 * channel, record);
        QByteArray present = Get(Memory_Map::Channel_Present_Bitmap.Addr, 128);
        present[channel / 8] = char(present.at(channel / 8) | (1 << (channel % 8)));
        Patch(Memory_Map::Channel_Present_Bitmap.Addr, present);
    }

    // Slot values of one list (zone or scan list), the rest empty.
    void Set_List(int tableAddr, int list, const QList<int> &values)
    {
        QByteArray bytes(256, char(0xFF));
        for (int k = 0; k < values.size(); ++k)
            qToBigEndian<quint16>(quint16(values.at(k)), bytes.data() + 2 * k);
        Patch(tableAddr + 256 * list, bytes);
    }

    // Channel flag word: member of the given lists (stored inverted, least significant first).
    void Set_Flags(int flagsAddr, int channel, quint32 lists)
    {
        QByteArray word(4, '\0');
        qToLittleEndian<quint32>(~lists, word.data());
        Patch(flagsAddr + 4 * channel, word);
    }
};
