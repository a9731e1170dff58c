#pragma once
// The other-settings page: a title and nothing to load or store. Its tree item stays hidden.

#include "pages/Hosted_Page.h"

#include <QWidget>

namespace Ui
{
class OTHER_SETTING_FORM;
}

class OTHER_SETTING_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT

public:
    explicit OTHER_SETTING_FORM(QWidget *parent = nullptr);
    ~OTHER_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *) override {}
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *) override {}
    void Language_Change() override;

    Ui::OTHER_SETTING_FORM *Form() const { return ui; }

private:
    Ui::OTHER_SETTING_FORM *ui;
};
