#pragma once
// The sound settings page: prompt tones, VOX, AI noise reduction, receive gains and microphone
// gain on General_Settings_Block. The voice-announcement rows are never shown but still pass
// their bytes through.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"

#include <QWidget>

namespace Ui
{
class SOUNDS_SETTING_FORM;
}
class DATA_FILE_READ_WRITE;
class QSpacerItem;

class SOUNDS_SETTING_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<SOUNDS_SETTING_FORM>
{
    Q_OBJECT

public:
    explicit SOUNDS_SETTING_FORM(QWidget *parent = nullptr);
    ~SOUNDS_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Apply_Function_Flags(const Function_Flags &flags) override;
    void Apply_Function_Flags(bool noiseCancel);

    static Owned_Byte_Map Owned_Shared_Bytes();
    static QStringList Noise_Cancel_Widgets();
    static QStringList Always_Hidden_Widgets();

    Ui::SOUNDS_SETTING_FORM *Form() const { return ui; }
    QSpacerItem *Vox_Spacer() const { return voxSpacer; }

private:
    void Read_Function_Flags();
    void Fill_Combo_Lists();
    void Set_Vox_Texts();

    Ui::SOUNDS_SETTING_FORM *ui;
    QSpacerItem *voicePromptSpacer = nullptr;
    QSpacerItem *voxSpacer = nullptr;
    Function_Flags Flags;
};
