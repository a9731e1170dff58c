// Page hosting and the navigation tree of the main window.

#include "image/Memory_Map.h"
#include "app/MainWindow.h"

#include "app/core/Shell_Text.h"
#include "image/Data_File_Read_Write.h"
#include "lists/core/List_Codecs.h"
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
#include "ui_MainWindow.h"
#include "widgets/Table_Helpers.h"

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
// Zone and scan-list tables are the only kinds hosted as kList_Page_Count separate pages chosen by
// index; every other kind has the single slot 0, and Page, Ensure_Page and Created_In_Order all
// size their index checks and loops by this test.
bool Is_List_Kind(Page_Id id) { return id == Page_Id::Zone_Table || id == Page_Id::ScanList_Table; }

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

// One already-created page with the kind entry it was made from and its list index, which is 0 for
// every kind that is not a list kind.
struct Created_Page
{
    const Page_Kind *Kind;
    QWidget *Page;
    int Index;
};

// Collects only pages that already exist, in the order of the given array; it never creates a
// page. Ids without a kind entry are skipped. For a list kind it walks every index in ascending
// order, so with zone tables 0 and 3 created, Zone_Table yields two entries with Index 0 and then
// 3.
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
    // Casting to unsigned makes a negative index huge, so -1 fails the same test as an index past
    // the limit. Page(Memory_Channel, 1) gives limit 1, and 1 >= 1 returns nullptr. Count is also
    // refused because the tree uses it to tag items that open no page.
    const int limit = Is_List_Kind(id) ? kList_Page_Count : 1;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(limit) || id == Page_Id::Count)
        return nullptr;
    return Pages[int(id)][index];
}

// Returns the existing page unchanged, with no reload or retranslation. Otherwise it builds the
// page, stores it, wires it, adds it to the stack when In_Stack is set, then runs the kind's load
// and language steps and finally After_Create.
QWidget *MainWindow::Ensure_Page(Page_Id id, int index)
{
    const int limit = Is_List_Kind(id) ? kList_Page_Count : 1;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(limit) || id == Page_Id::Count)
        return nullptr;
    if (QWidget *page = Pages[int(id)][index])
        return page;
    const Page_Kind *kind = Find_Page_Kind(id);
    // A kind without a Create function leaves the slot empty, so a later call tries again and also
    // returns nullptr.
    if (!kind || !kind->Create)
        return nullptr;
    if (Is_List_Kind(id))
        Ensure_Memory_Channel_Page();  // a list page's changes must reach the memory page

    // A page is built inside the stack that shows it: moving a built page there would make Qt
    // resolve the style sheets of all its widgets a second time.
    QWidget *parent = kind->In_Stack ? static_cast<QWidget *>(ui->stackedWidget) : this;
    // A list kind receives its index as the creation argument; every other kind receives its fixed
    // Mode.
    QWidget *page = kind->Create(parent, Is_List_Kind(id) ? index : kind->Mode);
    // The slot is filled before Wire, the load and After_Create run, so any of them that reaches
    // Ensure_Page for this id gets this page back rather than building a second one.
    Pages[int(id)][index] = page;
    if (kind->Wire)
        kind->Wire(this, page);
    if (kind->In_Stack)
        ui->stackedWidget->addWidget(page);

    // A page that is not a Hosted_Page gets neither load nor retranslation, and loaded stays
    // false.
    Hosted_Page *hosted = Hosted(page);
    bool loaded = false;
    // The load is skipped when there is no image or its address index cannot be made ready; loaded
    // then stays false and Absorb_First_Store is not called.
    const auto load = [&] {
        if (hosted && Read_Wirte_Temp_File && Ensure_Addr_Index_Ready(Read_Wirte_Temp_File)) {
            hosted->Host_Load(Read_Wirte_Temp_File, true);
            loaded = true;
        }
    };
    const auto language = [&] {
        if (hosted)
            hosted->Host_Retranslate(true);
    };
    // Some pages write repairs back while they load: the check below starts before the load.
    const QString before_load = Read_Wirte_Temp_File && !Saved_Ram_Data.isEmpty() ? Read_Wirte_Temp_File->Ram_Data : QString();
    // Each kind chooses its own order of load and retranslation. Language_Then_Load, for example,
    // translates the page before the image data fills it.
    switch (kind->Steps) {
    case Create_Steps::Load: load(); break;
    case Create_Steps::Load_Then_Language: load(); language(); break;
    case Create_Steps::Language_Then_Load: language(); load(); break;
    case Create_Steps::Language: language(); break;
    case Create_Steps::Nothing: break;
    }
    if (kind->After_Create)
        kind->After_Create(page);
    if (loaded)
        Absorb_First_Store(hosted, before_load);
    return page;
}

