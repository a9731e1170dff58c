#pragma once
// Firmware files ("*.Fir"): a 16-byte authentication tag followed by the firmware body. The tag
// is the MD5 digest of the body's upper-case hex text, enciphered under the firmware
// authentication key. The body carries its version (bytes 8..15, "X.YY.ZZ" and one byte more)
// and the model it fits (bytes 16..31; sixteen 0xFF bytes fit any model), and goes to the radio
// in chunks of 512 bytes, each enciphered on its own.
//
// The cipher needs two whole words to be undone, so a body whose last chunk holds 1 to 7 bytes
// cannot be sent; such a file, and one too short to hold its version and model, is refused.
//
// Only a regular file is read: a named pipe, a device or a directory is refused by what the path
// names before it is opened, since opening or reading one can wait for ever on a writer or a
// device that never delivers.
//
// The packet count travels in two bytes, so a body of more than 65535 packets cannot reach the
// radio. A file that says it is larger is refused by its size before a byte of it is read; what
// is read is bounded whatever the size said (a file that grows while it is read holds more than
// it said): at most one byte over the limit is read before the file is refused. A file that fits
// is read once into one read-only copy that every worker of an update shares.

#include "service/core/Block_Cipher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace Firmware_File
{
constexpr int Chunk_Bytes = 512;
constexpr int Min_Body_Bytes = 32;
constexpr int Tag_Bytes = 16;
constexpr qint64 Max_Body_Bytes = qint64(0xFFFF) * Chunk_Bytes;
constexpr qint64 Max_File_Bytes = Tag_Bytes + Max_Body_Bytes;
const QString Any_Model_Hex = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");

using Shared_Bytes = std::shared_ptr<const QByteArray>;

struct Loaded_File
{
    enum Result { Loaded, Not_Opened, Not_Regular, Not_Read, Too_Large };
    Result Outcome = Not_Opened;
    // Loaded: the bytes read. Too_Large: the size the file says it has when that alone is over
    // the limit (nothing is read then), or -1 when the file said it fits and more than the limit
    // came while it was read (it grew): how much more there was is not known. Otherwise 0.
    qint64 File_Bytes = 0;
    Shared_Bytes Bytes;  // the whole file; set only when Loaded
};

// Reads the whole file unless it cannot be opened, is not a regular file, fails while it is
// read or holds more than Max_File_Bytes.
Loaded_File Load(const QString &path);
// The refusals of a file that is not a regular file and of one that failed while it was read
// (translated).
QString Not_Regular_Text();
QString Not_Read_Text();
// The refusal of a file of file_bytes bytes (translated): "the file holds N bytes, the radio
// takes at most M" when N is over M, else (File_Bytes -1 among them) "the file is longer than the
// M bytes the radio takes".
QString Too_Large_Text(qint64 file_bytes);

// The tag text (32 upper-case digits) of a body text under the key.
QString Auth_Tag(const QString &body_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher);
// The file's first 32 digits equal the tag of the rest, case included.
bool Is_Authentic(const QString &file_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher);
// The same test on the file's bytes, without making the hex text of the whole file.
bool Is_Authentic_File(const QByteArray &file, const QByteArray &auth_key, const Block_Cipher_Constants &cipher);

// Whether the body can be sent: enough bytes for its fields, and a last chunk of whole words.
bool Body_Length_Ok(qsizetype body_bytes);
QStringList Chunks(const QString &body_hex);  // 1024 digits each, the last one the rest
int Chunk_Count(qsizetype body_bytes);
// Chunk index of the body of a whole file (tag first) as upper-case hex digits.
QString Chunk_Hex(const QByteArray &file, int index);

QString Version_Text(const QString &body_hex);  // bytes 8..15 as local 8-bit text
QString Model_Hex(const QString &body_hex);     // bytes 16..31 as hex digits
QString Body_Hex(const QByteArray &file, int from, int bytes);  // body bytes from..from+bytes-1

// "X.YY.ZZ" as X * 65536 + YY * 256 + ZZ, each part read as hex; a part that is none counts 0.
quint32 Version_Value(const QString &version_text);
}
