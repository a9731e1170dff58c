#include "widgets/Text_Field_Rule.h"

#include "image/Block_View.h"
#include "image/Name_Text.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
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
const QLatin1String kRule_Input_Name("text-rule-input");

// What the edit takes next is an undo step apart from what came before. The edit starts a new
// step when it removes a selection (which an insert does first), when its cursor moves (away
// and back here), and when it is cleared (an empty text here, so nothing is removed).
void Start_Undo_Step(QLineEdit *edit)
{
    if (edit->hasSelectedText())
        return;
    if (edit->text().isEmpty()) {
        edit->clear();
        return;
    }
    const int at = edit->cursorPosition();
    edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
    edit->setCursorPosition(at);
}

// Shapes what the user types, pastes, drops or commits through an input method before the edit
// takes it, so that the edit records it as one ordinary change with its own undo step. An edit
// forgets its whole undo history when its validator rewrites a text; here the rule's shaping
// (control characters dropped, capitals, cut to what fits) is done on the way in, and the
// validator finds nothing left to rewrite. Input the rule takes as it is goes to the edit
// untouched, so the edit handles it exactly as it would without a rule. Input of which nothing
// fits is refused without a change: no character the edit holds is removed, its selection
// stays, and there is no undo step and no textEdited.
class Text_Rule_Input : public QObject
{
public:
    Text_Rule_Input(QLineEdit *edit, Utf8ByteLimitValidator *rule) : QObject(edit), Edit(edit), Rule(rule)
    {
        setObjectName(kRule_Input_Name);
    }

    Utf8ByteLimitValidator *Current_Rule() const { return Rule; }
    void Set_Rule(Utf8ByteLimitValidator *rule) { Rule = rule; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != Edit || Forwarding || !Rule || Edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent *>(event));
        case QEvent::InputMethod:
            return Commit(static_cast<QInputMethodEvent *>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return Drag_Over(static_cast<QDragMoveEvent *>(event));
        case QEvent::Drop:
            return Drop(static_cast<QDropEvent *>(event));
        case QEvent::ContextMenu:
            return Menu(static_cast<QContextMenuEvent *>(event));
        case QEvent::MouseButtonRelease:
            return Middle_Button_Paste(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // What the edit would insert for a key: its text, unless it is a control key or a shortcut.
    static bool Inserts_Text(const QKeyEvent *key)
    {
        const QString text = key->text();
        if (text.isEmpty())
            return false;
        const QChar c = text.at(0);
        if (c.category() == QChar::Other_Format)
            return true;
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
            return false;
        return c.isPrint() || c.category() == QChar::Other_PrivateUse
            || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
    }

    // What of text the field takes in place of [from, to) of the edit's text.
    QString Shaped_Between(int from, int to, const QString &text) const
    {
        const QString all = Edit->text();
        Rule->Note_Text_Before(all);
        return Rule->Shape_Insertion(all.left(from), text, all.mid(to));
    }

    // What of text the field takes at the cursor, in place of the selection unless the input
    // drops the selection first.
    QString Shaped_At_Cursor(const QString &text, bool over_selection = true) const
    {
        if (over_selection && Edit->hasSelectedText())
            return Shaped_Between(Edit->selectionStart(), Edit->selectionEnd(), text);
        return Shaped_Between(Edit->cursorPosition(), Edit->cursorPosition(), text);
    }

    void Forward(QEvent *event)
    {
        Forwarding = true;
        QCoreApplication::sendEvent(Edit, event);
        Forwarding = false;
    }

    bool Key(QKeyEvent *key)
    {
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            Restoring([this, key] { Forward(key); });
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert is a paste only in the X11 keyboard scheme, and there the edit
            // pastes the selection clipboard with it; every other paste key, the clipboard.
            const bool selection =
                key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            if (!Paste(selection ? QClipboard::Selection : QClipboard::Clipboard, true))
                return false;
            key->accept();
            return true;
        }
        if (!Inserts_Text(key))
            return false;
        const QString shaped = Shaped_At_Cursor(key->text());
        if (shaped == key->text())
            return false;
        key->accept();
        if (!shaped.isEmpty()) {
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                           key->nativeModifiers(), shaped, key->isAutoRepeat(), ushort(shaped.size()));
            Forward(&copy);
        }
        return true;
    }

