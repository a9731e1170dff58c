#pragma once
// The DTMF page: own ID, encoder and decoder settings, the sixteen memory codes, the eight
// PTT-ID entries and the remote kill, stun and wake codes of Dtmf_Block. Every field is a row
// of one field table (signalling/core/Dtmf_Block_Codec.h); the page builds the widgets those
// rows name and moves the table between them and the block.

#include <QWidget>

#include "pages/Hosted_Page.h"

class QLineEdit;

namespace Ui
{
class DTMF_FORM;
}

class DTMF_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit DTMF_FORM(QWidget *parent = nullptr);
    ~DTMF_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    // Retranslates and rebuilds the item lists; what the page shows stays as it was.
    void Language_Change() override;
    void Fill_Combo_Lists();

    // Shows a finished code edit as it will be stored: upper case, "E" as "*", "F" as "#".
    void on_Dtmf_Memory_lineEdit_editingFinished(QLineEdit *edit);

private:
    void Build_Sections();
    void Retranslate_Form();

    Ui::DTMF_FORM *ui;
};
