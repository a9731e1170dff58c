// Zone and scan-list settings pages: names through the image and the tree signal, the A/B
// selection blocks, and popups that offer only lists holding channels.
#include <QtTest>

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "image/Memory_Map.h"
#include "lists/Scanlist_Set_Form.h"
#include "lists/Zone_Set_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/lists/List_Test_Image.h"
#include "widgets/Band_Check_Menu.h"

namespace
{
// Builds one 24-byte name field: the name's bytes followed by pad bytes up to 24, so "Home" gets
// 20 pad bytes. Callers here pass names of at most 24 bytes.
QByteArray Name_Field(const QByteArray &name, char pad)
{
    return name + QByteArray(24 - name.size(), pad);
}

// Stands in for the main window: flushes its member tables when a popup is about to open.
class Flushing_Window : public QWidget
{
    Q_OBJECT
public:
    // Image the flush writes into. It points at the image inside the test's List_Test_Image.
    DATA_FILE_READ_WRITE *Image = nullptr;
    // Member pages whose working copies each flush writes into Image.
    QList<ZONE_TABLE_FORM *> Zone_Pages;
    // Counts the flushes, so a test can check that one popup opening asked for exactly one flush.
    int Flushes = 0;
public slots:
    // Connected to Member_Tables_Flush_Wanted. It writes every registered member page into Image,
    // so the set page then reads memberships that were not yet stored.
    void FlushZoneScanListTablesToRam()
    {
        ++Flushes;
        for (ZONE_TABLE_FORM *page : Zone_Pages)
            page->Set_Ram_Data_From_Windows(Image);
    }
};

// Returns the texts of the menu's list entries in list order, for comparing what a popup offers.
QStringList Entries(BandCheckMenu *menu)
{
    QStringList texts;
    for (int i = 0; i < menu->List->count(); ++i)
        texts.append(menu->List->item(i)->text());
    return texts;
}

// Stands in for a user click: finds the entry by exact text and emits itemClicked for it. If no
// entry matches, QVERIFY marks the test failed and returns from this helper.
void Click_Entry(BandCheckMenu *menu, const QString &text)
{
    const QList<QListWidgetItem *> found = menu->List->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    emit menu->List->itemClicked(found.first());
}
}  // namespace

// Tests the zone and scan-list settings pages against a test image.
class Tst_List_Set_Pages : public QObject
{
    Q_OBJECT
private slots:
    void zoneNamesLoadAndStore()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        // 32 name fields of 24 bytes each make the 768-byte table. Fields not set below stay all
        // zero.
        QByteArray names(768, '\0');
        names.replace(0, 24, Name_Field("Home", '\0'));
        names.replace(24, 24, Name_Field("Work", char(0xFF)));
        // Eight characters of three UTF-8 bytes each fill all 24 bytes, leaving no room for a
        // terminator.
        names.replace(48, 24, QString::fromUtf8("八个字符的区域名").toUtf8());
        names.replace(7 * 24, 24, QByteArray(24, char(0xFF)));
        image.Put(Memory_Map::Zone_Name_Table.Addr, names);
        ZONE_SET_FORM page;
        QList<QPair<int, QString>> renamed;
        // Records every rename notice the load sends out, as an index and the text shown for it.
        connect(&page, &ZONE_SET_FORM::Zone_Name_Changed, &page,
                [&](uchar i, QString name) { renamed.append({i, name}); });
        page.Set_Windows_Data_From_SP_Read(&image);
        // Loading reports a name for each of the 32 zones, not just for the fields set above.
        QCOMPARE(renamed.size(), 32);
        QCOMPARE(renamed.at(1).second, QStringLiteral("Work"));
        QCOMPARE(renamed.at(2).second, QString::fromUtf8("八个字符的区域名"));
        QCOMPARE(renamed.at(7).second, QStringLiteral("区域7"));
        QCOMPARE(page.Name_Table()->item(0, 0)->text(), QStringLiteral("Home"));

