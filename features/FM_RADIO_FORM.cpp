/*
 * Edits the FM radio page, which has three parts. The first is an on/off switch in
 * General_Settings_Block. The second is the frequency/channel mode and a four-byte VFO frequency
 * in Radio_State_Block. The third is a set of presets, each a frequency edit and a name edit,
 * stored in a record block with a presence bitmap. Loading and storing handle each block
 * separately, and storing rereads every block, changes only this page's bytes and writes it back.
 * The bitmap travels as hex text in FM_Radio_CH_Present_Hex, which each preset decode reads and
 * each preset encode reads and replaces in turn. The editing-finished handlers keep a preset's
 * frequency and name either both filled or both empty.
 */
#include "features/FM_RADIO_FORM.h"

#include "features/Feature_Frame_Style.h"
#include "widgets/Settings_Frame.h"
#include "features/core/Fm_Radio_Codec.h"
#include "image/Image_Blocks.h"
#include "ui_FM_RADIO_FORM.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"

namespace
{
// Each offset is relative to the block named beside it.
constexpr int kSwitch_Offset = 4;  // General_Settings_Block
constexpr int kMode_Offset = 9;    // Radio_State_Block: 5 frequency mode, 6 channel mode
constexpr int kVfo_Offset = 18;    // Radio_State_Block, 4 bytes

const QList<Field> &General_Fields()
{
    static const QList<Field> fields = {Index_Field("comboBox_1", kSwitch_Offset)};
    return fields;
}

// A frequency edit takes digits and one point, and a click into it selects the value shown, so
// typing replaces it; numbers out of range are still brought into range when the edit ends.
void Set_Freq_Entry(QLineEdit *edit)
{
    // The validator is created with the edit as its parent.
    edit->setValidator(new MhzTextValidator(edit));
    Select_All_On_Click_Focus(edit);
}

const QList<Field> &State_Fields()
{
    static const QList<Field> fields = {Index_Field("comboBox_2", kMode_Offset, 6, -1, 5)};
    return fields;
}
}  // namespace

FM_RADIO_FORM::FM_RADIO_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::FM_RADIO_FORM)
{
    ui->setupUi(this);
    Apply_Feature_Frame_Style(this);
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    // Each lambda captures its own preset's edits and default name, so one pair of handlers serves
    // every preset.
    for (int n = 0; n < Fm_Radio::Preset_Count; ++n) {
        QLineEdit *freq = Freq_Edit(n);
        QLineEdit *name = Name_Edit(n);
        const QString default_name = Fm_Radio::Default_Preset_Name(n);
        Set_Text_Rule(name, new Utf8ByteLimitValidator(Fm_Radio::Name_Bytes, name));
        freq->setClearButtonEnabled(false);
        // With input methods off, the frequency edits take keystrokes directly.
        freq->setAttribute(Qt::WA_InputMethodEnabled, false);
        Set_Freq_Entry(freq);
        connect(freq, &QLineEdit::editingFinished, this,
                [this, freq, name, default_name] { Freq_lineEdit_editingFinished(freq, name, default_name); });
        connect(name, &QLineEdit::editingFinished, this,
                [this, freq, name, default_name] { Name_lineEdit_editingFinished(freq, name, default_name); });
    }
    ui->lineEdit_65->setAttribute(Qt::WA_InputMethodEnabled, false);
    Set_Freq_Entry(ui->lineEdit_65);
    ui->retranslateUi(this);
    Fill_Combo_Lists();
}

FM_RADIO_FORM::~FM_RADIO_FORM()
{
    delete ui;
}

QLineEdit *FM_RADIO_FORM::Freq_Edit(int preset) const
{
    // Preset n's frequency edit is lineEdit_(2n+2): preset 0 gives lineEdit_2, preset 3 gives
    // lineEdit_8.
    return findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(2 * preset + 2));
}

QLineEdit *FM_RADIO_FORM::Name_Edit(int preset) const
{
    // Preset n's name edit is lineEdit_(2n+1), except preset 0, which uses lineEdit. For example,
    // preset 2 gives lineEdit_5.
    return preset == 0 ? ui->lineEdit : findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(2 * preset + 1));
}

Owned_Byte_Map FM_RADIO_FORM::Owned_Shared_Bytes()
{
    QSet<int> state = Owned_Bytes(State_Fields());
    // This adds the four VFO bytes, 18 to 21, to the bytes claimed by the mode field.
    Add_Owned_Range(state, kVfo_Offset, kVfo_Offset + 3);
    return {{Memory_Map::General_Settings_Block.Addr, Owned_Bytes(General_Fields())},
            {Memory_Map::Radio_State_Block.Addr, state}};
}

void FM_RADIO_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    Load_Fields(this, Read_Block_View(image, Memory_Map::General_Settings_Block), General_Fields());
    const Block_View state = Read_Block_View(image, Memory_Map::Radio_State_Block);
    Load_Fields(this, state, State_Fields());
    ui->lineEdit_65->setText(Fm_Radio::Vfo_Freq_Text(Fm_Radio::Read_Freq_Hz(state, kVfo_Offset)));

    // The bitmap must be loaded before the presets are decoded, since each decode reads
    // FM_Radio_CH_Present_Hex.
    FM_Radio_CH_Present_Hex = Read_Block_View(image, Memory_Map::FM_Radio_CH_Present_Bitmap).Hex();
    // These records are kept and passed to every later preset encode.
    Loaded_Records = Read_Block_View(image, Memory_Map::FM_Radio_CH_Records);
    for (int n = 0; n < Fm_Radio::Preset_Count; ++n)
        Decoder_FM_Radio_One_CH(Freq_Edit(n), Name_Edit(n), n, Loaded_Records);
}

