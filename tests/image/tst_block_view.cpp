// The typed block view and the field-table engine that every settings-style page stands on.

#include "image/Block_View.h"
#include "image/Data_File_Read_Write.h"
#include "image/Image_Blocks.h"
#include "image/Field_Table.h"
#include "widgets/Field_Binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

// Tests Block_View's access to hex text and the Load_Fields and Store_Fields engine, which binds
// fields to widgets looked up by name.
class TestBlockView : public QObject
{
    Q_OBJECT
private slots:
    void numbersInBothOrders();
    void bitsTouchOnlyTheirMask();
    void bytesOutsideTheTextReadAsZeroAndAreNotWritten();
    void writeBackOfAShortBlockIsRefused();
    void names_data();
    void names();
    void nameCutKeepsWholeCharacters();
    void engineKeepsStoredValueWithoutCurrentItem();
    void engineClampsAndFallsBack();
    void engineWritesNamesOnlyWhenEdited();
};

void TestBlockView::numbersInBothOrders()
{
    // Five bytes given as hex text. Uint reads most significant first with Msb_First and least
    // significant first with Lsb_First, so bytes 34 56 78 AB at offset 1 read Lsb_First as
    // 0xAB785634.
    Block_View view(QStringLiteral("12345678ab"));
    QCOMPARE(view.Uint(0, 2, Byte_Order::Msb_First), 0x1234u);
    QCOMPARE(view.Uint(0, 2, Byte_Order::Lsb_First), 0x3412u);
    QCOMPARE(view.Uint(1, 4, Byte_Order::Lsb_First), 0xAB785634u);
    // Set_Uint rewrites only the two hex pairs it owns, writing them in upper case.
    view.Set_Uint(0, 2, 0xBEEF, Byte_Order::Lsb_First);
    QCOMPARE(view.Hex(), QStringLiteral("EFBE5678ab"));  // untouched bytes keep their case
}

void TestBlockView::bitsTouchOnlyTheirMask()
{
    Block_View view(QStringLiteral("zzA5"));  // a non-hex byte next to the field stays as it is
    // Set_Bits puts 0x3 under mask 0x000C of the two-byte field. A5 is 1010 0101, and setting bits
    // 2 and 3 gives 1010 1101, which is AD. The non-hex zz is neither read nor rewritten.
    view.Set_Bits(0, 2, 0x000C, 0x3);
    QCOMPARE(view.Hex(), QStringLiteral("zzAD"));
    // Bits shifts the masked value down, so 0xAD & 0xF0 reads as 0xA.
    QCOMPARE(view.Bits(0, 2, 0x00F0), 0xAu);
    view.Set_Bit(1, 0, false);
    QCOMPARE(view.Hex(), QStringLiteral("zzAC"));
    // A non-hex byte reads as 0, and Is_Hex_Byte is what tells it apart from a real zero.
    QCOMPARE(view.Byte(0), 0);
    QVERIFY(!view.Is_Hex_Byte(0));
}

void TestBlockView::bytesOutsideTheTextReadAsZeroAndAreNotWritten()
{
    Block_View view(QStringLiteral("FF"));
    // A one-byte view read as two bytes: the missing byte reads as zero, giving 0xFF00.
    QCOMPARE(view.Uint(0, 2), 0xFF00u);
    QVERIFY(!view.Dropped_Writes());
    // Only the byte inside the text is written, as 12. The dropped 34 is recorded in
    // Dropped_Writes, and so is a single bit set outside the text.
    view.Set_Uint(0, 2, 0x1234);
    QCOMPARE(view.Hex(), QStringLiteral("12"));
    QVERIFY(view.Dropped_Writes());
    Block_View bit(QStringLiteral("FF"));
    bit.Set_Bit(1, 0, true);
    QVERIFY(bit.Dropped_Writes());
}

// A view written back with a field it could not hold is a refused write: false, and counted in
// the image's refused writes so that the page's host learns of it.
void TestBlockView::writeBackOfAShortBlockIsRefused()
{
    const Memory_Block block{0x15400, 4};
    DATA_FILE_READ_WRITE image{QString()};
    // The image holds only two bytes at 0x15400, so the four-byte block is read as a view of size
    // 2. Ensure_Addr_Index_Ready runs first and must succeed.
    image.Ram_Data = QStringLiteral("000154000002AABB\n");
    QVERIFY(Ensure_Addr_Index_Ready(&image));
    Block_View view = Read_Block_View(&image, block);
    QCOMPARE(view.Size(), 2);
    view.Set_Byte(0, 0x11);
    QVERIFY(Write_Block_View(&image, block, view));  // what it held landed, nothing was lost
    QCOMPARE(image.Refused_Writes, 0);
    // Byte 3 lies outside the view, so the write-back returns false and counts one refused write.
    // Byte 0 still lands, as the read of 11BB shows.
    view.Set_Byte(3, 0x22);
    QVERIFY(!Write_Block_View(&image, block, view));
    QCOMPARE(image.Refused_Writes, 1);
    QCOMPARE(Read_String_From_Ram_File(&image, 0x15400, 2), QStringLiteral("11BB"));
    // A block the image does not hold at all gives a view that drops every write, so its
    // write-back is refused as well.
    Block_View nothing = Read_Block_View(&image, Memory_Block{0x16000, 2});
    nothing.Set_Byte(0, 0x33);
    QVERIFY(!Write_Block_View(&image, Memory_Block{0x16000, 2}, nothing));
    QCOMPARE(image.Refused_Writes, 2);
}

