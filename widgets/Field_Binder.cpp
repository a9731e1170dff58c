#include "widgets/Field_Binder.h"

#include "image/Name_Text.h"
#include "widgets/Cell_Delegates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace
{
// The text a text control showed after its last load. A name control also keeps the bytes it
// was loaded from: while it shows that text, a store writes those bytes, so a name the user did
// not touch, or took back to what was loaded, goes back exactly as loaded, also after stores of
// an edit in between.
constexpr const char *kLoadedText = "cps_loaded_text";
constexpr const char *kLoadedBytes = "cps_loaded_bytes";

void Show_Loaded_Name(QLineEdit *edit, const Block_View &view, const Field &f)
{
    Show_Loaded_Text(edit, view.Name(f.Offset, f.Width));  // cut to the field at whole characters
    if (view.Holds(f.Offset, f.Width))
        edit->setProperty(kLoadedBytes, view.Bytes(f.Offset, f.Width));
}

// A name as loaded; bytes the block still holds as loaded are left as they are. A name loaded
// without its bytes stays as stored.
void Put_Back_Loaded_Name(const QLineEdit *edit, Block_View &view, const Field &f)
{
    const QByteArray loaded = edit->property(kLoadedBytes).toByteArray();
    if (!loaded.isEmpty() && view.Bytes(f.Offset, f.Width) != loaded)
        view.Set_Bytes(f.Offset, loaded);
}

bool In_Range(const Field &f, qint64 stored)
{
    return f.Max < f.Min || (stored >= f.Min && stored <= f.Max);
}
}  // namespace

void Show_Loaded_Text(QLineEdit *edit, const QString &text)
{
    Set_Text_Past_Validator(edit, text);
    edit->setProperty(kLoadedText, edit->text());
    edit->setProperty(kLoadedBytes, QVariant());
}

void Show_Stored_Text(QLineEdit *edit, const QString &stored)
{
    if (Text_Edited_Since_Load(edit))
        Replace_Text_As_Undo_Step(edit, Cut_Name_Units(stored, Text_Field_Units(edit)));
}

bool Text_Edited_Since_Load(const QLineEdit *edit)
{
    const QVariant loaded = edit->property(kLoadedText);
    return !loaded.isValid() || loaded.toString() != edit->text();
}

QString Text_To_Store(const QLineEdit *edit)
{
    return Text_Edited_Since_Load(edit) ? Edit_Text_In_Field_Shape(edit) : edit->text();
}

void Select_Combo_Code(QComboBox *box, int code, int fallback_code)
{
    int index = box->findData(code);
    if (index < 0 && fallback_code >= 0)
        index = box->findData(fallback_code);
    box->setCurrentIndex(index);
}

int Current_Combo_Code(const QComboBox *box)
{
    if (box->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int code = box->currentData().toInt(&ok);
    return ok ? code : -1;
}

void Load_Field(QWidget *page, const Block_View &view, const Field &f)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(f.Widget));
    if (!w)
        return;
    const qint64 stored = Field_Value(view, f);
    switch (f.Kind) {
    case Field_Kind::Index:
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            const qint64 shown = stored - f.Bias;
            const bool ok = In_Range(f, stored) && shown >= 0 && shown < box->count();
            const int fallback = f.Fallback == kFallback_Last_Item ? box->count() - 1 : f.Fallback;
            box->setCurrentIndex(ok ? int(shown) : fallback);
        }
        break;
    case Field_Kind::Code:
        if (auto *box = qobject_cast<QComboBox *>(w))
            Select_Combo_Code(box, In_Range(f, stored) ? int(stored) : -1, f.Fallback);
        break;
    case Field_Kind::Check:
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setChecked(f.Any_On ? stored != f.Off : stored == f.On);
        break;
    case Field_Kind::Number:
        if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            const qint64 shown = stored - f.Bias;
            const bool ok = In_Range(f, stored) && shown >= spin->minimum() && shown <= spin->maximum();
            spin->setValue(ok ? int(shown) : f.Fallback);
        }
        break;
    case Field_Kind::Name:
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            Show_Loaded_Name(edit, view, f);
        break;
    case Field_Kind::Text:
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && f.Codec)
            Show_Loaded_Text(edit, f.Codec->Decode(view.Bytes(f.Offset, f.Width)));
        break;
    }
}

