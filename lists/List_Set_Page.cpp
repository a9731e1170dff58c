/*
 * Shared logic of the zone and scan-list pages. Setup_Page builds the name table and the A/B
 * popups. Set_Windows_Data_From_SP_Read loads the names and masks from the image, and each edit or
 * toggle writes them back through Set_Ram_Data_From_Windows. Ram_File stays null until the first
 * load, so nothing is stored before then. Is_Loading marks table text set by code, and Is_Storing
 * blocks a nested store. Subclasses supply the selection-block codec and the name-changed signal.
 */
#include "lists/List_Set_Page.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "image/Data_File_Read_Write.h"
#include "image/Hex_Text.h"
#include "widgets/Table_Helpers.h"
#include "widgets/Band_Check_Menu.h"
#include "image/Name_Text.h"
#include "widgets/Cell_Delegates.h"

using namespace List_Codec;

List_Set_Page::List_Set_Page(QWidget *parent, const char *context, const Blocks &blocks, const Texts &texts)
    : QWidget(parent), Context(context), Addrs(blocks), Words(texts)
{
}

List_Set_Page::~List_Set_Page() = default;

QString List_Set_Page::Tr(const char *text) const
{
    return QCoreApplication::translate(Context, text);
}

void List_Set_Page::Setup_Page(QTableWidget *table, QLabel *sectionLabel, QFrame *sectionLine,
                               QToolButton *buttonA, QToolButton *buttonB)
{
    Table = table;
    Section_Label = sectionLabel;
    Section_Line = sectionLine;
    Button_A = buttonA;
    Button_B = buttonB;
    // Default names come first so Display_Name can use them when the menus are built.
    Build_Default_Names();

    Table->setColumnCount(1);
    Table->setRowCount(List_Count);
    Table->setItemDelegateForColumn(0, new Utf8ByteLimitNameDelegate(Name_Bytes, this));
    for (int row = 0; row < List_Count; ++row) {
        auto *item = new QTableWidgetItem(QString());
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        Table->setItem(row, 0, item);
    }
    // Connected after the items are created, so creating them never reaches Item_Changed.
    connect(Table, &QTableWidget::itemChanged, this, &List_Set_Page::Item_Changed);
    Style_Name_List_Table(Table);
    Set_Name_Table_Header();
    Fit_Companions();

    // Without an image every use count is zero, so both popups start with no lists.
    Setup_Menu(0);
    Setup_Menu(1);
    Refresh_Menus();
}

void List_Set_Page::Setup_Menu(int side)
{
    QToolButton *button = side == 0 ? Button_A : Button_B;
    if (!button)
        return;
    Style_Check_Popup_Button(button);
    auto *menu = new BandCheckMenu(button);
    (side == 0 ? Menu_A : Menu_B) = menu;
    // The member tables are flushed first, so the use counts read from the image match what is on
    // screen.
    auto beforeShow = [this]() {
        emit Member_Tables_Flush_Wanted();
        if (Ram_File)
            Refresh_Menus();
    };
    // Toggles during a load are ignored. Otherwise the button text updates and, once an image
    // exists, the page is stored at once.
    auto toggled = [this, side]() {
        if (Is_Loading)
            return;
        Update_Button_Text(side);
        if (Ram_File)
            Set_Ram_Data_From_Windows(Ram_File);
    };
    Bind_Check_Popup(menu, button, this, beforeShow, toggled, Tr(Words.None_Usable));
}

void List_Set_Page::Build_Default_Names()
{
    Default_Names.clear();
    for (int i = 0; i < List_Count; ++i)
        Default_Names.append(Tr(Words.Default_Name).arg(i));
}

void List_Set_Page::Set_Name_Table_Header()
{
    if (!Table)
        return;
    Table->setHorizontalHeaderLabels({Tr("名称")});
    Style_Table_Widget(Table);
}

void List_Set_Page::Fit_Companions()
{
    Fit_Companion_Widths(Section_Label, Section_Line, Table);
}

void List_Set_Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Fit_Companions();
}

void List_Set_Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Fit_Companions();
}

QString List_Set_Page::Display_Name(int index) const
{
    // The fallback order is the stored non-empty name, then the prebuilt default, then a default
    // formatted on the spot for an index past the list.
    if (index < List_Names.size() && !List_Names.at(index).isEmpty())
        return List_Names.at(index);
    if (index < Default_Names.size())
        return Default_Names.at(index);
    return Tr(Words.Default_Name).arg(index);
}

void List_Set_Page::Refresh_Menus()
{
    QVector<int> counts(List_Count, 0);
    if (Ram_File)
        counts = Count_Lists_In_Use(Read_String_From_Ram_File(Ram_File, Addrs.Flags_Addr, Channel_Flags_Bytes),
                                    Read_String_From_Ram_File(Ram_File, Addrs.List_Table_Addr, List_Table_Bytes));
    quint32 usable = 0;
    for (int i = 0; i < List_Count; ++i)
        if (counts.at(i) > 0)
            usable |= 1u << i;
    for (int side = 0; side < 2; ++side) {
        BandCheckMenu *menu = Menu(side);
        if (!menu || !Button(side))
            continue;
        // Previous checks survive only for lists still in use. Example: checks 0x12 with usable
        // 0x02 keep 0x02, and list 4 loses its check.
        const quint32 keep = Get_List_Check_Mask(menu, List_Count) & usable;
        menu->List->clear();
        for (int i = 0; i < List_Count; ++i)
            if (usable & (1u << i))
                Add_Check_List_Item(menu, Display_Name(i), i, keep & (1u << i));
        // A popup left without any list is closed rather than shown empty.
        if (!usable && menu->isVisible())
            menu->hide();
        Update_Button_Text(side);
    }
}

