// The DTMF, two-tone and five-tone pages on their blocks: round trips, the bytes no widget owns,
// the row rules of the two-tone tables and its response editor, the five-tone standard table, and
// a language change in between.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTranslator>

#include "image/Block_View.h"
#include <QCheckBox>

#include "signalling/DTMF_FORM.h"
#include "signalling/FIVE_TONE_FORM.h"
#include "signalling/TWO_TONE_FORM.h"
#include "signalling/core/Dtmf_Block_Codec.h"
#include "signalling/core/Five_Tone_Block_Codec.h"
#include "signalling/core/Two_Tone_Block_Codec.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/signalling/Signalling_Test_Image.h"
#include "widgets/Cell_Delegates.h"

namespace
{
// Every object name the forms are known by.
const char *const kDtmf_Names =
    "comboBox_2 comboBox_3 verticalLayout_12 verticalLayout_2 scrollArea label_2 line_17 label_4 "
    "scrollAreaWidgetContents verticalLayout_9 label_20 line_6 horizontalLayout_8 label_59 lineEdit_3 "
    "line_8 horizontalLayout_2 label_6 line_9 horizontalLayout_3 label_7 line_7 horizontalLayout_20 "
    "label_19 comboBox_13 line_18 verticalLayout_10 label_21 line_69 horizontalLayout_7 label_11 "
    "comboBox_7 line_70 horizontalLayout label_5 comboBox_1 line_11 horizontalLayout_6 label_10 "
    "comboBox_6 line_13 horizontalLayout_9 label_12 comboBox_8 line_12 horizontalLayout_10 label_13 "
    "comboBox_9 line_15 horizontalLayout_12 label_15 comboBox_11 line_16 horizontalLayout_11 label_14 "
    "comboBox_10 line_20 verticalLayout label line_42 horizontalLayout_4 label_8 comboBox_4 line_10 "
    "horizontalLayout_5 label_9 comboBox_5 line_19 horizontalLayout_29 label_16 comboBox_12 line_68 "
    "verticalLayout_3 label_17 line_25 horizontalLayout_16 label_62 lineEdit_6 line_23 "
    "horizontalLayout_17 label_63 lineEdit_7 line_26 horizontalLayout_18 label_64 lineEdit_8 line_27 "
    "verticalLayout_5 label_18 line_28 horizontalLayout_60 label_73 line_41 label_75 line_76 "
    "horizontalLayout_61 label_76 line_2 lineEdit_40 line_77 horizontalLayout_62 label_77 line_3 "
    "lineEdit_41 line_78 horizontalLayout_63 label_78 line_4 lineEdit_42 line_79 horizontalLayout_64 "
    "label_79 line_5 lineEdit_43 line_80 horizontalLayout_65 label_80 line_29 lineEdit_44 line_81 "
    "horizontalLayout_66 label_81 line_30 lineEdit_45 line_82 horizontalLayout_68 label_83 line_32 "
    "lineEdit_46 line_84 horizontalLayout_70 label_85 line_34 lineEdit_47 line_87 horizontalLayout_72 "
    "label_87 line_36 lineEdit_48 line_86 horizontalLayout_69 label_84 line_33 lineEdit_49 line_88 "
    "horizontalLayout_71 label_86 line_35 lineEdit_50 line_85 horizontalLayout_67 label_82 line_31 "
    "lineEdit_51 line_83 horizontalLayout_74 label_89 line_38 lineEdit_52 line_89 horizontalLayout_73 "
    "label_88 line_37 lineEdit_53 line_90 horizontalLayout_75 label_90 line_39 lineEdit_54 line_92 "
    "horizontalLayout_76 label_91 line_40 lineEdit_55 line_91 verticalLayout_8 label_3 line_21 "
    "horizontalLayout_77 label_74 line_43 label_92 label_93 line_60 label_94 line_24 horizontalLayout_21 "
    "label_95 line_44 comboBox_14 lineEdit_56 line_59 lineEdit_57 line_46 horizontalLayout_22 label_96 "
    "line_45 comboBox_15 lineEdit_58 line_61 lineEdit_59 line_47 horizontalLayout_23 label_97 line_48 "
    "comboBox_16 lineEdit_60 line_62 lineEdit_61 line_49 horizontalLayout_24 label_98 line_50 comboBox_17 "
    "lineEdit_62 line_63 lineEdit_63 line_51 horizontalLayout_25 label_99 line_52 comboBox_18 lineEdit_64 "
    "line_64 lineEdit_65 line_54 horizontalLayout_26 label_100 line_53 comboBox_19 lineEdit_66 line_65 "
    "lineEdit_67 line_56 horizontalLayout_27 label_101 line_55 comboBox_20 lineEdit_68 line_66 "
    "lineEdit_69 line_57 horizontalLayout_28 label_102 line_58 comboBox_21 lineEdit_70 line_67 "
    "lineEdit_71 line_22 horizontalLayout_19 verticalLayout_4 horizontalLayout_13 horizontalLayout_15 "
    "verticalLayout_6 horizontalLayout_14 verticalLayout_11 verticalLayout_7 ";
// objectNames splits these lists on spaces; the trailing space leaves an empty part, which
// SkipEmptyParts drops.
const char *const kTwo_Tone_Names =
    "verticalLayout_6 verticalLayout_2 horizontalLayout_6 label_3 line_17 label_4 verticalLayout_8 "
    "verticalLayout_4 verticalLayout_7 verticalLayout_5 verticalLayout_3 tableWidget_2 verticalLayout "
    "label line_6 horizontalLayout_5 line_12 label_5 comboBox_1 horizontalLayout line_7 label_6 "
    "comboBox_2 horizontalLayout_2 line_8 label_7 comboBox_3 horizontalLayout_3 line_9 label_8 comboBox_4 "
    "horizontalLayout_4 line_10 label_11 comboBox_6 horizontalLayout_7 line_14 label_9 comboBox_5 line_13 "
    "line_11 label_10 tableWidget label_2 ";

// Checked the same way: each name must be found somewhere below the five-tone form, not only among
// its direct children.
const char *const kFive_Tone_Names =
    "comboBox_1 lineEdit_3 verticalLayout_11 verticalLayout_2 label_3 line_17 label_27 scrollArea label_4 "
    "scrollAreaWidgetContents horizontalLayout_46 verticalLayout_14 horizontalLayout_49 verticalLayout_12 "
    "verticalLayout_13 horizontalLayout_44 verticalLayout_8 verticalLayout_5 verticalLayout_6 "
    "verticalLayout verticalLayout_3 verticalLayout_4 verticalLayout_9 label line_6 horizontalLayout_8 "
    "label_59 line_12 label_2 line_13 horizontalLayout_13 label_17 comboBox_12 line_73 horizontalLayout_9 "
    "label_12 comboBox_9 line_71 horizontalLayout_10 label_13 comboBox_8 line_68 horizontalLayout_6 "
    "label_10 comboBox_10 line_76 horizontalLayout_2 label_6 line_8 horizontalLayout_3 label_7 comboBox_2 "
    "line_7 horizontalLayout_12 label_15 comboBox_3 line_75 horizontalLayout_11 label_14 comboBox_11 "
    "line_11 label_5 line_14 horizontalLayout_4 label_8 comboBox_4 line_9 horizontalLayout_31 label_18 "
    "checkBox checkBox_2 checkBox_3 checkBox_4 checkBox_5 checkBox_6 checkBox_7 checkBox_8 line_10 "
    "horizontalLayout_5 label_9 comboBox_5 line_69 horizontalLayout_7 label_11 comboBox_6 line_72 "
    "horizontalLayout_29 label_16 comboBox_7 line_70 label_20 line_28 horizontalLayout_60 line_94 line_95 "
    "line_110 label_73 line_41 label_104 label_75 label_105 horizontalLayout_61 label_76 line_2 "
    "comboBox_30 lineEdit_40 line_112 lineEdit_72 horizontalLayout_62 label_77 line_3 comboBox_31 "
    "lineEdit_41 line_115 lineEdit_73 line_96 horizontalLayout_63 label_78 line_4 comboBox_32 lineEdit_42 "
    "line_117 lineEdit_74 line_97 horizontalLayout_64 label_79 line_5 comboBox_33 lineEdit_43 line_119 "
    "lineEdit_75 line_98 horizontalLayout_65 label_80 line_29 comboBox_34 lineEdit_44 line_120 "
    "lineEdit_76 line_99 horizontalLayout_66 label_81 line_30 comboBox_35 lineEdit_45 line_131 "
    "lineEdit_77 line_100 horizontalLayout_68 label_83 line_32 comboBox_36 lineEdit_46 line_136 "
    "lineEdit_78 line_101 horizontalLayout_70 label_85 line_34 comboBox_37 lineEdit_47 line_138 "
    "lineEdit_79 line_102 horizontalLayout_72 label_87 line_36 comboBox_38 lineEdit_48 line_137 "
    "lineEdit_80 line_103 horizontalLayout_69 label_84 line_33 comboBox_39 lineEdit_49 line_135 "
    "lineEdit_81 line_104 horizontalLayout_71 label_86 line_35 comboBox_40 lineEdit_50 line_139 "
    "lineEdit_82 line_105 horizontalLayout_67 label_82 line_31 comboBox_41 lineEdit_51 line_140 "
    "lineEdit_83 line_106 horizontalLayout_74 label_89 line_38 comboBox_42 lineEdit_52 line_141 "
    "lineEdit_84 line_107 horizontalLayout_73 label_88 line_37 comboBox_43 lineEdit_53 line_142 "
    "lineEdit_85 line_108 horizontalLayout_75 label_90 line_39 comboBox_44 lineEdit_54 line_143 "
    "lineEdit_86 line_109 horizontalLayout_76 label_91 line_40 comboBox_45 lineEdit_55 line_144 "
    "lineEdit_87 label_19 line_21 horizontalLayout_77 line_24 label_74 line_43 label_92 label_103 "
    "label_93 label_94 horizontalLayout_21 label_95 line_44 comboBox_14 comboBox_22 lineEdit_56 line_59 "
    "lineEdit_57 line_46 horizontalLayout_22 label_96 line_45 comboBox_15 comboBox_23 lineEdit_58 line_61 "
    "lineEdit_59 line_47 horizontalLayout_23 label_97 line_48 comboBox_16 comboBox_24 lineEdit_60 line_62 "
    "lineEdit_61 line_49 horizontalLayout_24 label_98 line_50 comboBox_17 comboBox_25 lineEdit_62 line_63 "
    "lineEdit_63 line_51 horizontalLayout_25 label_99 line_52 comboBox_18 comboBox_26 lineEdit_64 line_64 "
    "lineEdit_65 line_54 horizontalLayout_26 label_100 line_53 comboBox_19 comboBox_27 lineEdit_66 "
    "line_65 lineEdit_67 line_56 horizontalLayout_27 label_101 line_55 comboBox_20 comboBox_28 "
    "lineEdit_68 line_66 lineEdit_69 line_57 horizontalLayout_28 label_102 line_58 comboBox_21 "
    "comboBox_29 lineEdit_70 line_67 lineEdit_71 line_22 label_26 line_149 horizontalLayout_78 line_150 "
    "horizontalLayout_45 label_115 line_42 label_123 label_124 horizontalLayout_79 label_126 line_20 "
    "comboBox_46 lineEdit_88 line_151 horizontalLayout_80 label_127 line_23 comboBox_47 lineEdit_90 "
    "line_157 horizontalLayout_81 label_128 line_25 comboBox_48 lineEdit_92 line_154 horizontalLayout_82 "
    "label_129 line_26 comboBox_49 lineEdit_94 line_160 horizontalLayout_83 label_130 line_27 comboBox_50 "
    "lineEdit_96 line_196 horizontalLayout_84 label_131 line_163 comboBox_51 lineEdit_98 line_197 "
    "horizontalLayout_85 label_132 line_166 comboBox_52 lineEdit_100 line_198 horizontalLayout_86 "
    "label_133 line_169 comboBox_53 lineEdit_102 line_199 horizontalLayout_87 label_134 line_172 "
    "comboBox_54 lineEdit_104 line_200 horizontalLayout_88 label_135 line_175 comboBox_55 lineEdit_106 "
    "line_201 horizontalLayout_89 label_136 line_178 comboBox_56 lineEdit_108 line_202 "
    "horizontalLayout_90 label_137 line_181 comboBox_57 lineEdit_110 line_203 horizontalLayout_91 "
    "label_138 line_184 comboBox_58 lineEdit_112 line_204 horizontalLayout_92 label_139 line_187 "
    "comboBox_59 lineEdit_114 line_205 horizontalLayout_93 label_140 line_190 comboBox_60 lineEdit_116 "
    "line_206 horizontalLayout_94 label_141 line_193 comboBox_61 lineEdit_118 line_207 verticalLayout_7 "
    "label_25 line_15 horizontalLayout_42 line_89 horizontalLayout_43 label_24 comboBox_13 "
    "verticalLayout_10 verticalLayout_15 verticalLayout_16 label_106 lineEdit_4 horizontalLayout line_18 "
    "label_107 lineEdit_5 horizontalLayout_14 line_87 label_108 lineEdit_6 horizontalLayout_15 line_86 "
    "label_109 lineEdit_7 horizontalLayout_16 line_84 label_110 lineEdit_8 horizontalLayout_17 line_80 "
    "label_111 lineEdit_9 horizontalLayout_18 line_83 label_112 lineEdit_10 horizontalLayout_19 line_85 "
    "label_113 lineEdit_11 horizontalLayout_20 line_88 label_114 lineEdit_12 horizontalLayout_30 line_208 "
    "label_119 lineEdit_17 horizontalLayout_36 line_16 label_117 lineEdit_15 horizontalLayout_34 line_74 "
    "label_116 lineEdit_14 horizontalLayout_33 line_77 label_121 lineEdit_19 horizontalLayout_38 line_78 "
    "label_122 lineEdit_20 horizontalLayout_39 line_82 label_118 lineEdit_16 horizontalLayout_35 line_81 "
    "label_120 lineEdit_18 horizontalLayout_37 line_79 label_21 lineEdit_13 horizontalLayout_32 line_209 "
    "label_22 lineEdit_21 horizontalLayout_40 line_19 label_23 lineEdit_22 horizontalLayout_41 line_210 ";

// A DTMF block as the page writes it: codes compact and 00-filled, selectors within their lists.
QByteArray Canonical_Dtmf()
{
    // Every byte first gets a filler; for example, offset 8 gets (8 * 37 + 11) & 0xFF = 0x33. Only
    // the fields written below replace it.
    QByteArray b(Memory_Map::Dtmf_Block.Len, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 37 + 11) & 0xFF);  // the unowned bytes keep whatever this is
    // Writes text left-aligned in a field of width bytes, padded with 00. leftJustified does not
    // truncate, so callers must keep text within width or the block would grow.
    const auto code = [&](int at, int width, const QByteArray &text) {
        b.replace(at, width, text.leftJustified(width, '\0'));
    };
    // The own ID fills all 8 bytes, so no 00 follows it.
    code(0, 8, "12345678");
    // The offset and stored index of each selector. The offsets sit between the unowned gaps 8-9,
    // 13-19, 27-29 and 33-39 that the codecs test lists.
    const std::pair<int, int> selectors[] = {{10, 5}, {11, 0}, {12, 1}, {20, 1}, {21, 5}, {22, 50},
                                             {23, 42}, {24, 10}, {25, 15}, {26, 31}, {30, 2}, {31, 35}, {32, 1}};
    for (const auto &[at, value] : selectors)
        b[at] = char(value);
    // Sixteen 24-byte codes from offset 40, the last ending at 423. Code 3 fills its field with
    // 9s, and the others keep E and F as stored letters; for example, code 10 is EF*#0A.
    for (int k = 0; k < 16; ++k)
        code(40 + 24 * k, 24, k == 3 ? QByteArray(24, '9') : QByteArray("EF*#0") + QByteArray::number(k, 16).toUpper());
    // Eight 49-byte entries from 450: a selector byte (0 to 3), then two 24-byte codes, of which
    // only entry 0 has the second. The last entry ends at 841, before the gap that starts at 842.
    for (int k = 0; k < 8; ++k) {
        b[450 + 49 * k] = char(k % 4);
        // k * 1111 gives 0, 1111 and so on up to 7777, never more than four digits.
        code(451 + 49 * k, 24, QByteArray::number(k * 1111));
        code(475 + 49 * k, 24, k ? QByteArray() : QByteArray("ABCD"));
    }
    // Three more 24-byte codes at 900, 924 and 948, one of them empty, cover the block up to 971.
    code(900, 24, "12345678901234");
    code(924, 24, "*");
    code(948, 24, "");
    return b;
}

