#pragma once
// Member table of one scan list (list 0 to 31): the list's 128 channel slots.

#include "lists/Member_Table_Page.h"

namespace Ui
{
class SCANLIST_TABLE_FORM;
}

class SCANLIST_TABLE_FORM : public Member_Table_Page
{
    Q_OBJECT
public:
    SCANLIST_TABLE_FORM(QWidget *parent, int list);
    ~SCANLIST_TABLE_FORM() override;

    // Title label: "『index』 :  " + name; the main window passes the tree item's text.
    void Set_Scan_List_Title(const QString &name);
    void Scan_CH_List_Display_All(DATA_FILE_READ_WRITE *image) { Display_All(image); }

    QString &SCAN_CH_LIST;

signals:
    void Scan_CH_List_Change_Signal(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);

public slots:
    // A membership change made on the memory-channel page; acts only for this page's list.
    void Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    // A channel of this list was edited: redraw its rows from the image.
    void Scan_CH_List_Update_One_Display_Slot(int &Result, int Scan_List_Index, int CH_Num);
    QString Find_And_Replace_ScanList_CH(QString scanChList, QString targetValue, QString replaceValue,
                                         QList<int> &replacedPositions);
    ReplaceResult Find_And_Replace_First_Value(QString &scanChList, QString replaceValue, QString findValue);

    void Member_Change(int &Result, bool Is_Delete, int index, int CH_Num) override
    {
        Scan_CH_List_Change_Slot(Result, Is_Delete, index, CH_Num);
    }
    void Member_Update_One_Display(int &Result, int index, int CH_Num) override
    {
        Scan_CH_List_Update_One_Display_Slot(Result, index, CH_Num);
    }

protected:
    void Retranslate_Form() override;
    void Emit_Change(int &Result, bool Is_Delete, int CH_Num) override;

private:
    Ui::SCANLIST_TABLE_FORM *ui;
};
