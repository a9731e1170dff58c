#pragma once
// The five-tone page: own ID, encoder and decoder settings, the encode, PTT-ID and message-code
// lists of Five_Tone_Block (signalling/core/Five_Tone_Block_Codec.h), and a read-only table of
// the tone standards. Every standard selector shows its standard in the table once the page has
// been loaded; the table and its selector never reach the block.

#include <QWidget>

#include "pages/Hosted_Page.h"

class QComboBox;
class QLineEdit;

namespace Ui
{
class FIVE_TONE_FORM;
}

class FIVE_TONE_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit FIVE_TONE_FORM(QWidget *parent = nullptr);
    ~FIVE_TONE_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    // Retranslates and rebuilds the item lists; what the page shows stays as it was.
    void Language_Change() override;
    void Fill_Combo_Lists();
    void Init_Line_Edit_Validators();

    // Shows a standard's tones in the table (after the first load only).
    void on_comboBox_13_currentIndexChanged(int index);
    // A standard selector changed: the table follows it (after the first load only).
    void Mirror_Standard(int index);

    bool Is_Loaded() const { return Loaded; }

private:
    void Build_Sections();
    void Retranslate_Form();

    Ui::FIVE_TONE_FORM *ui;
    QComboBox *Standard_Selector = nullptr;  // comboBox_13
    bool Loaded = false;
};
