#include "aprs/Aprs_Page_Frame.h"

#include "widgets/Settings_Frame.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Settings_Frame;

QBoxLayout *Style_Aprs_Frame(QLabel *title, QScrollArea *scroll)
{
    title->setStyleSheet(Title_Label_Style());
    title->setFont(Title_Font());
    Apply_Scroll_Bar_Styles(scroll);
    auto *columns = new QHBoxLayout(scroll->widget());
    columns->setContentsMargins(0, 0, 6, 6);
    columns->setSpacing(24);
    return columns;
}

void Retranslate_Aprs_Texts(QWidget *page, const char *context, const QList<Aprs_Text> &texts)
{
    for (const Aprs_Text &text : texts) {
        const QString translated = QCoreApplication::translate(context, text.Source);
        if (auto *label = page->findChild<QLabel *>(QLatin1String(text.Object)))
            label->setText(translated);
        else if (auto *check = page->findChild<QCheckBox *>(QLatin1String(text.Object)))
            check->setText(translated);
    }
}

void Retranslate_Aprs_Items(QComboBox *box, const char *context, const QStringList &sources)
{
    for (int i = 0; i < sources.size() && i < box->count(); ++i)
        box->setItemText(i, QCoreApplication::translate(context, sources[i].toUtf8().constData()));
}

// ---------------------------------------------------------------- rows

Aprs_Rows::Aprs_Rows(QWidget *owner, QBoxLayout *columns, int label_width)
    : Owner(owner), Column(new QVBoxLayout), Label_Width(label_width)
{
    Column->setSpacing(0);
    Column->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(Column);
}

QLabel *Aprs_Rows::Group(const char *object, int point_size, int alpha, const char *line)
{
    if (Column->count() > 0)
        Column->addSpacing(12);
    auto *label = new QLabel(Owner);
    label->setObjectName(QLatin1String(object));
    label->setFixedHeight(25);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(Group_Header_Style(alpha));
    label->setFont(QFont(QStringLiteral("Microsoft YaHei"), point_size));
    Column->addWidget(label);
    Line(line);
    return label;
}

QLabel *Aprs_Rows::Row(const char *object, const QList<QWidget *> &editors, const char *line, int height)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *label = new QLabel(Owner);
    label->setObjectName(QLatin1String(object));
    label->setFixedSize(Label_Width, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(3);
    label->setStyleSheet(Row_Label_Style());
    label->setFont(Row_Font());
    row->addWidget(label);
    for (QWidget *editor : editors)
        row->addWidget(editor);
    row->addStretch(1);
    Column->addLayout(row);
    Line(line);
    return label;
}

void Aprs_Rows::Whole(QWidget *widget) { Column->addWidget(widget); }

void Aprs_Rows::Stretch() { Column->addStretch(1); }

QComboBox *Aprs_Rows::Combo(const char *object, int min_width, int max_width, int items)
{
    auto *box = new QComboBox(Owner);
    box->setObjectName(QLatin1String(object));
    box->setFrame(false);
    box->setEditable(false);
    box->setMinimumSize(min_width, 22);
    box->setMaximumSize(max_width, 22);
    box->setStyleSheet(Combo_Box_Style());
    box->setFont(Input_Font());
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    return box;
}

QLineEdit *Aprs_Rows::Edit(const char *object, int min_width, int max_width, int max_length)
{
    auto *edit = new QLineEdit(Owner);
    edit->setObjectName(QLatin1String(object));
    edit->setFrame(false);
    edit->setMinimumSize(min_width, 22);
    edit->setMaximumSize(max_width, 22);
    edit->setMaxLength(max_length);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setStyleSheet(Line_Edit_Style());
    edit->setFont(Input_Font());
    return edit;
}

QCheckBox *Aprs_Rows::Check(const char *object)
{
    auto *check = new QCheckBox(Owner);
    check->setObjectName(QLatin1String(object));
    check->setFixedHeight(22);
    check->setFont(Check_Font());
    return check;
}

void Aprs_Rows::Line(const char *object)
{
    auto *line = new QFrame(Owner);
    if (object)
        line->setObjectName(QLatin1String(object));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(Line_Style());
    Column->addWidget(line);
}
