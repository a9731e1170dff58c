#pragma once
// The page host's table. Every page the main window hosts is described once by a Page_Kind:
// how it is built and wired, what it does right after creation and when it is chosen in the
// tree. The calls of the page protocol itself go through Hosted_Page.
// The main window walks its pages in fixed orders over these descriptions; a page kind that
// is not in the table simply does not exist, and its tree item shows nothing.
//
// A page joins with one entry in Page_Table.cpp, usually Page_Of<ITS_CLASS>(id, step, order);
// the class answers the load, store and retranslate calls through Hosted_Page.

#include "pages/Function_Flags.h"
#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <type_traits>
#include <utility>

class DATA_FILE_READ_WRITE;
class MainWindow;
class QWidget;

enum class Page_Id {
    Radio_Info,
    Memory_Channel,
    Call_Channel,
    Vfo_Channel,
    Basic_Setting,
    Display_Setting,
    Sounds_Setting,
    Shortcuts_Setting,
    Other_Setting,
    Option_Menu,
    Dtmf,
    Gps,
    Aprs,
    Fm_Radio,
    Two_Tone,
    Five_Tone,
    Bluetooth,
    Spectrum,
    Password_Manage,
    Zone_Set,
    Zone_Table,      // 32 pages, index = zone
    ScanList_Set,
    ScanList_Table,  // 32 pages, index = scan list
    Scan_Edge_Set,
    Option_Select,
    Count
};

constexpr int kList_Page_Count = 32;

// What a newly created page does after it was built and wired.
enum class Create_Steps {
    Load,                // load from the image when it is ready
    Load_Then_Language,  // load, then retranslate fully
    Language_Then_Load,  // retranslate fully, then load
    Language,            // retranslate only
    Nothing,
};

struct Page_Kind
{
    Page_Id Id = Page_Id::Count;
    const char *Step_Name = "";  // "%1" stands for the list index of the 32-page kinds
    bool In_Stack = true;        // false: shown as a dialog
    Create_Steps Steps = Create_Steps::Load;
    int Mode = -1;               // constructor argument of the channel pages; -1: none

    QWidget *(*Create)(QWidget *parent, int argument) = nullptr;     // build under parent (the stack, or the window)
    void (*Wire)(MainWindow *window, QWidget *page) = nullptr;       // connections, once
    void (*After_Create)(QWidget *page) = nullptr;                            // after the steps
    void (*Shown)(QWidget *page, const QString &itemText, int child) = nullptr;  // chosen in the tree
    Owned_Byte_Map (*Owned)() = nullptr;  // pages on shared blocks (Shared_Block_Page): their bytes
    // The page's store judges its choices by what pages after it in kData_Order store: a store
    // of every page stores it last, against the image as the others left it.
    bool Store_Last = false;
    // What a store of every page does for this page while it was never made: the rules that
    // judge its stored data by what other pages store, run on the image after every made page
    // has stored. False when the image refused the write.
    bool (*Judge_Unmade)(DATA_FILE_READ_WRITE *image) = nullptr;
};

// The order in which the main window stores its pages into the image and loads them again.
inline constexpr Page_Id kData_Order[] = {
    Page_Id::Memory_Channel, Page_Id::Vfo_Channel,   Page_Id::Call_Channel,      Page_Id::Basic_Setting,
    Page_Id::Display_Setting, Page_Id::Sounds_Setting, Page_Id::Shortcuts_Setting, Page_Id::Other_Setting,
    Page_Id::Option_Menu,    Page_Id::Gps,           Page_Id::Fm_Radio,          Page_Id::Aprs,
    Page_Id::Dtmf,           Page_Id::Two_Tone,      Page_Id::Five_Tone,         Page_Id::Bluetooth,
    Page_Id::Spectrum,       Page_Id::Password_Manage, Page_Id::Zone_Set,        Page_Id::Zone_Table,
    Page_Id::ScanList_Set,   Page_Id::ScanList_Table, Page_Id::Scan_Edge_Set,
};

// The table (Page_Table.cpp); null for a page kind that is not built.
const Page_Kind *Find_Page_Kind(Page_Id id);

// The page protocol of a created page, and the membership calls of a list page (null for others).
Hosted_Page *Hosted(QWidget *page);
List_Member_Page *List_Member(QWidget *page);

// An entry for a page class; the class answers the page protocol through Hosted_Page.
template <class T>
Page_Kind Page_Of(Page_Id id, const char *stepName, Create_Steps steps, int mode = -1)
{
    static_assert(std::is_base_of_v<Hosted_Page, T>, "a hosted page answers the page protocol");
    Page_Kind kind;
    kind.Id = id;
    kind.Step_Name = stepName;
    kind.Steps = steps;
    kind.Mode = mode;
    kind.Create = [](QWidget *window, int argument) -> QWidget * {
        if constexpr (std::is_constructible_v<T, QWidget *, int>)
            return new T(window, argument);
        else
            return new T(window);
    };
    if constexpr (Shares_Blocks_v<T>)
        kind.Owned = &T::Declared_Owned_Bytes;
    return kind;
}
