/*
 * Builds the five-tone settings page in code, moves its fields between the widgets and the
 * five-tone block of the image, and keeps a read-only table of one tone standard's texts.
 * Build_Sections creates every widget under a fixed object name, and the text list, the combo
 * lists, the validators and the field table later find those widgets by that name, so the
 * constructor must build before it translates, fills or validates. Loading goes through
 * Load_Fields, and saving goes through a read, Store_Fields, write cycle on the block view. The
 * Loaded flag is false until the first load and during a language change. It gates both the table
 * update and the mirroring from the 25 standard selectors into comboBox_13, so filling widgets
 * never moves the table.
 */
#include "signalling/FIVE_TONE_FORM.h"

#include "ui_FIVE_TONE_FORM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <iterator>

#include "image/Image_Blocks.h"
#include "widgets/Settings_Rows.h"
#include "signalling/core/Five_Tone_Block_Codec.h"
#include "signalling/core/Signalling_Item_Lists.h"
#include "signalling/core/Signalling_Text.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"

namespace
{
// Translation context for every text of this page; it must equal the context string given to
// QT_TRANSLATE_NOOP in this file, or the marked texts will not resolve.
constexpr const char *kContext = "FIVE_TONE_FORM";

// Builds an object name from a prefix and a number, e.g. Name("comboBox_", 30 + 3) gives
// "comboBox_33".
QString Name(const char *prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); }

// Names for one settings row: its layout, caption label, value widget and the separator line under
// it; used only through the settings lambda in Build_Sections.
struct Setting_Row_Names
{
    const char *Layout, *Caption, *Value, *Line;
};

// Text is the key shown as row k's caption; the row's combo and edits are not listed here but
// derived from k as noted below.
struct Encode_Row_Names
{
    const char *Text, *Layout, *Label, *Line, *Black_Line, *Row_Line;
};
// Standard, code and name run comboBox_30+k, lineEdit_40+k, lineEdit_72+k.
const Encode_Row_Names kEncode_Rows[] = {
    {"0", "horizontalLayout_61", "label_76", "line_2", "line_112", "line_95"},
    {"1", "horizontalLayout_62", "label_77", "line_3", "line_115", "line_96"},
    {"2", "horizontalLayout_63", "label_78", "line_4", "line_117", "line_97"},
    {"3", "horizontalLayout_64", "label_79", "line_5", "line_119", "line_98"},
    {"4", "horizontalLayout_65", "label_80", "line_29", "line_120", "line_99"},
    {"5", "horizontalLayout_66", "label_81", "line_30", "line_131", "line_100"},
    {"6", "horizontalLayout_68", "label_83", "line_32", "line_136", "line_101"},
    {"7", "horizontalLayout_70", "label_85", "line_34", "line_138", "line_102"},
    {"8", "horizontalLayout_72", "label_87", "line_36", "line_137", "line_103"},
    {"9", "horizontalLayout_69", "label_84", "line_33", "line_135", "line_104"},
    {"A", "horizontalLayout_71", "label_86", "line_35", "line_139", "line_105"},
    {"B", "horizontalLayout_67", "label_82", "line_31", "line_140", "line_106"},
    {"C", "horizontalLayout_74", "label_89", "line_38", "line_141", "line_107"},
    {"D", "horizontalLayout_73", "label_88", "line_37", "line_142", "line_108"},
    {"*", "horizontalLayout_75", "label_90", "line_39", "line_143", "line_109"},
    {"#", "horizontalLayout_76", "label_91", "line_40", "line_144", "line_110"},
};

// PTT rows carry no caption text; their captions are the row index, computed in Form_Texts.
struct Ptt_Row_Names
{
    const char *Layout, *Label, *White_Line, *Black_Line, *Row_Line;
};
// Type, standard, begin and end run comboBox_14+k, comboBox_22+k, lineEdit_56+2k, lineEdit_57+2k.
const Ptt_Row_Names kPtt_Rows[] = {
    {"horizontalLayout_21", "label_95", "line_44", "line_59", "line_46"},
    {"horizontalLayout_22", "label_96", "line_45", "line_61", "line_47"},
    {"horizontalLayout_23", "label_97", "line_48", "line_62", "line_49"},
    {"horizontalLayout_24", "label_98", "line_50", "line_63", "line_51"},
    {"horizontalLayout_25", "label_99", "line_52", "line_64", "line_54"},
    {"horizontalLayout_26", "label_100", "line_53", "line_65", "line_56"},
    {"horizontalLayout_27", "label_101", "line_55", "line_66", "line_57"},
    {"horizontalLayout_28", "label_102", "line_58", "line_67", "line_22"},
};

