#pragma once
// What every page the main window hosts answers: load from the image, store into it,
// retranslate, and take the optional-function switches. A page inherits this beside its
// QWidget or QDialog base and overrides what it answers (with `override`, so a signature that
// drifts fails to build instead of silently dropping the page from a pass); the main window
// walks its pages in fixed orders through these calls only.

#include "pages/Function_Flags.h"

#include <QVector>

class DATA_FILE_READ_WRITE;

class Hosted_Page
{
public:
    virtual ~Hosted_Page() = default;

    virtual void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) { (void)image; }  // image to widgets
    virtual void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) { (void)image; }      // widgets to image
    virtual void Language_Change() {}                                                         // texts and item lists
    virtual void Apply_Function_Flags(const Function_Flags &flags) { (void)flags; }

    // The host's forms of the calls. The table pages size their columns on a load only when the
    // host asks (resize), and rebuild their headers only on a full retranslation.
    virtual void Host_Load(DATA_FILE_READ_WRITE *image, bool resize)
    {
        (void)resize;
        Set_Windows_Data_From_SP_Read(image);
    }
    virtual void Host_Retranslate(bool full)
    {
        (void)full;
        Language_Change();
    }

    // Table pages: re-fit the columns now, on the next show, or their header texts.
    virtual void Refresh_Table_Layout() {}
    virtual void Request_Resize_On_Show() {}
    virtual void Refresh_Header_Texts() {}

    // Before the host stores a page or replaces the data it shows, an editor still open in a
    // cell is committed to the data it was opened on and closed, so that it is saved and counted
    // with the rest and nothing of it reaches the next data. The host does so for the editors
    // of the page's item views; a page that places widgets in or over its cells itself commits
    // and closes those here.
    virtual void Commit_Own_Cell_Widgets() {}
};

// The zone and scan-list member tables: a membership change made on the channel page reaches
// the list page through these.
class List_Member_Page
{
public:
    virtual ~List_Member_Page() = default;
    virtual void Member_Change(int &Result, bool Is_Delete, int index, int CH_Num) = 0;
    virtual void Member_Update_One_Display(int &Result, int index, int CH_Num) = 0;
    // A row operation moved channels: every member c of the list becomes New_Numbers[c] in its
    // slot (emptied when negative).
    virtual void Member_Renumber(int index, const QVector<int> &New_Numbers) = 0;
};
