/*
 * Builds the display-settings page from a row spec and moves its values between the widgets and
 * General_Settings_Block. The constructor lays out the rows and keeps the units group's spacer, so
 * that group can later be hidden together with its gap. It then limits the power-on message field,
 * reads the function flags and runs Language_Change to set the texts and fill the combos. A load
 * fills the fields and then turns one mode byte into three memory-channel display boxes; a store
 * reverses both by read-modify-write. Apply_Function_Flags shows or hides the units group
 * according to GPS.
 */
#include "settings/DISPLAY_SETTING_FORM.h"

#include "image/Image_Blocks.h"
#include "settings/Settings_Form_Rows.h"
#include "pages/Function_Flags.h"
#include "settings/core/Display_Settings.h"
#include "ui_DISPLAY_SETTING_FORM.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"
#include "widgets/Settings_Frame.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>

namespace
{
using namespace Display_Settings;

// An index into the gaps Build_Settings_Rows returns, counting groups down the first column and
// then the second: 0 verticalLayout_8, 1 verticalLayout_3, 2 verticalLayout, 3 verticalLayout_5,
// which is the units group.
constexpr int kUnits_Group = 3;  // in table order

// A function-local static built once and shared by the row build and every retranslation; the
// texts stay untranslated here.
const Settings_Form_Spec &Form_Spec()
{
    static const Settings_Form_Spec spec{
        kContext,
        {
            {"verticalLayout_7",
             {
                 {"verticalLayout_8", "label", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "▼『LCD背光』"), "line_8",
                  {
                      {"horizontalLayout_4", "label_8", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "显示背光等级"), "comboBox_4", Row_Control::Combo, "line_10"},
                      {"horizontalLayout_5", "label_9", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "自动调光"), "comboBox_5", Row_Control::Combo, "line_11"},
                      {"horizontalLayout_6", "label_10", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "自动调光延时"), "comboBox_6", Row_Control::Combo, "line_6"},
                      {"horizontalLayout_13", "label_17", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "接收退出自动调光"), "comboBox_7", Row_Control::Combo, "line_21"},
                      {"horizontalLayout_14", "label_18", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "发射退出自动调光"), "comboBox_8", Row_Control::Combo, "line_22"},
                  }},
                 {"verticalLayout_3", "label_11", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "▼『开机显示』"), "line_13",
                  {
                      {"horizontalLayout_8", "label_12", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "开机图片显示"), "checkBox", Row_Control::Check, "line_15", 180, 200},
                      {"horizontalLayout_9", "label_13", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "开机消息显示"), "checkBox_2", Row_Control::Check, "line_18", 180, 200},
                      {"horizontalLayout_11", "label_15", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "固件版本显示"), "checkBox_3", Row_Control::Check, "line_16", 180, 200},
                      {"horizontalLayout_12", "label_16", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "电池电压显示"), "checkBox_4", Row_Control::Check, "line_19", 180, 200},
                      {"horizontalLayout_10", "label_14", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "开机消息"), "lineEdit", Row_Control::Text, "line_20"},
                  }},
                 {"verticalLayout", "label_31", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "▼『存储信道显示方式』"), "line_35",
                  {
                      {"horizontalLayout_26", "label_32", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "信道频率"), "checkBox_5", Row_Control::Check, "line_36", 180, 200},
                      {"horizontalLayout_27", "label_33", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "信道名称"), "checkBox_6", Row_Control::Check, "line_37", 180, 200},
                      {"horizontalLayout_28", "label_34", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "区域名称"), "checkBox_7", Row_Control::Check, "line_38", 180, 200},
                  }},
             }},
            {"verticalLayout_6",
             {
                 {"verticalLayout_5", "label_23", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "▼『单位』"), "line_27",
                  {
                      {"horizontalLayout_19", "label_24", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "经纬度"), "comboBox_13", Row_Control::Combo, "line_28"},
                      {"horizontalLayout_20", "label_25", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "速度"), "comboBox_14", Row_Control::Combo, "line_29"},
                      {"horizontalLayout_21", "label_26", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "海拔"), "comboBox_15", Row_Control::Combo, "line_30"},
                      {"horizontalLayout_22", "label_27", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "距离"), "comboBox_16", Row_Control::Combo, "line_31"},
                      {"horizontalLayout_23", "label_28", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "降雨量"), "comboBox_17", Row_Control::Combo, "line_32"},
                      {"horizontalLayout_24", "label_29", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "风速"), "comboBox_18", Row_Control::Combo, "line_33"},
                      {"horizontalLayout_25", "label_30", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "温度"), "comboBox_19", Row_Control::Combo, "line_34"},
                  }},
                 {"verticalLayout_4", "label_3", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "▼『其它』"), "line_7",
                  {
                      {"horizontalLayout_3", "label_6", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "系统主题"), "comboBox_2", Row_Control::Combo, "line_12"},
                      {"horizontalLayout", "label_5", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "系统语言"), "comboBox_1", Row_Control::Combo, "line_9"},
                      {"horizontalLayout_7", "label_7", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "菜单自动退出"), "comboBox_3", Row_Control::Combo, "line_14"},
                      {"horizontalLayout_15", "label_19", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "电池显示样式"), "comboBox_9", Row_Control::Combo, "line_23"},
                      {"horizontalLayout_16", "label_20", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "接收指示灯"), "comboBox_10", Row_Control::Combo, "line_24"},
                      {"horizontalLayout_18", "label_22", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "息屏指示灯"), "comboBox_12", Row_Control::Combo, "line_26"},
                      {"horizontalLayout_17", "label_21", QT_TRANSLATE_NOOP("DISPLAY_SETTING_FORM", "接收信号强度"), "comboBox_11", Row_Control::Combo, "line_25"},
                  }},
             }},
        },
        {{160, 200, 180, 200}, {160, 200, 180, 200}, {160, 200, 180, 200}, {180, 200, 140, 200}, {180, 220, 140, 200}},
        40,
        nullptr,
        true,
    };
    return spec;
}

