#include "widgets/Cell_Delegates.h"

#include "image/Block_View.h"
#include "image/Name_Text.h"

#include <algorithm>

#include <QEvent>
#include <QLineEdit>
#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

void Truncate_To_Utf8_Bytes(QString &text, int limit)
{
    text = Block_View::Utf8_Cut_Text(text, limit);
}

void Set_Text_Past_Validator(QLineEdit *edit, const QString &text)
{
    if (!edit)
        return;
    const QString shown = Cut_Name_Units(text, Text_Field_Units(edit));
    const QValidator *validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(shown);
    edit->setValidator(validator);
}

namespace
{
constexpr int kEdit_No_Length = 32767;  // a line edit's maximum length when none is set
}

void Set_Text_Rule(QLineEdit *edit, Utf8ByteLimitValidator *rule)
{
    if (edit->maxLength() < kEdit_No_Length) {
        rule->Set_Unit_Limit(edit->maxLength());
        edit->setMaxLength(kEdit_No_Length);
    }
    edit->setValidator(rule);
}

int Text_Field_Units(const QLineEdit *edit)
{
    const auto *rule = dynamic_cast<const Utf8ByteLimitValidator *>(edit->validator());
    return rule && rule->Unit_Limit() > 0 ? rule->Unit_Limit() : edit->maxLength();
}

// ---- CustomItemDelegrate ----

CustomItemDelegrate::CustomItemDelegrate(const QRegularExpression &pattern, QObject *parent)
    : QStyledItemDelegate(parent), Pattern(pattern)
{
}

CustomItemDelegrate::CustomItemDelegrate(const QRegularExpression &pattern, int byte_limit, QObject *parent)
    : QStyledItemDelegate(parent), Pattern(pattern), Byte_Limit(byte_limit)
{
}

CustomItemDelegrate::~CustomItemDelegrate() = default;

QWidget *CustomItemDelegrate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    if (Byte_Limit > 0)
        edit->setValidator(new Utf8ByteLimitValidator(Byte_Limit, Pattern, Utf8ByteLimitValidator::Letters::As_Typed, edit));
    else
        edit->setValidator(new QRegularExpressionValidator(Pattern, edit));
    return edit;
}

void CustomItemDelegrate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void CustomItemDelegrate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || !edit->hasAcceptableInput())
        return;
    model->setData(index, edit->text(), Qt::EditRole);
}

// ---- Utf8ByteLimitValidator ----

Utf8ByteLimitValidator::Utf8ByteLimitValidator(int limit, QObject *parent) : QValidator(parent), Limit(limit) {}

Utf8ByteLimitValidator::Utf8ByteLimitValidator(int limit, const QRegularExpression &pattern, Letters letters,
                                               QObject *parent)
    : QValidator(parent), Limit(limit), Case(letters), Characters(new QRegularExpressionValidator(pattern, this))
{
}

Utf8ByteLimitValidator::~Utf8ByteLimitValidator() = default;

namespace
{
// The text without control characters and without lone surrogates; pos stays with the
// character it stood before.
void Drop_Unwanted_Units(QString &text, int &pos)
{
    const auto unwanted_or_surrogate = [](QChar c) { return c.isSurrogate() || Is_Name_Control_Char(c); };
    if (std::none_of(text.begin(), text.end(), unwanted_or_surrogate))
        return;
    QString clean;
    clean.reserve(text.size());
    int new_pos = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (new_pos < 0 && i >= pos)
            new_pos = int(clean.size());
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else if (!unwanted_or_surrogate(c)) {
            clean += c;
        }
    }
    text = clean;
    pos = new_pos < 0 ? int(clean.size()) : new_pos;
}

// Cuts a text longer than units as an edit's maximum length would have cut the insertion that
// made it so: the units that went over are the last ones typed or pasted, just before pos. A
// character split by the cut goes whole.
void Cut_Inserted_Units(QString &text, int &pos, int units)
{
    const int excess = int(text.size()) - units;
    if (excess <= 0)
        return;
    if (pos >= excess) {
        text.remove(pos - excess, excess);
        pos -= excess;
    } else {
        text.truncate(units);
        pos = std::min(pos, units);
    }
    Drop_Unwanted_Units(text, pos);
}
}  // namespace

