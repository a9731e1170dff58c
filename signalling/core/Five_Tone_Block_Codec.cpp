/*
 * Builds the five-tone block's field table, forwards three hex text helpers to the signalling text
 * codecs, and holds the reference tone table. Five_Tone_Fields builds its list once, on the first
 * call, in the order the page loads and stores fields. That order is the own ID, eight selectors
 * at bytes 10..17, the decode standard, eight flag bits of byte 31, three selectors at 32..34, and
 * then the repeated encode, PTT-ID and message entries. Five_Tone_Owned_Bytes derives the owned
 * set from that same list, so a field appended there becomes owned without a second edit.
 */
#include "signalling/core/Five_Tone_Block_Codec.h"

#include "signalling/core/Signalling_Text.h"

// Code text keeps only 0-9, A-F, "*" and "#"; ASCII text keeps bytes 0x01..0x7E; the encoder cuts
// or pads with 0x00 to the width.
QString Ram_Hex_To_Code_String(const QString &hex) { return Code_Text_From_Hex(hex); }
QString Ram_Hex_To_Ascii_String(const QString &hex) { return Ascii_Text_From_Hex(hex); }
QString Text_To_Padded_Ram_Hex(const QString &text, int width) { return Text_To_Padded_Hex(text, width); }

const QList<Field> &Five_Tone_Fields()
{
    // The lambda runs once, at the first call, and every later call returns the same list.
    static const QList<Field> fields = [] {
        using namespace Five_Tone_Layout;
        QList<Field> f{Text_Field("lineEdit_3", 0, Own_Id_Width, &Five_Tone_Code_Codec)};
        // The byte follows the order of the names: comboBox_12 is byte 10, comboBox_9 byte 11, and
        // so on to comboBox_11 at byte 17, so reordering the names moves fields.
        int at = 10;
        for (const char *box : {"comboBox_12", "comboBox_9", "comboBox_8", "comboBox_10", "comboBox_1", "comboBox_2",
                                "comboBox_3", "comboBox_11"})
            f.append(Index_Field(box, at++));
        f.append(Index_Field("comboBox_4", 30));
        // Every bit of byte 31 gets a box: bit 0 is "checkBox", and bit n above 0 is
        // "checkBox_(n+1)", so bit 1 is checkBox_2 and bit 7 is checkBox_8.
        for (int bit = 0; bit < 8; ++bit)
            f.append(Bit_Field(Lasting_Name(bit ? "checkBox_" + QByteArray::number(bit + 1) : QByteArray("checkBox")), 31, bit));
        f += {Index_Field("comboBox_5", 32), Index_Field("comboBox_6", 33), Index_Field("comboBox_7", 34)};
        // Offsets are within an entry: standard 0, code 1..24, name 25..33, filling the 34-byte
        // stride exactly (1 + 24 + 9).
        f += Repeat_Fields(Encode, {{Index_Field("", 0), "comboBox_", 30, 1},
                                    {Text_Field("", 1, Code_Width, &Five_Tone_Code_Codec), "lineEdit_", 40, 1},
                                    {Text_Field("", 25, Name_Width, &Ascii_Name_Codec), "lineEdit_", 72, 1}});
        // Type 0, standard 1, begin code 2..25, end code 26..49: 1 + 1 + 24 + 24 = 50 bytes. With
        // a step of 2, begin codes take lineEdit_56, 58, ... and end codes lineEdit_57, 59, ....
        f += Repeat_Fields(Ptt_Ids, {{Index_Field("", 0), "comboBox_", 14, 1},
                                     {Index_Field("", 1), "comboBox_", 22, 1},
                                     {Text_Field("", 2, Code_Width, &Five_Tone_Code_Codec), "lineEdit_", 56, 2},
                                     {Text_Field("", 26, Code_Width, &Five_Tone_Code_Codec), "lineEdit_", 57, 2}});
        // Function 0 and code 1..24 fill the 25-byte stride, so message k's code starts at 1344 +
        // 25k + 1.
        f += Repeat_Fields(Messages, {{Index_Field("", 0), "comboBox_", 46, 1},
                                      {Text_Field("", 1, Code_Width, &Five_Tone_Code_Codec), "lineEdit_", 88, 2}});
        return f;
    }();
    return fields;
}

QSet<int> Five_Tone_Owned_Bytes() { return Owned_Bytes(Five_Tone_Fields()); }

// Rows follow the order of the Five_Tone_Standards names, 15 rows of Tone_Table_Texts (19) texts
// each, so a row is picked by the standard selector's index.
const QList<QStringList> &Five_Tone_Tone_Table()
{
    // Digits 0-9, A-F (Hz), tone length (ms), group code, repeat code; "" where a standard has none.
    static const QList<QStringList> table = {
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680", "70", "A", "E"},
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600", "70", "A", "E"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", "", "70", "A", "E"},
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680", "70", "A", "E"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "740", "2600", "885", "2400", "680", "70", "A", "E"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", "", "70", "A", "E"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055", "100", "A", "E"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055", "70", "A", "E"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", "", "100", "A", "E"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247", "40", "A", "E"},
        {"979.8", "903.1", "832.5", "764.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "433.9", "400.0", "368.7", "1153.1", "1062.9", "339.9", "100", "A", "E"},
        {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694", "70", "A", "E"},
        {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", "", "40", "A", "E"},
        {"400", "697", "770", "852", "941", "1209", "1335", "1477", "1663", "1800", "1900", "2000", "2100", "2200", "2300", "", "70", "A", "E"},
        {"600", "741", "882", "1023", "1164", "1305", "1446", "1587", "1728", "1869", "2151", "2433", "2010", "2292", "459", "1091", "33", "A", "E"},
    };
    return table;
}
