#pragma once
// Small editing aids shared by the tables and line edits of several pages:
//  - CustomItemDelegrate: a line-edit cell editor restricted by a regular expression;
//  - Utf8ByteLimitNameDelegate with Utf8ByteLimitValidator: a name cell editor that keeps a
//    name within a number of UTF-8 bytes (the radio's name fields are fixed byte counts);
//  - CustomDoubleValidator: a decimal-number validator for line edits.

#include <QDoubleValidator>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QValidator>

// Removes UTF-16 units from the end of text until its UTF-8 form has at most limit bytes.
void Truncate_To_Utf8_Bytes(QString &text, int limit);

class CustomItemDelegrate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CustomItemDelegrate(const QRegularExpression &pattern, QObject *parent = nullptr);
    ~CustomItemDelegrate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Commits only text the pattern accepts as a whole; anything else leaves the cell as it was.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QRegularExpression Pattern;
};

class Utf8ByteLimitValidator : public QValidator
{
public:
    Utf8ByteLimitValidator(int limit, QObject *parent = nullptr);
    ~Utf8ByteLimitValidator() override;

    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

private:
    int Limit;
};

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
