#pragma once
// The prompt for the radio's read or write password during a transfer: one masked field of at
// most 8 letters and digits, 确定 and 取消. It hands the answer back through Password_Set_Finish,
// "USER CANCEL" when the user cancelled.

#include <QDialog>

namespace Ui
{
class PASSWORD_INPUT_DIALOG;
}

class PASSWORD_INPUT_DIALOG : public QDialog
{
    Q_OBJECT
public:
    PASSWORD_INPUT_DIALOG(QWidget *parent, bool write);
    ~PASSWORD_INPUT_DIALOG() override;

signals:
    void Password_Set_Finish(QString Password);

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void reject() override;  // Escape and a close request count as 取消

private:
    void Finish(const QString &answer);
    Ui::PASSWORD_INPUT_DIALOG *ui;
    bool Finished = false;
};

// How a transfer asks for a password: the prompt above by default; tests install their own
// asker to answer headless. Returns the password or "USER CANCEL".
class Password_Asker
{
public:
    virtual ~Password_Asker() = default;
    virtual QString Ask_Password(QWidget *progress_window, bool write);

    static Password_Asker *Current();
    static void Install(Password_Asker *asker);  // nullptr restores the prompt
};
