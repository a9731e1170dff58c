#pragma once
// One channel record (48 bytes in the radio image, hex text two digits a byte) to and from the
// texts of one channel table row.
//
// Record layout, multi-byte numbers most significant byte first:
//   0-3 RX Hz, 4-7 TX Hz, 8-31 name (UTF-8, 0x00-padded), 32-35 offset Hz,
//   36 offset mode | talkaround << 2 | step << 4,
//   37 mode | power << 3 | RX only << 5 | busy lockout << 6,
//   38 squelch << 2 | tone encode type << 5,   39 tone decode type | polarity << 3 | compander << 5,
//   40 encode tone, 41 decode tone (CTCSS or DCS index by the tone type), 42 signalling,
//   43 2TONE decode, 44 scrambler, 45 PTT ID, 46 APRS receive, 47 and beyond 0xFF.

#include <QString>
#include <QStringList>

#include "channels/core/Channel_Item_Lists.h"

constexpr int Channel_Name_Bytes = 24;

// Every record text has exactly recordLen bytes (2 * recordLen digits), whatever the cells hold.
QString Encode_Channel_Row(const QStringList &cells, const Channel_Item_Lists &lists, int recordLen);

struct Decoded_Channel_Row
{
    // Texts of every record column (0 to 10 and 12 to 23); 11, 24 and 25 stay empty.
    QStringList Texts;
    // Bit c set: column c is drawn dimmed. Only the columns in Coloured_Columns have a colour rule.
    quint32 Dimmed = 0;
    static constexpr quint32 Coloured_Columns =
        (1u << Channel_Column::Tx) | (0x1FFu << Channel_Column::Tone_Encode_Type);
};

// A record shorter than 48 bytes is read as if its missing bytes were 0xFF.
Decoded_Channel_Row Decode_Channel_Row(const QString &recordHex, const Channel_Item_Lists &lists);

// The fields a list of members shows of a record. A byte the text lacks, or whose digits are
// not hexadecimal, reads as 0; a frequency above 2147483647 Hz reads as 0.
struct Channel_Member_Fields
{
    quint32 Rx_Hz = 0;
    quint32 Tx_Hz = 0;
    QString Name;
    int Mode = 0;
    int Power = 0;
    int Squelch = 0;
};
Channel_Member_Fields Read_Channel_Member_Fields(const QString &recordHex);

// A channel name cut at a character boundary so that its UTF-8 form fits maxBytes.
QString Limit_Name_To_Utf8_Bytes(const QString &name, int maxBytes);
