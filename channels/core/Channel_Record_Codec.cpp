/*
 * Converts between one channel record in hex text and the cell texts of a channel table row, and
 * reads the few fields a member list shows. Encode_Channel_Row starts from a record of 0xFF bytes
 * and packs each coded cell as its position in the matching item list. Decode_Channel_Row unpacks
 * the same bit fields back into list entries. From the offset mode, squelch, tone types and
 * signalling, it also works out which columns are drawn dimmed. Both use the same
 * Channel_Item_Lists and the same test for choosing the DCS or CTCSS list.
 */
#include "channels/core/Channel_Record_Codec.h"

#include "image/Block_View.h"
#include "image/Freq_Text.h"

namespace C = Channel_Column;

QString Limit_Name_To_Utf8_Bytes(const QString &name, int maxBytes)
{
    return Block_View::Utf8_Cut_Text(name, maxBytes);
}

// A name ends at its first 0x00 or 0xFF byte (neither occurs inside UTF-8 text), or where the
// text ends.
static QString Record_Name(const Block_View &view)
{
    QByteArray name;
    // The name occupies bytes 8 to 31. Stopping at the first missing byte lets a short record
    // still give a partial name.
    for (int k = 8; k < 8 + Channel_Name_Bytes && view.Holds(k); ++k) {
        const int value = view.Byte(k);
        if (value == 0x00 || value == 0xFF)
            break;
        name.append(char(value));
    }
    return QString::fromUtf8(name);
}

Channel_Member_Fields Read_Channel_Member_Fields(const QString &recordHex)
{
    const Block_View view(recordHex);
    // A frequency is read only when all four bytes are hex digits, and any value above 0x7FFFFFFF
    // becomes 0, so an erased all-0xFF field reads as 0 Hz.
    auto hz = [&view](int at) {
        for (int k = at; k < at + 4; ++k)
            if (!view.Is_Hex_Byte(k))
                return 0u;
        const quint32 value = view.Uint(at, 4);
        return value > 0x7FFFFFFFu ? 0u : value;
    };
    Channel_Member_Fields fields;
    fields.Rx_Hz = hz(0);
    fields.Tx_Hz = hz(4);
    fields.Name = Record_Name(view);
    // Mode is the low three bits of byte 37 and power bits 3 and 4; squelch is bits 2 to 4 of byte
    // 38.
    fields.Mode = view.Byte(37) & 0x07;
    fields.Power = (view.Byte(37) >> 3) & 0x03;
    fields.Squelch = (view.Byte(38) >> 2) & 0x07;
    return fields;
}

static int Index_Or(const QStringList &list, const QString &text, int fallback)
{
    const int i = list.indexOf(text);
    return i < 0 ? fallback : i;
}

// Frequency cell text without its points, read as Hz; anything that is not a 32-bit number is 0.
static quint32 Cell_Hz(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok);
    // With the points removed, the digits are read as one number. A non-number or a value above
    // 4294967295 gives 0.
    return ok && v <= 0xFFFFFFFFull ? quint32(v) : 0u;
}