void FM_RADIO_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    Block_View general = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, general, General_Fields());
    Write_Block_View(image, Memory_Map::General_Settings_Block, general);

    Block_View state = Read_Block_View(image, Memory_Map::Radio_State_Block);
    Store_Fields(this, state, State_Fields());
    // The VFO text is first brought into its rule's shape and shown, so the four bytes stored
    // match what the page displays.
    Replace_Text_As_Undo_Step(ui->lineEdit_65, Fm_Radio::Vfo_Freq_Rule(ui->lineEdit_65->text()));
    state.Set_Uint(kVfo_Offset, 4, Fm_Radio::Freq_Text_To_Hz(ui->lineEdit_65->text()));
    Write_Block_View(image, Memory_Map::Radio_State_Block, state);

    // Read again so that bitmap bytes 4..7, and changes made since the load, survive.
    FM_Radio_CH_Present_Hex = Read_Block_View(image, Memory_Map::FM_Radio_CH_Present_Bitmap).Hex();
    Block_View records = Read_Block_View(image, Memory_Map::FM_Radio_CH_Records);
    // Each encode updates FM_Radio_CH_Present_Hex, so the bitmap is written only after the last
    // preset.
    for (int n = 0; n < Fm_Radio::Preset_Count; ++n)
        Encoder_FM_Radio_One_CH(Freq_Edit(n), Name_Edit(n), n, records);
    Write_Block_View(image, Memory_Map::FM_Radio_CH_Records, records);
    Write_Block_View(image, Memory_Map::FM_Radio_CH_Present_Bitmap, Block_View(FM_Radio_CH_Present_Hex));
}

void FM_RADIO_FORM::Decoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                            const Block_View &records)
{
    const Fm_Radio::Preset preset =
        Fm_Radio::Decode_Preset(records, Block_View(FM_Radio_CH_Present_Hex), CH_Num);
    Freq_Line_Edit->setText(preset.Freq);
    Show_Loaded_Text(Name_Line_Eidit, preset.Name);
}

void FM_RADIO_FORM::Encoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                            Block_View &records)
{
    // A text still being edited is stored in the shape its editing rule would give it, and the
    // page shows what was stored, each change an undo step of its own.
    const bool name_edited = Text_Edited_Since_Load(Name_Line_Eidit);
    const Fm_Radio::Preset preset =
        Fm_Radio::Complete_Preset({Freq_Line_Edit->text(), Text_To_Store(Name_Line_Eidit)}, CH_Num);
    Replace_Text_As_Undo_Step(Freq_Line_Edit, preset.Freq);
    Replace_Text_As_Undo_Step(Name_Line_Eidit, preset.Name);
    // The bitmap is rebuilt from hex and saved back, so the next preset's encode sees this
    // preset's change.
    Block_View bitmap(FM_Radio_CH_Present_Hex);
    Fm_Radio::Encode_Preset(records, bitmap, CH_Num, preset, name_edited, &Loaded_Records);
    FM_Radio_CH_Present_Hex = bitmap.Hex();
}

void FM_RADIO_FORM::Language_Change()
{
    ui->retranslateUi(this);
    Fill_Combo_Lists();
}

void FM_RADIO_FORM::Fill_Combo_Lists()
{
    Switch_Item_List.clear();
    ui->comboBox_1->clear();
    Mode_Item_List.clear();
    ui->comboBox_2->clear();
    // The lists are rebuilt in the current language and keep the item order that the stored
    // indexes rely on.
    Switch_Item_List << tr("关闭") << tr("打开");
    Mode_Item_List << tr("频率模式") << tr("信道模式");
    ui->comboBox_1->addItems(Switch_Item_List);
    ui->comboBox_2->addItems(Mode_Item_List);
}

void FM_RADIO_FORM::Freq_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit,
                                                  const QString &New_Name)
{
    // An empty frequency empties the preset, so its name is cleared too.
    if (Freq_Line_Edit->text().isEmpty()) {
        Name_Line_Edit->clear();
        return;
    }
    Freq_Line_Edit->setText(Fm_Radio::Normalise_Freq_Text(Freq_Line_Edit->text()));
    // A frequency without a name gets the preset's default name.
    if (Name_Line_Edit->text().isEmpty())
        Name_Line_Edit->setText(New_Name);
}

void FM_RADIO_FORM::Name_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit,
                                                  const QString &)
{
    if (!Name_Line_Edit->text().isEmpty()) {
        // A name without a frequency gets the default VFO frequency, and an emptied name clears
        // the frequency.
        if (Freq_Line_Edit->text().isEmpty())
            Freq_Line_Edit->setText(QString::fromLatin1(Fm_Radio::Vfo_Default_Text()));
    } else if (!Freq_Line_Edit->text().isEmpty()) {
        Freq_Line_Edit->clear();
    }
}

void FM_RADIO_FORM::on_lineEdit_65_editingFinished()
{
    // The VFO edit is brought into shape as soon as editing ends, not only when the page is
    // stored.
    ui->lineEdit_65->setText(Fm_Radio::Vfo_Freq_Rule(ui->lineEdit_65->text()));
}
