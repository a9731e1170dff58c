/*
 * Lays out the APRS beacon page in code as two columns of rows and keeps an AprsData record and
 * the widgets in step. Show_Aprs_Data and Get_Aprs_Data walk the same tables of member pointers in
 * the same order, so each stored index goes back to the combo box it came from. The beacon channel
 * table has kRow_Count rows. A double-click either opens the frequency editor or puts a list box
 * into the cell. A value written into a cell raises itemChanged, which runs the row rules, and
 * Item_Changed_Link cuts that signal while those rules write cells themselves. Fill_Combo_Lists
 * must run before a table is shown or read, because cells are matched by text against its lists.
 */
#include "aprs/APRS_ENCODER_PAGE.h"

#include "aprs/Aprs_Page_Frame.h"
#include "aprs/core/Aprs_Block_Codec.h"
#include "aprs/core/Aprs_Data.h"
#include "image/Standard_Tones.h"
#include "ui_APRS_ENCODER_PAGE.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"
#include "widgets/Table_Helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include <array>

namespace
{
// Translation context for Apply_Form_Texts and Retranslate_Aprs_Items; it equals the context given
// to every QT_TRANSLATE_NOOP here, so the marked sources are found under it.
const char kContext[] = "APRS_ENCODER_PAGE";
// Col_Count (5) bounds every column loop. Col_Power through Col_Tone_Value are the four columns
// that follow the frequency, and the row rules read and write them in this order.
enum Column : int { Col_Frequency = 0, Col_Power, Col_Bandwidth, Col_Tone_Type, Col_Tone_Value, Col_Count };
constexpr int kRow_Count = kAprs_Beacon_Channel_Count;
// Background of the current row and of a cell just chosen from a list box; the cell list box style
// uses the same grey.
const QColor kHighlight(223, 223, 223);

// QT_TRANSLATE_NOOP only marks each source for extraction; Apply_Form_Texts translates it when the
// form is retranslated.
const QList<Form_Text> kTexts = {
    {"label_58", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『基本设置』")},
    {"label_12", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『手动发码』")},
    {"label_68", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『固定信标』")},
    {"label_72", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『发码信道』")},
    {"label_93", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『数字中继路径』")},
    {"label_94", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "▼『描述文本内容』")},
    {"label_59", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "目标呼号")},
    {"label_60", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "目标SSID")},
    {"label_61", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "发码信标类型")},
    {"label_63", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "自动信标定时")},
    {"label_64", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "发码预载波")},
    {"label_65", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "发码结束延时")},
    {"label_67", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "发码侧音")},
    {"label_75", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "射频发送信标")},
    {"label_74", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "发码信道")},
    {"label_62", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "手动发码模式")},
    {"label_73", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "手动发码频段")},
    {"label_66", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "手动发码间隔")},
    {"label_70", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "纬度")},
    {"label_69", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "经度")},
    {"label_71", QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "海拔")},
};

// Appends value+unit for each inclusive run. For example, {5, 60, 5} with "S" gives "5S", "10S" …
// "60S", which is 12 texts. The step must be above zero, or the loop never ends.
QStringList Numbered(const QString &unit, std::initializer_list<std::array<int, 3>> runs)  // {first, last, step}
{
    QStringList texts;
    for (const auto &run : runs)
        for (int value = run[0]; value <= run[1]; value += run[2])
            texts.append(QString::number(value) + unit);
    return texts;
}

// The item index is the stored Auto_Beacon_Interval, so the order here is the stored code. There
// is 1 leading item, 12 + 8 second items and 5 + 5 + 8 minute items, 39 in all. The list is built
// once on first use.
const QStringList &Auto_Interval_Items()
{
    static const QStringList items = QStringList{QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "关闭")}
                                     + Numbered(QStringLiteral("S"), {{5, 60, 5}, {90, 300, 30}})
                                     + Numbered(QStringLiteral("MIN"), {{6, 10, 1}, {12, 20, 2}, {25, 60, 5}});
    return items;
}

// 8 + 4 + 4 + 4 + 5 = 25 items. comboBox_9 and comboBox_10 share this list, so their stored
// indexes mean the same delay.
const QStringList &Delay_Items()
{
    static const QStringList items =
        Numbered(QStringLiteral("MS"), {{30, 100, 10}, {120, 180, 20}, {210, 300, 30}, {350, 500, 50}, {600, 1000, 100}});
    return items;
}

