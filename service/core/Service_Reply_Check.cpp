/*
 * Builds the frames the service writers send and judges each reply. A reply is good only with the
 * marks, a matching check byte and a readable command byte; anything else stays a bad frame.
 */
#include "service/core/Service_Reply_Check.h"

#include "image/Sys_Config.h"
#include "link/core/Serial.h"

namespace Service_Link
{
QString Build_Frame(const QString &command, const QString &payload_hex)
{
    const QString body = Serial::Encode_Frame_Body(payload_hex + Serial::Calc_Frame_Lrc(0, payload_hex));
    return QStringLiteral("FE FE EE EF ") + command + QLatin1Char(' ') + body + QStringLiteral(" FD");
}

int Retry_Limit()
{
    // The count is a byte on the radio's side of the rule; beyond 255 a limit would never be reached.
    return qBound(0, Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES")), 255);
}

Checked_Reply Check_Reply(const QString &rx_frame)
{
    Checked_Reply reply;
    if (rx_frame == QLatin1String("Rx Time Out")) {
        reply.Kind = Reply_Kind::Time_Out;
        return reply;
    }
    QString frame = rx_frame;
    // Example: "FEFEFEEFEE…" loses FE pairs until "FEEFEE…" remains.
    while (frame.mid(2, 2) == QLatin1String("FE"))
        frame.remove(0, 2);
    if (!frame.startsWith(QLatin1String("FEEFEE")) || !frame.endsWith(QLatin1String("FD")))
        return reply;
    const QString decoded = Serial::Decode_Frame_Body(frame);
    // The check byte sits four digits before the end, ahead of FD, and covers the digits from the
    // eighth up to it.
    if (decoded.size() < 12
        || Serial::Calc_Frame_Lrc(0, decoded.mid(8, decoded.size() - 12)) != decoded.mid(decoded.size() - 4, 2))
        return reply;
    bool ok = false;
    const int command = decoded.mid(6, 2).toInt(&ok, 16);
    if (!ok)
        return reply;
    reply.Kind = Reply_Kind::Good;
    reply.Decoded = decoded;
    reply.Command = command;
    return reply;
}
}
