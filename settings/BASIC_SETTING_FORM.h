#pragma once
// The function settings page: transceive, relay, tail tones, tone burst, scan, power saving and
// the weather-channel receiver on General_Settings_Block, and the band work modes on
// Radio_State_Block.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"

#include <QWidget>

namespace Ui
{
class BASIC_SETTING_FORM;
}
class DATA_FILE_READ_WRITE;

class BASIC_SETTING_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<BASIC_SETTING_FORM>
{
    Q_OBJECT

public:
    explicit BASIC_SETTING_FORM(QWidget *parent = nullptr);
    ~BASIC_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Apply_Function_Flags(const Function_Flags &flags) override;
    void Apply_Function_Flags(bool wx, bool vfo);

    static Owned_Byte_Map Owned_Shared_Bytes();
    static QStringList Weather_Widgets();  // the weather-channel group, hidden without WX

    Ui::BASIC_SETTING_FORM *Form() const { return ui; }

private:
    void Read_Function_Flags();
    void Fill_Combo_Lists();
    void Fill_Work_Modes(bool keep_choice);  // shown list of the switches, by item-data code

    Ui::BASIC_SETTING_FORM *ui;
    bool WX = false;
    bool VFO = false;
    int Auto_Am_Mode = 0;
};