// A two-tone block as the page writes it.
QByteArray Canonical_Two_Tone()
{
    // The 0xFF start is overwritten at once by the filler loop; only the empty entries are set
    // back to FF.
    QByteArray b(Memory_Map::Two_Tone_Block.Len, char(0xFF));
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 53 + 7) & 0xFF);
    // Settings bytes 0 to 5; bytes 6 to 9 keep the filler.
    const char settings[] = {1, 35, 95, 0, 50, 20};
    b.replace(0, 6, QByteArray(settings, 6));
    // Encode entries of 12 bytes from offset 10. Every third entry (k = 2, 5, 8, 11, 14) is empty,
    // that is, all FF.
    for (int k = 0; k < 16; ++k) {
        const int at = 10 + 12 * k;
        if (k % 3 == 2) {
            b.replace(at, 12, QByteArray(12, char(0xFF)));
            continue;
        }
        // Tone 1, written low byte first: k = 1 gives 3880 = 0x0F28, so the bytes are 28 0F. The
        // largest, k = 15, gives 17880, still below 31060.
        const int tone = 2880 + 1000 * k;
        b[at] = char(tone & 0xFF);
        b[at + 1] = char(tone >> 8);
        // Odd k have no tone 2 (0000); even k use 0x7954 = 31060, the highest tone.
        b.replace(at + 2, 2, QByteArray::fromHex(k % 2 ? "0000" : "5479"));
        // Names N0, N1 and so on, padded with 00 to 8 bytes.
        b.replace(at + 4, 8, QByteArray("N").append(QByteArray::number(k)).leftJustified(8, '\0'));
    }
    // Decode entries of 14 bytes from 256; entries k = 3, 7, 11 and 15 are empty.
    for (int k = 0; k < 16; ++k) {
        const int at = 256 + 14 * k;
        if (k % 4 == 3) {
            b.replace(at, 14, QByteArray(14, char(0xFF)));
            continue;
        }
        // Tone 1 is 0x2710 = 10000, which shows as 1000.0, and tone 2 is 31060.
        b.replace(at, 4, QByteArray::fromHex("10275479"));
        // Response index 0, 1 or 2. Row 1 holds 1 and row 2 holds 2, which is where the response
        // editor tests start.
        b[at + 4] = char(k % 3);
        // 2TDEC- plus a number from 10 to 25 is exactly 8 characters, so no 00 pad follows.
        b.replace(at + 5, 8, QByteArray("2TDEC-").append(QByteArray::number(10 + k)));
        // byte 13 keeps its arbitrary value
    }
    return b;
}

