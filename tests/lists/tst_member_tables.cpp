// Zone and scan-list member tables: loading and storing a list, the membership slots that the
// memory-channel page calls, the in-place editors and the row operations of the menu.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QAction>
#include <QLabel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "image/Memory_Map.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "lists/Scanlist_Table_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/common/Drawn_Texts.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/lists/List_Test_Image.h"

namespace
{
// One change notice from a member page: whether a channel left or joined, the list index, and the
// channel.
struct Notice
{
    bool Is_Delete;
    int List;
    int Channel;
    // Lets QCOMPARE compare recorded notice lists field by field.
    bool operator==(const Notice &o) const
    {
        return Is_Delete == o.Is_Delete && List == o.List && Channel == o.Channel;
    }
};

// A zone page (zone 3) on an image whose zone 3 holds channels 10, 11, empty, 12 and a
// value 1000 that names no channel; every change notice is recorded.
struct Zone_Fixture
{
    // Members are built in declaration order, so Folder and Image exist before Page's constructor
    // runs.
    Test_Run_Folder Folder;
    List_Test_Image Image;
    // A member page for zone 3 with no parent widget.
    ZONE_TABLE_FORM Page{nullptr, 3};
    QList<Notice> Notices;

    Zone_Fixture()
    {
        // Channel ch is on 146 MHz plus ch × 12.5 kHz, so channel 10 shows as 146.125000. The last
        // three arguments give columns 4–6 their texts in the load test.
        for (int ch : {5, 7, 10, 11, 12, 20})
            Image.Add_Channel(ch, 146000000 + ch * 12500, "CH-" + QByteArray::number(ch), 1, 2, 3);
        // Zone 3's slots in order: 10, 11, empty (0xFFFF), 12, and 1000.
        Image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 3, {10, 11, 0xFFFF, 12, 1000});
        // The reference to the result is ignored; only the direction, list and channel are
        // recorded.
        QObject::connect(&Page, &ZONE_TABLE_FORM::Zone_CH_List_Change_Signal, &Page,
                         [this](int &, bool del, int list, int ch) { Notices.append({del, list, ch}); });
        Page.Set_Windows_Data_From_SP_Read(&Image);
    }
    QString Cell(int row, int column) const { return Page.Table()->item(row, column)->text(); }
    // Reads slot k from the page's working copy, not from the image, so it sees changes that are
    // not yet stored.
    int Slot(int k) const { return List_Codec::Slot_Value(Page.Working_Copy(), k); }
    // Selects whole rows, columns 0–6, since the menu commands act on the selected rows.
    void Select_Rows(const QList<int> &rows)
    {
        Page.Table()->clearSelection();
        for (int row : rows)
            Page.Table()->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 6), true);
    }
};
// Reaches the style option a header paints a section with.
struct Header_Look : QHeaderView
{
    using QHeaderView::initStyleOptionForIndex;
};
}  // namespace

