// The pages the main window hosts, one entry each (see Page_Host.h). A page that is not listed
// here does not exist in this build: its tree item shows nothing.

#include "app/MainWindow.h"
#include "app/Option_Select_Dialog.h"
#include "app/Page_Host.h"

#include "aprs/APRS_FORM.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "features/BLUETOOTH_FORM.h"
#include "features/FM_RADIO_FORM.h"
#include "features/GPS_FORM.h"
#include "features/SPECTRUM_FORM.h"
#include "link/RADIO_INFO_FORM.h"
#include "lists/Scan_Edge_Set_Form.h"
#include "lists/Scanlist_Set_Form.h"
#include "lists/Scanlist_Table_Form.h"
#include "lists/Zone_Set_Form.h"
#include "lists/Zone_Table_Form.h"
#include "settings/BASIC_SETTING_FORM.h"
#include "settings/DISPLAY_SETTING_FORM.h"
#include "settings/OTHER_SETTING_FORM.h"
#include "settings/SOUNDS_SETTING_FORM.h"
#include "signalling/DTMF_FORM.h"
#include "signalling/FIVE_TONE_FORM.h"
#include "signalling/TWO_TONE_FORM.h"
#include "settings/OPTION_MENU_FORM.h"
#include "settings/PASSWORD_MANAGE_DIALOG.h"
#include "settings/SHORTCUTS_SETTING_FORM.h"

#include <QObject>

namespace
{
// Builds the entry for the option switches dialog. Its In_Stack is false, so the page is shown as
// a dialog rather than in the stack.
Page_Kind Option_Select_Kind()
{
    // Only retranslation follows creation. The dialog's constructor already reads its switches
    // from Sys_Config, and Option_Select is absent from kData_Order, so the window's image loads
    // and stores pass this page by.
    Page_Kind kind = Page_Of<Option_Select_Dialog>(Page_Id::Option_Select, "Option_Select", Create_Steps::Language);
    kind.In_Stack = false;
    kind.Wire = [](MainWindow *window, QWidget *page) {
        // Each showing emits Option_Select_Complete once, carrying whether a switch changed.
        // UniqueConnection keeps a repeated Wire on the same page from delivering that signal to
        // the window twice.
        QObject::connect(static_cast<Option_Select_Dialog *>(page), &Option_Select_Dialog::Option_Select_Complete,
                         window, &MainWindow::Option_Select_Complete, Qt::UniqueConnection);
    };
    return kind;
}

// Shown as a dialog by the protection action; its OK asks the window to store it at once.
Page_Kind Password_Manage_Kind()
{
    Page_Kind kind = Page_Of<PASSWORD_MANAGE_DIALOG>(Page_Id::Password_Manage, "Password_Manage", Create_Steps::Load);
    kind.In_Stack = false;
    // Create is replaced so the second constructor argument is always false. The default from
    // Page_Of would pass the entry's Mode of -1 to any constructor that takes a second argument
    // convertible from int.
    kind.Create = [](QWidget *window, int) -> QWidget * { return new PASSWORD_MANAGE_DIALOG(window, false); };
    kind.Wire = [](MainWindow *window, QWidget *page) {
        QObject::connect(static_cast<PASSWORD_MANAGE_DIALOG *>(page), &PASSWORD_MANAGE_DIALOG::Save_Windows_Data,
                         window, &MainWindow::Save_Password_Data, Qt::UniqueConnection);
    };
    return kind;
}

// One builder serves the memory, VFO and call channel pages, told apart by mode 0, 1 and 2.
// Page_Of's Create hands the mode to a constructor taking (QWidget *, int).
Page_Kind Channel_Kind(Page_Id id, const char *step, int mode)
{
    Page_Kind kind = Page_Of<CHANNEL_INFO_FORM>(id, step, Create_Steps::Load_Then_Language, mode);
    // Runs after the load and the retranslation that Load_Then_Language orders, so the resize
    // request is made once the page holds its loaded data.
    kind.After_Create = [](QWidget *page) { static_cast<CHANNEL_INFO_FORM *>(page)->Request_Resize_On_Show(); };
    // Only the memory channel page is wired. The VFO and call pages keep Wire null, so their list
    // signals reach no handler of the window.
    if (id == Page_Id::Memory_Channel)
        kind.Wire = [](MainWindow *window, QWidget *page) {
            // Each of the six zone and scan list signals goes to its own dispatch slot on the
            // window, which stands between the memory page and the list table pages.
            auto *memory = static_cast<CHANNEL_INFO_FORM *>(page);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, window,
                             &MainWindow::Memory_Zone_CH_List_Change_Dispatch, Qt::UniqueConnection);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, window,
                             &MainWindow::Memory_Scan_CH_List_Change_Dispatch, Qt::UniqueConnection);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Zone_CH_List_Update_One_Display_Signal, window,
                             &MainWindow::Memory_Zone_CH_List_Update_One_Display_Dispatch, Qt::UniqueConnection);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Scan_CH_List_Update_One_Display_Signal, window,
                             &MainWindow::Memory_Scan_CH_List_Update_One_Display_Dispatch, Qt::UniqueConnection);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Zone_CH_List_Renumber_Signal, window,
                             &MainWindow::Memory_Zone_CH_List_Renumber_Dispatch, Qt::UniqueConnection);
            QObject::connect(memory, &CHANNEL_INFO_FORM::Scan_CH_List_Renumber_Signal, window,
                             &MainWindow::Memory_Scan_CH_List_Renumber_Dispatch, Qt::UniqueConnection);
        };
    return kind;
}

