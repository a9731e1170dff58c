/*
 * Stateless helpers for the bootloader's frames: building and checking frames, sizing information
 * items, deriving the per-connection packet key, laying out firmware and E8 payloads, and issuing
 * serial numbers. Check_Reply normalises a raw reply before it tests the marks and the LRC, and it
 * fills the decoded body only when every test passes. The only shared state is the atomic last
 * serial number.
 */
#include "service/core/Boot_Protocol.h"

#include "image/Hex_Text.h"
#include "link/core/Serial.h"
#include "service/core/Service_Reply_Check.h"

#include <QDateTime>
#include <QTime>

#include <atomic>

namespace Boot_Protocol
{
QString Frame(const QString &command, const QString &payload) { return Service_Link::Build_Frame(command, payload); }

Check_Result Check_Reply(const QString &rx_frame, QString *decoded)
{
    QString frame = rx_frame;
    // While digits 2 and 3 read FE, the first byte goes: "FEFEEFEE..." becomes "FEEFEE...".
    while (frame.size() >= 4 && frame.mid(2, 2) == QLatin1String("FE"))
        frame.remove(0, 2);
    if (frame == QLatin1String("Rx Time Out"))
        return Check_Time_Out;
    if (!frame.startsWith(QLatin1String("FEEFEE")) || !frame.endsWith(QLatin1String("FD")))
        return Check_Head_Tail;
    // Only a frame with both marks reaches decoding.
    const QString body = Serial::Decode_Frame_Body(frame);
    // The body must hold whole bytes and at least 12 digits: head, command, LRC and FD.
    if (body.size() < 12 || body.size() % 2)
        return Check_Lrc;
    // The LRC is the byte before FD; it is computed over the digits from 8 up to it, that is the
    // payload after head and command.
    const QString lrc = body.mid(body.size() - 4, 2).toUpper();
    if (lrc != Serial::Calc_Frame_Lrc(0, body.mid(8, body.size() - 12)))
        return Check_Lrc;
    if (decoded)
        *decoded = body;
    return Check_Pass;
}

QString Time_Text() { return QTime::currentTime().toString(QStringLiteral("hhmmss")); }

int Info_Item_Bytes(int item)
{
    static const int bytes[] = {12, 7, 20, 16, 8, 20, 256};
    // Any item outside 0 to 6 gives 0.
    return (item >= 0 && item < 7) ? bytes[item] : 0;
}

QString Packet_Key_From_Id(const QString &id_hex, const QString &time_text, quint8 fixed_byte)
{
    // 24 identifier digits, cut or padded on the right with '0', then the fixed byte as two
    // digits, then six time digits: 32 digits, 16 key bytes. Identifier "ABCD" becomes "ABCD" and
    // 20 zeros.
    return id_hex.left(24).leftJustified(24, QLatin1Char('0')) + To_Hex_String(fixed_byte, 2)
        + time_text.left(6).leftJustified(6, QLatin1Char('0'));
}

QString Packet_Key_With_Build_Time(const QString &key_hex, const QString &build_time_hex)
{
    QString key = key_hex;
    auto build_byte = [&build_time_hex](int i) {
        const QString pair = build_time_hex.mid(2 * i, 2);
        return pair.size() == 2 ? pair : QStringLiteral("00");
    };
    // Key bytes 5, 9 and 11 sit at digits 10, 18 and 22; the three spans are disjoint, so the
    // order of the replacements does not matter.
    key.replace(2 * 5, 2, build_byte(19));
    key.replace(2 * 9, 2, build_byte(15));
    key.replace(2 * 11, 2, build_byte(16));
    return key;
}

QString Firmware_Packet_Payload(int count, int index, const QString &chunk_hex, const Block_Cipher_Constants &cipher,
                                const QString &key_hex)
{
    // Length in whole bytes; an odd last digit is not counted.
    const qsizetype length = chunk_hex.size() / 2;
    const auto fits = [](qint64 value) { return value >= 0 && value <= 0xFFFF; };
    // index + 1 is formed in 64 bits, so the largest int index cannot wrap; a count of 65536 or a
    // negative index gives an empty payload.
    if (!fits(count) || !fits(qint64(index) + 1) || index < 0 || !fits(length))
        return QString();
    // Fields are separated by spaces: count 16, index 0 and a 1024-byte chunk give "0010 0001 0400
    // " followed by the enciphered chunk.
    return To_Hex_String(quint32(count), 4) + QLatin1Char(' ') + To_Hex_String(quint32(index + 1), 4)
        + QLatin1Char(' ') + To_Hex_String(quint32(length), 4) + QLatin1Char(' ')
        + Hex_Block_Encrypt(chunk_hex, cipher, key_hex);
}

QString E8_Payload(const QByteArray &write_guard_prefix, const QString &serial_hex, const QString &hardware_version)
{
    // Prefix bytes as upper-case hex, then "080FF880", then "000B", then serial and hardware
    // version exactly as given.
    return QString::fromLatin1(write_guard_prefix.toHex().toUpper()) + To_Hex_String(Factory_Info_Address, 8)
        + To_Hex_String(11, 4) + serial_hex + hardware_version;
}

QString Next_Serial_Number()
{
    static std::atomic<quint64> last{0};
    // The 15 time digits lose the last one and are read as a decimal number.
    const quint64 now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz")).left(14).toULongLong();
    quint64 previous = last.load();
    quint64 next;
    do {
        // The new number is the time value, or one more than the last issued, whichever is larger;
        // a failed exchange reloads previous and the loop tries again.
        next = qMax(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    // Written as 16 upper-case hex digits, padded with leading zeros.
    return QStringLiteral("%1").arg(next, 16, 16, QLatin1Char('0')).toUpper();
}
}