QValidator::State Utf8ByteLimitValidator::validate(QString &text, int &pos) const
{
    // Typed or pasted control characters are dropped, not refused with the rest of the text,
    // and before the length counts the text.
    Drop_Unwanted_Units(text, pos);
    if (Units > 0)
        Cut_Inserted_Units(text, pos, Units);
    if (Case == Letters::Upper_Case) {
        text = text.toUpper();
        pos = std::min(pos, int(text.size()));
    }
    State state = Acceptable;
    if (Characters) {
        int check_pos = pos;
        state = Characters->validate(text, check_pos);
        if (state == Invalid)
            return Invalid;
    }
    return text.toUtf8().size() > Limit ? Invalid : state;
}

void Utf8ByteLimitValidator::fixup(QString &text) const
{
    if (Limit > 0)
        Truncate_To_Utf8_Bytes(text, Limit);
}

// ---- Utf8ByteLimitNameDelegate ----

Utf8ByteLimitNameDelegate::Utf8ByteLimitNameDelegate(int limit, QObject *parent)
    : QStyledItemDelegate(parent), Limit(limit)
{
}

Utf8ByteLimitNameDelegate::~Utf8ByteLimitNameDelegate() = default;

QWidget *Utf8ByteLimitNameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new Utf8ByteLimitValidator(Limit, edit));
    return edit;
}

void Utf8ByteLimitNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void Utf8ByteLimitNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    QString text = edit->text();
    if (Limit > 0)
        Truncate_To_Utf8_Bytes(text, Limit);
    model->setData(index, text, Qt::EditRole);
}

// ---- CustomDoubleValidator ----

CustomDoubleValidator::CustomDoubleValidator(QObject *parent) : QDoubleValidator(parent) {}

CustomDoubleValidator::CustomDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

CustomDoubleValidator::~CustomDoubleValidator() = default;

QValidator::State CustomDoubleValidator::validate(QString &text, int &) const
{
    if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("0.")
        || text == QLatin1String("0.0"))
        return Intermediate;

    // Decimals are counted wherever the point stands, a leading point included.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 > decimals())
        return Invalid;

    // Only plain decimal digits count as a number ("nan", "inf", blanks, and exponents in
    // standard notation would otherwise read as one).
    static const QRegularExpression standard(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*$"));
    static const QRegularExpression scientific(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*([eE][+-]?[0-9]*)?$"));
    if (!(notation() == StandardNotation ? standard : scientific).match(text).hasMatch())
        return Invalid;

    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        // A sign or a point on its own may still become a number; anything else is not one.
        static const QStringList starts = {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("-."),
                                           QStringLiteral("+"), QStringLiteral("+.")};
        return starts.contains(text) ? Intermediate : Invalid;
    }
    if (value > top() || value < bottom())
        return Invalid;
    return Acceptable;
}

void CustomDoubleValidator::fixup(QString &text) const
{
    const double value = text.toDouble();
    if (value < bottom())
        text = QString::number(bottom(), 'g', QLocale::FloatingPointShortest);
}

// ---- MhzTextValidator ----

MhzTextValidator::MhzTextValidator(QObject *parent) : QValidator(parent) {}

MhzTextValidator::~MhzTextValidator() = default;

QValidator::State MhzTextValidator::validate(QString &text, int &) const
{
    int points = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (++points > 1)
                return Invalid;
        } else if (c.unicode() < '0' || c.unicode() > '9') {
            return Invalid;
        }
    }
    return Acceptable;
}

// ---- Select_All_On_Click_Focus ----

namespace
{
class Click_Focus_Select_All : public QObject
{
public:
    explicit Click_Focus_Select_All(QLineEdit *edit) : QObject(edit), Edit(edit) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != Edit)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // A click gives the focus before the edit sees the press.
            Select_On_Press = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::FocusOut:
        case QEvent::KeyPress:
            Select_On_Press = false;
            break;
        case QEvent::MouseButtonPress:
            // That press would place the cursor and drop any selection: it is taken here and
            // the whole text selected instead.
            if (Select_On_Press) {
                Select_On_Press = false;
                Edit->selectAll();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *Edit;
    bool Select_On_Press = false;
};
}  // namespace

void Select_All_On_Click_Focus(QLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(new Click_Focus_Select_All(edit));
}
