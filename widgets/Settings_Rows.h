#pragma once
// The row builder of the settings-style forms (settings, signalling, APRS, ...), in the settings
// frame's look (widgets/Settings_Frame.h): groups made of a header, a line and rows, each row a
// horizontal layout followed by its own line. The forms keep their frame (title, scroll area)
// in Designer files; their regular rows are built here under the object names the pages use.
// Pages whose rows sit closer or lighter say so once in a Settings_Rows_Look.

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include "widgets/Settings_Frame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

struct Settings_Rows_Look
{
    QString Group_Family;       // the default family when empty
    int Group_Point_Size = 12;
    int Group_Alpha = 255;
    int Group_Gap = 0;          // space above a group that is not the first of its layout
    int Row_Spacing = 2;        // between a settings row's caption and values
    bool Row_Stretch = false;   // a stretch after each settings row's values
    QString Line_Sheet;         // the sheet of lines that are given none
};

class Settings_Rows
{
public:
    // The rows take their looks from the page sheet (Settings_Frame::Page_Sheet) by their roles.
    explicit Settings_Rows(QWidget *contents, const Settings_Rows_Look &look = {});

    QWidget *Parent() const { return Contents; }

    // A vertical layout of spacing 0 holding the group header.
    QVBoxLayout *Section(const char *layout, const char *header, const char *header_line);
    // The group header label and the line under it, added to a layout; a point size or alpha
    // below 0 takes the look's.
    QLabel *Header(QVBoxLayout *into, const char *header, const char *header_line, int point_size = -1,
                   int alpha = -1);

    // A line of the frame (unnamed when the name is null); a sheet, where given, colours it.
    QFrame *Line(const char *name, QFrame::Shape shape = QFrame::HLine, QFrame::Shadow shadow = QFrame::Plain,
                 const QString &sheet = QString());
    QFrame *White_VLine(const char *name);
    QFrame *Black_VLine(const char *name);
    QFrame *Sunken_VLine(const char *name);

    // Captions are right-aligned (column headers centred) with indent 3 in the caption font.
    QLabel *Caption(const char *name, QSize min, QSize max,
                    QSizePolicy::Policy horizontal = QSizePolicy::Fixed,
                    const QString &sheet = QString(),  // the frame's row label sheet when empty
                    Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    QLabel *Column_Header(const char *name, QSize min, QSize max,
                          QSizePolicy::Policy horizontal = QSizePolicy::Maximum);
    QLabel *Corner(const char *name, QSize min, QSize max);

    QComboBox *Combo(const char *name, QSize min, QSize max, const QFont &font = Settings_Frame::Input_Font());
    // The same box, sized to its widest item whenever its items change (Qt's "adjust to contents"
    // without making the list up front).
    QComboBox *Fitting_Combo(const char *name, QSize min, QSize max, const QFont &font = Settings_Frame::Input_Font());
    // A single value of a settings section: white, left-aligned.
    QLineEdit *Setting_Edit(const char *name, int max_length, QSize min = {120, 22}, QSize max = {200, 22});
    // A code or name of a list: centred, no frame.
    QLineEdit *List_Edit(const char *name, int max_length, QSize min, QSize max, const QFont &font,
                         QSizePolicy::Policy horizontal = QSizePolicy::Maximum);

    // A settings row (the look's spacing): caption, then the value widgets; then the row line.
    QHBoxLayout *Setting_Row(QVBoxLayout *section, const char *layout, QLabel *caption,
                             const QList<QWidget *> &values, const char *line);
    // A list row (spacing 1) of the given cells, then the row line.
    QHBoxLayout *List_Row(QVBoxLayout *section, const char *layout, const QList<QWidget *> &cells,
                          const char *line);

    // A combo box whose list pops up as usual but is made only when it is first opened (Qt makes
    // it at the first font change, and pages hold dozens of boxes that are never opened).
    static QComboBox *New_Combo(QWidget *parent);

    static QBoxLayout *Box(QBoxLayout::Direction direction, const char *name, int spacing = -1);
    static void Add_Spacer(QBoxLayout *layout, int w, int h, QSizePolicy::Policy horizontal,
                           QSizePolicy::Policy vertical);

private:
    QComboBox *Set_Up_Combo(QComboBox *box, const char *name, QSize min, QSize max, const QFont &font);
    QWidget *Contents;
    Settings_Rows_Look Look;
};

// Texts of a form in a page's translation context: object name -> source text (empty: no text).
// Labels, line edits and check boxes take their text; retranslating sets them all again.
struct Form_Text
{
    const char *Widget;
    const char *Source;
};
void Apply_Form_Texts(QWidget *page, const char *context, const QList<Form_Text> &texts);

// Widens a combo box, never narrowing it, so that its widest item shows whole: the forms' widths
// are made for the Chinese texts, and longer words of another language must not be cut.
void Fit_Combo_To_Items(QComboBox *box);
// The width at which the box shows its widest item whole.
int Combo_Width_For_Items(const QComboBox *box);