// A page's first load and store may rewrite what it found (clamps, fallbacks, canonical forms,
// upper case). The store is done at once, and carried into the copy that the unsaved-work check compares with, so
// that only opening a page never counts as an edit.
void MainWindow::Absorb_First_Store(Hosted_Page *hosted, const QString &before)
{
    DATA_FILE_READ_WRITE *image = Read_Wirte_Temp_File;
    // With no saved copy there is nothing for the unsaved-work check to compare with yet, so
    // nothing is stored early.
    if (!hosted || !image || Saved_Ram_Data.isEmpty() || before.isEmpty())
        return;
    // The page is stored at once, so any rewrites from its first load land in the image now and
    // are compared below against the data taken before the load.
    hosted->Set_Ram_Data_From_Windows(image);
    Carry_Into_Saved_Data(before, image->Ram_Data);
}

// What changed from before to after, where the user had not changed the saved copy, is taken
// into the saved copy: a change made by the program itself is not an edit.
void MainWindow::Carry_Into_Saved_Data(const QString &before, const QString &after)
{
    // Positions are compared one for one, so only equal lengths make sense. A store that grew or
    // shrank the data leaves the saved copy alone, and the difference then shows as unsaved work.
    if (Saved_Ram_Data.isEmpty() || after.size() != before.size() || Saved_Ram_Data.size() != before.size())
        return;  // stores patch in place; anything else is left to the check
    // Example: before "AB12", after "AB34", saved "AB19". At position 2, after '3' differs from
    // before '1' and saved still holds '1', so saved takes '3'. At position 3, saved '9' is not
    // before '2', so the user's edit stays. Result: "AB39".
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != before[i] && Saved_Ram_Data[i] == before[i])
            Saved_Ram_Data[i] = after[i];
}

void MainWindow::Ensure_Radio_Info_Page() { Ensure_Page(Page_Id::Radio_Info); }
void MainWindow::Ensure_Call_Channel_Page() { Ensure_Page(Page_Id::Call_Channel); }
void MainWindow::Ensure_Vfo_Channel_Page() { Ensure_Page(Page_Id::Vfo_Channel); }

void MainWindow::Ensure_Memory_Channel_Page()
{
    // When this call creates the page, Wire has already run inside Ensure_Page and runs again
    // below. The wiring therefore has to stand being repeated.
    QWidget *page = Ensure_Page(Page_Id::Memory_Channel);
    const Page_Kind *kind = Find_Page_Kind(Page_Id::Memory_Channel);
    // The membership signals are connected (uniquely) on every call, not only at creation.
    if (page && kind && kind->Wire)
        kind->Wire(this, page);
}

void MainWindow::Ensure_Zone_Table_Page(int index) { Ensure_Page(Page_Id::Zone_Table, index); }
void MainWindow::Ensure_Scan_Table_Page(int index) { Ensure_Page(Page_Id::ScanList_Table, index); }

// Runs at most once per window: it builds the basic settings page, makes it current with painting
// switched off, lets pending events run, then returns the stack to the page it showed.
void MainWindow::Warm_Up_Basic_Setting_Page()
{
    // With an empty stack there is no previous page to return to.
    if (Basic_Page_Warmed_Up || !ui->stackedWidget || ui->stackedWidget->count() == 0)
        return;
    // The flag is set before the page is built, so a page that cannot be built is not tried again
    // here.
    Basic_Page_Warmed_Up = true;
    const int previous = ui->stackedWidget->currentIndex();
    setUpdatesEnabled(false);
    QWidget *page = Ensure_Page(Page_Id::Basic_Setting);
    if (!page) {
        setUpdatesEnabled(true);
        return;
    }
    ui->stackedWidget->setCurrentWidget(page);
    // User input stays queued while the page is briefly current, so no click or key acts on it or
    // on the window during the swap.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ui->stackedWidget->setCurrentIndex(previous);
    setUpdatesEnabled(true);
    // Painting was off while the pages changed, so the page now shown is repainted at once.
    if (QWidget *current = ui->stackedWidget->currentWidget())
        current->repaint();
}

