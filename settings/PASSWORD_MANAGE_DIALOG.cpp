/*
 * Edits the read and write protection held in General_Settings_Block through a two-page dialog.
 * Each password row is a check box, an edit and an eye button, bundled by Read_Row or Write_Row so
 * that one set of static helpers serves both rows. Loading fills Committed from the image and
 * shows it. Storing encodes the controls over the image's block and moves Committed only when the
 * write lands. reject shows Committed again.
 */
#include "settings/PASSWORD_MANAGE_DIALOG.h"
#include "ui_PASSWORD_MANAGE_DIALOG.h"

#include "widgets/Rounded_Mask.h"
#include "image/Image_Blocks.h"

#include <QIcon>
#include <QRegularExpressionValidator>

namespace
{
const char kEye_On[] = ":/ICON/ICON/Eye_On.png";
const char kEye_Off[] = ":/ICON/ICON/Eye_Off.png";
const char kEnabled_Edit[] = "background-color:rgb(255,255,255);";
const char kDisabled_Edit[] = "background-color:rgba(76,76,76,127);";
}

PASSWORD_MANAGE_DIALOG::PASSWORD_MANAGE_DIALOG(QWidget *parent, bool open_change_page)
    : QDialog(parent)
    , ui(new Ui::PASSWORD_MANAGE_DIALOG)
{
    ui->setupUi(this);
    // Letters and digits only: the validator matches the pattern against the whole text, so a
    // typed space or symbol is refused.
    const QRegularExpression pattern(QStringLiteral("[a-zA-Z0-9]+$"));
    ui->lineEdit_3->setValidator(new QRegularExpressionValidator(pattern, ui->lineEdit_3));
    ui->lineEdit_4->setValidator(new QRegularExpressionValidator(pattern, ui->lineEdit_4));
    ui->stackedWidget->setCurrentIndex(open_change_page ? 1 : 0);
    // The mask is set after the height so that its rounded outline follows the final size.
    setFixedHeight(open_change_page ? 192 : 180);
    Set_Rounded_Mask(this);
    ui->pushButton_5->setIcon(QIcon(QString::fromLatin1(kEye_Off)));
    ui->pushButton_6->setIcon(QIcon(QString::fromLatin1(kEye_Off)));
    // Brings each edit's enabled state, colour and eye button in line with its check box's initial
    // state; the argument is unused.
    on_checkBox_stateChanged(0);
    on_checkBox_2_stateChanged(0);
}

PASSWORD_MANAGE_DIALOG::~PASSWORD_MANAGE_DIALOG() { delete ui; }

Owned_Byte_Map PASSWORD_MANAGE_DIALOG::Owned_Shared_Bytes()
{
    return {{Memory_Map::General_Settings_Block.Addr, Protection_Codec::Owned_Offsets()}};
}

PASSWORD_MANAGE_DIALOG::Password_Row PASSWORD_MANAGE_DIALOG::Read_Row()
{
    return {ui->checkBox, ui->lineEdit_3, ui->pushButton_6, &Read_Password_Shown};
}

PASSWORD_MANAGE_DIALOG::Password_Row PASSWORD_MANAGE_DIALOG::Write_Row()
{
    return {ui->checkBox_2, ui->lineEdit_4, ui->pushButton_5, &Write_Password_Shown};
}

void PASSWORD_MANAGE_DIALOG::Hide_Password(const Password_Row &row)
{
    *row.Shown = false;
    row.Edit->setEchoMode(QLineEdit::Password);
    row.Eye->setIcon(QIcon(QString::fromLatin1(kEye_Off)));
}

void PASSWORD_MANAGE_DIALOG::Toggle_Password(const Password_Row &row)
{
    if (*row.Shown) {
        Hide_Password(row);
        return;
    }
    *row.Shown = true;
    row.Edit->setEchoMode(QLineEdit::Normal);
    row.Eye->setIcon(QIcon(QString::fromLatin1(kEye_On)));
}