// 1 + 10 + 10 + 6 + 3 + 21 = 51 items. This list is not in Form_Combos; Fill_Combo_Lists puts it
// into comboBox_11 through tr.
const QStringList &Manual_Interval_Items()
{
    static const QStringList items =
        QStringList{QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "关闭")}
        + Numbered(QStringLiteral("S"), {{1, 10, 1}, {12, 30, 2}, {35, 60, 5}, {70, 90, 10}, {100, 300, 10}});
    return items;
}

// Sixteen items, "-0" to "-15", so the combo index equals the SSID number.
QStringList Ssid_Items()
{
    QStringList items;
    for (int i = 0; i < 16; ++i)
        items.append(QStringLiteral("-%1").arg(i));
    return items;
}

// One item per table row, "0" to kRow_Count-1, so the index picks a beacon channel row.
QStringList Channel_Items()
{
    QStringList items;
    for (int i = 0; i < kRow_Count; ++i)
        items.append(QString::number(i));
    return items;
}

// The combo boxes whose items the form holds; the retranslation sets their texts by index.
struct Form_Combo
{
    // Object name, found with Child.
    const char *Object;
    // Untranslated source texts, in item order.
    QStringList Sources;
};
// Built once. The constructor takes each combo's item count from it, and Retranslate_Form takes
// each combo's texts from it.
const QList<Form_Combo> &Form_Combos()
{
    static const QList<Form_Combo> combos = {
        {"comboBox_5", Ssid_Items()},
        {"comboBox_6", {QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "固定信标"), QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "GPS信标")}},
        {"comboBox_7",
         {QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "关闭"), QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "PTT开始"),
          QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "PTT结束")}},
        {"comboBox_8", Auto_Interval_Items()},
        {"comboBox_9", Delay_Items()},
        {"comboBox_10", Delay_Items()},
        {"comboBox_12", {"E", "W"}},
        {"comboBox_13", {"N", "S"}},
        {"comboBox_14", {"Feet", "Meter"}},
        {"comboBox_15",
         {QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "频段A"), QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "频段B"),
          QT_TRANSLATE_NOOP("APRS_ENCODER_PAGE", "频段A+B")}},
        {"comboBox_31", Channel_Items()},
    };
    return combos;
}

// Combo box and member, in the order of show and collect.
struct Index_Widget
{
    const char *Object;
    // Read and written as data->*Member, so one table serves both show and collect.
    int AprsData::*Member;
};
// Show_Aprs_Data and Get_Aprs_Data both walk this array. A combo placed here is loaded and stored
// with no further code.
const Index_Widget kFirst_Indexes[] = {
    {"comboBox_5", &AprsData::Target_Ssid},          {"comboBox_31", &AprsData::Beacon_Channel},
    {"comboBox_6", &AprsData::Beacon_Type},          {"comboBox_7", &AprsData::Manual_Beacon_Mode},
    {"comboBox_8", &AprsData::Auto_Beacon_Interval},
};
// Joins a text edit and the combo that qualifies it (hemisphere or unit), each with its own
// AprsData member.
struct Position_Widget
{
    const char *Edit;
    QString AprsData::*Text;
    const char *Combo;
    int AprsData::*Index;
};
const Position_Widget kPosition[] = {
    {"lineEdit_5", &AprsData::Latitude_Text, "comboBox_13", &AprsData::Latitude_Hemisphere},
    {"lineEdit_4", &AprsData::Longitude_Text, "comboBox_12", &AprsData::Longitude_Hemisphere},
    {"lineEdit_6", &AprsData::Altitude_Text, "comboBox_14", &AprsData::Altitude_Unit},
};
// The transmit preamble and end-delay combos, both filled from Delay_Items.
const Index_Widget kDelays[] = {{"comboBox_9", &AprsData::Tx_Preamble}, {"comboBox_10", &AprsData::Tx_End_Delay}};
// comboBox_11 and comboBox_16 are not in Form_Combos; their items come only from Fill_Combo_Lists.
const Index_Widget kManual[] = {{"comboBox_11", &AprsData::Manual_Beacon_Interval},
                                {"comboBox_15", &AprsData::Manual_Beacon_Band},
                                {"comboBox_16", &AprsData::Rf_Beacon}};

// What the form's retranslation writes into the line edits.
const Form_Text kEdit_Texts[] = {{"lineEdit_3", ""},         {"lineEdit_23", ""},          {"lineEdit_24", ""},
                                 {"lineEdit_5", "24.00000"}, {"lineEdit_4", "118.00000"}, {"lineEdit_6", "0"}};

