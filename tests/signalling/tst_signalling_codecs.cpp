// The signalling blocks' codecs without a window: text fields, tones, entries, item lists and
// the bytes each block's field table owns.
#include <QtTest>

#include <QTranslator>

#include "image/Block_View.h"
#include "image/Memory_Map.h"
#include "signalling/core/Dtmf_Block_Codec.h"
#include "signalling/core/Five_Tone_Block_Codec.h"
#include "signalling/core/Signalling_Item_Lists.h"
#include "signalling/core/Signalling_Text.h"
#include "signalling/core/Two_Tone_Block_Codec.h"
#include "tests/common/Test_Run_Folder.h"

namespace
{
// Returns the offsets 0 to size - 1 that are not in owned; an empty owned set returns every
// offset.
QSet<int> Complement(const QSet<int> &owned, int size)
{
    QSet<int> rest;
    for (int i = 0; i < size; ++i)
        if (!owned.contains(i))
            rest.insert(i);
    return rest;
}

// Each pair is an inclusive range, so {8, 9} adds two offsets; a pair with first greater than last
// adds none.
QSet<int> Ranges(std::initializer_list<std::pair<int, int>> ranges)
{
    QSet<int> set;
    for (const auto &[first, last] : ranges)
        for (int i = first; i <= last; ++i)
            set.insert(i);
    return set;
}
}  // namespace

class Tst_Signalling_Codecs : public QObject
{
    Q_OBJECT
private slots:
    void codeText_data();
    void codeText();
    void textEncoderKeepsItsWidth_data();
    void textEncoderKeepsItsWidth();
    void dtmfNormalisation_data();
    void dtmfNormalisation();
    void toneText_data();
    void toneText();
    void toneNormalisation_data();
    void toneNormalisation();
    void twoToneEntries();
    void itemLists_data();
    void itemLists();
    void wordListsTranslatedInEveryPageContext();
    void ownedBytes();
};

// Each row is one stored field in hex, with what the code decoders and the name decoders must read
// from it. Code decoders keep only code characters, while name decoders also keep lower case,
// other letters and a tab; both skip 0x00 rather than stop at it.
void Tst_Signalling_Codecs::codeText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("compacted") << "3100320000000000" << "12" << "12";
    QTest::newRow("0x00 in the middle") << "3132003300000000" << "123" << "123";
    QTest::newRow("lower case dropped") << "3161320000000000" << "12" << "1a2";
    QTest::newRow("E and F kept") << "4546000000000000" << "EF" << "EF";
    QTest::newRow("star and hash") << "2A23000000000000" << "*#" << "*#";
    QTest::newRow("erased") << "FFFFFFFFFFFFFFFF" << "" << "";
    QTest::newRow("7F skipped") << "41427F4300000000" << "ABC" << "ABC";
    // The 00 after AB does not end the name: H and the tab follow it. The code decoders drop both,
    // and every decoder drops the trailing FF bytes.
    QTest::newRow("control byte kept in names") << "4142004809FFFFFF" << "AB" << "ABH\t";
    // Only six hex digits: the field's length follows the text, and the pair zz counts as 00,
    // which is skipped like any other 00.
    QTest::newRow("not hex reads as 00") << "31zz32" << "12" << "12";
}

// All five decoders must agree: three on the code reading and two on the name reading.
void Tst_Signalling_Codecs::codeText()
{
    QFETCH(QString, hex);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(Dtmf_Code_From_Hex(hex), code);
    QCOMPARE(Code_Text_From_Hex(hex), code);
    QCOMPARE(Two_Tone_Name_From_Hex(hex), name);
    QCOMPARE(Ram_Hex_To_Code_String(hex), code);
    QCOMPARE(Ram_Hex_To_Ascii_String(hex), name);
}

// The encoders write exactly width bytes. Shorter text is padded with 00, text that fills the
// width gets no 00 at all, longer text is cut, and a character beyond Latin-1 becomes ? (3F).
void Tst_Signalling_Codecs::textEncoderKeepsItsWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("hex");
    QTest::newRow("own ID") << "123" << 8 << "3132330000000000";
    QTest::newRow("empty") << "" << 4 << "00000000";
    QTest::newRow("star hash seven") << "*#7" << 4 << "2A233700";
    // Twenty-four characters in 24 bytes: no room is kept for a terminator.
    QTest::newRow("full field, no 00") << QString(24, QLatin1Char('1')) << 24 << QString("31").repeated(24);
    QTest::newRow("23 characters end in one 00") << QString(23, QLatin1Char('2')) << 24 << QString("32").repeated(23) + "00";
    QTest::newRow("longer text is cut") << QString(30, QLatin1Char('3')) << 24 << QString("33").repeated(24);
    QTest::newRow("nine-character name cut to eight") << "ABCDEFGHI" << 8 << "4142434445464748";
    // A, then 3F for the character outside Latin-1, then one 00 to fill the third byte.
    QTest::newRow("beyond Latin-1 as ?") << QString::fromUtf8("A中") << 3 << "413F00";
}

