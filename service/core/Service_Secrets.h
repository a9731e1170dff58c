#pragma once
// The constants the radio's bootloader shares with this tool: the firmware authentication key,
// the block cipher's round constant and extra rounds, the fixed byte of the packet key and the
// write-guard prefix of the factory-information area. They are kept in the settings file, group
// SERVICE_SECRETS, never in the program, a log line or a frame dump; each is read afresh on every
// call (safe from any thread). A key that is absent or malformed reads as missing, and the tool
// that needs it refuses, naming the setting (Setting_Key), before it sends anything.
//
//   FIRMWARE_AUTH_KEY          64 hex digits; the first 32 are the 16-byte key
//   BLOCK_CIPHER_DELTA         8 hex digits, the 32-bit round constant
//   BLOCK_CIPHER_EXTRA_ROUNDS  decimal 0..255
//   FIRMWARE_PACKET_KEY_BYTE   2 hex digits
//   WRITE_GUARD_PREFIX         12 hex digits, the 6-byte prefix

#include <QByteArray>
#include <QString>

#include <optional>

namespace Service_Secrets
{
std::optional<QByteArray> Firmware_Auth_Key();   // 16 bytes
std::optional<quint32> Block_Cipher_Delta();
std::optional<quint8> Block_Cipher_Extra_Rounds();
std::optional<quint8> Firmware_Packet_Key_Byte();
std::optional<QByteArray> Write_Guard_Prefix();  // 6 bytes

// "SERVICE_SECRETS/<KEY>" for a message that tells the user which setting is missing.
QString Setting_Key(const char *name);
}
