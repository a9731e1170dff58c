// The radio menu page: the 174 entries as a tree, tick propagation to the branch and the direct
// parent, the branch menu, loads and stores of Radio_Menu_Bitmap bit for bit, bits beyond the
// entries kept, a language switch that changes no state, and an old-layout file.

#include "Keys_Test_Image.h"

#include "settings/OPTION_MENU_FORM.h"
#include "settings/core/Radio_Menu_Entries.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

namespace
{
// Checks OPTION_MENU_FORM, which shows Radio_Menu::Entries as a tree of check items. Each entry's
// Bit is both its tree item, fetched with Entry(bit), and its bit in the Radio_Menu_Bitmap block:
// bit b is bit b%8 of byte b/8. Helpers turn bit sets into bitmaps, load them through
// Set_Windows_Data_From_SP_Read and read ticks back. Stores go through Set_Ram_Data_From_Windows
// into a Keys_Test_Image, so each test compares ticks and stored bytes against sets it built
// itself.
const Memory_Block &kBlock = Memory_Map::Radio_Menu_Bitmap;
using Bits = QSet<int>;

// Reads column 0's check state; a partially checked item does not count as ticked.
bool Ticked(OPTION_MENU_FORM &page, int bit) { return page.Entry(bit)->checkState(0) == Qt::Checked; }

Bits Ticked_Bits(OPTION_MENU_FORM &page)
{
    Bits bits;
    for (int bit = 0; bit < Radio_Menu::kEntry_Count; ++bit)
        if (Ticked(page, bit))
            bits.insert(bit);
    return bits;
}

Bits All_Bits()
{
    Bits bits;
    for (int bit = 0; bit < Radio_Menu::kEntry_Count; ++bit)
        bits.insert(bit);
    return bits;
}

// Sets or clears each entry bit in base and leaves every later bit as base had it. Bit 53 sets
// mask 0x20 in byte 6, and the last entry, 173, also uses mask 0x20 in byte 21. So bytes 22 onward
// and the top two bits of byte 21 pass through from base untouched.
QByteArray Bitmap(const Bits &bits, QByteArray base = QByteArray(kBlock.Len, char(0)))
{
    for (int bit = 0; bit < Radio_Menu::kEntry_Count; ++bit) {
        const char mask = char(1 << (bit % 8));
        base[bit / 8] = bits.contains(bit) ? char(base[bit / 8] | mask) : char(base[bit / 8] & ~mask);
    }
    return base;
}

// Loads a bitmap whose bytes beyond the entries are zero into a fresh image.
void Load(OPTION_MENU_FORM &page, const Bits &bits)
{
    Keys_Test_Image image;
    image.Set(kBlock, Bitmap(bits));
    page.Set_Windows_Data_From_SP_Read(&image.Image);
}

// Random leaves; every inner entry the OR of its children, as the page itself keeps them.
Bits Consistent_Bits(quint32 seed)
{
    QRandomGenerator random(seed);
    const QList<Radio_Menu_Entry> &entries = Radio_Menu::Entries();
    // parent maps each bit to its Parent; inner collects every bit that some entry names as
    // parent, so leaves are the entries not in it.
    QMap<int, int> parent;
    QSet<int> inner;
    for (const Radio_Menu_Entry &e : entries) {
        parent[e.Bit] = e.Parent;
        if (e.Parent >= 0)
            inner.insert(e.Parent);
    }
    Bits bits;
    const int density = int(random.bounded(1, 10));  // some maps nearly empty, some nearly full
    // Each leaf is chosen with chance density in 10, for a density from 1 to 9. A chosen leaf
    // ticks its whole chain up to bit 0, whose negative parent ends the loop.
    for (const Radio_Menu_Entry &e : entries)
        if (!inner.contains(e.Bit) && int(random.bounded(10)) < density)
            for (int b = e.Bit; b >= 0; b = parent[b])
                bits.insert(b);
    return bits;
}

// Lists an entry's children in tree order by matching each child item against every Entry; the
// order reveals entries placed out of numeric order, such as 166 and 167 under 9.
QStringList Children(OPTION_MENU_FORM &page, int bit)
{
    QStringList bits;
    for (int i = 0; i < page.Entry(bit)->childCount(); ++i)
        for (int b = 0; b < Radio_Menu::kEntry_Count; ++b)
            if (page.Entry(b) == page.Entry(bit)->child(i))
                bits << QString::number(b);
    return bits;
}

// Space-joined numbers from first to last inclusive, in the same form Children gives after join.
QString Range(int first, int last)
{
    QStringList bits;
    for (int b = first; b <= last; ++b)
        bits << QString::number(b);
    return bits.join(' ');
}

// Picks the index-th action of the branch menu as soon as it opens.
void Pick_Menu_Action(int index, bool *opened)
{
    *opened = false;
    // The zero timer fires on a later event loop pass. If a popup is active then, the action at
    // index is triggered and the menu closed; otherwise *opened stays false.
    QTimer::singleShot(0, [index, opened] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            *opened = true;
            menu->actions().at(index)->trigger();
            menu->close();
        }
    });
}
}

