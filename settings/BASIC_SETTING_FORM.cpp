/*
 * Builds the function-settings page from a declarative row spec and moves its values between the
 * widgets and two blocks of the radio image. The constructor lays out the rows, reads the WX and
 * VFO function flags and then runs Language_Change, which fills every combo list. The flags must
 * be known first, because the two band work-mode lists depend on them. A load reads
 * General_Settings_Block and Radio_State_Block into the widgets, and a store writes them back by
 * read-modify-write, with the weather-channel check boxes carried as one bit mask.
 * Apply_Function_Flags later shows or hides the weather group and rebuilds the work-mode lists.
 */
#include "settings/BASIC_SETTING_FORM.h"

#include "image/Image_Blocks.h"
#include "settings/Settings_Form_Rows.h"
#include "pages/Function_Flags.h"
#include "settings/core/Function_Settings.h"
#include "ui_BASIC_SETTING_FORM.h"
#include "widgets/Field_Binder.h"
#include "widgets/Settings_Frame.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{
using namespace Function_Settings;

// A function-local static built once on first use, so construction and every retranslation walk
// the same spec. The texts are kept untranslated here and are only marked for extraction.
const Settings_Form_Spec &Form_Spec()
{
    static const Settings_Form_Spec spec{
        kContext,
        {
            {"verticalLayout_4",
             {
                 {"verticalLayout", "label", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『收发相关』"), "line_6",
                  {
                      {"horizontalLayout", "label_5", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "收发模式"), "comboBox_1", Row_Control::Combo, "line_7", 120, 200},
                      {"horizontalLayout_2", "label_6", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "跨段中转模式"), "comboBox_2", Row_Control::Combo, "line_28", 120, 200},
                      {"horizontalLayout_6", "label_24", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "跨段中转监听"), "comboBox_5", Row_Control::Combo, "line_8", 120, 200},
                      {"horizontalLayout_4", "label_7", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "静噪等级"), "comboBox_3", Row_Control::Combo, "line_9", 120, 200},
                      {"horizontalLayout_5", "label_8", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "发射超时定时器"), "comboBox_4", Row_Control::Combo, "line_11", 120, 200},
                      {"horizontalLayout_7", "label_10", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "发射信道"), "comboBox_6", Row_Control::Combo, "line_12", 120, 200},
                      {"horizontalLayout_8", "label_11", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "呼叫保持时间"), "comboBox_7", Row_Control::Combo, "line_13", 120, 200},
                      {"horizontalLayout_9", "label_12", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "A段工作方式"), "comboBox_8", Row_Control::Combo, "line_14"},
                      {"horizontalLayout_10", "label_13", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "B段工作方式"), "comboBox_9", Row_Control::Combo, "line_20"},
                      {"horizontalLayout_autoRepeater", "label_autoRepeater", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "自动中继"), "comboBox_24", Row_Control::Combo,
                       "line_before_ci_v_section"},
                      {"horizontalLayout_autoAmMode", "label_autoAmMode", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "自动AM模式"), "comboBox_28", Row_Control::Combo,
                       "line_auto_am_mode", 180, 260},
                  }},
                 {"verticalLayout_ci_v", "label_section_ci_v", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『CI-T』"), "line_ci_v_under_title",
                  {
                      {"horizontalLayout_ciTUsb", "label_ciTUsb", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "USB虚拟窗口"), "comboBox_25", Row_Control::Combo, "line_ci_v_after_usb"},
                      {"horizontalLayout_ciTBtSpp", "label_ciTBtSpp", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "SPP经典蓝牙"), "comboBox_26", Row_Control::Combo, "line_ci_v_after_spp"},
                      {"horizontalLayout_ciTBtBle", "label_ciTBtBle", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "BLE低功耗蓝牙"), "comboBox_27", Row_Control::Combo, "line_autoRepeater"},
                  }},
                 {"verticalLayout_3", "label_2", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『尾音编码』"), "line_15",
                  {
                      {"horizontalLayout_13", "label_16", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "无信令尾音"), "comboBox_12", Row_Control::Combo, "line_10"},
                      {"horizontalLayout_11", "label_14", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "模拟亚音尾音"), "comboBox_10", Row_Control::Combo, "line_19"},
                      {"horizontalLayout_12", "label_15", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "数字亚音尾音"), "comboBox_11", Row_Control::Combo, "line_16"},
                      {"horizontalLayout_14", "label_17", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "尾音信令持续时间"), "comboBox_13", Row_Control::Combo, "line_18"},
                  }},
             }},
            {"verticalLayout_6",
             {
                 {"verticalLayout_5", "label_9", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『Tone Burst』"), "line_21",
                  {
                      {"horizontalLayout_15", "label_18", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "TBST频率"), "comboBox_14", Row_Control::Combo, "line_22"},
                      {"horizontalLayout_18", "label_21", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "TBST持续时间"), "comboBox_15", Row_Control::Combo, "line_26"},
                      {"horizontalLayout_19", "label_22", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "TBST侧音"), "comboBox_16", Row_Control::Combo, "line_25"},
                  }},
                 {"verticalLayout_7", "label_19", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『扫描』"), "line_23",
                  {
                      {"horizontalLayout_16", "label_20", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "扫描模式"), "comboBox_17", Row_Control::Combo, "line_27"},
                      {"horizontalLayout_17", "label_23", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "MR扫描类型"), "comboBox_18", Row_Control::Combo, "line_scan_after_mr_type"},
                      {"horizontalLayout_scanCo", "label_scanCoResume", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "载波恢复延时"), "comboBox_29", Row_Control::Combo, "line_scan_after_co"},
                      {"horizontalLayout_scanTo", "label_scanToHold", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "时间停台"), "comboBox_30", Row_Control::Combo, "line_scan_after_to"},
                      {"horizontalLayout_scanDwell", "label_scanDwell", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "扫描驻留时间"), "comboBox_31", Row_Control::Combo, "line_24"},
                  }},
                 {"verticalLayout_8", "label_25", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『省电』"), "line_29",
                  {
                      {"horizontalLayout_20", "label_26", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "省电开关"), "comboBox_19", Row_Control::Combo, "line_30"},
                      {"horizontalLayout_21", "label_27", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "省电延时"), "comboBox_20", Row_Control::Combo, "line_31"},
                  }},
                 {"verticalLayout_9", "label_28", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "▼『天气信道』"), "line_32",
                  {
                      {"horizontalLayout_22", "label_29", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "静噪控制"), "comboBox_21", Row_Control::Combo, "line_33"},
                      {"horizontalLayout_23", "label_30", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "接收模式"), "comboBox_22", Row_Control::Combo, "line_34"},
                      {"horizontalLayout_31", "label_32", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "扫描信道选择"), "checkBox", Row_Control::Checks, "line_36", 0, 0,
                       kWeather_Channels},
                      {"horizontalLayout_24", "label_31", QT_TRANSLATE_NOOP("BASIC_SETTING_FORM", "解码复位时间"), "comboBox_23", Row_Control::Combo, "line_35"},
                  }},
             }},
        },
        {{136, 136, 120, 180}},
        54,
        nullptr,
        true,
    };
    return spec;
}

