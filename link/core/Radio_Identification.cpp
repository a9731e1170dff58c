#include "link/core/Radio_Identification.h"

#include "image/Hex_Text.h"

namespace
{
// The hex digits of bytes first..last of the frame; a range past the end takes what is there.
QString Bytes(const QString &hex, int first, int last) { return hex.mid(2 * first, 2 * (last - first + 1)); }
}

QString Format_Version_Text(const QString &hex)
{
    if (hex.size() <= 5)
        return QString();
    bool ok_a = false;
    bool ok_b = false;
    bool ok_c = false;
    const int a = hex.mid(0, 2).toInt(&ok_a, 16);
    const int b = hex.mid(2, 2).toInt(&ok_b, 16);
    const int c = hex.mid(4, 2).toInt(&ok_c, 16);
    if (!ok_a || !ok_b || !ok_c)
        return hex;
    return QStringLiteral("%1.%2.%3").arg(a).arg(b, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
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

    int m = 7;
    for (int i = 4; i < n && i <= 19; ++i) {
        if (hex.mid(2 * i, 2).compare(QLatin1String("5F"), Qt::CaseInsensitive) == 0) {
            m = i == 4 ? 7 : i - 4;
            break;
        }
    }

    const bool full = length >= 176;
    const bool medium = length >= 170 && length <= 175;
    if (length != 84 && !full && !medium)
        return true;
    info->Model = Hex_To_Local8Bit_String(Bytes(hex, 4, 3 + m));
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
