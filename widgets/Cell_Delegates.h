#pragma once
// Small editing aids shared by the tables and line edits of several pages:
//  - CustomItemDelegrate: a line-edit cell editor restricted by a regular expression;
//  - Utf8ByteLimitNameDelegate: a name cell editor that keeps a name within a number of UTF-8
//    bytes (the radio's name fields are fixed byte counts), with the text rule of
//    widgets/Text_Field_Rule.h;
//  - CustomDoubleValidator: a decimal-number validator for line edits;
//  - MhzTextValidator: a frequency in MHz as typed, digits with at most one point;
//  - Select_All_On_Click_Focus: a line edit whose value is replaced, not added to, by typing.

#include "widgets/Text_Field_Rule.h"

#include <QDoubleValidator>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QValidator>

class QLineEdit;

class CustomItemDelegrate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CustomItemDelegrate(const QRegularExpression &pattern, QObject *parent = nullptr);
    // A text cell of a field of byte_limit bytes: the editor also drops control characters and
    // holds no more than the field (Utf8ByteLimitValidator).
    CustomItemDelegrate(const QRegularExpression &pattern, int byte_limit, QObject *parent = nullptr);
    ~CustomItemDelegrate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Commits only text the pattern accepts as a whole; anything else leaves the cell as it was.
    // An edited text goes to the cell as its field keeps it (Edit_Text_In_Field_Shape).
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QRegularExpression Pattern;
    int Byte_Limit = 0;  // 0: the pattern alone
};


// The name cell: shows the name as it is, and stores an edited name cut to the bytes at whole
// characters; a name the editor gives back unchanged leaves the cell alone.
class Utf8ByteLimitNameDelegate : public QStyledItemDelegate
{
public:
    Utf8ByteLimitNameDelegate(int limit, QObject *parent = nullptr);
    ~Utf8ByteLimitNameDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    int Limit;
};

class CustomDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    explicit CustomDoubleValidator(QObject *parent = nullptr);
    CustomDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);
    ~CustomDoubleValidator() override;

    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
};

// A frequency in MHz while it is typed: digits with at most one point ("145", "145.5", ".5",
// "145."), or nothing. Letters, signs, blanks, a comma and a second point are refused as they
// are typed or pasted, so what the page reads is the number the user sees. The page still
// decides what an empty text or a lone point stands for.
class MhzTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit MhzTextValidator(QObject *parent = nullptr);
    ~MhzTextValidator() override;

    State validate(QString &text, int &pos) const override;
};

// When a click gives the edit the focus, its whole text is selected, so typing replaces the value
// shown instead of adding to it ("101.1" typed over "90.4" is 101.1, not 190.4). A click into
// an edit that has the focus already places the cursor as usual; Tab selects all as it always
// does.
void Select_All_On_Click_Focus(QLineEdit *edit);
