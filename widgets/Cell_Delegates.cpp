/*
 * Holds the table cell editors and the line-edit validators. Both delegates build a QLineEdit,
 * give it a validator, load it with Set_Text_Past_Validator, and pass edited text through
 * Edit_Text_In_Field_Shape. CustomDoubleValidator narrows QDoubleValidator to plain digit strings
 * and a limited number of decimals. MhzTextValidator allows only digits and at most one point.
 * Select_All_On_Click_Focus installs an event filter owned by the edit.
 */
#include "widgets/Cell_Delegates.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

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
    // A byte limit switches to Utf8ByteLimitValidator, which also applies the pattern. Without
    // one, a plain regular-expression validator is used.
    if (Byte_Limit > 0)
        Set_Text_Rule(edit, new Utf8ByteLimitValidator(Byte_Limit, Pattern, Utf8ByteLimitValidator::Letters::As_Typed, edit));
    else
        edit->setValidator(new QRegularExpressionValidator(Pattern, edit));
    return edit;
}

void CustomItemDelegrate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        Set_Text_Past_Validator(edit, index.data(Qt::EditRole).toString());
}

void CustomItemDelegrate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    // Text the validator does not accept leaves the cell untouched.
    if (!edit || !edit->hasAcceptableInput())
        return;
    const QString text = edit->text();
    // Unchanged text is written back exactly as read. Only an edited text is reshaped to the
    // field. The name delegate skips the write entirely in this case.
    const bool edited = text != index.data(Qt::EditRole).toString();
    model->setData(index, edited ? Edit_Text_In_Field_Shape(edit) : text, Qt::EditRole);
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
    Set_Text_Rule(edit, new Utf8ByteLimitValidator(Limit, edit));
    return edit;
}

void Utf8ByteLimitNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        Set_Text_Past_Validator(edit, index.data(Qt::EditRole).toString());
}

void Utf8ByteLimitNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    if (edit->text() == index.data(Qt::EditRole).toString())
        return;  // not edited: the cell, and the bytes stored for it, stay as they are
    model->setData(index, Edit_Text_In_Field_Shape(edit), Qt::EditRole);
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
    // These zero forms stay Intermediate whatever the range, so editing can continue from them.
    if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("0.")
        || text == QLatin1String("0.0"))
        return Intermediate;

    // Decimals are counted wherever the point stands, a leading point included.
    const int point = text.indexOf(QLatin1Char('.'));
    // With 2 decimals, "1.234" has 5 - 1 - 1 = 3 digits after the point and is refused.
    if (point >= 0 && text.size() - point - 1 > decimals())
        return Invalid;

    // Only plain decimal digits count as a number ("nan", "inf", blanks, and exponents in
    // standard notation would otherwise read as one).
    static const QRegularExpression standard(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*$"));
    static const QRegularExpression scientific(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*([eE][+-]?[0-9]*)?$"));
    // The notation chooses which pattern applies. In standard notation "1e5" fails here.
    if (!(notation() == StandardNotation ? standard : scientific).match(text).hasMatch())
        return Invalid;

    bool ok = false;
    const double value = text.toDouble(&ok);
    // In scientific notation "1e" passes the pattern but does not parse, and since it is not among
    // the starts below, it is Invalid.
    if (!ok) {
        // A sign or a point on its own may still become a number; anything else is not one.
        static const QStringList starts = {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("-."),
                                           QStringLiteral("+"), QStringLiteral("+.")};
        return starts.contains(text) ? Intermediate : Invalid;
    }
    // With a range of 1 to 10, "15" is Invalid rather than Intermediate.
    if (value > top() || value < bottom())
        return Invalid;
    return Acceptable;
}

void CustomDoubleValidator::fixup(QString &text) const
{
    // Text that cannot be parsed reads as 0. Only values below the bottom are changed: with a
    // bottom of 0.5, "0.1" becomes "0.5". Values above the top are left as they are.
    const double value = text.toDouble();
    if (value < bottom())
        text = QString::number(bottom(), 'g', QLocale::FloatingPointShortest);
}

// ---- MhzTextValidator ----

MhzTextValidator::MhzTextValidator(QObject *parent) : QValidator(parent) {}

MhzTextValidator::~MhzTextValidator() = default;

QValidator::State MhzTextValidator::validate(QString &text, int &) const
{
    // Empty text and a lone point pass, since no character breaks either rule.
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
    // The edit is the filter's parent, so the filter is deleted along with it.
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
        // Once a key has been pressed, a later click places the cursor instead of selecting all.
        case QEvent::KeyPress:
            Select_On_Press = false;
            break;
        case QEvent::MouseButtonPress:
            // That press would place the cursor and drop any selection: it is taken here and
            // the whole text selected instead.
            if (Select_On_Press) {
                Select_On_Press = false;
                Edit->selectAll();
                // Returning true keeps the press from reaching the edit, so the cursor is not
                // placed and the selection survives.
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
