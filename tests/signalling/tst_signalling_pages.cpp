// The DTMF and two-tone pages on their blocks: round trips, the bytes no widget owns, the row
// rules of the two-tone tables and the response editor, and a language change in between.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTranslator>

#include "image/Block_View.h"
#include "signalling/DTMF_FORM.h"
#include "signalling/TWO_TONE_FORM.h"
#include "signalling/core/Dtmf_Block_Codec.h"
#include "signalling/core/Two_Tone_Block_Codec.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/signalling/Signalling_Test_Image.h"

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
const char *const kTwo_Tone_Names =
    "verticalLayout_6 verticalLayout_2 horizontalLayout_6 label_3 line_17 label_4 verticalLayout_8 "
    "verticalLayout_4 verticalLayout_7 verticalLayout_5 verticalLayout_3 tableWidget_2 verticalLayout "
    "label line_6 horizontalLayout_5 line_12 label_5 comboBox_1 horizontalLayout line_7 label_6 "
    "comboBox_2 horizontalLayout_2 line_8 label_7 comboBox_3 horizontalLayout_3 line_9 label_8 comboBox_4 "
    "horizontalLayout_4 line_10 label_11 comboBox_6 horizontalLayout_7 line_14 label_9 comboBox_5 line_13 "
    "line_11 label_10 tableWidget label_2 ";

// A DTMF block as the page writes it: codes compact and 00-filled, selectors within their lists.
QByteArray Canonical_Dtmf()
{
    QByteArray b(Memory_Map::Dtmf_Block.Len, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 37 + 11) & 0xFF);  // the unowned bytes keep whatever this is
    const auto code = [&](int at, int width, const QByteArray &text) {
        b.replace(at, width, text.leftJustified(width, '\0'));
    };
    code(0, 8, "12345678");
    const std::pair<int, int> selectors[] = {{10, 5}, {11, 0}, {12, 1}, {20, 1}, {21, 5}, {22, 50},
                                             {23, 42}, {24, 10}, {25, 15}, {26, 31}, {30, 2}, {31, 35}, {32, 1}};
    for (const auto &[at, value] : selectors)
        b[at] = char(value);
    for (int k = 0; k < 16; ++k)
        code(40 + 24 * k, 24, k == 3 ? QByteArray(24, '9') : QByteArray("EF*#0") + QByteArray::number(k, 16).toUpper());
    for (int k = 0; k < 8; ++k) {
        b[450 + 49 * k] = char(k % 4);
        code(451 + 49 * k, 24, QByteArray::number(k * 1111));
        code(475 + 49 * k, 24, k ? QByteArray() : QByteArray("ABCD"));
    }
    code(900, 24, "12345678901234");
    code(924, 24, "*");
    code(948, 24, "");
    return b;
}

// A two-tone block as the page writes it.
QByteArray Canonical_Two_Tone()
{
    QByteArray b(Memory_Map::Two_Tone_Block.Len, char(0xFF));
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 53 + 7) & 0xFF);
    const char settings[] = {1, 35, 95, 0, 50, 20};
    b.replace(0, 6, QByteArray(settings, 6));
    for (int k = 0; k < 16; ++k) {
        const int at = 10 + 12 * k;
        if (k % 3 == 2) {
            b.replace(at, 12, QByteArray(12, char(0xFF)));
            continue;
        }
        const int tone = 2880 + 1000 * k;
        b[at] = char(tone & 0xFF);
        b[at + 1] = char(tone >> 8);
        b.replace(at + 2, 2, QByteArray::fromHex(k % 2 ? "0000" : "5479"));
        b.replace(at + 4, 8, QByteArray("N").append(QByteArray::number(k)).leftJustified(8, '\0'));
    }
    for (int k = 0; k < 16; ++k) {
        const int at = 256 + 14 * k;
        if (k % 4 == 3) {
            b.replace(at, 14, QByteArray(14, char(0xFF)));
            continue;
        }
        b.replace(at, 4, QByteArray::fromHex("10275479"));
        b[at + 4] = char(k % 3);
        b.replace(at + 5, 8, QByteArray("2TDEC-").append(QByteArray::number(10 + k)));
        // byte 13 keeps its arbitrary value
    }
    return b;
}

