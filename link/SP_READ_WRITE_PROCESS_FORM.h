#pragma once
// The slim progress window of long operations: a status label and a progress bar, placed in the
// middle of its parent. A read or write to the radio runs its transfer in it; other operations
// feed it through Set_Process_Status.

#include <QWidget>

#include "link/core/Clone_Transfer.h"

namespace Ui
{
class SP_READ_WRITE_PROCESS_FORM;
}

class SP_READ_WRITE_PROCESS_FORM : public QWidget
{
    Q_OBJECT
public:
    SP_READ_WRITE_PROCESS_FORM(QWidget *parent, Clone_Direction direction);
    ~SP_READ_WRITE_PROCESS_FORM() override;

    // Runs one transfer in the window's direction and returns when it has ended.
    Clone_Process_Status Clone_Process_Run(QString port_name, int baud_rate);
    void Load_Clone_Settings();

    CloneTransfer *Transfer() const { return Clone; }

signals:
    void Clone_Read_Write_Notice(QString Notic);

public slots:
    void Set_Process_Status(QString Status, int ProcessBar_Value);
    void Password_Input_Get(QString Password);

private:
    void Set_Progress_Value(int value);
    void Set_Label(const QString &text);
    void Ask_Password(Clone_Direction direction);

    Ui::SP_READ_WRITE_PROCESS_FORM *ui;
    quint8 Progress_Cache = 0;
    CloneTransfer *Clone;
};