// ---------------------------------------------------------------- protocol passes

QList<MainWindow::Page_Ref> MainWindow::Write_All_Pages_To_Ram()
{
    // Returns every page whose settings did not all reach the image. Created pages are identified
    // by id and index; pages never created are identified by id with index 0.
    QList<Page_Ref> unstored;
    DATA_FILE_READ_WRITE *image = Read_Wirte_Temp_File;
    QList<Created_Page> pages = Created_In_Order(this, kData_Order);
    // Kinds marked Store_Last move to the end while both groups keep kData_Order. Order A
    // (Store_Last), B, C stores as B, C, A, so A writes over what B and C wrote.
    std::stable_partition(pages.begin(), pages.end(),
                          [](const Created_Page &entry) { return !entry.Kind->Store_Last; });
    for (const Created_Page &entry : pages) {
        Hosted_Page *hosted = Hosted(entry.Page);
        // Without an image every store is skipped here and the unmade check below is skipped too,
        // so the list comes back empty.
        if (!hosted || !image)
            continue;
        // The image counts every write it refuses: a page whose store raised the count left
        // some of its settings out of the image.
        const int refused = image->Refused_Writes;
        hosted->Set_Ram_Data_From_Windows(image);
        // Example: Refused_Writes is 4 before the store and 6 after it, so this page is reported.
        if (image->Refused_Writes != refused)
            unstored.append({entry.Kind->Id, entry.Index});
    }
    // A page never made still has stored choices that name what other pages hold.
    for (Page_Id id : kData_Order) {
        const Page_Kind *kind = Find_Page_Kind(id);
        // Only a kind with a Judge_Unmade test and no created page at index 0 is judged. A false
        // answer reports it, even though it has nothing to store.
        if (image && kind && kind->Judge_Unmade && !Page(id) && !kind->Judge_Unmade(image))
            unstored.append({id, 0});
    }
    return unstored;
}

// Loads each created page from the image in kData_Order; resize is passed through to every page.
// Pages not yet created are left for Ensure_Page to load when they are made.
void MainWindow::HydrateCreatedFormsFromRam(bool resize)
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
        return;
    const Tree_Fit_Batch batch(this);  // the pages' name signals rename tree items
    const QList<Created_Page> pages = Created_In_Order(this, kData_Order);
    const int total = pages.size();
    int done = 0;
    int reported = -1;
    for (const Created_Page &entry : pages) {
        if (Hosted_Page *hosted = Hosted(entry.Page))
            hosted->Host_Load(Read_Wirte_Temp_File, resize);
        ++done;
        // Every report repaints the progress window and waits a moment: report a new percentage only.
        const int percent = total > 0 ? 80 + 19 * done / total : reported;
        if (Language_Switch_Running && Progress_Window && percent != reported)
            Set_Status(tr("正在切换语言："), reported = percent);
    }
    // List names are read from the image after the pages load, so the tree shows the names the
    // loaded data holds.
    Load_List_Names_To_Tree();
}

// Retranslates created pages in kLanguage_Order. With full passed to each page, uncreated pages
// are translated when created.
void MainWindow::RetranslateCreatedForms(bool full)
{
    const QList<Created_Page> pages = Created_In_Order(this, kLanguage_Order);
    const int total = pages.size();
    int done = 0;
    int reported = -1;
    for (const Created_Page &entry : pages) {
        if (Hosted_Page *hosted = Hosted(entry.Page))
            hosted->Host_Retranslate(full);
        ++done;
        // Every report repaints the progress window and waits a moment: report a new percentage only.
        const int percent = total > 0 ? 50 + 30 * done / total : reported;
        if (Language_Switch_Running && Progress_Window && percent != reported)
            Set_Status(tr("正在切换语言："), reported = percent);
    }
}

