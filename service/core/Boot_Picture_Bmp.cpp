/*
 * Builds the power-on bitmap file byte by byte: the 14-byte file header and 40-byte information
 * header are written field by field, least significant byte first, and the pixel rows are
 * converted from ARGB to RGB565 bottom row first into a zero-filled buffer. Boot_Picture_To_Bmp
 * joins the three, taking the file size from the row buffer's length plus the header size.
 */
#include "service/core/Boot_Picture_Bmp.h"

namespace
{
void Append_Le(QByteArray &out, quint32 value, int bytes)
{
    Q_ASSERT(bytes >= 1 && bytes <= 4);
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Two bytes a pixel, rounded up to a multiple of 4: width 240 gives 480, width 3 gives 6 rounded
// to 8.
int Row_Stride(int width) { return (2 * width + 3) / 4 * 4; }
}

QByteArray Bmp_File_Header(quint32 file_size)
{
    QByteArray out("BM");
    Append_Le(out, file_size, 4);
    Append_Le(out, 0, 4);
    Append_Le(out, Bmp_Header_Size, 4);
    return out;
}

QByteArray Bmp_Info_Header(qint32 width, qint32 height)
{
    QByteArray out;
    Append_Le(out, 40, 4);
    Append_Le(out, quint32(width), 4);
    Append_Le(out, quint32(height), 4);
    Append_Le(out, 1, 2);
    Append_Le(out, 16, 2);
    Append_Le(out, 0, 4);
    // For 240 by 320 this is 480 x 320 = 153600 bytes.
    Append_Le(out, quint32(Row_Stride(width)) * quint32(height), 4);
    out.append(16, '\0');  // resolutions, colours used, important colours: all 0
    return out;
}

quint16 Argb_To_Rgb565(quint32 argb)
{
    const quint32 r = (argb >> 16) & 0xFF;
    const quint32 g = (argb >> 8) & 0xFF;
    const quint32 b = argb & 0xFF;
    // For 0xFFFF8000: r = 255 >> 3 = 31, g = 128 >> 2 = 32, b = 0, giving 0xF800 | 0x0400 =
    // 0xFC00.
    return quint16(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

QByteArray Image_To_Rgb565_Rows(const Argb_Picture &picture)
{
    if (picture.Is_Null())
        return QByteArray();
    const int stride = Row_Stride(picture.Width);
    // Zero-filled, so the padding bytes behind each row need no writing.
    QByteArray out(stride * picture.Height, char(0));
    char *dst = out.data();
    // The source is read from its last row up while dst moves forward one stride a row, which
    // stores the rows bottom-up.
    for (int y = picture.Height - 1; y >= 0; --y, dst += stride) {
        const quint32 *row = picture.Pixels.constData() + qsizetype(y) * picture.Width;
        for (int x = 0; x < picture.Width; ++x) {
            const quint16 v = Argb_To_Rgb565(row[x]);
            dst[2 * x] = char(v & 0xFF);
            dst[2 * x + 1] = char(v >> 8);
        }
    }
    return out;
}

QByteArray Boot_Picture_To_Bmp(const Argb_Picture &picture)
{
    const QByteArray rows = Image_To_Rgb565_Rows(picture);
    if (rows.isEmpty())
        return QByteArray();
    // For 240 by 320: 153600 + 54 = 153654 bytes in the file-size field.
    return Bmp_File_Header(quint32(rows.size() + Bmp_Header_Size)) + Bmp_Info_Header(picture.Width, picture.Height)
        + rows;
}
