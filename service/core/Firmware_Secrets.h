#pragma once
// The service constants one firmware update needs, read together from the settings file (see
// Service_Secrets.h) at the start of a run, so that a missing one stops the run before anything
// is sent. They stay in memory only: never in a log line, a report or a frame dump.

#include "service/core/Block_Cipher.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Firmware_Secrets
{
    QByteArray Auth_Key;            // 16 bytes
    Block_Cipher_Constants Cipher;
    quint8 Packet_Key_Byte = 0;
    QByteArray Write_Guard_Prefix;  // 6 bytes; only when asked for

    QString Auth_Key_Hex() const { return QString::fromLatin1(Auth_Key.toHex().toUpper()); }
};

// Reads the constants of the firmware stage (key, cipher, packet key byte) and, with
// need_write_guard, the write-guard prefix. On a missing or malformed setting: nothing, and
// *missing_setting names it ("SERVICE_SECRETS/<KEY>").
std::optional<Firmware_Secrets> Load_Firmware_Secrets(bool need_firmware, bool need_write_guard,
                                                      QString *missing_setting);
