/*
 * Four fixed edits to the image before saving: the two VFO records are copied to their second
 * locations, listed bytes of the radio-state block are zeroed, ten weather records are written
 * from a table, and one block is filled with FF bytes. All of them go through the image's hex-text
 * interface, two characters per byte, and write capital hex.
 */
#include "image/Memory_Map.h"
#include "app/core/Image_Fixups.h"

#include "image/Data_File_Read_Write.h"

#include <QString>

namespace
{
constexpr int kVfoRecordA = Memory_Map::Vfo_Record_A.Addr;
constexpr int kVfoRecordB = Memory_Map::Vfo_Record_B.Addr;
constexpr int kVfoCopyA = Memory_Map::Vfo_Copy_A.Addr;
constexpr int kVfoCopyB = Memory_Map::Vfo_Copy_B.Addr;
constexpr int kRecordBytes = 48;
constexpr int kWeatherRecords = Memory_Map::Weather_Records.Addr;
constexpr int kRadioStateBlock = Memory_Map::Radio_State_Block.Addr;
constexpr int kRadioStateBytes = Memory_Map::Radio_State_Block.Len;
constexpr int kBlankBlock = Memory_Map::Blank_Block.Addr;
constexpr int kBlankBytes = Memory_Map::Blank_Block.Len;

// Offset and Width count bytes from the start of the radio-state block; the hex text doubles both.
struct Cleared_Field
{
    int Offset;
    int Width;
};
// Runtime fields of the radio-state block that no page shows; cleared before every save.
constexpr Cleared_Field kClearedFields[] = {{5, 1}, {6, 1}, {10, 2}, {12, 2}, {14, 2}, {16, 1}, {17, 1}, {23, 1}};

struct Weather_Channel
{
    const char *Frequency_Hex;  // RX = TX, most significant byte first
    const char *Name;
};
constexpr Weather_Channel kWeatherChannels[] = {
    {"09B050F0", "WX-01"}, {"09AE0700", "WX-02"}, {"09AF2BF8", "WX-03"}, {"09AE68A8", "WX-04"},
    {"09AECA50", "WX-05"}, {"09AF8DA0", "WX-06"}, {"09AFEF48", "WX-07"}, {"09A29550", "WX-08"},
    {"09A47D98", "WX-09"}, {"09BB60F8", "WX-10"},
};

QString Weather_Records_Hex()
{
    QString hex;
    for (const Weather_Channel &channel : kWeatherChannels) {
        const QString frequency = QString::fromLatin1(channel.Frequency_Hex);
        QString name = QString::fromLatin1(QByteArray(channel.Name).toHex().toUpper());
        // Pads the name's hex to 48 characters, that is 24 bytes: "WX-01" gives 10 hex characters
        // followed by 38 zeros.
        name += QString(2 * 24 - name.size(), QLatin1Char('0'));
        // Each record is two 4-byte frequencies, 24 name bytes, 4 more bytes and 12 fixed bytes,
        // 48 in all, so the ten channels give 480 bytes of hex.
        hex += frequency + frequency + name + QStringLiteral("000927C0") + QStringLiteral("102000000000" "00FF00FFFEFF");
    }
    return hex;
}
}

void Copy_Vfo_Records(DATA_FILE_READ_WRITE *image)
{
    const QString first = Read_String_From_Ram_File(image, kVfoRecordA, kRecordBytes);
    const QString second = Read_String_From_Ram_File(image, kVfoRecordB, kRecordBytes);
    image->Write_String_To_Ram_File(kVfoCopyA, first.toUpper());
    image->Write_String_To_Ram_File(kVfoCopyB, second.toUpper());
}

void Clear_Status_Fields(DATA_FILE_READ_WRITE *image)
{
    QString block = Read_String_From_Ram_File(image, kRadioStateBlock, kRadioStateBytes);
    for (const Cleared_Field &field : kClearedFields)
        if (2 * (field.Offset + field.Width) <= block.size())
            block.replace(2 * field.Offset, 2 * field.Width, QString(2 * field.Width, QLatin1Char('0')));
    image->Write_String_To_Ram_File(kRadioStateBlock, block.toUpper());
}

void Write_Weather_Channels(DATA_FILE_READ_WRITE *image)
{
    image->Write_String_To_Ram_File(kWeatherRecords, Weather_Records_Hex());
}

void Fill_Block_20000(DATA_FILE_READ_WRITE *image)
{
    // Two 'F' characters per byte set every byte of the block to FF.
    image->Write_String_To_Ram_File(kBlankBlock, QString(2 * kBlankBytes, QLatin1Char('F')));
}

void Apply_Image_Fixups(DATA_FILE_READ_WRITE *image)
{
    Copy_Vfo_Records(image);
    Clear_Status_Fields(image);
    Write_Weather_Channels(image);
    Fill_Block_20000(image);
}