// Only pages already created and listed in kFlags_Order receive the flags here, in that order.
void MainWindow::Apply_Function_Flags_To_Pages(const Function_Flags &flags)
{
    for (const Created_Page &entry : Created_In_Order(this, kFlags_Order))
        if (Hosted_Page *hosted = Hosted(entry.Page))
            hosted->Apply_Function_Flags(flags);
}

// List tables are always refreshed at every index. The three channel pages are included only when
// withChannelPages is set, and then they come first.
void MainWindow::Refresh_Table_Layouts(bool withChannelPages)
{
    QList<Page_Id> order;
    if (withChannelPages)
        order << Page_Id::Memory_Channel << Page_Id::Vfo_Channel << Page_Id::Call_Channel;
    order << Page_Id::Zone_Table << Page_Id::ScanList_Table;
    for (Page_Id id : order) {
        for (int index = 0; index < (Is_List_Kind(id) ? kList_Page_Count : 1); ++index)
            if (Hosted_Page *hosted = Hosted(Page(id, index))) {
                // Sizing a hidden table's columns to their texts is paid when it shows.
                if (Page(id, index)->isVisible())
                    hosted->Refresh_Table_Layout();
                else
                    hosted->Request_Resize_On_Show();
            }
    }
}

// The page being shown is refreshed on the next turn of the event loop. With the page as context,
// Qt drops the call if the page is deleted first. A hidden page only asks to be resized when it is
// shown.
void MainWindow::Refresh_Channel_Pages()
{
    for (Page_Id id : {Page_Id::Memory_Channel, Page_Id::Vfo_Channel, Page_Id::Call_Channel}) {
        QWidget *page = Page(id);
        Hosted_Page *hosted = Hosted(page);
        if (!hosted)
            continue;
        if (page == ui->stackedWidget->currentWidget())
            QTimer::singleShot(0, page, [hosted] { hosted->Refresh_Table_Layout(); });
        else
            hosted->Request_Resize_On_Show();
    }
}

// Covers only created pages, in kData_Order, so every open edit reaches its widget's data before
// any store or comparison that follows.
void MainWindow::Commit_Window_Editors()
{
    // The widgets a page places in its cells itself first, then the editors of every item view
    // in the page: those the views open are alike on every page.
    for (const Created_Page &entry : Created_In_Order(this, kData_Order))
        if (Hosted_Page *hosted = Hosted(entry.Page)) {
            hosted->Commit_Own_Cell_Widgets();
            Commit_View_Editors(entry.Page);
        }
}

// Slots are reset to null so that Page reports no page and Ensure_Page builds a new one. Deleting
// an empty slot does nothing.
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
        // The option-selection page keeps both its object and its slot. List kinds were already
        // cleared by the loop above.
        if (Page_Id(id) == Page_Id::Option_Select || Is_List_Kind(Page_Id(id)))
            continue;
        delete Pages[id][0];
        Pages[id][0] = nullptr;
    }
}

// ---------------------------------------------------------------- membership routing

void MainWindow::Memory_Zone_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    // The table page for this zone is created and loaded first if needed, so a membership change
    // reaches a table the user never opened. If no list member page is obtained, Result is not
    // touched here. The other five dispatchers follow the same pattern.
    Ensure_Zone_Table_Page(Zone_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::Zone_Table, Zone_Index)))
        list->Member_Change(Result, Is_Delete, Zone_Index, CH_Num);
}

void MainWindow::Memory_Scan_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int ScanList_Index, int CH_Num)
{
    Ensure_Scan_Table_Page(ScanList_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::ScanList_Table, ScanList_Index)))
        list->Member_Change(Result, Is_Delete, ScanList_Index, CH_Num);
}

void MainWindow::Memory_Zone_CH_List_Renumber_Dispatch(int Zone_Index, const QVector<int> &New_Numbers)
{
    Ensure_Zone_Table_Page(Zone_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::Zone_Table, Zone_Index)))
        list->Member_Renumber(Zone_Index, New_Numbers);
}

