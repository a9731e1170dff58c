/*
 * Builds the sound rows from the Form_Spec table and moves them to and from fields of
 * General_Settings_Block. Construction keeps two of the group gaps that Build_Settings_Rows
 * returns, so hiding a group also closes the space next to it. Flags.NOISE_CANCEL decides whether
 * the noise-reduction group is shown and which of the two VOX caption sets the VOX group wears.
 * Language_Change retranslates the generated form and the built rows, then reapplies the VOX
 * captions and refills the combo lists, keeping the gain choices.
 */
#include "settings/SOUNDS_SETTING_FORM.h"

#include "image/Image_Blocks.h"
#include "settings/Settings_Form_Rows.h"
#include "pages/Function_Flags.h"
#include "settings/core/Sound_Settings.h"
#include "ui_SOUNDS_SETTING_FORM.h"
#include "widgets/Field_Binder.h"
#include "widgets/Settings_Frame.h"

#include <QComboBox>
#include <QLabel>

namespace
{
using namespace Sound_Settings;

// Indices into the gaps Build_Settings_Rows returns, one per group counted across both columns: 0
// follows the first column's first group, and 3 follows the second column's first group, the VOX
// group, which sits just above the noise-reduction group.
constexpr int kVoice_Group = 0;  // in table order
constexpr int kVox_Group = 3;

const Settings_Form_Spec &Form_Spec()
{
    // Every widget is created under the names given here, and the widget lists below and the VOX
    // labels look them up by those names. The last group carries the join flag, so it shares the
    // noise-reduction group's layout and the gap after that group sits inside it. The single
    // widths entry serves every group.
    static const Settings_Form_Spec spec{
        kContext,
        {
            {"verticalLayout",
             {
                 {"verticalLayout_5", "label_3", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『语音报号』"), "line_13",
                  {
                      {"horizontalLayout_3", "label_9", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "报号音开关"), "checkBox_2", Row_Control::Check, "line_8"},
                      {"horizontalLayout_7", "label_13", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "报号音音量"), "comboBox_5", Row_Control::Combo, "line_10"},
                  }},
                 {"verticalLayout_6", "label", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『提示音』"), "line_9",
                  {
                      {"horizontalLayout", "label_8", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "提示音总开关"), "checkBox", Row_Control::Check, "line_11"},
                      {"horizontalLayout_4", "label_10", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "按键提示音"), "checkBox_3", Row_Control::Check, "line_14"},
                      {"horizontalLayout_5", "label_11", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "低电提示音"), "checkBox_4", Row_Control::Check, "line_28"},
                      {"horizontalLayout_15", "label_21", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "开机提示音"), "checkBox_5", Row_Control::Check, "line_12"},
                      {"horizontalLayout_16", "label_22", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "发射超时提示音"), "checkBox_8", Row_Control::Check, "line_24"},
                      {"horizontalLayout_6", "label_12", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "提示音音量"), "comboBox_4", Row_Control::Combo, "line_15"},
                      {"horizontalLayout_13", "label_14", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "通话开始提示音"), "checkBox_9", Row_Control::Check, "line_27"},
                      {"horizontalLayout_17", "label_23", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "通话结束提示音"), "checkBox_10", Row_Control::Check, "line_29"},
                      {"horizontalLayout_scan_start", "label_scan_start", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "扫描开始提示音"), "checkBox_12", Row_Control::Check,
                       "line_scan_start"},
                      {"horizontalLayout_18", "label_24", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "扫描暂停提示音"), "checkBox_11", Row_Control::Check, "line_scan_pause"},
                      {"horizontalLayout_scan_stop", "label_scan_stop", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "扫描停止提示音"), "checkBox_13", Row_Control::Check,
                       "line_30"},
                      {"horizontalLayout_2", "label_7", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "语音播报类型"), "comboBox_3", Row_Control::Combo, "line_16"},
                  }},
                 {"verticalLayout_4", "label_25", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『接收增益』"), "line_31",
                  {
                      {"horizontalLayout_rxAmAnalog", "label_26", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AM模拟增益"), "comboBox_10", Row_Control::Combo, "line_32"},
                      {"horizontalLayout_rxAmDigital", "label_27", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AM数字增益"), "comboBox_11", Row_Control::Combo, "line_33"},
                      {"horizontalLayout_rxAmnAnalog", "label_28", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AM-N模拟增益"), "comboBox_12", Row_Control::Combo, "line_34"},
                      {"horizontalLayout_rxAmnDigital", "label_29", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AM-N数字增益"), "comboBox_13", Row_Control::Combo, "line_35"},
                  }},
             }},
            {"verticalLayout_3",
             {
                 {"verticalLayout_8", "label_6", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『AI声控』"), "line_20",
                  {
                      {"horizontalLayout_10", "label_16", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控开关"), "checkBox_7", Row_Control::Check, "line_21"},
                      {"horizontalLayout_11", "label_17", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控灵敏度"), "comboBox_6", Row_Control::Combo, "line_22"},
                      {"horizontalLayout_12", "label_18", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控延时"), "comboBox_7", Row_Control::Combo, "line_23"},
                  }},
                 {"verticalLayout_7", "label_5", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『AI降噪』"), "line_18",
                  {
                      {"horizontalLayout_9", "label_15", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI降噪开关"), "checkBox_6", Row_Control::Check, "line_19"},
                  }},
                 {"verticalLayout_7", "label_19", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『其它设置』"), "line_25",
                  {
                      {"horizontalLayout_14", "label_20", QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "麦克风增益"), "comboBox_9", Row_Control::Combo, "line_26"},
                  },
                  true},
             }},
        },
        {{168, 168, 120, 180}},
        40,
        "horizontalLayout_8",
        false,
        false,
    };
    return spec;
}

// Header and three row captions of the VOX group: row 0 is for plain VOX and row 1 for AI VOX.
const char *const kVox_Texts[2][4] = {
    {QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『声控』"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "声控开关"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "声控灵敏度"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "声控延时")},
    {QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "▼『AI声控』"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控开关"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控灵敏度"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "AI声控延时")},
};
}

SOUNDS_SETTING_FORM::SOUNDS_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::SOUNDS_SETTING_FORM)
{
    ui->setupUi(this);
    // The rows must exist before anything below looks them up by name, such as the VOX labels and
    // the combo boxes that Language_Change fills.
    const Settings_Gaps gaps = Build_Settings_Rows(ui->scrollAreaWidgetContents, ui->horizontalLayout_19, Form_Spec());
    voicePromptSpacer = gaps.at(kVoice_Group);
    voxSpacer = gaps.at(kVox_Group);
    ui->label_2->setStyleSheet(Settings_Frame::Title_Label_Style());
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    Read_Function_Flags();
    // Without noise reduction the group starts hidden and its gap shrinks to 0;
    // Apply_Function_Flags can show both again.
    if (!Flags.NOISE_CANCEL)
        Show_Settings_Group(this, Noise_Cancel_Widgets(), voxSpacer, "verticalLayout_3", false);
    Language_Change();
    // These widgets are hidden, not removed, so they keep taking part in loading and storing; the
    // first group's gap collapses with them.
    Show_Settings_Group(this, Always_Hidden_Widgets(), voicePromptSpacer, "verticalLayout", false);
}