void List_Set_Page::Update_Button_Text(int side)
{
    BandCheckMenu *menu = Menu(side);
    QToolButton *button = Button(side);
    if (menu && button)
        // A name's "&" would be taken for a keyboard mnemonic.
        button->setText(Mask_Summary(menu, Get_List_Check_Mask(menu, List_Count)).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString List_Set_Page::Mask_Summary(const BandCheckMenu *menu, quint32 mask) const
{
    if (mask == 0)
        return Tr(Words.All);
    const int count = qPopulationCount(mask);
    if (count >= 2)
        return Tr(Words.Several).arg(count);
    const QString checked = First_Checked_Text(menu);
    // A single check shows that item's text. If the menu has none, it shows the name of the lowest
    // set bit: mask 0x08 gives list 3.
    return checked.isEmpty() ? Display_Name(qCountTrailingZeroBits(mask)) : checked;
}

void List_Set_Page::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    if (!image)
        return;
    Ram_File = image;
    Build_Default_Names();
    QString names = Read_String_From_Ram_File(image, Addrs.Name_Table_Addr, Name_Table_Bytes);
    // Padding to the full table lets mid() find every row's digits even after a short read.
    Pad_Hex_Bytes(names, Name_Table_Bytes);
    List_Names.clear();
    // Is_Loading keeps the setText calls below from reaching Item_Changed and storing half-loaded
    // names.
    Is_Loading = true;
    for (int i = 0; i < List_Count; ++i) {
        // Each name takes Name_Bytes bytes, that is 2 × Name_Bytes hex digits, so row i starts at
        // digit 2 × Name_Bytes × i.
        QString name = Decode_List_Name(names.mid(2 * Name_Bytes * i, 2 * Name_Bytes));
        if (name.isEmpty())
            name = Tr(Words.Default_Name).arg(i);
        List_Names.append(name);
        if (Table && Table->item(i, 0))
            Table->item(i, 0)->setText(name);
    }
    Is_Loading = false;
    // The names are announced only after every row is set.
    for (int i = 0; i < List_Count; ++i)
        Emit_Name_Changed(i, List_Names.at(i));
    const Ab_Masks masks =
        Read_Select_Masks(Read_String_From_Ram_File(image, Addrs.Select_Block_Addr, Select_Block_Bytes));
    // The menus are rebuilt from the image before the loaded masks are applied over them.
    Refresh_Menus();
    if (Menu_A && Menu_B) {
        Set_List_Check_Mask(Menu_A, masks.A, List_Count);
        Set_List_Check_Mask(Menu_B, masks.B, List_Count);
        Update_Button_Text(0);
        Update_Button_Text(1);
    }
}

void List_Set_Page::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // Is_Storing stops a store from starting again while one is running.
    if (!image || !Table || Is_Storing)
        return;
    Is_Storing = true;
    QString names = Read_String_From_Ram_File(image, Addrs.Name_Table_Addr, Name_Table_Bytes);
    Pad_Hex_Bytes(names, Name_Table_Bytes);
    for (int i = 0; i < List_Count; ++i) {
        const QTableWidgetItem *item = Table->item(i, 0);
        const QString text = item ? item->text() : QString();
        // A name in another encoding shows with replacement characters; unless the user edited
        // it, it keeps its stored bytes rather than coming back as those characters, cut.
        if (text.contains(QChar::ReplacementCharacter)
            && Decode_List_Name(names.mid(2 * Name_Bytes * i, 2 * Name_Bytes)) == text)
            continue;
        // The row's slot is overwritten in place, which keeps the other rows' bytes.
        names.replace(2 * Name_Bytes * i, 2 * Name_Bytes, Encode_List_Name(text));
    }
    image->Write_String_To_Ram_File(Addrs.Name_Table_Addr, names.toUpper());
    QString block = Read_String_From_Ram_File(image, Addrs.Select_Block_Addr, Select_Block_Bytes);
    // Read-modify-write: the block as read is written back with only what Write_Select_Masks
    // changes.
    Write_Select_Masks(block, {Get_List_Check_Mask(Menu_A, List_Count), Get_List_Check_Mask(Menu_B, List_Count)});
    image->Write_String_To_Ram_File(Addrs.Select_Block_Addr, block.toUpper());
    Is_Storing = false;
}

void List_Set_Page::Item_Changed(QTableWidgetItem *item)
{
    // Changes made by code are not user edits.
    if (Is_Loading || !item || item->column() != 0)
        return;
    Apply_Name_Edit(item->row());
}

void List_Set_Page::Apply_Name_Edit(int row)
{
    if (row < 0 || row >= List_Count || !Table || !Table->item(row, 0))
        return;
    QTableWidgetItem *item = Table->item(row, 0);
    // Control characters are removed and the name is cut to its byte limit. The text is reset
    // under Is_Loading, so setText does not re-enter this path.
    const QString cut = Limit_Name_Utf8_Bytes(Strip_Name_Control_Chars(item->text()));
    if (item->text() != cut) {
        Is_Loading = true;
        item->setText(cut);
        Is_Loading = false;
    }
    // The name is announced first, then stored, then the popup entries are renamed.
    Emit_Name_Changed(row, cut);
    if (Ram_File)
        Set_Ram_Data_From_Windows(Ram_File);
    Name_Changed_Modify_Menus(row, cut);
}

void List_Set_Page::Name_Changed_Modify_Menus(int index, const QString &name)
{
    // Both menus must exist. Otherwise List_Names is not updated here.
    if (index < 0 || index >= List_Count || !Menu_A || !Menu_B)
        return;
    // Pads List_Names when an edit comes before any load.
    while (List_Names.size() < List_Count)
        List_Names.append(QString());
    List_Names[index] = name;
    Refresh_Menus();
}
