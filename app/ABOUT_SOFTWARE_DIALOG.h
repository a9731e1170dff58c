#pragma once
// The program's identity: picture, model, version and the notice about the framework's licence.

#include <QDialog>

namespace Ui { class ABOUT_SOFTWARE_DIALOG; }

class ABOUT_SOFTWARE_DIALOG : public QDialog
{
    Q_OBJECT
public:
    explicit ABOUT_SOFTWARE_DIALOG(QWidget *parent = nullptr);
    ~ABOUT_SOFTWARE_DIALOG() override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::ABOUT_SOFTWARE_DIALOG *ui;
};
