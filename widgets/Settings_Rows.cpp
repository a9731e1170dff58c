/*
 * Builds settings rows in code under one contents widget, which parents every widget made here,
 * using the sizes, gaps and fonts of a Settings_Rows_Look. A section is a header label with a line
 * under it, followed by rows; each row is a layout with a line under it. A widget whose sheet
 * matches a page sheet rule gets the matching role through Set_Role; any other sheet is set on the
 * widget itself. The constructor makes sure the page sheet reaches the contents, so those roles
 * take effect. Two combo box kinds put off making the popup, and one of them also sizes itself
 * from its items; free helpers set translated texts and widen combo boxes to fit their items.
 */
#include "widgets/Settings_Rows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

#include "widgets/Settings_Frame.h"

using namespace Settings_Frame;

namespace
{
// Combo box that puts off making its popup container until the popup is first shown. A font change
// before then is not passed on to a popup that does not yet exist.
class Lazy_Popup_Combo : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // The first showing does what the skipped font changes would have done: it gives the new
        // popup the box's font and lays out its items again.
        if (!Has_Popup()) {
            QAbstractItemView *list = view();  // makes the popup
            list->parentWidget()->setFont(font());  // what the skipped font changes would have done
            list->doItemsLayout();
        }
        QComboBox::showPopup();
    }

protected:
    // Without a popup, only the base widget handling runs, plus a new size request to the layout,
    // so a font change does not make the popup. Once a popup exists, QComboBox handles the change
    // as usual.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && !Has_Popup()) {
            QWidget::changeEvent(event);
            updateGeometry();
            return;
        }
        QComboBox::changeEvent(event);
    }

private:
    // A direct QFrame child of any name is taken to be the popup container.
    bool Has_Popup() const { return findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly) != nullptr; }
};

// Qt's AdjustToContents makes the list at every item change; this box works out the same size
// from its items each time it is asked, and asks its layout again when they change.
class Fitting_Combo_Box : public Lazy_Popup_Combo
{
public:
    explicit Fitting_Combo_Box(QWidget *parent) : Lazy_Popup_Combo(parent)
    {
        // Item inserts, removals, data changes and resets each call updateGeometry, so the layout
        // asks for sizeHint again and gets a size worked out from the current items.
        QAbstractItemModel *items = model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(items, signal, this, [this] { updateGeometry(); });
        connect(items, &QAbstractItemModel::dataChanged, this, [this] { updateGeometry(); });
        connect(items, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
    }

    // Reporting the same size as the minimum hint keeps a layout from squeezing the box below its
    // widest item, as long as no explicit minimum size replaces the hint.
    QSize sizeHint() const override { return Size_For_Items(); }
    QSize minimumSizeHint() const override { return Size_For_Items(); }

private:
    QSize Size_For_Items() const
    {
        const QFontMetrics &metrics = fontMetrics();
        QSize size(-1, -1);
        // An empty box is 7 'x' advances wide; otherwise the width is that of the widest item
        // text's bounding rectangle.
        if (count() == 0) {
            size.setWidth(7 * metrics.horizontalAdvance(QLatin1Char('x')));
        } else {
            for (int i = 0; i < count(); ++i)
                size.setWidth(std::max(size.width(), metrics.boundingRect(itemText(i)).width()));
        }
        // The height is the font height rounded up, at least 14, plus 2; a height of 17.2 gives
        // 20, and 12.5 gives 16.
        size.setHeight(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style adds its frame, margins and drop-down button around the content size.
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    }
};
}

// Plain boxes made by Combo are lazy-popup boxes too.
QComboBox *Settings_Rows::New_Combo(QWidget *parent) { return new Lazy_Popup_Combo(parent); }

Settings_Rows::Settings_Rows(QWidget *contents, const Settings_Rows_Look &look) : Contents(contents), Look(look)
{
    // Without the sheet reaching the contents, the roles set on the widgets made below would match
    // no rule.
    Ensure_Page_Sheet(Contents);
}

// The layout is made without a parent; the caller adds it. A negative spacing keeps the layout's
// default.
QBoxLayout *Settings_Rows::Box(QBoxLayout::Direction direction, const char *name, int spacing)
{
    auto *box = new QBoxLayout(direction);
    box->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        box->setSpacing(spacing);
    return box;
}

void Settings_Rows::Add_Spacer(QBoxLayout *layout, int w, int h, QSizePolicy::Policy horizontal,
                               QSizePolicy::Policy vertical)
{
    layout->addItem(new QSpacerItem(w, h, horizontal, vertical));
}

QVBoxLayout *Settings_Rows::Section(const char *layout, const char *header, const char *header_line)
{
    auto *section = new QVBoxLayout;
    section->setObjectName(QLatin1String(layout));
    // Zero spacing lets headers, lines and rows sit flush against each other.
    section->setSpacing(0);
    Header(section, header, header_line);
    return section;
}

QLabel *Settings_Rows::Header(QVBoxLayout *into, const char *header, const char *header_line, int point_size,
                              int alpha)
{
    // The gap only separates groups: it is skipped when the layout is still empty, so the first
    // header sits at the top.
    if (Look.Group_Gap > 0 && into->count() > 0)
        into->addSpacing(Look.Group_Gap);
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(header));
    label->setMinimumSize(0, 25);
    label->setMaximumSize(16777215, 25);
    // A negative point size or alpha falls back to the look's default.
    QFont font = Group_Header_Font(point_size < 0 ? Look.Group_Point_Size : point_size);
    if (!Look.Group_Family.isEmpty())
        font.setFamily(Look.Group_Family);
    label->setFont(font);
    const int header_alpha = alpha < 0 ? Look.Group_Alpha : alpha;
    // Only 255 and 180 have role rules in the page sheet; alpha 200, for example, ends up with its
    // own Group_Header_Style(200) sheet on the label.
    if (header_alpha == 255 || header_alpha == 180)
        Set_Role(label, header_alpha == 255 ? "section" : "subsection");
    else
        label->setStyleSheet(Group_Header_Style(header_alpha));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    into->addWidget(label);
    into->addWidget(Line(header_line));
    return label;
}