// The eight beacon channels fit a path edit of this length: eight "CALLSN-99," entries.
constexpr int kPath_Max_Length = 80;

}

// The steps run in this order. Layout is built first, then the table is created, then the forms
// are retranslated, then validators are set (they need the table for its delegate), then the table
// is filled, and lists are filled last. Language_Change then repeats retranslation and list
// filling, and also sets the headers and column widths.
APRS_ENCODER_PAGE::APRS_ENCODER_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_ENCODER_PAGE)
{
    ui->setupUi(this);
    // Returns the layout that holds the columns; both Aprs_Rows add their rows into it.
    QBoxLayout *columns = Style_Aprs_Frame(ui->label_title, ui->scrollArea);
    QWidget *content = ui->scrollAreaWidgetContents;
    Aprs_Rows left(content, columns, 156);
    Aprs_Rows right(content, columns, 156);
    columns->addStretch(1);
    // Looks up the combo's item count in Form_Combos. Combos not listed there get 0, because their
    // items arrive later from Fill_Combo_Lists. The widths default to 120–220.
    const auto combo = [](Aprs_Rows &rows, const char *object, int min = 120, int max = 220) {
        int items = 0;
        for (const Form_Combo &form : Form_Combos())
            if (qstrcmp(form.Object, object) == 0)
                items = form.Sources.size();
        return rows.Combo(object, min, max, items);
    };

    left.Group("label_58", 12, 255);
    left.Row("label_59", {left.Edit("lineEdit_3", 120, 220, 6)});
    left.Row("label_60", {combo(left, "comboBox_5")});
    left.Row("label_61", {combo(left, "comboBox_6")});
    left.Row("label_63", {combo(left, "comboBox_8")});
    left.Row("label_64", {combo(left, "comboBox_9")});
    left.Row("label_65", {combo(left, "comboBox_10")});
    left.Row("label_67", {left.Check("checkBox_47")});
    left.Row("label_75", {combo(left, "comboBox_16")});
    left.Row("label_74", {combo(left, "comboBox_31")});
    left.Group("label_12");
    left.Row("label_62", {combo(left, "comboBox_7")});
    left.Row("label_73", {combo(left, "comboBox_15")});
    left.Row("label_66", {combo(left, "comboBox_11")});
    left.Group("label_68");
    // Position rows put the number edit and its hemisphere or unit combo on one line.
    left.Row("label_70", {left.Edit("lineEdit_5", 90, 180, 16), combo(left, "comboBox_13", 40, 40)});
    left.Row("label_69", {left.Edit("lineEdit_4", 90, 180, 16), combo(left, "comboBox_12", 40, 40)});
    left.Row("label_71", {left.Edit("lineEdit_6", 60, 150, 16), combo(left, "comboBox_14", 70, 70)});
    left.Stretch();

    right.Group("label_72", 12, 180);
    // The table is made in code as a child of the scroll content. It gets an object name so that
    // lookups by name find it.
    Table = new QTableWidget(kRow_Count, Col_Count, content);
    Table->setObjectName(QStringLiteral("tableWidget"));
    // The width is fixed, and AdjustToContents sets it from the columns.
    Table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    Table->setMinimumSize(0, 0);
    QFont table_font = Table->font();
    table_font.setPointSize(10);
    Table->setFont(table_font);
    Table->setFrameShape(QFrame::NoFrame);
    // Follows its contents on every change, not only on the first show: the headers of another
    // language are wider, and a table fixed to the old width would cut them and scroll sideways.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Table->setTextElideMode(Qt::ElideMiddle);
    Table->setGridStyle(Qt::DashDotDotLine);
    right.Whole(Table);
    right.Group("label_93");
    // The length given to the path edit equals the limit its validator uses.
    right.Whole(right.Edit("lineEdit_23", 120, 555, kPath_Max_Length));
    right.Group("label_94");
    // The comment edit is sized to Aprs_Comment_Bytes, the same limit as its validator.
    right.Whole(right.Edit("lineEdit_24", 120, 555, Aprs_Comment_Bytes));
    right.Stretch();

    connect(Table, &QTableWidget::currentCellChanged, this, &APRS_ENCODER_PAGE::on_tableWidget_currentCellChanged);
    connect(Table, &QTableWidget::cellDoubleClicked, this, &APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked);
    // Retranslate_Form fills the form combos and default edit texts. Init_Beacon_Channel_Table
    // needs Table, which exists from the steps above.
    Retranslate_Form();
    Set_Input_Validators();
    Init_Beacon_Channel_Table();
    Fill_Combo_Lists();
    Language_Change();
}

