/*
 * Each getter reads its text from Sys_Config under the SERVICE_SECRETS/ name that Setting_Key
 * builds, then decodes it. The hex settings go through Hex_Setting, which returns nullopt on any
 * error in length or digits.
 */
#include "service/core/Service_Secrets.h"

#include "image/Sys_Config.h"

namespace
{
// Exactly `digits` hexadecimal digits, else nothing.
std::optional<QByteArray> Hex_Setting(const char *name, int digits)
{
    const QByteArray text = Sys_Config::Text(Service_Secrets::Setting_Key(name)).trimmed().toLatin1();
    // The length is checked after trimming, so surrounding spaces are accepted, but 63 or 65
    // digits for a 64-digit setting fail.
    if (text.size() != digits)
        return std::nullopt;
    for (char c : text)
        if (!isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return QByteArray::fromHex(text);
}
}  // namespace

namespace Service_Secrets
{
QString Setting_Key(const char *name) { return QStringLiteral("SERVICE_SECRETS/") + QLatin1String(name); }

std::optional<QByteArray> Firmware_Auth_Key()
{
    const auto key = Hex_Setting("FIRMWARE_AUTH_KEY", 64);
    if (!key)
        return std::nullopt;
    // 64 digits decode to 32 bytes, and only the first 16 of them are returned.
    return key->left(16);
}

std::optional<quint32> Block_Cipher_Delta()
{
    const auto bytes = Hex_Setting("BLOCK_CIPHER_DELTA", 8);
    if (!bytes)
        return std::nullopt;
    // The bytes are assembled big-endian: the digits "01020304" give 0x01020304.
    return (quint32(quint8(bytes->at(0))) << 24) | (quint32(quint8(bytes->at(1))) << 16)
         | (quint32(quint8(bytes->at(2))) << 8) | quint32(quint8(bytes->at(3)));
}

std::optional<quint8> Block_Cipher_Extra_Rounds()
{
    bool ok = false;
    const int rounds = Sys_Config::Text(Setting_Key("BLOCK_CIPHER_EXTRA_ROUNDS")).trimmed().toInt(&ok);
    // Empty or non-numeric text fails toInt, so it reads as missing, just as an out-of-range
    // number does.
    if (!ok || rounds < 0 || rounds > 255)
        return std::nullopt;
    return quint8(rounds);
}

std::optional<quint8> Firmware_Packet_Key_Byte()
{
    const auto bytes = Hex_Setting("FIRMWARE_PACKET_KEY_BYTE", 2);
    if (!bytes)
        return std::nullopt;
    return quint8(bytes->at(0));
}

std::optional<QByteArray> Write_Guard_Prefix() { return Hex_Setting("WRITE_GUARD_PREFIX", 12); }
}
