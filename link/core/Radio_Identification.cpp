/*
 * Decodes an identification notice: strips the "RX_Frame:" prefix, finds the model name's length
 * from the first 0x5F byte, picks the reply's layout by the length of its hex text, and turns byte
 * ranges into text. Every field position is offset by that model length m, so one scan serves all
 * three layouts. Format_Version_Text turns three version bytes into a dotted number.
 */
#include "link/core/Radio_Identification.h"

#include "image/Block_View.h"
#include "image/Hex_Text.h"

namespace
{
// The hex digits of bytes first..last of the frame; a range past the end takes what is there.
QString Bytes(const QString &hex, int first, int last) { return hex.mid(2 * first, 2 * (last - first + 1)); }
}

QString Format_Version_Text(const QString &hex)
{
    // Three bytes need six digits.
    if (hex.size() <= 5)
        return QString();
    const Block_View view(hex);
    if (!view.Is_Hex_Byte(0) || !view.Is_Hex_Byte(1) || !view.Is_Hex_Byte(2))
        return hex;
    return QStringLiteral("%1.%2.%3")
        .arg(view.Byte(0))
        .arg(view.Byte(1), 2, 10, QLatin1Char('0'))
        .arg(view.Byte(2), 2, 10, QLatin1Char('0'));
}

bool Decode_Radio_Identification(const QString &notice, Radio_Identification *info)
{
    if (!notice.startsWith(QLatin1String("RX_Frame:FEEFEEE1")))
        return false;
    *info = Radio_Identification();
    QString hex = notice;
    hex.remove(QStringLiteral("RX_Frame:"));
    const int length = int(hex.size());
    const int n = length / 2;

    // m is the model name's length in bytes. The first 0x5F among bytes 4..19 ends the model;
    // found at byte 4, or not found, m stays 7. Example: 0x5F at byte 10 gives m = 6, model bytes
    // 4..9.
    int m = 7;
    const Block_View frame(hex);
    for (int i = 4; i < n && i <= 19; ++i) {
        if (frame.Byte(i) == 0x5F) {
            m = i == 4 ? 7 : i - 4;
            break;
        }
    }

    // The lengths count hex digits: 84 is the short form (model and software only), 170..175 the
    // medium form and 176 or more the full form. Any other length returns true with every field
    // empty.
    const bool full = length >= 176;
    const bool medium = length >= 170 && length <= 175;
    if (length != 84 && !full && !medium)
        return true;
    info->Model = Hex_To_Local8Bit_String(Bytes(hex, 4, 3 + m));
    // With m = 7 the software version is bytes 16..23.
    info->Software_Version = Hex_To_Local8Bit_String(Bytes(hex, m + 9, m + 16));
    if (full) {
        info->Picture_Version = Format_Version_Text(Bytes(hex, m + 18, m + 20));
        info->Language_Version = Format_Version_Text(Bytes(hex, m + 21, m + 23));
        info->Hardware_Version = Hex_To_Local8Bit_String(Bytes(hex, m + 52, m + 60));
        info->Serial_Number = Hex_To_Local8Bit_String(Bytes(hex, m + 61, m + 80));
    } else if (medium) {
        info->Hardware_Version = Hex_To_Local8Bit_String(Bytes(hex, m + 49, m + 57));
        info->Serial_Number = Hex_To_Local8Bit_String(Bytes(hex, m + 58, m + 77));
    }
    return true;
}