QFrame *Settings_Rows::Line(const char *name, QFrame::Shape shape, QFrame::Shadow shadow,
                            const QString &sheet)
{
    auto *line = new QFrame(Contents);
    if (name)
        line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    // An empty sheet falls back to the look's line sheet. Exactly Line_Style gives the "line"
    // role; if both sheets are empty, the line keeps the style's own colour.
    const QString &colour = sheet.isEmpty() ? Look.Line_Sheet : sheet;
    if (colour == Line_Style())
        Set_Role(line, "line");
    else if (!colour.isEmpty())
        line->setStyleSheet(colour);
    return line;
}

QFrame *Settings_Rows::White_VLine(const char *name)
{
    QFrame *line = Line(name, QFrame::VLine, QFrame::Plain);
    // Set after Line, so this role replaces any role Line gave it.
    Set_Role(line, "white-line");
    return line;
}

QFrame *Settings_Rows::Black_VLine(const char *name)
{
    QFrame *line = Line(name, QFrame::VLine, QFrame::Plain);
    Set_Role(line, "black-line");
    return line;
}

// Keeps the look's line colour, unlike the white and black lines.
QFrame *Settings_Rows::Sunken_VLine(const char *name) { return Line(name, QFrame::VLine, QFrame::Sunken); }

QLabel *Settings_Rows::Caption(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal,
                               const QString &sheet, Qt::Alignment align)
{
    auto *label = new QLabel(Contents);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(horizontal, QSizePolicy::Preferred);
    label->setMinimumSize(min);
    label->setMaximumSize(max);
    label->setFont(Row_Font());
    // An empty sheet or the row style gives the "row" role, and the clear style gives "corner";
    // any other sheet goes on the label itself.
    if (sheet.isEmpty() || sheet == Row_Label_Style())
        Set_Role(label, "row");
    else if (sheet == Clear_Row_Label_Style())
        Set_Role(label, "corner");
    else
        label->setStyleSheet(sheet);
    label->setAlignment(align);
    label->setIndent(3);
    return label;
}

// Row-look caption with its text centred both ways.
QLabel *Settings_Rows::Column_Header(const char *name, QSize min, QSize max, QSizePolicy::Policy horizontal)
{
    return Caption(name, min, max, horizontal, QString(), Qt::AlignHCenter | Qt::AlignVCenter);
}

// Fixed-width caption on a see-through ground, for the corner of a grid.
QLabel *Settings_Rows::Corner(const char *name, QSize min, QSize max)
{
    return Caption(name, min, max, QSizePolicy::Fixed, Clear_Row_Label_Style());
}

QComboBox *Settings_Rows::Combo(const char *name, QSize min, QSize max, const QFont &font)
{
    return Set_Up_Combo(New_Combo(Contents), name, min, max, font);
}