// Message rows hold only layouts and lines; their captions label_126+k are created in
// Build_Sections and numbered in Form_Texts.
struct Message_Row_Names
{
    const char *Layout, *Line, *Row_Line;
};
// Caption, function and code run label_126+k, comboBox_46+k, lineEdit_88+2k.
const Message_Row_Names kMessage_Rows[] = {
    {"horizontalLayout_79", "line_20", "line_151"},  {"horizontalLayout_80", "line_23", "line_157"},
    {"horizontalLayout_81", "line_25", "line_154"},  {"horizontalLayout_82", "line_26", "line_160"},
    {"horizontalLayout_83", "line_27", "line_196"},  {"horizontalLayout_84", "line_163", "line_197"},
    {"horizontalLayout_85", "line_166", "line_198"}, {"horizontalLayout_86", "line_169", "line_199"},
    {"horizontalLayout_87", "line_172", "line_200"}, {"horizontalLayout_88", "line_175", "line_201"},
    {"horizontalLayout_89", "line_178", "line_202"}, {"horizontalLayout_90", "line_181", "line_203"},
    {"horizontalLayout_91", "line_184", "line_204"}, {"horizontalLayout_92", "line_187", "line_205"},
    {"horizontalLayout_93", "line_190", "line_206"}, {"horizontalLayout_94", "line_193", "line_207"},
};

// The standard table: read-outs in the order of a standard's texts.
struct Readout_Names
{
    const char *Text, *Label, *Edit, *Layout, *Line;
};
// Sixteen key read-outs followed by three named ones. on_comboBox_13_currentIndexChanged writes
// text i of a standard into Edit i, so this order must match the order of a standard's texts.
const Readout_Names kReadouts[] = {
    {"0", "label_106", "lineEdit_4", "horizontalLayout", "line_18"},
    {"1", "label_107", "lineEdit_5", "horizontalLayout_14", "line_87"},
    {"2", "label_108", "lineEdit_6", "horizontalLayout_15", "line_86"},
    {"3", "label_109", "lineEdit_7", "horizontalLayout_16", "line_84"},
    {"4", "label_110", "lineEdit_8", "horizontalLayout_17", "line_80"},
    {"5", "label_111", "lineEdit_9", "horizontalLayout_18", "line_83"},
    {"6", "label_112", "lineEdit_10", "horizontalLayout_19", "line_85"},
    {"7", "label_113", "lineEdit_11", "horizontalLayout_20", "line_88"},
    {"8", "label_114", "lineEdit_12", "horizontalLayout_30", "line_208"},
    {"9", "label_119", "lineEdit_17", "horizontalLayout_36", "line_16"},
    {"A", "label_117", "lineEdit_15", "horizontalLayout_34", "line_74"},
    {"B", "label_116", "lineEdit_14", "horizontalLayout_33", "line_77"},
    {"C", "label_121", "lineEdit_19", "horizontalLayout_38", "line_78"},
    {"D", "label_122", "lineEdit_20", "horizontalLayout_39", "line_82"},
    {"E", "label_118", "lineEdit_16", "horizontalLayout_35", "line_81"},
    {"F", "label_120", "lineEdit_18", "horizontalLayout_37", "line_79"},
    {QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "音长"), "label_21", "lineEdit_13", "horizontalLayout_32", "line_209"},
    {QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "组呼码"), "label_22", "lineEdit_21", "horizontalLayout_40", "line_19"},
    {QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "重复码"), "label_23", "lineEdit_22", "horizontalLayout_41", "line_210"},
};

