#pragma once
// The made-up bootloader constants the firmware benches work with: written into the settings
// file of their private folder, and used to sign the firmware files they make up.

#include "service/core/Firmware_File.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

inline const char *Bench_Auth_Key = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";

inline void Write_Bench_Service_Secrets(QSettings &ini)
{
    ini.setValue("SERVICE_SECRETS/FIRMWARE_AUTH_KEY", Bench_Auth_Key);
    ini.setValue("SERVICE_SECRETS/BLOCK_CIPHER_DELTA", "9E3779B9");
    ini.setValue("SERVICE_SECRETS/BLOCK_CIPHER_EXTRA_ROUNDS", 6);
    ini.setValue("SERVICE_SECRETS/FIRMWARE_PACKET_KEY_BYTE", "A5");
    ini.setValue("SERVICE_SECRETS/WRITE_GUARD_PREFIX", "5A5AA5A50F0F");
}

// The 16-byte authentication tag of a firmware body under the bench constants.
inline QByteArray Bench_Auth_Tag(const QByteArray &body)
{
    const QByteArray key = QByteArray::fromHex(QByteArray(Bench_Auth_Key).left(32));
    const QString body_hex = QString::fromLatin1(body.toHex().toUpper());
    return QByteArray::fromHex(Firmware_File::Auth_Tag(body_hex, key, {0x9E3779B9u, 6}).toLatin1());
}
