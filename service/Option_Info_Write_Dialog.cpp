/*
 * Writes a serial number and three hardware version numbers into the radio over the chosen cable
 * port, and keeps the dialog's settings in the BATCH_UPDATE/ group of Sys_Config. Each spin box,
 * the count-up box and the mode choice save all five values on every change. Settings_Guard keeps
 * the loading step from writing values back while they are only partly loaded. A 500 ms timer
 * refills the port list, and the write runs to its end inside on_pushButton_clicked, with Writing
 * keeping the window open meanwhile.
 */
#include "service/Option_Info_Write_Dialog.h"

#include "image/Sys_Config.h"
#include "service/Service_Port_Choice.h"
#include "service/core/Option_Info_Writer.h"
#include "service/core/Service_Secrets.h"
#include "ui_Option_Info_Write_Dialog.h"
#include "widgets/User_Asker.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QTimer>

namespace
{
const QString Group = QStringLiteral("BATCH_UPDATE/");
}

Option_Info_Write_Dialog::Option_Info_Write_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Option_Info_Write_Dialog)
{
    // Kept low while loading, because each setValue below fires a change slot. Without it, loading
    // HW_0 would save spinBox_2's default as HW_1 before HW_1 had been read.
    Settings_Guard = false;
    ui->setupUi(this);
    Port_Guard = false;

    ui->spinBox->setValue(Sys_Config::Int(Group + QStringLiteral("HW_0")));
    ui->spinBox_2->setValue(Sys_Config::Int(Group + QStringLiteral("HW_1")));
    ui->spinBox_3->setValue(Sys_Config::Int(Group + QStringLiteral("HW_2")));
    ui->checkBox->setChecked(Sys_Config::Bool(Group + QStringLiteral("AUTO_ADD_1")));
    ui->comboBox_2->setCurrentIndex(Sys_Config::Int(Group + QStringLiteral("SERIAL_NO_MODE")));
    // Applied explicitly, because setCurrentIndex emits no change signal when the stored index
    // equals the current one.
    Apply_Mode(ui->comboBox_2->currentIndex());

    Retry_Limit = Service_Link::Retry_Limit();
    Port_Timer = new QTimer(this);
    connect(Port_Timer, &QTimer::timeout, this, &Option_Info_Write_Dialog::timer_ComList_Check_UpDate);
    Port_Timer->start(500);
    Port_Guard = true;
    Settings_Guard = true;
}

Option_Info_Write_Dialog::~Option_Info_Write_Dialog() { delete ui; }

void Option_Info_Write_Dialog::Apply_Mode(int index)
{
    // Index 1 makes the serial text editable and shows the count-up box; any other index locks the
    // text.
    const bool custom = index == 1;
    ui->lineEdit->setReadOnly(!custom);
    ui->checkBox->setVisible(custom);
}

void Option_Info_Write_Dialog::Save_Option_Info_Settings()
{
    if (!Settings_Guard)
        return;
    Sys_Config::Set_Value(Group + QStringLiteral("HW_0"), ui->spinBox->value());
    Sys_Config::Set_Value(Group + QStringLiteral("HW_1"), ui->spinBox_2->value());
    Sys_Config::Set_Value(Group + QStringLiteral("HW_2"), ui->spinBox_3->value());
    Sys_Config::Set_Value(Group + QStringLiteral("AUTO_ADD_1"), ui->checkBox->isChecked());
    Sys_Config::Set_Value(Group + QStringLiteral("SERIAL_NO_MODE"), ui->comboBox_2->currentIndex());
}

void Option_Info_Write_Dialog::on_spinBox_valueChanged(int) { Save_Option_Info_Settings(); }
void Option_Info_Write_Dialog::on_spinBox_2_valueChanged(int) { Save_Option_Info_Settings(); }
void Option_Info_Write_Dialog::on_spinBox_3_valueChanged(int) { Save_Option_Info_Settings(); }
void Option_Info_Write_Dialog::on_checkBox_stateChanged(int) { Save_Option_Info_Settings(); }

void Option_Info_Write_Dialog::on_comboBox_2_currentIndexChanged(int index)
{
    Apply_Mode(index);
    Save_Option_Info_Settings();
}