// Used by both the zone set and scan list set pages; either one asks the window to flush the
// member tables. This is not a unique connection, so it relies on Wire running once per page.
void Wire_Member_Flush(MainWindow *window, QWidget *page)
{
    QObject::connect(static_cast<List_Set_Page *>(page), &List_Set_Page::Member_Tables_Flush_Wanted, window,
                     &MainWindow::FlushZoneScanListTablesToRam);
}

Page_Kind Zone_Set_Kind()
{
    Page_Kind kind = Page_Of<ZONE_SET_FORM>(Page_Id::Zone_Set, "Zone_Set", Create_Steps::Load);
    kind.Wire = [](MainWindow *window, QWidget *page) {
        QObject::connect(static_cast<ZONE_SET_FORM *>(page), &ZONE_SET_FORM::Zone_Name_Changed, window,
                         &MainWindow::Zone_Name_Changed);
        Wire_Member_Flush(window, page);
    };
    return kind;
}

Page_Kind ScanList_Set_Kind()
{
    Page_Kind kind = Page_Of<SCANLIST_SET_FORM>(Page_Id::ScanList_Set, "ScanList_Set", Create_Steps::Load);
    kind.Wire = [](MainWindow *window, QWidget *page) {
        QObject::connect(static_cast<SCANLIST_SET_FORM *>(page), &SCANLIST_SET_FORM::ScanList_Name_Changed, window,
                         &MainWindow::ScanList_Name_Changed);
        Wire_Member_Flush(window, page);
    };
    return kind;
}

Page_Kind Zone_Table_Kind()
{
    // One kind covers all kList_Page_Count zone pages. The "%1" in the step name stands for the
    // zone index, so zone 3 gives "Zone_Table_3".
    Page_Kind kind = Page_Of<ZONE_TABLE_FORM>(Page_Id::Zone_Table, "Zone_Table_%1", Create_Steps::Language_Then_Load);
    kind.Wire = [](MainWindow *window, QWidget *page) {
        // When the window has no memory channel page at wiring time, this table stays unconnected
        // and its channel list edits never reach a channel page.
        if (auto *memory = static_cast<CHANNEL_INFO_FORM *>(window->Page(Page_Id::Memory_Channel)))
            QObject::connect(static_cast<ZONE_TABLE_FORM *>(page), &ZONE_TABLE_FORM::Zone_CH_List_Change_Signal, memory,
                             &CHANNEL_INFO_FORM::Zone_CH_List_Change_Slot);
    };
    // Runs each time the tree item is chosen, so a renamed zone shows its new tree text as the
    // page title.
    kind.Shown = [](QWidget *page, const QString &itemText, int) {
        static_cast<ZONE_TABLE_FORM *>(page)->Set_Zone_Title(itemText);
    };
    return kind;
}

Page_Kind ScanList_Table_Kind()
{
    Page_Kind kind =
        Page_Of<SCANLIST_TABLE_FORM>(Page_Id::ScanList_Table, "ScanList_Table_%1", Create_Steps::Language_Then_Load);
    kind.Wire = [](MainWindow *window, QWidget *page) {
        // Mirrors the zone table wiring: a missing memory channel page leaves the scan list table
        // unconnected.
        if (auto *memory = static_cast<CHANNEL_INFO_FORM *>(window->Page(Page_Id::Memory_Channel)))
            QObject::connect(static_cast<SCANLIST_TABLE_FORM *>(page), &SCANLIST_TABLE_FORM::Scan_CH_List_Change_Signal,
                             memory, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Slot);
    };
    kind.Shown = [](QWidget *page, const QString &itemText, int) {
        static_cast<SCANLIST_TABLE_FORM *>(page)->Set_Scan_List_Title(itemText);
    };
    return kind;
}

Page_Kind Aprs_Kind()
{
    Page_Kind kind = Page_Of<APRS_FORM>(Page_Id::Aprs, "APRS", Create_Steps::Load);
    // The tree passes the chosen child's index, which picks the APRS sub page to show.
    kind.Shown = [](QWidget *page, const QString &, int child) { static_cast<APRS_FORM *>(page)->Set_Current_Page(child); };
    return kind;
}

