/*
 * Hosts the other-settings page's generated form, gives its title label the shared title style and
 * retranslates the form when the language changes.
 */
#include "settings/OTHER_SETTING_FORM.h"

#include "widgets/Settings_Frame.h"
#include "ui_OTHER_SETTING_FORM.h"

OTHER_SETTING_FORM::OTHER_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::OTHER_SETTING_FORM)
{
    ui->setupUi(this);
    ui->label_3->setStyleSheet(Settings_Frame::Title_Label_Style());
}

OTHER_SETTING_FORM::~OTHER_SETTING_FORM() { delete ui; }

void OTHER_SETTING_FORM::Language_Change() { ui->retranslateUi(this); }
