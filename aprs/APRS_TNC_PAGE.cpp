/*
 * Builds the TNC page's three link groups (USB, SPP, BLE) in code, each with an output, a format
 * and an input combo box. The kCombos table maps those nine boxes one to one onto nine AprsData
 * integers. Show and Get copy each box's current index to and from its member, so an item's
 * position in its list is the stored value. Language_Change retranslates the labels and then
 * refills the lists, which clears the selections; the hosting form collects before and reshows
 * after.
 */
#include "aprs/APRS_TNC_PAGE.h"

#include "aprs/Aprs_Page_Frame.h"
#include "aprs/core/Aprs_Data.h"
#include "ui_APRS_TNC_PAGE.h"

#include <QComboBox>

namespace
{
const char kContext[] = "APRS_TNC_PAGE";

// Combo box, AprsData member, in the order of the block's bytes 576-584.
struct Tnc_Combo
{
    const char *Object;
    int AprsData::*Member;
};
// The order is used twice: entries 2k and 2k+1 are link k's output and format, and entries 6 to 8
// are the three inputs, which is how the constructor's loop indexes them.
const Tnc_Combo kCombos[] = {
    {"comboBox_17", &AprsData::Tnc_Usb_Output}, {"comboBox_18", &AprsData::Tnc_Usb_Format},
    {"comboBox_19", &AprsData::Tnc_Spp_Output}, {"comboBox_20", &AprsData::Tnc_Spp_Format},
    {"comboBox_21", &AprsData::Tnc_Ble_Output}, {"comboBox_22", &AprsData::Tnc_Ble_Format},
    {"comboBox_23", &AprsData::Tnc_Usb_Input},  {"comboBox_24", &AprsData::Tnc_Spp_Input},
    {"comboBox_25", &AprsData::Tnc_Ble_Input},
};

// These are the labels built in code. QT_TRANSLATE_NOOP marks them for the translation tools under
// kContext, and they are translated when Retranslate_Form applies them.
const QList<Form_Text> kTexts = {
    {"label_77", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "▼『USB虚拟串口』")},
    {"label_80", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "▼『SPP经典蓝牙』")},
    {"label_83", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "▼『BLE低功耗蓝牙』")},
    {"label_78", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输出")},
    {"label_81", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输出")},
    {"label_84", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输出")},
    {"label_79", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据格式")},
    {"label_82", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据格式")},
    {"label_85", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据格式")},
    {"label_170", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输入")},
    {"label_171", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输入")},
    {"label_172", QT_TRANSLATE_NOOP("APRS_TNC_PAGE", "数据输入")},
};


// Clearing resets the current index, so the selection has to be shown again after a refill.
void Refill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->insertItems(0, items);
}
}

APRS_TNC_PAGE::APRS_TNC_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_TNC_PAGE)
{
    ui->setupUi(this);
    QBoxLayout *columns = Style_Aprs_Frame(ui->label_title, ui->scrollArea);
    // 156 is the caption width of every row in this column.
    Aprs_Rows rows(ui->scrollAreaWidgetContents, columns, 156);
    const char *sections[3][4] = {{"label_77", "label_78", "label_79", "label_170"},
                                  {"label_80", "label_81", "label_82", "label_171"},
                                  {"label_83", "label_84", "label_85", "label_172"}};
    // Each link gets one group: its title, then the output, format and input rows.
    for (int link = 0; link < 3; ++link) {
        rows.Group(sections[link][0], 11, 180);
        rows.Row(sections[link][1], {rows.Combo(kCombos[2 * link].Object, 120, 240)});
        rows.Row(sections[link][2], {rows.Combo(kCombos[2 * link + 1].Object, 120, 240)});
        // The inputs sit at the end of kCombos, so they are indexed from 6 and not from the
        // output/format pair.
        rows.Row(sections[link][3], {rows.Combo(kCombos[6 + link].Object, 120, 240)});
    }
    rows.Stretch();
    columns->addStretch(1);
    Retranslate_Form();
    // The lists are filled after the rows are built, because Child looks the boxes up by object
    // name among the page's children.
    Fill_Combo_Lists();
}

APRS_TNC_PAGE::~APRS_TNC_PAGE() { delete ui; }

void APRS_TNC_PAGE::Retranslate_Form()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, kTexts);
}

void APRS_TNC_PAGE::Fill_Combo_Lists()
{
    // An item's position is the stored byte: an input set to the second item stores 1, and the
    // codec decodes any stored input value of 2 or more as 0.
    Input_List = QStringList{tr("关闭"), tr("打开")};
    Output_List = QStringList{tr("关闭"), tr("发射的信标"), tr("接收的信标"), tr("收发的信标")};
    for (const char *object : {"comboBox_17", "comboBox_19", "comboBox_21"})
        Refill(Child<QComboBox>(this, object), Output_List);
    Format_List = QStringList{tr("KISS"), tr("GPWPL"), tr("UI文本")};
    for (const char *object : {"comboBox_18", "comboBox_20", "comboBox_22"})
        Refill(Child<QComboBox>(this, object), Format_List);
    for (const char *object : {"comboBox_23", "comboBox_24", "comboBox_25"})
        Refill(Child<QComboBox>(this, object), Input_List);
}

void APRS_TNC_PAGE::Show_Aprs_Data(const AprsData *data)
{
    for (const Tnc_Combo &combo : kCombos)
        Child<QComboBox>(this, combo.Object)->setCurrentIndex(data->*combo.Member);
}

void APRS_TNC_PAGE::Get_Aprs_Data(AprsData *data) const
{
    // A box with no selection reads -1; the codec writes only values from 0 to 255, so such a
    // member leaves its byte unchanged.
    for (const Tnc_Combo &combo : kCombos)
        data->*combo.Member = Child<QComboBox>(this, combo.Object)->currentIndex();
}

void APRS_TNC_PAGE::Language_Change()
{
    // Labels come first, then lists; refilling clears every selection, which the caller restores.
    Retranslate_Form();
    Fill_Combo_Lists();
}
