/*
 * Gives the base page's menus and name lists scan-list names by declaring them as reference
 * members. Callers that use these names read and write the base's own storage. The public slots
 * only forward to base helpers.
 */
#pragma once
// Scan-list settings page: the 32 scan-list names and the band A/B scan selections.

#include "lists/List_Set_Page.h"

namespace Ui
{
class SCANLIST_SET_FORM;
}

class SCANLIST_SET_FORM : public List_Set_Page
{
    Q_OBJECT
public:
    explicit SCANLIST_SET_FORM(QWidget *parent = nullptr);
    ~SCANLIST_SET_FORM() override;

    void Language_Change() override;

    // Each reference is bound to a base member when the object is built, so assigning through
    // Band_Scan_Menu_A replaces Menu_A itself.
    BandCheckMenu *&Band_Scan_Menu_A = Menu_A;
    BandCheckMenu *&Band_Scan_Menu_B = Menu_B;
    QStringList &ScanList_Names = List_Names;
    QStringList &Default_ScanList_Names = Default_Names;

signals:
    // After every load for lists 0 to 31, and after every name edit for that list.
    void ScanList_Name_Changed(uchar Scan_List_Index, QString New_Name);

public slots:
    void ScanList_Name_Changed_Modify_Band_Select_ListWidget(uchar Scan_List_Index, QString New_Name)
    {
        // The list index and new name are passed to the base unchanged.
        Name_Changed_Modify_Menus(Scan_List_Index, New_Name);
    }
    void rebuildBandScanMenus() { Refresh_Menus(); }
    // Any band other than 0 is treated as 1; for example, band 2 updates button B.
    void Update_Band_Scan_Button_Text(int band) { Update_Button_Text(band == 0 ? 0 : 1); }
    QString Band_Scan_Mask_Summary(const BandCheckMenu *menu, uint mask) { return Mask_Summary(menu, mask); }

protected:
    List_Codec::Ab_Masks Read_Select_Masks(const QString &blockHex) const override;
    void Write_Select_Masks(QString &blockHex, const List_Codec::Ab_Masks &masks) const override;
    void Emit_Name_Changed(int index, const QString &name) override;

private:
    Ui::SCANLIST_SET_FORM *ui;
};