QString Encode_Channel_Row(const QStringList &cells, const Channel_Item_Lists &lists, int recordLen)
{
    auto cell = [&](int c) { return c < cells.size() ? cells.at(c) : QString(); };
    auto code = [&](const QStringList &list, int c) { return quint32(Index_Or(list, cell(c), 0)); };

    // The record starts as at least 48 bytes of 0xFF, so bytes no field writes (47 and beyond)
    // stay 0xFF. The final cut to recordLen drops the tail fields when recordLen is below 48.
    Block_View rec(QString(2 * qMax(48, recordLen), QLatin1Char('F')));
    auto Put_Byte = [&rec](int byte, quint32 value) { rec.Set_Byte(byte, int(value & 0xFF)); };
    rec.Set_Uint(0, 4, Cell_Hz(cell(C::Rx)));
    rec.Set_Uint(4, 4, Cell_Hz(cell(C::Tx)));
    rec.Set_Name(8, Channel_Name_Bytes, Limit_Name_To_Utf8_Bytes(cell(C::Name), Channel_Name_Bytes));
    rec.Set_Uint(32, 4, Cell_Hz(cell(C::Offset)));

    // An unknown step text falls back to code 2 rather than 0, the same entry the decoder shows
    // for an out-of-range step.
    const quint32 step = quint32(Index_Or(lists.Step_List, cell(C::Step), 2));
    // Each field is masked to its bit width so that a large list position cannot spill into the
    // neighbouring field of the same byte.
    Put_Byte(36, (code(lists.Offset_Mode_List, C::Offset_Mode) & 3) | (code(lists.Talkaround_Reverse_List, C::Talkaround) & 3) << 2
                          | (step & 0xF) << 4);
    Put_Byte(37, (code(lists.Channel_Mode_List, C::Mode) & 7) | (code(lists.Tx_Power_List, C::Power) & 3) << 3
                          | (code(lists.Rx_Only_List, C::Rx_Only) & 1) << 5 | (code(lists.Busy_Lockout_List, C::Busy_Lockout) & 3) << 6);
    const quint32 encType = code(lists.Tone_Encode_Type_List, C::Tone_Encode_Type) & 7;
    const quint32 decType = code(lists.Tone_Decode_Type_List, C::Tone_Decode_Type) & 7;
    Put_Byte(38, (code(lists.Squelch_Type_List, C::Squelch) & 7) << 2 | encType << 5);
    Put_Byte(39, decType | (code(lists.Dcs_Polarity_List, C::Dcs_Polarity) & 3) << 3
                          | (code(lists.Compander_List, C::Compander) & 3) << 5);
    // Tone codes come from the DCS list when the encode type is 2, or when the decode type is 2 or
    // 4; otherwise they come from the CTCSS list. The decoder applies the same test, so a tone
    // index is read back from the list it was written with.
    Put_Byte(40, code(encType == 2 ? lists.Dcs_Code_List : lists.Ctcss_Tone_List, C::Encode_Tone));
    Put_Byte(41, code(decType == 2 || decType == 4 ? lists.Dcs_Code_List : lists.Ctcss_Tone_List, C::Decode_Tone));
    Put_Byte(42, code(lists.Optional_Signal_List, C::Signalling) & 3);
    Put_Byte(43, code(lists.Two_Tone_Decode_List, C::Two_Tone));
    Put_Byte(44, code(lists.Scrambler_List, C::Scrambler));
    Put_Byte(45, code(lists.Ptt_Id_List, C::Ptt_Id) & 0xF);
    Put_Byte(46, code(lists.Aprs_Rx_List, C::Aprs_Rx) & 3);
    // Gives exactly 2 * recordLen digits; a negative recordLen gives an empty text.
    return rec.Hex().left(2 * qMax(0, recordLen));
}

static QString Entry(const QStringList &list, quint32 code)
{
    if (list.isEmpty())
        return QString();
    // A code past the list's end shows the first entry, so a byte such as 0xFF still maps to an
    // item.
    return code < quint32(list.size()) ? list.at(int(code)) : list.first();
}

