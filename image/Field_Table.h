#pragma once
// Field tables: a settings-style page describes each of its plain fields once, as a row, and
// one engine (widgets/Field_Binder.h) loads and stores them all. A row names the control by its
// object name, where the field lies in the block, how the stored value maps to what the control
// shows, and what to show for a stored value outside the control's range.
//
// Rules the engine keeps for every page:
// - a store touches only the bits of its own fields (Mask), never the rest of the block;
// - a control left without a value (a choice whose stored value had no item and no fallback)
//   keeps the stored bits as they were: nothing is written for it;
// - a name that shows what its load showed goes back with the bytes it was loaded from, byte
//   for byte, whatever they hold and whatever stores came in between; a Text goes back as its
//   codec writes what it shows; an edited name or text is written in the field's shape, and
//   its control then shows it as stored.
// Special cases (bits spread over several bytes, texts with their own codec, lists whose entries
// depend on optional functions) are named functions beside a page's table, not rows.

#include "image/Block_View.h"

#include <QList>
#include <QSet>

enum class Field_Kind {
    Index,   // combo box: shown index = stored - Bias
    Code,    // combo box: the item whose item data equals the stored value
    Check,   // check box: checked when stored == On; store writes On or Off
    Number,  // spin box: value = stored - Bias
    Name,    // line edit: fixed-width UTF-8 name, padded with Pad
    Text,    // line edit: fixed-width text with its own codec (Codec)
};

// How a Text field's bytes become the text a line edit shows, and back. Encode must return
// exactly `width` bytes (cut or padded), so no text can shift the fields after it. Normalize,
// when given, turns what the user typed into what the field may hold; it runs on a text that
// changed since the load, or on every store when Normalize_Always is set.
struct Text_Codec
{
    QString (*Decode)(const QByteArray &bytes) = nullptr;
    QByteArray (*Encode)(const QString &text, int width) = nullptr;
    QString (*Normalize)(const QString &text) = nullptr;
    bool Normalize_Always = false;
};

struct Field
{
    const char *Widget = "";  // object name of the control
    int Offset = 0;           // first byte in the block
    int Width = 1;            // bytes
    Field_Kind Kind = Field_Kind::Index;
    quint32 Mask = 0;         // 0: every bit of the field; else only these bits, shifted down
    Byte_Order Order = Byte_Order::Msb_First;
    int Bias = 0;             // Index, Number: stored = shown + Bias
    int Min = 0;              // valid stored values Min..Max (Index: also limited by the list)
    int Max = -1;             // Max < Min: no limit beyond the control's own range
    int Fallback = -1;        // Index, Code, Number: shown when stored is invalid; -1: none
    quint32 On = 1;           // Check
    quint32 Off = 0;          // Check
    quint8 Pad = 0x00;        // Name: fill byte after the text
    bool Any_On = false;      // Check: every stored value other than Off loads as checked
    const Text_Codec *Codec = nullptr;  // Text

    quint32 Full_Mask() const;  // the field's bits, Mask or every bit of Width bytes
};

// Fallback of an Index field: a stored value beyond the list shows the list's last item.
constexpr int kFallback_Last_Item = -2;

// Builders for the common rows, so that a table reads as one line a field.
Field Index_Field(const char *widget, int offset, int max_stored = -1, int fallback = -1, int bias = 0);
Field Code_Field(const char *widget, int offset, int fallback = -1);
Field Check_Field(const char *widget, int offset, quint32 on = 1, quint32 off = 0);
Field Bit_Field(const char *widget, int offset, int bit);  // check box on one bit
Field Flag_Field(const char *widget, int offset);          // any byte but 0 checks; store 01/00
Field Number_Field(const char *widget, int offset, int width, int min, int max, int fallback, int bias = 0,
                   Byte_Order order = Byte_Order::Msb_First);
Field Name_Field(const char *widget, int offset, int width, quint8 pad = 0x00);
Field Text_Field(const char *widget, int offset, int width, const Text_Codec *codec);

// Repeated entries (a list of codes, a table of tone pairs): entry k starts at Base + Stride * k.
struct Entry_Template
{
    int Base = 0;
    int Stride = 0;
    int Count = 0;
    constexpr int At(int k) const { return Base + Stride * k; }
};
// One sub-field of an entry: the row for entry 0 (Offset counted from the entry's start) and how
// its control's object name runs: Prefix + (First + Step * k), e.g. "lineEdit_" 56, 2.
struct Entry_Sub_Field
{
    Field Row;
    const char *Prefix = "";
    int First = 0;
    int Step = 1;
};
// The rows of every entry, entry by entry, sub-fields in the given order.
QList<Field> Repeat_Fields(const Entry_Template &entries, const QList<Entry_Sub_Field> &sub_fields);
// A widget name that lives as long as the program (field rows keep plain pointers).
const char *Lasting_Name(const QByteArray &name);

// The stored value of a field (masked and shifted down) and its replacement.
quint32 Field_Value(const Block_View &view, const Field &field);
void Set_Field_Value(Block_View &view, const Field &field, quint32 value);

// The byte offsets a table owns (every byte its masks reach), for the ownership tests.
QSet<int> Owned_Bytes(const QList<Field> &fields);
void Add_Owned_Range(QSet<int> &owned, int first, int last);  // first..last inclusive
