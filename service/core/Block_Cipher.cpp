/*
 * Enciphers and deciphers a block of 32-bit words in place, and wraps both directions as hex-text
 * transforms. Hex_Block_Apply turns the data hex into bytes, packs the whole words least
 * significant byte first, builds the four key words from the key hex the same way, runs the chosen
 * word function and unpacks the result to upper-case hex. Both word functions derive the same word
 * count and round count from the byte count through Word_Count and Round_Count, and mix with the
 * same Mx, so decryption retraces encryption.
 */
#include "service/core/Block_Cipher.h"

#include "image/Hex_Text.h"

#include <vector>

namespace
{
// The key word is picked by (p & 3) ^ e, so the same word position uses a different key word as e
// changes from round to round.
quint32 Mx(quint32 sum, quint32 y, quint32 z, unsigned p, unsigned e, const quint32 key[4])
{
    return ((sum ^ y) + (key[(p & 3) ^ e] ^ z)) ^ (((y >> 3) ^ (z << 4)) + ((y << 2) ^ (z >> 5)));
}

// Whole words only, kept modulo 256: 40 bytes give 10 words, 7 bytes give 1 word.
unsigned Word_Count(quint16 byte_count) { return (byte_count / 4u) % 256u; }

// With 10 words and 6 extra rounds: 6 + 52 / 10 = 11 rounds, kept modulo 256.
unsigned Round_Count(unsigned n, quint8 extra_rounds) { return (extra_rounds + 52u / n) % 256u; }

// One byte from a pair of characters; anything that is not a hex number gives 0.
quint8 Pair_Value(const QString &text, qsizetype pos)
{
    // A missing second digit, as at the end of an odd-length text or past the end of a short key,
    // counts as 0.
    if (pos + 1 >= text.size())
        return 0;
    const int hi = Hex_Digit_Value(text.at(pos));
    const int lo = Hex_Digit_Value(text.at(pos + 1));
    return (hi < 0 || lo < 0) ? 0 : quint8(hi * 16 + lo);
}

using Word_Function = void (*)(quint32 *, quint16, quint8, const quint32 *, quint32);

QString Hex_Block_Apply(const QString &data, const Block_Cipher_Constants &cipher, const QString &key_text,
                        Word_Function apply)
{
    // A block's byte count travels in 16 bits; longer texts are not a block of this cipher.
    const qsizetype m = qMin<qsizetype>(data.size() / 2, 0xFFFF);
    // Four spare zero bytes stay behind the last data byte.
    std::vector<quint8> bytes(size_t(m) + 4, 0);  // room for whole words, sized from the input
    for (qsizetype i = 0; i < m; ++i)
        bytes[size_t(i)] = Pair_Value(data, 2 * i);

    // Sixteen key bytes from the first 32 digits, four to a word with the first byte lowest; a key
    // text of 8 digits fills key[0] and key[1] and leaves key[2] and key[3] at 0.
    quint32 key[4] = {};
    for (int i = 0; i < 16; ++i)
        key[i / 4] |= quint32(Pair_Value(key_text, 2 * i)) << (8 * (i % 4));

    // Only the first m / 4 words are filled; the final word is spare and stays 0. For data
    // "0011223344", m is 5 and word 0 is 0x33221100, while byte 0x44 passes through unchanged.
    std::vector<quint32> words(size_t(m) / 4 + 1, 0);
    for (size_t w = 0; w < words.size() - 1; ++w)
        for (int b = 0; b < 4; ++b)
            words[w] |= quint32(bytes[4 * w + size_t(b)]) << (8 * b);
    // The byte count m, not the word count, is passed on, so the word function does its own
    // rounding down to whole words.
    apply(words.data(), quint16(m), cipher.Extra_Rounds, key, cipher.Delta);
    for (size_t w = 0; w < words.size() - 1; ++w)
        for (int b = 0; b < 4; ++b)
            bytes[4 * w + size_t(b)] = quint8(words[w] >> (8 * b));

    QString out;
    // Output is exactly two upper-case digits per byte taken, so an odd last input digit is
    // dropped.
    out.reserve(m * 2);
    static const char digits[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < m; ++i) {
        out.append(QLatin1Char(digits[bytes[size_t(i)] >> 4]));
        out.append(QLatin1Char(digits[bytes[size_t(i)] & 0xF]));
    }
    return out;
}
}  // namespace

void Block_Encrypt_Words(quint32 *v, quint16 byte_count, quint8 extra_rounds, const quint32 key[4], quint32 delta)
{
    const unsigned n = Word_Count(byte_count);
    if (n == 0)
        return;  // no whole word: nothing to encipher
    // sum starts at 0 and gains delta before each round; e comes from bits 2 and 3 of the new sum.
    unsigned q = Round_Count(n, extra_rounds);
    quint32 sum = 0;
    // z begins as the last word, so word 0's first update sees the block's end as its left
    // neighbour.
    quint32 z = v[n - 1];
    while (q-- > 0) {
        sum += delta;
        const unsigned e = (sum >> 2) & 3;
        quint32 y;
        // Each word is mixed with its right neighbour y, as it stands, and its left neighbour z,
        // already updated this round.
        for (unsigned p = 0; p + 1 < n; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, key);
        }
        y = v[0];
        // The last word wraps round: its right neighbour is the freshly updated word 0.
        z = v[n - 1] += Mx(sum, y, z, n - 1, e, key);
    }
}

void Block_Decrypt_Words(quint32 *v, quint16 byte_count, quint8 extra_rounds, const quint32 key[4], quint32 delta)
{
    const unsigned n = Word_Count(byte_count);
    if (n == 0)
        return;
    unsigned q = Round_Count(n, extra_rounds);
    // Starts from the sum after the last encryption round (wrapping modulo 2^32) and steps it back
    // by delta after each round.
    quint32 sum = quint32(q) * delta;
    quint32 y = v[0];
    while (q-- > 0) {
        const unsigned e = (sum >> 2) & 3;
        quint32 z;
        // Walks from the last word down to word 1, undoing the encryption steps in reverse order;
        // y is the already restored right neighbour.
        for (unsigned p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, key);
        }
        z = v[n - 1];
        // Word 0 last, with the last word as its left neighbour, which mirrors the first step of
        // encryption.
        y = v[0] -= Mx(sum, y, z, 0, e, key);
        sum -= delta;
    }
}

QString Hex_Block_Encrypt(const QString &data, const Block_Cipher_Constants &cipher, const QString &key)
{
    return Hex_Block_Apply(data, cipher, key, Block_Encrypt_Words);
}

QString Hex_Block_Decrypt(const QString &data, const Block_Cipher_Constants &cipher, const QString &key)
{
    return Hex_Block_Apply(data, cipher, key, Block_Decrypt_Words);
}
