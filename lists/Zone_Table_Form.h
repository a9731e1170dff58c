#pragma once
// Member table of one zone (zone 0 to 31): the zone's 128 channel slots.

#include "lists/Member_Table_Page.h"

namespace Ui
{
class ZONE_TABLE_FORM;
}

class ZONE_TABLE_FORM : public Member_Table_Page
{
    Q_OBJECT
public:
    ZONE_TABLE_FORM(QWidget *parent, int zone);
    ~ZONE_TABLE_FORM() override;

    // Title label: "『index』 :  " + name; the main window passes the tree item's text.
    void Set_Zone_Title(const QString &name);
    void Zone_CH_List_Display_All(DATA_FILE_READ_WRITE *image) { Display_All(image); }
    // The list-wide find-and-replace operations of the change slot.
    static ReplaceResult Zone_CH_List_Add_Channel(QString &scanChList, QString replaceValue, QString findValue);
    static QString Zone_CH_List_Remove_Channel(QString scanChList, QString targetValue, QString replaceValue,
                                               QList<int> &replacedPositions);

    QString &ZONE_CH_LIST;

signals:
    void Zone_CH_List_Change_Signal(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);

public slots:
    // A membership change made on the memory-channel page; acts only for this page's zone.
    void Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    // A channel of this zone was edited: redraw its rows from the image.
    void Zone_CH_List_Update_One_Display_Slot(int &Result, int Zone_Index, int CH_Num);

    void Member_Change(int &Result, bool Is_Delete, int index, int CH_Num) override
    {
        Zone_CH_List_Change_Slot(Result, Is_Delete, index, CH_Num);
    }
    void Member_Update_One_Display(int &Result, int index, int CH_Num) override
    {
        Zone_CH_List_Update_One_Display_Slot(Result, index, CH_Num);
    }

protected:
    void Retranslate_Form() override;
    void Emit_Change(int &Result, bool Is_Delete, int CH_Num) override;

private:
    Ui::ZONE_TABLE_FORM *ui;
};
