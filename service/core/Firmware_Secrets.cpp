/*
 * Gathers the constants a firmware update asks for from the service settings, checking each one in
 * a fixed order and stopping at the first absent or malformed one. The caller gets either every
 * requested value or none, and in the second case the full key of the first setting that failed.
 */
#include "service/core/Firmware_Secrets.h"

#include "service/core/Service_Secrets.h"

std::optional<Firmware_Secrets> Load_Firmware_Secrets(bool need_firmware, bool need_write_guard,
                                                      QString *missing_setting)
{
    Firmware_Secrets secrets;
    // The key is written only when the caller gave somewhere to put it. The returned nullopt lets
    // each failed check end the whole load in one statement.
    auto missing = [missing_setting](const char *name) {
        if (missing_setting)
            *missing_setting = Service_Secrets::Setting_Key(name);
        return std::nullopt;
    };
    if (need_firmware) {
        const auto key = Service_Secrets::Firmware_Auth_Key();
        if (!key)
            return missing("FIRMWARE_AUTH_KEY");
        const auto delta = Service_Secrets::Block_Cipher_Delta();
        if (!delta)
            return missing("BLOCK_CIPHER_DELTA");
        const auto rounds = Service_Secrets::Block_Cipher_Extra_Rounds();
        if (!rounds)
            return missing("BLOCK_CIPHER_EXTRA_ROUNDS");
        const auto byte = Service_Secrets::Firmware_Packet_Key_Byte();
        if (!byte)
            return missing("FIRMWARE_PACKET_KEY_BYTE");
        // The secrets are filled only after all four firmware settings were found.
        secrets.Auth_Key = *key;
        secrets.Cipher = {*delta, *rounds};
        secrets.Packet_Key_Byte = *byte;
    }
    if (need_write_guard) {
        const auto prefix = Service_Secrets::Write_Guard_Prefix();
        if (!prefix)
            return missing("WRITE_GUARD_PREFIX");
        secrets.Write_Guard_Prefix = *prefix;
    }
    return secrets;
}