// Returns the widget/text pairs that Retranslate_Form applies. The list is built on the first call
// and kept in a static, so later calls return the same list. An empty source clears its widget,
// and that is how each retranslation blanks the read-outs, the check boxes and every text field
// except lineEdit_3.
const QList<Form_Text> &Form_Texts()
{
    static const QList<Form_Text> texts = [] {
        QList<Form_Text> t{
            {"label_3", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "|5-TONE设置|")},
            {"label_27", ""},
            {"label_4", ""},
            {"label", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『基本设置』")},
            {"label_59", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "自身ID码")},
            {"lineEdit_3", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "88888888")},
            {"label_2", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『编码器设置』")},
            {"label_17", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "侧音")},
            {"label_12", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "预载波时间")},
            {"label_13", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "结束延迟时间")},
            {"label_10", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "首位数码时间")},
            {"label_6", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "停顿码")},
            {"label_7", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "停顿码时间长度")},
            {"label_15", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "停顿码后首码时间")},
            {"label_14", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "PTT ID暂停时间")},
            {"label_5", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『解码器设置』")},
            {"label_8", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "解码标准")},
            {"label_18", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "解码位数设定")},
            {"label_9", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "解码响应")},
            {"label_11", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "自动复位时间")},
            {"label_16", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "ANI显示")},
            {"label_20", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『5-TONE编码列表』")},
            {"label_73", ""},
            {"label_104", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "发码标准")},
            {"label_75", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "编码")},
            {"label_105", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "名称")},
            {"label_19", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『PTT ID列表』")},
            {"label_74", ""},
            {"label_92", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "类型")},
            {"label_103", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "发码标准")},
            {"label_93", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "开始")},
            {"label_94", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "结束")},
            {"label_26", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『5-TONE信息码列表』")},
            {"label_115", ""},
            {"label_123", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "功能")},
            {"label_124", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "信息码")},
            {"label_25", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "▼『5-TONE标准对照表』")},
            {"label_24", QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "标准")},
        };
        // Encode captions are the key characters "0" to "#" taken from kEncode_Rows.
        for (const Encode_Row_Names &r : kEncode_Rows)
            t.append(Form_Text{r.Label, r.Text});
        // The pointer difference is the row index, so the eight PTT captions read "0" to "7".
        for (const Ptt_Row_Names &r : kPtt_Rows)
            t.append(Form_Text{r.Label, Lasting_Name(QByteArray::number(int(&r - kPtt_Rows)))});
        // Message captions label_126 to label_141 read "0" to "15".
        for (int k = 0; k < 16; ++k)
            t.append(Form_Text{Lasting_Name("label_" + QByteArray::number(126 + k)), Lasting_Name(QByteArray::number(k))});
        // Each read-out gets its caption and an empty text, so a retranslation empties the table
        // until a standard is shown again.
        for (const Readout_Names &r : kReadouts)
            t += {Form_Text{r.Label, r.Text}, Form_Text{r.Edit, ""}};
        // Code and name edits of the field table are blanked; lineEdit_3 is skipped because it has
        // its own entry above.
        for (const Field &f : Five_Tone_Fields())
            if (f.Kind == Field_Kind::Text && QByteArray(f.Widget) != "lineEdit_3")
                t.append(Form_Text{f.Widget, ""});
        // Check boxes of the field table get no caption text.
        for (const Field &f : Five_Tone_Fields())
            if (f.Kind == Field_Kind::Check)
                t.append(Form_Text{f.Widget, ""});
        return t;
    }();
    return texts;
}

// Pairs one item list from Signalling_Items with the combo boxes that show it.
struct Combo_List
{
    Signalling_List List;
    QStringList Widgets;
};
// Consecutive numbered names, e.g. Names("comboBox_", 22, 8) gives comboBox_22 through
// comboBox_29.
QStringList Names(const char *prefix, int first, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(Name(prefix, first + i));
    return names;
}
// Lists the combos that Fill_Combo_Lists refills. The standards list alone goes to 26 boxes:
// comboBox_4, comboBox_13, PTT standards 22–29 and encode standards 30–45. comboBox_1 is not
// listed, so its items come only from Build_Sections and are renamed by Retranslate_Form.
const QList<Combo_List> &Combo_Lists()
{
    static const QList<Combo_List> lists = {
        {Signalling_List::Five_Tone_Standards,
         QStringList{"comboBox_4", "comboBox_13"} + Names("comboBox_", 22, 8) + Names("comboBox_", 30, 16)},
        {Signalling_List::Ptt_Id_Types, Names("comboBox_", 14, 8)},
        {Signalling_List::Off_On, {"comboBox_12"}},
        {Signalling_List::Tone_Durations, {"comboBox_8", "comboBox_9", "comboBox_10", "comboBox_3"}},
        {Signalling_List::Pause_Durations, {"comboBox_2"}},
        {Signalling_List::Ptt_Id_Pause, {"comboBox_11"}},
        {Signalling_List::Ani_Display, {"comboBox_7"}},
        {Signalling_List::Decode_Response, {"comboBox_5"}},
        {Signalling_List::Auto_Reset, {"comboBox_6"}},
        {Signalling_List::Message_Functions, Names("comboBox_", 46, 16)},
    };
    return lists;
}

