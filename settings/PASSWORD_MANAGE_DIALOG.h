#pragma once
// The programming-protection dialog: whether reading and writing the radio need a password, and
// the two passwords. The main window keeps one instance and shows it as a frameless dialog.
//
// Only OK stores: Cancel, Escape and closing put the controls back to the values last loaded
// from (or stored into) the image, so a cancelled edit never reaches the image, a data file or
// the radio through a later store of all pages. A password is shown in clear only while its eye
// button is on, and never leaves the dialog except into the image.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "settings/core/Protection_Codec.h"

#include <QDialog>

namespace Ui { class PASSWORD_MANAGE_DIALOG; }
class QLineEdit;
class QCheckBox;
class QPushButton;

class PASSWORD_MANAGE_DIALOG : public QDialog, public Hosted_Page, public Shared_Block_Page<PASSWORD_MANAGE_DIALOG>
{
    Q_OBJECT
public:
    // open_change_page: open on the change-or-clear page instead of the protection page.
    explicit PASSWORD_MANAGE_DIALOG(QWidget *parent = nullptr, bool open_change_page = false);
    ~PASSWORD_MANAGE_DIALOG() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;

    static Owned_Byte_Map Owned_Shared_Bytes();

public slots:
    void reject() override;

signals:
    void Save_Windows_Data();

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_4_clicked();
    void on_comboBox_1_currentIndexChanged(int index);
    void on_checkBox_stateChanged(int);
    void on_checkBox_2_stateChanged(int);
    void on_pushButton_6_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_clicked();

private:
    struct Password_Row
    {
        QCheckBox *Box;
        QLineEdit *Edit;
        QPushButton *Eye;
        bool *Shown;
    };
    Password_Row Read_Row();
    Password_Row Write_Row();
    static void Update_Row_State(const Password_Row &row);
    static void Hide_Password(const Password_Row &row);
    static void Toggle_Password(const Password_Row &row);
    void Show_Values(const Protection_Values &values);
    Protection_Values Values() const;

    Ui::PASSWORD_MANAGE_DIALOG *ui;
    bool Read_Password_Shown = false;
    bool Write_Password_Shown = false;
    Protection_Values Committed;  // as last loaded or stored: what a cancel goes back to
};