        // Storing writes 0xFF padding back as nul padding. A default name is written out as its
        // UTF-8 bytes.
        page.Set_Ram_Data_From_Windows(&image);
        const QByteArray stored = image.Get(Memory_Map::Zone_Name_Table.Addr, 768);
        QCOMPARE(stored.mid(0, 48), Name_Field("Home", '\0') + Name_Field("Work", '\0'));
        QCOMPARE(stored.mid(48, 24), QString::fromUtf8("八个字符的区域名").toUtf8());
        QCOMPARE(stored.mid(7 * 24, 24), Name_Field(QString::fromUtf8("区域7").toUtf8(), '\0'));

        // Stored names load and store again without a byte changing.
        ZONE_SET_FORM again;
        // A second page reloads what was stored; storing it again must reproduce the table byte
        // for byte.
        again.Set_Windows_Data_From_SP_Read(&image);
        again.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr, 768), stored);
    }

    void scanListNamesPaddedWithFfLoadClean()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        QByteArray names(768, '\0');
        // Names padded with 0xFF must load without the padding; name 4 is left zero and must load
        // as the default name with its index.
        names.replace(0, 24, Name_Field("AB", char(0xFF)));
        names.replace(24, 24, Name_Field("ABC", char(0xFF)));
        image.Put(Memory_Map::ScanList_Name_Table.Addr, names);
        SCANLIST_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(page.Names().at(0), QStringLiteral("AB"));
        QCOMPARE(page.Names().at(1), QStringLiteral("ABC"));
        QCOMPARE(page.Names().at(4), QStringLiteral("扫描列表4"));
        // Only the first two fields are compared after the store; their 0xFF padding has become
        // nul padding.
        page.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Get(Memory_Map::ScanList_Name_Table.Addr, 48), Name_Field("AB", '\0') + Name_Field("ABC", '\0'));
    }

    void nameEditRenamesStoresAndCuts()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        // Marks channel 0 as a member of zone 4, so zone 4 holds a channel and appears in menu A.
        image.Set_Flags(Memory_Map::Channel_Zone_Flags.Addr, 0, 1u << 4);
        ZONE_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QList<QPair<int, QString>> renamed;
        connect(&page, &ZONE_SET_FORM::Zone_Name_Changed, &page,
                [&](uchar i, QString name) { renamed.append({i, name}); });
        // Checks zone 4 in menu A, so button A shows zone 4's name and must follow the rename.
        Set_List_Check_Mask(page.Menu(0), 1u << 4, 32);
        // A 30-character name is cut to the 24 bytes a field holds. A single edit sends one
        // notice, stores at once, and updates the menu entry and button A.
        page.Name_Table()->item(4, 0)->setText(QString(30, 'x'));
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.at(0).first, 4);
        QCOMPARE(renamed.at(0).second, QString(24, 'x'));
        QCOMPARE(page.Name_Table()->item(4, 0)->text(), QString(24, 'x'));
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr + 4 * 24, 24), QByteArray(24, 'x'));
        QCOMPARE(Entries(page.Menu(0)), QStringList({QString(24, 'x')}));
        QCOMPARE(page.Button(0)->text(), QString(24, 'x'));
    }

    // Names the user types or pastes lose control characters; names nobody edited keep their
    // stored bytes, even in another encoding; an "&" shows as itself on the A/B buttons.
    void namesAsTypedAndAsStored()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        QByteArray names(768, '\0');
        // 24 bytes that are not valid UTF-8; nobody edits this name, so a store must give back
        // these exact bytes.
        const QByteArray foreign = QByteArray("\xC7\xF8\xD3\xF2\xC1\xE3") + QByteArray(14, '\xB0') + "ABCD";  // not UTF-8
        names.replace(0, 24, foreign);
        names.replace(24, 24, Name_Field("R&D", '\0'));
        image.Put(Memory_Map::Zone_Name_Table.Addr, names);
        // Channel 0 joins zone 1, so zone 1, named "R&D", is offered and can be selected.
        image.Set_Flags(Memory_Map::Channel_Zone_Flags.Addr, 0, 1u << 1);
        // Bytes the test does not set stay 0xFF. Byte 74 is cleared as in the selection test
        // below, where the load takes zone A from byte 0.
        QByteArray select(512, char(0xFF));
        select[0] = 1;  // zone A is zone 1, by the older index
        select[74] = 0;
        image.Put(Memory_Map::Band_Zone_Select_Block.Addr, select);
        ZONE_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // A load followed straight away by a store, with no edit, leaves both fields' bytes as
        // they were.
        page.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr, 48), foreign + Name_Field("R&D", '\0'));
        // A button takes a single "&" as a shortcut marker, so the name is shown with the "&"
        // doubled to display it literally.
        QCOMPARE(page.Button(0)->text(), QStringLiteral("R&&D"));

        // Tab, CR and LF are dropped from the typed text. The cell's new name is stored at once
        // and leaves zone 0's foreign bytes alone.
        page.Name_Table()->item(2, 0)->setText(QStringLiteral("Mount\tain\r\nTop"));
        QCOMPARE(page.Name_Table()->item(2, 0)->text(), QStringLiteral("MountainTop"));
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr + 2 * 24, 24), Name_Field("MountainTop", '\0'));
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr, 24), foreign);
    }

    // A name stored in another encoding shows a replacement character for each byte: 72 bytes
    // of UTF-8 for 24 stored. Its cell editor lets the user shorten it, never lengthen it, and
    // stores what fits; opened and closed without an edit, it keeps its stored bytes.
    void anOverLongNameCanBeShortened()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        QByteArray names(768, '\0');
        // Each 0xB0 byte shows as one replacement character, which UTF-8 encodes in 3 bytes: 24
        // characters need 72 bytes.
        const QByteArray foreign(24, char(0xB0));
        names.replace(0, 24, foreign);
        names.replace(24, 24, foreign);
        image.Put(Memory_Map::Zone_Name_Table.Addr, names);
        ZONE_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QTableWidget *table = page.Name_Table();
        // Column 0's delegate creates the QLineEdit cell editor that enforces the byte limit.
        QAbstractItemDelegate *delegate = table->itemDelegateForColumn(0);
        const QString shown(24, QChar::ReplacementCharacter);
        // Creates an editor for the row and fills it from the model the way the view does when
        // editing starts.
        const auto open = [&](int row) {
            const QModelIndex index = table->model()->index(row, 0);
            std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), {}, index));
            delegate->setEditorData(editor.get(), index);
            return editor;
        };
        // Writes the editor's text back to the model, as pressing Return does.
        const auto close = [&](QWidget *editor, int row) {  // Return
            delegate->setModelData(editor, table->model(), table->model()->index(row, 0));
        };

        // Row 1 is opened and closed without an edit; its stored bytes must not be rewritten from
        // the displayed text.
        const std::unique_ptr<QWidget> untouched = open(1);
        QCOMPARE(qobject_cast<QLineEdit *>(untouched.get())->text(), shown);
        close(untouched.get(), 1);
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr + 24, 24), foreign);

        const std::unique_ptr<QWidget> editor = open(0);
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(edit);
        // Backspace shortens the text to 23 characters, 69 bytes. That is still over 24 bytes, and
        // the editor accepts it because the text got shorter.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown.left(23));
        QTest::keyClick(edit, Qt::Key_A);  // it would grow: refused
        QCOMPARE(edit->text(), shown.left(23));
        // Selects the first two replacement characters, 6 bytes, so the paste replaces them with
        // "AB", 2 bytes.
        edit->setSelection(0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("AB"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // two bytes in place of six
        QCOMPARE(edit->text(), QStringLiteral("AB") + shown.left(21));
        // On commit the text is cut to what fits in 24 bytes: "AB" is 2 bytes, plus 7 replacement
        // characters of 3 bytes each gives 23; an eighth would make 26.
        close(edit, 0);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("AB") + shown.left(7));
        QCOMPARE(image.Get(Memory_Map::Zone_Name_Table.Addr, 24),
                 Name_Field((QStringLiteral("AB") + shown.left(7)).toUtf8(), '\0'));
    }

    void zoneSelectionFromLegacyIndexAndToggles()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        // Channel 1 reaches zones 3 and 5 through its flags and zone 9 through zone 9's slot list.
        // Both routes make a zone count as holding a channel.
        image.Add_Channel(1, 146000000, "A");
        image.Set_Flags(Memory_Map::Channel_Zone_Flags.Addr, 1, (1u << 3) | (1u << 5));  // zones 3 and 5 through the flags
        image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 9, {1});                      // zone 9 through its slots
        // Bytes the test does not set hold 0x33, so the comparisons below show which bytes a
        // toggle rewrites.
        QByteArray select(512, char(0x33));
        // Byte 0 holds zone A as an index (3). Byte 1 is 0xFF, which leaves B on the all-zones
        // text. Byte 74 is cleared, so the load takes the index form.
        select[0] = 3;
        select[1] = char(0xFF);
        select[74] = 0;
        image.Put(Memory_Map::Band_Zone_Select_Block.Addr, select);
        ZONE_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Entries(page.Menu(0)), QStringList({"区域3", "区域5", "区域9"}));
        QCOMPARE(Get_List_Check_Mask(page.Menu(0), 32), 1u << 3);
        QCOMPARE(Get_List_Check_Mask(page.Menu(1), 32), 0u);
        QCOMPARE(page.Button(0)->text(), QStringLiteral("区域3"));
        QCOMPARE(page.Button(1)->text(), QStringLiteral("全区域"));

        // Each toggle stores both blocks at once.
        Click_Entry(page.Menu(0), "区域3");
        Click_Entry(page.Menu(0), "区域5");
        Click_Entry(page.Menu(0), "区域9");
        QCOMPARE(page.Button(0)->text(), QStringLiteral("已选 2 个区域"));
        const QByteArray stored = image.Get(Memory_Map::Band_Zone_Select_Block.Addr, 512);
        // The index form gets the first checked zone, 5. Bytes 66–69 get A's mask 0x00000220 in
        // little-endian order: bits 5 and 9. Bytes 70–73 get B's empty mask, and byte 74 becomes
        // 0x5A.
        QCOMPARE(stored.left(2), QByteArray::fromHex("05FF"));
        QCOMPARE(stored.mid(66, 9), QByteArray::fromHex("20020000" "00000000" "5A"));
        // Every byte outside 0–1 and 66–74 keeps its loaded value.
        QCOMPARE(stored.mid(2, 64), select.mid(2, 64));
        QCOMPARE(stored.mid(75), select.mid(75));
    }

    void popupsFlushMemberTablesFirst()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        image.Add_Channel(8, 146000000, "A");
        Flushing_Window window;
        // Points the flush at the DATA_FILE_READ_WRITE held inside the test image.
        window.Image = &image.Image;
        // Member page for zone 6, a child of the window. Nothing is in zone 6 yet.
        auto *zonePage = new ZONE_TABLE_FORM(&window, 6);
        zonePage->Set_Windows_Data_From_SP_Read(&image);
        window.Zone_Pages.append(zonePage);
        auto *page = new ZONE_SET_FORM(&window);
        connect(page, &List_Set_Page::Member_Tables_Flush_Wanted, &window, &Flushing_Window::FlushZoneScanListTablesToRam);
        page->Set_Windows_Data_From_SP_Read(&image);
        // The window is shown so that the popup can become visible.
        window.show();

        // No zone holds a channel: only the grey entry.
        page->Button(0)->click();
        QCOMPARE(window.Flushes, 1);
        QCOMPARE(Entries(page->Menu(0)), QStringList({"无可用的区域"}));
        QCOMPARE(Get_List_Check_Mask(page->Menu(0), 32), 0u);
        QVERIFY(page->Menu(0)->isVisible());
        page->Menu(0)->hide();  // as a click outside the popup does

        // A channel added on the member page, not yet stored, is offered after the flush.
        int result = 0;
        // Adds channel 8 to zone 6 only in the member page's working copy. Just the flush on the
        // next click writes it into the image.
        zonePage->Zone_CH_List_Change_Slot(result, false, 6, 8);
        page->Button(0)->click();
        QCOMPARE(Entries(page->Menu(0)), QStringList({"区域6"}));
        QVERIFY(page->Menu(0)->isVisible());
    }

    void bandScanSelectionWritesAllForms()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        // Channel 0 belongs to scan lists 3 and 20, so both are offered in the menus.
        image.Set_Flags(Memory_Map::Channel_Scan_List_Flags.Addr, 0, (1u << 3) | (1u << 20));
        // Bytes the test does not set hold 0x44. Bytes 18–19 give 0x0008 in little-endian order,
        // bit 3. Byte 22 is 0x53 while byte 42 is cleared, and the load reads menu A from these 16
        // bits.
        QByteArray select(512, char(0x44));
        select[22] = 0x53;
        select[42] = 0;
        select[18] = 0x08;
        select[19] = 0x00;
        image.Put(Memory_Map::Band_Scan_Select_Block.Addr, select);
        SCANLIST_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Get_List_Check_Mask(page.Menu(0), 32), 1u << 3);  // the 16-bit form
        // Checking list 20 as well makes two lists. Bit 20 does not fit the 16-bit form.
        Click_Entry(page.Menu(0), "扫描列表20");
        const QByteArray stored = image.Get(Memory_Map::Band_Scan_Select_Block.Addr, 512);
        // The index form gets the first checked list, 3. The 16-bit form at 18–19 keeps only bit
        // 3, 0x0008; bytes 20–21 are zero and byte 22 is 0x53.
        QCOMPARE(stored.left(2), QByteArray::fromHex("03FF"));
        QCOMPARE(stored.mid(18, 5), QByteArray::fromHex("0800000053"));
        // The 32-bit form at 34–37 gets 0x00100008, bits 3 and 20; bytes 38–41 are zero and byte
        // 42 becomes 0x53.
        QCOMPARE(stored.mid(34, 9), QByteArray::fromHex("080010000000000053"));
        // Every byte outside the three forms keeps its loaded value.
        QCOMPARE(stored.mid(2, 16), select.mid(2, 16));
        QCOMPARE(stored.mid(23, 11), select.mid(23, 11));
        QCOMPARE(stored.mid(43), select.mid(43));
        QCOMPARE(page.Button(0)->text(), QStringLiteral("已选 2 个列表"));
        QCOMPARE(page.Button(1)->text(), QStringLiteral("全信道"));

        // A stored selection loads and stores again unchanged.
        SCANLIST_SET_FORM again;
        again.Set_Windows_Data_From_SP_Read(&image);
        again.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Get(Memory_Map::Band_Scan_Select_Block.Addr, 512), stored);
    }

    void languageChangeKeepsNamesAndSelections()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        image.Set_Flags(Memory_Map::Channel_Scan_List_Flags.Addr, 0, 1u << 2);
        SCANLIST_SET_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Checks list 2 in menu B before the texts are rebuilt.
        Click_Entry(page.Menu(1), "扫描列表2");
        // Rebuilding the page's texts must keep menu B's check, button B's name and all 32 name
        // rows.
        page.Language_Change();
        QCOMPARE(Get_List_Check_Mask(page.Menu(1), 32), 1u << 2);
        QCOMPARE(page.Button(1)->text(), QStringLiteral("扫描列表2"));
        QCOMPARE(page.Name_Table()->rowCount(), 32);
    }
};

QTEST_MAIN(Tst_List_Set_Pages)
#include "tst_list_set_pages.moc"