void Tst_Signalling_Codecs::textEncoderKeepsItsWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, hex);
    QCOMPARE(Text_To_Padded_Hex(text, width), hex);
    QCOMPARE(Dtmf_Code_To_Hex(text, width), hex);
    QCOMPARE(Two_Tone_Name_To_Hex(text, width), hex);
    QCOMPARE(Text_To_Padded_Ram_Hex(text, width), hex);
}

// Typed lower-case letters become upper case, and e or f in either case become * or #; the other
// keys pass unchanged.
void Tst_Signalling_Codecs::dtmfNormalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("e") << "e" << "*";
    QTest::newRow("f") << "f" << "#";
    QTest::newRow("mixed") << "1a2b" << "1A2B";
    QTest::newRow("upper E F") << "EF" << "*#";
    QTest::newRow("unchanged") << "0123*#" << "0123*#";
}

void Tst_Signalling_Codecs::dtmfNormalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(Dtmf_Normalize_Code(typed), stored);
}

// The text is the value divided by ten with one decimal, valid from 2880 to 31060 inclusive.
// Outside that range, including 0 and the erased 0xFFFF, the text is empty.
void Tst_Signalling_Codecs::toneText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("lowest") << 2880 << "288.0";
    QTest::newRow("tenth") << 10005 << "1000.5";
    QTest::newRow("highest") << 31060 << "3106.0";
    QTest::newRow("below") << 2879 << "";
    QTest::newRow("above") << 31061 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("erased") << 0xFFFF << "";
}

void Tst_Signalling_Codecs::toneText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(Two_Tone_Tone_Text(value), text);
    // Only a text that is shown must convert back: 10005 gives "1000.5", which gives 10005.
    if (!text.isEmpty())
        QCOMPARE(Two_Tone_Tone_Value(text), value);
}

// Typed text is cut, not rounded, to one decimal and clamped to 288.0 to 3106.0. Text that does
// not parse becomes the lowest tone, 288.0; this covers a lone point, a second point, an empty
// text and a number too big for 32 bits.
void Tst_Signalling_Codecs::toneNormalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("integer") << "300" << "300.0";
    QTest::newRow("lowest") << "288" << "288.0";
    QTest::newRow("fraction truncated") << "1000.57" << "1000.5";
    QTest::newRow("bare point") << "1234." << "1234.0";
    QTest::newRow("3106.05") << "3106.05" << "3106.0";
    QTest::newRow("3106.1") << "3106.1" << "3106.0";
    QTest::newRow("too high") << "5000" << "3106.0";
    QTest::newRow("too low") << "100" << "288.0";
    QTest::newRow("0.9") << "0.9" << "288.0";
    QTest::newRow("lone point") << "." << "288.0";
    QTest::newRow("two points") << "1.2.3" << "288.0";
    QTest::newRow("empty") << "" << "288.0";
    // This value is not a 32-bit integer, so it takes the 288.0 fallback rather than the upper
    // clamp that 300000000 gets.
    QTest::newRow("not a 32-bit integer") << "99999999999" << "288.0";
    QTest::newRow("large but 32-bit") << "300000000" << "3106.0";
}

void Tst_Signalling_Codecs::toneNormalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Two_Tone_Normalize_Tone_Text(typed), shown);
}

