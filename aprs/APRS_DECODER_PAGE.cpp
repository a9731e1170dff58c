/*
 * Builds the decoder page's switches and pop-up time combos in code from row tables, each row
 * pairing a label, its source text, a widget name and a pointer to the AprsData member it edits.
 * The layout, the translated texts, Show_Aprs_Data and Get_Aprs_Data all walk these tables, so a
 * row's widget name must match the one used when it was laid out. Decoding, filter and pop-up
 * groups form the left column, ring switches the right one.
 */
#include "aprs/APRS_DECODER_PAGE.h"

#include "aprs/Aprs_Page_Frame.h"
#include "aprs/core/Aprs_Data.h"
#include "ui_APRS_DECODER_PAGE.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{
const char kContext[] = "APRS_DECODER_PAGE";

struct Flag_Row
{
    const char *Label;
    const char *Source;
    const char *Check;
    // Pointer to the bool member that the check box shows and sets, used as data->*Member.
    bool AprsData::*Member;
};
struct Popup_Row
{
    const char *Label;
    const char *Source;
    const char *Combo;
    // Pointer to the int member holding the combo's index, which is the stored pop-up value.
    int AprsData::*Member;
};

// In the order of show and collect.
const Flag_Row kBand_Rows[] = {
    {"label_16", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "A段解码"), "checkBox_7", &AprsData::Decode_Band_A},
    {"label_17", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "B段解码"), "checkBox_8", &AprsData::Decode_Band_B},
};
const Flag_Row kFilter_Rows[] = {
    {"label_18", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "MIC-E解码"), "checkBox_9", &AprsData::Decode_Mic_E},
    {"label_19", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Position解码"), "checkBox_10", &AprsData::Decode_Position},
    {"label_20", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Weather解码"), "checkBox_11", &AprsData::Decode_Weather},
    {"label_21", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Object解码"), "checkBox_12", &AprsData::Decode_Object},
    {"label_22", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Item解码"), "checkBox_13", &AprsData::Decode_Item},
    {"label_23", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Status解码"), "checkBox_14", &AprsData::Decode_Status},
    {"label_24", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Other解码"), "checkBox_15", &AprsData::Decode_Other},
};
const Popup_Row kPopup_Rows[] = {
    {"label_25", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "MIC-E弹窗"), "comboBox_32", &AprsData::Popup_Mic_E},
    {"label_26", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Position弹窗"), "comboBox_33", &AprsData::Popup_Position},
    {"label_27", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Weather弹窗"), "comboBox_34", &AprsData::Popup_Weather},
    {"label_28", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Object弹窗"), "comboBox_35", &AprsData::Popup_Object},
    {"label_29", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Item弹窗"), "comboBox_36", &AprsData::Popup_Item},
    {"label_30", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Status弹窗"), "comboBox_37", &AprsData::Popup_Status},
    {"label_31", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Other弹窗"), "comboBox_38", &AprsData::Popup_Other},
};
const Flag_Row kRing_Rows[] = {
    {"label_50", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "MIC-E响铃"), "checkBox_39", &AprsData::Ring_Mic_E},
    {"label_51", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Position响铃"), "checkBox_40", &AprsData::Ring_Position},
    {"label_52", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Weather响铃"), "checkBox_41", &AprsData::Ring_Weather},
    {"label_53", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Object响铃"), "checkBox_42", &AprsData::Ring_Object},
    {"label_54", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Item响铃"), "checkBox_43", &AprsData::Ring_Item},
    {"label_55", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Status响铃"), "checkBox_44", &AprsData::Ring_Status},
    {"label_56", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "Other响铃"), "checkBox_45", &AprsData::Ring_Other},
};
const Flag_Row kCrc_Row = {"label_57", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "解码CRC校验"), "checkBox_46",
                           &AprsData::Decode_Crc_Check};

const QList<Form_Text> kGroup_Texts = {
    {"label_3", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "▼『解码设置』")},
    {"label_8", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "▼『报告过滤』")},
    {"label_9", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "▼『报告弹窗』")},
    {"label_49", QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "▼『报告响铃』")},
};

// The pop-up time list: index = stored value.
const QStringList kPopup_Items = {
    QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "关闭"), "1S", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S",
    "12S", "14S", "16S", "18S", "20S", "22S", "24S", "26S", "28S", "30S", "35S", "40S", "45S", "50S", "55S", "60S",
    QT_TRANSLATE_NOOP("APRS_DECODER_PAGE", "一直显示")};

constexpr int kLabel_Width = 166;

// Takes the array by reference so N is deduced, letting tables of either row type add their label
// and source text.
template <class Row, std::size_t N>
void Add_Texts(QList<Form_Text> &texts, const Row (&rows)[N])
{
    for (const Row &row : rows)
        texts.append(Form_Text{row.Label, row.Source});
}

// Built fresh on each call: the four group headings, then every row's text, ending with the CRC
// row.
QList<Form_Text> All_Texts()
{
    QList<Form_Text> texts = kGroup_Texts;
    Add_Texts(texts, kBand_Rows);
    Add_Texts(texts, kFilter_Rows);
    Add_Texts(texts, kPopup_Rows);
    Add_Texts(texts, kRing_Rows);
    texts.append(Form_Text{kCrc_Row.Label, kCrc_Row.Source});
    return texts;
}

}

APRS_DECODER_PAGE::APRS_DECODER_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_DECODER_PAGE)
{
    ui->setupUi(this);
    QBoxLayout *columns = Style_Aprs_Frame(ui->label_title, ui->scrollArea);
    QWidget *content = ui->scrollAreaWidgetContents;
    Aprs_Rows left(content, columns, kLabel_Width);
    Aprs_Rows right(content, columns, kLabel_Width);
    columns->addStretch(1);

    const auto check_row = [](Aprs_Rows &rows, const Flag_Row &row, const char *line = nullptr) {
        rows.Row(row.Label, {rows.Check(row.Check)}, line);
    };
    left.Group("label_3", 12, 255, "line_10");
    check_row(left, kBand_Rows[0], "line_11");
    check_row(left, kBand_Rows[1], "line_61");
    // The CRC row stands first on the page although its byte follows the ring switches.
    left.Row(kCrc_Row.Label, {left.Check(kCrc_Row.Check)}, "line_20");
    left.Group("label_8");
    for (const Flag_Row &row : kFilter_Rows)
        check_row(left, row);
    left.Group("label_9");
    for (const Popup_Row &row : kPopup_Rows)
        left.Row(row.Label, {left.Combo(row.Combo, 120, 200, kPopup_Items.size())});
    left.Stretch();
    right.Group("label_49");
    for (const Flag_Row &row : kRing_Rows)
        check_row(right, row);
    right.Stretch();

    // Band A and B decoding are kept in the block but offered nowhere.
    for (const char *hidden : {"label_16", "checkBox_7", "line_11", "label_17", "checkBox_8", "line_61"})
        if (QWidget *widget = Child<QWidget>(this, hidden))
            widget->hide();
    // Gives the rows built above their texts at once, the same way a later language change does.
    Language_Change();
}

APRS_DECODER_PAGE::~APRS_DECODER_PAGE() { delete ui; }

void APRS_DECODER_PAGE::Language_Change()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, All_Texts());
    for (const Popup_Row &row : kPopup_Rows)
        Retranslate_Aprs_Items(Child<QComboBox>(this, row.Combo), kContext, kPopup_Items);
}

void APRS_DECODER_PAGE::Show_Aprs_Data(const AprsData *data)
{
    for (const Flag_Row &row : kBand_Rows)
        Child<QCheckBox>(this, row.Check)->setChecked(data->*row.Member);
    for (const Flag_Row &row : kFilter_Rows)
        Child<QCheckBox>(this, row.Check)->setChecked(data->*row.Member);
    for (const Popup_Row &row : kPopup_Rows)
        Child<QComboBox>(this, row.Combo)->setCurrentIndex(data->*row.Member);
    for (const Flag_Row &row : kRing_Rows)
        Child<QCheckBox>(this, row.Check)->setChecked(data->*row.Member);
    // The CRC flag belongs to no table, so each of these methods handles it on its own line.
    Child<QCheckBox>(this, kCrc_Row.Check)->setChecked(data->*kCrc_Row.Member);
}

void APRS_DECODER_PAGE::Get_Aprs_Data(AprsData *data) const
{
    for (const Flag_Row &row : kBand_Rows)
        data->*row.Member = Child<QCheckBox>(this, row.Check)->isChecked();
    for (const Flag_Row &row : kFilter_Rows)
        data->*row.Member = Child<QCheckBox>(this, row.Check)->isChecked();
    for (const Popup_Row &row : kPopup_Rows)
        data->*row.Member = Child<QComboBox>(this, row.Combo)->currentIndex();
    for (const Flag_Row &row : kRing_Rows)
        data->*row.Member = Child<QCheckBox>(this, row.Check)->isChecked();
    data->*kCrc_Row.Member = Child<QCheckBox>(this, kCrc_Row.Check)->isChecked();
}
