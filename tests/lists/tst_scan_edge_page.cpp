// The scan-edge page: deferred loading, stores that never write an older table over a newer
// block, row editing with clamping and snapping, and the band edge popups.
#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "image/Memory_Map.h"
#include "lists/Scan_Edge_Set_Form.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/lists/List_Test_Image.h"
#include "widgets/Band_Check_Menu.h"

namespace
{
// A version 2 block with three edges (0: air band AM 8.33k, 1: 2 m, 2: 70 cm), band A on
// edges 0 and 2, band B on edge 1, and bytes after the records that no page owns.
QByteArray Sample_Block()
{
    // Starts from the default block and overwrites the two band masks and the first three records.
    // Records are 36 bytes each after a 16-byte header, so record n starts at 16 + 36 × n: edge 1
    // at 52 and edge 2 at 88.
    QByteArray block = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
    // Bytes 6 and 7 are only carried through, never interpreted here; toggleStoresTheBlockAtOnce
    // expects them back as 00 01 after a store.
    block[6] = 0;
    block[7] = 1;
    // Band masks, little-endian at offset 8 (A) and offset 12 (B), where bit n stands for edge n.
    // So 0x5 chooses edges 0 and 2, and 0x2 chooses edge 1.
    qToLittleEndian<quint32>(0x5u, block.data() + 8);
    qToLittleEndian<quint32>(0x2u, block.data() + 12);
    block.replace(16, 36, Edge_Record("Air", 118000000, 137000000, 4, 2));
    block.replace(52, 36, Edge_Record("2m", 144000000, 148000000, 9, 0));
    // Four CJK characters encode to twelve UTF-8 bytes, so a name with more bytes than characters
    // has to survive a load and a store unchanged.
    block.replace(88, 36, Edge_Record(QString::fromUtf8("七十厘米").toUtf8(), 430000000, 440000000, 6, 1));
    // The 32 records end at 16 + 32 × 36 = 1168. A pattern in the rest of the 2048 bytes lets a
    // whole-block compare catch any store that clears or shifts these bytes.
    for (int i = 1168; i < 2048; ++i)
        block[i] = char(i * 7);
    return block;
}

struct Edge_Fixture
{
    // Members are built in declaration order and destroyed in reverse, so Folder exists before
    // Image and Page are made and outlives both.
    Test_Run_Folder Folder;
    List_Test_Image Image;
    SCAN_EDGE_SET_FORM Page;

    // Relies on every cell holding an item even before any load, since hiddenLoadsWaitForTheShow
    // reads an empty one.
    QString Cell(int row, int column) const { return Page.Table()->item(row, column)->text(); }
    // Edits go through the item's text, so the page's clamping and completion run as they would
    // for a user edit of that cell.
    void Type(int row, int column, const QString &text) { Page.Table()->item(row, column)->setText(text); }
    void Show_And_Settle()
    {
        Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Page));
        // QTRY_COMPARE spins the event loop until the deferred load has caught up with the last
        // request; a page that is never shown stays behind.
        QTRY_COMPARE(Page.Applied_Generation, Page.Requested_Generation);
    }
    QStringList Entries(int band)
    {
        // Band 0 reads menu A and any other value reads menu B.
        BandCheckMenu *menu = band == 0 ? Page.Band_Edge_Menu_A : Page.Band_Edge_Menu_B;
        QStringList texts;
        for (int i = 0; i < menu->List->count(); ++i)
            texts.append(menu->List->item(i)->text());
        return texts;
    }
};
}  // namespace