// Works on a block view filled with 0xFF, so any byte an encoder leaves alone still reads FF.
void Tst_Signalling_Codecs::twoToneEntries()
{
    // Len * 2 hex characters, all F, make an erased block.
    Block_View view(QString(Memory_Map::Two_Tone_Block.Len * 2, QLatin1Char('F')));
    using namespace Two_Tone_Layout;

    // An encode entry with one tone and a short name.
    Encoder_Two_Tone_Entry(view, Two_Tone_List::Encode, 2, {"1000.5", "", "AB", -1});
    // 1000.5 is 10005 = 0x2715, stored low byte first as 15 27. The empty tone 2 is written as
    // 0000, and AB is padded with 00 to fill the 8-byte name field, giving 12 bytes in all.
    QCOMPARE(view.Bytes(Encode.At(2), 12).toHex().toUpper(), QByteArray("152700004142000000000000"));
    const Two_Tone_Entry encode = Decoder_Two_Tone_Entry(view, Two_Tone_List::Encode, 2);
    QCOMPARE(encode.Tone_1, QString("1000.5"));
    QCOMPARE(encode.Tone_2, QString());
    QCOMPARE(encode.Name, QString("AB"));

    // A decode entry keeps its byte 13 while in use, and an empty one is all 0xFF.
    const int at = Decode.At(5);
    // A decode entry: tone 1 is 0x0B40 = 2880, tone 2 is 0x7954 = 31060, the response byte is FF,
    // then come an 8-byte name and A5 in byte 13.
    view.Set_Bytes(at, QByteArray::fromHex("400B5479FF4142434445464748A5"));
    Two_Tone_Entry decode = Decoder_Two_Tone_Entry(view, Two_Tone_List::Decode, 5);
    QCOMPARE(decode.Tone_1, QString("288.0"));
    QCOMPARE(decode.Tone_2, QString("3106.0"));
    QCOMPARE(decode.Response, 0);  // 0xFF shows as the first response
    QCOMPARE(decode.Name, QString("ABCDEFGH"));
    decode.Name = "ABCDEFGHIJ";  // cut to the field
    Encoder_Two_Tone_Entry(view, Two_Tone_List::Decode, 5, decode);
    // Reading 15 bytes takes in the first byte of the next 14-byte entry, which must still be FF.
    // The response is written as 00, and A5 stays in byte 13.
    QCOMPARE(view.Bytes(at, 15).toHex().toUpper(), QByteArray("400B5479004142434445464748A5FF"));
    decode.Response = -1;  // unknown: the stored byte stays
    // Puts 2 in the response byte so the next store can show that the byte is kept.
    view.Set_Byte(at + Response, 2);
    Encoder_Two_Tone_Entry(view, Two_Tone_List::Decode, 5, decode);
    QCOMPARE(view.Byte(at + Response), 2);
    Encoder_Two_Tone_Entry(view, Two_Tone_List::Decode, 5, Two_Tone_Entry{});
    // An empty entry clears all 14 bytes, byte 13 included.
    QCOMPARE(view.Bytes(at, 14), QByteArray(14, char(0xFF)));

    // Tone 1 just outside the range: the entry is empty whatever else it holds.
    view.Set_Bytes(Encode.At(0), QByteArray::fromHex("3F0B400B41"));
    QCOMPARE(Decoder_Two_Tone_Entry(view, Two_Tone_List::Encode, 0).Name, QString());
    // 55 79 is 0x7955 = 31061, one above the range, so tone 1 reads empty.
    view.Set_Bytes(Encode.At(0), QByteArray::fromHex("55790000"));
    QVERIFY(Decoder_Two_Tone_Entry(view, Two_Tone_List::Encode, 0).Tone_1.isEmpty());
}

// Each row names a list, its size and one item at an index. The DTMF_FORM context is passed, but
// no translator is installed at this point.
void Tst_Signalling_Codecs::itemLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    const auto row = [](const char *name, Signalling_List list, int count, int index, const char *item) {
        QTest::newRow(name) << int(list) << count << index << QString::fromUtf8(item);
    };
    row("DTMF send time", Signalling_List::Dtmf_Send_Time, 6, 5, "500ms");
    row("first digit time", Signalling_List::First_Digit_Time, 51, 50, "2500ms");
    row("tone durations", Signalling_List::Tone_Durations, 43, 15, "225ms");
    row("tone durations end", Signalling_List::Tone_Durations, 43, 42, "2500ms");
    row("pause durations", Signalling_List::Pause_Durations, 44, 1, "10ms");
    row("D code pause", Signalling_List::D_Code_Pause, 16, 15, "15S");
    row("PTT ID pause", Signalling_List::Ptt_Id_Pause, 32, 16, "25S");
    row("PTT ID pause end", Signalling_List::Ptt_Id_Pause, 32, 31, "100S");
    row("auto reset", Signalling_List::Auto_Reset, 36, 21, "50S");
    row("auto reset 60", Signalling_List::Auto_Reset, 36, 22, "60S");
    row("auto reset end", Signalling_List::Auto_Reset, 36, 35, "300S");
    row("two-tone durations", Signalling_List::Two_Tone_Durations, 96, 95, "10.0S");
    row("two-tone interval", Signalling_List::Two_Tone_Interval, 21, 0, "0.0S");
    row("decode response", Signalling_List::Decode_Response, 3, 2, "提示音并回复");
    row("PTT-ID types", Signalling_List::Ptt_Id_Types, 4, 3, "开始结束");
    row("standards", Signalling_List::Five_Tone_Standards, 15, 10, "EURO SIGNAL");
    row("message functions", Signalling_List::Message_Functions, 6, 5, "激活");
}

