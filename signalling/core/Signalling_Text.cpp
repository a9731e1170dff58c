/*
 * Turns the bytes of a signalling text field into text and back. Decoders keep only the bytes of
 * their character set, and the encoder always writes exactly the field's width. The hex variants
 * parse hex text through Block_View before applying the same byte rules. Three Text_Codec
 * constants pair these with a per-block edit rule for the field tables.
 */
#include "signalling/core/Signalling_Text.h"

#include "image/Block_View.h"

namespace
{
bool Is_Code_Byte(quint8 b)
{
    // E and F count as code bytes, so five-tone digits survive a load; "*" and "#" serve DTMF.
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'F') || b == '*' || b == '#';
}

template <class Keep> QString Keep_Bytes(const QByteArray &bytes, Keep keep)
{
    QString text;
    for (char c : bytes)
        if (keep(quint8(c)))
            text.append(QChar(quint8(c)));
    return text;
}

QByteArray Hex_Bytes(const QString &hex)
{
    // The whole parsed view is returned, however many bytes the hex text holds.
    const Block_View view(hex);
    return view.Bytes(0, view.Size());
}

// "1e5f" becomes "1*5#"; upper-casing first lets lower-case e and f map too.
QString Dtmf_Normalize(const QString &text)
{
    QString code = text.toUpper();
    code.replace(QLatin1Char('E'), QLatin1Char('*'));
    code.replace(QLatin1Char('F'), QLatin1Char('#'));
    return code;
}

QString Upper(const QString &text) { return text.toUpper(); }
}  // namespace

QString Code_Text_From_Bytes(const QByteArray &bytes) { return Keep_Bytes(bytes, Is_Code_Byte); }

QString Ascii_Text_From_Bytes(const QByteArray &bytes)
{
    // Both 0x00 fill and the bytes from 0x7F to 0xFF are dropped.
    return Keep_Bytes(bytes, [](quint8 b) { return b >= 0x01 && b <= 0x7E; });
}

QByteArray Text_To_Padded_Bytes(const QString &text, int width)
{
    // A negative width gives an empty array, and a text longer than the width is cut at it.
    QByteArray bytes(qMax(0, width), '\0');
    for (int i = 0; i < text.size() && i < width; ++i) {
        const ushort code = text.at(i).unicode();
        // A Latin-1 character keeps its code as the byte (é is 0xE9); anything above 0xFF is
        // stored as "?".
        bytes[i] = char(code <= 0xFF ? code : '?');
    }
    return bytes;
}

QString Code_Text_From_Hex(const QString &hex) { return Code_Text_From_Bytes(Hex_Bytes(hex)); }
QString Ascii_Text_From_Hex(const QString &hex) { return Ascii_Text_From_Bytes(Hex_Bytes(hex)); }

QString Text_To_Padded_Hex(const QString &text, int width)
{
    return QString::fromLatin1(Text_To_Padded_Bytes(text, width).toHex().toUpper());
}

const Text_Codec Dtmf_Code_Codec{Code_Text_From_Bytes, Text_To_Padded_Bytes, Dtmf_Normalize, false};
const Text_Codec Five_Tone_Code_Codec{Code_Text_From_Bytes, Text_To_Padded_Bytes, Upper, true};
const Text_Codec Ascii_Name_Codec{Ascii_Text_From_Bytes, Text_To_Padded_Bytes, nullptr, false};
