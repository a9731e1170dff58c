/*
 * Builds the page's rows in code inside the form's scroll area and keeps two combos in step: the
 * table choice sets the names in the symbol combo, and both choices pick the picture in label_11.
 * Show_Aprs_Data and Get_Aprs_Data copy callsign, SSID index, table index and symbol index between
 * the widgets and AprsData. Widgets are found again by object name, so names given when rows are
 * built must match later lookups.
 */
#include "aprs/APRS_BASIC_PAGE.h"

#include "aprs/Aprs_Page_Frame.h"
#include "aprs/core/Aprs_Block_Codec.h"
#include "aprs/core/Aprs_Data.h"
#include "aprs/core/Aprs_Symbols.h"
#include "ui_APRS_BASIC_PAGE.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Field_Binder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

// Q_INIT_RESOURCE may not be used inside a namespace, so the registration is wrapped in a function
// at file scope.
static void Init_Aprs_Symbol_Resources() { Q_INIT_RESOURCE(aprs_symbols); }

namespace
{
const char kContext[] = "APRS_BASIC_PAGE";

const QList<Form_Text> kTexts = {
    {"label_4", QT_TRANSLATE_NOOP("APRS_BASIC_PAGE", "▼『基本设置』")},
    {"label_5", QT_TRANSLATE_NOOP("APRS_BASIC_PAGE", "本机呼号")},
    {"label_6", QT_TRANSLATE_NOOP("APRS_BASIC_PAGE", "本机SSID")},
    {"label_10", QT_TRANSLATE_NOOP("APRS_BASIC_PAGE", "本机符号")},
};

// The item index is the SSID: index 0 is "-0", index 15 is "-15".
const QStringList kSsid_Items = {"-0", "-1", "-2",  "-3",  "-4",  "-5",  "-6",  "-7",
                                         "-8", "-9", "-10", "-11", "-12", "-13", "-14", "-15"};

// Prefixes each name with a character counting up from code 33 and a colon: the first name gets
// "!:", the second "\":".
QStringList Item_Texts(const QStringList &names)
{
    QStringList texts;
    for (int i = 0; i < names.size(); ++i)
        texts.append(QString(QLatin1Char(char(33 + i))) + QLatin1Char(':') + names[i]);
    return texts;
}
}

APRS_BASIC_PAGE::APRS_BASIC_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_BASIC_PAGE)
{
    Init_Aprs_Symbol_Resources();
    ui->setupUi(this);
    QBoxLayout *columns = Style_Aprs_Frame(ui->label_title, ui->scrollArea);
    QWidget *content = ui->scrollAreaWidgetContents;
    Aprs_Rows rows(content, columns, 156);
    columns->addStretch(1);
    rows.Group("label_4", 12, 255);
    rows.Row("label_5", {rows.Edit("lineEdit_1", 120, 204, Aprs_Callsign_Bytes)});
    rows.Row("label_6", {rows.Combo("comboBox_1", 120, 204, kSsid_Items.size())});

    auto *table = rows.Combo("comboBox_3", 140, 140);
    auto *symbol = rows.Combo("comboBox_4", 140, 140);
    // At 30 pixels each, with 2-pixel margins above and below and no spacing, the stacked pair is
    // 64 pixels high like the picture beside it.
    table->setFixedSize(140, 30);
    symbol->setFixedSize(140, 30);
    QFont small = symbol->font();
    small.setPointSize(9);
    symbol->setFont(small);
    auto *pair = new QWidget(content);
    auto *stack = new QVBoxLayout(pair);
    stack->setContentsMargins(4, 2, 4, 2);
    stack->setSpacing(0);
    stack->addWidget(table);
    stack->addWidget(symbol);
    auto *picture = new QLabel(content);
    // The name is what Update_Symbol_Icon looks the picture up by.
    picture->setObjectName(QStringLiteral("label_11"));
    picture->setFixedSize(64, 64);
    picture->setStyleSheet(QStringLiteral("background: transparent;"));
    rows.Row("label_10", {pair, picture}, nullptr, 64);
    rows.Stretch();
    // Connected by hand because these combos are created in code rather than by the form.
    connect(table, &QComboBox::currentIndexChanged, this, &APRS_BASIC_PAGE::on_comboBox_3_currentIndexChanged);
    connect(symbol, &QComboBox::currentIndexChanged, this, &APRS_BASIC_PAGE::on_comboBox_4_currentIndexChanged);

    Set_Callsign_Validator();
    Update_Symbol_Icon();
    Retranslate_Form();
    // Runs last: filling the empty combos makes each current index 0, and their change signals
    // then show the picture for table 0, symbol 0.
    Init_Symbol_Tables();
}

APRS_BASIC_PAGE::~APRS_BASIC_PAGE() { delete ui; }

void APRS_BASIC_PAGE::Set_Callsign_Validator()
{
    // Capitals as typed: a lower-case letter becomes its capital rather than being refused.
    Set_Text_Rule(findChild<QLineEdit *>(QStringLiteral("lineEdit_1")),
                  new Utf8ByteLimitValidator(Aprs_Callsign_Bytes, QRegularExpression(QStringLiteral("[A-Z0-9]+")),
                                             Utf8ByteLimitValidator::Letters::Upper_Case, this));
}

