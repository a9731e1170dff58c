// The check-list popup: masks, placeholder, opening and closing, and list sizing.
#include <QtTest>

#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>

#include "widgets/Band_Check_Menu.h"

namespace
{
// A list font below 17 pixels gives rows of 21 pixels.
void Use_Small_Font(BandCheckMenu &popup)
{
    // Copies the list's current font and changes only its pixel size; below 17 pixels the rows
    // come out at 21 pixels, which fitsRowsIntoTheLimit checks before relying on it.
    QFont font = popup.List->font();
    font.setPixelSize(10);
    popup.List->setFont(font);
}
}  // namespace

class Tst_Band_Check_Menu : public QObject
{
    Q_OBJECT
private slots:
    // Each item carries a bit index and a checked state, and the mask gathers the checked bits
    // below the given width: bits 0 and 3 give 1 + 8 = 9, a width of 2 leaves only bit 0, and a
    // width of 0 or a null popup gives 0.
    void masksFollowBitIndexes()
    {
        BandCheckMenu popup;
        Add_Check_List_Item(&popup, "zero", 0, true);
        Add_Check_List_Item(&popup, "one", 1, false);
        Add_Check_List_Item(&popup, "three", 3, true);
        Add_Check_List_Item(&popup, "custom", 32, true);
        QCOMPARE(Get_List_Check_Mask(&popup, 32), 9u);
        QCOMPARE(Get_List_Check_Mask(&popup, 2), 1u);
        QCOMPARE(Get_List_Check_Mask(&popup, 0), 0u);
        QCOMPARE(Get_List_Check_Mask(nullptr, 32), 0u);
        // Setting 0x2 ticks bit 1 and clears bits 0 and 3, but the item at bit 32 lies outside the
        // 32-bit mask and keeps both its checked state and its icon.
        Set_List_Check_Mask(&popup, 0x2u, 32);
        QCOMPARE(Get_List_Check_Mask(&popup, 32), 2u);
        QVERIFY(popup.List->item(3)->data(Check_Item_Checked_Role).toBool());  // bit 32 untouched
        QVERIFY(!popup.List->item(3)->icon().isNull());
    }

    void clickFlipsEnabledEntriesOnly()
    {
        QToolButton button;
        auto *popup = new BandCheckMenu(&button);
        int toggles = 0;
        // No before-show action is bound here; the toggle action runs once per click on an enabled
        // item, and each click flips bit 4, worth 0x10, on or off.
        Bind_Check_Popup(popup, &button, &button, nullptr, [&] { ++toggles; }, "none");
        Add_Check_List_Item(popup, "a", 4, false);
        emit popup->List->itemClicked(popup->List->item(0));
        QCOMPARE(toggles, 1);
        QCOMPARE(Get_List_Check_Mask(popup, 32), 0x10u);
        emit popup->List->itemClicked(popup->List->item(0));
        QCOMPARE(Get_List_Check_Mask(popup, 32), 0u);
        QCOMPARE(toggles, 2);
    }

    void emptyListShowsPlaceholderOrNothing()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 600);
        auto *button = new QToolButton(&window);
        button->setGeometry(10, 10, 200, 24);
        window.show();
        auto *popup = new BandCheckMenu(button);
        int before = 0;
        int toggles = 0;
        // An empty placeholder text means a click with nothing to list runs the before-show action
        // but never shows the popup.
        Bind_Check_Popup(popup, button, &window, [&] { ++before; }, [&] { ++toggles; }, QString());
        button->click();
        QCOMPARE(before, 1);
        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->List->count(), 0);

        // With a placeholder text: one grey entry that cannot be ticked.
        auto *other = new QToolButton(&window);
        auto *popup2 = new BandCheckMenu(other);
        Bind_Check_Popup(popup2, other, &window, [&] { ++before; }, [&] { ++toggles; }, "nothing");
        other->click();
        // With a placeholder the popup opens with one item that has no flags and bit index -1, so
        // clicking it neither toggles nor sets a bit, and the popup takes the button's width.
        QVERIFY(popup2->isVisible());
        QCOMPARE(popup2->List->count(), 1);
        QListWidgetItem *placeholder = popup2->List->item(0);
        QCOMPARE(placeholder->flags(), Qt::NoItemFlags);
        QCOMPARE(placeholder->data(Check_Item_Bit_Role).toInt(), -1);
        emit popup2->List->itemClicked(placeholder);
        QCOMPARE(toggles, 0);
        QCOMPARE(Get_List_Check_Mask(popup2, 32), 0u);
        QCOMPARE(popup2->width(), other->width());

        // A click while open runs the before-show action and closes without refilling.
        const int calls = before;
        other->click();
        QCOMPARE(before, calls + 1);
        QVERIFY(!popup2->isVisible());
        QCOMPARE(popup2->List->count(), 1);
    }

    void fitsRowsIntoTheLimit_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        // Rows are 21 pixels and the list height is rounded down to whole rows: 5 rows are 105 and
        // fit under 300; 20 rows need 420, so 14 rows give 294 and a scroll bar; under 120 only 5
        // rows fit, again 105.
        QTest::newRow("5 fit") << 5 << 300 << 105 << false;
        QTest::newRow("20 scroll") << 20 << 300 << 294 << true;
        QTest::newRow("20 at 120") << 20 << 120 << 105 << true;
    }
    void fitsRowsIntoTheLimit()
    {
        QFETCH(int, entries);
        QFETCH(int, limit);
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        BandCheckMenu popup;
        Use_Small_Font(popup);
        QCOMPARE(Check_Popup_Row_Height(popup.List), 21);
        for (int i = 0; i < entries; ++i)
            Add_Check_List_Item(&popup, QString::number(i), i, false);
        Fit_Check_List(popup.List, &popup, limit, nullptr);
        QCOMPARE(popup.List->height(), height);
        QCOMPARE(popup.height(), height);
        // The width stays at 260 whatever the number of rows.
        QCOMPARE(popup.width(), 260);
        QCOMPARE(popup.List->verticalScrollBarPolicy(), scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    void heightLimitFollowsRoomBelowButton()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto *button = new QToolButton(&window);
        button->setGeometry(0, 80, 100, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(Check_Popup_List_Height(button), 120);  // under 100 pixels of room

        window.setGeometry(100, 100, 300, 2000);
        // In a tall window the limit is four times a row of three font lines plus 12, with the
        // line height at least 17; a null button falls back to the same value.
        const int h = qMax(QFontMetrics(QFont("Microsoft YaHei", 11)).height(), 17);
        QCOMPARE(Check_Popup_List_Height(button), (h * 3 + 12) * 4);
        QCOMPARE(Check_Popup_List_Height(nullptr), (h * 3 + 12) * 4);
    }
};

QTEST_MAIN(Tst_Band_Check_Menu)
#include "tst_band_check_menu.moc"
