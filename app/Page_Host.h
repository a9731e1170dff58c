#pragma once
// The page host's table. Every page the main window hosts is described once by a Page_Kind:
// how it is built and wired, how it loads, stores, retranslates and takes the optional-function
// flags, and the extra calls some pages answer (titles, layout refresh, membership changes).
// The main window walks its pages in fixed orders over these descriptions; a page kind that
// is not in the table simply does not exist, and its tree item shows nothing.
//
// A page joins with one entry in Page_Table.cpp, usually Page_Of<ITS_CLASS>(id, step, order);
// the load, store and retranslate calls are found from the class's own member functions.

#include "app/Function_Flags.h"
#include "app/Hosted_Page.h"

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

// The bytes a page owns in blocks that several pages share: block address -> byte offsets.
using Owned_Byte_Map = QMap<int, QSet<int>>;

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

    QWidget *(*Create)(QWidget *window, int argument) = nullptr;     // build, parent = window
    void (*Wire)(MainWindow *window, QWidget *page) = nullptr;       // connections, once
    void (*Load)(QWidget *page, DATA_FILE_READ_WRITE *image, bool resize) = nullptr;
    void (*Store)(QWidget *page, DATA_FILE_READ_WRITE *image) = nullptr;
    void (*Language)(QWidget *page, bool full) = nullptr;
    void (*Flags)(QWidget *page, const Function_Flags &flags) = nullptr;
    void (*After_Create)(QWidget *page) = nullptr;                            // after the steps
    void (*Shown)(QWidget *page, const QString &itemText, int child) = nullptr;  // chosen in the tree
    void (*Refresh_Layout)(QWidget *page) = nullptr;
    void (*Request_Resize)(QWidget *page) = nullptr;
    void (*Refresh_Headers)(QWidget *page) = nullptr;
    void (*Change)(QWidget *page, int &Result, bool Is_Delete, int index, int CH_Num) = nullptr;
    void (*Update_One)(QWidget *page, int &Result, int index, int CH_Num) = nullptr;
    Owned_Byte_Map (*Owned)() = nullptr;  // pages on shared blocks: the class's Owned_Shared_Bytes()
};

// The table (Page_Table.cpp); null for a page kind that is not built.
const Page_Kind *Find_Page_Kind(Page_Id id);

// ---- building entries from a page class ----

namespace Page_Detect
{
template <class T, class = void> struct Load_With_Resize : std::false_type {};
template <class T>
struct Load_With_Resize<T, std::void_t<decltype(std::declval<T &>().Set_Windows_Data_From_SP_Read(
                               std::declval<DATA_FILE_READ_WRITE *>(), true))>> : std::true_type {};
template <class T, class = void> struct Load_Plain : std::false_type {};
template <class T>
struct Load_Plain<T, std::void_t<decltype(std::declval<T &>().Set_Windows_Data_From_SP_Read(
                         std::declval<DATA_FILE_READ_WRITE *>()))>> : std::true_type {};
template <class T, class = void> struct Has_Store : std::false_type {};
template <class T>
struct Has_Store<T, std::void_t<decltype(std::declval<T &>().Set_Ram_Data_From_Windows(
                        std::declval<DATA_FILE_READ_WRITE *>()))>> : std::true_type {};
template <class T, class = void> struct Language_Full : std::false_type {};
template <class T>
struct Language_Full<T, std::void_t<decltype(std::declval<T &>().Language_Change(true))>> : std::true_type {};
template <class T, class = void> struct Language_Plain : std::false_type {};
template <class T>
struct Language_Plain<T, std::void_t<decltype(std::declval<T &>().Language_Change())>> : std::true_type {};
template <class T, class = void> struct Has_Refresh_Layout : std::false_type {};
template <class T>
struct Has_Refresh_Layout<T, std::void_t<decltype(std::declval<T &>().Refresh_Table_Layout())>> : std::true_type {};
template <class T, class = void> struct Has_Request_Resize : std::false_type {};
template <class T>
struct Has_Request_Resize<T, std::void_t<decltype(std::declval<T &>().Request_Resize_On_Show())>> : std::true_type {};
template <class T, class = void> struct Has_Owned : std::false_type {};
template <class T>
struct Has_Owned<T, std::void_t<decltype(T::Owned_Shared_Bytes())>> : std::true_type {};
template <class T, class = void> struct Has_Header_Texts : std::false_type {};
template <class T>
struct Has_Header_Texts<T, std::void_t<decltype(std::declval<T &>().Refresh_Header_Texts())>> : std::true_type {};
}

template <class T>
Page_Kind Page_Of(Page_Id id, const char *stepName, Create_Steps steps, int mode = -1)
{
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
    if constexpr (Page_Detect::Load_With_Resize<T>::value)
        kind.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool resize) {
            static_cast<T *>(page)->Set_Windows_Data_From_SP_Read(image, resize);
        };
    else if constexpr (Page_Detect::Load_Plain<T>::value)
        kind.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool) {
            static_cast<T *>(page)->Set_Windows_Data_From_SP_Read(image);
        };
    if constexpr (Page_Detect::Has_Store<T>::value)
        kind.Store = [](QWidget *page, DATA_FILE_READ_WRITE *image) {
            static_cast<T *>(page)->Set_Ram_Data_From_Windows(image);
        };
    if constexpr (Page_Detect::Language_Full<T>::value)
        kind.Language = [](QWidget *page, bool full) { static_cast<T *>(page)->Language_Change(full); };
    else if constexpr (Page_Detect::Language_Plain<T>::value)
        kind.Language = [](QWidget *page, bool) { static_cast<T *>(page)->Language_Change(); };
    if constexpr (std::is_base_of_v<Hosted_Page, T>)
        kind.Flags = [](QWidget *page, const Function_Flags &flags) {
            static_cast<Hosted_Page *>(static_cast<T *>(page))->Apply_Function_Flags(flags);
        };
    if constexpr (Page_Detect::Has_Owned<T>::value)
        kind.Owned = &T::Owned_Shared_Bytes;
    if constexpr (Page_Detect::Has_Refresh_Layout<T>::value)
        kind.Refresh_Layout = [](QWidget *page) { static_cast<T *>(page)->Refresh_Table_Layout(); };
    if constexpr (Page_Detect::Has_Request_Resize<T>::value)
        kind.Request_Resize = [](QWidget *page) { static_cast<T *>(page)->Request_Resize_On_Show(); };
    if constexpr (Page_Detect::Has_Header_Texts<T>::value)
        kind.Refresh_Headers = [](QWidget *page) { static_cast<T *>(page)->Refresh_Header_Texts(); };
    return kind;
}