// Channel n maps to the same box name Weather_Widgets uses: 0 is "checkBox", 1 is "checkBox_2" and
// 2 is "checkBox_3". The box must already exist, so this only works after Build_Settings_Rows has
// run.
QCheckBox *Weather_Box(QWidget *page, int n)
{
    return page->findChild<QCheckBox *>(n == 0 ? QStringLiteral("checkBox") : QStringLiteral("checkBox_%1").arg(n + 1));
}
}

BASIC_SETTING_FORM::BASIC_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::BASIC_SETTING_FORM)
{
    ui->setupUi(this);
    // Creates the rows' widgets by name inside the scroll area, and every later findChild by those
    // names depends on this having run.
    Build_Settings_Rows(ui->scrollAreaWidgetContents, ui->horizontalLayout_3, Form_Spec());
    Retranslate_Settings_Rows(this, Form_Spec());
    ui->label_3->setStyleSheet(Settings_Frame::Title_Label_Style());
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    // This must come before Language_Change below, because its work-mode fill reads WX and VFO.
    Read_Function_Flags();
    // This call only hides the group; with WX set, the weather group keeps the visibility it was
    // built with.
    if (!WX)
        Show_Settings_Widgets(this, Weather_Widgets(), false);
    // Fills the combo lists. Before any load Auto_Am_Mode still holds its initial 0, so the auto
    // AM box starts from that value.
    Language_Change();
}

BASIC_SETTING_FORM::~BASIC_SETTING_FORM() { delete ui; }

// Lists the weather-channel header, divider lines, labels, combos and every channel box, so hiding
// the group hides all of them. With kWeather_Channels at 3, for example, the boxes are checkBox,
// checkBox_2 and checkBox_3.
QStringList BASIC_SETTING_FORM::Weather_Widgets()
{
    QStringList names{"label_28", "line_32", "line_33", "line_34", "line_35", "line_36", "label_29",
                      "label_30", "label_31", "label_32", "comboBox_21", "comboBox_22", "comboBox_23"};
    for (int n = 0; n < kWeather_Channels; ++n)
        names << (n == 0 ? QStringLiteral("checkBox") : QStringLiteral("checkBox_%1").arg(n + 1));
    return names;
}

