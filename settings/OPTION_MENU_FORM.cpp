/*
 * Mirrors the radio's menu bitmap as a tree of check boxes, one item per bit, built once in the
 * constructor from Radio_Menu::Entries. A load sets each item's state from its bit, and a store
 * writes each state back. The itemChanged handler spreads a change over the item's branch and
 * adjusts its direct parent. Ready, Retranslating and Handling_Change keep that handler from
 * reacting to construction, text changes and its own edits.
 */
#include "settings/OPTION_MENU_FORM.h"
#include "ui_OPTION_MENU_FORM.h"

#include "image/Hex_Text.h"
#include "image/Image_Blocks.h"
#include "settings/core/Radio_Menu_Entries.h"
#include "widgets/Settings_Frame.h"
#include "widgets/Table_Style.h"

#include <QCoreApplication>
#include <QMenu>

// Static, so it is shared by every instance of the page.
bool OPTION_MENU_FORM::Handling_Change = false;

namespace
{
Qt::CheckState State(const QTreeWidgetItem *item)
{
    const QVariant v = item->data(0, Qt::CheckStateRole);
    // An item with no check state yet counts as unchecked.
    return v.isValid() ? Qt::CheckState(v.toInt()) : Qt::Unchecked;
}

void Set_Subtree_Check_State(QTreeWidgetItem *item, int column, Qt::CheckState state)
{
    item->setCheckState(column, state);
    for (int i = 0; i < item->childCount(); ++i)
        Set_Subtree_Check_State(item->child(i), column, state);
}
}

OPTION_MENU_FORM::OPTION_MENU_FORM(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OPTION_MENU_FORM)
{
    ui->setupUi(this);
    ui->treeWidget->setStyleSheet(
        QStringLiteral("QTreeWidget { background-color: white; alternate-background-color: #F0F0FF; }"));
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->treeWidget);

    Entries.resize(Radio_Menu::kEntry_Count);
    for (const Radio_Menu_Entry &entry : Radio_Menu::Entries()) {
        // A parent must come earlier in Entries() than its children, since its item is looked up
        // here; a Parent below 0 makes a top-level item.
        QTreeWidgetItem *item = entry.Parent < 0 ? new QTreeWidgetItem(ui->treeWidget)
                                                 : new QTreeWidgetItem(Entries[entry.Parent]);
        // No check state yet: an entry shows its check box from the first load on.
        Entries[entry.Bit] = item;
    }
    Entries[0]->setExpanded(true);
    for (const Radio_Menu_Entry &entry : Radio_Menu::Entries())
        Entries[entry.Bit]->setHidden(entry.Hidden);
    ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    Language_Change();
    // Set last, so the item changes made while building and translating do not reach the handler.
    Ready = true;
}

OPTION_MENU_FORM::~OPTION_MENU_FORM() { delete ui; }

QTreeWidgetItem *OPTION_MENU_FORM::Entry(int bit) const
{
    return bit >= 0 && bit < Entries.size() ? Entries[bit] : nullptr;
}

void OPTION_MENU_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    const QString hex = Read_Block_View(image, Memory_Map::Radio_Menu_Bitmap).Hex();
    // Each setCheckState raises itemChanged while Ready is set, so the branch rules also run
    // during a load.
    for (int bit = 0; bit < Entries.size(); ++bit)
        Entries[bit]->setCheckState(0, Get_Hex_Bit(hex, quint32(bit)) ? Qt::Checked : Qt::Unchecked);
}

void OPTION_MENU_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    Block_View view = Read_Block_View(image, Memory_Map::Radio_Menu_Bitmap);
    for (int bit = 0; bit < Entries.size(); ++bit)
        view.Set_Bit(bit / 8, bit % 8, State(Entries[bit]) == Qt::Checked);
    Write_Block_View(image, Memory_Map::Radio_Menu_Bitmap, view);
}

void OPTION_MENU_FORM::Language_Change()
{
    // Changing an item's text raises itemChanged as well.
    Retranslating = true;
    ui->retranslateUi(this);
    for (const Radio_Menu_Entry &entry : Radio_Menu::Entries())
        Entries[entry.Bit]->setText(0, QCoreApplication::translate(Radio_Menu::kContext, entry.Text));
    Retranslating = false;
}

void OPTION_MENU_FORM::on_treeWidget_itemChanged(QTreeWidgetItem *item, int column)
{
    if (column != 0 || !Ready || Retranslating || Handling_Change)
        return;
    Handling_Change = true;
    const Qt::CheckState state = State(item);
    Set_Subtree_Check_State(item, 0, state);
    if (QTreeWidgetItem *parent = item->parent()) {
        bool anyTicked = false;
        for (int i = 0; i < parent->childCount() && !anyTicked; ++i)
            anyTicked = State(parent->child(i)) == Qt::Checked;
        // Clearing the last ticked child clears the parent, and ticking a child of a cleared
        // parent gives the parent that child's state. These parent edits run with Handling_Change
        // set, so they neither spread over the parent's branch nor go further up the tree.
        if (!anyTicked)
            parent->setCheckState(0, Qt::Unchecked);
        else if (State(parent) == Qt::Unchecked)
            parent->setCheckState(0, state);
    }
    Handling_Change = false;
}

void OPTION_MENU_FORM::on_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    if (!item || item->childCount() == 0 || item->isDisabled())
        return;
    QMenu menu(this);
    menu.setStyleSheet(Table_Style::Context_Menu_Style());
    menu.addAction(QCoreApplication::translate(Radio_Menu::kContext, "打开所有子菜单"), this,
                   [item] { Set_Subtree_Check_State(item, 0, Qt::Checked); });
    menu.addAction(QCoreApplication::translate(Radio_Menu::kContext, "关闭所有子菜单"), this,
                   [item] { Set_Subtree_Check_State(item, 0, Qt::Unchecked); });
    menu.exec(ui->treeWidget->viewport()->mapToGlobal(pos));
}