    // The edit removes the selection, then what the event replaces around the cursor, and puts
    // the commit string there; the preedit and the cursor the event sets go through unchanged.
    // When nothing of the commit fits, the edit gets the preedit alone: no commit, nothing
    // replaced, and no cursor or selection set for a text that did not come.
    bool Commit(QInputMethodEvent *input)
    {
        const QString commit = input->commitString();
        if (commit.isEmpty())
            return false;
        QString all = Edit->text();
        int at = Edit->cursorPosition();
        if (Edit->hasSelectedText()) {
            at = Edit->selectionStart();
            all.remove(at, Edit->selectionEnd() - at);
        }
        at = std::clamp(at + input->replacementStart(), 0, int(all.size()));
        const int replaced = std::clamp(input->replacementLength(), 0, int(all.size()) - at);
        Rule->Note_Text_Before(Edit->text());
        const QString shaped = Rule->Shape_Insertion(all.left(at), commit, all.mid(at + replaced));
        if (shaped == commit)
            return false;
        QList<QInputMethodEvent::Attribute> attributes = input->attributes();
        if (shaped.isEmpty())
            attributes.removeIf([](const QInputMethodEvent::Attribute &a) { return a.type == QInputMethodEvent::Selection; });
        QInputMethodEvent copy(input->preeditString(), attributes);
        if (!shaped.isEmpty())
            copy.setCommitString(shaped, input->replacementStart(), input->replacementLength());
        Forward(&copy);
        input->setAccepted(copy.isAccepted());
        return true;
    }

    // What of a dragged text the field takes at the place under the pointer: a drop goes in
    // there, the edit dropping any selection first.
    QString Shaped_At_Pointer(const QDropEvent *drop, const QString &text) const
    {
        const int at = std::clamp(Edit->cursorPositionAt(drop->position().toPoint()), 0, int(Edit->text().size()));
        return Shaped_Between(at, at, text);
    }

    // A drag of which nothing fits is refused as it comes over the edit, which then neither
    // moves its cursor nor drops its selection to show where the text would go.
    bool Drag_Over(QDragMoveEvent *drag)
    {
        const QMimeData *data = drag->mimeData();
        if (!data || !data->hasText() || data->text().isEmpty() || !Shaped_At_Pointer(drag, data->text()).isEmpty())
            return false;
        drag->ignore();
        return true;
    }

    bool Drop(QDropEvent *drop)
    {
        const QMimeData *data = drop->mimeData();
        if (!data || !data->hasText())
            return false;
        const QString text = data->text();
        const QString shaped = Shaped_At_Pointer(drop, text);
        if (shaped == text)
            return false;
        if (shaped.isEmpty()) {
            drop->ignore();
            QDragLeaveEvent leave;  // the edit stops showing where the text would have gone
            Forward(&leave);
            return true;
        }
        QMimeData shaped_data;
        shaped_data.setText(shaped);
        QDropEvent copy(drop->position(), drop->possibleActions(), &shaped_data, drop->buttons(), drop->modifiers());
        copy.setDropAction(drop->dropAction());
        Forward(&copy);
        drop->setDropAction(copy.dropAction());
        drop->setAccepted(copy.isAccepted());
        return true;
    }