QTableWidgetItem *Cell(QTableWidget *table, int row, int column) { return table->item(row, column); }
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

private:
    Test_Run_Folder Folder;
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
}

void Tst_Signalling_Pages::objectNames()
{
    QFETCH(QString, page);
    QFETCH(QString, names);
    std::unique_ptr<QWidget> form(page == "DTMF_FORM" ? static_cast<QWidget *>(new DTMF_FORM) : new TWO_TONE_FORM);
    QCOMPARE(form->objectName(), page);
    QStringList missing;
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        if (!form->findChild<QObject *>(name))
            missing << name;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

void Tst_Signalling_Pages::canonicalBlocksRoundTrip_data()
{
    QTest::addColumn<bool>("dtmf");
    QTest::newRow("DTMF") << true;
    QTest::newRow("two-tone") << false;
}

void Tst_Signalling_Pages::canonicalBlocksRoundTrip()
{
    QFETCH(bool, dtmf);
    Signalling_Test_Image image;
    const Memory_Block block = dtmf ? Memory_Map::Dtmf_Block : Memory_Map::Two_Tone_Block;
    const QByteArray canonical = dtmf ? Canonical_Dtmf() : Canonical_Two_Tone();
    image.Put_Hex(block, QString::fromLatin1(canonical.toHex()));  // lower-case digits in the image
    std::unique_ptr<Hosted_Page> page(dtmf ? static_cast<Hosted_Page *>(new DTMF_FORM) : new TWO_TONE_FORM);
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Get(block), canonical);
    QCOMPARE(image.Hex(block), QString::fromLatin1(canonical.toHex().toUpper()));
}

void Tst_Signalling_Pages::randomBlocksKeepUnownedBytes_data()
{
    QTest::addColumn<bool>("dtmf");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("DTMF %u", seed) << true << seed;
        QTest::addRow("two-tone %u", seed) << false << seed;
    }
}

void Tst_Signalling_Pages::randomBlocksKeepUnownedBytes()
{
    QFETCH(bool, dtmf);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Signalling_Test_Image image;
    const Memory_Block block = dtmf ? Memory_Map::Dtmf_Block : Memory_Map::Two_Tone_Block;
    QByteArray before;
    image.Put_Hex(block, Random_Mixed_Case_Hex(random, block.Len, &before));
    std::unique_ptr<Hosted_Page> page(dtmf ? static_cast<Hosted_Page *>(new DTMF_FORM) : new TWO_TONE_FORM);
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    const QByteArray after = image.Get(block);
    for (int i : Unowned(dtmf ? Dtmf_Owned_Bytes() : Two_Tone_Owned_Bytes(), block.Len))
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QString("byte %1 moved").arg(i)));
    // Once written in the page's own form, the block stays as it is.
    const QString settled = image.Hex(block);
    QCOMPARE(settled, settled.toUpper());
    page->Set_Windows_Data_From_SP_Read(&image);
    page->Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Hex(block), settled);
}