void PASSWORD_MANAGE_DIALOG::Update_Row_State(const Password_Row &row)
{
    // An unchecked row disables and greys its edit and hides its eye, so a password can show in
    // clear only while its protection is on.
    const bool on = row.Box->isChecked();
    row.Edit->setEnabled(on);
    row.Edit->setStyleSheet(QString::fromLatin1(on ? kEnabled_Edit : kDisabled_Edit));
    row.Eye->setVisible(on);
    Hide_Password(row);  // the edit keeps its text either way
}

void PASSWORD_MANAGE_DIALOG::Show_Values(const Protection_Values &values)
{
    ui->checkBox->setChecked(values.Read_Protect);
    ui->checkBox_2->setChecked(values.Write_Protect);
    ui->lineEdit_3->setText(values.Read_Password);
    ui->lineEdit_4->setText(values.Write_Password);
    // setChecked fires the row handlers only when the state changes, so both passwords are masked
    // here explicitly after every load or cancel.
    Hide_Password(Read_Row());
    Hide_Password(Write_Row());
}

Protection_Values PASSWORD_MANAGE_DIALOG::Values() const
{
    Protection_Values values = Committed;  // keeps the stored bytes for unedited passwords
    values.Read_Protect = ui->checkBox->isChecked();
    values.Write_Protect = ui->checkBox_2->isChecked();
    values.Read_Password = ui->lineEdit_3->text();
    values.Write_Password = ui->lineEdit_4->text();
    return values;
}

void PASSWORD_MANAGE_DIALOG::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    Committed = Protection_Codec::Read(Read_Block_View(image, Memory_Map::General_Settings_Block));
    Show_Values(Committed);
}

void PASSWORD_MANAGE_DIALOG::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // Only the codec's fields are overwritten in the block read from the image, so bytes owned by
    // other pages go back unchanged.
    Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Protection_Codec::Write(view, Values());
    // Committed is what the image holds: it moves only when the store landed.
    if (Write_Block_View(image, Memory_Map::General_Settings_Block, view))
        Committed = Protection_Codec::Read(view);
}

void PASSWORD_MANAGE_DIALOG::Language_Change()
{
    // The form's texts only: the passwords stay in their edits.
    ui->retranslateUi(this);
    // Re-running the mode handler restores label_4's mode text after retranslateUi, for the mode
    // the combo box still shows.
    on_comboBox_1_currentIndexChanged(ui->comboBox_1->currentIndex());
}

void PASSWORD_MANAGE_DIALOG::reject()
{
    // Escape and closing the window also end in reject, so every way out except OK puts the
    // controls back to Committed.
    Show_Values(Committed);
    QDialog::reject();
}

void PASSWORD_MANAGE_DIALOG::on_pushButton_2_clicked() { reject(); }

void PASSWORD_MANAGE_DIALOG::on_pushButton_4_clicked() { reject(); }

void PASSWORD_MANAGE_DIALOG::on_comboBox_1_currentIndexChanged(int index)
{
    const bool change = index == 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->label_18), static_cast<QWidget *>(ui->lineEdit_7),
                       static_cast<QWidget *>(ui->line_9), static_cast<QWidget *>(ui->label_19),
                       static_cast<QWidget *>(ui->lineEdit_8), static_cast<QWidget *>(ui->line_8)})
        w->setVisible(change);
    if (ui->stackedWidget->currentIndex() == 1) {
        // Only the change page resizes: there, index 1 gives 132 and index 0 gives 192, and the
        // mask follows each new height.
        setFixedHeight(change ? 192 : 132);
        Set_Rounded_Mask(this);
    }
    ui->label_4->setText(change ? tr("|修改密码|") : tr("|清空密码|"));
}

void PASSWORD_MANAGE_DIALOG::on_checkBox_stateChanged(int) { Update_Row_State(Read_Row()); }

void PASSWORD_MANAGE_DIALOG::on_checkBox_2_stateChanged(int) { Update_Row_State(Write_Row()); }

void PASSWORD_MANAGE_DIALOG::on_pushButton_6_clicked() { Toggle_Password(Read_Row()); }

void PASSWORD_MANAGE_DIALOG::on_pushButton_5_clicked() { Toggle_Password(Write_Row()); }

void PASSWORD_MANAGE_DIALOG::on_pushButton_clicked()
{
    emit Save_Windows_Data();
    accept();
}
