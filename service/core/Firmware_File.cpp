/*
 * Loads a firmware file into a shared, unchangeable byte array and checks and slices it. Load
 * states why a file was not taken, and the Text functions put those outcomes into words for the
 * user. A file is authentic when its leading tag equals the MD5 digest of the body's hex text
 * enciphered with the block cipher under the auth key; Is_Authentic works on hex text,
 * Is_Authentic_File on raw bytes. The rest cuts the body behind the tag into chunks and reads the
 * version and model fields from its hex.
 */
#include "service/core/Firmware_File.h"

#include "image/Hex_Text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Firmware_File
{
Loaded_File Load(const QString &path)
{
    Loaded_File loaded;
    const QFileInfo info(path);
    // An empty path, a missing file or one that fails to open returns the result as
    // default-constructed.
    if (path.isEmpty() || !info.exists())
        return loaded;
    if (!info.isFile()) {
        loaded.Outcome = Loaded_File::Not_Regular;
        return loaded;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return loaded;
    // A file reported too large is refused before any byte is read.
    if (file.size() > Max_File_Bytes) {
        loaded.Outcome = Loaded_File::Too_Large;
        loaded.File_Bytes = file.size();
        return loaded;
    }
    // Read in blocks, one byte past the limit at most, whatever size the file reported.
    constexpr qint64 Block_Bytes = 1 << 20;
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    while (bytes.size() <= Max_File_Bytes) {
        // Each read asks for at most what keeps the total one byte past the limit.
        const QByteArray block = file.read(qMin(Block_Bytes, Max_File_Bytes + 1 - bytes.size()));
        // An empty block is either the end of the file or a read error; after an error the bytes
        // read so far are discarded.
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                loaded.Outcome = Loaded_File::Not_Read;  // no part of a file is taken
                return loaded;
            }
            break;
        }
        bytes += block;
    }
    // One byte past the limit proves the file too large without reading it all.
    if (bytes.size() > Max_File_Bytes) {
        loaded.Outcome = Loaded_File::Too_Large;
        loaded.File_Bytes = -1;  // how much more there was is not read
        return loaded;
    }
    // Frees the capacity reserved beyond what was read, such as when the file shrank after its
    // size was taken.
    bytes.squeeze();
    loaded.File_Bytes = bytes.size();
    loaded.Bytes = std::make_shared<const QByteArray>(std::move(bytes));
    loaded.Outcome = Loaded_File::Loaded;
    return loaded;
}

QString Not_Regular_Text()
{
    return QCoreApplication::translate("Firmware_File", "固件文件不是常规文件！");
}

QString Not_Read_Text()
{
    return QCoreApplication::translate("Firmware_File", "固件文件无法读取！");
}

QString Too_Large_Text(qint64 file_bytes)
{
    // The -1 from a file that grew while it was read lands here, so the message gives only the
    // limit.
    if (file_bytes <= Max_File_Bytes)
        return QCoreApplication::translate("Firmware_File", "固件文件超过设备可接收的上限 %1 字节！").arg(Max_File_Bytes);
    return QCoreApplication::translate("Firmware_File", "固件文件大小为 %1 字节，超出设备可接收的上限 %2 字节！")
        .arg(file_bytes)
        .arg(Max_File_Bytes);
}

QString Auth_Tag(const QString &body_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher)
{
    // The digest's hex is lower case, which Hex_Block_Encrypt accepts; the auth key's bytes become
    // the key hex.
    const QByteArray digest = QCryptographicHash::hash(body_hex.toLatin1(), QCryptographicHash::Md5).toHex();
    return Hex_Block_Encrypt(QString::fromLatin1(digest), cipher, QString::fromLatin1(auth_key.toHex()));
}

bool Is_Authentic(const QString &file_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher)
{
    // The first 32 digits are the tag; the digest covers only the digits after them.
    if (file_hex.size() < 32)
        return false;
    return Auth_Tag(file_hex.mid(32), auth_key, cipher) == file_hex.left(32);
}

bool Is_Authentic_File(const QByteArray &file, const QByteArray &auth_key, const Block_Cipher_Constants &cipher)
{
    if (file.size() < Tag_Bytes)
        return false;
    // The digest is taken over the body's upper-case hex text, made a block at a time.
    QCryptographicHash hash(QCryptographicHash::Md5);
    constexpr qsizetype Block = 64 * 1024;
    // Hex of a concatenation is the concatenation of the hex of its pieces, so hashing 64 KiB at a
    // time gives the digest of the whole body's upper-case hex.
    for (qsizetype pos = Tag_Bytes; pos < file.size(); pos += Block)
        hash.addData(QByteArray::fromRawData(file.constData() + pos, qMin(Block, file.size() - pos)).toHex().toUpper());
    const QString tag = Hex_Block_Encrypt(QString::fromLatin1(hash.result().toHex()), cipher,
                                          QString::fromLatin1(auth_key.toHex()));
    // Both sides are upper-case hex, so the comparison does not depend on case.
    return tag == QString::fromLatin1(file.left(Tag_Bytes).toHex().toUpper());
}

bool Body_Length_Ok(qsizetype body_bytes)
{
    if (body_bytes < Min_Body_Bytes)
        return false;
    const qsizetype last = body_bytes % Chunk_Bytes;
    // A last partial chunk of under 8 bytes would hold fewer than two whole words for the block
    // cipher.
    return last == 0 || last >= 8;
}

QStringList Chunks(const QString &body_hex)
{
    QStringList chunks;
    // 2 x Chunk_Bytes digits a chunk; the last may be shorter, and an empty body gives no chunks.
    for (qsizetype pos = 0; pos < body_hex.size(); pos += 2 * Chunk_Bytes)
        chunks.append(body_hex.mid(pos, 2 * Chunk_Bytes));
    return chunks;
}

// Rounded up: a body of two chunks and one byte counts three.
int Chunk_Count(qsizetype body_bytes) { return int((body_bytes + Chunk_Bytes - 1) / Chunk_Bytes); }

QString Chunk_Hex(const QByteArray &file, int index)
{
    return Body_Hex(file, index * Chunk_Bytes, Chunk_Bytes);
}

QString Body_Hex(const QByteArray &file, int from, int bytes)
{
    // Offsets count from the end of the tag; a range past the end of the file gives fewer digits
    // or none.
    return QString::fromLatin1(file.mid(Tag_Bytes + qsizetype(from), bytes).toHex().toUpper());
}

// Digits 16 to 31, body bytes 8 to 15, read as local 8-bit text.
QString Version_Text(const QString &body_hex) { return Hex_To_Local8Bit_String(body_hex.mid(16, 16)); }

// Digits 32 to 63, body bytes 16 to 31, kept as hex.
QString Model_Hex(const QString &body_hex) { return body_hex.mid(32, 32); }

quint32 Version_Value(const QString &text)
{
    auto part = [&text](int pos, int len) -> quint32 {
        bool ok = false;
        const uint v = text.mid(pos, len).toUInt(&ok, 16);
        // A part that is cut short by the end of the text or is not hex counts 0.
        return (ok && text.size() >= pos + len) ? v : 0;
    };
    // Reads hex at characters 0, 2 to 3 and 5 to 6: "1.02.03" gives 1 x 65536 + 2 x 256 + 3 =
    // 0x010203, so versions compare as numbers.
    return part(0, 1) * 65536 + part(2, 2) * 256 + part(5, 2);
}
}
