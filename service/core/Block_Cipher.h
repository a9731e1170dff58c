#pragma once
// The block cipher of the firmware files and packets: the round structure of the published
// corrected block TEA on 32-bit words, with its round constant and its count of extra rounds
// given by the caller (the radio's bootloader uses its own values, kept in the settings file).
//
// A block is the whole 32-bit words of a byte buffer, least significant byte first; bytes after
// the last whole word stay as they are. The word count is held in 8 bits, so a block has at most
// 255 words. A block of one word is mixed with itself and cannot be deciphered; callers never
// pass one (see Firmware_File.h).

#include <QByteArray>
#include <QString>

struct Block_Cipher_Constants
{
    quint32 Delta = 0;
    quint8 Extra_Rounds = 0;
};

void Block_Encrypt_Words(quint32 *words, quint16 byte_count, quint8 extra_rounds, const quint32 key[4],
                         quint32 delta);
void Block_Decrypt_Words(quint32 *words, quint16 byte_count, quint8 extra_rounds, const quint32 key[4],
                         quint32 delta);

// Hex-text wrappers: data and key as hex text (either case; a pair that is no hex number counts
// 0x00; only the first 32 digits of the key are read). The result is upper case and as long as
// the data text less an odd last digit.
QString Hex_Block_Encrypt(const QString &data, const Block_Cipher_Constants &cipher, const QString &key);
QString Hex_Block_Decrypt(const QString &data, const Block_Cipher_Constants &cipher, const QString &key);