// A five-tone block as the page writes it.
QByteArray Canonical_Five_Tone()
{
    // Filler first: offset 1 gets 29 + 3 = 32, which is 0x20.
    QByteArray b(Memory_Map::Five_Tone_Block.Len, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 29 + 3) & 0xFF);
    // The same 00-padded field writer as in Canonical_Dtmf, with the same need to keep text within
    // width.
    const auto text = [&](int at, int width, const QByteArray &t) { b.replace(at, width, t.leftJustified(width, '\0')); };
    // "1234" is followed by four 00 bytes in the 8-byte field; bytes 8 and 9 keep the filler.
    text(0, 8, "1234");
    const char settings[] = {1, 42, 0, 10, 4, 43, 5, 31};
    // Eight settings bytes at 10 to 17; bytes 18 to 29 are unowned.
    b.replace(10, 8, QByteArray(settings, 8));
    b[30] = 12;
    // The check-box byte: fiveToneFieldsOnThePage expects exactly checkBox and checkBox_8 to be
    // checked from 0x81.
    b[31] = char(0x81);
    b[32] = 2;
    b[33] = 35;
    b[34] = 1;
    // Sixteen entries of 34 bytes from 256: a standard index, a 24-byte code and a 9-byte name. k
    // % 15 gives 0 to 14, within the 15-item standards list.
    for (int k = 0; k < 16; ++k) {
        const int at = 256 + 34 * k;
        b[at] = char(k % 15);
        // Entry k gets the first k characters; entry 0 gets none, and entries 13 and up get the
        // whole 13-character text. Entry 4 gets 24 Fs instead.
        text(at + 1, 24, k == 4 ? QByteArray(24, 'F') : QByteArray("12345ABCDEF*#").left(k));
        // Odd entries get a name containing ~, such as Nm~1; even entries get none.
        text(at + 25, 9, k % 2 ? QByteArray("Nm~") + QByteArray::number(k) : QByteArray());
    }
    // Eight entries of 50 bytes from 832: a byte from 0 to 3, a standard byte of 14 - k, then two
    // 24-byte codes.
    for (int k = 0; k < 8; ++k) {
        const int at = 832 + 50 * k;
        b[at] = char(k % 4);
        b[at + 1] = char(14 - k);
        text(at + 2, 24, QByteArray::number(k * 7));
        text(at + 26, 24, "E");
    }
    // Sixteen entries of 25 bytes from 1344: a byte from 0 to 5, then a 24-byte code of one hex
    // digit repeated k + 1 times; for example, entry 10 is eleven As.
    for (int k = 0; k < 16; ++k) {
        b[1344 + 25 * k] = char(k % 6);
        text(1344 + 25 * k + 1, 24, QByteArray::number(k, 16).toUpper().repeated(k + 1).left(24));
    }
    return b;
}

