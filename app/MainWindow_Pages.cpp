// Page hosting and the navigation tree of the main window.

#include "app/MainWindow.h"

#include "app/core/Shell_Text.h"
#include "image/Data_File_Read_Write.h"
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QDialog>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace
{
bool Is_List_Kind(Page_Id id) { return id == Page_Id::Zone_Table || id == Page_Id::ScanList_Table; }

// Store-all and reload order.
constexpr Page_Id kData_Order[] = {
    Page_Id::Memory_Channel, Page_Id::Vfo_Channel,   Page_Id::Call_Channel,      Page_Id::Basic_Setting,
    Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Shortcuts_Setting, Page_Id::Other_Setting,
    Page_Id::Option_Menu,    Page_Id::Gps,           Page_Id::Fm_Radio,          Page_Id::Aprs,
    Page_Id::Dtmf,           Page_Id::Two_Tone,      Page_Id::Five_Tone,         Page_Id::Bluetooth,
    Page_Id::Spectrum,       Page_Id::Password_Manage, Page_Id::Zone_Set,        Page_Id::Zone_Table,
    Page_Id::ScanList_Set,   Page_Id::ScanList_Table, Page_Id::Scan_Edge_Set,
};

// Retranslation order.
constexpr Page_Id kLanguage_Order[] = {
    Page_Id::Radio_Info,     Page_Id::Memory_Channel, Page_Id::Call_Channel,   Page_Id::Vfo_Channel,
    Page_Id::Basic_Setting,  Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Other_Setting,
    Page_Id::Option_Menu,    Page_Id::Shortcuts_Setting, Page_Id::Dtmf,        Page_Id::Gps,
    Page_Id::Aprs,           Page_Id::Fm_Radio,       Page_Id::Two_Tone,       Page_Id::Five_Tone,
    Page_Id::Bluetooth,      Page_Id::Spectrum,       Page_Id::Password_Manage, Page_Id::Option_Select,
    Page_Id::Zone_Set,       Page_Id::Zone_Table,     Page_Id::ScanList_Set,   Page_Id::ScanList_Table,
    Page_Id::Scan_Edge_Set,
};

// Pages that take the optional-function flags, in the order they get them.
constexpr Page_Id kFlags_Order[] = {
    Page_Id::Basic_Setting, Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Shortcuts_Setting,
    Page_Id::Memory_Channel, Page_Id::Vfo_Channel,    Page_Id::Call_Channel,
};

struct Created_Page
{
    const Page_Kind *Kind;
    QWidget *Page;
    int Index;
};

template <std::size_t N>
QList<Created_Page> Created_In_Order(const MainWindow *window, const Page_Id (&order)[N])
{
    QList<Created_Page> pages;
    for (Page_Id id : order) {
        const Page_Kind *kind = Find_Page_Kind(id);
        if (!kind)
            continue;
        const int count = Is_List_Kind(id) ? kList_Page_Count : 1;
        for (int index = 0; index < count; ++index)
            if (QWidget *page = window->Page(id, index))
                pages.append({kind, page, index});
    }
    return pages;
}
}

// ---------------------------------------------------------------- creation

QWidget *MainWindow::Page(Page_Id id, int index) const
{
    const int limit = Is_List_Kind(id) ? kList_Page_Count : 1;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(limit) || id == Page_Id::Count)
        return nullptr;
    return Pages[int(id)][index];
}

QWidget *MainWindow::Ensure_Page(Page_Id id, int index)
{
    const int limit = Is_List_Kind(id) ? kList_Page_Count : 1;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(limit) || id == Page_Id::Count)
        return nullptr;
    if (QWidget *page = Pages[int(id)][index])
        return page;
    const Page_Kind *kind = Find_Page_Kind(id);
    if (!kind || !kind->Create)
        return nullptr;
    if (Is_List_Kind(id))
        Ensure_Memory_Channel_Page();  // a list page's changes must reach the memory page

    QWidget *page = kind->Create(this, Is_List_Kind(id) ? index : kind->Mode);
    Pages[int(id)][index] = page;
    if (kind->Wire)
        kind->Wire(this, page);
    if (kind->In_Stack)
        ui->stackedWidget->addWidget(page);

    const auto load = [&] {
        if (kind->Load && Read_Wirte_Temp_File && Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
            kind->Load(page, Read_Wirte_Temp_File, true);
    };
    const auto language = [&] {
        if (kind->Language)
            kind->Language(page, true);
    };
    switch (kind->Steps) {
    case Create_Steps::Load: load(); break;
    case Create_Steps::Load_Then_Language: load(); language(); break;
    case Create_Steps::Language_Then_Load: language(); load(); break;
    case Create_Steps::Language: language(); break;
    case Create_Steps::Nothing: break;
    }
    if (kind->After_Create)
        kind->After_Create(page);
    return page;
}

