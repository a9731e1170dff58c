#pragma once
// The frames of the radio's bootloader and the values that travel in them. Frames from the PC:
// FE FE EE EF, the command, the stuffed payload with its LRC byte, FD. Replies, once checked:
// FE EF EE, the command, the payload, the LRC byte, FD; payload byte i is at digits 8 + 2i.
// Everything here keeps no state, so the workers of all ports use it at once.

#include "service/core/Block_Cipher.h"

#include <QByteArray>
#include <QString>

namespace Boot_Protocol
{
QString Frame(const QString &command, const QString &payload);

enum Check_Result { Check_Pass, Check_Time_Out, Check_Head_Tail, Check_Lrc };
// Drops leading FE bytes beyond the first, checks marks and LRC, and decodes the body.
Check_Result Check_Reply(const QString &rx_frame, QString *decoded);

QString Time_Text();  // the time of day as six digits hhmmss

// Data bytes of device information item 0 to 6; 0 for an unknown item.
int Info_Item_Bytes(int item);

// The key of the firmware packets of one connection: the device identifier (12 bytes), the fixed
// byte and the time text sent with the request for item 00; then bytes 5, 9 and 11 from bytes 19,
// 15 and 16 of the bootloader build time. Bytes missing from a short reply count 0x00.
QString Packet_Key_From_Id(const QString &id_hex, const QString &time_text, quint8 fixed_byte);
QString Packet_Key_With_Build_Time(const QString &key_hex, const QString &build_time_hex);

// Payload of packet `index` (from 0): chunk count, packet number, chunk length, enciphered chunk.
// Each number travels in four hex digits: empty when one of them does not fit (a count above
// 65535, say), since a wider field would shift the frame the radio reads.
QString Firmware_Packet_Payload(int count, int index, const QString &chunk_hex,
                                const Block_Cipher_Constants &cipher, const QString &key_hex);

constexpr quint32 Factory_Info_Address = 0x080FF880;
// E8 payload: prefix, address, length 11, serial number (16 digits), hardware version (6 digits).
QString E8_Payload(const QByteArray &write_guard_prefix, const QString &serial_hex, const QString &hardware_version);

// Serial numbers for the factory-information area: the local time "yyMMddhhmmsszzz" cut to 14
// digits, in hex, 16 digits; never the same twice in one run of the program, even when several
// workers ask within one millisecond.
QString Next_Serial_Number();
}