Decoded_Channel_Row Decode_Channel_Row(const QString &recordHex, const Channel_Item_Lists &lists)
{
    const Block_View view(recordHex);
    // A byte the text lacks reads as 0xFF, like an erased record.
    auto b = [&](int i) { return view.Holds(i) ? quint32(view.Byte(i)) : 0xFFu; };
    auto u32 = [&](int i) { return b(i) << 24 | b(i + 1) << 16 | b(i + 2) << 8 | b(i + 3); };
    auto freq = [&](int i) { const quint32 v = u32(i); return Hz_To_Mhz_Text(v > 0x7FFFFFFFu ? 0u : v); };

    Decoded_Channel_Row row;
    QStringList &t = row.Texts;
    for (int c = 0; c < C::Count; ++c)
        t << QString();
    t[C::Rx] = freq(0);
    t[C::Tx] = freq(4);
    t[C::Name] = Record_Name(view);
    t[C::Offset] = freq(32);

    const quint32 m = b(36) & 3;
    t[C::Offset_Mode] = Entry(lists.Offset_Mode_List, m);
    t[C::Talkaround] = Entry(lists.Talkaround_Reverse_List, (b(36) >> 2) & 3);
    const quint32 step = b(36) >> 4;
    // An out-of-range step shows entry 2 rather than the first entry, matching the encoder's
    // default.
    t[C::Step] = step < quint32(lists.Step_List.size()) ? lists.Step_List.at(int(step)) : Entry(lists.Step_List, 2);
    t[C::Mode] = Entry(lists.Channel_Mode_List, b(37) & 7);
    t[C::Power] = Entry(lists.Tx_Power_List, (b(37) >> 3) & 3);
    t[C::Rx_Only] = Entry(lists.Rx_Only_List, (b(37) >> 5) & 1);
    t[C::Busy_Lockout] = Entry(lists.Busy_Lockout_List, (b(37) >> 6) & 3);
    const quint32 s = (b(38) >> 2) & 7;
    const quint32 e = (b(38) >> 5) & 7;
    const quint32 d = b(39) & 7;
    t[C::Squelch] = Entry(lists.Squelch_Type_List, s);
    t[C::Tone_Encode_Type] = Entry(lists.Tone_Encode_Type_List, e);
    t[C::Tone_Decode_Type] = Entry(lists.Tone_Decode_Type_List, d);
    t[C::Dcs_Polarity] = Entry(lists.Dcs_Polarity_List, (b(39) >> 3) & 3);
    t[C::Compander] = Entry(lists.Compander_List, (b(39) >> 5) & 3);
    t[C::Encode_Tone] = Entry(e == 2 ? lists.Dcs_Code_List : lists.Ctcss_Tone_List, b(40));
    t[C::Decode_Tone] = Entry(d == 2 || d == 4 ? lists.Dcs_Code_List : lists.Ctcss_Tone_List, b(41));
    const quint32 o = b(42);
    t[C::Signalling] = Entry(lists.Optional_Signal_List, o & 7);
    t[C::Two_Tone] = Entry(lists.Two_Tone_Decode_List, b(43));
    t[C::Scrambler] = Entry(lists.Scrambler_List, b(44));
    t[C::Ptt_Id] = Entry(lists.Ptt_Id_List, b(45) & 0xF);
    t[C::Aprs_Rx] = Entry(lists.Aprs_Rx_List, b(46) & 3);

    // Squelch codes 1, 3 and 4 use tones (bits 0 or 2 set); 2, 3 and 4 use signalling.
    const bool tones = (s & 5) != 0;
    const bool signalling = (s & 6) != 0;
    quint32 dim = 0;
    auto setDim = [&](int column, bool dimmed) { if (dimmed) dim |= 1u << column; };
    // TX is dimmed unless the offset mode is 3. The tone columns need a tone squelch; for example,
    // squelch 1 with encode type 0 leaves Tone_Encode_Type active but dims Encode_Tone.
    setDim(C::Tx, m != 3);
    setDim(C::Tone_Encode_Type, !tones);
    setDim(C::Tone_Decode_Type, !tones);
    setDim(C::Encode_Tone, !(tones && e != 0));
    setDim(C::Decode_Tone, !(tones && d != 0));
    // Polarity matters only with a DCS tone: decode type 2 or 4, or encode type 2.
    setDim(C::Dcs_Polarity, !(tones && (d == 2 || d == 4 || e == 2)));
    // A false flag sets no bit, so Signalling, a coloured column, is always drawn active.
    setDim(C::Signalling, false);
    // PTT ID is active only when bit 0 of the signalling byte is set and bit 2 is clear: o = 1 or
    // 3 keeps it active, and o = 5 dims it.
    setDim(C::Ptt_Id, (o & 5) != 1);
    // 2TONE needs a squelch code with bit 1 or 2 set, and signalling code 2.
    setDim(C::Two_Tone, !(signalling && (o & 7) == 2));
    row.Dimmed = dim;
    return row;
}
