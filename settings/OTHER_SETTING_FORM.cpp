#include "settings/OTHER_SETTING_FORM.h"

#include "settings/Settings_Form_Rows.h"
#include "ui_OTHER_SETTING_FORM.h"

OTHER_SETTING_FORM::OTHER_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::OTHER_SETTING_FORM)
{
    ui->setupUi(this);
    Style_Settings_Title(ui->label_3);
}

OTHER_SETTING_FORM::~OTHER_SETTING_FORM() { delete ui; }

void OTHER_SETTING_FORM::Language_Change() { ui->retranslateUi(this); }
