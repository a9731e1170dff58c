#pragma once
// The FM broadcast receiver page: 32 presets (name and frequency) and the receiver's switch,
// mode and frequency-mode frequency. What the user types is brought into shape when an edit
// is finished, and again by every store, which shows what it stored as an undo step of its own.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "image/Field_Table.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;

namespace Ui
{
class FM_RADIO_FORM;
}

class FM_RADIO_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<FM_RADIO_FORM>
{
    Q_OBJECT
public:
    explicit FM_RADIO_FORM(QWidget *parent = nullptr);
    ~FM_RADIO_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Fill_Combo_Lists();

    static Owned_Byte_Map Owned_Shared_Bytes();

    QLineEdit *Freq_Edit(int preset) const;  // lineEdit_2, lineEdit_4, .. lineEdit_64
    QLineEdit *Name_Edit(int preset) const;  // lineEdit, lineEdit_3, .. lineEdit_63

    QStringList Switch_Item_List;
    QStringList Mode_Item_List;
    QString FM_Radio_CH_Present_Hex;  // the preset bitmap as last read; bytes 4..7 go back as read
    // The presets as last loaded: a name that shows as loaded goes back with its bytes.
    Block_View Loaded_Records;

private slots:
    void Freq_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit, const QString &New_Name);
    void Name_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit, const QString &New_Name);
    void on_lineEdit_65_editingFinished();

private:
    void Decoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                 const Block_View &records);
    void Encoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                 Block_View &records);

    Ui::FM_RADIO_FORM *ui;
};
