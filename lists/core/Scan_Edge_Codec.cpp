/*
 * Reads and writes the VFO scan-edge block as raw bytes. Its header is checked by the "EDG1" tag
 * and a version of 1 or 2, and it carries the A/B band choices; the fixed-size edge records become
 * display rows and back. Decode_Record and Encode_Block share Is_Record_Valid, so a row failing it
 * is written as the all-0xFF record that reads back as empty. Encode_Block starts from the stored
 * block, so bytes it does not write survive, and it always writes a version 2 header with both
 * index bytes and masks.
 */
#include "lists/core/Scan_Edge_Codec.h"

#include "image/Block_View.h"
#include "image/Freq_Text.h"
#include "lists/core/List_Codecs.h"

#include <QStringList>
#include <QtEndian>

namespace Scan_Edge_Codec
{
namespace
{
quint32 Read_U32(const QByteArray &bytes, int offset)
{
    // The caller must have four bytes at offset; Read_Band_Masks checks the size is over 15, and
    // Decode_Record checks for a full record.
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void Write_U32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + offset);
}

quint8 Byte_At(const QByteArray &bytes, int offset)
{
    return quint8(bytes.at(offset));
}

int Lowest_Bit(quint32 mask)
{
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit))
            return bit;
    // 0xFF for an empty mask is the version 1 "no band" index; Read_Band_Masks turns any index
    // over 31 back into no bit.
    return 0xFF;
}
}  // namespace

const QStringList &Step_Texts()
{
    static const QStringList texts = {"2.5k", "3.125K", "5k", "6.25k", "8.33k", "10k",
                                      "12.5k", "15k", "20k", "25k", "50k", "100k"};
    return texts;
}

QByteArray Make_Default_Block()
{
    // 0xFF fill leaves every record empty; version 2 is stored as bytes 02 00, least significant
    // first.
    QByteArray block(Block_Bytes, char(0xFF));
    block.replace(0, 4, "EDG1");
    block[4] = 0x02;
    block[5] = 0x00;
    return block;
}

int Block_Version(const QByteArray &block)
{
    if (block.size() < 8)
        return -1;
    // Bytes 02 00 at offsets 4 and 5 give version 2.
    return Byte_At(block, 4) | (Byte_At(block, 5) << 8);
}

bool Is_Scan_Edge_Block_Header_Valid(const QByteArray &block)
{
    if (block.size() < 8 || block.left(4) != "EDG1")
        return false;
    const int version = Block_Version(block);
    return version == 1 || version == 2;
}

QByteArray Scan_Edge_Hex_To_Bytes(const QString &hex, int length)
{
    // A negative length is clamped to 0.
    return Block_View(hex.trimmed()).Bytes(0, qMax(0, length));
}

QString Scan_Edge_Bytes_To_Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

bool Parse_Mhz_Text_To_Hz(const QString &text, quint32 &hz)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    quint64 value = 0;
    // The field is 32 bits, so a value above 0xFFFFFFFF Hz (about 4295 MHz) is rejected rather
    // than wrapped.
    if (Parse_Mhz_Text(t, value, Sub_Hz::Round) != Mhz_Parse::Ok || value > 0xFFFFFFFFu)
        return false;
    hz = quint32(value);
    return true;
}

QString Mhz_Text(quint32 hz)
{
    return Hz_To_Mhz_Text(hz);
}

bool Is_Am_Mode(int mode)
{
    // Modes 2 and 3 are the AM modes; Is_Record_Valid lets only them use the "8.33k" step (index
    // 4).
    return mode == 2 || mode == 3;
}

bool Is_Record_Valid(quint32 low, quint32 high, int step, int mode, const Freq_Limits &limits)
{
    // Example: 144 to 146 MHz with step 4 and mode 0 fails, because mode 0 cannot take the 8.33k
    // step; with mode 2 it passes within the default limits.
    return low <= high && limits.Left <= low && high <= limits.Right && step >= 0 && step < Step_Count
           && mode >= 0 && mode <= 3 && (Is_Am_Mode(mode) || step != Step_833);
}

Band_Masks Read_Band_Masks(const QByteArray &block)
{
    Band_Masks masks;
    if (block.size() < 8)
        return masks;
    // The masks at 8 and 12 are used only for version 2 with the full 16-byte header; otherwise
    // the index bytes 6 and 7 give one bit each, and an index over 31 (such as 0xFF) gives none.
    if (Block_Version(block) > 1 && block.size() > 15) {
        masks.A = Read_U32(block, 8);
        masks.B = Read_U32(block, 12);
    } else {
        if (Byte_At(block, 6) <= 31)
            masks.A = 1u << Byte_At(block, 6);
        if (Byte_At(block, 7) <= 31)
            masks.B = 1u << Byte_At(block, 7);
    }
    return masks;
}