// The list is passed through the data as an int and cast back; the index must lie below count for
// at() to be valid.
void Tst_Signalling_Codecs::itemLists()
{
    QFETCH(int, list);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, item);
    const QStringList items = Signalling_Items(Signalling_List(list), "DTMF_FORM");
    QCOMPARE(items.size(), count);
    QCOMPARE(items.at(index), item);
}

// Loads the English translation from the run folder and compares each word list, read in each
// page's context, with the same list read with an empty context. An item that reads the same and
// does not start with a digit is reported as untranslated.
void Tst_Signalling_Codecs::wordListsTranslatedInEveryPageContext()
{
    QTranslator english;
    QVERIFY(english.load(Test_Run_Folder::Run_Dir() + "/Config/English.qm"));
    QCoreApplication::installTranslator(&english);
    QStringList missing;
    for (const char *context : {"DTMF_FORM", "TWO_TONE_FORM", "FIVE_TONE_FORM"})
        for (Signalling_List list : Signalling_Word_Lists()) {
            const QStringList chinese = Signalling_Items(list, "");
            const QStringList shown = Signalling_Items(list, context);
            for (int i = 0; i < chinese.size(); ++i)
                if (shown.at(i) == chinese.at(i) && !chinese.at(i).at(0).isDigit())
                    missing << QString("%1: %2").arg(context, chinese.at(i));
        }
    // The translator is removed before the check, so a failure does not leave it installed for
    // later tests.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void Tst_Signalling_Codecs::ownedBytes()
{
    const QSet<int> dtmf = Dtmf_Owned_Bytes();
    // 869 owned offsets plus the 155 offsets in the gaps below (2 + 7 + 3 + 7 + 26 + 58 + 52) add
    // up to 1024.
    QCOMPARE(dtmf.size(), 869);
    QCOMPARE(Complement(dtmf, Memory_Map::Dtmf_Block.Len),
             Ranges({{8, 9}, {13, 19}, {27, 29}, {33, 39}, {424, 449}, {842, 899}, {972, 1023}}));
    // The two-tone gaps lie after the 16 encode entries of 12 bytes from offset 10 (which end at
    // 201) and after the 16 decode entries of 14 bytes from 256 (which end at 479), as the pages
    // test lays them out.
    QCOMPARE(Complement(Two_Tone_Owned_Bytes(), Memory_Map::Two_Tone_Block.Len),
             Ranges({{6, 9}, {202, 255}, {480, 511}}));
    // The five-tone gaps lie after the 16 entries of 34 bytes from 256 (to 799), the 8 entries of
    // 50 bytes from 832 (to 1231) and the 16 entries of 25 bytes from 1344 (to 1743), the layouts
    // the pages test writes.
    QCOMPARE(Complement(Five_Tone_Owned_Bytes(), Memory_Map::Five_Tone_Block.Len),
             Ranges({{8, 9}, {18, 29}, {35, 255}, {800, 831}, {1232, 1343}, {1744, 2047}}));
    // The standards' reference table: one list of 19 texts per standard.
    const QList<QStringList> &table = Five_Tone_Tone_Table();
    // One list per standard, each holding Tone_Table_Texts texts.
    QCOMPARE(table.size(), Five_Tone_Layout::Standard_Count);
    for (const QStringList &texts : table)
        QCOMPARE(texts.size(), Five_Tone_Layout::Tone_Table_Texts);
    // Spot checks on three standards. Standard 13's text 6 is the 1335 that the pages test reads
    // on the page after choosing standard 13.
    QCOMPARE(table.at(13).at(6), QString("1335"));
    QCOMPARE(table.at(11).at(8), QString("1336"));
    QCOMPARE(table.at(14).at(16), QString("33"));
}

QTEST_GUILESS_MAIN(Tst_Signalling_Codecs)
#include "tst_signalling_codecs.moc"