class Tst_Member_Tables : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsSlotsInTheirRows()
    {
        Zone_Fixture f;
        // One row per slot: 128 slots shown in 7 columns.
        QCOMPARE(f.Page.Table()->rowCount(), 128);
        QCOMPARE(f.Page.Table()->columnCount(), 7);
        QCOMPARE(f.Cell(0, 0), QStringLiteral("10"));
        QCOMPARE(f.Cell(0, 1), QStringLiteral("146.125000"));
        QCOMPARE(f.Cell(0, 3), QStringLiteral("CH-10"));
        QCOMPARE(f.Cell(0, 4), QStringLiteral("FM-N"));
        QCOMPARE(f.Cell(0, 5), QStringLiteral("高功"));
        QCOMPARE(f.Cell(0, 6), QStringLiteral("亚音和信令"));
        QCOMPARE(f.Cell(2, 0), QString());
        QCOMPARE(f.Cell(3, 0), QStringLiteral("12"));
        // Row 2's empty slot and row 4's value 1000 both leave the channel cell blank.
        QCOMPARE(f.Cell(4, 0), QString());  // 1000 names no channel
        f.Page.Set_Zone_Title("Home");
        // The title shows the zone number in brackets, then the name.
        QCOMPARE(f.Page.findChild<QLabel *>("label_2")->text(), QStringLiteral("『3』 :  Home"));
    }

    void memberFrequencyForms_data()
    {
        QTest::addColumn<quint32>("hz");
        QTest::addColumn<QString>("text");
        QTest::newRow("below 10 MHz") << 5000000u << "5.000000";
        QTest::newRow("two MHz digits") << 50000000u << "50.000000";
        QTest::newRow("three MHz digits") << 148000000u << "148.000000";
        // A ten-digit value is shown as plain digits with no point.
        QTest::newRow("ten digits, no point") << 1000000000u << "1000000000";
        QTest::newRow("beyond 31 bits reads as 0") << 0xFFFFFFFFu << "0.";
    }
    void memberFrequencyForms()
    {
        QFETCH(quint32, hz);
        Zone_Fixture f;
        // Replaces channel 10 with the row's frequency and loads again. Both frequency columns
        // must show the same text.
        f.Image.Add_Channel(10, hz, "F");
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        QTEST(f.Cell(0, 1), "text");
        QTEST(f.Cell(0, 2), "text");
        QCOMPARE(f.Cell(0, 3), QStringLiteral("F"));
    }

    void storeWritesTheListBack()
    {
        Zone_Fixture f;
        // 8192 bytes cover 32 lists of 256 bytes: 128 slots of 2 bytes each, stored high byte
        // first (10 is 000A).
        const QByteArray before = f.Image.Get(Memory_Map::Zone_CH_List_Table.Addr, 8192);
        // A store with no change leaves every byte as loaded.
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QCOMPARE(f.Image.Get(Memory_Map::Zone_CH_List_Table.Addr, 8192), before);
        int result = -1;
        // Channel 20 goes into the first empty slot, slot 2. Zone 3 starts at 3 × 256 = 0x300.
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 20);
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QCOMPARE(f.Image.Get(Memory_Map::Zone_CH_List_Table.Addr + 0x300, 6), QByteArray::fromHex("000A000B0014"));
        // Lists before zone 3 are not touched by the store.
        QCOMPARE(f.Image.Get(Memory_Map::Zone_CH_List_Table.Addr, 0x300), before.left(0x300));
    }

    void scanListPageUsesItsOwnBlock()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        image.Add_Channel(7, 430000000, "UHF");
        // Scan list 31 holds channel 7 in slot 1 and zone 31 holds 5. The scan page must read and
        // write only the scan table.
        image.Set_List(Memory_Map::Scan_CH_List_Table.Addr, 31, {0xFFFF, 7});
        image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 31, {5});
        SCANLIST_TABLE_FORM page(nullptr, 31);
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(page.Table()->item(1, 0)->text(), QStringLiteral("7"));
        QCOMPARE(page.Table()->item(1, 1), page.Table()->item(1, 1));
        QCOMPARE(page.Table()->item(1, 1)->text(), QStringLiteral("430.000000"));
        QList<int> removed;
        connect(&page, &SCANLIST_TABLE_FORM::Scan_CH_List_Change_Signal, &page,
                [&](int &, bool, int, int ch) { removed.append(ch); });
        page.Table()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 6), true);
        // Deleting row 1 reports channel 7, and the store leaves slots 0 and 1 empty.
        page.Mouse_Right_Button_Menu_Delete_Slot();
        QCOMPARE(removed, QList<int>({7}));
        page.Set_Ram_Data_From_Windows(&image);
        QCOMPARE(image.Get(Memory_Map::Scan_CH_List_Table.Addr + 31 * 256, 4), QByteArray::fromHex("FFFFFFFF"));
        // Zone 31's list still holds 5 after the scan page's store.
        QCOMPARE(image.Get(Memory_Map::Zone_CH_List_Table.Addr + 31 * 256, 2), QByteArray::fromHex("0005"));
    }

    void changeSlotFollowsTheChannelPage()
    {
        Zone_Fixture f;
        int result = -1;
        // A slot call for another zone leaves the result untouched.
        f.Page.Zone_CH_List_Change_Slot(result, false, 4, 20);  // another zone
        QCOMPARE(result, -1);
        // Result 1 reports an addition; channel 20 fills the first empty slot, 2.
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 20);
        QCOMPARE(result, 1);
        QCOMPARE(f.Slot(2), 20);
        QCOMPARE(f.Cell(2, 0), QStringLiteral("20"));
        QCOMPARE(f.Cell(2, 3), QStringLiteral("CH-20"));
        // Slots 0–4 are full now (10, 11, 20, 12, 1000), so the second copy of 10 lands in slot 5.
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 10);  // a second copy, no questions
        QCOMPARE(f.Slot(5), 10);
        // A removal empties every slot holding the channel and reports 0.
        f.Page.Zone_CH_List_Change_Slot(result, true, 3, 10);
        QCOMPARE(result, 0);
        QCOMPARE(f.Slot(0), 0xFFFF);
        QCOMPARE(f.Slot(5), 0xFFFF);
        QCOMPARE(f.Cell(0, 0), QString());
        QCOMPARE(f.Cell(1, 0), QStringLiteral("11"));
        // Calls from the channel page are not echoed back as notices.
        QVERIFY(f.Notices.isEmpty());
        // The working copy holds no lower-case letters.
        QCOMPARE(f.Page.Working_Copy(), f.Page.Working_Copy().toUpper());

        // Edited channel: its rows are read again from the image.
        f.Image.Add_Channel(11, 150000000, "NEW");
        // Rereads the rows that hold channel 11 from the image, so the edited name shows.
        f.Page.Zone_CH_List_Update_One_Display_Slot(result, 3, 11);
        QCOMPARE(f.Cell(1, 3), QStringLiteral("NEW"));
    }

    void fullListIgnoresAnAddition()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        QList<int> all;
        // Slots 0–127 each hold a channel number, so the list has no empty slot.
        for (int k = 0; k < 128; ++k)
            all.append(k);
        image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 0, all);
        ZONE_TABLE_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&image);
        const QString before = page.Working_Copy();
        int result = -1;
        // A full list still reports 1, but its working copy does not change.
        page.Zone_CH_List_Change_Slot(result, false, 0, 500);
        QCOMPARE(result, 1);
        QCOMPARE(page.Working_Copy(), before);
    }

    // A page made while no image was ready holds no list: commands, notices and a store must
    // leave everything alone instead of failing.
    void unloadedPageIgnoresCommandsAndNotices()
    {
        Test_Run_Folder folder;
        List_Test_Image image;
        image.Set_List(Memory_Map::Zone_CH_List_Table.Addr, 2, {1, 2});
        // Never loaded: the page has no working copy for zone 2.
        ZONE_TABLE_FORM page(nullptr, 2);
        int result = -1;
        page.Zone_CH_List_Change_Slot(result, false, 2, 7);
        page.Zone_CH_List_Change_Slot(result, true, 2, 7);
        page.Zone_CH_List_Update_One_Display_Slot(result, 2, 7);
        // Rows 0–3 are selected so every menu command below has rows to act on.
        page.Table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 6), true);
        page.Mouse_Right_Button_Menu_Move_Up_Slot();
        page.Mouse_Right_Button_Menu_Move_Down_Slot();
        page.Mouse_Right_Button_Menu_Clear_Slot();
        page.Mouse_Right_Button_Menu_Delete_Slot();
        page.Mouse_Right_Button_Menu_Insert_Slot();
        page.Mouse_Right_Button_Menu_Cut_Slot();
        page.Table()->clearSelection();
        page.Table()->setRangeSelected(QTableWidgetSelectionRange(5, 0, 5, 6), true);
        page.Mouse_Right_Button_Menu_Paste_Slot();
        page.Commit_Slot_Channel(3, 0);
        page.show();
        QTest::mouseDClick(page.Table()->viewport(), Qt::LeftButton, {},
                           page.Table()->visualRect(page.Table()->model()->index(0, 0)).center());
        // The double-click opened no number editor.
        QVERIFY(!page.findChild<QSpinBox *>());
        QVERIFY(page.Working_Copy().isEmpty());
        page.Set_Ram_Data_From_Windows(&image);
        // Zone 2 starts at 0x200. The store left its two slots, 1 and 2, as they were.
        QCOMPARE(image.Get(Memory_Map::Zone_CH_List_Table.Addr + 0x200, 4), QByteArray::fromHex("00010002"));
        QCOMPARE(page.Table()->item(0, 0)->text(), QString());
    }

    void numberEditorCommitsAndReports()
    {
        Zone_Fixture f;
        f.Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QTableWidget *table = f.Page.Table();
        // A double-click on column 0 opens a spin box holding the slot's channel number.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        QSpinBox *spin = f.Page.findChild<QSpinBox *>();
        QVERIFY(spin);
        QCOMPARE(spin->value(), 10);

        // A channel held by another slot is refused.
        spin->setValue(11);
        // Channel 11 is already in slot 1, so the preview leaves the cell blank and the commit
        // restores 10.
        QCOMPARE(f.Cell(0, 0), QString());  // the preview shows nothing for it
        emit spin->editingFinished();
        QCOMPARE(f.Slot(0), 10);
        QCOMPARE(f.Cell(0, 0), QStringLiteral("10"));

        // A present channel replaces the slot: removal, then addition, 50 ms later.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        spin = f.Page.findChild<QSpinBox *>();
        spin->setValue(7);
        // Slot 0 takes channel 7 at once. The removal of 10 and the addition of 7 are reported
        // only after a delay, so no notice is there yet.
        emit spin->editingFinished();
        emit spin->editingFinished();  // a second confirmation finds nothing to do
        QCOMPARE(f.Slot(0), 7);
        QCOMPARE(f.Cell(0, 3), QStringLiteral("CH-7"));
        QVERIFY(f.Notices.isEmpty());
        QTRY_COMPARE(f.Notices.size(), 2);
        QCOMPARE(f.Notices.at(0), (Notice{true, 3, 10}));
        QCOMPARE(f.Notices.at(1), (Notice{false, 3, 7}));

        // A number that holds no channel empties the slot and reports at once.
        f.Notices.clear();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
        spin = f.Page.findChild<QSpinBox *>();
        // No channel 999 exists; the slot empties and only the removal of 11 is reported, at once.
        spin->setValue(999);
        emit spin->editingFinished();
        QCOMPARE(f.Slot(1), 0xFFFF);
        QCOMPARE(f.Notices, QList<Notice>({{true, 3, 11}}));
    }

    void hiddenTableSizesItsColumnsWhenShown()
    {
        Zone_Fixture f;  // loaded while hidden
        f.Image.Add_Channel(10, 146125000, "A-RATHER-LONG-NAME", 1, 2, 3);
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        // Layout is asked for while the page is hidden. The columns must still fit the long name
        // once it is shown, which may happen after the show returns.
        f.Page.Refresh_Table_Layout();
        QTableWidget *table = f.Page.Table();
        const int needed = table->fontMetrics().horizontalAdvance(f.Cell(0, 3));
        f.Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QTRY_VERIFY(table->columnWidth(3) >= needed);
    }

    void openEditorSwallowsAPressElsewhereInTheProgram()
    {
        Zone_Fixture f;
        f.Page.show();
        QPushButton elsewhere(QStringLiteral("elsewhere"));
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        QSignalSpy pressed(&elsewhere, &QPushButton::pressed);
        QTableWidget *table = f.Page.Table();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        QSpinBox *spin = f.Page.findChild<QSpinBox *>();
        QVERIFY(spin && spin->isVisible());
        // While the editor is open, a press on another window closes the editor and never reaches
        // that button.
        QTest::mousePress(&elsewhere, Qt::LeftButton);
        QVERIFY(!spin->isVisible());
        QCOMPARE(pressed.count(), 0);
        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
        // With no editor open, presses elsewhere are none of the page's business.
        QTest::mousePress(&elsewhere, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    }

    void pickerOffersFreePresentChannels()
    {
        Zone_Fixture f;
        f.Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QTableWidget *table = f.Page.Table();
        // Double-clicking column 2 of row 1 (channel 11) opens the channel picker. Row 1 spans all
        // 7 columns while it is open.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 2)).center());
        QComboBox *picker = f.Page.findChild<QComboBox *>();
        QVERIFY(picker);
        QCOMPARE(table->columnSpan(1, 0), 7);
        QStringList offered;
        for (int i = 0; i < picker->count(); ++i)
            offered.append(picker->itemText(i).mid(1, 3));
        // Offered entries are present channels that no other slot holds; 11 is row 1's own
        // channel.
        QCOMPARE(offered, QStringList({"005", "007", "011", "020"}));  // 10 and 12 are in other slots
        // Entry 2 is the row's own channel, 11, which is current and coloured purple.
        QCOMPARE(picker->currentIndex(), 2);
        QCOMPARE(picker->itemData(2, Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 128));
        QCOMPARE(picker->itemText(0),
                 QStringLiteral("[005]   :   [146.062500]   [146.062500]   [CH-5]   [FM-N]   [高功]   [亚音和信令]"));
        // Escape closes the picker without a commit, and the row's span goes back to one column.
        QTest::keyClick(picker, Qt::Key_Escape);
        QCOMPARE(table->columnSpan(1, 0), 1);
    }

    void pickerChoiceCommitsTheChannel()
    {
        Zone_Fixture f;
        // A 24-character name, wider than any name shown so far, so the columns must grow.
        f.Image.Add_Channel(20, 146250000, QByteArray(24, 'W'), 1, 2, 3);  // wider than any shown name
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image);
        f.Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QTableWidget *table = f.Page.Table();
        // Row 2 holds an empty slot, so the picker opens with no current entry.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 4)).center());
        QComboBox *picker = f.Page.findChild<QComboBox *>();
        QVERIFY(picker);
        QCOMPARE(picker->currentIndex(), -1);  // an empty slot has no current entry
        QTRY_VERIFY(picker->view()->isVisible());
        const int position = picker->findText("[020]", Qt::MatchStartsWith);
        QVERIFY(position >= 0);
        QWidget *viewport = picker->view()->viewport();
        const QPoint at = picker->view()->visualRect(picker->model()->index(position, 0)).center();
        // The picker's list takes a button release over an entry as the choice. sendEvent delivers
        // the release at once.
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        QTRY_COMPARE(f.Slot(2), 20);
        QCOMPARE(f.Cell(2, 0), QStringLiteral("20"));
        QCOMPARE(table->columnSpan(2, 0), 1);
        // Choosing a channel for an empty slot reports only an addition.
        QTRY_COMPARE(f.Notices, QList<Notice>({{false, 3, 20}}));
        // The columns grew to the name: the table grows with them, without a scroll bar.
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        // The table's width is the header length plus two frame widths, the row header and a
        // vertical scroll bar's width.
        QCOMPARE(table->width(), table->horizontalHeader()->length() + 2 * table->frameWidth()
                                     + table->verticalHeader()->width() + table->verticalScrollBar()->sizeHint().width());
    }

    void menuEntriesFollowTheSelection()
    {
        Zone_Fixture f;
        f.Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Page));
        QTableWidget *table = f.Page.Table();
        struct States { bool Up, Down, Clear, Paste, Insert; };
        // Opens the menu for the row and returns the states of five actions. The zero timer runs
        // once events are processed, read as happening while the menu is open; it records the
        // states and closes the menu.
        auto request = [&](int row) {
            States states{};
            QTimer::singleShot(0, &f.Page, [&]() {
                states = {f.Page.Action_Move_Up->isEnabled(), f.Page.Action_Move_Down->isEnabled(),
                          f.Page.Action_Clear->isEnabled(), f.Page.Action_Paste->isEnabled(),
                          f.Page.Action_Insert->isEnabled()};
                f.Page.Right_Button_Menu->close();
            });
            table->scrollToItem(table->item(row, 0));
            f.Page.on_Mouse_Right_Button_Menu_Requested(table->visualRect(table->model()->index(row, 1)).center());
            return states;
        };
        // Row 0 is the top row and holds channel 10: Up is off, Down and Clear are on, Paste is
        // off with nothing cut, and Insert is on.
        States s = request(0);  // nothing selected: the row is selected for the menu
        QCOMPARE(f.Page.Table()->selectionModel()->selectedRows().size(), 1);
        QVERIFY(!s.Up && s.Down && s.Clear && !s.Paste && s.Insert);
        f.Select_Rows({2});
        // Row 2 is an empty slot: Up is on, Clear is off.
        s = request(2);
        QVERIFY(s.Up && !s.Clear);
        // Cutting row 2 enables Paste. The four occupied slots leave 124 empty, so the 125th
        // addition finds the list full.
        f.Page.Mouse_Right_Button_Menu_Cut_Slot();
        int result = 0;
        for (int k = 0; k < 125; ++k)
            f.Page.Zone_CH_List_Change_Slot(result, false, 3, 5);
        f.Select_Rows({127});
        // Slot 127 is now occupied, so Insert is off; Down is off on the last row.
        s = request(127);
        QVERIFY(!s.Down && s.Paste && !s.Insert);
    }

    // With the memory-channel page on the other end, a member page's own changes reach the
    // channels' zone flags in the image.
    void changesReachTheChannelFlags()
    {
        Zone_Fixture f;
        // Channels 10, 11 and 12 start as members of zone 3.
        for (int ch : {10, 11, 12})
            f.Image.Set_Flags(Memory_Map::Channel_Zone_Flags.Addr, ch, 1u << 3);
        CHANNEL_INFO_FORM memory(nullptr, 0);
        memory.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QObject::connect(&f.Page, &ZONE_TABLE_FORM::Zone_CH_List_Change_Signal, &memory,
                         &CHANNEL_INFO_FORM::Zone_CH_List_Change_Slot);
        // The stored flag word is the complement of the memberships; inverting it gives a mask
        // with bit 3 set for zone 3.
        auto zones = [&](int ch) { return ~qFromLittleEndian<quint32>(f.Image.Get(Memory_Map::Channel_Zone_Flags.Addr + 4 * ch, 4).constData()); };
        f.Select_Rows({0});
        // The delete is reported at once, so channel 10's flag clears before the next check.
        f.Page.Mouse_Right_Button_Menu_Delete_Slot();  // channel 10 leaves
        QCOMPARE(zones(10), 0u);
        // After the delete, slot 2 holds 12. Replacing it reports the removal of 12, then the
        // addition of 7 after a delay.
        f.Page.Commit_Slot_Channel(7, 2);  // channel 7 takes channel 12's slot (moved up by the delete)
        QTRY_COMPARE(zones(7), 1u << 3);
        QCOMPARE(zones(12), 0u);
        QCOMPARE(zones(11), 1u << 3);
    }

    void moveUpKeepsTheBlockTogether()
    {
        Zone_Fixture f;
        // Rows 1–3 (11, empty, 12) move up as one block, and 10 drops below them to row 3.
        f.Select_Rows({1, 2, 3});
        f.Page.Mouse_Right_Button_Menu_Move_Up_Slot();
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 5), QVector<int>({11, 0xFFFF, 12, 10, 1000}));
        QCOMPARE(f.Cell(3, 0), QStringLiteral("10"));
        // The selection moves with the block.
        QCOMPARE(f.Page.Table()->selectionModel()->selectedRows().size(), 3);
        f.Page.Mouse_Right_Button_Menu_Move_Up_Slot();  // row 0 is selected now: nothing moves
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 4), QVector<int>({11, 0xFFFF, 12, 10}));
        // Move Down takes the block back, restoring the first four slots.
        f.Page.Mouse_Right_Button_Menu_Move_Down_Slot();
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 4), QVector<int>({10, 11, 0xFFFF, 12}));
        // Reordering changes no membership, so nothing is reported.
        QVERIFY(f.Notices.isEmpty());
    }

    void cutAndPasteKeepSpacing()
    {
        Zone_Fixture f;
        int result = 0;
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 20);  // slot 2
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 5);   // slot 5
        f.Page.Zone_CH_List_Change_Slot(result, false, 3, 7);   // slot 6
        // Cut 0, 2, 3 (10, 20, 12) and paste at 4: targets 4, 6, 7; slot 6 held 7.
        f.Select_Rows({0, 2, 3});
        // The cut rows keep offsets 0, 2 and 3 from the first; pasting at 4 targets 4, 6 and 7.
        f.Page.Mouse_Right_Button_Menu_Cut_Slot();
        f.Select_Rows({4});
        f.Page.Mouse_Right_Button_Menu_Paste_Slot();
        // Slots 0, 2 and 3 empty. 10 replaces 1000 at slot 4, 5 stays, 20 replaces 7 at slot 6,
        // and 12 goes to slot 7.
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 8),
                 QVector<int>({0xFFFF, 11, 0xFFFF, 0xFFFF, 10, 5, 20, 12}));
        // Only 7 is reported as removed; 1000, overwritten at slot 4, names no channel.
        QCOMPARE(f.Notices, QList<Notice>({{true, 3, 7}}));
        QCOMPARE(f.Cell(7, 0), QStringLiteral("12"));
        QCOMPARE(f.Cell(0, 0), QString());
        // Paste is spent until the next Cut.
        const QString after = f.Page.Working_Copy();
        f.Page.Mouse_Right_Button_Menu_Paste_Slot();
        QCOMPARE(f.Page.Working_Copy(), after);
    }

    void pastePastTheLastSlotIsRefused()
    {
        Zone_Fixture f;
        f.Select_Rows({0, 3});
        f.Page.Mouse_Right_Button_Menu_Cut_Slot();
        // Offsets 0 and 3 from 125 give 125 and 128; slot 128 is past the last slot, 127, so the
        // whole paste is refused.
        f.Select_Rows({125});  // targets 125 and 128: no room for the second
        const QString before = f.Page.Working_Copy();
        f.Page.Mouse_Right_Button_Menu_Paste_Slot();
        QCOMPARE(f.Page.Working_Copy(), before);
        // The refused paste leaves the cut channels where they were.
        QCOMPARE(f.Cell(0, 0), QStringLiteral("10"));
        QVERIFY(f.Notices.isEmpty());
        f.Select_Rows({124});  // targets 124 and 127 fit
        f.Page.Mouse_Right_Button_Menu_Paste_Slot();
        QCOMPARE(f.Slot(124), 10);
        QCOMPARE(f.Slot(127), 12);
    }

    void clearReportsOccupiedSlotsLater()
    {
        Zone_Fixture f;
        f.Select_Rows({0, 2, 3});
        // Clear empties the selected slots in place. Only the occupied ones, 10 and 12, are
        // reported, and after a delay.
        f.Page.Mouse_Right_Button_Menu_Clear_Slot();
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 4), QVector<int>({0xFFFF, 11, 0xFFFF, 0xFFFF}));
        QCOMPARE(f.Cell(3, 0), QString());
        QTRY_COMPARE(f.Notices.size(), 2);
        QCOMPARE(f.Notices, QList<Notice>({{true, 3, 10}, {true, 3, 12}}));
    }

    void deleteClosesGapsAndReportsAtOnce()
    {
        Zone_Fixture f;
        f.Select_Rows({0, 2});
        f.Page.Mouse_Right_Button_Menu_Delete_Slot();
        // Deleting rows 0 and 2 closes the gaps: later slots move up, and an empty slot refills
        // the end.
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 4), QVector<int>({11, 12, 1000, 0xFFFF}));
        // 128 slots of 4 characters each: the working copy keeps its 512 characters.
        QCOMPARE(f.Page.Working_Copy().size(), 512);
        // The deleted empty slot is not reported; 10's removal is reported at once.
        QCOMPARE(f.Notices, QList<Notice>({{true, 3, 10}}));
        QCOMPARE(f.Cell(1, 0), QStringLiteral("12"));
    }

    void insertShiftsRowsDown()
    {
        Zone_Fixture f;
        f.Select_Rows({1, 5});
        // An empty slot goes in at each selected row, pushing the later slots down.
        f.Page.Mouse_Right_Button_Menu_Insert_Slot();
        QCOMPARE(List_Codec::Slot_Values(f.Page.Working_Copy()).mid(0, 5), QVector<int>({10, 0xFFFF, 11, 0xFFFF, 12}));
        QCOMPARE(f.Cell(1, 0), QString());
        QCOMPARE(f.Cell(2, 0), QStringLiteral("11"));
        QCOMPARE(f.Cell(4, 3), QStringLiteral("CH-12"));

        // With slot 127 occupied nothing moves.
        int result = 0;
        // 128 additions are enough to fill every empty slot, so slot 127 ends up occupied.
        for (int k = 0; k < 128; ++k)
            f.Page.Zone_CH_List_Change_Slot(result, false, 3, 5);
        const QString full = f.Page.Working_Copy();
        QCOMPARE(f.Slot(127), 5);
        // Inserting would push slot 127 out of the list, so nothing moves.
        f.Page.Mouse_Right_Button_Menu_Insert_Slot();
        QCOMPARE(f.Page.Working_Copy(), full);
    }

    void headersDrawTheirTextsWhole_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("selected");
        // Two pages by two languages, with and without a selected row: 8 rows.
        for (bool zone : {true, false})
            for (bool english : {false, true})
                for (bool selected : {false, true})
                    QTest::addRow("%s, %s%s", zone ? "zone" : "scan list", english ? "english" : "chinese",
                                  selected ? ", a row selected" : "")
                        << zone << english << selected;
    }
    // Every column header draws its text whole inside its section, also while a selected row
    // draws the sections in their checked look.
    void headersDrawTheirTextsWhole()
    {
        QFETCH(bool, zone);
        QFETCH(bool, english);
        QFETCH(bool, selected);
        Test_Run_Folder folder;
        List_Test_Image image;
        image.Add_Channel(5, 146000000, "CH-5", 1, 2, 3);
        image.Set_List(zone ? Memory_Map::Zone_CH_List_Table.Addr : Memory_Map::Scan_CH_List_Table.Addr, 2, {5});
        std::unique_ptr<Member_Table_Page> page;
        if (zone)
            page = std::make_unique<ZONE_TABLE_FORM>(nullptr, 2);
        else
            page = std::make_unique<SCANLIST_TABLE_FORM>(nullptr, 2);
        QTranslator translator;
        // The translation file must load for both languages, because it is loaded even when it is
        // not installed.
        QVERIFY(translator.load(QStringLiteral("Config/English.qm")));
        if (english)
            QCoreApplication::installTranslator(&translator);
        // Texts are built while the translator is installed. Removing it afterwards leaves those
        // texts set.
        page->Language_Change(true);
        QCoreApplication::removeTranslator(&translator);
        page->Set_Windows_Data_From_SP_Read(&image);
        page->resize(1000, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTableWidget *table = page->Table();
        if (selected)
            table->selectRow(0);
        QHeaderView *header = table->horizontalHeader();
        QTRY_VERIFY(header->length() > 0);
        // The texts painted on the header viewport, each with its box.
        const QList<Drawn_Text> drawn = Drawn_Texts(header->viewport());
        for (int column = 0; column < table->columnCount(); ++column) {
            // Where the style puts a section's text, in the look it draws the section in now.
            QStyleOptionHeader option;
            (header->*(&Header_Look::initStyleOptionForIndex))(&option, column);
            // The section's rectangle in viewport coordinates, over the full header height.
            option.rect = QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                header->viewport()->height());
            // The room the style gives the section's label.
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const QString text = table->horizontalHeaderItem(column)->text().trimmed();
            // Picks the first drawn text whose centre falls inside this section.
            const auto in = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn_Text &d) {
                return d.Box.center().x() >= option.rect.left() && d.Box.center().x() <= option.rect.right();
            });
            QVERIFY2(in != drawn.end(), qPrintable(text));
            // The drawn text must be the whole header text and must lie inside the label room.
            QVERIFY2(in->Text.trimmed() == text && in->Box.left() >= label.left()
                         && in->Box.right() <= label.left() + label.width(),
                     qPrintable(QStringLiteral("\"%1\" drawn as \"%2\" from %3 to %4 px, its room from %5 to %6 px")
                                    .arg(text, in->Text).arg(in->Box.left()).arg(in->Box.right())
                                    .arg(label.left()).arg(label.left() + label.width())));
        }
    }
};

QTEST_MAIN(Tst_Member_Tables)
#include "tst_member_tables.moc"