void MainWindow::Ensure_Radio_Info_Page() { Ensure_Page(Page_Id::Radio_Info); }
void MainWindow::Ensure_Call_Channel_Page() { Ensure_Page(Page_Id::Call_Channel); }
void MainWindow::Ensure_Vfo_Channel_Page() { Ensure_Page(Page_Id::Vfo_Channel); }

void MainWindow::Ensure_Memory_Channel_Page()
{
    QWidget *page = Ensure_Page(Page_Id::Memory_Channel);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Memory_Channel);
    // The membership signals are connected (uniquely) on every call, not only at creation.
    if (page && kind && kind->Wire)
        kind->Wire(this, page);
}

void MainWindow::Ensure_Zone_Table_Page(int index) { Ensure_Page(Page_Id::Zone_Table, index); }
void MainWindow::Ensure_Scan_Table_Page(int index) { Ensure_Page(Page_Id::ScanList_Table, index); }

void MainWindow::Warm_Up_Basic_Setting_Page()
{
    if (Basic_Page_Warmed_Up || !ui->stackedWidget || ui->stackedWidget->count() == 0)
        return;
    Basic_Page_Warmed_Up = true;
    const int previous = ui->stackedWidget->currentIndex();
    setUpdatesEnabled(false);
    QWidget *page = Ensure_Page(Page_Id::Basic_Setting);
    if (!page) {
        setUpdatesEnabled(true);
        return;
    }
    ui->stackedWidget->setCurrentWidget(page);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ui->stackedWidget->setCurrentIndex(previous);
    setUpdatesEnabled(true);
    if (QWidget *current = ui->stackedWidget->currentWidget())
        current->repaint();
}

// ---------------------------------------------------------------- protocol passes

void MainWindow::Write_All_Pages_To_Ram()
{
    for (const Created_Page &entry : Created_In_Order(this, kData_Order))
        if (entry.Kind->Store)
            entry.Kind->Store(entry.Page, Read_Wirte_Temp_File);
}

void MainWindow::HydrateCreatedFormsFromRam(bool resize)
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
        return;
    const QList<Created_Page> pages = Created_In_Order(this, kData_Order);
    const int total = pages.size();
    int done = 0;
    for (const Created_Page &entry : pages) {
        if (entry.Kind->Load)
            entry.Kind->Load(entry.Page, Read_Wirte_Temp_File, resize);
        ++done;
        if (Language_Switch_Running && Progress_Window && total > 0)
            Set_Status(tr("正在切换语言："), 80 + 19 * done / total);
    }
    Load_List_Names_To_Tree();
}

void MainWindow::RetranslateCreatedForms(bool full)
{
    const QList<Created_Page> pages = Created_In_Order(this, kLanguage_Order);
    const int total = pages.size();
    int done = 0;
    for (const Created_Page &entry : pages) {
        if (entry.Kind->Language)
            entry.Kind->Language(entry.Page, full);
        ++done;
        if (Language_Switch_Running && Progress_Window && total > 0)
            Set_Status(tr("正在切换语言："), 50 + 30 * done / total);
    }
}

void MainWindow::Apply_Function_Flags_To_Pages(const Function_Flags &flags)
{
    for (const Created_Page &entry : Created_In_Order(this, kFlags_Order))
        if (entry.Kind->Flags)
            entry.Kind->Flags(entry.Page, flags);
}

void MainWindow::Refresh_Table_Layouts(bool withChannelPages)
{
    QList<Page_Id> order;
    if (withChannelPages)
        order << Page_Id::Memory_Channel << Page_Id::Vfo_Channel << Page_Id::Call_Channel;
    order << Page_Id::Zone_Table << Page_Id::ScanList_Table;
    for (Page_Id id : order) {
        const Page_Kind *kind = Find_Page_Kind(id);
        if (!kind || !kind->Refresh_Layout)
            continue;
        for (int index = 0; index < (Is_List_Kind(id) ? kList_Page_Count : 1); ++index)
            if (QWidget *page = Page(id, index))
                kind->Refresh_Layout(page);
    }
}