// Passed through the test data as an int.
enum class Kind { Dtmf, Two_Tone, Five_Tone };
// What one page is tested against: its block, the block as the page writes it, and the offsets the
// page may change.
struct Page_Case
{
    Memory_Block Block;
    QByteArray Canonical;
    QSet<int> Owned;
};
// Five_Tone, like any value outside the enum, falls through to the five-tone case after the
// switch, so every path returns.
Page_Case Case_Of(Kind kind)
{
    switch (kind) {
    case Kind::Dtmf:
        return {Memory_Map::Dtmf_Block, Canonical_Dtmf(), Dtmf_Owned_Bytes()};
    case Kind::Two_Tone:
        return {Memory_Map::Two_Tone_Block, Canonical_Two_Tone(), Two_Tone_Owned_Bytes()};
    case Kind::Five_Tone:
        break;
    }
    return {Memory_Map::Five_Tone_Block, Canonical_Five_Tone(), Five_Tone_Owned_Bytes()};
}
// Follows the same mapping as Case_Of, so each kind builds the page that matches its case.
std::unique_ptr<Hosted_Page> Make_Page(Kind kind)
{
    switch (kind) {
    case Kind::Dtmf:
        return std::make_unique<DTMF_FORM>();
    case Kind::Two_Tone:
        return std::make_unique<TWO_TONE_FORM>();
    case Kind::Five_Tone:
        break;
    }
    return std::make_unique<FIVE_TONE_FORM>();
}
// Adds one row per kind to the single int column; what is appended to each row name.
void Add_Kind_Rows(const char *what)
{
    QTest::addRow("DTMF%s", what) << int(Kind::Dtmf);
    QTest::addRow("two-tone%s", what) << int(Kind::Two_Tone);
    QTest::addRow("five-tone%s", what) << int(Kind::Five_Tone);
}

QTableWidgetItem *Cell(QTableWidget *table, int row, int column) { return table->item(row, column); }
// Requires an item in the cell.
QString Text(QTableWidget *table, int row, int column) { return table->item(row, column)->text(); }
}  // namespace

class Tst_Signalling_Pages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void objectNames_data();
    void objectNames();
    void canonicalBlocksRoundTrip_data();
    void canonicalBlocksRoundTrip();
    void randomBlocksKeepUnownedBytes_data();
    void randomBlocksKeepUnownedBytes();
    void erasedBlocksKeepSelectorBytes();
    void dtmfCodesReachTheImageNormalised_data();
    void dtmfCodesReachTheImageNormalised();
    void dtmfEditorsAndFormState();
    void languageChangeKeepsValues();
    void twoToneRowRules_data();
    void twoToneRowRules();
    void twoToneCellNormalisation();
    void responseEditorCommits();
    void responseEditorDiscardedOnLoadAndLanguageChange();
    void fiveToneFieldsOnThePage();
    void fiveToneStandardTable();

private:
    // Created with the test object and kept for every test.
    Test_Run_Folder Folder;
    // Loaded once in initTestCase and installed only by languageChangeKeepsValues.
    QTranslator English;
};

void Tst_Signalling_Pages::initTestCase()
{
    QVERIFY(English.load(Test_Run_Folder::Run_Dir() + "/Config/English.qm"));
}

void Tst_Signalling_Pages::objectNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("names");
    QTest::newRow("DTMF") << "DTMF_FORM" << kDtmf_Names;
    QTest::newRow("two-tone") << "TWO_TONE_FORM" << kTwo_Tone_Names;
    QTest::newRow("five-tone") << "FIVE_TONE_FORM" << kFive_Tone_Names;
}

