#pragma once
// The text fields whose text the radio keeps in a fixed number of bytes (names, messages,
// comments, callsigns, codes), as plain line edits and as cell editors:
//  - Utf8ByteLimitValidator: the field's rule, put on its edit with Set_Text_Rule, which also
//    shapes what is typed, pasted, dropped and committed before the edit takes it, so the edit
//    keeps its undo history;
//  - Text_Field_Units: the length of such a field; Set_Text_Past_Validator: a loaded text shown
//    as stored; Replace_Text_As_Undo_Step: a stored text shown as one undo step;
//    Edit_Text_In_Field_Shape: an edit's text as its field keeps it;
//  - Truncate_To_Utf8_Bytes: a text cut to a number of UTF-8 bytes at whole characters.

#include <QRegularExpression>
#include <QString>
#include <QValidator>

class QLineEdit;
class QRegularExpressionValidator;

// Removes characters from the end of text until its UTF-8 form has at most limit bytes; a
// character that UTF-16 stores as two units goes whole.
void Truncate_To_Utf8_Bytes(QString &text, int limit);

// Sets a text that a page loads or restores: the edit's validator, which shapes only what the
// user types and pastes, does not see it, so the edit shows what is stored (cut only at whole
// characters to the field's length, Text_Field_Units).
void Set_Text_Past_Validator(QLineEdit *edit, const QString &text);

// Sets a text that a page stores, in place of what the edit holds, as one undo step of its own
// that the edit's validator does not see: Ctrl+Z gives back the text from before, and the
// steps before it stay. The same text changes nothing and adds no step. Either way what the
// user types next is a step of its own, so Ctrl+Z after a store first takes back what came
// after it.
void Replace_Text_As_Undo_Step(QLineEdit *edit, const QString &text);

class Utf8ByteLimitValidator;
// Puts a text field's rule (one rule for one edit) on its edit. The edit's own maximum length
// would cut a paste before the rule drops its control characters, so the rule takes that
// length over: control characters go first, then the length and the bytes count what is left.
// Typed keys, pastes (keys, the context menu, the middle button), drops and input-method
// commits are shaped by the rule before the edit takes them, so each is one ordinary undo
// step; input the rule takes as it is reaches the edit untouched, and the edit behaves as
// without a rule. Input of which nothing fits changes nothing (text, selection, undo history)
// and emits nothing. Undo and redo (keys and the context menu) bring back what the edit held,
// untouched by the rule, back to the text that was loaded. The rule stays the edit's validator
// for text set by code. A rule put on an edit that has one already takes over the first one's
// length. A null edit or rule is refused.
void Set_Text_Rule(QLineEdit *edit, Utf8ByteLimitValidator *rule);
// The most UTF-16 units the field takes: its rule's length, else the edit's maximum length.
int Text_Field_Units(const QLineEdit *edit);
// The edit's text, whether edited or not, as its rule keeps it (Utf8ByteLimitValidator::
// In_Field_Shape); the text as it stands for an edit without a rule. A store takes it for a text
// the user edited: a text loaded past the rule keeps what the rule would not let in until the
// user edits it, and then goes to the radio in the field's shape. A text left as loaded goes
// back with its stored bytes (Text_To_Store in widgets/Field_Binder.h tells the two apart).
QString Edit_Text_In_Field_Shape(const QLineEdit *edit);

// What a text field of the radio admits as the user types and pastes:
//  - what came in is found by comparing the text with the text before the change (the
//    edit's, followed by Set_Text_Rule; empty for a rule on no edit);
//  - control characters (image/Name_Text.h) and half characters (a lone UTF-16 surrogate) are
//    dropped;
//  - letters are turned to capitals when the field keeps capitals only;
//  - of what came in, what fits the length in UTF-16 units (Set_Text_Rule) and the field's
//    UTF-8 bytes is kept from its start, at whole characters;
//  - the text around what came in stays as it is: a loaded text that holds what the rule would
//    not let in (a control character, small letters in a capitals field, more than the
//    field's bytes) keeps it until a store gives the text the field's shape (In_Field_Shape);
//  - text the field's character pattern refuses, once in the field's shape, is refused, a text
//    it may still become is Intermediate; a loaded text the pattern refuses may still lose
//    characters;
//  - a text is refused when its UTF-8 form is longer than the field's bytes, so the edit never
//    takes more than the radio keeps; but a text set past the rule longer than that may still
//    shrink (Backspace, Delete, cut, a shorter replacement of a selection), and may not grow;
//  - while the edit undoes or redoes (Set_Restoring), the text it brings back is taken as it
//    is: it held it before.
class Utf8ByteLimitValidator : public QValidator
{
public:
    enum class Letters { As_Typed, Upper_Case };

    Utf8ByteLimitValidator(int limit, QObject *parent = nullptr);
    Utf8ByteLimitValidator(int limit, const QRegularExpression &pattern, Letters letters = Letters::As_Typed,
                           QObject *parent = nullptr);
    ~Utf8ByteLimitValidator() override;

    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

    // What of inserted the field takes between head and tail: the rule's shaping, then as much
    // of its start as fits.
    QString Shape_Insertion(const QString &head, const QString &inserted, const QString &tail) const;
    // The text before the change that validate() is given; Follow keeps it as the edit's text.
    void Note_Text_Before(const QString &text) { Before = text; }
    void Follow(QLineEdit *edit);

    void Set_Unit_Limit(int units) { Units = units; }
    int Unit_Limit() const { return Units; }  // 0: none

    // Any text as the field keeps it: without control characters and half characters, in
    // capitals where the field keeps capitals, cut at whole characters to the field's length
    // and bytes.
    QString In_Field_Shape(const QString &text) const;
    // True while the edit undoes or redoes: validate() then takes the text as it is.
    void Set_Restoring(bool restoring) { Restoring = restoring; }

private:
    QString Shape_Run(const QString &head, QString run, const QString &tail, int &run_pos) const;
    // The text without control characters and half characters, in capitals where the field
    // keeps capitals.
    QString Cleaned(QString text) const;
    // What the character pattern makes of the text in the field's shape.
    State Characters_State(const QString &text) const;
    // The most UTF-8 bytes the text may have: the field's, or the text's before the change
    // where that is more.
    int Byte_Room() const;

    QString Before;
    int Limit;
    int Units = 0;
    Letters Case = Letters::As_Typed;
    QRegularExpressionValidator *Characters = nullptr;  // none: every character
    bool Restoring = false;
};