void MainWindow::Refresh_Channel_Pages()
{
    for (Page_Id id : {Page_Id::Memory_Channel, Page_Id::Vfo_Channel, Page_Id::Call_Channel}) {
        const Page_Kind *kind = Find_Page_Kind(id);
        QWidget *page = Page(id);
        if (!kind || !page)
            continue;
        if (page == ui->stackedWidget->currentWidget()) {
            if (kind->Refresh_Layout)
                QTimer::singleShot(0, page, [kind, page] { kind->Refresh_Layout(page); });
        } else if (kind->Request_Resize) {
            kind->Request_Resize(page);
        }
    }
}

void MainWindow::Destroy_All_Pages()
{
    // List pages first, then every other page; deleting a page also ends its connections.
    // The option-selection dialog lives on.
    for (Page_Id id : {Page_Id::Zone_Table, Page_Id::ScanList_Table})
        for (int index = 0; index < kList_Page_Count; ++index) {
            delete Pages[int(id)][index];
            Pages[int(id)][index] = nullptr;
        }
    for (int id = 0; id < int(Page_Id::Count); ++id) {
        if (Page_Id(id) == Page_Id::Option_Select || Is_List_Kind(Page_Id(id)))
            continue;
        delete Pages[id][0];
        Pages[id][0] = nullptr;
    }
}

// ---------------------------------------------------------------- membership routing

void MainWindow::Memory_Zone_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    Ensure_Zone_Table_Page(Zone_Index);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Zone_Table);
    if (QWidget *page = Page(Page_Id::Zone_Table, Zone_Index); page && kind->Change)
        kind->Change(page, Result, Is_Delete, Zone_Index, CH_Num);
}

void MainWindow::Memory_Scan_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int ScanList_Index, int CH_Num)
{
    Ensure_Scan_Table_Page(ScanList_Index);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::ScanList_Table);
    if (QWidget *page = Page(Page_Id::ScanList_Table, ScanList_Index); page && kind->Change)
        kind->Change(page, Result, Is_Delete, ScanList_Index, CH_Num);
}

void MainWindow::Memory_Zone_CH_List_Update_One_Display_Dispatch(int &Result, int Zone_Index, int CH_Num)
{
    Ensure_Zone_Table_Page(Zone_Index);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Zone_Table);
    if (QWidget *page = Page(Page_Id::Zone_Table, Zone_Index); page && kind->Update_One)
        kind->Update_One(page, Result, Zone_Index, CH_Num);
}

void MainWindow::Memory_Scan_CH_List_Update_One_Display_Dispatch(int &Result, int ScanList_Index, int CH_Num)
{
    Ensure_Scan_Table_Page(ScanList_Index);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::ScanList_Table);
    if (QWidget *page = Page(Page_Id::ScanList_Table, ScanList_Index); page && kind->Update_One)
        kind->Update_One(page, Result, ScanList_Index, CH_Num);
}

void MainWindow::FlushZoneScanListTablesToRam()
{
    if (!Read_Wirte_Temp_File)
        return;
    for (Page_Id id : {Page_Id::Zone_Table, Page_Id::ScanList_Table}) {
        const Page_Kind *kind = Find_Page_Kind(id);
        if (!kind || !kind->Store)
            continue;
        for (int index = 0; index < kList_Page_Count; ++index)
            if (QWidget *page = Page(id, index))
                kind->Store(page, Read_Wirte_Temp_File);
    }
}

void MainWindow::on_action_13_triggered()
{
    auto *dialog = qobject_cast<QDialog *>(Ensure_Page(Page_Id::Password_Manage));
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Password_Manage);
    if (!dialog || !kind)
        return;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlags((dialog->windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowMaximizeButtonHint);
    if (kind->Load && Read_Wirte_Temp_File)
        kind->Load(dialog, Read_Wirte_Temp_File, false);
    // Its save request is connected once, when the dialog is created.
    dialog->exec();
}

void MainWindow::Save_Password_Data()
{
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Password_Manage);
    if (QWidget *dialog = Page(Page_Id::Password_Manage); dialog && kind && kind->Store && Read_Wirte_Temp_File)
        kind->Store(dialog, Read_Wirte_Temp_File);
}

// ---------------------------------------------------------------- tree

void MainWindow::Init_Data_And_Tree()
{
    Read_Function_Flags();
    if (!Flag_Option_Select_Display)
        ui->menu_5->removeAction(ui->action_Option);
    if (!Read_Wirte_Temp_File)
        Read_Wirte_Temp_File = new DATA_FILE_READ_WRITE(Working_Path());
    Reset_Tree_Expansion(ui->treeWidget, tr("区域"), tr("扫描列表"), tr("信令系统"), tr("APRS"), tr("对讲机基本设置"),
                         tr("信道列表"), true);
    Apply_Function_Flags_To_Tree();
}