void MainWindow::Memory_Scan_CH_List_Renumber_Dispatch(int ScanList_Index, const QVector<int> &New_Numbers)
{
    Ensure_Scan_Table_Page(ScanList_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::ScanList_Table, ScanList_Index)))
        list->Member_Renumber(ScanList_Index, New_Numbers);
}

void MainWindow::Memory_Zone_CH_List_Update_One_Display_Dispatch(int &Result, int Zone_Index, int CH_Num)
{
    Ensure_Zone_Table_Page(Zone_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::Zone_Table, Zone_Index)))
        list->Member_Update_One_Display(Result, Zone_Index, CH_Num);
}

void MainWindow::Memory_Scan_CH_List_Update_One_Display_Dispatch(int &Result, int ScanList_Index, int CH_Num)
{
    Ensure_Scan_Table_Page(ScanList_Index);
    if (List_Member_Page *list = List_Member(Page(Page_Id::ScanList_Table, ScanList_Index)))
        list->Member_Update_One_Display(Result, ScanList_Index, CH_Num);
}

// Stores every created zone and scan-list table into the image, and no other page. Without an
// image it does nothing.
void MainWindow::FlushZoneScanListTablesToRam()
{
    if (!Read_Wirte_Temp_File)
        return;
    for (Page_Id id : {Page_Id::Zone_Table, Page_Id::ScanList_Table}) {
        for (int index = 0; index < kList_Page_Count; ++index)
            if (Hosted_Page *hosted = Hosted(Page(id, index)))
                hosted->Set_Ram_Data_From_Windows(Read_Wirte_Temp_File);
    }
}

// Stores the list tables and then the scan-edge page, when that page exists and there is an image.
void MainWindow::Flush_Spectrum_Sources_To_Ram()
{
    FlushZoneScanListTablesToRam();
    if (Hosted_Page *edges = Hosted(Page(Page_Id::Scan_Edge_Set)); edges && Read_Wirte_Temp_File)
        edges->Set_Ram_Data_From_Windows(Read_Wirte_Temp_File);
}

void MainWindow::on_action_13_triggered()
{
    // The dialog is created on first use, and its save request is connected then.
    auto *dialog = qobject_cast<QDialog *>(Ensure_Page(Page_Id::Password_Manage));
    Hosted_Page *hosted = Hosted(dialog);
    if (!dialog || !hosted)
        return;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlags((dialog->windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowMaximizeButtonHint);
    // The dialog is reloaded from the image on every opening, so it shows the current data and not
    // what it held when last closed.
    if (Read_Wirte_Temp_File)
        hosted->Host_Load(Read_Wirte_Temp_File, false);
    // Its save request is connected once, when the dialog is created.
    dialog->exec();
}

// Does nothing until the password dialog has been created or when there is no image.
void MainWindow::Save_Password_Data()
{
    if (Hosted_Page *dialog = Hosted(Page(Page_Id::Password_Manage)); dialog && Read_Wirte_Temp_File)
        dialog->Set_Ram_Data_From_Windows(Read_Wirte_Temp_File);
}

// ---------------------------------------------------------------- tree

namespace
{
// Each tree item carries its group, its page id and its list index in column 0 under these three
// roles. The selection handler and the title lookup read them back.
constexpr int kGroup_Role = Qt::UserRole;
constexpr int kPage_Role = Qt::UserRole + 1;
constexpr int kIndex_Role = Qt::UserRole + 2;

void Tag(QTreeWidgetItem *item, MainWindow::Tree_Group group, Page_Id id, int index = 0)
{
    item->setData(0, kGroup_Role, int(group));
    item->setData(0, kPage_Role, int(id));
    item->setData(0, kIndex_Role, index);
}

// An item never tagged has no data here, and toInt turns that into group 0.
MainWindow::Tree_Group Group_Of(const QTreeWidgetItem *item)
{
    return MainWindow::Tree_Group(item->data(0, kGroup_Role).toInt());
}
}  // namespace

// The name the user knows a page by: its item in the tree.
QString MainWindow::Page_Title(Page_Id id, int index) const
{
    // The password dialog has no tree item, so its menu action's text names it.
    if (id == Page_Id::Password_Manage)
        return ui->action_13->text();
    const bool list = Is_List_Kind(id);
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // A list kind must match the index as well, since every table item carries the same id.
        if (Page_Id(item->data(0, kPage_Role).toInt()) != id || (list && item->data(0, kIndex_Role).toInt() != index))
            continue;
        const QTreeWidgetItem *parent = item->parent();
        if (!parent)
            return item->text(0);
        // The APRS pages are one page under their group; a list table is known by group and name.
        if (id == Page_Id::Aprs)
            return parent->text(0);
        return list ? parent->text(0) + QStringLiteral(" - ") + item->text(0) : item->text(0);
    }
    const Page_Kind *kind = Find_Page_Kind(id);
    // Used when no tree item carries the id. A Step_Name of the form "X%1" with index 3 gives
    // "X3"; an id with no kind entry gives an empty title.
    return kind ? QString::fromLatin1(kind->Step_Name).replace(QStringLiteral("%1"), QString::number(index)) : QString();
}

