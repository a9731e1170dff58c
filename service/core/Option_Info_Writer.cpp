#include "service/core/Option_Info_Writer.h"

#include "image/Hex_Text.h"
#include "image/Sys_Config.h"
#include "link/core/Serial.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

namespace
{
// Two decimal digits read as one packed BCD byte: 12 travels as 0x12.
QString Bcd_Byte(int value) { return QStringLiteral("%1").arg(qBound(0, value, 99), 2, 10, QLatin1Char('0')); }
}

namespace Option_Info_Frames
{
QString C0_Frame() { return Service_Link::Build_Frame(QStringLiteral("C0"), QStringLiteral("00")); }

QString Auto_Serial_Number(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyMMddhhmmsszzz")).left(14);
}

QString E8_Payload(const QByteArray &prefix, bool custom, const QString &serial_text, int hw0, int hw1, int hw2)
{
    QString payload = QString::fromLatin1(prefix.toHex().toUpper()) + To_Hex_String(Area_Addr, 8)
        + To_Hex_String(Area_Len, 4);
    if (custom) {
        payload += QString(16, QLatin1Char('F'));
    } else {
        bool ok = false;
        const qint64 number = serial_text.toLongLong(&ok, 10);
        payload += QString::number(quint64(ok ? number : 0), 16).toUpper().rightJustified(16, QLatin1Char('0'));
    }
    payload += Bcd_Byte(hw0) + Bcd_Byte(hw1) + Bcd_Byte(hw2) + QStringLiteral("FFFFFFFFFF");
    if (custom) {
        // The field holds 16 bytes whatever the text: longer text is cut, shorter padded with 00.
        QString text = Latin1_To_Hex_String(serial_text).toUpper().left(2 * Custom_Text_Len);
        payload += text.leftJustified(2 * Custom_Text_Len, QLatin1Char('0'));
    } else {
        payload += QString(2 * Custom_Text_Len, QLatin1Char('F'));
    }
    return payload;
}

QString E8_Frame(const QString &payload) { return Service_Link::Build_Frame(QStringLiteral("E8"), payload); }

QString Increment_Serial_Text(const QString &text)
{
    int digits_from = int(text.size());
    while (digits_from > 0 && text.at(digits_from - 1) >= QLatin1Char('0') && text.at(digits_from - 1) <= QLatin1Char('9'))
        --digits_from;
    const QString prefix = text.left(digits_from);
    const QString number_part = text.mid(digits_from);
    bool ok = false;
    qint64 number = number_part.toInt(&ok, 10);
    if (!ok)
        number = 0;
    return prefix + QString::number(number + 1).rightJustified(number_part.size(), QLatin1Char('0'));
}
}

Option_Info_Writer::Option_Info_Writer(int retry_limit, QObject *parent)
    : QObject(parent)
    , Answer_Wait(new QTimer(this))
    , Limit(retry_limit)
{
    Retry = Service_Retry(Limit);
    Answer_Wait->setSingleShot(true);
    // An answer that is not the E8 answer stops the link's own wait; this one goes on waiting
    // for the E8 answer and turns the silence into a time-out.
    connect(Answer_Wait, &QTimer::timeout, this, [this] { Clone_Protocol(QStringLiteral("Rx Time Out")); });
}

Option_Info_Writer::~Option_Info_Writer() { delete Link; }

int Option_Info_Writer::Run(const QString &port_name, const QString &e8_frame)
{
    Write_State = Option_Info_Running;
    E8_Sent = false;
    Retry.Reset();

    Link = new Serial;
    // Only a port that the scan recognises as the programming cable is opened.
    if (!Link->Serial_Scan_Ports().contains(port_name)) {
        Write_State = Option_Info_No_Cable;
    } else {
        connect(Link, &Serial::serial_rx_one_frame_signal, this, &Option_Info_Writer::Clone_Protocol);
        connect(Link, &Serial::serial_event_report_signal, this, &Option_Info_Writer::Link_Event);
        if (!Link->Serial_Init(port_name, Baud_Rate)) {
            Write_State = Option_Info_Port_Not_Open;
        } else {
            Link->Serial_Send_Frame(Option_Info_Frames::C0_Frame());
            QEventLoop pause;
            QTimer::singleShot(C0_Pause_Ms, &pause, &QEventLoop::quit);
            pause.exec();

            // Whatever the C0 frame brought back is forgotten; the E8 answer alone decides.
            Write_State = Option_Info_Running;
            Retry.Reset();
            E8_Sent = true;
            // The frame leads with the write-guard prefix: its transmit report is masked.
            Link->Serial_Send_Frame(e8_frame, true);
            QEventLoop loop;
            connect(this, &Option_Info_Writer::Run_Ended, &loop, &QEventLoop::quit);
            if (Write_State == Option_Info_Running)
                loop.exec();
        }
    }
    Answer_Wait->stop();
    E8_Sent = false;
    delete Link;
    Link = nullptr;
    return Write_State;
}

void Option_Info_Writer::End(int result)
{
    if (Write_State != Option_Info_Running)
        return;
    Write_State = result;
    if (E8_Sent)
        emit Run_Ended();
}

void Option_Info_Writer::Resend_Or_End(int final_status)
{
    if (Retry.Take_Resend())
        Link->Serial_Resend_Last_Frame();
    else
        End(final_status);
}

void Option_Info_Writer::Clone_Protocol(QString Rx_Frame)
{
    if (!Link || Write_State != Option_Info_Running)
        return;
    Answer_Wait->stop();
    const Service_Link::Checked_Reply reply = Service_Link::Check_Reply(Rx_Frame);
    if (reply.Kind == Service_Link::Reply_Kind::Time_Out) {
        Resend_Or_End(Option_Info_Time_Out);
        return;
    }
    if (!E8_Sent)
        return;  // the answer to C0 is not examined
    if (reply.Kind == Service_Link::Reply_Kind::Bad_Frame) {
        Resend_Or_End(Option_Info_Bad_Reply);
        return;
    }
    if (reply.Command == 0xE4) {
        Answer_Wait->start(qMax(0, Sys_Config::Int(QStringLiteral("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS"))));
        return;
    }
    if (reply.Command != 0xE8) {
        End(Option_Info_Bad_Reply);
        return;
    }
    Clone_Protocol_RX_0xE8(reply.Decoded);
}

void Option_Info_Writer::Clone_Protocol_RX_0xE8(const QString &Rx_Frame)
{
    const QString status = Rx_Frame.mid(8, 2);
    const QString text_digits = Rx_Frame.mid(10, Rx_Frame.size() - 14);
    // "OK" is two bytes; a longer text is no confirmation and is not decoded at all.
    const bool confirmed = status == QLatin1String("02") && text_digits.size() <= 2048
        && Hex_To_Local8Bit_String(text_digits) == QLatin1String("OK");
    End(confirmed ? Option_Info_Confirmed : Option_Info_Unconfirmed);
}