void Store_Field(QWidget *page, Block_View &view, const Field &f)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(f.Widget));
    if (!w)
        return;
    switch (f.Kind) {
    case Field_Kind::Index:
        if (auto *box = qobject_cast<QComboBox *>(w))
            if (box->currentIndex() >= 0)
                Set_Field_Value(view, f, quint32(box->currentIndex() + f.Bias));
        break;
    case Field_Kind::Code:
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            const int code = Current_Combo_Code(box);
            if (code >= 0)
                Set_Field_Value(view, f, quint32(code));
        }
        break;
    case Field_Kind::Check:
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            Set_Field_Value(view, f, button->isChecked() ? f.On : f.Off);
        break;
    case Field_Kind::Number:
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            Set_Field_Value(view, f, quint32(spin->value() + f.Bias));
        break;
    case Field_Kind::Name:
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!Text_Edited_Since_Load(edit)) {
                Put_Back_Loaded_Name(edit, view, f);
                break;
            }
            QString text = Edit_Text_In_Field_Shape(edit);
            if (!text.isEmpty() && text.back().isHighSurrogate())  // half a character, cut by the length limit
                text.chop(1);
            view.Set_Name(f.Offset, f.Width, text, f.Pad);
            Show_Stored_Text(edit, view.Name(f.Offset, f.Width));
        }
        break;
    case Field_Kind::Text:
        // Taken as it stands now, also while an edit is still open, so a store started from a
        // shortcut or a write to the radio never writes a text the codec would not read back.
        // Unlike a name, a text goes back as it shows, edited or not: the codec writes what the
        // field shows and nothing it cannot show, so a text taken back to what was loaded
        // stores what it stored after the load.
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && f.Codec) {
            QString text = Text_To_Store(edit);
            if (f.Codec->Normalize && (Text_Edited_Since_Load(edit) || f.Codec->Normalize_Always))
                text = f.Codec->Normalize(text);
            const QByteArray bytes = f.Codec->Encode(text, f.Width);
            view.Set_Bytes(f.Offset, bytes);
            Show_Stored_Text(edit, f.Codec->Decode(bytes));
        }
        break;
    }
}

void Load_Fields(QWidget *page, const Block_View &view, const QList<Field> &fields)
{
    for (const Field &f : fields)
        Load_Field(page, view, f);
}

void Store_Fields(QWidget *page, Block_View &view, const QList<Field> &fields)
{
    for (const Field &f : fields)
        Store_Field(page, view, f);
}

QStringList Missing_Field_Widgets(QWidget *page, const QList<Field> &fields)
{
    QStringList missing;
    for (const Field &f : fields)
        if (!page->findChild<QWidget *>(QLatin1String(f.Widget)))
            missing << QLatin1String(f.Widget);
    return missing;
}

Field_Snapshot Take_Field_Snapshot(QWidget *page, const QList<Field> &fields)
{
    Field_Snapshot shot;
    for (const Field &f : fields) {
        QWidget *w = page->findChild<QWidget *>(QLatin1String(f.Widget));
        QVariant value;
        if (auto *box = qobject_cast<QComboBox *>(w))
            value = box->currentIndex();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            value = button->isChecked();
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            value = spin->value();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            value = edit->text();
        shot.append(value);
    }
    return shot;
}

void Restore_Field_Snapshot(QWidget *page, const QList<Field> &fields, const Field_Snapshot &shot)
{
    for (int i = 0; i < fields.size() && i < shot.size(); ++i) {
        QWidget *w = page->findChild<QWidget *>(QLatin1String(fields.at(i).Widget));
        const QVariant &value = shot.at(i);
        if (!value.isValid())
            continue;
        if (auto *box = qobject_cast<QComboBox *>(w))
            box->setCurrentIndex(value.toInt() < box->count() ? value.toInt() : -1);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setChecked(value.toBool());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(value.toInt());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            Set_Text_Past_Validator(edit, value.toString());
    }
}