// The standard selectors that the table follows.
QStringList Standard_Selectors() { return QStringList{"comboBox_4"} + Names("comboBox_", 22, 8) + Names("comboBox_", 30, 16); }
}  // namespace

// setupUi must run first because it provides scrollAreaWidgetContents and horizontalLayout_46,
// which Build_Sections fills. The text, combo and validator steps then look up widgets that
// Build_Sections created.
FIVE_TONE_FORM::FIVE_TONE_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::FIVE_TONE_FORM)
{
    ui->setupUi(this);
    Build_Sections();
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    Retranslate_Form();
    Fill_Combo_Lists();
    Init_Line_Edit_Validators();

    // Signals are connected only after the combos are filled, so the filling itself triggers
    // neither slot.
    connect(Standard_Selector, &QComboBox::currentIndexChanged, this, &FIVE_TONE_FORM::on_comboBox_13_currentIndexChanged);
    // The 25 selectors drive comboBox_13 through Mirror_Standard, and comboBox_13 drives the
    // table; comboBox_13 is not in Standard_Selectors, so the chain cannot loop.
    for (const QString &name : Standard_Selectors())
        connect(findChild<QComboBox *>(name), &QComboBox::currentIndexChanged, this, &FIVE_TONE_FORM::Mirror_Standard);
}

FIVE_TONE_FORM::~FIVE_TONE_FORM() { delete ui; }

