#pragma once
// Firmware files ("*.Fir"): a 16-byte authentication tag followed by the firmware body. The tag
// is the MD5 digest of the body's upper-case hex text, enciphered under the firmware
// authentication key. The body carries its version (bytes 8..15, "X.YY.ZZ" and one byte more)
// and the model it fits (bytes 16..31; sixteen 0xFF bytes fit any model), and goes to the radio
// in chunks of 512 bytes, each enciphered on its own.
//
// The cipher needs two whole words to be undone, so a body whose last chunk holds 1 to 7 bytes
// cannot be sent; such a file, and one too short to hold its version and model, is refused.

#include "service/core/Block_Cipher.h"

#include <QString>
#include <QStringList>

namespace Firmware_File
{
constexpr int Chunk_Bytes = 512;
constexpr int Min_Body_Bytes = 32;
const QString Any_Model_Hex = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");

// The whole file as upper-case hex text; *opened false when it cannot be read.
QString Read_Hex(const QString &path, bool *opened);

// The tag text (32 upper-case digits) of a body text under the key.
QString Auth_Tag(const QString &body_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher);
// The file's first 32 digits equal the tag of the rest, case included.
bool Is_Authentic(const QString &file_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher);

// Whether the body can be sent: enough bytes for its fields, and a last chunk of whole words.
bool Body_Length_Ok(qsizetype body_bytes);
QStringList Chunks(const QString &body_hex);  // 1024 digits each, the last one the rest

QString Version_Text(const QString &body_hex);  // bytes 8..15 as local 8-bit text
QString Model_Hex(const QString &body_hex);     // bytes 16..31 as hex digits
// "X.YY.ZZ" as X * 65536 + YY * 256 + ZZ, each part read as hex; a part that is none counts 0.
quint32 Version_Value(const QString &version_text);
}