// Builds the named form and checks its own object name. It then looks up every listed name
// anywhere below the form and reports all missing names at once.
void Tst_Signalling_Pages::objectNames()
{
    QFETCH(QString, page);
    QFETCH(QString, names);
    std::unique_ptr<QWidget> form;
    if (page == "DTMF_FORM")
        form.reset(new DTMF_FORM);
    else if (page == "TWO_TONE_FORM")
        form.reset(new TWO_TONE_FORM);
    else
        form.reset(new FIVE_TONE_FORM);
    QCOMPARE(form->objectName(), page);
    QStringList missing;
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        if (!form->findChild<QObject *>(name))
            missing << name;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

void Tst_Signalling_Pages::canonicalBlocksRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    Add_Kind_Rows("");
}

// Writes the canonical block as lower-case hex, loads it and stores it back. The same bytes must
// come back, and the text of the whole block, filler included, must now be upper case.
void Tst_Signalling_Pages::canonicalBlocksRoundTrip()
{
    QFETCH(int, kind);
    Signalling_Test_Image image;
    const Page_Case c = Case_Of(Kind(kind));
    const Memory_Block block = c.Block;
    const QByteArray canonical = c.Canonical;
    image.Put_Hex(block, QString::fromLatin1(canonical.toHex()));  // lower-case digits in the image
    std::unique_ptr<Hosted_Page> page = Make_Page(Kind(kind));
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Get(block), canonical);
    QCOMPARE(image.Hex(block), QString::fromLatin1(canonical.toHex().toUpper()));
}

void Tst_Signalling_Pages::randomBlocksKeepUnownedBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("DTMF %u", seed) << int(Kind::Dtmf) << seed;
        QTest::addRow("two-tone %u", seed) << int(Kind::Two_Tone) << seed;
        QTest::addRow("five-tone %u", seed) << int(Kind::Five_Tone) << seed;
    }
}

// Random bytes in mixed-case hex: after a load and a store, every unowned byte must be unchanged,
// while owned bytes may change.
void Tst_Signalling_Pages::randomBlocksKeepUnownedBytes()
{
    QFETCH(int, kind);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Signalling_Test_Image image;
    const Page_Case c = Case_Of(Kind(kind));
    const Memory_Block block = c.Block;
    QByteArray before;
    image.Put_Hex(block, Random_Mixed_Case_Hex(random, block.Len, &before));
    std::unique_ptr<Hosted_Page> page = Make_Page(Kind(kind));
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    const QByteArray after = image.Get(block);
    for (int i : Unowned(c.Owned, block.Len))
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QString("byte %1 moved").arg(i)));
    // Once written in the page's own form, the block stays as it is.
    const QString settled = image.Hex(block);
    // After one pass, the text of the whole block is upper case.
    QCOMPARE(settled, settled.toUpper());
    // A second pass must then leave the text exactly as it is.
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Hex(block), settled);
}

// From an all-0xFF image, selectors show no choice and codes show empty text. Storing then writes
// FF back into each selector byte rather than index 0.
void Tst_Signalling_Pages::erasedBlocksKeepSelectorBytes()
{
    Signalling_Test_Image image;  // every block 0xFF
    DTMF_FORM dtmf;
    TWO_TONE_FORM two_tone;
    dtmf.Set_Windows_Data_From_SP_Read(&image);
    two_tone.Set_Windows_Data_From_SP_Read(&image);
    // Only fields whose widget is a combo box are checked here.
    for (const Field &f : Dtmf_Fields())
        if (auto *box = dtmf.findChild<QComboBox *>(f.Widget))
            QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(dtmf.findChild<QLineEdit *>("lineEdit_40")->text(), QString());
    QCOMPARE(two_tone.findChild<QComboBox *>("comboBox_6")->currentIndex(), -1);
    QCOMPARE(Text(two_tone.Encode_Table(), 0, 0), QString());

    dtmf.Set_Ram_Data_From_Windows(&image);
    two_tone.Set_Ram_Data_From_Windows(&image);
    const QByteArray dtmf_after = image.Get(Memory_Map::Dtmf_Block);
    for (const Field &f : Dtmf_Fields())
        if (f.Kind == Field_Kind::Index)
            QCOMPARE(quint8(dtmf_after.at(f.Offset)), quint8(0xFF));
    // The first DTMF code field, at offset 40, goes from all FF to 24 zero bytes.
    QCOMPARE(dtmf_after.mid(40, 24), QByteArray(24, '\0'));  // an empty code is all 00
    // Nothing in the erased two-tone block changes: empty entries and unset settings are written
    // as FF.
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), QByteArray(Memory_Map::Two_Tone_Block.Len, char(0xFF)));

    // Created after the other stores, from the same image; its block is still all FF.
    FIVE_TONE_FORM five_tone;
    five_tone.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(five_tone.findChild<QComboBox *>("comboBox_13")->currentIndex(), -1);
    five_tone.Set_Ram_Data_From_Windows(&image);
    const QByteArray five_after = image.Get(Memory_Map::Five_Tone_Block);
    for (const Field &f : Five_Tone_Fields())
        if (f.Kind == Field_Kind::Index) {
            QCOMPARE(five_tone.findChild<QComboBox *>(f.Widget)->currentIndex(), -1);
            QCOMPARE(quint8(five_after.at(f.Offset)), quint8(0xFF));
        } else if (f.Kind == Field_Kind::Check) {
            // Each check box shows its bit in the FF byte as set.
            QVERIFY(five_tone.findChild<QCheckBox *>(f.Widget)->isChecked());
        }
    // Offset 31 is the check-box byte; with all bits set it is written as FF again.
    QCOMPARE(quint8(five_after.at(31)), quint8(0xFF));
}

