/*
 * Shows and stores the GPS switch, the time zone and the satellite systems byte of
 * General_Settings_Block. The switch and the time zone go through a field table bound to two combo
 * boxes. The systems byte is decoded into bit flags that drive three check boxes and is encoded
 * back from them. Owned_Shared_Bytes reports the table's bytes plus the systems byte.
 * Keep_One_System ticks a box again when the user unticks the last ticked one, but not while a
 * load is setting the boxes.
 */
#include "features/GPS_FORM.h"

#include "features/Feature_Frame_Style.h"
#include "features/core/Gps_Settings.h"
#include "image/Image_Blocks.h"
#include "ui_GPS_FORM.h"
#include "widgets/Field_Binder.h"

#include <QDebug>

GPS_FORM::GPS_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::GPS_FORM)
{
    // The style walks the widgets that setupUi created, so it must run after it. The combos are
    // filled after retranslateUi so that their items take the current language.
    ui->setupUi(this);
    Apply_Feature_Frame_Style(this);
    ui->retranslateUi(this);
    Fill_Combo_Lists();
}

GPS_FORM::~GPS_FORM()
{
    delete ui;
}

const QList<Field> &GPS_FORM::Fields()
{
    // The table is built once, on the first call, and is shared by loading, storing and the
    // owned-byte map.
    static const QList<Field> fields = {
        Index_Field("comboBox_1", Gps::Switch_Offset),
        Index_Field("comboBox_3", Gps::Time_Zone_Offset),
    };
    return fields;
}

Owned_Byte_Map GPS_FORM::Owned_Shared_Bytes()
{
    QSet<int> owned = Owned_Bytes(Fields());
    owned.insert(Gps::Systems_Offset);
    return {{Memory_Map::General_Settings_Block.Addr, owned}};
}

void GPS_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    const Block_View block = Read_Block_View(image, Memory_Map::General_Settings_Block);
    // The boxes are set one after another; the at-least-one rule would tick a box the stored
    // set does not hold while the others still show the previous set.
    Is_Loading = true;
    Load_Fields(this, block, Fields());
    // The flags are tested with the Gps::*_System bits, so a byte that names no system leaves all
    // three boxes unticked.
    const int systems = Gps::Systems_From_Byte(block.Byte(Gps::Systems_Offset));
    qDebug() << "\033[32m[INFO] GPS_FORM::Set_Windows_Data_From_SP_Read:" << block.Byte(Gps::Systems_Offset) + 1
             << "\033[0m";
    ui->checkBox->setChecked(systems & Gps::Gps_System);
    ui->checkBox_2->setChecked(systems & Gps::BeiDou_System);
    ui->checkBox_3->setChecked(systems & Gps::Glonass_System);
    Is_Loading = false;
}

void GPS_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    Block_View block = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, block, Fields());
    // No system ticked (only after loading a byte that names none): the stored byte stays.
    const int stored = Gps::Byte_From_Systems(Checked_Systems());
    // A negative result from Byte_From_Systems means no system is ticked; the byte the image
    // already holds is then written back unchanged.
    if (stored >= 0)
        block.Set_Byte(Gps::Systems_Offset, stored);
    Write_Block_View(image, Memory_Map::General_Settings_Block, block);
}

void GPS_FORM::Language_Change()
{
    ui->retranslateUi(this);
    Fill_Combo_Lists();
}

void GPS_FORM::Fill_Combo_Lists()
{
    Switch_Item_List.clear();
    // The box is cleared before items are added, so a language change replaces the items instead
    // of appending a second set.
    ui->comboBox_1->clear();
    Switch_Item_List << tr("关闭") << tr("打开");
    ui->comboBox_1->addItems(Switch_Item_List);

    Time_Zone_Item_List = Gps::Time_Zone_Texts();
    ui->comboBox_3->clear();
    ui->comboBox_3->addItems(Time_Zone_Item_List);
}

int GPS_FORM::Checked_Systems() const
{
    return (ui->checkBox->isChecked() ? Gps::Gps_System : 0) | (ui->checkBox_2->isChecked() ? Gps::BeiDou_System : 0)
           | (ui->checkBox_3->isChecked() ? Gps::Glonass_System : 0);
}

void GPS_FORM::Keep_One_System(QCheckBox *box, bool checked)
{
    // Returns unless this toggle unticked the last ticked box. An untick while another box is
    // still ticked, a tick, or any toggle during a load leaves the boxes as they are.
    if (Is_Loading || checked || Checked_Systems() != 0)
        return;
    // This emits toggled(true), and that call returns at once because checked is true.
    box->setChecked(true);
}

void GPS_FORM::on_checkBox_toggled(bool checked) { Keep_One_System(ui->checkBox, checked); }
void GPS_FORM::on_checkBox_2_toggled(bool checked) { Keep_One_System(ui->checkBox_2, checked); }
void GPS_FORM::on_checkBox_3_toggled(bool checked) { Keep_One_System(ui->checkBox_3, checked); }
