/*
 * Creates the labels, lines, combo boxes, line edits and box layouts that signalling pages are
 * built from, each under the object name the caller passes, so pages can later find them with
 * findChild. Widgets are created with Contents as their parent. Layouts are created without a
 * parent and go to whatever they are added to. Section, Setting_Row and List_Row stack rows and
 * separator lines into a vertical section. Apply_Form_Texts sets translated texts on named widgets
 * according to their kind.
 */
#include "signalling/Signalling_Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include "widgets/Settings_Frame.h"

using namespace Settings_Frame;

// A negative spacing leaves the layout's default spacing in place.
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

// The section starts with a 25 px header label and a line under it; zero spacing keeps later rows
// and lines flush.
QVBoxLayout *Signalling_Row_Builder::Section(const char *layout, const char *header, const char *header_line)
{
    auto *section = new QVBoxLayout;
    section->setObjectName(QLatin1String(layout));
    section->setSpacing(0);
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(header));
    label->setMinimumSize(0, 25);
    label->setMaximumSize(16777215, 25);
    label->setFont(Group_Header_Font());
    label->setStyleSheet(Group_Header_Style());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    section->addWidget(label);
    section->addWidget(Line(header_line));
    return section;
}

// An empty sheet leaves the style sheet unset, so the line keeps the inherited style.
QFrame *Signalling_Row_Builder::Line(const char *name, QFrame::Shape shape, QFrame::Shadow shadow,
                                     const QString &sheet)
{
    auto *line = new QFrame(Contents);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    if (!sheet.isEmpty())
        line->setStyleSheet(sheet);
    return line;
}

// Colour comes from the style sheet, with a plain frame; Sunken_VLine uses the frame shadow
// instead.
QFrame *Signalling_Row_Builder::White_VLine(const char *name)
{
    return Line(name, QFrame::VLine, QFrame::Plain, QStringLiteral("color: rgb(255, 255, 255);"));
}

QFrame *Signalling_Row_Builder::Black_VLine(const char *name)
{
    return Line(name, QFrame::VLine, QFrame::Plain, QStringLiteral("color: rgb(0, 0, 0);"));
}

QFrame *Signalling_Row_Builder::Sunken_VLine(const char *name) { return Line(name, QFrame::VLine, QFrame::Sunken); }

// An empty sheet falls back to Row_Label_Style. The vertical policy is always Preferred, and text
// is indented 3 px.
QLabel *Signalling_Row_Builder::Caption(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal,
                                        const QString &sheet, Qt::Alignment align)
{
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(horizontal, QSizePolicy::Preferred);
    label->setMinimumSize(min);
    label->setMaximumSize(max);
    label->setFont(Row_Font());
    label->setStyleSheet(sheet.isEmpty() ? Row_Label_Style() : sheet);
    label->setAlignment(align);
    label->setIndent(3);
    return label;
}

// A caption with the default row style, centred both ways.
QLabel *Signalling_Row_Builder::Column_Header(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal)
{
    return Caption(name, min, max, horizontal, QString(), Qt::AlignHCenter | Qt::AlignVCenter);
}

// A fixed-width caption with the clear row style, used for the blank cell before a list's column
// headers.
QLabel *Signalling_Row_Builder::Corner(const char *name, QSize min, QSize max)
{
    return Caption(name, min, max, QSizePolicy::Fixed, Clear_Row_Label_Style());
}

// Fixed item list that cannot be typed into, shown without a frame and sized to its contents on
// first show within min and max.
QComboBox *Signalling_Row_Builder::Combo(const char *name, QSize min, QSize max, const QFont &font)
{
    auto *box = new QComboBox(Contents);
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMinimumSize(min);
    box->setMaximumSize(max);
    box->setFont(font);
    box->setAutoFillBackground(false);
    box->setStyleSheet(Framed_Combo_Box_Style());
    box->setEditable(false);
    box->setInsertPolicy(QComboBox::InsertAtBottom);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setDuplicatesEnabled(false);
    box->setFrame(false);
    return box;
}

// Settings-column edit: it expands horizontally with fixed height, takes the input font and
// line-edit style, and is left-aligned.
QLineEdit *Signalling_Row_Builder::Setting_Edit(const char *name, int max_length, QSize min, QSize max)
{
    auto *edit = new QLineEdit(Contents);
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setMinimumSize(min);
    edit->setMaximumSize(max);
    edit->setFont(Input_Font());
    edit->setAutoFillBackground(false);
    edit->setStyleSheet(Line_Edit_Style());
    // Caps the number of characters the edit accepts.
    edit->setMaxLength(max_length);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

// List cell edit: unlike Setting_Edit it takes the caller's font and horizontal policy, centres
// its text and sets no style sheet.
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

// Caption first, then the values in the given order at 2 px spacing, then a separator line under
// the row in the section.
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

// Cells go in at 1 px spacing, followed by a separator line in the section.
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

// Each named widget found gets its translated text. An empty source clears the text instead of
// translating. A missing widget gives null, which qobject_cast passes on, so it is skipped, as are
// widgets that are not labels, line edits or buttons. Check boxes count as buttons.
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