class Tst_Scan_Edge_Page : public QObject
{
    Q_OBJECT
private slots:
    void hiddenLoadsWaitForTheShow()
    {
        Edge_Fixture f;
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, Sample_Block());
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        // Two loads while hidden only count as requests: the generation reaches 2, but nothing is
        // applied and the table stays empty.
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        QCOMPARE(f.Page.Requested_Generation, quint64(2));
        QCOMPARE(f.Page.Applied_Generation, quint64(0));
        QCOMPARE(f.Cell(0, 0), QString());
        f.Show_And_Settle();
        QCOMPARE(f.Page.Applied_Generation, quint64(2));
        QCOMPARE(f.Cell(0, 0), QStringLiteral("Air"));
        // Frequencies show in MHz with six decimals, so 118000000 Hz reads 118.000000.
        QCOMPARE(f.Cell(0, 1), QStringLiteral("118.000000"));
        QCOMPARE(f.Page.Step_Selector(0)->currentText(), QStringLiteral("8.33k"));
        QCOMPARE(f.Page.Mode_Selector(0)->currentText(), QStringLiteral("AM"));
        QCOMPARE(f.Page.Table()->cellWidget(0, 3), f.Page.Step_Selector(0));
        QCOMPARE(f.Page.Table()->cellWidget(5, 3), nullptr);  // an empty row shows no selectors
        // Band A has two edges chosen (mask 0x5) and shows the count text. Band B has only edge 1
        // and shows that edge's name.
        QCOMPARE(f.Page.Band_Button(0)->text(), QStringLiteral("已选 2 个 Edge"));
        QCOMPARE(f.Page.Band_Button(1)->text(), QStringLiteral("2m"));
        // Visible now: a load applies at once.
        f.Image.Patch(Memory_Map::Scan_Edge_Block.Addr + 16, Edge_Record("Air2", 118000000, 137000000, 4, 2));
        // There is no wait before the compare, so a load on a visible page must fill the table
        // before it returns.
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        QCOMPARE(f.Cell(0, 0), QStringLiteral("Air2"));
    }

    void loadStoreKeepsTheBlock()
    {
        Edge_Fixture f;
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, Sample_Block());
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        // With nothing edited, a store puts back all 2048 bytes, including the pattern after the
        // records and the CJK name.
        QCOMPARE(f.Image.Get(Memory_Map::Scan_Edge_Block.Addr, 2048), Sample_Block());
    }

    // A reload while the page is hidden (open, new file, read) followed by a store-all (save,
    // write) must leave the freshly loaded block as it is, not write the old table over it.
    void storeNeverWritesAnOlderTable()
    {
        Edge_Fixture f;
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);  // default block: all empty
        f.Show_And_Settle();
        f.Page.hide();
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, Sample_Block());
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        // The table still holds the empty default block, while the image now holds the sample
        // block.
        QVERIFY(f.Page.Applied_Generation < f.Page.Requested_Generation);
        // Storing at this point must not write the stale table over the newly put block.
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QCOMPARE(f.Image.Get(Memory_Map::Scan_Edge_Block.Addr, 2048), Sample_Block());
        f.Page.show();
        // Compared right after show with no wait, so the pending load must be in the table by the
        // time show returns.
        QCOMPARE(f.Cell(1, 0), QStringLiteral("2m"));
    }

    // A name left as loaded goes back byte for byte, whatever its encoding and padding; an
    // edited one is written as UTF-8 padded with 0x00.
    void uneditedNamesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        const QByteArray latin1 = QByteArray("Caf\xE9", 4);
        // 0xE9 on its own is not valid UTF-8, so a name that was decoded and re-encoded would come
        // back changed.
        QTest::newRow("not UTF-8") << Edge_Record(latin1, 144000000, 148000000, 2, 0) << QString()
                                   << Edge_Record(latin1, 144000000, 148000000, 2, 0);
        QTest::newRow("0xFF padding") << Edge_Record("2m", 144000000, 148000000, 2, 0, char(0xFF)) << QString()
                                      << Edge_Record("2m", 144000000, 148000000, 2, 0, char(0xFF));
        QByteArray trailing = Edge_Record("2m", 144000000, 148000000, 2, 0);
        // Offset 10 of the record lies past the two name bytes; an unedited row must keep it
        // rather than pad over it.
        trailing[10] = 'x';  // a byte after the end of the name
        QTest::newRow("bytes after the name") << trailing << QString() << trailing;
        // Typing replaces the 0xFF padding with 0x00 and encodes é as the two bytes C3 A9.
        QTest::newRow("edited") << Edge_Record(latin1, 144000000, 148000000, 2, 0, char(0xFF))
                                << QStringLiteral("Caf\u00E9") << Edge_Record("Caf\xC3\xA9", 144000000, 148000000, 2, 0);
    }

    void uneditedNamesKeepTheirBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        Edge_Fixture f;
        QByteArray block = Sample_Block();
        // Row 5's record sits at 16 + 5 × 36 = 196, a row that the sample block leaves unused.
        block.replace(16 + 5 * 36, 36, stored);
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, block);
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        // An empty typed column means the row is left as loaded.
        if (!typed.isEmpty())
            f.Type(5, 0, typed);
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QCOMPARE(f.Image.Get(Memory_Map::Scan_Edge_Block.Addr + 16 + 5 * 36, 36), written);
        block.replace(16 + 5 * 36, 36, written);
        // Besides the row itself, every other byte of the block must be unchanged.
        QCOMPARE(f.Image.Get(Memory_Map::Scan_Edge_Block.Addr, 2048), block);
    }

    void versionOneBlockIsMigrated()
    {
        Edge_Fixture f;
        QByteArray block = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
        // The version is a little-endian 16-bit value at offset 4. Version 1 is read here, and the
        // store writes 02 00.
        block[4] = 1;
        block[6] = 3;
        block[7] = char(0xFF);
        // An empty name together with an out-of-range mode makes sure migration fills in both.
        block.replace(16 + 3 * 36, 36, Edge_Record("", 144000000, 146000000, 2, 7));  // mode 7 reads as FM
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, block);
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        // An empty name is shown as "Edge" followed by the row index.
        QCOMPARE(f.Cell(3, 0), QStringLiteral("Edge 3"));
        // After migration, band A holds only bit 3 (edge 3) and band B holds nothing.
        QCOMPARE(f.Page.Band_Edge_Mask_A, 0x8u);
        QCOMPARE(f.Page.Band_Edge_Mask_B, 0u);
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        const QByteArray out = f.Image.Get(Memory_Map::Scan_Edge_Block.Addr, 2048);
        // The store writes version 2, carries bytes 6 and 7 through as 03 FF, and writes the masks
        // little-endian.
        QCOMPARE(out.left(16), QByteArray::fromHex("45444731" "0200" "03FF" "08000000" "00000000"));
        // The record is rewritten with the generated name and mode 0 (FM) in place of 7.
        QCOMPARE(out.mid(16 + 3 * 36, 36), Edge_Record("Edge 3", 144000000, 146000000, 2, 0));
    }

    void typedFrequenciesAreClampedAndCompleted()
    {
        Edge_Fixture f;
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        // 100 MHz is below the lowest allowed value and is raised to 108. The empty high value is
        // then filled with low + 1 = 109, and the row gets a name and default selectors.
        f.Type(4, 1, "100");
        QCOMPARE(f.Cell(4, 1), QStringLiteral("108.000000"));
        QCOMPARE(f.Cell(4, 2), QStringLiteral("109.000000"));
        QCOMPARE(f.Cell(4, 0), QStringLiteral("Edge 4"));
        QCOMPARE(f.Page.Table()->cellWidget(4, 3), f.Page.Step_Selector(4));
        QCOMPARE(f.Page.Step_Selector(4)->currentText(), QStringLiteral("5k"));
        QCOMPARE(f.Page.Mode_Selector(4)->currentText(), QStringLiteral("FM"));
        // Band A's menu now offers the new usable edge but does not choose it, so the button shows
        // the nothing-chosen text.
        QCOMPARE(f.Entries(0), QStringList({"Edge 4"}));
        QCOMPARE(f.Page.Band_Button(0)->text(), QStringLiteral("关"));

        // Each new low value moved the high value to one MHz above it, capped at 585: 584.5 + 1 =
        // 585.5 gives 585, and 150 gives 151.
        f.Type(4, 1, "584.5");
        QCOMPARE(f.Cell(4, 2), QStringLiteral("585.000000"));
        f.Type(4, 1, "150");
        QCOMPARE(f.Cell(4, 2), QStringLiteral("151.000000"));
        f.Type(4, 2, "600");
        QCOMPARE(f.Cell(4, 2), QStringLiteral("585.000000"));
        // 9999 MHz is 9,999,000,000 Hz, more than 4,294,967,295, yet it clamps to 585 like 600
        // does.
        f.Type(4, 2, "9999");  // more Hz than 32 bits hold: clamped all the same
        QCOMPARE(f.Cell(4, 2), QStringLiteral("585.000000"));
        QCOMPARE(f.Page.Table()->cellWidget(4, 3), f.Page.Step_Selector(4));
        // Text that does not parse is kept as typed, but the row loses its selectors and drops out
        // of band A's menu.
        f.Type(4, 2, "1.2.3");
        QCOMPARE(f.Cell(4, 2), QStringLiteral("1.2.3"));
        QCOMPARE(f.Page.Table()->cellWidget(4, 3), nullptr);
        QVERIFY(f.Entries(0).isEmpty());
        // A high value of 149 is below the low of 150, so the row still counts as unusable.
        f.Type(4, 2, "149");  // below the low frequency: still unusable
        QCOMPARE(f.Page.Table()->cellWidget(4, 3), nullptr);
        // Zero clears the cell; clearing the low value then also clears the generated name.
        f.Type(4, 2, "0");
        QCOMPARE(f.Cell(4, 2), QString());
        f.Type(4, 1, "");
        QCOMPARE(f.Cell(4, 0), QString());
        // Names are cut to 24 characters.
        f.Type(4, 0, QString(30, 'n'));
        QCOMPARE(f.Cell(4, 0), QString(24, 'n'));
    }

    void stepFollowsTheMode()
    {
        Edge_Fixture f;
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, Sample_Block());
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        QComboBox *mode = f.Page.Mode_Selector(0);
        // Mode data 0 is FM, which does not offer 8.33k, so the step falls back to 5k.
        mode->setCurrentIndex(mode->findData(0));  // AM with 8.33k switched to FM
        QCOMPARE(f.Page.Step_Selector(0)->currentText(), QStringLiteral("5k"));
        QCOMPARE(f.Page.Step_Selector(0)->findText("8.33k"), -1);
        // Data 2 is the mode of the sample's AM record. Switching back offers 8.33k again but
        // keeps 5k as the current step.
        mode->setCurrentIndex(mode->findData(2));
        QCOMPARE(f.Page.Step_Selector(0)->currentText(), QStringLiteral("5k"));
        QVERIFY(f.Page.Step_Selector(0)->findText("8.33k") >= 0);
    }

    void toggleStoresTheBlockAtOnce()
    {
        Edge_Fixture f;
        f.Image.Put(Memory_Map::Scan_Edge_Block.Addr, Sample_Block());
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Show_And_Settle();
        QListWidget *list = f.Page.Band_Edge_Menu_B->List;
        // Emitting the signal stands in for a click on the 70 cm entry, adding edge 2 to band B:
        // 0x2 becomes 0x6.
        emit list->itemClicked(list->findItems(QString::fromUtf8("七十厘米"), Qt::MatchExactly).first());
        QCOMPARE(f.Page.Band_Button(1)->text(), QStringLiteral("已选 2 个 Edge"));
        // The click is written to the image at once, with no store call. Bytes 6 to 15 read 00 01,
        // then mask A 5 and mask B 6, both little-endian.
        QCOMPARE(f.Image.Get(Memory_Map::Scan_Edge_Block.Addr + 6, 10), QByteArray::fromHex("0001" "05000000" "06000000"));

        // An edge that stops being usable drops out of both choices.
        f.Type(2, 2, "400");
        // With a high of 400 below the low of 430, edge 2 is unusable, so bit 2 leaves both masks:
        // 0x5 becomes 0x1 and 0x6 becomes 0x2.
        QCOMPARE(f.Page.Band_Edge_Mask_A, 0x1u);
        QCOMPARE(f.Page.Band_Edge_Mask_B, 0x2u);

        // A language change keeps both choices.
        f.Page.Language_Change();
        // After the button texts are rebuilt, band A holds one edge again and shows its name.
        QCOMPARE(f.Page.Band_Edge_Mask_A, 0x1u);
        QCOMPARE(f.Page.Band_Edge_Mask_B, 0x2u);
        QCOMPARE(f.Page.Band_Button(0)->text(), QStringLiteral("Air"));
    }

    void columnWidthsFromTheForm()
    {
        Edge_Fixture f;
        const int widths[] = {128, 168, 168, 88, 82};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(f.Page.Table()->columnWidth(c), widths[c]);
        // The 32 rows match the 32 records between offset 16 and offset 1168.
        QCOMPARE(f.Page.Table()->rowCount(), 32);
    }
};

// QTEST_MAIN makes a QApplication, which the widget-based page needs.
QTEST_MAIN(Tst_Scan_Edge_Page)
#include "tst_scan_edge_page.moc"