APRS_ENCODER_PAGE::~APRS_ENCODER_PAGE() { delete ui; }

// Each validator and delegate gets this page as its parent, so it is deleted with the page.
void APRS_ENCODER_PAGE::Set_Input_Validators()
{
    // Callsigns and the path take capitals as typed; the comment is held to what its field keeps.
    const auto capitals = [this](int bytes, const char *pattern) {
        return new Utf8ByteLimitValidator(bytes, QRegularExpression(QLatin1String(pattern)),
                                          Utf8ByteLimitValidator::Letters::Upper_Case, this);
    };
    // The callsign pattern has no anchors, while the path pattern is anchored and also admits
    // commas and hyphens.
    Set_Text_Rule(Child<QLineEdit>(this, "lineEdit_3"), capitals(Aprs_Callsign_Bytes, "[A-Z0-9]+"));
    Set_Text_Rule(Child<QLineEdit>(this, "lineEdit_23"), capitals(kPath_Max_Length, "^[A-Z0-9\\,\\-]+$"));
    Set_Text_Rule(Child<QLineEdit>(this, "lineEdit_24"), new Utf8ByteLimitValidator(Aprs_Comment_Bytes, this));
    // Ranges start at 0, so no minus sign is typed; direction is chosen in the E/W and N/S combos.
    const auto number = [this](double top, int decimals) {
        auto *validator = new CustomDoubleValidator(this);
        validator->setRange(0, top, decimals);
        validator->setNotation(QDoubleValidator::StandardNotation);
        return validator;
    };
    // Latitude is 0–90 and longitude 0–180, each with six decimals; altitude is 0–99999.9 with one
    // decimal.
    Child<QLineEdit>(this, "lineEdit_5")->setValidator(number(90, 6));
    Child<QLineEdit>(this, "lineEdit_4")->setValidator(number(180, 6));
    Child<QLineEdit>(this, "lineEdit_6")->setValidator(number(99999.9, 1));
    // The frequency cell editor accepts only blank text or digits and dots. Check_Beacon_Freq_Text
    // does the range check when the text is committed.
    Table->setItemDelegateForColumn(
        Col_Frequency, new CustomItemDelegrate(QRegularExpression(QStringLiteral("^\\s*$|^[0-9\\.]+$")), this));
}

// retranslateUi resets form texts first, and the texts set here are written over it.
void APRS_ENCODER_PAGE::Retranslate_Form()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, kTexts);
    for (const Form_Combo &combo : Form_Combos())
        Retranslate_Aprs_Items(Child<QComboBox>(this, combo.Object), kContext, combo.Sources);
    // Every retranslation, including the one in Language_Change, writes these defaults into the
    // edits. A language change therefore replaces typed callsign, path, comment and position until
    // Show_Aprs_Data runs again.
    for (const Form_Text &edit : kEdit_Texts)
        Child<QLineEdit>(this, edit.Widget)->setText(QLatin1String(edit.Source));
}

// Lists are translated with tr at call time. They are the items of the cell list boxes and the
// texts Get_Aprs_Data matches cells against.
void APRS_ENCODER_PAGE::Fill_Combo_Lists()
{
    Bandwidth_List = QStringList{tr("宽带"), tr("窄带")};
    Tx_Power_List = QStringList{tr("低功"), tr("中功"), tr("高功")};
    Tone_Type_List = QStringList{tr("无"), tr("模拟亚音"), tr("数字亚音")};
    None_List = QStringList{tr("无")};
    Ctcss_List = Standard_Ctcss_Tones();
    Dcs_List = Standard_Dcs_Codes();
    Beacon_Interval_List.clear();
    // tr uses the class name as context, the same context as QT_TRANSLATE_NOOP. The first item is
    // found there; numeric items have no entry and come back unchanged.
    for (const QString &source : Manual_Interval_Items())
        Beacon_Interval_List.append(tr(source.toUtf8().constData()));
    auto *interval = Child<QComboBox>(this, "comboBox_11");
    // clear() drops the current choice. Show_Aprs_Data sets it again.
    interval->clear();
    interval->addItems(Beacon_Interval_List);
    Off_On_List = QStringList{tr("关闭"), tr("打开")};
    auto *rf = Child<QComboBox>(this, "comboBox_16");
    rf->clear();
    rf->addItems(Off_On_List);
}