// Static, so this page's byte ownership is known without an instance; the owned bytes of each
// block are keyed by that block's start address.
Owned_Byte_Map BASIC_SETTING_FORM::Owned_Shared_Bytes()
{
    return {{Memory_Map::General_Settings_Block.Addr, Owned_General_Bytes()},
            {Memory_Map::Radio_State_Block.Addr, Owned_Radio_State_Bytes()}};
}

void BASIC_SETTING_FORM::Read_Function_Flags()
{
    const Function_Flags flags = Function_Flags_From_Settings();
    WX = flags.WX;
    VFO = flags.VFO;
}

// Rebuilds both band work-mode combos from the modes Shown_Work_Modes allows for the current WX
// and VFO, with each item carrying its mode code as item data.
void BASIC_SETTING_FORM::Fill_Work_Modes(bool keep_choice)
{
    const QStringList texts = Work_Mode_Texts();
    for (const char *name : {"comboBox_8", "comboBox_9"}) {
        auto *box = findChild<QComboBox *>(name);
        // With keep_choice false the code stays -1, and no selection is restored after the refill.
        const int code = keep_choice ? Current_Combo_Code(box) : -1;
        // The code is read before clear(), because clear() drops the current choice.
        box->clear();
        // Each shown mode must be a valid index into Work_Mode_Texts, since its text is looked up
        // by mode code.
        for (int mode : Shown_Work_Modes(WX, VFO))
            box->addItem(texts.at(mode), mode);
        // Reselects by code rather than by index, so a kept mode lands on its new position when
        // modes before it appear or vanish. Memory_Mode is passed as the third argument.
        if (code >= 0)
            Select_Combo_Code(box, code, Memory_Mode);
    }
}

void BASIC_SETTING_FORM::Fill_Combo_Lists()
{
    Fill_Settings_Combos(this, Combo_Lists());
    // Passes false, so the band choices are not carried over on this refill.
    Fill_Work_Modes(false);
}

void BASIC_SETTING_FORM::Language_Change()
{
    // retranslateUi covers only the designer widgets, so the spec-built rows need their own
    // retranslation pass.
    ui->retranslateUi(this);
    Retranslate_Settings_Rows(this, Form_Spec());
    // This must run before the auto AM index is set below, so that the index applies to the
    // refilled list.
    Fill_Combo_Lists();
    // The index comes from the value kept by the last load (or the initial 0), not from the image,
    // because no image is at hand here.
    findChild<QComboBox *>("comboBox_28")->setCurrentIndex(Function_Settings::Auto_Am_Mode(Auto_Am_Mode));
}

void BASIC_SETTING_FORM::Apply_Function_Flags(const Function_Flags &flags) { Apply_Function_Flags(flags.WX, flags.VFO); }

void BASIC_SETTING_FORM::Apply_Function_Flags(bool wx, bool vfo)
{
    WX = wx;
    VFO = vfo;
    // Unlike the constructor, this both shows and hides the weather group, following wx.
    Show_Settings_Widgets(this, Weather_Widgets(), wx);
    Fill_Work_Modes(true);  // each band keeps its mode by code while that mode is still shown
}

void BASIC_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // Reads one view of the general block, and all general fields, the auto AM byte and the
    // weather mask come from it.
    const Block_View general = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Load_Fields(this, general, General_Fields());
    // Kept in a member so Language_Change can reselect the auto AM box after refilling its list.
    Auto_Am_Mode = Function_Settings::Auto_Am_Mode(general.Byte(kAuto_Am_Byte));
    // Bit n of the mask is channel n: a mask of 0x0005 ticks checkBox and checkBox_3 and clears
    // the rest.
    const quint16 mask = Weather_Scan_Mask(general);
    for (int n = 0; n < kWeather_Channels; ++n)
        Weather_Box(this, n)->setChecked(mask & (1u << n));
    Load_Fields(this, Read_Block_View(image, Memory_Map::Radio_State_Block), Radio_State_Fields());
}

void BASIC_SETTING_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // Read-modify-write: starting from the image's current block leaves every byte this page has
    // no field for unchanged.
    Block_View general = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, general, General_Fields());
    // Built up from zero, so a channel whose box is unticked stays clear; bit n holds channel n,
    // as at load.
    quint16 mask = 0;
    for (int n = 0; n < kWeather_Channels; ++n)
        if (Weather_Box(this, n)->isChecked())
            mask |= 1u << n;
    Set_Weather_Scan_Mask(general, mask);
    Write_Block_View(image, Memory_Map::General_Settings_Block, general);

    Block_View state = Read_Block_View(image, Memory_Map::Radio_State_Block);
    Store_Fields(this, state, Radio_State_Fields());
    Write_Block_View(image, Memory_Map::Radio_State_Block, state);
}
