#include "service/core/Firmware_File.h"

#include "image/Hex_Text.h"

#include <QCryptographicHash>
#include <QFile>

namespace Firmware_File
{
QString Read_Hex(const QString &path, bool *opened)
{
    QFile file(path);
    const bool ok = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = ok;
    return ok ? QString::fromLatin1(file.readAll().toHex().toUpper()) : QString();
}

QString Auth_Tag(const QString &body_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher)
{
    const QByteArray digest = QCryptographicHash::hash(body_hex.toLatin1(), QCryptographicHash::Md5).toHex();
    return Hex_Block_Encrypt(QString::fromLatin1(digest), cipher, QString::fromLatin1(auth_key.toHex()));
}

bool Is_Authentic(const QString &file_hex, const QByteArray &auth_key, const Block_Cipher_Constants &cipher)
{
    if (file_hex.size() < 32)
        return false;
    return Auth_Tag(file_hex.mid(32), auth_key, cipher) == file_hex.left(32);
}

bool Body_Length_Ok(qsizetype body_bytes)
{
    if (body_bytes < Min_Body_Bytes)
        return false;
    const qsizetype last = body_bytes % Chunk_Bytes;
    return last == 0 || last >= 8;
}

QStringList Chunks(const QString &body_hex)
{
    QStringList chunks;
    for (qsizetype pos = 0; pos < body_hex.size(); pos += 2 * Chunk_Bytes)
        chunks.append(body_hex.mid(pos, 2 * Chunk_Bytes));
    return chunks;
}

QString Version_Text(const QString &body_hex) { return Hex_To_Local8Bit_String(body_hex.mid(16, 16)); }

QString Model_Hex(const QString &body_hex) { return body_hex.mid(32, 32); }

quint32 Version_Value(const QString &text)
{
    auto part = [&text](int pos, int len) -> quint32 {
        bool ok = false;
        const uint v = text.mid(pos, len).toUInt(&ok, 16);
        return (ok && text.size() >= pos + len) ? v : 0;
    };
    return part(0, 1) * 65536 + part(2, 2) * 256 + part(5, 2);
}
}