// Every object name created here must match the names used by Form_Texts, Combo_Lists,
// Standard_Selectors and the field table, since those look widgets up by name.
void FIVE_TONE_FORM::Build_Sections()
{
    using Policy = QSizePolicy::Policy;
    using Dir = QBoxLayout::Direction;
    Settings_Rows b(ui->scrollAreaWidgetContents);
    const QSize caption_size(136, 22);
    const QSize combo_min(150, 22), combo_max(200, 22);
    // Each settings row is one caption and one value: lineEdit_3 becomes an 8-character edit, and
    // every other value becomes a combo.
    auto settings = [&](QVBoxLayout *section, std::initializer_list<Setting_Row_Names> rows) {
        for (const Setting_Row_Names &r : rows) {
            QWidget *value = QByteArray(r.Value) == "lineEdit_3"
                                 ? static_cast<QWidget *>(b.Setting_Edit(r.Value, 8, combo_min, combo_max))
                                 : b.Combo(r.Value, combo_min, combo_max);
            b.Setting_Row(section, r.Layout, b.Caption(r.Caption, caption_size, caption_size), {value}, r.Line);
        }
    };

    // Settings column.
    QVBoxLayout *basic = b.Section("verticalLayout", "label", "line_6");
    settings(basic, {{"horizontalLayout_8", "label_59", "lineEdit_3", "line_12"}});
    QVBoxLayout *encoder = b.Section("verticalLayout_3", "label_2", "line_13");
    encoder->setContentsMargins(-1, -1, -1, 0);
    settings(encoder, {{"horizontalLayout_13", "label_17", "comboBox_12", "line_73"},
                       {"horizontalLayout_9", "label_12", "comboBox_9", "line_71"},
                       {"horizontalLayout_10", "label_13", "comboBox_8", "line_68"},
                       {"horizontalLayout_6", "label_10", "comboBox_10", "line_76"},
                       {"horizontalLayout_2", "label_6", "comboBox_1", "line_8"},
                       {"horizontalLayout_3", "label_7", "comboBox_2", "line_7"},
                       {"horizontalLayout_12", "label_15", "comboBox_3", "line_75"},
                       {"horizontalLayout_11", "label_14", "comboBox_11", "line_11"}});
    // The pause codes are the form's own items: "none" and the key names.
    findChild<QComboBox *>("comboBox_1")->addItems({QString(), "B", "C", "D", "F"});
    QVBoxLayout *decoder = b.Section("verticalLayout_4", "label_5", "line_14");
    settings(decoder, {{"horizontalLayout_4", "label_8", "comboBox_4", "line_9"}});
    // The decoder-digit row holds eight check boxes side by side, created checked until a load
    // sets them.
    QList<QWidget *> boxes;
    for (const char *name : {"checkBox", "checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6",
                             "checkBox_7", "checkBox_8"}) {
        auto *box = new QCheckBox(b.Parent());
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        boxes.append(box);
    }
    b.Setting_Row(decoder, "horizontalLayout_31", b.Caption("label_18", caption_size, caption_size), boxes, "line_10");
    settings(decoder, {{"horizontalLayout_5", "label_9", "comboBox_5", "line_69"},
                       {"horizontalLayout_7", "label_11", "comboBox_6", "line_72"},
                       {"horizontalLayout_29", "label_16", "comboBox_7", "line_70"}});
    // Left column: the basic, encoder and decoder sections with fixed 20 px gaps between them and
    // an expanding spacer at the bottom.
    auto *column_1 = b.Box(Dir::TopToBottom, "verticalLayout_5", 0);
    column_1->addLayout(basic);
    b.Add_Spacer(column_1, 20, 20, Policy::Minimum, Policy::Fixed);
    column_1->addLayout(encoder);
    b.Add_Spacer(column_1, 20, 20, Policy::Minimum, Policy::Fixed);
    column_1->addLayout(decoder);
    b.Add_Spacer(column_1, 20, 20, Policy::Minimum, Policy::MinimumExpanding);

    // Encode list.
    const QFont code_font = Settings_Frame::Code_Font(QStringLiteral("Segoe UI"));
    const QFont standard_font = Settings_Frame::Input_Font(10);
    // Every code and name edit in the lists shares one font and the "code" role.
    auto code_edit = [&](const QString &name, int max_length, QSize min, QSize max, Policy horizontal) {
        QLineEdit *edit = b.List_Edit(Lasting_Name(name.toLatin1()), max_length, min, max, code_font, horizontal);
        Settings_Frame::Set_Role(edit, "code");
        return edit;
    };
    auto combo = [&](const QString &name, QSize min, QSize max, const QFont &font) {
        return b.Fitting_Combo(Lasting_Name(name.toLatin1()), min, max, font);
    };
    QVBoxLayout *encode = b.Section("verticalLayout_6", "label_20", "line_28");
    b.List_Row(encode, "horizontalLayout_60",
               {b.Corner("label_73", {28, 22}, {28, 22}), b.White_VLine("line_41"),
                b.Column_Header("label_104", {120, 22}, {120, 22}, Policy::Preferred),
                b.Column_Header("label_75", {255, 22}, {300, 22}, Policy::Preferred),
                b.Column_Header("label_105", {102, 22}, {102, 22}, Policy::Preferred)},
               "line_94");
    // Row k=3, for example, gets caption "3", comboBox_33, the 24-character code edit lineEdit_43
    // and the 8-character name edit lineEdit_75.
    for (int k = 0; k < 16; ++k) {
        const Encode_Row_Names &r = kEncode_Rows[k];
        b.List_Row(encode, r.Layout,
                   {b.Caption(r.Label, {28, 22}, {28, 22}), b.Sunken_VLine(r.Line),
                    combo(Name("comboBox_", 30 + k), {120, 22}, {120, 22}, standard_font),
                    code_edit(Name("lineEdit_", 40 + k), 24, {256, 0}, {300, 16777215}, Policy::Preferred),
                    b.Black_VLine(r.Black_Line),
                    code_edit(Name("lineEdit_", 72 + k), 8, {100, 0}, {100, 16777215}, Policy::Preferred)},
                   r.Row_Line);
    }
    b.Add_Spacer(encode, 20, 20, Policy::Minimum, Policy::MinimumExpanding);

    // PTT-ID list.
    QVBoxLayout *ptt = b.Section("verticalLayout_8", "label_19", "line_21");
    ptt->setContentsMargins(-1, -1, -1, 0);
    b.List_Row(ptt, "horizontalLayout_77",
               {b.Corner("label_74", {28, 22}, {25, 22}), b.White_VLine("line_43"),
                b.Column_Header("label_92", {88, 22}, {120, 22}, Policy::Preferred),
                b.Column_Header("label_103", {88, 22}, {120, 22}, Policy::Preferred),
                b.Column_Header("label_93", {256, 22}, {300, 22}), b.Column_Header("label_94", {256, 22}, {300, 22})},
               "line_24");
    // Row k uses comboBox_14+k for type, comboBox_22+k for standard, and begin/end edits two
    // numbers apart. For k=7 these are lineEdit_70 and lineEdit_71, so the pairs fill 56–71
    // without reaching the encode name edits at 72.
    for (int k = 0; k < 8; ++k) {
        const Ptt_Row_Names &r = kPtt_Rows[k];
        b.List_Row(ptt, r.Layout,
                   {b.Caption(r.Label, {28, 22}, {28, 22}), b.White_VLine(r.White_Line),
                    combo(Name("comboBox_", 14 + k), {88, 22}, {120, 22}, Settings_Frame::Input_Font()),
                    combo(Name("comboBox_", 22 + k), {120, 22}, {120, 22}, standard_font),
                    code_edit(Name("lineEdit_", 56 + 2 * k), 24, {256, 0}, {300, 16777215}, Policy::Maximum),
                    b.Black_VLine(r.Black_Line),
                    code_edit(Name("lineEdit_", 57 + 2 * k), 24, {256, 0}, {300, 16777215}, Policy::Maximum)},
                   r.Row_Line);
    }

    // Message-code list.
    QVBoxLayout *messages = b.Section("verticalLayout_9", "label_26", "line_149");
    messages->setContentsMargins(-1, -1, -1, 0);
    b.List_Row(messages, "horizontalLayout_78",
               {b.Corner("label_115", {28, 22}, {28, 22}), b.White_VLine("line_42"),
                b.Column_Header("label_123", {100, 22}, {160, 22}, Policy::Preferred),
                b.Column_Header("label_124", {300, 22}, {300, 22}, Policy::Preferred)},
               "line_150");
    // Row k gets comboBox_46+k and lineEdit_88+2k, so the last row, k=15, ends at comboBox_61 and
    // lineEdit_118.
    for (int k = 0; k < 16; ++k) {
        const Message_Row_Names &r = kMessage_Rows[k];
        b.List_Row(messages, r.Layout,
                   {b.Caption(Lasting_Name(Name("label_", 126 + k).toLatin1()), {28, 22}, {28, 22}),
                    b.Sunken_VLine(r.Line),
                    combo(Name("comboBox_", 46 + k), {100, 22}, {160, 22}, Settings_Frame::Input_Font()),
                    code_edit(Name("lineEdit_", 88 + 2 * k), 24, {300, 0}, {300, 16777215}, Policy::Preferred)},
                   r.Row_Line);
    }
    b.Add_Spacer(messages, 20, 20, Policy::Minimum, Policy::MinimumExpanding);

    // Standard table: a selector and three columns of read-outs.
    QVBoxLayout *table = b.Section("verticalLayout_7", "label_25", "line_15");
    // Kept in a member because the constructor, both slots and Language_Change reach it directly.
    Standard_Selector = b.Combo("comboBox_13", {116, 22}, {116, 22}, standard_font);
    auto *selector_row = b.Box(Dir::LeftToRight, "horizontalLayout_42", 2);
    selector_row->addWidget(b.Caption("label_24", {116, 22}, {116, 22}));
    selector_row->addWidget(Standard_Selector);
    b.Add_Spacer(selector_row, 10, 20, Policy::MinimumExpanding, Policy::Minimum);
    table->addLayout(selector_row);
    table->addWidget(b.Line("line_89"));
    auto *columns = b.Box(Dir::LeftToRight, "horizontalLayout_43", 0);
    QBoxLayout *column = nullptr;
    // Read-outs are dealt into a new column at i = 0, 8 and 16; with nineteen read-outs the
    // columns hold 8, 8 and 3 rows. column is always set at i == 0, before its first use.
    for (int i = 0; i < Five_Tone_Layout::Tone_Table_Texts; ++i) {
        if (i == 0 || i == 8 || i == 16) {
            column = b.Box(Dir::TopToBottom, i == 0 ? "verticalLayout_10" : i == 8 ? "verticalLayout_15" : "verticalLayout_16", 0);
            columns->addLayout(column);
        }
        const Readout_Names &r = kReadouts[i];
        // The sixteen key read-outs get a 28 px caption and the three named ones 80 px.
        const QSize caption = i < 16 ? QSize(28, 22) : QSize(80, 22);
        QLineEdit *readout = b.Setting_Edit(r.Edit, 8, {88, 22}, {88, 22});
        Settings_Frame::Set_Role(readout, "readout");
        readout->setReadOnly(true);
        auto *row = b.Box(Dir::LeftToRight, r.Layout, 0);
        row->addWidget(b.Caption(r.Label, caption, caption));
        row->addWidget(readout);
        column->addLayout(row);
        column->addWidget(b.Line(r.Line));
    }
    // After the loop, column points at the last column, so only that column gets the closing
    // spacer.
    b.Add_Spacer(column, 20, 40, Policy::Minimum, Policy::MinimumExpanding);
    table->addLayout(columns);
    table->addStretch(1);  // beside the longer message list, the table keeps its rows together
    auto *table_row = b.Box(Dir::LeftToRight, "horizontalLayout_45");
    table_row->addLayout(table);
    b.Add_Spacer(table_row, 120, 20, Policy::Expanding, Policy::Minimum);

    // Arrangement: settings and encode list side by side with the PTT-ID list under both, and
    // below them the message codes beside the standard table. Stacked so, the page fits beside
    // the tree of a maximised window at 1366 x 768 and scrolls only downwards.
    auto *top = b.Box(Dir::LeftToRight, "horizontalLayout_44");
    top->addLayout(column_1);
    b.Add_Spacer(top, 40, 20, Policy::Fixed, Policy::Minimum);
    top->addLayout(encode);
    auto *left = b.Box(Dir::TopToBottom, "verticalLayout_12");
    left->addLayout(top);
    left->addLayout(ptt);
    auto *right = b.Box(Dir::TopToBottom, "verticalLayout_13");
    right->addLayout(messages);
    auto *both = b.Box(Dir::LeftToRight, "horizontalLayout_49");
    both->addLayout(right);
    b.Add_Spacer(both, 40, 20, Policy::Fixed, Policy::Minimum);
    both->addLayout(table_row);
    auto *all = b.Box(Dir::TopToBottom, "verticalLayout_14");
    all->addLayout(left);
    b.Add_Spacer(all, 20, 20, Policy::Minimum, Policy::Fixed);
    all->addLayout(both);
    b.Add_Spacer(all, 20, 40, Policy::Minimum, Policy::Expanding);
    // The whole arrangement goes into horizontalLayout_46 from setupUi, with a wide expanding
    // spacer to its right that keeps the content at the left.
    ui->horizontalLayout_46->addLayout(all);
    b.Add_Spacer(ui->horizontalLayout_46, 548, 20, Policy::Expanding, Policy::Minimum);
}