void MainWindow::Reset_Tree_Expansion(QTreeWidget *tree, const QString &zoneText, const QString &scanListText,
                                      const QString &signallingText, const QString &aprsText,
                                      const QString &basicText, const QString &channelText, bool resetExpansion)
{
    const bool animated = tree->isAnimated();
    tree->setAnimated(false);
    Ensure_List_Children(Find_Top_Level_Item(tree, zoneText));
    Ensure_List_Children(Find_Top_Level_Item(tree, scanListText));
    if (resetExpansion) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            const QString text = item->text(0);
            if (text == zoneText || text == scanListText || text == signallingText || text == aprsText)
                item->setExpanded(false);
        }
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            if (item->text(0) == basicText || item->text(0) == channelText)
                item->setExpanded(true);
        }
    }
    tree->setAnimated(animated);
}

void MainWindow::Ensure_List_Children(QTreeWidgetItem *item)
{
    if (!item)
        return;
    while (item->childCount() <= kList_Page_Count)
        new QTreeWidgetItem(item);
}

QTreeWidgetItem *MainWindow::Find_Top_Level_Item(QTreeWidget *tree, const QString &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

void MainWindow::Expand_If_Child_Visible(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItem *item = Find_Top_Level_Item(tree, text);
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        if (!item->child(i)->isHidden()) {
            item->setExpanded(true);
            return;
        }
}

void MainWindow::Apply_Function_Flags_To_Tree()
{
    const QString basic = tr("对讲机基本设置");
    const QString channels = tr("信道列表");
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const QString text = item->text(0);
        const QString parent = item->parent() ? item->parent()->text(0) : QString();
        bool hidden = false;
        if (item->parent()) {
            if (text == tr("其它设置") && parent == basic)
                hidden = true;
            else if (text == tr("VFO信道") && parent == channels)
                hidden = !Flag_VFO;
        } else if (text == tr("APRS") || text == tr("GPS")) {
            hidden = !Flag_GPS;
        } else if (text == tr("蓝牙")) {
            hidden = !Flag_BT;
        } else if (text == tr("收音机")) {
            hidden = !Flag_FM_Radio;
        }
        item->setHidden(hidden);
    }
    Expand_If_Child_Visible(ui->treeWidget, channels);
    Expand_If_Child_Visible(ui->treeWidget, basic);
    Fit_Tree_Width();
}

// The tree is as wide as its longest text needs (never narrower than the form's 208 pixels),
// with room for the scroll bar, so no page name or list name is cut.
void MainWindow::Fit_Tree_Width()
{
    QTreeWidget *tree = ui->treeWidget;
    tree->ensurePolished();  // the style sheet's font, also before the window is first shown
    const int iconWidth = tree->iconSize().isValid() ? tree->iconSize().width()
                                                     : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    int needed = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        if (item->isHidden())
            continue;
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            ++depth;
        const int icon = item->icon(0).isNull() ? 0 : iconWidth + 8;
        const QFont font = item->data(0, Qt::FontRole).isValid() ? item->font(0) : tree->font();
        needed = std::max(needed, depth * tree->indentation() + icon + QFontMetrics(font).horizontalAdvance(item->text(0)) + 16);
    }
    const int width = std::max(208, needed + tree->verticalScrollBar()->sizeHint().width() + 2 * tree->frameWidth());
    tree->setMinimumWidth(width);
    tree->setMaximumWidth(width);
}

