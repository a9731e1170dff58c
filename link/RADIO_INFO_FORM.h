#pragma once
// The first page of the main window: what the radio says about itself in its identification
// reply. It holds nothing of the image and is filled only from the transfer's notices.

#include "pages/Hosted_Page.h"
#include <QWidget>

namespace Ui
{
class RADIO_INFO_FORM;
}

class RADIO_INFO_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit RADIO_INFO_FORM(QWidget *parent = nullptr);
    ~RADIO_INFO_FORM() override;

    void Language_Change() override;

public slots:
    void Clone_Read_Write_Notice_Get(QString Notice);

private:
    Ui::RADIO_INFO_FORM *ui;
};