QStringList MainWindow::Page_Titles(const QList<Page_Ref> &pages) const
{
    QStringList titles;
    for (const Page_Ref &page : pages)
        titles.append(Page_Title(page.Id, page.Index));
    return titles;
}

// The flags are read first because the option menu entry and the tree's hidden items depend on
// them. The image is created only once and then reused.
void MainWindow::Init_Data_And_Tree()
{
    Read_Function_Flags();
    if (!Flag_Option_Select_Display)
        ui->menu_5->removeAction(ui->action_Option);
    if (!Read_Wirte_Temp_File)
        Read_Wirte_Temp_File = new DATA_FILE_READ_WRITE(Working_Path());
    Reset_Tree_Expansion(ui->treeWidget, true);
    Apply_Function_Flags_To_Tree();
}

// The tree's items in the order of the form: top-level entries, then each group's children.
void MainWindow::Tag_Tree_Items()
{
    using G = Tree_Group;
    // One entry per top-level item, by position: its group, the page it opens itself (Count for a
    // group header that opens none), and its children's pages by position.
    struct Top { G Group; Page_Id Id; QList<Page_Id> Children; };
    const Top tops[] = {
        {G::None, Page_Id::Radio_Info, {}},
        {G::Settings, Page_Id::Count,
         {Page_Id::Basic_Setting, Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Shortcuts_Setting,
          Page_Id::Other_Setting, Page_Id::Option_Menu}},
        {G::Channels, Page_Id::Count, {Page_Id::Memory_Channel, Page_Id::Vfo_Channel, Page_Id::Call_Channel}},
        {G::Zones, Page_Id::Count, {}},
        {G::Scan_Lists, Page_Id::Count, {}},
        {G::None, Page_Id::Scan_Edge_Set, {}},
        {G::Signalling, Page_Id::Count, {Page_Id::Dtmf, Page_Id::Two_Tone, Page_Id::Five_Tone}},
        {G::None, Page_Id::Fm_Radio, {}},
        {G::Aprs, Page_Id::Count, {Page_Id::Aprs, Page_Id::Aprs, Page_Id::Aprs, Page_Id::Aprs}},
        {G::None, Page_Id::Gps, {}},
        {G::None, Page_Id::Bluetooth, {}},
        {G::None, Page_Id::Spectrum, {}},
    };
    QTreeWidget *tree = ui->treeWidget;
    // Items are matched to the table by position only. Items past the table's end stay untagged,
    // and table entries past the tree's items are unused.
    for (int i = 0; i < tree->topLevelItemCount() && i < int(std::size(tops)); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        const Top &top = tops[i];
        Tag(item, top.Group, top.Id);
        for (int c = 0; c < item->childCount(); ++c) {
            QTreeWidgetItem *child = item->child(c);
            if (top.Group == G::Zones || top.Group == G::Scan_Lists) {
                const bool zones = top.Group == G::Zones;
                // Child 0 is the group's set page and child c is table c - 1, so child 5 of the
                // zones group opens zone table 4.
                if (c == 0)
                    Tag(child, top.Group, zones ? Page_Id::Zone_Set : Page_Id::ScanList_Set);
                else  // an index above 31 reaches no page
                    Tag(child, top.Group, zones ? Page_Id::Zone_Table : Page_Id::ScanList_Table, c - 1);
            } else {
                // A child beyond the listed pages gets Count, which the selection handler ignores.
                // The APRS children all open the one Aprs page, each carrying its position as
                // index.
                Tag(child, top.Group, c < top.Children.size() ? top.Children[c] : Page_Id::Count, c);
            }
        }
    }
}