// Applies the uic texts first, then this page's own texts over them, then renames the pause items.
void FIVE_TONE_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, Form_Texts());
    auto *pause = findChild<QComboBox *>("comboBox_1");
    static const char *const codes[] = {QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "无"), QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "B"),
                                        QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "C"), QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "D"),
                                        QT_TRANSLATE_NOOP("FIVE_TONE_FORM", "F")};
    // The bound stops at the shorter of the combo's item count and the five names, which match the
    // five items added in Build_Sections.
    for (int i = 0; i < pause->count() && i < int(std::size(codes)); ++i)
        pause->setItemText(i, QCoreApplication::translate(kContext, codes[i]));
    // The pause selection returns to its first item; Language_Change restores what was shown after
    // calling this.
    pause->setCurrentIndex(0);
}

// Clearing drops each combo's current index and, like addItems, emits currentIndexChanged. That is
// why Language_Change holds Loaded false around this and then restores the shown values.
void FIVE_TONE_FORM::Fill_Combo_Lists()
{
    for (const Combo_List &c : Combo_Lists()) {
        const QStringList items = Signalling_Items(c.List, kContext);
        for (const QString &name : c.Widgets) {
            auto *box = findChild<QComboBox *>(name);
            box->clear();
            box->addItems(items);
        }
    }
}