void APRS_ENCODER_PAGE::Language_Change()
{
    Retranslate_Form();
    // Headers are set before resizeColumnsToContents, so the widths fit the new header texts.
    Set_Beacon_Table_Headers();
    Fill_Combo_Lists();
    Table->resizeColumnsToContents();
    Table->updateGeometry();  // the page's layout takes the table's new width
}

void APRS_ENCODER_PAGE::Show_Aprs_Data(const AprsData *data)
{
    // The order of steps matches Get_Aprs_Data.
    Show_Loaded_Text(Child<QLineEdit>(this, "lineEdit_3"), data->Target_Callsign);
    for (const Index_Widget &widget : kFirst_Indexes)
        Child<QComboBox>(this, widget.Object)->setCurrentIndex(data->*widget.Member);
    for (const Position_Widget &widget : kPosition) {
        Child<QLineEdit>(this, widget.Edit)->setText(data->*widget.Text);
        Child<QComboBox>(this, widget.Combo)->setCurrentIndex(data->*widget.Index);
    }
    for (const Index_Widget &widget : kDelays)
        Child<QComboBox>(this, widget.Object)->setCurrentIndex(data->*widget.Member);
    Child<QCheckBox>(this, "checkBox_47")->setChecked(data->Side_Tone);
    for (const Index_Widget &widget : kManual)
        Child<QComboBox>(this, widget.Object)->setCurrentIndex(data->*widget.Member);
    Show_Loaded_Text(Child<QLineEdit>(this, "lineEdit_23"), data->Digi_Path_Text);
    Show_Loaded_Text(Child<QLineEdit>(this, "lineEdit_24"), data->Comment_Text);

    Close_Cell_Combox();  // a list box left open would stand over the new values
    // The change rules stay linked: a stored frequency outside the bands shows corrected.
    const auto at = [](const QStringList &list, int index) { return list.value(index, list.value(0)); };
    // With the link on, writing the frequency runs the row rules, which rewrite the other four
    // cells. The writes that follow then replace them with stored values. Setting the tone type
    // adjusts the tone value, which the last write also replaces. At 343, an index past a list end
    // shows that list's first item; for example, Tx_Power 5 shows the first of three texts.
    for (int row = 0; row < kRow_Count; ++row) {
        const Aprs_Beacon_Channel &channel = data->Beacon_Channels[row];
        Set_Cell_Text(row, Col_Frequency, channel.Frequency_Text);
        // A row with no frequency is unused, and its other cells show blank.
        const bool used = !channel.Frequency_Text.isEmpty();
        Set_Cell_Text(row, Col_Power, used ? at(Tx_Power_List, channel.Tx_Power) : QString());
        Set_Cell_Text(row, Col_Bandwidth, used ? at(Bandwidth_List, channel.Bandwidth) : QString());
        Set_Cell_Text(row, Col_Tone_Type, used ? at(Tone_Type_List, channel.Tone_Type) : QString());
        Set_Cell_Text(row, Col_Tone_Value, used ? channel.Tone_Value_Text : QString());
    }
}

void APRS_ENCODER_PAGE::Get_Aprs_Data(AprsData *data) const
{
    data->Target_Callsign = Text_To_Store(Child<QLineEdit>(this, "lineEdit_3"));
    for (const Index_Widget &widget : kFirst_Indexes)
        data->*widget.Member = Child<QComboBox>(this, widget.Object)->currentIndex();
    for (const Position_Widget &widget : kPosition) {
        data->*widget.Text = Child<QLineEdit>(this, widget.Edit)->text();
        data->*widget.Index = Child<QComboBox>(this, widget.Combo)->currentIndex();
    }
    for (const Index_Widget &widget : kDelays)
        data->*widget.Member = Child<QComboBox>(this, widget.Object)->currentIndex();
    data->Side_Tone = Child<QCheckBox>(this, "checkBox_47")->isChecked();
    for (const Index_Widget &widget : kManual)
        data->*widget.Member = Child<QComboBox>(this, widget.Object)->currentIndex();
    data->Digi_Path_Text = Text_To_Store(Child<QLineEdit>(this, "lineEdit_23"));
    data->Comment_Text = Text_To_Store(Child<QLineEdit>(this, "lineEdit_24"));

    // indexOf gives -1 for text not in the current list, such as a blank cell, and qMax turns that
    // into index 0.
    const auto position = [](const QStringList &list, const QString &text) { return qMax(0, list.indexOf(text)); };
    for (int row = 0; row < kRow_Count; ++row) {
        Aprs_Beacon_Channel &channel = data->Beacon_Channels[row];
        // Each channel is reset first, so a row with an empty frequency stores only default values
        // apart from its text.
        channel = Aprs_Beacon_Channel();
        channel.Frequency_Text = Cell_Text(row, Col_Frequency);
        if (channel.Frequency_Text.isEmpty())
            continue;
        channel.Tx_Power = position(Tx_Power_List, Cell_Text(row, Col_Power));
        channel.Bandwidth = position(Bandwidth_List, Cell_Text(row, Col_Bandwidth));
        channel.Tone_Type = position(Tone_Type_List, Cell_Text(row, Col_Tone_Type));
        channel.Tone_Value_Text = Cell_Text(row, Col_Tone_Value);
    }
}

