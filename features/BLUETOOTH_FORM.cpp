/*
 * Binds the Bluetooth page to six bytes of General_Settings_Block, one combo box per byte, through
 * the single field table in Fields(). Loading copies the block into the boxes. Storing reads the
 * block, overwrites those bytes from the boxes and writes it back. Owned_Shared_Bytes derives the
 * bytes this page claims in that block from the same table. The combo lists are rebuilt on
 * construction and on each language change, so the texts follow the language while the stored item
 * positions stay the same.
 */
#include "features/BLUETOOTH_FORM.h"

#include "features/Feature_Frame_Style.h"
#include "image/Image_Blocks.h"
#include "ui_BLUETOOTH_FORM.h"
#include "widgets/Field_Binder.h"

BLUETOOTH_FORM::BLUETOOTH_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::BLUETOOTH_FORM)
{
    ui->setupUi(this);
    Apply_Feature_Frame_Style(this);
    ui->retranslateUi(this);
    // The items are filled in code after retranslation, so their texts come from tr() in the
    // current language.
    Fill_Combo_Lists();
}

BLUETOOTH_FORM::~BLUETOOTH_FORM()
{
    delete ui;
}

// The byte order is not the order of the rows on the page.
const QList<Field> &BLUETOOTH_FORM::Fields()
{
    // Built once on first call and shared by load, store and Owned_Shared_Bytes.
    static const QList<Field> fields = {
        Index_Field("comboBox_0", 64),        // switch
        Index_Field("comboBox_2", 65),        // local microphone
        Index_Field("comboBox_1", 66),        // local speaker
        Index_Field("comboBox_4", 67),        // Bluetooth microphone gain
        Index_Field("comboBox_3", 68),        // Bluetooth speaker gain
        Index_Field("comboBox_5", 69, 1, 0),  // mode: anything but slave shows host
    };
    return fields;
}

Owned_Byte_Map BLUETOOTH_FORM::Owned_Shared_Bytes()
{
    // The claimed bytes are keyed by the block's address.
    return {{Memory_Map::General_Settings_Block.Addr, Owned_Bytes(Fields())}};
}

void BLUETOOTH_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    Load_Fields(this, Read_Block_View(image, Memory_Map::General_Settings_Block), Fields());
}

void BLUETOOTH_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // The whole block is read first so that bytes outside these six fields keep their current
    // values when it is written back.
    Block_View block = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, block, Fields());
    Write_Block_View(image, Memory_Map::General_Settings_Block, block);
}

void BLUETOOTH_FORM::Language_Change()
{
    ui->retranslateUi(this);
    Fill_Combo_Lists();
}

void BLUETOOTH_FORM::Fill_Combo_Lists()
{
    Switch_Item_List.clear();
    Switch_Item_List << tr("关闭") << tr("打开");
    // The switch and both local audio boxes share one two-item list; clearing each box first keeps
    // a language change from appending duplicates.
    for (QComboBox *box : {ui->comboBox_0, ui->comboBox_1, ui->comboBox_2}) {
        box->clear();
        box->addItems(Switch_Item_List);
    }
    // Both gain boxes get the same eight levels but are kept in separate member lists.
    const QStringList gains = {tr("1级"), tr("2级"), tr("3级"), tr("4级"), tr("5级"), tr("6级"), tr("7级"), tr("8级")};
    Mic_Gain_Item_List = gains;
    ui->comboBox_4->clear();
    ui->comboBox_4->addItems(Mic_Gain_Item_List);
    Speaker_Gain_Item_List = gains;
    ui->comboBox_3->clear();
    ui->comboBox_3->addItems(Speaker_Gain_Item_List);
    Mode_Item_List.clear();
    Mode_Item_List << tr("主机模式") << tr("从机模式");
    ui->comboBox_5->clear();
    ui->comboBox_5->addItems(Mode_Item_List);
}
