#pragma once
// The radio's power-on picture as a bitmap file: 16-bit RGB565 pixels behind the usual 54-byte
// header, rows stored bottom-up. The radio takes the whole file, header included.
//
//   offset  size  value
//   0       2     "BM"
//   2       4     file size (54 + pixel rows)
//   6       4     0
//   10      4     54, offset of the pixel rows
//   14      4     40, size of the information header
//   18      4     width
//   22      4     height, positive: the bottom row comes first
//   26      2     1 plane
//   28      2     16 bits per pixel
//   30      4     0, no compression (the radio expects no colour masks although the pixels are 5-6-5)
//   34      4     row stride x height
//   38..53        resolutions and colour counts, all 0
//
// Every number is least significant byte first, and so is every pixel.

#include <QByteArray>
#include <QVector>

// A picture as 32-bit ARGB values, row by row from the top, width values a row.
struct Argb_Picture
{
    int Width = 0;
    int Height = 0;
    QVector<quint32> Pixels;

    bool Is_Null() const { return Width <= 0 || Height <= 0 || Pixels.size() != qsizetype(Width) * Height; }
};

constexpr int Boot_Picture_Width = 240;
constexpr int Boot_Picture_Height = 320;
constexpr int Bmp_Header_Size = 54;

QByteArray Bmp_File_Header(quint32 file_size);
QByteArray Bmp_Info_Header(qint32 width, qint32 height);
// Low bits dropped without rounding; alpha ignored.
quint16 Argb_To_Rgb565(quint32 argb);
// The pixel rows, bottom row first, each padded with zero bytes to a multiple of 4.
QByteArray Image_To_Rgb565_Rows(const Argb_Picture &picture);
// The whole bitmap file; empty for a null picture.
QByteArray Boot_Picture_To_Bmp(const Argb_Picture &picture);