// Only the three free texts are shown, with Show_Stored_Text.
void APRS_ENCODER_PAGE::Show_Stored_Texts(const AprsData *stored)
{
    Show_Stored_Text(Child<QLineEdit>(this, "lineEdit_3"), stored->Target_Callsign);
    Show_Stored_Text(Child<QLineEdit>(this, "lineEdit_23"), stored->Digi_Path_Text);
    Show_Stored_Text(Child<QLineEdit>(this, "lineEdit_24"), stored->Comment_Text);
}

// ---------------------------------------------------------------- beacon channel table

void APRS_ENCODER_PAGE::Init_Beacon_Channel_Table()
{
    // Hides the drop-down arrow and its space, so a list box in a cell looks like the cell itself
    // on the same grey.
    Cell_Combox_Style = QStringLiteral(
        "QComboBox{border: none; background: rgba(223, 223, 223, 255); color: rgb(0, 0, 0); padding-right: 0px;}"
        "QComboBox::drop-down{width: 0px; border: none;}"
        "QComboBox::down-arrow{image: none;}"
        "QComboBox QAbstractItemView{background: rgba(223, 223, 223, 125);}"
        "QComboBox QAbstractItemView QScrollBar:vertical{width: 6px; border: none; border-radius: 0px;"
        " background: transparent; margin: 0px; padding-top: 0px; padding-bottom: 0px;}"
        "QComboBox QAbstractItemView QScrollBar::handle:vertical{background: rgba(0,0,0,50%);"
        " border-left: 2px solid rgba(223, 223, 223, 125); border-radius: 0px; min-height: 30px; margin: 0px;}"
        "QComboBox QAbstractItemView QScrollBar::handle:vertical:hover,"
        " QComboBox QAbstractItemView QScrollBar::handle:vertical:pressed,"
        " QComboBox QAbstractItemView QScrollBar::handle:vertical:disabled{border-left: 0px; background: rgba(0,0,0,100%);}"
        "QComboBox QAbstractItemView QScrollBar::add-line:vertical,"
        " QComboBox QAbstractItemView QScrollBar::sub-line:vertical{height: 0px;}"
        "QComboBox QAbstractItemView QScrollBar::add-page:vertical,"
        " QComboBox QAbstractItemView QScrollBar::sub-page:vertical{background: transparent;}");
    // Precision 0 sizes sections from the visible area only.
    Table->horizontalHeader()->setResizeContentsPrecision(0);
    Table->verticalHeader()->setResizeContentsPrecision(0);
    Set_Beacon_Table_Headers();
    // The link is off while empty items are placed, so filling the table does not run the row
    // rules.
    Item_Changed_Link(false);
    for (int row = 0; row < kRow_Count; ++row)
        for (int column = 0; column < Col_Count; ++column) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            Table->setItem(row, column, item);
        }
    Item_Changed_Link(true);
    Table->setAlternatingRowColors(false);
    QFont header_font(QStringLiteral("Segoe UI"), 12, QFont::Bold);
    Table->verticalHeader()->setFont(header_font);  // before the role (see Style_Table_Widget)
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->horizontalHeader()->setFont(header_font);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Take_Table_Roles(Table, "wide-rows", "wide-columns");
}

void APRS_ENCODER_PAGE::Set_Beacon_Table_Headers()
{
    const QStringList columns{tr("发码频率[MHz]"), tr("发码功率"), tr("宽窄带"), tr("亚音类型"), tr("亚音数值")};
    // The column count comes from the header labels (5, equal to Col_Count). Row labels pass
    // through tr and set the row count to eight.
    Table->setColumnCount(columns.size());
    Table->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (const char *label : {"0", "1", "2", "3", "4", "5", "6", "7"})
        rows.append(tr(label));
    Table->setRowCount(rows.size());
    Table->setVerticalHeaderLabels(rows);
}