class Tst_Radio_Menu : public QObject
{
    Q_OBJECT
private slots:
    void entry_table();
    void tree_shape();
    void no_check_boxes_before_first_load();
    void load_edges_data();
    void load_edges();
    void propagation_data();
    void propagation();
    void branch_menu();
    void consistent_bitmap_round_trips();
    void store_keeps_bits_beyond_entries();
    void language_switch_changes_no_state();
    void old_layout_file_shows_its_bitmap();

private:
    Test_Run_Folder Folder;
};

// Checks the table itself: 174 unique bits covering 0..173, each parent numbered below its child
// and listed before it, and only bit 0 without a parent. Exactly 21 bits act as parents and two
// entries are hidden. The trailing spaces in texts 44 and 52 are part of the expected strings.
void Tst_Radio_Menu::entry_table()
{
    const QList<Radio_Menu_Entry> &entries = Radio_Menu::Entries();
    QCOMPARE(entries.size(), 174);
    Bits bits, inner, hidden;
    QSet<int> built;
    for (const Radio_Menu_Entry &e : entries) {
        QVERIFY(!bits.contains(e.Bit));
        bits.insert(e.Bit);
        QVERIFY2(e.Parent < e.Bit && (e.Parent < 0) == (e.Bit == 0), qPrintable(QString::number(e.Bit)));
        QVERIFY2(e.Parent < 0 || built.contains(e.Parent), "a parent is built before its children");
        built.insert(e.Bit);
        if (e.Parent >= 0)
            inner.insert(e.Parent);
        if (e.Hidden)
            hidden.insert(e.Bit);
    }
    QCOMPARE(bits, All_Bits());
    QCOMPARE(inner, (Bits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 33, 34, 35, 117, 131, 132}));
    QCOMPARE(hidden, (Bits{52, 73}));
    const auto text = [&](int bit) {
        for (const Radio_Menu_Entry &e : entries)
            if (e.Bit == bit)
                return QString::fromUtf8(e.Text);
        return QString();
    };
    QCOMPARE(text(44), QStringLiteral("编解码设置  "));
    QCOMPARE(text(52), QStringLiteral("信息码列表   "));
    QCOMPARE(text(60), QStringLiteral("脱网|倒频"));
    QCOMPARE(text(146).at(0), QChar(0x9802));
    QCOMPARE(text(173), QStringLiteral("扫描边界初始化"));
}

