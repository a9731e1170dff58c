#pragma once
// The look and the row builder of the signalling pages' forms (DTMF, two-tone, five-tone): the
// frame's style sheets and fonts, and sections made of a header, a line and rows, each row a
// horizontal layout followed by its own line. The forms keep their frame (title, scroll area)
// in Designer files; their regular rows are built here under the object names the pages use.

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QSize>
#include <QSizePolicy>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace Signalling_Look
{
enum class Style {
    Title,
    Section_Header,
    Caption,              // captions, row numbers, column headers
    Transparent_Caption,  // the empty corner label over the row numbers
    Input,                // combo boxes
    White_Background,     // single-value line edits
    White_Text,           // vertical lines drawn white
    Black_Text,           // vertical lines drawn black
};
QString Sheet(Style style);

QFont Title_Font();
QFont Section_Header_Font();
QFont Caption_Font();
QFont Input_Font(int point_size = 11);
QFont Code_Font(const QString &family = QString());  // bold 10 pt; the default family when empty

// The thin scroll bars of a page's scroll area (no top padding or margin).
void Style_Scroll_Bars(QScrollArea *area);
}

class Signalling_Row_Builder
{
public:
    explicit Signalling_Row_Builder(QWidget *contents) : Contents(contents) {}

    QWidget *Parent() const { return Contents; }

    // Header label and the line under it, in a vertical layout of spacing 0.
    QVBoxLayout *Section(const char *layout, const char *header, const char *header_line);

    QFrame *Line(const char *name, QFrame::Shape shape = QFrame::HLine, QFrame::Shadow shadow = QFrame::Plain,
                 Signalling_Look::Style look = Signalling_Look::Style::Caption, bool styled = false);
    QFrame *White_VLine(const char *name);
    QFrame *Black_VLine(const char *name);
    QFrame *Sunken_VLine(const char *name);

    // Captions are right-aligned (column headers centred) with indent 3 in the caption font.
    QLabel *Caption(const char *name, QSize min, QSize max,
                    QSizePolicy::Policy horizontal = QSizePolicy::Fixed,
                    Signalling_Look::Style look = Signalling_Look::Style::Caption,
                    Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    QLabel *Column_Header(const char *name, QSize min, QSize max,
                          QSizePolicy::Policy horizontal = QSizePolicy::Maximum);
    QLabel *Corner(const char *name, QSize min, QSize max);

    QComboBox *Combo(const char *name, QSize min, QSize max, const QFont &font = Signalling_Look::Input_Font());
    // A single value of a settings section: white, left-aligned.
    QLineEdit *Setting_Edit(const char *name, int max_length, QSize min = {120, 22}, QSize max = {200, 22});
    // A code or name of a list: centred, no frame.
    QLineEdit *List_Edit(const char *name, int max_length, QSize min, QSize max, const QFont &font,
                         QSizePolicy::Policy horizontal = QSizePolicy::Maximum);

    // A settings row (spacing 2): caption, then the value widgets; then the row line.
    QHBoxLayout *Setting_Row(QVBoxLayout *section, const char *layout, QLabel *caption,
                             const QList<QWidget *> &values, const char *line);
    // A list row (spacing 1) of the given cells, then the row line.
    QHBoxLayout *List_Row(QVBoxLayout *section, const char *layout, const QList<QWidget *> &cells,
                          const char *line);

    static QBoxLayout *Box(QBoxLayout::Direction direction, const char *name, int spacing = -1);
    static void Add_Spacer(QBoxLayout *layout, int w, int h, QSizePolicy::Policy horizontal,
                           QSizePolicy::Policy vertical);

private:
    QWidget *Contents;
};

// Texts of a form in a page's translation context: object name -> source text. Labels, line
// edits and check boxes take their text; retranslating sets them all again.
struct Form_Text
{
    const char *Widget;
    const char *Source;
};
void Apply_Form_Texts(QWidget *page, const char *context, const QList<Form_Text> &texts);
