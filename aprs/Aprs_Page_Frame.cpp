/*
 * Shared builders for the APRS pages' frames and rows. Style_Aprs_Frame styles a page's title and
 * scroll bars and puts a horizontal layout on the scroll area's content widget. Each Aprs_Rows
 * adds one vertical column to that layout. It creates combo boxes, line edits and check boxes as
 * children of the owner with object names, which the pages later use to find them with Child.
 * Groups and rows go through one Settings_Rows with a fixed look.
 */
#include "aprs/Aprs_Page_Frame.h"

#include "widgets/Settings_Frame.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Settings_Frame;

QBoxLayout *Style_Aprs_Frame(QLabel *title, QScrollArea *scroll)
{
    Ensure_Page_Sheet(title);
    Set_Role(title, "title");
    title->setFont(Title_Font());
    Apply_Scroll_Bar_Styles(scroll);
    // The new layout becomes the content widget's layout; columns added to it sit side by side, 24
    // px apart, with 6 px kept free at the right and bottom.
    auto *columns = new QHBoxLayout(scroll->widget());
    columns->setContentsMargins(0, 0, 6, 6);
    columns->setSpacing(24);
    return columns;
}

void Retranslate_Aprs_Items(QComboBox *box, const char *context, const QStringList &sources)
{
    // The loop stops at the shorter of the two, so surplus items keep their text and no items are
    // added; setItemText leaves the current index alone.
    for (int i = 0; i < sources.size() && i < box->count(); ++i)
        box->setItemText(i, QCoreApplication::translate(context, sources[i].toUtf8().constData()));
}

// ---------------------------------------------------------------- rows

Aprs_Rows::Aprs_Rows(QWidget *owner, QBoxLayout *columns, int label_width)
    : Owner(owner), Column(new QVBoxLayout), Label_Width(label_width),
      Rows(owner, [] {
          // The look is built inside a lambda so that Rows can be initialised in the member list,
          // after Owner, Column and Label_Width, which are declared before it.
          Settings_Rows_Look look;
          look.Group_Family = QStringLiteral("Microsoft YaHei");
          look.Group_Gap = 12;
          look.Row_Spacing = 0;
          look.Row_Stretch = true;
          look.Line_Sheet = Line_Style();
          return look;
      }())
{
    Column->setSpacing(0);
    Column->setContentsMargins(0, 0, 0, 0);
    // Adding the column to the page's columns layout hands its ownership to that layout.
    columns->addLayout(Column);
}

QLabel *Aprs_Rows::Group(const char *object, int point_size, int alpha, const char *line)
{
    return Rows.Header(Column, object, line, point_size, alpha);
}

QLabel *Aprs_Rows::Row(const char *object, const QList<QWidget *> &editors, const char *line, int height)
{
    // Every caption in the column gets Label_Width by the given height (22 by default), so the
    // editors beside the captions line up.
    const QSize size(Label_Width, height);
    QLabel *label = Rows.Caption(object, size, size);
    Rows.Setting_Row(Column, nullptr, label, editors, line);
    return label;
}

void Aprs_Rows::Whole(QWidget *widget) { Column->addWidget(widget); }

void Aprs_Rows::Stretch() { Column->addStretch(1); }

QComboBox *Aprs_Rows::Combo(const char *object, int min_width, int max_width, int items)
{
    QComboBox *box = Settings_Rows::New_Combo(Owner);
    box->setObjectName(QLatin1String(object));
    box->setFrame(false);
    box->setEditable(false);
    box->setMinimumSize(min_width, 22);
    box->setMaximumSize(max_width, 22);
    Set_Role(box, "combo");
    box->setFont(Input_Font());
    // The items start with empty texts; the page fills them or retranslates them later by index.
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
    // The edit refuses input longer than max_length characters.
    edit->setMaxLength(max_length);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Set_Role(edit, "edit");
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