void Option_Info_Write_Dialog::timer_ComList_Check_UpDate()
{
    if (!Port_Guard)
        return;
    Port_Guard = false;
    Service_Port_Choice::Refresh(ui->comboBox, this);
    Port_Guard = true;
}

void Option_Info_Write_Dialog::on_comboBox_currentTextChanged(const QString &)
{
    if (!Port_Guard || ui->comboBox->currentText().isEmpty())
        return;
    Port_Guard = false;
    Service_Port_Choice::Store(ui->comboBox->currentText());
    Port_Guard = true;
}

// A write that failed, or could not start, is told with the error icon and an OK button.
void Option_Info_Write_Dialog::Warn(const QString &text, QMessageBox::Icon icon)
{
    User_Asker::Current()->Message(this, icon, tr("出错"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void Option_Info_Write_Dialog::Set_Write_Widgets_Enabled(bool enabled)
{
    ui->pushButton->setEnabled(enabled);
    ui->spinBox->setEnabled(enabled);
    ui->spinBox_2->setEnabled(enabled);
    ui->spinBox_3->setEnabled(enabled);
}

void Option_Info_Write_Dialog::on_pushButton_clicked()
{
    // Any mode other than index 0 counts as custom for the write.
    const bool custom = ui->comboBox_2->currentIndex() != 0;
    // In automatic mode the number is built from the current date and time and shown before the
    // port check, so it is visible even if the write stops below.
    if (!custom)
        ui->lineEdit->setText(Option_Info_Frames::Auto_Serial_Number(QDateTime::currentDateTime()));
    // Set first; each early return below leaves it at Option_Info_Running for Last_Write_Result.
    Write_Result = Option_Info_Running;
    const QString port = ui->comboBox->currentText();
    if (port.isEmpty()) {
        Warn(tr("请选择正确的设备串口！"), QMessageBox::Warning);
        return;
    }
    // Without the setting, the warning names the missing key and no data reaches the radio.
    const std::optional<QByteArray> prefix = Service_Secrets::Write_Guard_Prefix();
    if (!prefix) {
        Warn(tr("缺少设置 %1，未向设备发送任何数据！")
                 .arg(Service_Secrets::Setting_Key("WRITE_GUARD_PREFIX")));
        return;
    }
    const QString frame = Option_Info_Frames::E8_Frame(Option_Info_Frames::E8_Payload(
        *prefix, custom, ui->lineEdit->text(), ui->spinBox->value(), ui->spinBox_2->value(), ui->spinBox_3->value()));

    // Both flags hold for the whole run; Run returns only when the write has ended, and its result
    // is kept in Write_Result.
    Port_Guard = false;
    Writing = true;
    Set_Write_Widgets_Enabled(false);
    Option_Info_Writer writer(Retry_Limit);
    Write_Result = writer.Run(port, frame);
    // The widgets are restored before the outcome is shown, so the message box opens over a usable
    // window.
    Set_Write_Widgets_Enabled(true);
    ui->pushButton->setFocus(Qt::OtherFocusReason);
    Writing = false;
    Port_Guard = true;

    switch (Write_Result) {
    case Option_Info_Confirmed:
        // Counted up only once the radio has confirmed the number it was given.
        if (custom && ui->checkBox->isChecked())
            ui->lineEdit->setText(Option_Info_Frames::Increment_Serial_Text(ui->lineEdit->text()));
        User_Asker::About(this, tr("成功"), tr("可选数据写入设备成功!"));
        break;
    case Option_Info_No_Cable: Warn(tr("设备未连接！")); break;
    case Option_Info_Port_Not_Open: Warn(tr("设备连接失败！")); break;
    case Option_Info_Unconfirmed: Warn(tr("设备未确认写入，可选数据写入失败！")); break;
    case Option_Info_Time_Out: Warn(tr("设备无应答，可选数据写入失败！")); break;
    // Any other result is reported as a general reply error.
    default: Warn(tr("设备应答错误，可选数据写入失败！")); break;
    }
}

// A write cannot be left half done: the window stays open until it ends.
void Option_Info_Write_Dialog::reject()
{
    if (!Writing)
        QDialog::reject();
}

void Option_Info_Write_Dialog::closeEvent(QCloseEvent *event)
{
    if (Writing)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
