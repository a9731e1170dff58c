/*
 * Converts FM presets between the page's texts and 32-byte records with a present bitmap, and
 * converts frequencies between Hz and one-decimal MHz text held to the 64.0..108.0 MHz band.
 * Decode_Preset checks the preset's bit, then its frequency, then reads the name. Complete_Preset
 * settles what the page shows before Encode_Preset writes the bit and record. Encode_Preset reuses
 * the loaded name bytes when the shown name is unchanged.
 */
#include "features/core/Fm_Radio_Codec.h"

#include "image/Freq_Text.h"
#include "image/Name_Text.h"

namespace Fm_Radio
{
QString Freq_Text(quint32 hz)
{
    // Division floors to whole steps, so 108,099,999 Hz gives 1080 steps and is accepted, while
    // 63,999,999 Hz gives 639 and yields an empty text.
    const quint32 steps = hz / Step_Hz;
    if (steps < quint32(Min_Steps) || steps > quint32(Max_Steps))
        return QString();
    return Hz_To_Mhz_Text(hz, 1);
}

quint32 Freq_Text_To_Hz(const QString &text)
{
    quint64 hz = 0;
    // A parsed value that does not fit 32 bits gives 0, the same as text that is no number.
    if (Parse_Mhz_Text(text, hz) != Mhz_Parse::Ok || hz > 0xFFFFFFFFu)
        return 0;
    // This truncates rather than rounds: 90,499,999 Hz becomes 90,400,000.
    return quint32(hz / Step_Hz * Step_Hz);
}

QString Normalise_Freq_Text(const QString &text)
{
    quint64 hz = 0;
    const Mhz_Parse parsed = Parse_Mhz_Text(text, hz);
    if (parsed == Mhz_Parse::Not_A_Number || (parsed == Mhz_Parse::Ok && hz < quint64(Min_Steps) * Step_Hz))
        return Hz_To_Mhz_Text(quint64(Min_Steps) * Step_Hz, 1);
    if (parsed == Mhz_Parse::Too_Large || hz >= quint64(Max_Steps) * Step_Hz)
        return Hz_To_Mhz_Text(quint64(Max_Steps) * Step_Hz, 1);
    // Example: 90,450,000 + 50,000 = 90,500,000, which shows as "90.5".
    return Hz_To_Mhz_Text((hz + Step_Hz / 2) / Step_Hz * Step_Hz, 1);  // to the nearest tenth, half up
}

QString Vfo_Freq_Rule(const QString &text)
{
    return text.isEmpty() ? QString::fromLatin1(Vfo_Default_Text()) : Normalise_Freq_Text(text);
}

QString Vfo_Freq_Text(quint32 hz)
{
    const QString text = Freq_Text(hz);
    return text.isEmpty() ? QString::fromLatin1(Vfo_Default_Text()) : text;
}

quint32 Read_Freq_Hz(const Block_View &view, int offset)
{
    // One byte that is not hexadecimal makes the whole frequency 0, which Freq_Text then rejects
    // as out of band.
    for (int i = 0; i < 4; ++i)
        if (!view.Is_Hex_Byte(offset + i))
            return 0;
    const quint32 hz = view.Uint(offset, 4);
    return hz > 0x7FFFFFFFu ? 0 : hz;
}

QString Default_Preset_Name(int preset)
{
    // The number is padded to two digits, so preset 7 gives "FM-07".
    return QStringLiteral("FM-%1").arg(preset, 2, 10, QLatin1Char('0'));
}

namespace
{
QString Stored_Name_As_Shown(const Block_View &records, int base)
{
    // Cutting to Name_Chars here lets Encode_Preset compare against exactly the text that
    // Decode_Preset showed.
    return Cut_Name_Units(records.Name(base + Name_Offset, Name_Bytes), Name_Chars);
}
}  // namespace

Preset Decode_Preset(const Block_View &records, const Block_View &bitmap, int preset)
{
    // Preset 13 is bit 5 of bitmap byte 1.
    if (preset < 0 || preset >= Preset_Count || !bitmap.Bit(preset / 8, preset % 8))
        return {};
    const int base = preset * Record_Bytes;
    const QString freq = Freq_Text(Read_Freq_Hz(records, base));
    if (freq.isEmpty())
        return {};
    return {freq, Stored_Name_As_Shown(records, base)};
}

Preset Complete_Preset(const Preset &shown, int preset)
{
    // The name is kept, but Encode_Preset writes no name when the frequency is empty.
    if (shown.Freq.isEmpty())
        return {QString(), shown.Name};
    Preset done{Normalise_Freq_Text(shown.Freq), shown.Name};
    if (done.Name.isEmpty())
        done.Name = Default_Preset_Name(preset);
    return done;
}

void Encode_Preset(Block_View &records, Block_View &bitmap, int preset, const Preset &value, bool name_edited,
                   const Block_View *loaded_records)
{
    const Block_View &loaded = loaded_records ? *loaded_records : records;
    if (preset < 0 || preset >= Preset_Count)
        return;
    const bool present = !value.Freq.isEmpty();
    // The bit is written in both directions, which clears it for an emptied preset.
    bitmap.Set_Bit(preset / 8, preset % 8, present);
    const int base = preset * Record_Bytes;
    // Starting from all 0xFF makes an absent preset 32 bytes of 0xFF, and leaves bytes 28..31 as
    // 0xFF for a present one.
    QByteArray record(Record_Bytes, char(0xFF));
    if (present) {
        const quint32 hz = Freq_Text_To_Hz(value.Freq);
        for (int i = 0; i < 4; ++i)
            record[i] = char(hz >> (8 * (3 - i)));
        QByteArray name;
        if (!name_edited && !value.Name.isEmpty() && Stored_Name_As_Shown(loaded, base) == value.Name) {
            name = loaded.Bytes(base + Name_Offset, Name_Bytes);
        } else {
            name = Block_View::Utf8_Cut(value.Name, Name_Bytes);
            // The cut name is padded with 0x00 to exactly 24 bytes, so the replace keeps the
            // record at 32 bytes.
            name.append(Name_Bytes - name.size(), '\0');
        }
        record.replace(Name_Offset, Name_Bytes, name);
    }
    records.Set_Bytes(base, record);
}
}