void MainWindow::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (!current)
        return;
    QTreeWidgetItem *parent = current->parent();
    const QString text = current->text(0);
    Page_Id id = Page_Id::Count;
    int index = 0;
    if (parent) {
        const QString parentText = parent->text(0);
        const int child = parent->indexOfChild(current);
        if (parentText == tr("区域")) {
            if (child == 0) {
                id = Page_Id::Zone_Set;
            } else {
                id = Page_Id::Zone_Table;  // an index above 31 reaches no page
                index = child - 1;
            }
        } else if (parentText == tr("扫描列表")) {
            if (child == 0) {
                id = Page_Id::ScanList_Set;
            } else {
                id = Page_Id::ScanList_Table;  // an index above 31 reaches no page
                index = child - 1;
            }
        } else if (parentText == tr("信道列表")) {
            if (text == tr("存储信道"))
                id = Page_Id::Memory_Channel;
            else if (text == tr("CALL信道"))
                id = Page_Id::Call_Channel;
            else if (text == tr("VFO信道"))
                id = Page_Id::Vfo_Channel;
        } else if (parentText == tr("对讲机基本设置")) {
            const struct { const char *Text; Page_Id Id; } rows[] = {
                {QT_TR_NOOP("功能设置"), Page_Id::Basic_Setting},   {QT_TR_NOOP("按键设置"), Page_Id::Shortcuts_Setting},
                {QT_TR_NOOP("菜单设置"), Page_Id::Option_Menu},     {QT_TR_NOOP("显示设置"), Page_Id::Display_Setting},
                {QT_TR_NOOP("音频设置"), Page_Id::Sounds_Setting},  {QT_TR_NOOP("其它设置"), Page_Id::Other_Setting},
            };
            for (const auto &row : rows)
                if (text == tr(row.Text)) {
                    id = row.Id;
                    break;
                }
        } else if (parentText == tr("APRS")) {
            if (child <= 3)
                id = Page_Id::Aprs;
        } else if (parentText == tr("信令系统")) {
            if (text == tr("2-TONE"))
                id = Page_Id::Two_Tone;
            else if (text == tr("5-TONE"))
                id = Page_Id::Five_Tone;
            else if (text == tr("DTMF"))
                id = Page_Id::Dtmf;
        }
    } else {
        const struct { const char *Text; Page_Id Id; } rows[] = {
            {QT_TR_NOOP("对讲机基本信息"), Page_Id::Radio_Info}, {QT_TR_NOOP("GPS"), Page_Id::Gps},
            {QT_TR_NOOP("收音机"), Page_Id::Fm_Radio},          {QT_TR_NOOP("蓝牙"), Page_Id::Bluetooth},
            {QT_TR_NOOP("频谱"), Page_Id::Spectrum},            {QT_TR_NOOP("编程扫描边界"), Page_Id::Scan_Edge_Set},
        };
        for (const auto &row : rows)
            if (text == tr(row.Text)) {
                id = row.Id;
                break;
            }
    }
    if (id == Page_Id::Count)
        return;
    if (id == Page_Id::Memory_Channel)
        Ensure_Memory_Channel_Page();
    QWidget *page = Ensure_Page(id, index);
    if (!page)
        return;
    ui->stackedWidget->setCurrentWidget(page);
    const Page_Kind *kind = Find_Page_Kind(id);
    if (kind->Shown)
        kind->Shown(page, text, parent ? parent->indexOfChild(current) : 0);
}

void MainWindow::Load_List_Names_To_Tree()
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
        return;
    List_Names_To_Tree(0x1E000, QCoreApplication::translate("ZONE_SET_FORM", "区域%1"), true);
    List_Names_To_Tree(0x1E500, QCoreApplication::translate("SCANLIST_SET_FORM", "扫描列表%1"), false);
    Fit_Tree_Width();
}

void MainWindow::List_Names_To_Tree(int address, const QString &defaultName, bool zone)
{
    // Bytes that no record covers count as 0x00.
    QString names = Read_String_From_Ram_File(Read_Wirte_Temp_File, address, 24 * kList_Page_Count);
    if (names.size() < 48 * kList_Page_Count)
        names += QString(48 * kList_Page_Count - names.size(), QLatin1Char('0'));
    for (int i = 0; i < kList_Page_Count; ++i) {
        const QString fallback = QString(defaultName).arg(i);
        const QString name = Decode_List_Name(names.mid(48 * i, 48), fallback);
        if (zone)
            Zone_Name_Changed(uchar(i), name);
        else
            ScanList_Name_Changed(uchar(i), name);
    }
}

void MainWindow::Rename_List_Item(const QString &nodeText, int index, const QString &name)
{
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        if ((*it)->text(0) == nodeText && !(*it)->parent()) {
            if (index + 1 < (*it)->childCount())
                (*it)->child(index + 1)->setText(0, name);
            Fit_Tree_Width();
            return;
        }
    }
}

void MainWindow::Zone_Name_Changed(uchar Zone_Index, QString New_Name)
{
    Rename_List_Item(tr("区域"), Zone_Index, New_Name);
}

void MainWindow::ScanList_Name_Changed(uchar ScanList_Index, QString New_Name)
{
    Rename_List_Item(tr("扫描列表"), ScanList_Index, New_Name);
}