// Each text field of the field table gets a validator. lineEdit_3 takes digits, fields with the
// ASCII name codec take printable ASCII without spaces, and all others take the tone-key code set.
// Non-text fields are skipped.
void FIVE_TONE_FORM::Init_Line_Edit_Validators()
{
    // Codes are shown in upper case as they are typed: the block keeps only upper-case A-F.
    using Letters = Utf8ByteLimitValidator::Letters;
    using namespace Five_Tone_Layout;
    // The id and code patterns also accept blank or whitespace-only text; the name pattern has no
    // blank alternative.
    const QRegularExpression id(QStringLiteral("^\\s*$|^[0-9]+$"));
    const QRegularExpression code(QStringLiteral("^\\s*$|^[0-9ABCDEF*#]+$"));
    const QRegularExpression name(QStringLiteral("^[A-Za-z0-9!\"\"#$%&'()*+,-./<=>?@\\[\\]\\^_`{|}~]+$"));
    for (const Field &f : Five_Tone_Fields()) {
        if (f.Kind != Field_Kind::Text)
            continue;
        auto *edit = findChild<QLineEdit *>(QLatin1String(f.Widget));
        // lineEdit_3 is matched by name before the codec check, so it gets the id rule whatever
        // its codec; only code fields get Upper_Case.
        Utf8ByteLimitValidator *rule =
            QByteArray(f.Widget) == "lineEdit_3" ? new Utf8ByteLimitValidator(Own_Id_Width, id, Letters::As_Typed, edit)
            : f.Codec == &Ascii_Name_Codec       ? new Utf8ByteLimitValidator(Name_Width, name, Letters::As_Typed, edit)
                                                 : new Utf8ByteLimitValidator(Code_Width, code, Letters::Upper_Case, edit);
        Set_Text_Rule(edit, rule);
    }
}