// Each row puts bytes into one DTMF code field, may type into its editor, and stores. It gives
// what the field must then hold, padded with 00 to the field's width.
void Tst_Signalling_Pages::dtmfCodesReachTheImageNormalised_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("stored");  // the field's bytes before the store
    QTest::addColumn<QString>("typed");      // empty: not edited
    QTest::addColumn<bool>("finish");        // the edit is finished before the store
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("edit still open") << "lineEdit_40" << QByteArray() << "1ae" << false << QByteArray("1A*");
    QTest::newRow("edit finished") << "lineEdit_41" << QByteArray() << "f0b" << true << QByteArray("#0B");
    QTest::newRow("PTT end code open") << "lineEdit_71" << QByteArray() << "abc" << false << QByteArray("ABC");
    // Only the first 14 characters are written, so the e and f at the end are lost; a to d come
    // out upper case.
    QTest::newRow("remote code open") << "lineEdit_8" << QByteArray() << "0123456789abcdef" << false
                                      << QByteArray("0123456789ABCD");
    QTest::newRow("unedited E F") << "lineEdit_55" << QByteArray("EF") << "" << false << QByteArray("EF");
    // The stored bytes 1, 00, 2 load as 12 and are written back compact.
    QTest::newRow("compacted") << "lineEdit_42" << QByteArray("1\0002", 3) << "" << false << QByteArray("12");
    // Twenty 7s in a field that holds 14 units: the store writes 14.
    QTest::newRow("remote code cut") << "lineEdit_6" << QByteArray(20, '7') << "" << false << QByteArray(14, '7');
}

void Tst_Signalling_Pages::dtmfCodesReachTheImageNormalised()
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(bool, finish);
    QFETCH(QByteArray, written);
    Signalling_Test_Image image;
    // Zeros everywhere, so code fields other than the one under test read empty.
    image.Put(Memory_Map::Dtmf_Block, QByteArray(Memory_Map::Dtmf_Block.Len, '\0'));
    DTMF_FORM page;
    auto *edit = page.findChild<QLineEdit *>(widget);
    int offset = -1, width = 0;
    // Finds the field's offset and width in the DTMF field table by widget name; an offset of -1
    // means the widget has no field.
    for (const Field &f : Dtmf_Fields())
        if (widget == QLatin1String(f.Widget))
            offset = f.Offset, width = f.Width;
    QVERIFY(edit && offset >= 0);
    image.Put(Memory_Map::Dtmf_Block, stored, offset);
    page.Set_Windows_Data_From_SP_Read(&image);
    if (!typed.isEmpty()) {
        // The page is shown so the editor can take focus and the key clicks arrive as typed input.
        page.show();
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);  // through the validator, as the user types
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    // Stores without any explicit commit, so an edit still open must be normalised on its way to
    // the image.
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Get(Memory_Map::Dtmf_Block).mid(offset, width), written.leftJustified(width, '\0'));
    // After Return, the editor itself shows the normalised text.
    if (finish)
        QCOMPARE(edit->text(), QString::fromLatin1(written));
}

// A fresh DTMF form before any load: list sizes, sample texts and the 14-unit remote code field,
// then the editors' character filters.
void Tst_Signalling_Pages::dtmfEditorsAndFormState()
{
    DTMF_FORM page;
    auto *box_2 = page.findChild<QComboBox *>("comboBox_2");
    QCOMPARE(box_2->count(), 6);
    QCOMPARE(box_2->itemText(4), QString("*"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_3")->text(), QString("888"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_40")->text(), QString("0123456789ABCD*#01234567"));
    QCOMPARE(Text_Field_Units(page.findChild<QLineEdit *>("lineEdit_6")), 14);
    // 51 items, the same count that itemLists expects of the first-digit-time list.
    QCOMPARE(page.findChild<QComboBox *>("comboBox_6")->count(), 51);
    // The own ID takes digits only; a code takes DTMF keys and a-f.
    auto *id = page.findChild<QLineEdit *>("lineEdit_3");
    auto *code = page.findChild<QLineEdit *>("lineEdit_44");
    page.show();
    id->clear();
    QTest::keyClicks(id, "12a*3");
    QCOMPARE(id->text(), QString("123"));
    code->clear();
    QTest::keyClicks(code, "1g#x*e");
    // The lower-case e stays e in the editor; it becomes * only on the way to the image, as
    // dtmfCodesReachTheImageNormalised shows.
    QCOMPARE(code->text(), QString("1#*e"));
}

// Loads all three canonical blocks and switches to English. Labels and list texts must change
// while every value stays, so storing gives back the canonical blocks.
void Tst_Signalling_Pages::languageChangeKeepsValues()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Dtmf_Block, Canonical_Dtmf());
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    image.Put(Memory_Map::Five_Tone_Block, Canonical_Five_Tone());
    DTMF_FORM dtmf;
    TWO_TONE_FORM two_tone;
    FIVE_TONE_FORM five_tone;
    dtmf.Set_Windows_Data_From_SP_Read(&image);
    two_tone.Set_Windows_Data_From_SP_Read(&image);
    five_tone.Set_Windows_Data_From_SP_Read(&image);
    // The response text of decode row 1 before the switch, kept to show that it changes.
    const QString response_cn = Text(two_tone.Decode_Table(), 1, 2);

    QCoreApplication::installTranslator(&English);
    dtmf.Language_Change();
    two_tone.Language_Change();
    five_tone.Language_Change();
    QCOMPARE(dtmf.findChild<QLabel *>("label_62")->text(), QString("Kill Code"));
    QCOMPARE(five_tone.findChild<QComboBox *>("comboBox_5")->currentText(), QString("Alert+Reply"));
    QCOMPARE(five_tone.findChild<QComboBox *>("comboBox_13")->currentText(), QString("MODAT"));
    QCOMPARE(five_tone.findChild<QLineEdit *>("lineEdit_4")->text(), QString("637.5"));
    QCOMPARE(dtmf.findChild<QComboBox *>("comboBox_4")->currentText(), QString("Alert+Reply"));
    QCOMPARE(dtmf.findChild<QLineEdit *>("lineEdit_3")->text(), QString("12345678"));  // not the form's sample
    QCOMPARE(Text(two_tone.Decode_Table(), 1, 2), QString("Alert Tone"));
    QVERIFY(response_cn != Text(two_tone.Decode_Table(), 1, 2));
    // Stored without the reload the main window makes: nothing changed, no sample reached the image.
    dtmf.Set_Ram_Data_From_Windows(&image);
    two_tone.Set_Ram_Data_From_Windows(&image);
    five_tone.Set_Ram_Data_From_Windows(&image);
    // Removed before the block comparisons, so a failed comparison after this point leaves no
    // translator installed.
    QCoreApplication::removeTranslator(&English);
    QCOMPARE(image.Get(Memory_Map::Five_Tone_Block), Canonical_Five_Tone());
    QCOMPARE(image.Get(Memory_Map::Dtmf_Block), Canonical_Dtmf());
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), Canonical_Two_Tone());
}

