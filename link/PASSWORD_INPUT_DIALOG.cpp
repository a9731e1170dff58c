/*
 * Implements the password prompt and the asker that opens it. Every way out of the dialog (OK,
 * Cancel, or reject from Escape or close) goes through Finish. Finish ends the dialog once, shows
 * the hidden parent again and emits the answer. Ask_Password runs the dialog modally and collects
 * that answer. Current returns the installed asker or a static default.
 */
#include "link/PASSWORD_INPUT_DIALOG.h"

#include "ui_PASSWORD_INPUT_DIALOG.h"

#include <QPointer>
#include <QRegularExpressionValidator>

PASSWORD_INPUT_DIALOG::PASSWORD_INPUT_DIALOG(QWidget *parent, bool write)
    : QDialog(parent)
    , ui(new Ui::PASSWORD_INPUT_DIALOG)
{
    ui->setupUi(this);
    // The write flag only picks the prompt text.
    ui->label_14->setText(write ? tr("请输入写频密码") : tr("请输入读频密码"));
    // Only the prompt stays in view over the main window.
    if (parent)
        parent->hide();
    ui->lineEdit_3->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]+$")), ui->lineEdit_3));
}

PASSWORD_INPUT_DIALOG::~PASSWORD_INPUT_DIALOG() { delete ui; }

void PASSWORD_INPUT_DIALOG::on_pushButton_clicked() { Finish(ui->lineEdit_3->text()); }

void PASSWORD_INPUT_DIALOG::on_pushButton_2_clicked() { Finish(QStringLiteral("USER CANCEL")); }

void PASSWORD_INPUT_DIALOG::reject() { Finish(QStringLiteral("USER CANCEL")); }

void PASSWORD_INPUT_DIALOG::Finish(const QString &answer)
{
    // The guard makes a second button press or close after the first answer do nothing, so the
    // signal fires once.
    if (Finished)
        return;
    Finished = true;
    // done ends exec, but exec returns only after Finish has returned, so the emit below still
    // reaches Ask_Password's listener first.
    QDialog::done(answer == QLatin1String("USER CANCEL") ? QDialog::Rejected : QDialog::Accepted);
    if (parentWidget())
        parentWidget()->show();
    emit Password_Set_Finish(answer);
}

namespace
{
Password_Asker *Installed_Asker = nullptr;
}

QString Password_Asker::Ask_Password(QWidget *progress_window, bool write)
{
    // This answer stays if the dialog ends without emitting.
    QString answer = QStringLiteral("USER CANCEL");
    // QPointer turns null if the dialog is destroyed during exec. The later delete then deletes
    // nullptr, which does nothing.
    QPointer<PASSWORD_INPUT_DIALOG> prompt = new PASSWORD_INPUT_DIALOG(progress_window, write);
    prompt->setWindowModality(Qt::WindowModal);
    prompt->setWindowFlags((prompt->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
    QObject::connect(prompt, &PASSWORD_INPUT_DIALOG::Password_Set_Finish, [&answer](const QString &p) { answer = p; });
    prompt->exec();
    delete prompt;
    return answer;
}

Password_Asker *Password_Asker::Current()
{
    static Password_Asker prompt_asker;
    // The default asker is built on first use and serves whenever nothing is installed.
    return Installed_Asker ? Installed_Asker : &prompt_asker;
}

void Password_Asker::Install(Password_Asker *asker) { Installed_Asker = asker; }
