#pragma once
// The Bluetooth page: switch, mode, the radio's own speaker and microphone, and the Bluetooth
// speaker and microphone gains, bytes 64 to 69 of General_Settings_Block, one combo box each.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "image/Field_Table.h"

#include <QStringList>
#include <QWidget>

namespace Ui
{
class BLUETOOTH_FORM;
}

class BLUETOOTH_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<BLUETOOTH_FORM>
{
    Q_OBJECT
public:
    explicit BLUETOOTH_FORM(QWidget *parent = nullptr);
    ~BLUETOOTH_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Fill_Combo_Lists();

    static const QList<Field> &Fields();
    static Owned_Byte_Map Owned_Shared_Bytes();

    QStringList Switch_Item_List;
    QStringList Mic_Gain_Item_List;
    QStringList Speaker_Gain_Item_List;
    QStringList Mode_Item_List;

private:
    Ui::BLUETOOTH_FORM *ui;
};
