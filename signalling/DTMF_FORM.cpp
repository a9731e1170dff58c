/*
 * A Qt page for the DTMF block of the image. The constructor builds the sections in code from
 * tables of object names, translates them, fills the combo boxes and gives the code edits their
 * input rules. Loading reads Memory_Map::Dtmf_Block into a Block_View and fills the Dtmf_Fields
 * widgets from it. Storing reads the block again, writes the fields over it and writes the block
 * back, so bytes outside the fields keep their values. A language change takes a snapshot of the
 * shown values, translates and refills the page, then restores the values.
 */
#include "signalling/DTMF_FORM.h"

#include "ui_DTMF_FORM.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <iterator>

#include "image/Image_Blocks.h"
#include "widgets/Settings_Rows.h"
#include "signalling/core/Dtmf_Block_Codec.h"
#include "signalling/core/Signalling_Item_Lists.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"

namespace
{
// The translation context of every text and list item on this page; it must equal the context
// named in each QT_TRANSLATE_NOOP below, or the marked sources would not be found.
constexpr const char *kContext = "DTMF_FORM";
// What the form shows in two code edits until the first load.
constexpr const char *kSample_Id = "888";
// Put only into the first code-list edit by Form_Texts; every other code edit starts empty.
constexpr const char *kSample_Code = "0123456789ABCD*#01234567";

// The object names of one setting row: its layout, caption label, value widget and separator line,
// in the order the settings lambda in Build_Sections reads them.
struct Setting_Row_Names
{
    const char *Layout, *Caption, *Value, *Line;
};

// Object names of a code-list row; the numbers do not follow the rows.
struct Code_Row_Names
{
    const char *Text, *Layout, *Label, *Column_Line, *Edit, *Line;
};
// Sixteen code rows, one for each key 0-9, A-D, * and #, in screen order. Text is the source
// Form_Texts gives to the row's label, and Edit is the line edit that holds that key's code.
const Code_Row_Names kCode_Rows[] = {
    {"d0", "horizontalLayout_61", "label_76", "line_2", "lineEdit_40", "line_77"},
    {"d1", "horizontalLayout_62", "label_77", "line_3", "lineEdit_41", "line_78"},
    {"d2", "horizontalLayout_63", "label_78", "line_4", "lineEdit_42", "line_79"},
    {"d3", "horizontalLayout_64", "label_79", "line_5", "lineEdit_43", "line_80"},
    {"d4", "horizontalLayout_65", "label_80", "line_29", "lineEdit_44", "line_81"},
    {"d5", "horizontalLayout_66", "label_81", "line_30", "lineEdit_45", "line_82"},
    {"d6", "horizontalLayout_68", "label_83", "line_32", "lineEdit_46", "line_84"},
    {"d7", "horizontalLayout_70", "label_85", "line_34", "lineEdit_47", "line_87"},
    {"d8", "horizontalLayout_72", "label_87", "line_36", "lineEdit_48", "line_86"},
    {"d9", "horizontalLayout_69", "label_84", "line_33", "lineEdit_49", "line_88"},
    {"dA", "horizontalLayout_71", "label_86", "line_35", "lineEdit_50", "line_85"},
    {"dB", "horizontalLayout_67", "label_82", "line_31", "lineEdit_51", "line_83"},
    {"dC", "horizontalLayout_74", "label_89", "line_38", "lineEdit_52", "line_89"},
    {"dD", "horizontalLayout_73", "label_88", "line_37", "lineEdit_53", "line_90"},
    {"d*", "horizontalLayout_75", "label_90", "line_39", "lineEdit_54", "line_92"},
    {"d#", "horizontalLayout_76", "label_91", "line_40", "lineEdit_55", "line_91"},
};

struct Ptt_Row_Names
{
    const char *Text, *Layout, *Label, *White_Line, *Type, *Begin, *Black_Line, *End, *Line;
};
// Eight PTT-ID rows, numbered 0 to 7. Each has a type combo box and begin and end code edits,
// split by a black line.
const Ptt_Row_Names kPtt_Rows[] = {
    {"0", "horizontalLayout_21", "label_95", "line_44", "comboBox_14", "lineEdit_56", "line_59", "lineEdit_57", "line_46"},
    {"1", "horizontalLayout_22", "label_96", "line_45", "comboBox_15", "lineEdit_58", "line_61", "lineEdit_59", "line_47"},
    {"2", "horizontalLayout_23", "label_97", "line_48", "comboBox_16", "lineEdit_60", "line_62", "lineEdit_61", "line_49"},
    {"3", "horizontalLayout_24", "label_98", "line_50", "comboBox_17", "lineEdit_62", "line_63", "lineEdit_63", "line_51"},
    {"4", "horizontalLayout_25", "label_99", "line_52", "comboBox_18", "lineEdit_64", "line_64", "lineEdit_65", "line_54"},
    {"5", "horizontalLayout_26", "label_100", "line_53", "comboBox_19", "lineEdit_66", "line_65", "lineEdit_67", "line_56"},
    {"6", "horizontalLayout_27", "label_101", "line_55", "comboBox_20", "lineEdit_68", "line_66", "lineEdit_69", "line_57"},
    {"7", "horizontalLayout_28", "label_102", "line_58", "comboBox_21", "lineEdit_70", "line_67", "lineEdit_71", "line_22"},
};

// Built once, on the first call, into a function-local static, so the list and the pointers it
// holds stay valid for the rest of the program. Each entry pairs an object name with the source
// text Apply_Form_Texts gives it.
const QList<Form_Text> &Form_Texts()
{
    static const QList<Form_Text> texts = [] {
        QList<Form_Text> t{
            {"label_2", QT_TRANSLATE_NOOP("DTMF_FORM", "|DTMF设置|")},
            {"label_4", ""},
            {"label_20", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『基本设置』")},
            {"label_59", QT_TRANSLATE_NOOP("DTMF_FORM", "自身ID码")},
            {"label_6", QT_TRANSLATE_NOOP("DTMF_FORM", "分隔符")},
            {"label_7", QT_TRANSLATE_NOOP("DTMF_FORM", "组呼码")},
            {"label_19", QT_TRANSLATE_NOOP("DTMF_FORM", "拨号器类型")},
            {"label_21", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『编码器设置』")},
            {"label_11", QT_TRANSLATE_NOOP("DTMF_FORM", "发码侧音")},
            {"label_5", QT_TRANSLATE_NOOP("DTMF_FORM", "DTMF发送时间")},
            {"label_10", QT_TRANSLATE_NOOP("DTMF_FORM", "首位数码时间")},
            {"label_12", QT_TRANSLATE_NOOP("DTMF_FORM", "预载波时间")},
            {"label_13", QT_TRANSLATE_NOOP("DTMF_FORM", "发码后延迟时间")},
            {"label_15", QT_TRANSLATE_NOOP("DTMF_FORM", "D码停顿")},
            {"label_14", QT_TRANSLATE_NOOP("DTMF_FORM", "PTT ID暂停时间")},
            {"label", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『解码器设置』")},
            {"label_8", QT_TRANSLATE_NOOP("DTMF_FORM", "解码响应")},
            {"label_9", QT_TRANSLATE_NOOP("DTMF_FORM", "自动复位时间")},
            {"label_16", QT_TRANSLATE_NOOP("DTMF_FORM", "ANI显示")},
            {"label_17", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『遥晕|遥毙|唤醒设置』")},
            {"label_62", QT_TRANSLATE_NOOP("DTMF_FORM", "遥毙码")},
            {"label_63", QT_TRANSLATE_NOOP("DTMF_FORM", "遥晕码")},
            {"label_64", QT_TRANSLATE_NOOP("DTMF_FORM", "唤醒码")},
            {"label_18", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『DTMF编码列表』")},
            {"label_73", ""},
            {"label_75", QT_TRANSLATE_NOOP("DTMF_FORM", "编码")},
            {"label_3", QT_TRANSLATE_NOOP("DTMF_FORM", "▼『PTT ID列表』")},
            {"label_74", ""},
            {"label_92", QT_TRANSLATE_NOOP("DTMF_FORM", "类型")},
            {"label_93", QT_TRANSLATE_NOOP("DTMF_FORM", "开始")},
            {"label_94", QT_TRANSLATE_NOOP("DTMF_FORM", "结束")},
            {"lineEdit_3", kSample_Id},
            {"lineEdit_6", ""},
            {"lineEdit_7", ""},
            {"lineEdit_8", ""},
        };
        // Added after the fixed entries in this order: the code-row captions, the PTT-row
        // captions, then the starting texts of the code edits and of the PTT begin and end edits.
        for (const Code_Row_Names &row : kCode_Rows)
            t.append(Form_Text{row.Label, row.Text});
        for (const Ptt_Row_Names &row : kPtt_Rows)
            t.append(Form_Text{row.Label, row.Text});
        for (const Code_Row_Names &row : kCode_Rows)
            t.append(Form_Text{row.Edit, row.Edit == kCode_Rows[0].Edit ? kSample_Code : ""});
        // Each PTT row's begin and end edits start empty.
        for (const Ptt_Row_Names &row : kPtt_Rows)
            t += {{row.Begin, ""}, {row.End, ""}};
        return t;
    }();
    return texts;
}

// The combo boxes the page fills, with their list, in the order they are filled.
struct Combo_List
{
    const char *Widget;
    Signalling_List List;
};
// Every combo box filled from a Signalling_List, in fill order. The eight PTT type boxes,
// comboBox_14 to comboBox_21, share one list. comboBox_2 and comboBox_3 are absent because
// Build_Sections fills them with the key names.
const Combo_List kCombo_Lists[] = {
    {"comboBox_5", Signalling_List::Auto_Reset},      {"comboBox_1", Signalling_List::Dtmf_Send_Time},
    {"comboBox_6", Signalling_List::First_Digit_Time}, {"comboBox_8", Signalling_List::Tone_Durations},
    {"comboBox_9", Signalling_List::Tone_Durations},   {"comboBox_11", Signalling_List::D_Code_Pause},
    {"comboBox_10", Signalling_List::Ptt_Id_Pause},    {"comboBox_7", Signalling_List::Off_On},
    {"comboBox_13", Signalling_List::Dialer_Type},     {"comboBox_14", Signalling_List::Ptt_Id_Types},
    {"comboBox_15", Signalling_List::Ptt_Id_Types},    {"comboBox_16", Signalling_List::Ptt_Id_Types},
    {"comboBox_17", Signalling_List::Ptt_Id_Types},    {"comboBox_18", Signalling_List::Ptt_Id_Types},
    {"comboBox_19", Signalling_List::Ptt_Id_Types},    {"comboBox_20", Signalling_List::Ptt_Id_Types},
    {"comboBox_21", Signalling_List::Ptt_Id_Types},    {"comboBox_12", Signalling_List::Ani_Display},
    {"comboBox_4", Signalling_List::Decode_Response},
};
}  // namespace

// The order matters. The sections must exist before the scroll-bar styles, the translation and the
// list filling look widgets up by name. Retranslate_Form runs after Build_Sections has added the
// six key items to comboBox_2 and comboBox_3, so it can rename them.
DTMF_FORM::DTMF_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::DTMF_FORM)
{
    ui->setupUi(this);
    Build_Sections();
    Settings_Frame::Apply_Scroll_Bar_Styles(ui->scrollArea);
    Retranslate_Form();
    Fill_Combo_Lists();

    using Letters = Utf8ByteLimitValidator::Letters;
    // A code is either blank or one or more of 0-9, A-F in either case, * and #; the own ID is
    // either blank or digits only.
    const QRegularExpression code(QStringLiteral("^\\s*$|^[0-9abcdefABCDEF*#]+$"));
    const QRegularExpression id(QStringLiteral("^\\s*$|^[0-9]+$"));
    // Only fields whose widget is a QLineEdit get a rule; fields bound to combo boxes are skipped
    // by the null check.
    for (const Field &f : Dtmf_Fields()) {
        auto *edit = findChild<QLineEdit *>(QLatin1String(f.Widget));
        if (!edit)
            continue;
        const bool own_id = edit->objectName() == QLatin1String("lineEdit_3");
        // lineEdit_3, the own ID, gets Dtmf_Layout::Own_Id_Width and the digits-only pattern;
        // every other code edit gets Code_Width and the code pattern. The validator is parented to
        // its edit.
        Set_Text_Rule(edit, new Utf8ByteLimitValidator(own_id ? Dtmf_Layout::Own_Id_Width : Dtmf_Layout::Code_Width,
                                                       own_id ? id : code, Letters::As_Typed, edit));
        // The lambda captures the edit itself, so one handler serves every code edit without
        // looking up the sender.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { on_Dtmf_Memory_lineEdit_editingFinished(edit); });
    }
}

DTMF_FORM::~DTMF_FORM() { delete ui; }

// Creates every section, row and nested layout inside the scroll area through Settings_Rows, using
// the object names given, and then places them all in ui->horizontalLayout_19. These names must
// match the ones that Dtmf_Fields, Form_Texts and kCombo_Lists look up.
void DTMF_FORM::Build_Sections()
{
    using Policy = QSizePolicy::Policy;
    using Dir = QBoxLayout::Direction;
    Settings_Rows b(ui->scrollAreaWidgetContents);
    const QSize caption_size(136, 22);
    const QSize combo_min(120, 22), combo_max(200, 22);

    // A value whose name starts with lineEdit becomes a setting edit, sized by Own_Id_Width for
    // lineEdit_3 and by Remote_Code_Chars for the others. Any other name becomes a combo box
    // between 120 and 200 wide.
    auto settings = [&](QVBoxLayout *section, std::initializer_list<Setting_Row_Names> rows) {
        for (const Setting_Row_Names &r : rows) {
            QWidget *value = QByteArray(r.Value).startsWith("lineEdit")
                                 ? static_cast<QWidget *>(b.Setting_Edit(r.Value, QByteArray(r.Value) == "lineEdit_3"
                                                                                     ? Dtmf_Layout::Own_Id_Width
                                                                                     : Dtmf_Layout::Remote_Code_Chars))
                                 : b.Combo(r.Value, combo_min, combo_max);
            b.Setting_Row(section, r.Layout, b.Caption(r.Caption, caption_size, caption_size), {value}, r.Line);
        }
    };

    QVBoxLayout *basic = b.Section("verticalLayout_9", "label_20", "line_6");
    settings(basic, {{"horizontalLayout_8", "label_59", "lineEdit_3", "line_8"},
                     {"horizontalLayout_2", "label_6", "comboBox_2", "line_9"},
                     {"horizontalLayout_3", "label_7", "comboBox_3", "line_7"},
                     {"horizontalLayout_20", "label_19", "comboBox_13", "line_18"}});
    b.Add_Spacer(basic, 20, 20, Policy::Minimum, Policy::Fixed);
    // The separator and group call code take the keys' own names, which need no translation.
    for (QComboBox *box : {findChild<QComboBox *>("comboBox_2"), findChild<QComboBox *>("comboBox_3")})
        box->addItems({"A", "B", "C", "D", "*", "#"});

    QVBoxLayout *encoder = b.Section("verticalLayout_10", "label_21", "line_69");
    settings(encoder, {{"horizontalLayout_7", "label_11", "comboBox_7", "line_70"},
                       {"horizontalLayout", "label_5", "comboBox_1", "line_11"},
                       {"horizontalLayout_6", "label_10", "comboBox_6", "line_13"},
                       {"horizontalLayout_9", "label_12", "comboBox_8", "line_12"},
                       {"horizontalLayout_10", "label_13", "comboBox_9", "line_15"},
                       {"horizontalLayout_12", "label_15", "comboBox_11", "line_16"},
                       {"horizontalLayout_11", "label_14", "comboBox_10", "line_20"}});
    b.Add_Spacer(encoder, 20, 20, Policy::Minimum, Policy::Fixed);

    QVBoxLayout *decoder = b.Section("verticalLayout", "label", "line_42");
    settings(decoder, {{"horizontalLayout_4", "label_8", "comboBox_4", "line_10"},
                       {"horizontalLayout_5", "label_9", "comboBox_5", "line_19"},
                       {"horizontalLayout_29", "label_16", "comboBox_12", "line_68"}});

    QVBoxLayout *remote = b.Section("verticalLayout_3", "label_17", "line_25");
    settings(remote, {{"horizontalLayout_16", "label_62", "lineEdit_6", "line_23"},
                      {"horizontalLayout_17", "label_63", "lineEdit_7", "line_26"},
                      {"horizontalLayout_18", "label_64", "lineEdit_8", "line_27"}});
    // Only the three remote-control code edits may widen; the other setting values keep the sizes
    // Settings_Rows gives them.
    for (const char *name : {"lineEdit_6", "lineEdit_7", "lineEdit_8"})
        findChild<QLineEdit *>(name)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Code list.
    const QFont code_font = Settings_Frame::Code_Font();
    QVBoxLayout *codes = b.Section("verticalLayout_5", "label_18", "line_28");
    b.List_Row(codes, "horizontalLayout_60",
               {b.Corner("label_73", {28, 22}, {28, 22}), b.White_VLine("line_41"),
                b.Column_Header("label_75", {200, 22}, {288, 22})},
               "line_76");
    // Only the first code edit may widen to 288, matching the column header's 288 maximum; the
    // others stop at 256.
    for (const Code_Row_Names &r : kCode_Rows) {
        const bool first = &r == &kCode_Rows[0];
        b.List_Row(codes, r.Layout,
                   {b.Caption(r.Label, {28, 22}, {28, 22}), b.Sunken_VLine(r.Column_Line),
                    b.List_Edit(r.Edit, Dtmf_Layout::Code_Width, {256, 0}, {first ? 288 : 256, 16777215}, code_font)},
                   r.Line);
    }
    b.Add_Spacer(codes, 20, 40, Policy::Minimum, Policy::MinimumExpanding);

    // PTT-ID list.
    QVBoxLayout *ptt = b.Section("verticalLayout_8", "label_3", "line_21");
    // -1 keeps the default left, top and right margins; only the bottom margin becomes 0.
    ptt->setContentsMargins(-1, -1, -1, 0);
    b.List_Row(ptt, "horizontalLayout_77",
               {b.Corner("label_74", {25, 22}, {25, 22}), b.White_VLine("line_43"),
                b.Column_Header("label_92", {110, 22}, {120, 22}), b.Column_Header("label_93", {256, 22}, {300, 22}),
                b.Black_VLine("line_60"), b.Column_Header("label_94", {256, 22}, {300, 22})},
               "line_24");
    for (const Ptt_Row_Names &r : kPtt_Rows)
        b.List_Row(ptt, r.Layout,
                   {b.Caption(r.Label, {28, 22}, {28, 22}), b.White_VLine(r.White_Line),
                    b.Combo(r.Type, {110, 22}, {120, 22}),
                    b.List_Edit(r.Begin, Dtmf_Layout::Code_Width, {256, 0}, {300, 16777215}, code_font),
                    b.Black_VLine(r.Black_Line),
                    b.List_Edit(r.End, Dtmf_Layout::Code_Width, {256, 0}, {300, 16777215}, code_font)},
                   r.Line);

    // Arrangement: the settings column with the code list beside it, the PTT-ID list below.
    auto *left = b.Box(Dir::TopToBottom, "verticalLayout_6");
    // Passing 0 gives this box its own setting where left passes none, so basic, encoder and
    // decoder sit in a column of their own inside left.
    auto *settings_column = b.Box(Dir::TopToBottom, "verticalLayout_11", 0);
    settings_column->addLayout(basic);
    settings_column->addLayout(encoder);
    settings_column->addLayout(decoder);
    left->addLayout(settings_column);
    b.Add_Spacer(left, 20, 20, Policy::Minimum, Policy::Fixed);
    left->addLayout(remote);
    b.Add_Spacer(left, 20, 20, Policy::Minimum, Policy::Fixed);

    auto *code_column = b.Box(Dir::TopToBottom, "verticalLayout_7");
    code_column->addLayout(codes);
    auto *right = b.Box(Dir::LeftToRight, "horizontalLayout_14");
    right->addLayout(code_column);
    // Expanding spacers after the code column and the PTT list take up spare width, so both stay
    // at their minimum width on the left.
    b.Add_Spacer(right, 40, 20, Policy::MinimumExpanding, Policy::Minimum);

    auto *top = b.Box(Dir::LeftToRight, "horizontalLayout_13");
    top->addLayout(left);
    b.Add_Spacer(top, 40, 20, Policy::Fixed, Policy::Minimum);
    top->addLayout(right);

    auto *bottom = b.Box(Dir::LeftToRight, "horizontalLayout_15");
    bottom->addLayout(ptt);
    b.Add_Spacer(bottom, 40, 20, Policy::MinimumExpanding, Policy::Minimum);

    auto *all = b.Box(Dir::TopToBottom, "verticalLayout_4");
    all->addLayout(top);
    all->addLayout(bottom);
    // The last expanding spacer pushes the whole arrangement to the top, and the one added to
    // horizontalLayout_19 pushes it to the left.
    b.Add_Spacer(all, 20, 40, Policy::Minimum, Policy::Expanding);

    ui->horizontalLayout_19->addLayout(all);
    b.Add_Spacer(ui->horizontalLayout_19, 192, 20, Policy::Expanding, Policy::Minimum);
}

// Apply_Form_Texts runs after retranslateUi, so for any widget that both set, the text from
// Form_Texts is the one shown.
void DTMF_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, Form_Texts());
    // The separators and group-call codes are the form's own items, translated like its texts.
    static const char *const keys[] = {QT_TRANSLATE_NOOP("DTMF_FORM", "A"), QT_TRANSLATE_NOOP("DTMF_FORM", "B"),
                                       QT_TRANSLATE_NOOP("DTMF_FORM", "C"), QT_TRANSLATE_NOOP("DTMF_FORM", "D"),
                                       QT_TRANSLATE_NOOP("DTMF_FORM", "*"), QT_TRANSLATE_NOOP("DTMF_FORM", "#")};
    for (const char *name : {"comboBox_2", "comboBox_3"}) {
        auto *box = findChild<QComboBox *>(name);
        // Bounded by both the box's count and the six keys, so a box with fewer items is renamed
        // only as far as its items go.
        for (int i = 0; i < box->count() && i < int(std::size(keys)); ++i)
            box->setItemText(i, QCoreApplication::translate(kContext, keys[i]));
        // Each box is put back on its first item after renaming; the constructor relies on this
        // for its starting choice.
        box->setCurrentIndex(0);
    }
}

void DTMF_FORM::Fill_Combo_Lists()
{
    for (const Combo_List &c : kCombo_Lists) {
        auto *box = findChild<QComboBox *>(QLatin1String(c.Widget));
        // Clearing first means a language change replaces the items instead of adding a second
        // copy behind the old ones.
        box->clear();
        box->addItems(Signalling_Items(c.List, kContext));
    }
}

void DTMF_FORM::on_Dtmf_Memory_lineEdit_editingFinished(QLineEdit *edit)
{
    // A null edit is ignored; otherwise the text is replaced by its Dtmf_Normalize_Code form.
    if (edit)
        edit->setText(Dtmf_Normalize_Code(edit->text()));
}

void DTMF_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // Loads every Dtmf_Fields widget from the DTMF block as it now stands in the image.
    Load_Fields(this, Read_Block_View(image, Memory_Map::Dtmf_Block), Dtmf_Fields());
}

void DTMF_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    // The block is read first so that bytes no field owns are kept when the whole view is written
    // back.
    Block_View view = Read_Block_View(image, Memory_Map::Dtmf_Block);
    Store_Fields(this, view, Dtmf_Fields());
    Write_Block_View(image, Memory_Map::Dtmf_Block, view);
}

void DTMF_FORM::Language_Change()
{
    // The snapshot comes before translating, because refilling the combo boxes and resetting
    // comboBox_2 and comboBox_3 lose what was selected. It is restored only once the new items are
    // in place.
    const Field_Snapshot shown = Take_Field_Snapshot(this, Dtmf_Fields());
    Retranslate_Form();
    Fill_Combo_Lists();
    Restore_Field_Snapshot(this, Dtmf_Fields(), shown);
}