void Tst_Signalling_Pages::erasedBlocksKeepSelectorBytes()
{
    Signalling_Test_Image image;  // every block 0xFF
    DTMF_FORM dtmf;
    TWO_TONE_FORM two_tone;
    dtmf.Set_Windows_Data_From_SP_Read(&image);
    two_tone.Set_Windows_Data_From_SP_Read(&image);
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
    QCOMPARE(dtmf_after.mid(40, 24), QByteArray(24, '\0'));  // an empty code is all 00
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), QByteArray(Memory_Map::Two_Tone_Block.Len, char(0xFF)));
}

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
    QTest::newRow("remote code open") << "lineEdit_8" << QByteArray() << "0123456789abcdef" << false
                                      << QByteArray("0123456789ABCD");
    QTest::newRow("unedited E F") << "lineEdit_55" << QByteArray("EF") << "" << false << QByteArray("EF");
    QTest::newRow("compacted") << "lineEdit_42" << QByteArray("1\0002", 3) << "" << false << QByteArray("12");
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
    image.Put(Memory_Map::Dtmf_Block, QByteArray(Memory_Map::Dtmf_Block.Len, '\0'));
    DTMF_FORM page;
    auto *edit = page.findChild<QLineEdit *>(widget);
    int offset = -1, width = 0;
    for (const Field &f : Dtmf_Fields())
        if (widget == QLatin1String(f.Widget))
            offset = f.Offset, width = f.Width;
    QVERIFY(edit && offset >= 0);
    image.Put(Memory_Map::Dtmf_Block, stored, offset);
    page.Set_Windows_Data_From_SP_Read(&image);
    if (!typed.isEmpty()) {
        page.show();
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);  // through the validator, as the user types
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Get(Memory_Map::Dtmf_Block).mid(offset, width), written.leftJustified(width, '\0'));
    if (finish)
        QCOMPARE(edit->text(), QString::fromLatin1(written));
}

void Tst_Signalling_Pages::dtmfEditorsAndFormState()
{
    DTMF_FORM page;
    auto *box_2 = page.findChild<QComboBox *>("comboBox_2");
    QCOMPARE(box_2->count(), 6);
    QCOMPARE(box_2->itemText(4), QString("*"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_3")->text(), QString("888"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_40")->text(), QString("0123456789ABCD*#01234567"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_6")->maxLength(), 14);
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
    QCOMPARE(code->text(), QString("1#*e"));
}

void Tst_Signalling_Pages::languageChangeKeepsValues()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Dtmf_Block, Canonical_Dtmf());
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    DTMF_FORM dtmf;
    TWO_TONE_FORM two_tone;
    dtmf.Set_Windows_Data_From_SP_Read(&image);
    two_tone.Set_Windows_Data_From_SP_Read(&image);
    const QString response_cn = Text(two_tone.Decode_Table(), 1, 2);

    QCoreApplication::installTranslator(&English);
    dtmf.Language_Change();
    two_tone.Language_Change();
    QCOMPARE(dtmf.findChild<QLabel *>("label_62")->text(), QString("Kill Code"));
    QCOMPARE(dtmf.findChild<QComboBox *>("comboBox_4")->currentText(), QString("Alert+Reply"));
    QCOMPARE(dtmf.findChild<QLineEdit *>("lineEdit_3")->text(), QString("12345678"));  // not the form's sample
    QCOMPARE(Text(two_tone.Decode_Table(), 1, 2), QString("Alert Tone"));
    QVERIFY(response_cn != Text(two_tone.Decode_Table(), 1, 2));
    // Stored without the reload the main window makes: nothing changed, no sample reached the image.
    dtmf.Set_Ram_Data_From_Windows(&image);
    two_tone.Set_Ram_Data_From_Windows(&image);
    QCoreApplication::removeTranslator(&English);
    QCOMPARE(image.Get(Memory_Map::Dtmf_Block), Canonical_Dtmf());
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), Canonical_Two_Tone());
}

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