// UniqueConnection keeps repeated "on" calls from connecting twice. Disconnecting when nothing is
// connected does nothing.
void APRS_ENCODER_PAGE::Item_Changed_Link(bool on)
{
    if (on)
        connect(Table, &QTableWidget::itemChanged, this, &APRS_ENCODER_PAGE::on_tableWidget_itemChanged,
                Qt::UniqueConnection);
    else
        disconnect(Table, &QTableWidget::itemChanged, this, &APRS_ENCODER_PAGE::on_tableWidget_itemChanged);
}

// A cell without an item reads as empty text.
QString APRS_ENCODER_PAGE::Cell_Text(int row, int column) const
{
    const QTableWidgetItem *item = Table->item(row, column);
    return item ? item->text() : QString();
}

// A missing item is created centred. With the link on, either path raises itemChanged, so the row
// rules run.
void APRS_ENCODER_PAGE::Set_Cell_Text(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = Table->item(row, column)) {
        item->setText(text);
        return;
    }
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    Table->setItem(row, column, item);
}

Beacon_Lists APRS_ENCODER_PAGE::Lists() const
{
    return Beacon_Lists{Tx_Power_List, Bandwidth_List, Tone_Type_List, Ctcss_List, Dcs_List, None_List};
}

// The link is cut so that cell writes by the rules do not re-enter. Sections stay fixed while the
// rules write, and go back to ResizeToContents afterwards, so widths adjust once.
void APRS_ENCODER_PAGE::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    Item_Changed_Link(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (item->column() == Col_Frequency)
        Apply_Beacon_Freq_Change(item);
    else if (item->column() == Col_Tone_Type)
        Apply_Tone_Type_Change(item);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Item_Changed_Link(true);
}

// An empty frequency is kept as is; any other text is replaced by its checked form. The four other
// cells go to Beacon_Row_After_Frequency in column order, and its result is read back at column -
// Col_Power, so it must hold at least four texts.
void APRS_ENCODER_PAGE::Apply_Beacon_Freq_Change(QTableWidgetItem *item)
{
    const int row = item->row();
    if (!item->text().isEmpty())
        item->setText(Check_Beacon_Freq_Text(item->text()));
    QStringList others;
    for (int column = Col_Power; column < Col_Count; ++column)
        others.append(Cell_Text(row, column));
    const QStringList after = Beacon_Row_After_Frequency(item->text(), others, Lists());
    for (int column = Col_Power; column < Col_Count; ++column)
        Set_Cell_Text(row, column, after[column - Col_Power]);
}