// For each list and row, the default name an erased row gets once tone 1 is set: 2TENC- or 2TDEC-
// followed by the row as two digits.
void Tst_Signalling_Pages::twoToneRowRules_data()
{
    QTest::addColumn<bool>("decode");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("encode 0") << false << 0 << "2TENC-00";
    QTest::newRow("encode 5") << false << 5 << "2TENC-05";
    QTest::newRow("encode 15") << false << 15 << "2TENC-15";
    QTest::newRow("decode 0") << true << 0 << "2TDEC-00";
    QTest::newRow("decode 15") << true << 15 << "2TDEC-15";
}

// Starts from an erased image, so every row is empty before tone 1 is set.
void Tst_Signalling_Pages::twoToneRowRules()
{
    QFETCH(bool, decode);
    QFETCH(int, row);
    QFETCH(QString, name);
    Signalling_Test_Image image;
    TWO_TONE_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = decode ? page.Decode_Table() : page.Encode_Table();
    // Decode rows have a response column at 2, which moves the name to column 3.
    const int name_column = decode ? 3 : 2;
    Cell(table, row, 0)->setText("300");  // as a committed editor sets it
    // 300 is normalised to one decimal.
    QCOMPARE(Text(table, row, 0), QString("300.0"));
    QCOMPARE(Text(table, row, name_column), name);
    QCOMPARE(Text(table, row, 1), QString());
    if (decode)
        QCOMPARE(Text(table, row, 2), page.Decode_Response_List.first());
    Cell(table, row, name_column)->setText("ABCDEFGHIJ");
    // Names are cut to 8 characters on entry.
    QCOMPARE(Text(table, row, name_column), QString("ABCDEFGH"));

    page.Set_Ram_Data_From_Windows(&image);
    // The image address of the row's entry: decode rows start at 256 + 14 * row and encode rows at
    // 10 + 12 * row within the block.
    const int at = (decode ? Memory_Map::Two_Tone_Block.Addr + 256 + 14 * row : Memory_Map::Two_Tone_Block.Addr + 10 + 12 * row);
    const QByteArray entry = Read_Bytes_From_Ram_File(&image, at, decode ? 14 : 12);
    // 3000 is 0x0BB8, so B8 comes first.
    QCOMPARE(entry.left(4).toHex().toUpper(), QByteArray("B80B0000"));  // 3000 tenths; no tone 2
    // In a decode entry the name starts at byte 5, after the response byte; in an encode entry it
    // starts at byte 4.
    QCOMPARE(entry.mid(decode ? 5 : 4, 8), QByteArray("ABCDEFGH"));
    if (decode) {
        // The first response is stored as 00.
        QCOMPARE(entry.at(4), '\0');
        QCOMPARE(quint8(entry.at(13)), quint8(0xFF));  // byte 13 as it was
    }

    // Emptying tone 1 empties the row, and the entry is written as all 0xFF.
    Cell(table, row, 0)->setText(QString());
    // Every column must be empty, not only tone 1.
    for (int column = 0; column < table->columnCount(); ++column)
        QCOMPARE(Text(table, row, column), QString());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(Read_Bytes_From_Ram_File(&image, at, decode ? 14 : 12), QByteArray(decode ? 14 : 12, char(0xFF)));
}

// Edits in a canonical encode table: tone texts are clamped and normalised as the codec does, and
// a row in use keeps its name.
void Tst_Signalling_Pages::twoToneCellNormalisation()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    TWO_TONE_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Encode_Table();
    Cell(table, 0, 0)->setText("5000");
    QCOMPARE(Text(table, 0, 0), QString("3106.0"));
    // An empty tone 2 in a row in use becomes 288.0, as an empty text does in toneNormalisation.
    Cell(table, 0, 1)->setText("");
    QCOMPARE(Text(table, 0, 1), QString("288.0"));
    Cell(table, 0, 1)->setText("1000.57");
    QCOMPARE(Text(table, 0, 1), QString("1000.5"));
    QCOMPARE(Text(table, 0, 2), QString("N0"));  // a row in use keeps its name

    // A name typed into a row without tone 1 stays, but the entry is written empty; the name
    // is kept when tone 1 comes later.
    Cell(table, 2, 2)->setText("LATER");
    page.Set_Ram_Data_From_Windows(&image);
    // 10 + 12 * 2 = 34 is entry 2, still all FF.
    QCOMPARE(Read_Bytes_From_Ram_File(&image, Memory_Map::Two_Tone_Block.Addr + 10 + 24, 12), QByteArray(12, char(0xFF)));
    Cell(table, 2, 0)->setText("400");
    // The typed name wins over the 2TENC-02 default.
    QCOMPARE(Text(table, 2, 2), QString("LATER"));
}

// Double-clicks, emitted as signals, open a response editor in the decode table. The test checks
// the two ways the editor commits and that a row not in use opens none.
void Tst_Signalling_Pages::responseEditorCommits()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    TWO_TONE_FORM page;
    page.show();
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Decode_Table();

    // Chosen in the list: committed at once.
    emit table->cellDoubleClicked(1, 2);
    // The page's handle on the open editor; it is null when none is open.
    QComboBox *editor = page.Open_Response_Editor();
    QVERIFY(editor);
    QCOMPARE(table->cellWidget(1, 2), editor);
    // Row 1's canonical response is 1 % 3 = 1.
    QCOMPARE(editor->currentIndex(), 1);
    editor->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, so the user's choice is sent by hand.
    emit editor->activated(2);
    QVERIFY(!page.Open_Response_Editor());
    QVERIFY(!table->cellWidget(1, 2));
    QCOMPARE(Text(table, 1, 2), page.Decode_Response_List.at(2));

    // Left open and the current cell moves: committed too.
    emit table->cellDoubleClicked(0, 2);
    page.Open_Response_Editor()->setCurrentIndex(1);
    // Moving the current cell commits the open editor.
    table->setCurrentCell(5, 0);
    QVERIFY(!page.Open_Response_Editor());
    QCOMPARE(Text(table, 0, 2), page.Decode_Response_List.at(1));

    // A double-click on a row not in use goes to its tone 1 and opens no response editor.
    emit table->cellDoubleClicked(3, 2);
    QVERIFY(!page.Open_Response_Editor());

    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray block = image.Get(Memory_Map::Two_Tone_Block);
    // Entry 1's response byte, at offset 4, is now 2; entry 0's is 1 instead of its canonical 0.
    QCOMPARE(int(block.at(256 + 14 + 4)), 2);
    QCOMPARE(int(block.at(256 + 4)), 1);
}

