/*
 * Maps each programmable key press, the key lock settings and the band-mode work modes between
 * this page's controls and single bytes of General_Settings_Block. Key_Boxes and Kept_Codes run in
 * parallel, one entry per key row, and Key_Code prefers a kept code to the box's choice. Language
 * and flag changes rebuild every list, so both run Save_Choices, Fill_Combo_Lists and
 * Restore_Choices to carry the choices across the refill. The band-mode check boxes go through
 * Band_Mode_Mask, which only Set_Band_Mode_Mask and Apply_Function_Flags change.
 */
#include "settings/SHORTCUTS_SETTING_FORM.h"
#include "ui_SHORTCUTS_SETTING_FORM.h"

#include "image/Image_Blocks.h"
#include "widgets/Field_Binder.h"
#include "widgets/Settings_Frame.h"

#include <QCoreApplication>

namespace
{
QString Tr(const char *source) { return QCoreApplication::translate(Key_Functions::kContext, source); }

void Fill_Box(QComboBox *box, const QList<const char *> &sources)
{
    for (const char *source : sources)
        box->addItem(Tr(source));
}
}

SHORTCUTS_SETTING_FORM::SHORTCUTS_SETTING_FORM(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SHORTCUTS_SETTING_FORM)
{
    ui->setupUi(this);
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    for (const Key_Row &row : Key_Functions::Key_Rows()) {
        auto *box = findChild<QComboBox *>(QLatin1String(row.Combo));
        // The index is captured by value so that each lambda clears its own row's kept code.
        const int index = int(Key_Boxes.size());
        Key_Boxes.append(box);
        Kept_Codes.append(-1);
        // A choice the user makes replaces whatever code was kept for the row.
        connect(box, &QComboBox::activated, this, [this, index] { Kept_Codes[index] = -1; });
    }
    Flags = Function_Flags_From_Settings();
    Apply_Band_Mode_Availability();
    // Language_Change makes the first fill; the lock boxes then start on their first item, and the
    // band-mode boxes start on the default mask 0x0F less any unavailable modes.
    Language_Change();
}

SHORTCUTS_SETTING_FORM::~SHORTCUTS_SETTING_FORM() { delete ui; }

Owned_Byte_Map SHORTCUTS_SETTING_FORM::Owned_Shared_Bytes()
{
    return {{Memory_Map::General_Settings_Block.Addr, Key_Functions::Owned_Offsets()}};
}

void SHORTCUTS_SETTING_FORM::Fill_Combo_Lists()
{
    for (int row = 0; row < Key_Boxes.size(); ++row) {
        QComboBox *box = Key_Boxes[row];
        const Key_Press press = Key_Functions::Key_Rows()[row].Press;
        box->clear();
        // Items carry their code as data, so lookups go by code rather than position, and a hidden
        // function shifts no other entry's stored value.
        for (int code : Key_Functions::Shown_Codes(press, Flags))
            box->addItem(Tr(Key_Functions::Source_Text(press, code)), code);
    }
    for (QComboBox *box : Lock_Boxes())
        box->clear();
    Fill_Box(ui->comboBox_7, Key_Functions::Auto_Lock_Sources());
    Fill_Box(ui->comboBox_9, Key_Functions::Lock_Type_Sources());
    Fill_Box(ui->comboBox_8, Key_Functions::Lock_Delay_Sources());
}

void SHORTCUTS_SETTING_FORM::Show_Key_Function(int row, int code)
{
    QComboBox *box = Key_Boxes[row];
    const int index = box->findData(code);
    // A code the box does not offer is kept and the row shows none; for example, a stored function
    // that the current flags hide is written back as it was.
    Kept_Codes[row] = index < 0 ? code : -1;
    box->setCurrentIndex(index < 0 ? box->findData(Key_Functions::kNone_Code) : index);
}

int SHORTCUTS_SETTING_FORM::Key_Code(int row) const
{
    return Kept_Codes[row] >= 0 ? Kept_Codes[row] : Current_Combo_Code(Key_Boxes[row]);
}

QList<int> SHORTCUTS_SETTING_FORM::Key_Codes() const
{
    QList<int> codes;
    for (int row = 0; row < Key_Boxes.size(); ++row)
        codes.append(Key_Code(row));
    return codes;
}

void SHORTCUTS_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    const Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    const QList<Key_Row> &rows = Key_Functions::Key_Rows();
    for (int row = 0; row < rows.size(); ++row)
        Show_Key_Function(row, view.Byte(rows[row].Offset));
    Load_Fields(this, view, Key_Functions::Lock_Fields());
    Set_Band_Mode_Mask(Key_Functions::Band_Mode_Mask_From_Stored(view.Byte(Key_Functions::kBand_Mode_Offset)));
}

