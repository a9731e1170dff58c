#include "app/Option_Select_Dialog.h"

#include "widgets/Rounded_Mask.h"
#include "image/Sys_Config.h"
#include "ui_Option_Select_Dialog.h"
#include "widgets/Settings_Frame.h"

#include <QScrollBar>

Option_Select_Dialog::Option_Select_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Option_Select_Dialog)
{
    ui->setupUi(this);
    // The scroll bars take the thin look from the page sheet by role. The dialog is not one of
    // the pages, and its check boxes must keep their own look, so each bar carries the sheet.
    for (QScrollBar *bar : {ui->scrollArea->verticalScrollBar(), ui->scrollArea->horizontalScrollBar()}) {
        Settings_Frame::Set_Page_Sheet(bar);
        Settings_Frame::Take_Role(bar, "thin");
    }
    Set_Rounded_Mask(this);
    // Escape, a close request and the cancel button all end in reject(): one signal per showing.
    connect(this, &QDialog::rejected, this, [this] { emit Option_Select_Complete(false); });
    Load_Option_Flags();
}

Option_Select_Dialog::~Option_Select_Dialog() { delete ui; }

QList<Option_Select_Dialog::Row> Option_Select_Dialog::Rows() const
{
    auto *self = const_cast<Option_Select_Dialog *>(this);
    return {
        {"SYSTEM_SETTING/FUNCTION_NOISE_CANCEL", &self->Flag_Noise_Cancel, ui->checkBox_5},
        {"SYSTEM_SETTING/FUNCTION_GPS", &self->Flag_GPS, ui->checkBox_6},
        {"SYSTEM_SETTING/FUNCTION_BT", &self->Flag_BT, ui->checkBox_7},
        {"SYSTEM_SETTING/FUNCTION_FM_RADIO", &self->Flag_FM_Radio, ui->checkBox_8},
        {"SYSTEM_SETTING/FUNCTION_SCRAMBLE", &self->Flag_Scramble, ui->checkBox_9},
        {"SYSTEM_SETTING/FUNCTION_VFO", &self->Flag_VFO, ui->checkBox_10},
        {"SYSTEM_SETTING/FUNCTION_WX", &self->Flag_WX, ui->checkBox_11},
    };
}

void Option_Select_Dialog::Load_Option_Flags()
{
    for (const Row &row : Rows()) {
        *row.Stored = Sys_Config::Bool(QString::fromLatin1(row.Key));
        row.Box->setChecked(*row.Stored);
    }
}

void Option_Select_Dialog::Language_Change() { ui->retranslateUi(this); }

void Option_Select_Dialog::on_pushButton_3_clicked()
{
    bool changed = false;
    for (const Row &row : Rows()) {
        const bool on = row.Box->isChecked();
        Sys_Config::Set_Value(QString::fromLatin1(row.Key), on);
        changed |= on != *row.Stored;
        *row.Stored = on;
    }
    emit Option_Select_Complete(changed);
    accept();
}

void Option_Select_Dialog::on_pushButton_4_clicked() { reject(); }
