#pragma once
// The display settings page: radio language and theme, backlight and dimming, menu exit,
// memory-channel display mode, indicator lights, GPS units and the power-on display, all on
// General_Settings_Block.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"

#include <QWidget>

namespace Ui
{
class DISPLAY_SETTING_FORM;
}
class DATA_FILE_READ_WRITE;
class QSpacerItem;

class DISPLAY_SETTING_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<DISPLAY_SETTING_FORM>
{
    Q_OBJECT

public:
    explicit DISPLAY_SETTING_FORM(QWidget *parent = nullptr);
    ~DISPLAY_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Apply_Function_Flags(const Function_Flags &flags) override;
    void Apply_Function_Flags(bool gps);

    static Owned_Byte_Map Owned_Shared_Bytes();
    static QStringList Units_Widgets();  // the units group, hidden without GPS

    Ui::DISPLAY_SETTING_FORM *Form() const { return ui; }
    QSpacerItem *Units_Spacer() const { return unitsSpacer; }

private:
    void Read_Function_Flags();
    void Show_Message_From_Start();
    void Fill_Combo_Lists();

    Ui::DISPLAY_SETTING_FORM *ui;
    QSpacerItem *unitsSpacer = nullptr;
    Function_Flags Flags;
};