// Tree order is not bit order: children of 9, 10, 11, 12 and 14 include later bits placed among
// their runs, and entry 8's first child is 53. Only the root starts expanded, and 52 and 73 are
// hidden items.
void Tst_Radio_Menu::tree_shape()
{
    OPTION_MENU_FORM page;
    QTreeWidget *tree = page.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0), page.Entry(0));
    QCOMPARE(page.Entry(0)->text(0), QStringLiteral("主菜单"));
    QVERIFY(page.Entry(0)->isExpanded() && !page.Entry(2)->isExpanded());
    QCOMPARE(Children(page, 0).join(' '), Range(1, 9));
    QCOMPARE(Children(page, 1).join(' '), Range(80, 94));
    QCOMPARE(Children(page, 9).join(' '), QStringLiteral("73 74 75 166 167 76 77 78 79"));
    QCOMPARE(Children(page, 10).join(' '), Range(102, 116) + QStringLiteral(" 170 171 172"));
    QCOMPARE(Children(page, 11).join(' '), QStringLiteral("165 ") + Range(117, 126));
    QCOMPARE(Children(page, 12).join(' '), QStringLiteral("127 128 129 130 168 169"));
    QCOMPARE(Children(page, 14).join(' '), QStringLiteral("133 134 135 136 137 173 138"));
    QCOMPARE(Children(page, 132).join(' '), Range(142, 159));
    QVERIFY(page.Entry(52)->isHidden() && page.Entry(73)->isHidden() && !page.Entry(51)->isHidden());
    QCOMPARE(page.Entry(8)->child(0), page.Entry(53));
}

// A new page's entries show no check box, also across a language step, until the first load
// gives every entry one.
void Tst_Radio_Menu::no_check_boxes_before_first_load()
{
    // Counts items with no CheckStateRole data at all, which is how an item without a check box is
    // told apart from an unticked one.
    OPTION_MENU_FORM page;
    const auto without_state = [&page] {
        int count = 0;
        for (int bit = 0; bit < Radio_Menu::kEntry_Count; ++bit)
            count += page.Entry(bit)->data(0, Qt::CheckStateRole).isValid() ? 0 : 1;
        return count;
    };
    QCOMPARE(without_state(), Radio_Menu::kEntry_Count);
    {
        English_Texts english;
        QVERIFY(english.Loaded);
        page.Language_Change();
        QCOMPARE(without_state(), Radio_Menu::kEntry_Count);
    }
    // The first load gives every item a state; 53 also ticks its parent 8, but not the root.
    Load(page, Bits{53});
    QCOMPARE(without_state(), 0);
    QCOMPARE(Ticked_Bits(page), (Bits{8, 53}));
}

void Tst_Radio_Menu::load_edges_data()
{
    // Each row pairs the stored bits with what the page shows, and so stores, after loading them.
    // An entry ticked without any ticked child is not kept, yet {1} still shows 0 ticked.
    QTest::addColumn<Bits>("stored");
    QTest::addColumn<Bits>("shown");
    QTest::newRow("all") << All_Bits() << All_Bits();
    QTest::newRow("none") << Bits{} << Bits{};
    QTest::newRow("a leaf lifts its parent only") << Bits{53} << Bits{8, 53};
    QTest::newRow("a root without children drops") << Bits{0} << Bits{};
    QTest::newRow("an inner entry without children") << Bits{1} << Bits{0};
    QTest::newRow("hidden entries load like others") << Bits{35, 52, 73} << Bits{7, 35, 52, 9, 73};
}

// The image receiving the store holds the stored bits, so matching Bitmap(shown) proves a store
// writes what the page displays rather than what it read.
void Tst_Radio_Menu::load_edges()
{
    QFETCH(Bits, stored);
    QFETCH(Bits, shown);
    OPTION_MENU_FORM page;
    Load(page, stored);
    QCOMPARE(Ticked_Bits(page), shown);
    Keys_Test_Image image;
    image.Set(kBlock, Bitmap(stored));
    page.Set_Ram_Data_From_Windows(&image.Image);
    QCOMPARE(image.Get(kBlock), Bitmap(shown));
}

