/*
 * Converts the two-tone block between stored bytes and the page's texts. A tone is a value in
 * tenths of a hertz, stored as two bytes least significant first, with text such as "288.0".
 * Entries are read and written through a Block_View at Entry_Template positions, and an unused
 * entry is all 0xFF. The setting selectors are plain index fields. The owned set covers them plus
 * both entry tables in full.
 */
#include "signalling/core/Two_Tone_Block_Codec.h"

#include "signalling/core/Signalling_Text.h"

namespace
{
using namespace Two_Tone_Layout;

// The list picks both the table and the name offset, since names sit at 4 in an encode entry and
// at 5 in a decode entry.
const Entry_Template &Entries(Two_Tone_List list) { return list == Two_Tone_List::Encode ? Encode : Decode; }
int Name_Offset(Two_Tone_List list) { return list == Two_Tone_List::Encode ? Encode_Name : Decode_Name; }

bool Is_Tone(int value) { return value >= Tone_Min && value <= Tone_Max; }
}  // namespace

QString Two_Tone_Tone_Text(int value)
{
    if (!Is_Tone(value))
        return QString();
    // 2880 gives "288.0" and 31060 gives "3106.0".
    return QStringLiteral("%1.%2").arg(value / 10).arg(value % 10);
}

QString Two_Tone_Normalize_Tone_Text(const QString &text)
{
    // Trace "1000.25": whole is "1000", fraction is ("25" + "00").left(1) = "2", so tenths = 10002
    // and the text is "1000.2". Trace "5": 50, clamped up to "288.0".
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QStringLiteral("0") : (text.mid(point + 1) + QStringLiteral("00")).left(1);
    bool ok = false;
    // Unreadable whole parts such as "abc" or ".7" count as 0, so ".7" gives 7 and clamps to
    // "288.0". qint64 keeps the product from overflowing when toInt returns a large int.
    const qint64 integer = whole.toInt(&ok);
    const qint64 digit = fraction.toInt();  // not a digit: nothing
    const qint64 tenths = (ok ? integer : 0) * 10 + digit;
    return Two_Tone_Tone_Text(int(qBound(qint64(Tone_Min), tenths, qint64(Tone_Max))));
}

// Correct only for canonical text with exactly one decimal: "1000.2" gives 10002, but "1000" would
// give 1000, which is why the encoder normalises first.
int Two_Tone_Tone_Value(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

QString Two_Tone_Name_From_Hex(const QString &hex) { return Ascii_Text_From_Hex(hex); }
QString Two_Tone_Name_To_Hex(const QString &text, int width) { return Text_To_Padded_Hex(text, width); }

Two_Tone_Entry Decoder_Two_Tone_Entry(const Block_View &view, Two_Tone_List list, int k)
{
    const int at = Entries(list).At(k);
    Two_Tone_Entry entry;
    entry.Tone_1 = Two_Tone_Tone_Text(int(view.Uint(at + Tone_1, 2, Byte_Order::Lsb_First)));
    // An invalid tone 1 ends the read, so Tone_2 and Name stay empty and Response stays -1.
    if (entry.Tone_1.isEmpty())
        return entry;
    entry.Tone_2 = Two_Tone_Tone_Text(int(view.Uint(at + Tone_2, 2, Byte_Order::Lsb_First)));
    entry.Name = Ascii_Text_From_Bytes(view.Bytes(at + Name_Offset(list), Name_Width));
    if (list == Two_Tone_List::Decode) {
        const int response = view.Byte(at + Response);
        // A stored response of 3 or more reads as 0.
        entry.Response = response < Two_Tone_Response_Count ? response : 0;
    }
    return entry;
}

void Encoder_Two_Tone_Entry(Block_View &view, Two_Tone_List list, int k, const Two_Tone_Entry &entry)
{
    const Entry_Template &entries = Entries(list);
    const int at = entries.At(k);
    if (entry.Tone_1.isEmpty()) {
        // The whole stride becomes 0xFF, so for a decode entry byte 13 is overwritten here too.
        view.Set_Bytes(at, QByteArray(entries.Stride, char(0xFF)));
        return;
    }
    // Cells hold normalised tones already; normalising again keeps an entry in use from being
    // written with a tone 1 that the next load would take for an empty entry.
    const auto value = [](const QString &tone) {
        return quint32(Two_Tone_Tone_Value(Two_Tone_Normalize_Tone_Text(tone)));
    };
    // After normalising, the value always lies in 2880..31060, so the next load finds the entry in
    // use.
    view.Set_Uint(at + Tone_1, 2, value(entry.Tone_1), Byte_Order::Lsb_First);
    // A missing tone 2 is stored as 0x0000, not as 0xFF.
    view.Set_Uint(at + Tone_2, 2, entry.Tone_2.isEmpty() ? 0u : value(entry.Tone_2), Byte_Order::Lsb_First);
    view.Set_Bytes(at + Name_Offset(list), Text_To_Padded_Bytes(entry.Name, Name_Width));
    // Response -1 leaves the stored byte as it was.
    if (list == Two_Tone_List::Decode && entry.Response >= 0)
        view.Set_Byte(at + Response, entry.Response);
}

const QList<Field> &Two_Tone_Setting_Fields()
{
    // Listed by widget, not by byte: comboBox_6 is byte 0 and comboBox_5 byte 1.
    static const QList<Field> fields{
        Index_Field("comboBox_1", 2), Index_Field("comboBox_2", 3), Index_Field("comboBox_3", 4),
        Index_Field("comboBox_4", 5), Index_Field("comboBox_6", 0), Index_Field("comboBox_5", 1),
    };
    return fields;
}

QSet<int> Two_Tone_Owned_Bytes()
{
    QSet<int> owned = Owned_Bytes(Two_Tone_Setting_Fields());
    // Encode spans bytes 10..201 (10 + 16 × 12 - 1), and decode spans 256..479.
    Add_Owned_Range(owned, Encode.Base, Encode.At(Encode.Count) - 1);
    // Byte 13 of a decode entry is written (as 0xFF) only when the entry is emptied.
    Add_Owned_Range(owned, Decode.Base, Decode.At(Decode.Count) - 1);
    return owned;
}
