/*
 * Builds the rows a page's field table is made of and reads or writes their bits through a
 * Block_View. Each builder starts from a default Field and sets only what its kind uses.
 * Repeat_Fields turns an entry template into one row per entry and sub-field, naming each control
 * through Lasting_Name so the row's plain pointer stays valid. Owned_Bytes reports the byte
 * offsets that the rows' masks reach.
 */
#include "image/Field_Table.h"

#include <QMutex>
#include <QMutexLocker>
#include <set>
#include <string>

quint32 Field::Full_Mask() const
{
    if (Mask)
        return Mask;
    // Width 4 or more takes the whole word, which avoids a 32-bit shift; Width 2 gives 0xFFFF.
    return Width >= 4 ? 0xFFFFFFFFu : ((1u << (8 * Width)) - 1u);
}

Field Index_Field(const char *widget, int offset, int max_stored, int fallback, int bias)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Kind = Field_Kind::Index;
    // With no max_stored (-1), Min 0 stays above Max -1, which means no limit beyond the control's
    // own range.
    f.Min = max_stored >= 0 ? bias : 0;
    f.Max = max_stored;
    f.Fallback = fallback;
    f.Bias = bias;
    return f;
}

Field Code_Field(const char *widget, int offset, int fallback)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Kind = Field_Kind::Code;
    f.Fallback = fallback;
    return f;
}

Field Check_Field(const char *widget, int offset, quint32 on, quint32 off)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Kind = Field_Kind::Check;
    f.On = on;
    f.Off = off;
    return f;
}

Field Bit_Field(const char *widget, int offset, int bit)
{
    Field f = Check_Field(widget, offset, 1, 0);
    // Full_Mask now returns this bit alone, so the check box reads and writes only that bit, seen
    // as 0 or 1 once shifted down.
    f.Mask = 1u << bit;
    return f;
}

Field Flag_Field(const char *widget, int offset)
{
    Field f = Check_Field(widget, offset, 1, 0);
    f.Any_On = true;
    return f;
}

Field Number_Field(const char *widget, int offset, int width, int min, int max, int fallback, int bias,
                   Byte_Order order)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Width = width;
    f.Kind = Field_Kind::Number;
    f.Min = min;
    f.Max = max;
    f.Fallback = fallback;
    f.Bias = bias;
    f.Order = order;
    return f;
}

Field Name_Field(const char *widget, int offset, int width, quint8 pad)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Width = width;
    f.Kind = Field_Kind::Name;
    f.Pad = pad;
    return f;
}

Field Text_Field(const char *widget, int offset, int width, const Text_Codec *codec)
{
    Field f;
    f.Widget = widget;
    f.Offset = offset;
    f.Width = width;
    f.Kind = Field_Kind::Text;
    f.Codec = codec;
    return f;
}

const char *Lasting_Name(const QByteArray &name)
{
    static QMutex lock;
    static std::set<std::string> names;  // nodes never move, so c_str() stays valid
    QMutexLocker hold(&lock);
    // A name already in the set returns its existing node, so equal names share one pointer; the
    // mutex guards concurrent inserts.
    return names.insert(name.toStdString()).first->c_str();
}

QList<Field> Repeat_Fields(const Entry_Template &entries, const QList<Entry_Sub_Field> &sub_fields)
{
    QList<Field> rows;
    for (int k = 0; k < entries.Count; ++k)
        for (const Entry_Sub_Field &sub : sub_fields) {
            Field f = sub.Row;
            // With Base 0x10, Stride 4, k 2 and a sub-row Offset of 1, this is 0x19; a "lineEdit_"
            // prefix with First 56 and Step 2 gives "lineEdit_60".
            f.Offset = entries.At(k) + sub.Row.Offset;
            f.Widget = Lasting_Name(QByteArray(sub.Prefix) + QByteArray::number(sub.First + sub.Step * k));
            rows.append(f);
        }
    return rows;
}

quint32 Field_Value(const Block_View &view, const Field &field)
{
    return view.Bits(field.Offset, field.Width, field.Full_Mask(), field.Order);
}

void Set_Field_Value(Block_View &view, const Field &field, quint32 value)
{
    view.Set_Bits(field.Offset, field.Width, field.Full_Mask(), value, field.Order);
}

QSet<int> Owned_Bytes(const QList<Field> &fields)
{
    QSet<int> owned;
    for (const Field &f : fields) {
        const quint32 mask = f.Full_Mask();
        for (int i = 0; i < f.Width; ++i) {
            // With Width 2, Msb_First and Mask 0x0F, byte 0 gets shift 8 and an empty mask byte,
            // so only Offset + 1 is owned.
            const int shift = 8 * (f.Order == Byte_Order::Lsb_First ? i : f.Width - 1 - i);
            if (f.Kind == Field_Kind::Name || f.Kind == Field_Kind::Text || ((mask >> shift) & 0xFF))
                owned.insert(f.Offset + i);
        }
    }
    return owned;
}

void Add_Owned_Range(QSet<int> &owned, int first, int last)
{
    for (int i = first; i <= last; ++i)
        owned.insert(i);
}