// An editor left open with a changed choice must be dropped, not committed, both by a reload and
// by a language change. Later moves of the current cell must not commit it either.
void Tst_Signalling_Pages::responseEditorDiscardedOnLoadAndLanguageChange()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    TWO_TONE_FORM page;
    page.show();
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Decode_Table();

    // The first round reloads and the second changes language; row 2 is used both times.
    for (bool load : {true, false}) {
        emit table->cellDoubleClicked(2, 2);
        page.Open_Response_Editor()->setCurrentIndex(0);  // a choice of the past, not yet committed
        if (load)
            page.Set_Windows_Data_From_SP_Read(&image);
        else
            page.Language_Change();
        QVERIFY(!page.Open_Response_Editor());
        QVERIFY(!table->cellWidget(2, 2));
        table->setCurrentCell(7, 1);  // would have committed the stale choice
        table->setCurrentCell(8, 0);
        // Row 2 keeps its canonical response, 2 % 3 = 2.
        QCOMPARE(Text(table, 2, 2), page.Decode_Response_List.at(2));
    }
    page.Set_Ram_Data_From_Windows(&image);
    // Neither dropped choice reached the image.
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), Canonical_Two_Tone());
}

// Loads the canonical five-tone block with a nine-character name and checks what the page shows.
// It then types a code and a name, sets one more check box, and checks the stored bytes.
void Tst_Signalling_Pages::fiveToneFieldsOnThePage()
{
    Signalling_Test_Image image;
    QByteArray block = Canonical_Five_Tone();
    // Fills entry 0's 9-byte name field, at 256 + 25, to its last byte.
    block.replace(256 + 25, 9, "ABCDEFGHI");  // nine characters in a name
    image.Put(Memory_Map::Five_Tone_Block, block);
    FIVE_TONE_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QStringList checked;
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        if (box->isChecked())
            checked << box->objectName();
    checked.sort();
    QCOMPARE(checked, QStringList({"checkBox", "checkBox_8"}));  // 0x81
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_72")->text(), QString("ABCDEFGH"));
    QCOMPARE(page.findChild<QComboBox *>("comboBox_1")->count(), 5);

    // Typed codes are upper case at once and in the image; E and F stay digits.
    page.show();
    auto *code = page.findChild<QLineEdit *>("lineEdit_90");
    code->clear();
    // The editor refuses g.
    QTest::keyClicks(code, "1aefg*");
    QCOMPARE(code->text(), QString("1AEF*"));
    auto *name = page.findChild<QLineEdit *>("lineEdit_73");
    name->clear();
    // Space, colon, semicolon and backslash are refused; lower-case letters stay in names.
    QTest::keyClicks(name, "a b:c;d\\e");
    QCOMPARE(name->text(), QString("abcde"));
    // Adds one more bit to the 0x81 byte.
    page.findChild<QCheckBox *>("checkBox_2")->setChecked(true);

    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray after = image.Get(Memory_Map::Five_Tone_Block);
    QCOMPARE(after.mid(256 + 25, 9), QByteArray("ABCDEFGH\0", 9));  // byte 9 written 00
    // The code of entry 1 in the list at 1344, after its selector byte: 1344 + 25 + 1.
    QCOMPARE(after.mid(1344 + 25 + 1, 6), QByteArray("1AEF*\0", 6));
    // Entry 1's new name replaces the canonical Nm~1 and is padded with 00.
    QCOMPARE(after.mid(256 + 34 + 25, 9), QByteArray("abcde\0\0\0\0", 9));
    // 0x81 with checkBox_2 added gives 0x83.
    QCOMPARE(quint8(after.at(31)), quint8(0x83));
}

// The digit fields show the tone table of the selected standard, and the selector follows the
// standard last chosen in an encode or PTT-ID selector.
void Tst_Signalling_Pages::fiveToneStandardTable()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Five_Tone_Block, Canonical_Five_Tone());  // decode standard 12, MODAT
    FIVE_TONE_FORM page;
    auto *selector = page.findChild<QComboBox *>("comboBox_13");
    auto *digit_0 = page.findChild<QLineEdit *>("lineEdit_4");
    auto *digit_d = page.findChild<QLineEdit *>("lineEdit_20");
    auto *repeat = page.findChild<QLineEdit *>("lineEdit_22");
    auto *encode_3 = page.findChild<QComboBox *>("comboBox_33");

    // Before the first load nothing shows.
    encode_3->setCurrentIndex(10);
    selector->setCurrentIndex(3);
    QCOMPARE(digit_0->text(), QString());

    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(selector->currentText(), QString("MODAT"));
    QCOMPARE(digit_0->text(), QString("637.5"));
    // Digit D has no text in the MODAT standard.
    QCOMPARE(digit_d->text(), QString());
    QCOMPARE(repeat->text(), QString("E"));

    encode_3->setCurrentIndex(10);  // EURO SIGNAL
    // Choosing a standard for encode entry 3 moves the table's selector along with it.
    QCOMPARE(selector->currentIndex(), 10);
    QCOMPARE(digit_0->text(), QString("979.8"));
    QCOMPARE(digit_d->text(), QString("1153.1"));
    page.findChild<QComboBox *>("comboBox_25")->setCurrentIndex(0);  // a PTT-ID standard: ZVEI1
    // ZVEI1, chosen in the PTT-ID entry's selector, replaces EURO SIGNAL in the table.
    QCOMPARE(digit_0->text(), QString("2400"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_13")->text(), QString("70"));
    selector->setCurrentIndex(13);  // CCITT, chosen in the table itself
    // Text 6 of standard 13, the same 1335 that the codecs test expects from the reference table.
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_10")->text(), QString("1335"));

    // The table reaches nothing: only the two selectors changed above are stored.
    page.Set_Ram_Data_From_Windows(&image);
    QByteArray expected = Canonical_Five_Tone();
    // comboBox_33 sets encode entry 3's standard byte, at 256 + 34 * 3.
    expected[256 + 34 * 3] = 10;
    // comboBox_25 sets byte 1 of PTT-ID entry 3, which was 14 - 3 = 11 and is now 0.
    expected[832 + 50 * 3 + 1] = 0;
    QCOMPARE(image.Get(Memory_Map::Five_Tone_Block), expected);
}

QTEST_MAIN(Tst_Signalling_Pages)
#include "tst_signalling_pages.moc"