Page_Kind Spectrum_Kind()
{
    Page_Kind kind = Page_Of<SPECTRUM_FORM>(Page_Id::Spectrum, "Spectrum", Create_Steps::Load);
    kind.Store_Last = true;  // its choices need the scan edges, zones and scan lists as stored
    // Loads the spectrum config and checks the selection it holds against the image. Its bool
    // result reports whether the image took the write.
    kind.Judge_Unmade = [](DATA_FILE_READ_WRITE *image) {
        return Spectrum::Judge_Stored_Selection(image, Spectrum::Load_Spectrum_Config());
    };
    // Asks the window to flush the sources the spectrum pickers offer, so the page reads them from
    // RAM as the other pages currently hold them.
    kind.Wire = [](MainWindow *window, QWidget *page) {
        QObject::connect(static_cast<SPECTRUM_FORM *>(page), &SPECTRUM_FORM::Picker_Sources_Flush_Wanted, window,
                         &MainWindow::Flush_Spectrum_Sources_To_Ram);
    };
    return kind;
}

const QList<Page_Kind> &Page_Kinds()
{
    // A function-local static, built on the first call and never changed afterwards, so pointers
    // that Find_Page_Kind returns stay valid for the whole run. Each Page_Id before Count appears
    // exactly once. List order here sets no data order; kData_Order does that. Other_Setting uses
    // Create_Steps::Nothing.
    static const QList<Page_Kind> kinds = {
        Page_Of<RADIO_INFO_FORM>(Page_Id::Radio_Info, "Radio_Info", Create_Steps::Language),
        Channel_Kind(Page_Id::Memory_Channel, "Memory_Channel_Info", 0),
        Channel_Kind(Page_Id::Vfo_Channel, "Vfo_Channel_Info", 1),
        Channel_Kind(Page_Id::Call_Channel, "Call_Channel_Info", 2),
        Page_Of<BASIC_SETTING_FORM>(Page_Id::Basic_Setting, "Basic_Setting", Create_Steps::Load),
        Page_Of<DISPLAY_SETTING_FORM>(Page_Id::Display_Setting, "Display_Setting", Create_Steps::Load),
        Page_Of<SOUNDS_SETTING_FORM>(Page_Id::Sounds_Setting, "Sounds_Setting", Create_Steps::Load),
        Page_Of<OTHER_SETTING_FORM>(Page_Id::Other_Setting, "Other_Setting", Create_Steps::Nothing),
        Zone_Set_Kind(),
        Zone_Table_Kind(),
        ScanList_Set_Kind(),
        ScanList_Table_Kind(),
        Page_Of<SCAN_EDGE_SET_FORM>(Page_Id::Scan_Edge_Set, "Scan_Edge_Set", Create_Steps::Load),
        Page_Of<DTMF_FORM>(Page_Id::Dtmf, "Dtmf", Create_Steps::Load),
        Page_Of<TWO_TONE_FORM>(Page_Id::Two_Tone, "Two_Tone", Create_Steps::Load),
        Page_Of<FIVE_TONE_FORM>(Page_Id::Five_Tone, "Five_Tone", Create_Steps::Load),
        Page_Of<GPS_FORM>(Page_Id::Gps, "Gps", Create_Steps::Load),
        Page_Of<FM_RADIO_FORM>(Page_Id::Fm_Radio, "Fm_Radio", Create_Steps::Load),
        Page_Of<BLUETOOTH_FORM>(Page_Id::Bluetooth, "Bluetooth", Create_Steps::Load),
        Spectrum_Kind(),
        Option_Select_Kind(),
        Aprs_Kind(),
        Page_Of<SHORTCUTS_SETTING_FORM>(Page_Id::Shortcuts_Setting, "Shortcuts_Setting", Create_Steps::Load),
        Page_Of<OPTION_MENU_FORM>(Page_Id::Option_Menu, "Option_Menu", Create_Steps::Load),
        Password_Manage_Kind(),
    };
    return kinds;
}
}

// dynamic_cast gives null for a widget outside the protocol. Page_Of's static_assert makes every
// Page_Of entry's class a Hosted_Page; List_Member is null for each page that is not a list
// member.
Hosted_Page *Hosted(QWidget *page) { return dynamic_cast<Hosted_Page *>(page); }
List_Member_Page *List_Member(QWidget *page) { return dynamic_cast<List_Member_Page *>(page); }

// A linear search over the table. A Page_Id without an entry gives null, which callers must treat
// as a page that does not exist.
const Page_Kind *Find_Page_Kind(Page_Id id)
{
    for (const Page_Kind &kind : Page_Kinds())
        if (kind.Id == id)
            return &kind;
    return nullptr;
}