void SHORTCUTS_SETTING_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    const QList<Key_Row> &rows = Key_Functions::Key_Rows();
    for (int row = 0; row < rows.size(); ++row)
        if (const int code = Key_Code(row); code >= 0)
            view.Set_Byte(rows[row].Offset, code);
    Store_Fields(this, view, Key_Functions::Lock_Fields());
    view.Set_Byte(Key_Functions::kBand_Mode_Offset, Get_Band_Mode_Mask());
    Write_Block_View(image, Memory_Map::General_Settings_Block, view);
}

SHORTCUTS_SETTING_FORM::Choices SHORTCUTS_SETTING_FORM::Save_Choices() const
{
    Choices saved;
    saved.Keys = Key_Codes();
    for (QComboBox *box : Lock_Boxes())  // a box not filled yet starts on its first item
        saved.Locks.append(box->count() ? box->currentIndex() : 0);
    return saved;
}

void SHORTCUTS_SETTING_FORM::Restore_Choices(const Choices &saved)
{
    for (int row = 0; row < saved.Keys.size(); ++row)
        Show_Key_Function(row, qMax(saved.Keys[row], Key_Functions::kNone_Code));
    const QList<QComboBox *> boxes = Lock_Boxes();
    for (int i = 0; i < boxes.size(); ++i)  // a lock row without a choice stays without one
        boxes[i]->setCurrentIndex(saved.Locks[i] < boxes[i]->count() ? saved.Locks[i] : -1);
}

QList<QComboBox *> SHORTCUTS_SETTING_FORM::Lock_Boxes() const { return {ui->comboBox_7, ui->comboBox_9, ui->comboBox_8}; }

void SHORTCUTS_SETTING_FORM::Language_Change()
{
    const Choices saved = Save_Choices();
    ui->retranslateUi(this);
    Fill_Combo_Lists();
    Restore_Choices(saved);
    // Resets the band-mode boxes from Band_Mode_Mask, the mask last loaded or captured by
    // Apply_Function_Flags.
    Set_Band_Mode_Mask(Band_Mode_Mask);
}

void SHORTCUTS_SETTING_FORM::Apply_Function_Flags(bool GPS, bool BT, bool WX, bool FM_RADIO, bool SCRAMBLE, bool VFO,
                                                  bool NOISE_CANCEL)
{
    Apply_Function_Flags(Function_Flags{GPS, BT, WX, FM_RADIO, SCRAMBLE, VFO, NOISE_CANCEL});
}

void SHORTCUTS_SETTING_FORM::Apply_Function_Flags(const Function_Flags &flags)
{
    // Choices are carried over, so a store before the next load loses nothing.
    const Choices saved = Save_Choices();
    Flags = flags;
    Apply_Band_Mode_Availability();
    // Captured after unavailable modes were unticked, so the mask holds only bits the new flags
    // allow.
    Band_Mode_Mask = Get_Band_Mode_Mask();
    Fill_Combo_Lists();
    // Restoring re-runs Show_Key_Function for each row: a code the new flags hide becomes kept,
    // and a kept code that is now offered is selected again.
    Restore_Choices(saved);
}

void SHORTCUTS_SETTING_FORM::Apply_Band_Mode_Availability()
{
    ui->checkBox_band_mode_vfo->setEnabled(Flags.VFO);
    ui->checkBox_band_mode_wx->setEnabled(Flags.WX);
    if (!Flags.VFO)
        ui->checkBox_band_mode_vfo->setChecked(false);
    if (!Flags.WX)
        ui->checkBox_band_mode_wx->setChecked(false);
}

void SHORTCUTS_SETTING_FORM::Set_Band_Mode_Mask(int mask)
{
    // Bits are 0x01 memory, 0x02 VFO, 0x04 call and 0x08 WX; for example, 0x0B with VFO off ticks
    // memory and, if WX is on, WX, while the mask keeps its 0x02 bit.
    Band_Mode_Mask = quint8(mask & 0x0F);
    ui->checkBox_band_mode_memory->setChecked(Band_Mode_Mask & 0x01);
    ui->checkBox_band_mode_vfo->setChecked(Flags.VFO && (Band_Mode_Mask & 0x02));
    ui->checkBox_band_mode_call->setChecked(Band_Mode_Mask & 0x04);
    ui->checkBox_band_mode_wx->setChecked(Flags.WX && (Band_Mode_Mask & 0x08));
}

quint8 SHORTCUTS_SETTING_FORM::Get_Band_Mode_Mask() const
{
    const quint8 ticked = quint8((ui->checkBox_band_mode_memory->isChecked() ? 0x01 : 0)
                                 | (ui->checkBox_band_mode_vfo->isChecked() ? 0x02 : 0)
                                 | (ui->checkBox_band_mode_call->isChecked() ? 0x04 : 0)
                                 | (ui->checkBox_band_mode_wx->isChecked() ? 0x08 : 0));
    // A ticked box for an unavailable mode adds nothing, because the result is limited to
    // Band_Modes_Available.
    return ticked & Key_Functions::Band_Modes_Available(Flags);
}