    // The edit's own menu, its Paste going through the rule and its Undo and Redo taken past it.
    bool Menu(QContextMenuEvent *event)
    {
        QMenu *menu = Edit->createStandardContextMenu();
        if (!menu)
            return false;
        QAction *paste = Standard_Action(menu, "edit-paste", "&Paste");
        QAction *undo = Standard_Action(menu, "edit-undo", "&Undo");
        QAction *redo = Standard_Action(menu, "edit-redo", "&Redo");
        if (!paste || !undo || !redo) {
            delete menu;
            return false;
        }
        QObject::disconnect(paste, nullptr, Edit, nullptr);
        connect(paste, &QAction::triggered, this, [this] {
            if (!Paste(QClipboard::Clipboard, true))
                Edit->paste();
        });
        for (const auto &[action, step] : {std::pair{undo, &QLineEdit::undo}, std::pair{redo, &QLineEdit::redo}}) {
            QObject::disconnect(action, nullptr, Edit, nullptr);
            connect(action, &QAction::triggered, this, [this, step = step] { Restoring([this, step] { (Edit->*step)(); }); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    // An entry of the edit's standard menu, known by its name where the edit gives one or by its
    // text (translated as the edit translates it, shortcut after a tab).
    static QAction *Standard_Action(const QMenu *menu, const char *name, const char *text)
    {
        const QString shown = QCoreApplication::translate("QLineEdit", text);
        for (QAction *action : menu->actions())
            if (!action->isSeparator()
                && (action->objectName() == QLatin1String(name)
                    || action->text().section(QLatin1Char('\t'), 0, 0) == shown))
                return action;
        return nullptr;
    }

    // The edit undoes or redoes inside step: what it brings back, it held before, and the rule
    // takes it as it is.
    template <typename Step>
    void Restoring(Step step)
    {
        if (Rule)
            Rule->Set_Restoring(true);
        step();
        if (Rule)
            Rule->Set_Restoring(false);
    }

    // Where the system has a selection clipboard, a middle-button release pastes it at the
    // cursor, wherever the button is released; the edit drops its selection first.
    bool Middle_Button_Paste(QMouseEvent *mouse)
    {
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()
            || !Paste(QClipboard::Selection, false))
            return false;
        mouse->accept();
        return true;
    }

    // Pastes the clipboard's text as the rule shapes it, over the selection or at the cursor
    // with the selection dropped. False when the rule takes the text as it is: the edit then
    // pastes it itself, as it would without a rule.
    bool Paste(QClipboard::Mode mode, bool over_selection)
    {
        if (!Rule || Edit->isReadOnly())
            return false;
        const QString text = QGuiApplication::clipboard()->text(mode);
        const QString shaped = Shaped_At_Cursor(text, over_selection);
        if (shaped == text)
            return false;
        if (shaped.isEmpty())
            return true;  // nothing of it fits: the text, its selection and its undo history stay
        if (!over_selection)
            Edit->deselect();
        Start_Undo_Step(Edit);  // a paste is an undo step of its own, as the edit's own paste makes it
        Edit->insert(shaped);
        Start_Undo_Step(Edit);
        return true;
    }

    QLineEdit *Edit;
    QPointer<Utf8ByteLimitValidator> Rule;
    bool Forwarding = false;
};
}  // namespace

void Replace_Text_As_Undo_Step(QLineEdit *edit, const QString &text)
{
    if (!edit)
        return;
    if (edit->text() == text) {
        Start_Undo_Step(edit);
        return;
    }
    const QValidator *validator = edit->validator();
    edit->setValidator(nullptr);
    Start_Undo_Step(edit);
    edit->selectAll();
    edit->insert(text);
    Start_Undo_Step(edit);
    edit->setValidator(validator);
}

void Set_Text_Rule(QLineEdit *edit, Utf8ByteLimitValidator *rule)
{
    if (!edit || !rule) {
        qWarning("Set_Text_Rule: an edit and a rule are needed");
        return;
    }
    int units = edit->maxLength() < kEdit_No_Length ? edit->maxLength() : 0;
    auto *input = static_cast<Text_Rule_Input *>(edit->findChild<QObject *>(kRule_Input_Name, Qt::FindDirectChildrenOnly));
    if (input) {
        // The edit gave its length to its first rule; a rule that replaces it takes it over.
        if (units == 0 && input->Current_Rule())
            units = input->Current_Rule()->Unit_Limit();
        input->Set_Rule(rule);
    } else {
        edit->installEventFilter(new Text_Rule_Input(edit, rule));
    }
    if (units > 0)
        rule->Set_Unit_Limit(units);
    edit->setMaxLength(kEdit_No_Length);
    rule->Follow(edit);
    edit->setValidator(rule);
}

int Text_Field_Units(const QLineEdit *edit)
{
    const auto *rule = dynamic_cast<const Utf8ByteLimitValidator *>(edit->validator());
    return rule && rule->Unit_Limit() > 0 ? rule->Unit_Limit() : edit->maxLength();
}

QString Edit_Text_In_Field_Shape(const QLineEdit *edit)
{
    const auto *rule = dynamic_cast<const Utf8ByteLimitValidator *>(edit->validator());
    return rule ? rule->In_Field_Shape(edit->text()) : edit->text();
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

bool Splits_Pair(const QString &text, int at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// What came into a text: [Start, End) of the new text stands where [Start, End - grown) of the
// old one stood, the rest of both being the same. Of the runs the two texts allow, the shortest
// that ends at the cursor is taken, which is where typing and pasting leave it. An input method
// may move the cursor as it commits; when no run ends at the cursor, the run is what lies
// between the longest common start and the longest common end. A character of two UTF-16 units
// is never split.
struct Changed_Run
{
    int Start;
    int End;
};

Changed_Run Find_Changed_Run(const QString &before, const QString &now, int pos)
{
    const int old_size = int(before.size()), new_size = int(now.size());
    const int shorter = std::min(old_size, new_size);
    int same_start = 0;
    while (same_start < shorter && before.at(same_start) == now.at(same_start))
        ++same_start;
    int same_end = 0;
    while (same_end < shorter && before.at(old_size - 1 - same_end) == now.at(new_size - 1 - same_end))
        ++same_end;
    Changed_Run run{};
    if (pos >= 0 && pos <= new_size && new_size - pos <= same_end) {
        run.End = pos;
        run.Start = std::min({same_start, pos, pos - (new_size - old_size)});
    } else {
        run.Start = same_start;
        run.End = new_size - std::min(same_end, shorter - same_start);
    }
    if (Splits_Pair(now, run.Start))
        --run.Start;
    if (Splits_Pair(now, run.End))
        ++run.End;
    return run;
}

int Utf8_Bytes(const QString &text) { return int(text.toUtf8().size()); }
}  // namespace

QString Utf8ByteLimitValidator::Shape_Run(const QString &head, QString run, const QString &tail, int &run_pos) const
{
    Drop_Unwanted_Units(run, run_pos);
    if (Case == Letters::Upper_Case)
        run = run.toUpper();
    // What fits of its start: the bytes left, then the units left, at whole characters. What
    // comes in never holds more than the field's bytes on its own.
    const int bytes_left = std::min(Limit, Byte_Room() - Utf8_Bytes(head) - Utf8_Bytes(tail));
    run = Block_View::Utf8_Cut_Text(run, std::max(0, bytes_left));
    if (Units > 0)
        run = Cut_Name_Units(run, std::max(0, Units - int(head.size() + tail.size())));
    run_pos = std::min(run_pos, int(run.size()));
    return run;
}

QString Utf8ByteLimitValidator::Shape_Insertion(const QString &head, const QString &inserted, const QString &tail) const
{
    int end = int(inserted.size());
    return Shape_Run(head, inserted, tail, end);
}

QValidator::State Utf8ByteLimitValidator::validate(QString &text, int &pos) const
{
    // Undo and redo bring back a text the edit held: cutting or rewriting it would lose the
    // characters the user never removed, and the edit's whole undo history with them.
    if (Restoring) {
        const State state = Characters_State(text);
        return state == Invalid ? Intermediate : state;
    }

    // What came in is shaped on its own and keeps what fits of its start; the text around it
    // stays as it was, also what a loaded text holds that the rule would not let in.
    const Changed_Run run = Find_Changed_Run(Before, text, pos);
    const int run_size = run.End - run.Start;
    int run_pos = std::clamp(pos - run.Start, 0, run_size);
    const QString kept = Shape_Run(text.left(run.Start), text.mid(run.Start, run_size), text.mid(run.End), run_pos);
    if (pos >= run.End)
        pos += int(kept.size()) - run_size;
    else if (pos > run.Start)
        pos = run.Start + run_pos;
    text = text.left(run.Start) + kept + text.mid(run.End);

    State state = Characters_State(text);
    if (state == Invalid) {
        // A loaded text the pattern refuses (a callsign of undecodable bytes, say) can still be
        // shortened, so it can be mended.
        const bool only_removes = kept.isEmpty() && text.size() < Before.size();
        if (!only_removes || Characters_State(Before) != Invalid)
            return Invalid;
        state = Intermediate;
    }
    return Utf8_Bytes(text) > Byte_Room() ? Invalid : state;
}

QString Utf8ByteLimitValidator::Cleaned(QString text) const
{
    int pos = 0;
    Drop_Unwanted_Units(text, pos);
    return Case == Letters::Upper_Case ? text.toUpper() : text;
}

QValidator::State Utf8ByteLimitValidator::Characters_State(const QString &text) const
{
    if (!Characters)
        return Acceptable;
    QString cleaned = Cleaned(text);
    int pos = int(cleaned.size());
    return Characters->validate(cleaned, pos);
}

QString Utf8ByteLimitValidator::In_Field_Shape(const QString &text) const
{
    QString stored = Cleaned(text);
    if (Units > 0)
        stored = Cut_Name_Units(stored, Units);
    return Limit > 0 ? Block_View::Utf8_Cut_Text(stored, Limit) : stored;
}

int Utf8ByteLimitValidator::Byte_Room() const
{
    return std::max(Limit, Utf8_Bytes(Before));
}

void Utf8ByteLimitValidator::fixup(QString &text) const
{
    if (Limit > 0)
        Truncate_To_Utf8_Bytes(text, Limit);
}

void Utf8ByteLimitValidator::Follow(QLineEdit *edit)
{
    Before = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { Before = text; });
}
