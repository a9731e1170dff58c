#pragma once
// The factory-information writer: writes a serial number (made from the time, or a custom text
// that can count up after each confirmed write) and a hardware version into the radio over the
// chosen cable port. Every outcome is told to the user. The write-guard prefix of the frame is a
// setting; without it nothing is sent.

#include <QDialog>
#include <QMessageBox>
#include <QString>

class QTimer;

namespace Ui
{
class Option_Info_Write_Dialog;
}

class Option_Info_Write_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Option_Info_Write_Dialog(QWidget *parent = nullptr);
    ~Option_Info_Write_Dialog() override;

    int Last_Write_Result() const { return Write_Result; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_clicked();
    void timer_ComList_Check_UpDate();
    void on_comboBox_currentTextChanged(const QString &text);
    void on_spinBox_valueChanged(int);
    void on_spinBox_2_valueChanged(int);
    void on_spinBox_3_valueChanged(int);
    void on_checkBox_stateChanged(int);
    void on_comboBox_2_currentIndexChanged(int index);

private:
    void Save_Option_Info_Settings();
    void Apply_Mode(int index);
    void Set_Write_Widgets_Enabled(bool enabled);
    void Warn(const QString &text, QMessageBox::Icon icon = QMessageBox::Critical);

    Ui::Option_Info_Write_Dialog *ui;
    QTimer *Port_Timer = nullptr;
    bool Port_Guard = false;
    int Retry_Limit = 0;  // read once when the dialog is made
    bool Settings_Guard = false;
    bool Writing = false;
    int Write_Result = 0;
};