void APRS_BASIC_PAGE::Retranslate_Form()
{
    ui->retranslateUi(this);
    Apply_Form_Texts(this, kContext, kTexts);
    Retranslate_Aprs_Items(findChild<QComboBox *>(QStringLiteral("comboBox_1")), kContext, kSsid_Items);
    // Clearing here means a language change also empties the callsign until data is shown again.
    findChild<QLineEdit *>(QStringLiteral("lineEdit_1"))->clear();
}

void APRS_BASIC_PAGE::Language_Change()
{
    Retranslate_Form();
    // Rebuilding empties and refills both combos, so after a language change the table and symbol
    // are back at their first entries.
    Init_Symbol_Tables();
}

void APRS_BASIC_PAGE::Show_Aprs_Data(const AprsData *data)
{
    Show_Loaded_Text(findChild<QLineEdit *>(QStringLiteral("lineEdit_1")), data->Own_Callsign);
    findChild<QComboBox *>(QStringLiteral("comboBox_1"))->setCurrentIndex(data->Own_Ssid);
    findChild<QComboBox *>(QStringLiteral("comboBox_3"))->setCurrentIndex(data->Symbol_Table);
    on_comboBox_3_currentIndexChanged(data->Symbol_Table);  // item texts follow even when the table stayed
    findChild<QComboBox *>(QStringLiteral("comboBox_4"))->setCurrentIndex(data->Symbol_Index);
    // Needed when neither index changed, since setCurrentIndex then emits no signal and the
    // picture would not follow.
    Update_Symbol_Icon();
}

void APRS_BASIC_PAGE::Get_Aprs_Data(AprsData *data) const
{
    data->Own_Callsign = Text_To_Store(findChild<QLineEdit *>(QStringLiteral("lineEdit_1")));
    data->Own_Ssid = findChild<QComboBox *>(QStringLiteral("comboBox_1"))->currentIndex();
    data->Symbol_Table = findChild<QComboBox *>(QStringLiteral("comboBox_3"))->currentIndex();
    data->Symbol_Index = findChild<QComboBox *>(QStringLiteral("comboBox_4"))->currentIndex();
}

void APRS_BASIC_PAGE::Show_Stored_Texts(const AprsData *stored)
{
    Show_Stored_Text(findChild<QLineEdit *>(QStringLiteral("lineEdit_1")), stored->Own_Callsign);
}

// ---------------------------------------------------------------- symbol catalogue

void APRS_BASIC_PAGE::Init_Symbol_Tables()
{
    Primary_Symbol_Names = Aprs_Primary_Symbol_Names();
    Alternate_Symbol_Names = Aprs_Alternate_Symbol_Names();
    Symbol_Table_Names = QStringList{tr("/:主要"), tr("\\:次要")};
    // Starts with the primary names because refilling the table combo leaves its current index at
    // 0.
    Symbol_Item_Texts = Item_Texts(Primary_Symbol_Names);
    auto *table = findChild<QComboBox *>(QStringLiteral("comboBox_3"));
    auto *symbol = findChild<QComboBox *>(QStringLiteral("comboBox_4"));
    table->clear();
    symbol->clear();
    table->insertItems(table->count(), Symbol_Table_Names);
    symbol->insertItems(symbol->count(), Symbol_Item_Texts);
}

void APRS_BASIC_PAGE::Update_Symbol_Icon()
{
    const int table = findChild<QComboBox *>(QStringLiteral("comboBox_3"))->currentIndex();
    const int symbol = findChild<QComboBox *>(QStringLiteral("comboBox_4"))->currentIndex();
    findChild<QLabel *>(QStringLiteral("label_11"))->setPixmap(QPixmap(Aprs_Symbol_Picture_Path(table, symbol)));
}

void APRS_BASIC_PAGE::Rebuild_Symbol_Item_Texts()
{
    // Only index 0 counts as primary; any other index, including -1 for an empty combo, selects
    // the alternate names.
    const bool primary = findChild<QComboBox *>(QStringLiteral("comboBox_3"))->currentIndex() == 0;
    Symbol_Item_Texts = Item_Texts(primary ? Primary_Symbol_Names : Alternate_Symbol_Names);
    auto *symbol = findChild<QComboBox *>(QStringLiteral("comboBox_4"));
    // Only existing items are renamed, so the item count and current symbol index stay as they
    // were and extra alternate names are not added.
    for (int i = 0; i < symbol->count() && i < Symbol_Item_Texts.size(); ++i)
        symbol->setItemText(i, Symbol_Item_Texts[i]);
}

void APRS_BASIC_PAGE::on_comboBox_3_currentIndexChanged(int)
{
    Update_Symbol_Icon();
    Rebuild_Symbol_Item_Texts();
}

void APRS_BASIC_PAGE::on_comboBox_4_currentIndexChanged(int) { Update_Symbol_Icon(); }
