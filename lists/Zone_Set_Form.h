#pragma once
// Zone settings page: the 32 zone names and the A/B zone selection.

#include "lists/List_Set_Page.h"

namespace Ui
{
class ZONE_SET_FORM;
}

class ZONE_SET_FORM : public List_Set_Page
{
    Q_OBJECT
public:
    explicit ZONE_SET_FORM(QWidget *parent = nullptr);
    ~ZONE_SET_FORM() override;

    // Retranslates; with refreshMenus also refreshes which zones the popups offer.
    void Language_Change(bool refreshMenus);
    void Language_Change() override { Language_Change(true); }
    void Host_Retranslate(bool full) override { Language_Change(full); }
    void Refresh_Zone_Select_Menus() { Refresh_Menus(); }
    void Update_Zone_Select_Button_Text(int side) { Update_Button_Text(side == 0 ? 0 : 1); }
    QString Zone_Mask_Summary(const BandCheckMenu *menu, uint mask) const { return Mask_Summary(menu, mask); }
    void Zone_Name_Changed_Modify_Zone_Select_ListWidget(uchar Zone_Index, QString New_Name)
    {
        Name_Changed_Modify_Menus(Zone_Index, New_Name);
    }

    QToolButton *&Zone_Select_Button_A = Button_A;
    QToolButton *&Zone_Select_Button_B = Button_B;
    BandCheckMenu *&Zone_Select_Menu_A = Menu_A;
    BandCheckMenu *&Zone_Select_Menu_B = Menu_B;
    QStringList &Zone_Names = List_Names;
    QStringList &Default_Zone_Names = Default_Names;

signals:
    // After every load for zones 0 to 31, and after every name edit for that zone.
    void Zone_Name_Changed(uchar Zone_Index, QString New_Name);

protected:
    List_Codec::Ab_Masks Read_Select_Masks(const QString &blockHex) const override;
    void Write_Select_Masks(QString &blockHex, const List_Codec::Ab_Masks &masks) const override;
    void Emit_Name_Changed(int index, const QString &name) override;

private:
    Ui::ZONE_SET_FORM *ui;
};
