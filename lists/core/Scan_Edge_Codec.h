#pragma once
// The VFO scan-edge block: a 16-byte header ("EDG1", version, the A/B choices) and 32 edge
// records of 36 bytes (name, low and high frequency, step index, mode). Numbers are least
// significant byte first. Bytes after the records are kept as stored.

#include "image/Memory_Map.h"
#include <QByteArray>
#include <QString>
#include <QVector>

namespace Scan_Edge_Codec
{
constexpr int Block_Addr = Memory_Map::Scan_Edge_Block.Addr;
constexpr int Block_Bytes = Memory_Map::Scan_Edge_Block.Len;
constexpr int Header_Bytes = 16;
constexpr int Record_Bytes = 36;
constexpr int Edge_Count = 32;
constexpr int Name_Bytes = 24;
constexpr int Step_833 = 4;
constexpr int Step_Count = 12;
constexpr int Default_Step = 2;  // "5k"
constexpr quint32 Default_Limit_Left = 108000000;
constexpr quint32 Default_Limit_Right = 585000000;

struct Freq_Limits
{
    quint32 Left = Default_Limit_Left;
    quint32 Right = Default_Limit_Right;
};

// One table row as the page shows it.
struct Edge_Row
{
    bool Complete = true;  // the row has its cells and selectors; an incomplete row is not written
    QString Name;
    QString Low;   // MHz text
    QString High;  // MHz text
    int Step = Default_Step;
    int Mode = 0;
};

struct Band_Masks
{
    quint32 A = 0;
    quint32 B = 0;
};

// The step texts in index order (not translated).
const QStringList &Step_Texts();

QByteArray Make_Default_Block();
bool Is_Scan_Edge_Block_Header_Valid(const QByteArray &block);
int Block_Version(const QByteArray &block);

QByteArray Scan_Edge_Hex_To_Bytes(const QString &hex, int length);
QString Scan_Edge_Bytes_To_Hex(const QByteArray &bytes);

// Decimal MHz text (point as separator, any locale) to Hz, rounded half away from zero.
bool Parse_Mhz_Text_To_Hz(const QString &text, quint32 &hz);
QString Mhz_Text(quint32 hz);

// The validity rule of a record (all comparisons unsigned).
bool Is_Record_Valid(quint32 low, quint32 high, int step, int mode, const Freq_Limits &limits);
bool Is_Am_Mode(int mode);

// The band masks of a block that passed the header test: version 2 masks, or the version 1
// index bytes.
Band_Masks Read_Band_Masks(const QByteArray &block);

// One record as row values; a record that is not valid gives an empty row (mode FM, step
// "5k"). A valid record without a name gets `defaultName`. `ok` is false for a short record,
// which leaves the row as it is.
Edge_Row Decode_Record(const QByteArray &record, const Freq_Limits &limits, const QString &defaultName,
                       bool *ok = nullptr);

// The whole block from the stored bytes, the table rows and the band masks. A stored block
// that fails the header test is replaced by the default block; bytes after the records are
// kept, and so are the name bytes of a valid stored record whose name the row still shows.
// `wroteEmpty` is set when some complete row was written as an empty record.
QByteArray Encode_Block(const QByteArray &stored, const QVector<Edge_Row> &rows, const Band_Masks &masks,
                        const Freq_Limits &limits, bool *wroteEmpty = nullptr);
}