// Looks up a check box by object name, and callers pass only names that the spec creates.
QCheckBox *Box(QWidget *page, const char *name) { return page->findChild<QCheckBox *>(QLatin1String(name)); }
}

DISPLAY_SETTING_FORM::DISPLAY_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::DISPLAY_SETTING_FORM)
{
    ui->setupUi(this);
    // Creates the rows' widgets by name, and the findChild calls that follow depend on it.
    const Settings_Gaps gaps = Build_Settings_Rows(ui->scrollAreaWidgetContents, ui->horizontalLayout_2, Form_Spec());
    // Kept so Apply_Function_Flags can collapse the units group's gap along with its widgets.
    unitsSpacer = gaps.at(kUnits_Group);
    auto *message = findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // Two limits apply: at most kMessage_Length characters and, through the validator, at most
    // kMessage_Bytes bytes once encoded as UTF-8. Text made of multi-byte characters can therefore
    // hit the byte limit first.
    message->setMaxLength(kMessage_Length);
    Set_Text_Rule(message, new Utf8ByteLimitValidator(kMessage_Bytes, message));
    ui->label_2->setStyleSheet(Settings_Frame::Title_Label_Style());
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    Read_Function_Flags();
    // Hides the units group when GPS is off; with GPS on, the group stays as it was built.
    if (!Flags.GPS)
        Apply_Function_Flags(false);
    // Sets all texts, including the default message, and fills the combos.
    Language_Change();
}

DISPLAY_SETTING_FORM::~DISPLAY_SETTING_FORM() { delete ui; }

// Lists every widget of the units group: its header label_23, line_27 to line_34, label_24 to
// label_30 and comboBox_13 to comboBox_19, 23 names in all.
QStringList DISPLAY_SETTING_FORM::Units_Widgets()
{
    QStringList names{"label_23"};
    for (int i = 27; i <= 34; ++i)
        names << QStringLiteral("line_%1").arg(i);
    for (int i = 24; i <= 30; ++i)
        names << QStringLiteral("label_%1").arg(i);
    for (int i = 13; i <= 19; ++i)
        names << QStringLiteral("comboBox_%1").arg(i);
    return names;
}

// Static, so the owned bytes are known without an instance; only the general block is listed.
Owned_Byte_Map DISPLAY_SETTING_FORM::Owned_Shared_Bytes()
{
    return {{Memory_Map::General_Settings_Block.Addr, Owned_General_Bytes()}};
}

void DISPLAY_SETTING_FORM::Read_Function_Flags() { Flags = Function_Flags_From_Settings(); }

void DISPLAY_SETTING_FORM::Fill_Combo_Lists() { Fill_Settings_Combos(this, Combo_Lists()); }

void DISPLAY_SETTING_FORM::Language_Change()
{
    ui->retranslateUi(this);
    Retranslate_Settings_Rows(this, Form_Spec());
    // The form's default message; the next load puts the stored one back.
    findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QCoreApplication::translate("DISPLAY_SETTING_FORM", "KMA-82R"));
    // setText leaves the cursor at the end, so the view is moved back to the first letter.
    Show_Message_From_Start();
    Fill_Combo_Lists();
}

// A message wider than its field shows from its first letter, not scrolled to its end.
void DISPLAY_SETTING_FORM::Show_Message_From_Start()
{
    findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setCursorPosition(0);
}

void DISPLAY_SETTING_FORM::Apply_Function_Flags(const Function_Flags &flags) { Apply_Function_Flags(flags.GPS); }

void DISPLAY_SETTING_FORM::Apply_Function_Flags(bool gps)
{
    Flags.GPS = gps;
    // verticalLayout_5 is the units group's layout in the spec, and the spacer from the build is
    // passed so its gap is shown or hidden along with the widgets.
    Show_Settings_Group(this, Units_Widgets(), unitsSpacer, "verticalLayout_5", gps);
}

void DISPLAY_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    const Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    // Loading the message through the fields also leaves its cursor at the end.
    Load_Fields(this, view, Fields());
    Show_Message_From_Start();
    // One byte encodes the memory-channel display mode, and Display_Mode_Boxes splits it into the
    // three ticks for frequency, name and zone.
    const int mode = view.Byte(kMode_Byte);
    // Logs the raw mode byte wrapped in ANSI colour codes.
    qDebug("\033[32m[INFO] MR_Display=%d\033[0m", mode);
    const Mode_Boxes boxes = Display_Mode_Boxes(mode);
    Box(this, "checkBox_5")->setChecked(boxes.Frequency);
    Box(this, "checkBox_6")->setChecked(boxes.Name);
    Box(this, "checkBox_7")->setChecked(boxes.Zone);
}

void DISPLAY_SETTING_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // Read-modify-write: bytes with no field on this page keep their values from the image.
    Block_View view = Read_Block_View(image, Memory_Map::General_Settings_Block);
    Store_Fields(this, view, Fields());
    // Runs after Store_Fields, so it acts on the bytes the unit fields have just written.
    Clear_Unused_Unit_Bits(view);
    // The three boxes go in as frequency, name and zone, the same order Display_Mode_Boxes returns
    // them in, and the whole mode byte is overwritten.
    view.Set_Byte(kMode_Byte, Display_Mode_Value({Box(this, "checkBox_5")->isChecked(), Box(this, "checkBox_6")->isChecked(),
                                                  Box(this, "checkBox_7")->isChecked()}));
    Write_Block_View(image, Memory_Map::General_Settings_Block, view);
}
