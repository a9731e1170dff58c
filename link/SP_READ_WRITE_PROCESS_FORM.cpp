/*
 * The progress window wraps one CloneTransfer. The transfer's signals set the label and bar, its
 * password request is answered through Password_Asker, and its notices are passed on.
 * Set_Process_Status lets other long operations drive the same label and bar, and gives the event
 * loop a moment on each call.
 */
#include "link/SP_READ_WRITE_PROCESS_FORM.h"

#include "link/PASSWORD_INPUT_DIALOG.h"
#include "ui_SP_READ_WRITE_PROCESS_FORM.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

SP_READ_WRITE_PROCESS_FORM::SP_READ_WRITE_PROCESS_FORM(QWidget *parent, Clone_Direction direction)
    : QWidget(parent)
    , ui(new Ui::SP_READ_WRITE_PROCESS_FORM)
    , Clone(new CloneTransfer(direction, this))
{
    ui->setupUi(this);
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    if (direction == Clone_Direction::Write) {
        ui->label->setText(QStringLiteral("数据处理中:"));
        setWindowTitle(QStringLiteral("写频"));
    } else {
        setWindowTitle(QStringLiteral("读频"));
    }
    // Set_Progress_Value skips repeated values, and the cache starts equal to a first value of 0.
    Progress_Cache = 0;
    // The window is shown over a disabled main window, so it is disabled itself; its bar keeps
    // the enabled colours (white ground, purple percentage) rather than greying out.
    QPalette palette = ui->progressBar->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(85, 0, 255));
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(QPalette::Disabled, role, Qt::white);
    ui->progressBar->setPalette(palette);

    // This connects signal to signal, so the transfer's notices leave the window unchanged.
    connect(Clone, &CloneTransfer::Clone_Read_Write_Notice, this, &SP_READ_WRITE_PROCESS_FORM::Clone_Read_Write_Notice);
    connect(Clone, &CloneTransfer::Status_Label_Changed, this, &SP_READ_WRITE_PROCESS_FORM::Set_Label);
    connect(Clone, &CloneTransfer::Progress_Changed, this, &SP_READ_WRITE_PROCESS_FORM::Set_Progress_Value);
    connect(Clone, &CloneTransfer::Password_Requested, this, &SP_READ_WRITE_PROCESS_FORM::Ask_Password);
}

SP_READ_WRITE_PROCESS_FORM::~SP_READ_WRITE_PROCESS_FORM() { delete ui; }

Clone_Process_Status SP_READ_WRITE_PROCESS_FORM::Clone_Process_Run(QString port_name, int baud_rate)
{
    return Clone->Clone_Process_Run(port_name, baud_rate);
}

void SP_READ_WRITE_PROCESS_FORM::Load_Clone_Settings() { Clone->Load_Clone_Settings(); }

void SP_READ_WRITE_PROCESS_FORM::Set_Progress_Value(int value)
{
    // Only the low 8 bits count: 300 shows as 44. The transfer already masks its percentage to 8
    // bits.
    const quint8 progress = quint8(value);
    if (progress == Progress_Cache)
        return;
    Progress_Cache = progress;
    ui->progressBar->setValue(progress);
}

void SP_READ_WRITE_PROCESS_FORM::Set_Label(const QString &text) { ui->label->setText(text); }

void SP_READ_WRITE_PROCESS_FORM::Set_Process_Status(QString Status, int ProcessBar_Value)
{
    Set_Progress_Value(ProcessBar_Value);
    ui->label->setText(Status);
    // Paints the change without taking user input, then spins a nested loop for about a
    // millisecond so timers and queued calls can run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QEventLoop settle;
    QTimer::singleShot(1, &settle, &QEventLoop::quit);
    settle.exec();
}

void SP_READ_WRITE_PROCESS_FORM::Ask_Password(Clone_Direction direction)
{
    // The asker blocks until it has an answer, and the answer goes straight back to the transfer,
    // where "USER CANCEL" ends the run.
    Password_Input_Get(Password_Asker::Current()->Ask_Password(this, direction == Clone_Direction::Write));
}

void SP_READ_WRITE_PROCESS_FORM::Password_Input_Get(QString Password) { Clone->Password_Input_Get(Password); }