// Returns before the first load, during a language change, for -1 from a cleared combo and for
// indexes at or past Standard_Count. Otherwise, index 2 for example puts text 0 of standard 2 into
// lineEdit_4 and text 18 into lineEdit_22.
void FIVE_TONE_FORM::on_comboBox_13_currentIndexChanged(int index)
{
    if (!Loaded || index < 0 || index >= Five_Tone_Layout::Standard_Count)
        return;
    const QStringList &texts = Five_Tone_Tone_Table().at(index);
    for (int i = 0; i < Five_Tone_Layout::Tone_Table_Texts; ++i)
        findChild<QLineEdit *>(QLatin1String(kReadouts[i].Edit))->setText(texts.at(i));
}

// Forwards any selector's new index to comboBox_13, whose own slot then refills the table; does
// nothing until the first load.
void FIVE_TONE_FORM::Mirror_Standard(int index)
{
    if (Loaded)
        Standard_Selector->setCurrentIndex(index);
}

void FIVE_TONE_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // Loaded stays false while the fields load, so setting the many standard combos neither
    // mirrors nor redraws the table once per field.
    Loaded = false;
    Load_Fields(this, Read_Block_View(image, Memory_Map::Five_Tone_Block), Five_Tone_Fields());
    Loaded = true;
    // The table shows the decoder standard, comboBox_4. The explicit call also covers a
    // comboBox_13 that already held that index, because setCurrentIndex then emits nothing.
    const int standard = findChild<QComboBox *>("comboBox_4")->currentIndex();
    Standard_Selector->setCurrentIndex(standard);
    on_comboBox_13_currentIndexChanged(standard);
}

void FIVE_TONE_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // The view starts from the block as it is in the image; Store_Fields writes the page's fields
    // into it, and the view is written back whole.
    Block_View view = Read_Block_View(image, Memory_Map::Five_Tone_Block);
    Store_Fields(this, view, Five_Tone_Fields());
    Write_Block_View(image, Memory_Map::Five_Tone_Block, view);
}

void FIVE_TONE_FORM::Language_Change()
{
    const bool loaded = Loaded;
    const int standard = Standard_Selector->currentIndex();
    // The snapshot must be taken first, because Retranslate_Form blanks the text fields and
    // Fill_Combo_Lists clears the combos.
    const Field_Snapshot shown = Take_Field_Snapshot(this, Five_Tone_Fields());
    Loaded = false;  // the rebuilt selectors must not move the table
    Retranslate_Form();
    Fill_Combo_Lists();
    Restore_Field_Snapshot(this, Five_Tone_Fields(), shown);
    Loaded = loaded;
    // The refill also cleared comboBox_13, so its index is put back. The explicit call refills the
    // read-outs that Retranslate_Form blanked; on a page never loaded it returns and the table
    // stays empty.
    Standard_Selector->setCurrentIndex(standard);
    on_comboBox_13_currentIndexChanged(standard);
}
