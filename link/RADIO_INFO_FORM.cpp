/*
 * Shows the radio's identification fields. Clone_Read_Write_Notice_Get decodes a notice and fills
 * the fields. Language_Change retranslates the form and empties them again.
 */
#include "link/RADIO_INFO_FORM.h"

#include "link/core/Radio_Identification.h"
#include "ui_RADIO_INFO_FORM.h"

RADIO_INFO_FORM::RADIO_INFO_FORM(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RADIO_INFO_FORM)
{
    ui->setupUi(this);
    // The model row stays hidden; the field is still filled.
    ui->label_62->hide();
    ui->lineEdit->hide();
    ui->line_26->hide();
    ui->label_3->setText(tr("|对讲机基本信息|"));
}

RADIO_INFO_FORM::~RADIO_INFO_FORM() { delete ui; }

void RADIO_INFO_FORM::Clone_Read_Write_Notice_Get(QString Notice)
{
    Radio_Identification info;
    // A notice that does not decode is ignored, and the fields keep their earlier values.
    if (!Decode_Radio_Identification(Notice, &info))
        return;
    // The hidden model field is still written.
    ui->lineEdit->setText(info.Model);
    ui->lineEdit_2->setText(info.Serial_Number);
    ui->lineEdit_3->setText(info.Hardware_Version);
    ui->lineEdit_4->setText(info.Software_Version);
    ui->lineEdit_6->setText(info.Picture_Version);
    ui->lineEdit_7->setText(info.Language_Version);
}

void RADIO_INFO_FORM::Language_Change()
{
    ui->retranslateUi(this);
    // The fields are emptied on a language change, so they show values again only after the next
    // identification notice.
    for (QLineEdit *field : {ui->lineEdit, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_6, ui->lineEdit_7})
        field->clear();
    // These three labels are set in code after retranslateUi, so they replace whatever text it
    // restored.
    ui->label_3->setText(tr("|对讲机基本信息|"));
    ui->label_68->setText(tr("图片版本"));
    ui->label_69->setText(tr("语言版本"));
}
