#pragma once
// The look and the rows shared by the four APRS pages. Each page's form holds the frame (title
// bar, line, gap, scroll area); the groups and rows inside the scroll area are built with the
// settings row builder (widgets/Settings_Rows.h) from small tables, and their texts are set by
// the page's retranslation from the same tables, in the page's own translation context.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "widgets/Settings_Rows.h"

class QAbstractScrollArea;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// A page's widget by object name (the rows are built in code, so the form has no members for them).
template <class T>
T *Child(const QWidget *page, const char *object)
{
    return page->findChild<T *>(QLatin1String(object));
}

// Title bar, thin scroll bars and the content layout (columns side by side) of a page's frame.
// Returns the layout that takes the columns.
QBoxLayout *Style_Aprs_Frame(QLabel *title, QScrollArea *scroll);

// Sets the item texts of a combo box by index, keeping its current item.
void Retranslate_Aprs_Items(QComboBox *box, const char *context, const QStringList &sources);

// One column of groups and rows: the settings rows, 12 px between groups, rows without spacing
// that end in a stretch, captions of one fixed size, light grey lines.
class Aprs_Rows
{
public:
    Aprs_Rows(QWidget *owner, QBoxLayout *columns, int label_width);

    // A group title ("▼..."), opaque or with the given alpha, and the line under it.
    QLabel *Group(const char *object, int point_size = 11, int alpha = 180, const char *line = nullptr);
    // A right-aligned row label beside its editors, and the line under the row.
    QLabel *Row(const char *object, const QList<QWidget *> &editors, const char *line = nullptr, int height = 22);
    // A widget spanning the column (the beacon table, the path and comment edits).
    void Whole(QWidget *widget);
    void Stretch();

    QComboBox *Combo(const char *object, int min_width, int max_width, int items = 0);
    QLineEdit *Edit(const char *object, int min_width, int max_width, int max_length);
    QCheckBox *Check(const char *object);

private:
    QWidget *Owner;
    QVBoxLayout *Column;
    int Label_Width;
    Settings_Rows Rows;
};