QComboBox *Settings_Rows::Fitting_Combo(const char *name, QSize min, QSize max, const QFont &font)
{
    return Set_Up_Combo(new Fitting_Combo_Box(Contents), name, min, max, font);
}

// Shared set-up for both kinds of combo box: name, size limits, font and the "framed" role.
QComboBox *Settings_Rows::Set_Up_Combo(QComboBox *box, const char *name, QSize min, QSize max, const QFont &font)
{
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMinimumSize(min);
    box->setMaximumSize(max);
    box->setFont(font);
    box->setAutoFillBackground(false);
    Set_Role(box, "framed");
    box->setEditable(false);
    box->setInsertPolicy(QComboBox::InsertAtBottom);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setDuplicatesEnabled(false);
    box->setFrame(false);
    return box;
}

QLineEdit *Settings_Rows::Setting_Edit(const char *name, int max_length, QSize min, QSize max)
{
    auto *edit = new QLineEdit(Contents);
    edit->setObjectName(QLatin1String(name));
    // Widens with the row but keeps its height fixed; max_length caps the number of characters
    // typed.
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setMinimumSize(min);
    edit->setMaximumSize(max);
    edit->setFont(Input_Font());
    edit->setAutoFillBackground(false);
    Set_Role(edit, "edit");
    edit->setMaxLength(max_length);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

QLineEdit *Settings_Rows::List_Edit(const char *name, int max_length, QSize min, QSize max,
                                    const QFont &font, QSizePolicy::Policy horizontal)
{
    auto *edit = new QLineEdit(Contents);
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(horizontal, QSizePolicy::Fixed);
    edit->setMinimumSize(min);
    edit->setMaximumSize(max);
    edit->setFont(font);
    // Input method hints are cleared.
    edit->setInputMethodHints(Qt::ImhNone);
    edit->setMaxLength(max_length);
    edit->setFrame(false);
    Set_Role(edit, "list-edit");
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return edit;
}

// The caption comes first and then the values in order; with Row_Stretch, a trailing stretch keeps
// them at their size on the left. A null layout name leaves the row unnamed.
QHBoxLayout *Settings_Rows::Setting_Row(QVBoxLayout *section, const char *layout, QLabel *caption,
                                        const QList<QWidget *> &values, const char *line)
{
    auto *row = new QHBoxLayout;
    if (layout)
        row->setObjectName(QLatin1String(layout));
    row->setSpacing(Look.Row_Spacing);
    row->addWidget(caption);
    for (QWidget *value : values)
        row->addWidget(value);
    if (Look.Row_Stretch)
        row->addStretch(1);
    section->addLayout(row);
    // Each row is followed by a line of its own.
    section->addWidget(Line(line));
    return row;
}

QHBoxLayout *Settings_Rows::List_Row(QVBoxLayout *section, const char *layout, const QList<QWidget *> &cells,
                                     const char *line)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layout));
    // Cells sit 1 px apart.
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
        // An empty Source gives empty text without a translation lookup. Source itself is read, so
        // it must point to a string.
        const QString text = *t.Source ? QCoreApplication::translate(context, t.Source) : QString();
        // A missing widget, or one of any other type, is skipped, because qobject_cast of null
        // gives null.
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(text);
    }
}

// The result is the widest item text, plus what the style keeps outside the edit field, plus a 14
// px margin.
int Combo_Width_For_Items(const QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(box->itemText(i)));
    // What the style keeps of the box for the drop-down button, borders and paddings.
    QStyleOptionComboBox option;
    // The option takes the box's current rectangle, so the gap between it and the edit field is
    // the style's button, borders and paddings.
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    constexpr int kText_Margin = 14;  // the label's insets inside the field, with room to spare
    // Widest text 80, box 120 wide and field 96 give 80 + 24 + 14 = 118.
    return text + (option.rect.width() - field.width()) + kText_Margin;
}

void Fit_Combo_To_Items(QComboBox *box)
{
    // A null or empty box is left as it is.
    if (!box || box->count() == 0)
        return;
    const int needed = Combo_Width_For_Items(box);
    // Limits are only ever raised. A box with minimum 60 and maximum 100 that needs 118 gets both
    // set to 118, while a minimum already at 150 stays at 150.
    if (box->minimumWidth() < needed)
        box->setMinimumWidth(needed);
    if (box->maximumWidth() < needed)
        box->setMaximumWidth(needed);
}
