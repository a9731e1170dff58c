#pragma once
// Switches the seven optional functions of the radio variant on or off. Its only store is the
// settings file; applying a change is the main window's work.

#include "pages/Hosted_Page.h"
#include <QDialog>

namespace Ui { class Option_Select_Dialog; }
class QCheckBox;

class Option_Select_Dialog : public QDialog, public Hosted_Page
{
    Q_OBJECT
public:
    explicit Option_Select_Dialog(QWidget *parent = nullptr);
    ~Option_Select_Dialog() override;

    void Load_Option_Flags();
    void Language_Change() override;

signals:
    // Once per showing: true when confirmed with a changed switch; false on confirm without
    // change, on cancel and on every other way of closing.
    void Option_Select_Complete(bool Changed);

private slots:
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();

private:
    Ui::Option_Select_Dialog *ui;
    // Stored flags in the order GPS, BT, WX, FM_RADIO, SCRAMBLE, VFO, NOISE_CANCEL.
    bool Flag_GPS = false;
    bool Flag_BT = false;
    bool Flag_WX = false;
    bool Flag_FM_Radio = false;
    bool Flag_Scramble = false;
    bool Flag_VFO = false;
    bool Flag_Noise_Cancel = false;

    struct Row
    {
        const char *Key;
        bool *Stored;
        QCheckBox *Box;
    };
    QList<Row> Rows() const;  // in the dialog's row order
};