Edge_Row Decode_Record(const QByteArray &record, const Freq_Limits &limits, const QString &defaultName, bool *ok)
{
    Edge_Row row;
    // `ok` reports length only: a full-length record that fails validation gives ok true and an
    // empty row.
    if (ok)
        *ok = record.size() >= Record_Bytes;
    if (record.size() < Record_Bytes) {
        // Complete false makes Encode_Block skip this row, leaving the stored record bytes as they
        // are.
        row.Complete = false;
        return row;
    }
    const quint32 low = Read_U32(record, 24);
    const quint32 high = Read_U32(record, 28);
    const int step = Byte_At(record, 32);
    int mode = Byte_At(record, 33);
    // An unknown mode is taken as 0 before validation, so such a record can still pass as FM.
    if (mode > 3)
        mode = 0;
    if (!Is_Record_Valid(low, high, step, mode, limits))
        return row;  // empty row, FM, "5k"
    // The name ends at its first 0x00 or 0xFF byte: both are padding.
    QByteArray name = record.left(Name_Bytes);
    for (int i = 0; i < name.size(); ++i) {
        const quint8 b = quint8(name.at(i));
        if (b == 0x00 || b == 0xFF) {
            name.truncate(i);
            break;
        }
    }
    // Example: name bytes "AIR" then 00 give "AIR"; a name starting with 00 or FF gets
    // defaultName.
    row.Name = name.isEmpty() ? defaultName : QString::fromUtf8(name);
    row.Low = Mhz_Text(low);
    row.High = Mhz_Text(high);
    row.Step = step;
    row.Mode = mode;
    return row;
}

QByteArray Encode_Block(const QByteArray &stored, const QVector<Edge_Row> &rows, const Band_Masks &masks,
                        const Freq_Limits &limits, bool *wroteEmpty)
{
    if (wroteEmpty)
        *wroteEmpty = false;
    QByteArray block(Block_Bytes, char(0xFF));
    // At most Block_Bytes of the stored data are copied; a shorter stored block leaves the 0xFF
    // fill after it.
    block.replace(0, qMin(int(stored.size()), Block_Bytes), stored.left(Block_Bytes));
    const bool keptStored = Is_Scan_Edge_Block_Header_Valid(block);
    // A failed header discards all the stored bytes, so nothing unrecognised is carried into the
    // result.
    if (!keptStored)
        block = Make_Default_Block();
    // The header is always rewritten as version 2, so a version 1 block comes out upgraded.
    block.replace(0, 4, "EDG1");
    block[4] = 0x02;
    block[5] = 0x00;
    block[6] = char(Lowest_Bit(masks.A));
    block[7] = char(Lowest_Bit(masks.B));
    Write_U32(block, 8, masks.A);
    Write_U32(block, 12, masks.B);
    // Rows beyond Edge_Count are ignored; records with no matching row keep their stored bytes.
    for (int i = 0; i < Edge_Count && i < rows.size(); ++i) {
        const Edge_Row &row = rows.at(i);
        if (!row.Complete)
            continue;
        const int at = Header_Bytes + Record_Bytes * i;
        quint32 low = 0;
        quint32 high = 0;
        const bool parsed = Parse_Mhz_Text_To_Hz(row.Low, low) && Parse_Mhz_Text_To_Hz(row.High, high);
        // An unparsable or invalid row is written as all 0xFF, which Decode_Record reads back as
        // an empty row.
        if (!parsed || !Is_Record_Valid(low, high, row.Step, row.Mode, limits)) {
            block.replace(at, Record_Bytes, QByteArray(Record_Bytes, char(0xFF)));
            if (wroteEmpty)
                *wroteEmpty = true;
            continue;
        }
        QByteArray record(Record_Bytes, '\0');
        // A name the user left as loaded keeps its stored bytes: one in another encoding shows
        // with replacement characters and would come back as those, and 0xFF padding as 0x00.
        const QByteArray was = block.mid(at, Record_Bytes);
        // An empty default name makes a stored record without a name decode to an empty Name, so
        // it never counts as unchanged.
        const Edge_Row shown = Decode_Record(was, limits, QString());
        if (keptStored && !shown.Low.isEmpty() && !shown.Name.isEmpty() && shown.Name == row.Name) {
            record.replace(0, Name_Bytes, was.left(Name_Bytes));
        } else {
            const QByteArray name = List_Codec::Limit_Name_Utf8_Bytes(row.Name, Name_Bytes).toUtf8();
            // The record starts zeroed, so a name shorter than 24 bytes is padded with 0x00.
            record.replace(0, name.size(), name);
        }
        Write_U32(record, 24, low);
        Write_U32(record, 28, high);
        // Step and mode take one byte each at 32 and 33; bytes 34 and 35 stay 0.
        record[32] = char(row.Step);
        record[33] = char(row.Mode);
        block.replace(at, Record_Bytes, record);
    }
    return block;
}
}  // namespace Scan_Edge_Codec