void Tst_Radio_Menu::propagation_data()
{
    // Each row starts from all or none ticked, clicks entries in order, and lists the entries
    // whose tick then differs from the start. Ticking 117 ticks its leaves 160-164 and its parent
    // 11. Clearing one of those leaves leaves 117 ticked, while clearing all five clears it.
    QTest::addColumn<bool>("allTicked");
    QTest::addColumn<QList<int>>("toggled");  // entries the user clicks, in order
    QTest::addColumn<Bits>("changed");        // entries whose state then differs from the start
    QTest::newRow("tick a leaf") << false << QList<int>{160} << Bits{160, 117};
    QTest::newRow("tick and clear a leaf") << false << QList<int>{160, 160} << Bits{};
    QTest::newRow("tick a branch") << false << QList<int>{117} << Bits{117, 160, 161, 162, 163, 164, 11};
    QTest::newRow("clear one leaf") << true << QList<int>{160} << Bits{160};
    QTest::newRow("clear all five leaves") << true << QList<int>{160, 161, 162, 163, 164}
                                           << Bits{117, 160, 161, 162, 163, 164};
    QTest::newRow("a hidden leaf holds its parent") << true << QList<int>{47, 48, 49, 50, 51} << Bits{47, 48, 49, 50, 51};
}

void Tst_Radio_Menu::propagation()
{
    QFETCH(bool, allTicked);
    QFETCH(QList<int>, toggled);
    QFETCH(Bits, changed);
    OPTION_MENU_FORM page;
    Load(page, allTicked ? All_Bits() : Bits{});
    for (int bit : toggled)
        page.Entry(bit)->setCheckState(0, Ticked(page, bit) ? Qt::Unchecked : Qt::Checked);
    const Bits start = allTicked ? All_Bits() : Bits{};
    Bits now = Ticked_Bits(page);
    QCOMPARE((now - start) + (start - now), changed);
}

void Tst_Radio_Menu::branch_menu()
{
    OPTION_MENU_FORM page;
    // The page must be shown, with 2 and 11 expanded, so entry 117 has a visible rectangle to aim
    // the context menu at.
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Load(page, All_Bits());
    QTreeWidget *tree = page.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    page.Entry(2)->setExpanded(true);
    page.Entry(11)->setExpanded(true);
    const QPoint at = tree->visualItemRect(page.Entry(117)).center();
    bool opened = false;
    Pick_Menu_Action(1, &opened);  // "关闭所有子菜单"
    tree->customContextMenuRequested(at);
    QVERIFY(opened);
    // Action 1 unticks 117 with its five leaves and nothing else; action 0 then ticks them all
    // again.
    QCOMPARE(All_Bits() - Ticked_Bits(page), (Bits{117, 160, 161, 162, 163, 164}));
    Pick_Menu_Action(0, &opened);
    tree->customContextMenuRequested(at);
    QCOMPARE(Ticked_Bits(page), All_Bits());

    // A request over entry 118, which has no children, or over the empty area below the rows must
    // open no menu.
    for (const QPoint &nothing : {tree->visualItemRect(page.Entry(118)).center(), QPoint(5, tree->viewport()->height() - 2)}) {
        Pick_Menu_Action(1, &opened);
        tree->customContextMenuRequested(nothing);
        // qWait(1) gives the zero timer its pass, so a wrongly opened menu would have set opened.
        QTest::qWait(1);
        QVERIFY(!opened);
    }
}

void Tst_Radio_Menu::consistent_bitmap_round_trips()
{
    OPTION_MENU_FORM page;
    // Forty seeds combine tree-consistent entry bits with random bytes beyond them, and a load
    // followed by a store must return the identical block. The block's text form must contain no
    // lower-case letters.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // Whatever the page showed before must not leak into the next load.
        if (seed % 3 == 1)
            Load(page, All_Bits());
        const QByteArray bytes = Bitmap(Consistent_Bits(seed), Keys_Test_Image::Random_Bytes(kBlock.Len, seed));
        Keys_Test_Image image;
        image.Set(kBlock, bytes, seed % 2);
        page.Set_Windows_Data_From_SP_Read(&image.Image);
        page.Set_Ram_Data_From_Windows(&image.Image);
        QCOMPARE(image.Get(kBlock), bytes);
        QCOMPARE(image.Get_Text(kBlock), image.Get_Text(kBlock).toUpper());
    }
}