void MainWindow::Reset_Tree_Expansion(QTreeWidget *tree, bool resetExpansion)
{
    const bool animated = tree->isAnimated();
    tree->setAnimated(false);
    // The first tagging lets Find_Top_Level_Item find the list groups by role; the second tags the
    // children added just after it.
    Tag_Tree_Items();
    Ensure_List_Children(Find_Top_Level_Item(tree, Tree_Group::Zones));
    Ensure_List_Children(Find_Top_Level_Item(tree, Tree_Group::Scan_Lists));
    Tag_Tree_Items();
    // Without resetExpansion, each group keeps whatever expansion the user left it in.
    if (resetExpansion) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            const Tree_Group group = Group_Of(item);
            if (group == Tree_Group::Zones || group == Tree_Group::Scan_Lists || group == Tree_Group::Signalling
                || group == Tree_Group::Aprs)
                item->setExpanded(false);
            else if (group == Tree_Group::Settings || group == Tree_Group::Channels)
                item->setExpanded(true);
        }
    }
    tree->setAnimated(animated);
}

void MainWindow::Ensure_List_Children(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The loop stops at kList_Page_Count + 1 children: the set page plus one per table. Existing
    // children are kept, and none are removed.
    while (item->childCount() <= kList_Page_Count)
        new QTreeWidgetItem(item);
}

QTreeWidgetItem *MainWindow::Find_Top_Level_Item(QTreeWidget *tree, Tree_Group group)
{
    // None is never searched because several top-level items share it.
    if (group == Tree_Group::None)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (Group_Of(tree->topLevelItem(i)) == group)
            return tree->topLevelItem(i);
    return nullptr;
}

// Only ever expands; a group whose children are all hidden keeps its current state.
void MainWindow::Expand_If_Child_Visible(QTreeWidget *tree, Tree_Group group)
{
    QTreeWidgetItem *item = Find_Top_Level_Item(tree, group);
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
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const Page_Id id = Page_Id(item->data(0, kPage_Role).toInt());
        // Every item's visibility is worked out again on each call, so turning a flag back on
        // shows the item again.
        bool hidden = false;
        if (item->parent()) {
            if (id == Page_Id::Other_Setting)
                hidden = true;  // the other-settings page is never offered
            else if (id == Page_Id::Vfo_Channel)
                hidden = !Flag_VFO;
        } else if (Group_Of(item) == Tree_Group::Aprs || id == Page_Id::Gps) {
            // Hiding the APRS group item also hides the children under it, which are not checked
            // one by one.
            hidden = !Flag_GPS;
        } else if (id == Page_Id::Bluetooth) {
            hidden = !Flag_BT;
        } else if (id == Page_Id::Fm_Radio) {
            hidden = !Flag_FM_Radio;
        }
        item->setHidden(hidden);
    }
    // Expansion comes after hiding, so a group is opened only if some child is still visible.
    Expand_If_Child_Visible(ui->treeWidget, Tree_Group::Channels);
    Expand_If_Child_Visible(ui->treeWidget, Tree_Group::Settings);
    Fit_Tree_Width();
}