void APRS_ENCODER_PAGE::Apply_Tone_Type_Change(QTableWidgetItem *item)
{
    const int row = item->row();
    // The new tone value depends on the chosen type and on the value the cell holds now.
    Set_Cell_Text(row, Col_Tone_Value, Tone_Value_For_Type(item->text(), Cell_Text(row, Col_Tone_Value), Lists()));
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked(int row, int column)
{
    // Double-clicking the frequency column turns editing on. The other columns edit only through
    // list boxes.
    if (column == Col_Frequency)
        Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    if (!Cell_Text(row, Col_Frequency).isEmpty()) {
        if (column == Col_Power)
            on_tableWidget_cellDoubleClicked_Tx_Power(row, column);
        else if (column == Col_Bandwidth)
            on_tableWidget_cellDoubleClicked_WN(row, column);
        else if (column == Col_Tone_Type)
            on_tableWidget_cellDoubleClicked_Tone_Type(row, column);
        else if (column == Col_Tone_Value) {
            const QString type = Cell_Text(row, Col_Tone_Type);
            // The tone value list is chosen by comparing the type text with items 1 and 2 of
            // Tone_Type_List. Any other type gets None_List.
            if (type == Tone_Type_List.value(1))
                on_tableWidget_cellDoubleClicked_CTCSS_Value(row, column);
            else if (type == Tone_Type_List.value(2))
                on_tableWidget_cellDoubleClicked_DTCSS_Value(row, column);
            else
                on_tableWidget_cellDoubleClicked_NULL(row, column);
        }
        return;
    }
    // An empty row starts with its frequency, whatever cell was hit.
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Clearing the frequency with the link off leaves the row rules unrun. The edit opens, and the
    // triggers are then narrowed to the edit key.
    Item_Changed_Link(false);
    Set_Cell_Text(row, Col_Frequency, QString());
    QTableWidgetItem *frequency = Table->item(row, Col_Frequency);
    Table->editItem(frequency);
    Table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    Table->scrollToItem(frequency, QAbstractItemView::EnsureVisible);
    Table->clearSelection();
    Item_Changed_Link(true);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_Tx_Power(int row, int column)
{
    Create_Cell_Combox(row, column, Tx_Power_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_WN(int row, int column)
{
    Create_Cell_Combox(row, column, Bandwidth_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_Tone_Type(int row, int column)
{
    Create_Cell_Combox(row, column, Tone_Type_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_CTCSS_Value(int row, int column)
{
    Create_Cell_Combox(row, column, Ctcss_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_DTCSS_Value(int row, int column)
{
    Create_Cell_Combox(row, column, Dcs_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_NULL(int row, int column)
{
    Create_Cell_Combox(row, column, None_List);
}

// The box starts on the cell's text, or on no item (-1) if that text is not in the list. Setting a
// new cell widget deletes any widget the cell held. The row and column are kept for
// on_combox_item_changed, and activated fires only on a choice by the user.
void APRS_ENCODER_PAGE::Create_Cell_Combox(int row, int column, const QStringList &items)
{
    Cell_Combox = new QComboBox(Table);
    Cell_Combox->setFrame(false);
    Cell_Combox->setFont(QFont(QStringLiteral("Segoe UI"), 11, QFont::Normal));
    Cell_Combox->setStyleSheet(Cell_Combox_Style);
    Cell_Combox->addItems(items);
    Cell_Combox->setCurrentIndex(items.indexOf(Cell_Text(row, column)));
    Table->setCellWidget(row, column, Cell_Combox);
    Cell_Combox_Row = row;
    Cell_Combox_Column = column;
    connect(Cell_Combox, &QComboBox::activated, this, &APRS_ENCODER_PAGE::on_combox_item_changed);
}

// removeCellWidget deletes the box. Cell_Combox_Row = -1 marks that no box is open; the column is
// left as it was.
void APRS_ENCODER_PAGE::Close_Cell_Combox()
{
    if (Cell_Combox_Row == -1)
        return;
    Table->removeCellWidget(Cell_Combox_Row, Cell_Combox_Column);
    Cell_Combox_Row = -1;
    Cell_Combox = nullptr;
}

// Called with -1 when the current cell moves; the box's current text is then written into the cell
// as if chosen. The text is read before the box is removed, and the members are reset before the
// cell write, so a re-entered call returns at the guard.
void APRS_ENCODER_PAGE::on_combox_item_changed(int)
{
    if (Cell_Combox_Row == -1 || !Cell_Combox)
        return;
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int row = Cell_Combox_Row, column = Cell_Combox_Column;
    const QString text = Cell_Combox->currentText();
    Table->removeCellWidget(row, column);  // deleted once this event is handled
    Cell_Combox = nullptr;
    Cell_Combox_Row = -1;
    Set_Cell_Text(row, column, text);  // linked: a new tone type fits the tone value
    // The link is off while alignment and highlight are set, so styling does not run the rules
    // again.
    Item_Changed_Link(false);
    QTableWidgetItem *item = Table->item(row, column);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(kHighlight);
    Item_Changed_Link(true);
    Table->setFocus();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void APRS_ENCODER_PAGE::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    // Moving to another cell first writes any open list box's text into its cell.
    if (Cell_Combox_Row != -1 && Cell_Combox_Column != -1)
        on_combox_item_changed(-1);
    // Editing is off by default and turned back on for valid columns. Frequency cells are still
    // the only ones with a text editor.
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (currentColumn >= 0 && currentColumn < Col_Count)
        Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    if (currentRow == previousRow)
        return;
    // The current row is highlighted and the previous one reset to white, with the link off so
    // background changes do not run the rules. Rows outside the table, such as -1, are skipped.
    Item_Changed_Link(false);
    const auto paint = [this](int row, const QColor &colour) {
        if (row < 0 || row >= Table->rowCount())
            return;
        for (int column = 0; column < Table->columnCount(); ++column)
            if (QTableWidgetItem *item = Table->item(row, column))
                item->setBackground(colour);
    };
    paint(currentRow, kHighlight);
    paint(previousRow, Qt::white);
    Item_Changed_Link(true);
}
