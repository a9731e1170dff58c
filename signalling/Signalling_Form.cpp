#include "signalling/Signalling_Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>

#include "widgets/Table_Helpers.h"

namespace Signalling_Look
{
QString Sheet(Style style)
{
    switch (style) {
    case Style::Title:
        return QStringLiteral(
            "QLabel{\n\tcolor: rgb(255, 255, 255);\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0.5, "
            "x2:1, y2:0.5, stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), stop:1 rgba(255, "
            "255, 255, 255));\n}");
    case Style::Section_Header:
        return QStringLiteral(
            "QLabel{\n    padding: 2px;\n\tcolor: rgb(255, 255, 255);\n\tbackground-color: qlineargradient(spread:pad, "
            "x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));\n}");
    case Style::Caption:
        return QStringLiteral("color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);");
    case Style::Transparent_Caption:
        return QStringLiteral("color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 0);");
    case Style::Input:
        return QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\n");
    case Style::White_Background:
        return QStringLiteral("background-color: rgb(255, 255, 255);");
    case Style::White_Text:
        return QStringLiteral("color: rgb(255, 255, 255);");
    case Style::Black_Text:
        return QStringLiteral("color: rgb(0, 0, 0);");
    }
    return QString();
}

QFont Title_Font()
{
    QFont font(QStringLiteral("微软雅黑"), 14);
    font.setWeight(QFont::Bold);
    return font;
}

QFont Section_Header_Font()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

QFont Caption_Font() { return QFont(QStringLiteral("Microsoft YaHei"), 11); }

QFont Input_Font(int point_size)
{
    QFont font(QStringLiteral("Microsoft YaHei"), point_size);
    font.setWeight(QFont::Normal);
    return font;
}

QFont Code_Font(const QString &family)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(10);
    font.setWeight(QFont::Bold);
    return font;
}

void Style_Scroll_Bars(QScrollArea *area)
{
    if (QScrollBar *bar = area->verticalScrollBar())
        bar->setStyleSheet(Thin_Scroll_Bar_Style_Vertical(0, 0));
    if (QScrollBar *bar = area->horizontalScrollBar())
        bar->setStyleSheet(Thin_Scroll_Bar_Style_Horizontal());
}
}  // namespace Signalling_Look

using namespace Signalling_Look;

QBoxLayout *Signalling_Row_Builder::Box(QBoxLayout::Direction direction, const char *name, int spacing)
{
    auto *box = new QBoxLayout(direction);
    box->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        box->setSpacing(spacing);
    return box;
}

void Signalling_Row_Builder::Add_Spacer(QBoxLayout *layout, int w, int h, QSizePolicy::Policy horizontal,
                                        QSizePolicy::Policy vertical)
{
    layout->addItem(new QSpacerItem(w, h, horizontal, vertical));
}

QVBoxLayout *Signalling_Row_Builder::Section(const char *layout, const char *header, const char *header_line)
{
    auto *section = new QVBoxLayout;
    section->setObjectName(QLatin1String(layout));
    section->setSpacing(0);
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(header));
    label->setMinimumSize(0, 25);
    label->setMaximumSize(16777215, 25);
    label->setFont(Section_Header_Font());
    label->setStyleSheet(Sheet(Style::Section_Header));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    section->addWidget(label);
    section->addWidget(Line(header_line));
    return section;
}

QFrame *Signalling_Row_Builder::Line(const char *name, QFrame::Shape shape, QFrame::Shadow shadow, Style look,
                                     bool styled)
{
    auto *line = new QFrame(Contents);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    if (styled)
        line->setStyleSheet(Sheet(look));
    return line;
}

QFrame *Signalling_Row_Builder::White_VLine(const char *name)
{
    return Line(name, QFrame::VLine, QFrame::Plain, Style::White_Text, true);
}

QFrame *Signalling_Row_Builder::Black_VLine(const char *name)
{
    return Line(name, QFrame::VLine, QFrame::Plain, Style::Black_Text, true);
}

QFrame *Signalling_Row_Builder::Sunken_VLine(const char *name) { return Line(name, QFrame::VLine, QFrame::Sunken); }

QLabel *Signalling_Row_Builder::Caption(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal,
                                        Style look, Qt::Alignment align)
{
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(horizontal, QSizePolicy::Preferred);
    label->setMinimumSize(min);
    label->setMaximumSize(max);
    label->setFont(Caption_Font());
    label->setStyleSheet(Sheet(look));
    label->setAlignment(align);
    label->setIndent(3);
    return label;
}

QLabel *Signalling_Row_Builder::Column_Header(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal)
{
    return Caption(name, min, max, horizontal, Style::Caption, Qt::AlignHCenter | Qt::AlignVCenter);
}

QLabel *Signalling_Row_Builder::Corner(const char *name, QSize min, QSize max)
{
    return Caption(name, min, max, QSizePolicy::Fixed, Style::Transparent_Caption);
}

QComboBox *Signalling_Row_Builder::Combo(const char *name, QSize min, QSize max, const QFont &font)
{
    auto *box = new QComboBox(Contents);
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMinimumSize(min);
    box->setMaximumSize(max);
    box->setFont(font);
    box->setAutoFillBackground(false);
    box->setStyleSheet(Sheet(Style::Input));
    box->setEditable(false);
    box->setInsertPolicy(QComboBox::InsertAtBottom);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setDuplicatesEnabled(false);
    box->setFrame(false);
    return box;
}

QLineEdit *Signalling_Row_Builder::Setting_Edit(const char *name, int max_length, QSize min, QSize max)
{
    auto *edit = new QLineEdit(Contents);
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setMinimumSize(min);
    edit->setMaximumSize(max);
    edit->setFont(Input_Font());
    edit->setAutoFillBackground(false);
    edit->setStyleSheet(Sheet(Style::White_Background));
    edit->setMaxLength(max_length);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

QLineEdit *Signalling_Row_Builder::List_Edit(const char *name, int max_length, QSize min, QSize max,
                                             const QFont &font, QSizePolicy::Policy horizontal)
{
    auto *edit = new QLineEdit(Contents);
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(horizontal, QSizePolicy::Fixed);
    edit->setMinimumSize(min);
    edit->setMaximumSize(max);
    edit->setFont(font);
    edit->setInputMethodHints(Qt::ImhNone);
    edit->setMaxLength(max_length);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return edit;
}

QHBoxLayout *Signalling_Row_Builder::Setting_Row(QVBoxLayout *section, const char *layout, QLabel *caption,
                                                 const QList<QWidget *> &values, const char *line)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layout));
    row->setSpacing(2);
    row->addWidget(caption);
    for (QWidget *value : values)
        row->addWidget(value);
    section->addLayout(row);
    section->addWidget(Line(line));
    return row;
}

QHBoxLayout *Signalling_Row_Builder::List_Row(QVBoxLayout *section, const char *layout, const QList<QWidget *> &cells,
                                              const char *line)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layout));
    row->setSpacing(1);
    for (QWidget *cell : cells)
        row->addWidget(cell);
    section->addLayout(row);
    section->addWidget(Line(line));
    return row;
}

void Apply_Form_Texts(QWidget *page, const char *context, const QList<Form_Text> &texts)
{
    for (const Form_Text &t : texts) {
        QWidget *w = page->findChild<QWidget *>(QLatin1String(t.Widget));
        const QString text = *t.Source ? QCoreApplication::translate(context, t.Source) : QString();
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(text);
    }
}