SOUNDS_SETTING_FORM::~SOUNDS_SETTING_FORM() { delete ui; }

// Header, line and the single switch row of the noise-reduction group; the microphone-gain group
// joined below it is not listed and stays visible.
QStringList SOUNDS_SETTING_FORM::Noise_Cancel_Widgets() { return {"label_5", "line_18", "label_15", "checkBox_6", "line_19"}; }

// The whole first group plus the prompt rows of checkBox, comboBox_4 and comboBox_3.
QStringList SOUNDS_SETTING_FORM::Always_Hidden_Widgets()
{
    return {"label_3", "line_13", "label_9", "checkBox_2", "line_8", "label_13", "comboBox_5", "line_10", "label_8",
            "checkBox", "line_11", "label_12", "comboBox_4", "line_15", "label_7", "comboBox_3", "line_16"};
}

Owned_Byte_Map SOUNDS_SETTING_FORM::Owned_Shared_Bytes()
{
    return {{Memory_Map::General_Settings_Block.Addr, Owned_General_Bytes()}};
}

void SOUNDS_SETTING_FORM::Read_Function_Flags() { Flags = Function_Flags_From_Settings(); }

void SOUNDS_SETTING_FORM::Fill_Combo_Lists()
{
    // The gain boxes keep their position across the refill; the others start on their first item.
    QList<int> kept;
    for (const QString &name : kGain_Boxes) {
        const auto *box = findChild<QComboBox *>(name);
        // -1 marks a box that is still empty, as on the first fill from the constructor.
        kept << (box->count() > 0 ? box->currentIndex() : -1);
    }
    Fill_Settings_Combos(this, Combo_Lists());
    for (int i = 0; i < kGain_Boxes.size(); ++i)
        if (kept.at(i) >= 0) {
            auto *box = findChild<QComboBox *>(kGain_Boxes.at(i));
            // Clamped to the new list: for example, a kept index 7 after a refill to 5 items
            // becomes 4.
            box->setCurrentIndex(qBound(0, kept.at(i), box->count() - 1));
        }
}

void SOUNDS_SETTING_FORM::Set_Vox_Texts()
{
    const char *const *texts = kVox_Texts[Flags.NOISE_CANCEL ? 1 : 0];
    const char *labels[4] = {"label_6", "label_16", "label_17", "label_18"};
    // The VOX group's header and its three row labels, in the order of a kVox_Texts row.
    for (int i = 0; i < 4; ++i)
        findChild<QLabel *>(QLatin1String(labels[i]))->setText(QCoreApplication::translate(kContext, texts[i]));
}

void SOUNDS_SETTING_FORM::Language_Change()
{
    ui->retranslateUi(this);
    Retranslate_Settings_Rows(this, Form_Spec());
    // Runs after Retranslate_Settings_Rows, which gives these labels the table's AI captions, so
    // the flag-dependent captions win.
    Set_Vox_Texts();
    Fill_Combo_Lists();
}

// Only the noise-reduction flag matters to this page.
void SOUNDS_SETTING_FORM::Apply_Function_Flags(const Function_Flags &flags) { Apply_Function_Flags(flags.NOISE_CANCEL); }

void SOUNDS_SETTING_FORM::Apply_Function_Flags(bool noiseCancel)
{
    // No combo box is refilled here; only the group's visibility, its gap and the VOX captions
    // follow the new flag.
    Flags.NOISE_CANCEL = noiseCancel;
    Show_Settings_Group(this, Noise_Cancel_Widgets(), voxSpacer, "verticalLayout_3", noiseCancel);
    Set_Vox_Texts();
}

void SOUNDS_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    Load_Fields(this, Read_Block_View(image, Memory_Map::General_Settings_Block), Fields());
}

void SOUNDS_SETTING_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // The block starts from the image, so bytes this page does not own go back unchanged.
    Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, view, Fields());
    // Runs after Store_Fields, so the bits it clears are not set again before the write.
    Clear_Unused_Talk_Tone_Bits(view);
    Write_Block_View(image, Memory_Map::General_Settings_Block, view);
}