void Tst_Signalling_Pages::twoToneRowRules()
{
    QFETCH(bool, decode);
    QFETCH(int, row);
    QFETCH(QString, name);
    Signalling_Test_Image image;
    TWO_TONE_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = decode ? page.Decode_Table() : page.Encode_Table();
    const int name_column = decode ? 3 : 2;
    Cell(table, row, 0)->setText("300");  // as a committed editor sets it
    QCOMPARE(Text(table, row, 0), QString("300.0"));
    QCOMPARE(Text(table, row, name_column), name);
    QCOMPARE(Text(table, row, 1), QString());
    if (decode)
        QCOMPARE(Text(table, row, 2), page.Decode_Response_List.first());
    Cell(table, row, name_column)->setText("ABCDEFGHIJ");
    QCOMPARE(Text(table, row, name_column), QString("ABCDEFGH"));

    page.Set_Ram_Data_From_Windows(&image);
    const int at = (decode ? Memory_Map::Two_Tone_Block.Addr + 256 + 14 * row : Memory_Map::Two_Tone_Block.Addr + 10 + 12 * row);
    const QByteArray entry = Read_Bytes_From_Ram_File(&image, at, decode ? 14 : 12);
    QCOMPARE(entry.left(4).toHex().toUpper(), QByteArray("B80B0000"));  // 3000 tenths; no tone 2
    QCOMPARE(entry.mid(decode ? 5 : 4, 8), QByteArray("ABCDEFGH"));
    if (decode) {
        QCOMPARE(entry.at(4), '\0');
        QCOMPARE(quint8(entry.at(13)), quint8(0xFF));  // byte 13 as it was
    }

    // Emptying tone 1 empties the row, and the entry is written as all 0xFF.
    Cell(table, row, 0)->setText(QString());
    for (int column = 0; column < table->columnCount(); ++column)
        QCOMPARE(Text(table, row, column), QString());
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(Read_Bytes_From_Ram_File(&image, at, decode ? 14 : 12), QByteArray(decode ? 14 : 12, char(0xFF)));
}

void Tst_Signalling_Pages::twoToneCellNormalisation()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    TWO_TONE_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Encode_Table();
    Cell(table, 0, 0)->setText("5000");
    QCOMPARE(Text(table, 0, 0), QString("3106.0"));
    Cell(table, 0, 1)->setText("");
    QCOMPARE(Text(table, 0, 1), QString("288.0"));
    Cell(table, 0, 1)->setText("1000.57");
    QCOMPARE(Text(table, 0, 1), QString("1000.5"));
    QCOMPARE(Text(table, 0, 2), QString("N0"));  // a row in use keeps its name

    // A name typed into a row without tone 1 stays, but the entry is written empty; the name
    // is kept when tone 1 comes later.
    Cell(table, 2, 2)->setText("LATER");
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(Read_Bytes_From_Ram_File(&image, Memory_Map::Two_Tone_Block.Addr + 10 + 24, 12), QByteArray(12, char(0xFF)));
    Cell(table, 2, 0)->setText("400");
    QCOMPARE(Text(table, 2, 2), QString("LATER"));
}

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
    QComboBox *editor = page.Open_Response_Editor();
    QVERIFY(editor);
    QCOMPARE(table->cellWidget(1, 2), editor);
    QCOMPARE(editor->currentIndex(), 1);
    editor->setCurrentIndex(2);
    emit editor->activated(2);
    QVERIFY(!page.Open_Response_Editor());
    QVERIFY(!table->cellWidget(1, 2));
    QCOMPARE(Text(table, 1, 2), page.Decode_Response_List.at(2));

    // Left open and the current cell moves: committed too.
    emit table->cellDoubleClicked(0, 2);
    page.Open_Response_Editor()->setCurrentIndex(1);
    table->setCurrentCell(5, 0);
    QVERIFY(!page.Open_Response_Editor());
    QCOMPARE(Text(table, 0, 2), page.Decode_Response_List.at(1));

    // A double-click on a row not in use goes to its tone 1 and opens no response editor.
    emit table->cellDoubleClicked(3, 2);
    QVERIFY(!page.Open_Response_Editor());

    page.Set_Ram_Data_From_Windows(&image);
    const QByteArray block = image.Get(Memory_Map::Two_Tone_Block);
    QCOMPARE(int(block.at(256 + 14 + 4)), 2);
    QCOMPARE(int(block.at(256 + 4)), 1);
}

void Tst_Signalling_Pages::responseEditorDiscardedOnLoadAndLanguageChange()
{
    Signalling_Test_Image image;
    image.Put(Memory_Map::Two_Tone_Block, Canonical_Two_Tone());
    TWO_TONE_FORM page;
    page.show();
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Decode_Table();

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
        QCOMPARE(Text(table, 2, 2), page.Decode_Response_List.at(2));
    }
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(image.Get(Memory_Map::Two_Tone_Block), Canonical_Two_Tone());
}

QTEST_MAIN(Tst_Signalling_Pages)
#include "tst_signalling_pages.moc"
