#pragma once
// The key settings page: the function of every programmable key press, the key lock and the
// '#'-key work modes, all single bytes of General_Settings_Block.
//
// Key combo boxes carry each function's stored code as item data, so the optional functions
// (which hide entries) and the language (which renames them) never change what is stored. A
// stored code the combo box does not offer (a function the variant lacks, the debug entry, a
// value beyond the list) shows as "none" but goes back unchanged until the user picks a function.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "settings/core/Key_Functions.h"

#include <QList>
#include <QWidget>

namespace Ui { class SHORTCUTS_SETTING_FORM; }
class QComboBox;

class SHORTCUTS_SETTING_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<SHORTCUTS_SETTING_FORM>
{
    Q_OBJECT
public:
    explicit SHORTCUTS_SETTING_FORM(QWidget *parent = nullptr);
    ~SHORTCUTS_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Apply_Function_Flags(const Function_Flags &flags) override;
    void Apply_Function_Flags(bool GPS, bool BT, bool WX, bool FM_RADIO, bool SCRAMBLE, bool VFO, bool NOISE_CANCEL);

    static Owned_Byte_Map Owned_Shared_Bytes();

private:
    struct Choices
    {
        QList<int> Keys;   // per key row, its code
        QList<int> Locks;  // per lock row, its index (-1: no choice)
    };
    Choices Save_Choices() const;
    void Restore_Choices(const Choices &saved);
    QList<QComboBox *> Lock_Boxes() const;  // automatic lock, lock type, lock delay
    void Fill_Combo_Lists();
    void Show_Key_Function(int row, int code);
    int Key_Code(int row) const;  // what the row stands for: the chosen code, or the kept one
    QList<int> Key_Codes() const;
    void Set_Band_Mode_Mask(int mask);
    quint8 Get_Band_Mode_Mask() const;
    void Apply_Band_Mode_Availability();

    Ui::SHORTCUTS_SETTING_FORM *ui;
    QList<QComboBox *> Key_Boxes;  // in Key_Functions::Key_Rows() order
    QList<int> Kept_Codes;         // per key row: a stored code not offered, or -1
    Function_Flags Flags;
    quint8 Band_Mode_Mask = 0x0F;
};