void TestBlockView::names_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // Decode_Name stops at the first 0x00 or 0xFF, and a name that is all 0xFF gives a null
    // QString. Invalid UTF-8 gives one U+FFFD per bad byte, up to the stop.
    QTest::newRow("ends at 00") << QByteArray("AB\0CD", 5) << QStringLiteral("AB");
    QTest::newRow("ends at FF") << QByteArray("AB\xFF" "CD") << QStringLiteral("AB");
    QTest::newRow("erased") << QByteArray(8, '\xFF') << QString();
    QTest::newRow("not UTF-8") << QByteArray("\xC4\xE3\xBA\xC3") << QString(4, QChar::ReplacementCharacter);
    QTest::newRow("not UTF-8, then erased") << QByteArray("\xB0\xB0\xFF\xB0") << QString(2, QChar::ReplacementCharacter);
    QTest::newRow("UTF-8") << QByteArray("\xE4\xBD\xA0\xE5\xA5\xBD") << QString::fromUtf8("你好");
}

void TestBlockView::names()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(Block_View::Decode_Name(bytes), name);
}

void TestBlockView::nameCutKeepsWholeCharacters()
{
    Block_View view(QString(16, QLatin1Char('0')));
    // A seven-byte field: ab and 你 take five bytes, and 好 would need three more, so it is left out
    // whole. The two free bytes get the 0xFF pad, and byte 7, outside the field, keeps its 00.
    view.Set_Name(0, 7, QString::fromUtf8("ab你好"), 0xFF);
    QCOMPARE(view.Bytes(0, 8), QByteArray("ab\xE4\xBD\xA0\xFF\xFF\0", 8));
    // Utf8_Cut works the same way. a followed by a four-byte character makes five bytes, over the
    // limit of 4, so only a is kept.
    QCOMPARE(Block_View::Utf8_Cut(QString::fromUcs4(U"a\U0001F600"), 4), QByteArray("a"));
}

namespace
{
// Four widgets named as the field engine looks them up. The combo box has three items and the spin
// box accepts 1 to 10.
struct Page
{
    QWidget widget;
    QComboBox *box = new QComboBox(&widget);
    QSpinBox *spin = new QSpinBox(&widget);
    QCheckBox *check = new QCheckBox(&widget);
    QLineEdit *edit = new QLineEdit(&widget);
    Page()
    {
        box->setObjectName("box");
        box->addItems({"a", "b", "c"});
        spin->setObjectName("spin");
        spin->setRange(1, 10);
        check->setObjectName("check");
        edit->setObjectName("edit");
    }
};
}  // namespace

void TestBlockView::engineKeepsStoredValueWithoutCurrentItem()
{
    Page page;
    // Byte 0 holds 9, past the three items, so the combo box shows no item and Store_Fields leaves
    // that byte as it was stored. Bit 7 of byte 1 follows the check box.
    const QList<Field> fields = {Index_Field("box", 0), Bit_Field("check", 1, 7)};
    Block_View view(QStringLiteral("0980"));
    Load_Fields(&page.widget, view, fields);
    QCOMPARE(page.box->currentIndex(), -1);
    QVERIFY(page.check->isChecked());
    page.check->setChecked(false);
    Store_Fields(&page.widget, view, fields);
    QCOMPARE(view.Hex(), QStringLiteral("0900"));
    // Missing_Field_Widgets lists the names of fields that have no widget on the page.
    QVERIFY(Missing_Field_Widgets(&page.widget, {Index_Field("nothing", 0)}) == QStringList{"nothing"});
}

void TestBlockView::engineClampsAndFallsBack()
{
    Page page;
    // The stored 0x0D is 13, outside 10 to 12, so the fallback item 1 is shown. Storing that item
    // writes 0x0B, which is 10 plus the index. The spin box shows 9 from 0009 and writes it back
    // unchanged.
    const QList<Field> fields = {Index_Field("box", 0, 12, 1, 10), Number_Field("spin", 1, 2, 1, 10, 5)};
    Block_View view(QStringLiteral("0D0009"));
    Load_Fields(&page.widget, view, fields);
    QCOMPARE(page.box->currentIndex(), 1);  // 13 is beyond 10..12: the fallback
    QCOMPARE(page.spin->value(), 9);
    Store_Fields(&page.widget, view, fields);
    QCOMPARE(view.Hex(), QStringLiteral("0B0009"));
}

void TestBlockView::engineWritesNamesOnlyWhenEdited()
{
    Page page;
    const QList<Field> fields = {Name_Field("edit", 0, 4)};
    Block_View view(QStringLiteral("C4E3BAC3"));  // not UTF-8: shown as U+FFFD, goes back unchanged
    Load_Fields(&page.widget, view, fields);
    QCOMPARE(page.edit->text(), QString(4, QChar::ReplacementCharacter));
    // Text left as loaded is not written back, so the undecodable bytes survive. An emptied field
    // writes zeros, and AB writes 41 42 followed by 00 padding.
    Store_Fields(&page.widget, view, fields);
    QCOMPARE(view.Hex(), QStringLiteral("C4E3BAC3"));
    page.edit->clear();
    Store_Fields(&page.widget, view, fields);
    QCOMPARE(view.Hex(), QStringLiteral("00000000"));
    page.edit->setText("AB");
    Store_Fields(&page.widget, view, fields);
    QCOMPARE(view.Hex(), QStringLiteral("41420000"));
}

// QTEST_MAIN is used because these tests create real widgets.
QTEST_MAIN(TestBlockView)
#include "tst_block_view.moc"