// The tree is as wide as its longest text needs (never narrower than the form's 208 pixels),
// with room for the scroll bar, so no page name or list name is cut.
void MainWindow::Fit_Tree_Width()
{
    // While a hold is active, the fit is only marked as owed and not performed.
    if (Tree_Fit_Hold > 0) {
        Tree_Fit_Owed = true;
        return;
    }
    Tree_Fit_Owed = false;
    QTreeWidget *tree = ui->treeWidget;
    tree->ensurePolished();  // the style sheet's font, also before the window is first shown
    const int iconWidth = tree->iconSize().isValid() ? tree->iconSize().width()
                                                     : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    int needed = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        if (item->isHidden())
            continue;
        // With root decoration a top-level item is indented one level and a child two; without it,
        // one level fewer.
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            ++depth;
        // The 8 pixels are the gap after an icon; the 16 added below are padding after the text.
        const int icon = item->icon(0).isNull() ? 0 : iconWidth + 8;
        const QFont font = item->data(0, Qt::FontRole).isValid() ? item->font(0) : tree->font();
        // Example: indentation 20, a child at depth 2, no icon and a text advance of 100 need 40 +
        // 0 + 100 + 16 = 156.
        needed = std::max(needed, depth * tree->indentation() + icon + QFontMetrics(font).horizontalAdvance(item->text(0)) + 16);
    }
    // Continuing: with a scroll bar hint of 17 and frame 1, the width is 156 + 17 + 2 = 175, so
    // max gives 208. Equal minimum and maximum fix the width.
    const int width = std::max(208, needed + tree->verticalScrollBar()->sizeHint().width() + 2 * tree->frameWidth());
    tree->setMinimumWidth(width);
    tree->setMaximumWidth(width);
}

void MainWindow::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // Items without a page role have never been tagged and open nothing.
    if (!current || !current->data(0, kPage_Role).isValid())
        return;
    QTreeWidgetItem *parent = current->parent();
    const QString text = current->text(0);
    const Page_Id id = Page_Id(current->data(0, kPage_Role).toInt());
    const int index = current->data(0, kIndex_Role).toInt();
    if (id == Page_Id::Count)
        return;
    // Tree children beyond the created table slots open no page.
    if ((id == Page_Id::Zone_Table || id == Page_Id::ScanList_Table) && index >= kList_Page_Count)
        return;
    // The memory page also goes through its own ensure call, which repeats its wiring every time
    // it is selected.
    if (id == Page_Id::Memory_Channel)
        Ensure_Memory_Channel_Page();
    QWidget *page = Ensure_Page(id, (id == Page_Id::Zone_Table || id == Page_Id::ScanList_Table) ? index : 0);
    if (!page)
        return;
    ui->stackedWidget->setCurrentWidget(page);
    const Page_Kind *kind = Find_Page_Kind(id);
    // Shown receives the item's text and its position among its siblings; a top-level item passes
    // 0.
    if (kind->Shown)
        kind->Shown(page, text, parent ? parent->indexOfChild(current) : 0);
}

void MainWindow::Load_List_Names_To_Tree()
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
        return;
    const Tree_Fit_Batch batch(this);
    List_Names_To_Tree(Memory_Map::Zone_Name_Table.Addr, QCoreApplication::translate("ZONE_SET_FORM", "区域%1"), true);
    List_Names_To_Tree(Memory_Map::ScanList_Name_Table.Addr, QCoreApplication::translate("SCANLIST_SET_FORM", "扫描列表%1"), false);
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
        QString name = List_Codec::Decode_List_Name(names.mid(48 * i, 48));
        // An empty decoded name takes the default, numbered from 0: zone 0 becomes the default
        // text with 0 in place of %1.
        if (name.isEmpty())
            name = fallback;
        // The names go through the same slots the pages' rename signals use, so the tree item and
        // its width are updated the same way.
        if (zone)
            Zone_Name_Changed(uchar(i), name);
        else
            ScanList_Name_Changed(uchar(i), name);
    }
}

void MainWindow::Rename_List_Item(Tree_Group group, int index, const QString &name)
{
    // Table i sits at child i + 1 because child 0 is the set page. An index past the existing
    // children is ignored.
    if (QTreeWidgetItem *item = Find_Top_Level_Item(ui->treeWidget, group); item && index + 1 < item->childCount()) {
        item->child(index + 1)->setText(0, name);
        Fit_Tree_Width();
    }
}

void MainWindow::Zone_Name_Changed(uchar Zone_Index, QString New_Name)
{
    Rename_List_Item(Tree_Group::Zones, Zone_Index, New_Name);
}

void MainWindow::ScanList_Name_Changed(uchar ScanList_Index, QString New_Name)
{
    Rename_List_Item(Tree_Group::Scan_Lists, ScanList_Index, New_Name);
}
