#include "aprs/Aprs_Page_Frame.h"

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

namespace
{
const char kTitle_Style[] =
    "QLabel{color: rgb(255, 255, 255); font: bold 14pt \"微软雅黑\"; background: qlineargradient(x1:0, y1:0, "
    "x2:1, y2:0, stop:0 rgba(255, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));}";
const char kLabel_Style[] =
    "QLabel{font: 11pt \"Microsoft YaHei\"; color: rgb(56, 245, 250); background-color: rgba(76, 76, 76, 255);}";
const char kEditor_Style[] =
    "font: 11pt \"Microsoft YaHei\"; font-weight: normal; color: rgb(0, 0, 0); background-color: rgb(255, 255, 255);"
    " border: none;";
const char kLine_Style[] = "color: rgb(200, 200, 200);";
}

QString Aprs_Vertical_Scroll_Style(int top_margin, int top_padding)
{
    return QStringLiteral(
               "QScrollBar:vertical{background: transparent; width: 12px; margin: %1px 0px 0px 0px; padding-top: %2px;"
               " border: none;}"
               "QScrollBar::handle:vertical{background: rgba(200, 200, 200, 255); width: 8px; min-height: 60px;"
               " margin: 2px; border-radius: 4px;}"
               "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed{background: rgba(0, 0, 0, 255);}"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; border: none;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}")
        .arg(top_margin)
        .arg(top_padding);
}

QString Aprs_Horizontal_Scroll_Style()
{
    return QStringLiteral(
        "QScrollBar:horizontal{background: transparent; height: 12px; margin: 0px; border: none;}"
        "QScrollBar::handle:horizontal{background: rgba(200, 200, 200, 255); height: 8px; min-width: 60px;"
        " margin: 2px; border-radius: 4px;}"
        "QScrollBar::handle:horizontal:hover, QScrollBar::handle:horizontal:pressed{background: rgba(0, 0, 0, 255);}"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{width: 0px; border: none;}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background: transparent;}");
}

void Apply_Aprs_Scroll_Bars(QAbstractScrollArea *area)
{
    area->verticalScrollBar()->setStyleSheet(Aprs_Vertical_Scroll_Style(0, 0));
    area->horizontalScrollBar()->setStyleSheet(Aprs_Horizontal_Scroll_Style());
}

QBoxLayout *Style_Aprs_Frame(QLabel *title, QScrollArea *scroll)
{
    title->setStyleSheet(QString::fromUtf8(kTitle_Style));
    Apply_Aprs_Scroll_Bars(scroll);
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
    label->setStyleSheet(QStringLiteral("QLabel{color: rgb(255, 255, 255); padding: 2px; font: %1pt \"Microsoft YaHei\";"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(85, 0, 180, %2),"
                                        " stop:1 rgba(255, 255, 255, %2));}")
                             .arg(point_size)
                             .arg(alpha));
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
    label->setStyleSheet(QString::fromUtf8(kLabel_Style));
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
    box->setStyleSheet(QStringLiteral("QComboBox{") + QString::fromUtf8(kEditor_Style) + QStringLiteral("}"));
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
    edit->setStyleSheet(QStringLiteral("QLineEdit{") + QString::fromUtf8(kEditor_Style) + QStringLiteral("}"));
    return edit;
}

QCheckBox *Aprs_Rows::Check(const char *object)
{
    auto *check = new QCheckBox(Owner);
    check->setObjectName(QLatin1String(object));
    check->setFixedHeight(22);
    QFont font = check->font();
    font.setPointSize(9);
    check->setFont(font);
    return check;
}

void Aprs_Rows::Line(const char *object)
{
    auto *line = new QFrame(Owner);
    if (object)
        line->setObjectName(QLatin1String(object));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QString::fromUtf8(kLine_Style));
    Column->addWidget(line);
}