void Tst_Radio_Menu::store_keeps_bits_beyond_entries()
{
    OPTION_MENU_FORM page;
    // Each seed loads random bytes, ticks one more entry, since seed % 174 is always a valid bit,
    // and stores. Bytes from 22 on and bits 6-7 of byte 21 must match the input, and every entry
    // bit must equal its tick.
    for (quint32 seed = 50; seed < 60; ++seed) {
        const QByteArray bytes = Keys_Test_Image::Random_Bytes(kBlock.Len, seed);
        Keys_Test_Image image;
        image.Set(kBlock, bytes, true);
        page.Set_Windows_Data_From_SP_Read(&image.Image);
        page.Entry(seed % 174)->setCheckState(0, Qt::Checked);
        page.Set_Ram_Data_From_Windows(&image.Image);
        const QByteArray after = image.Get(kBlock);
        QCOMPARE(after.mid(22), bytes.mid(22));
        QCOMPARE(after[21] & 0xC0, bytes[21] & 0xC0);
        for (int bit = 0; bit < Radio_Menu::kEntry_Count; ++bit)
            QCOMPARE(bool((after[bit / 8] >> (bit % 8)) & 1), Ticked(page, bit));
    }
}

void Tst_Radio_Menu::language_switch_changes_no_state()
{
    OPTION_MENU_FORM page;
    // The set has 0 and 2 but not 1, so a wrong relabel that also re-ran propagation would show up
    // as a changed tick.
    const Bits stored{0, 2, 11, 117, 160, 165, 8, 53, 35, 52};
    Load(page, stored);
    const Bits shown = Ticked_Bits(page);
    QVERIFY(shown.contains(0) && !shown.contains(1));
    {
        English_Texts english;
        QVERIFY(english.Loaded);
        page.Language_Change();
        QCOMPARE(page.Entry(0)->text(0), QStringLiteral("Main Menu"));
        QCOMPARE(Ticked_Bits(page), shown);
    }
    // Leaving the scope drops English_Texts, so this Language_Change brings back the Chinese label
    // with the ticks unchanged.
    page.Language_Change();
    QCOMPARE(page.Entry(0)->text(0), QStringLiteral("主菜单"));
    QCOMPARE(Ticked_Bits(page), shown);
    // Ticks still reach the branch after the switch.
    page.Entry(1)->setCheckState(0, Qt::Checked);
    QVERIFY(Ticked(page, 80) && Ticked(page, 94));
}

void Tst_Radio_Menu::old_layout_file_shows_its_bitmap()
{
    // An old-layout file keeps the menu bitmap at its old place; loading moves it.
    const Bits bits = Consistent_Bits(99);
    // 256 bytes of 0xFF with the entry bits written in. The file is one line: 8 upper-case hex
    // digits of the old address, 4 of the length, then the bytes in upper-case hex.
    QByteArray old = Bitmap(bits, QByteArray(256, char(0xFF)));
    const QString path = Folder.File(QStringLiteral("old.PF"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("%1%2%3\n")
                       .arg(Memory_Map::Layout_V1::Radio_Menu_Bitmap.Addr, 8, 16, QLatin1Char('0'))
                       .arg(old.size(), 4, 16, QLatin1Char('0'))
                       .toUpper()
                       .arg(QString::fromLatin1(old.toHex().toUpper()))
                       .toLatin1());
    }
    DATA_FILE_READ_WRITE image(path);
    QTest::ignoreMessage(QtInfoMsg, "NormalizeRamToLayoutV2: migrating RAM layout V1 -> V2");
    // Reading the file migrates the layout, with the expected info message, and moves the bitmap
    // to kBlock.Addr. The page then shows the bits, and a store writes back bytes equal to old.
    QVERIFY(image.Read_All_File_Data_To_Ram(path));
    OPTION_MENU_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Ticked_Bits(page), bits);
    page.Set_Ram_Data_From_Windows(&image);
    QCOMPARE(Read_Bytes_From_Ram_File(&image, kBlock.Addr, kBlock.Len), old);
}

QTEST_MAIN(Tst_Radio_Menu)
#include "tst_radio_menu.moc"
