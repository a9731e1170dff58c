#pragma once
// Writes the factory information (serial number and hardware version) into the radio's 32-byte
// area at flash address 0x080FF880 over one Serial link at 9600 baud: a C0 frame, a pause of
// 200 ms in which its answer is let go by, then one E8 frame whose answer ends the write.
//
// E8 payload, 44 bytes:
//   0   6  write-guard prefix (a setting, never in the program)
//   6   4  0x080FF880
//   10  2  0x0020, the 32 bytes that follow
//   12  8  automatic serial number, most significant byte first; custom: FF x 8
//   20  3  hardware version, one packed BCD byte a part
//   23  5  FF
//   28 16  custom serial text, Latin-1, 00-padded; automatic: FF x 16
//
// The write is confirmed only by an E8 answer with status 2 and the text "OK".

#include <QObject>
#include <QString>

#include "service/core/Service_Reply_Check.h"

class QDateTime;
class QTimer;
class Serial;

namespace Option_Info_Frames
{
constexpr quint32 Area_Addr = 0x080FF880;
constexpr int Area_Len = 32;
constexpr int Custom_Text_Len = 16;

// Always FE FE EE EF C0 80 80 FD.
QString C0_Frame();
// "yyMMddhhmmsszzz" cut to 14 digits.
QString Auto_Serial_Number(const QDateTime &now);
// The 44-byte payload as 88 upper-case hex digits; prefix is the 6-byte write-guard prefix.
QString E8_Payload(const QByteArray &prefix, bool custom, const QString &serial_text, int hw0, int hw1, int hw2);
QString E8_Frame(const QString &payload);
// The custom serial number after a confirmed write: the trailing digits count up by one and
// keep their width ("SN0099" -> "SN0100"); a text without trailing digits gets "1".
QString Increment_Serial_Text(const QString &text);
}

enum Option_Info_Result : int {
    Option_Info_Running = 0,
    Option_Info_Confirmed = 1,
    Option_Info_No_Cable = 2,       // no programming cable, or the port chosen is not one
    Option_Info_Port_Not_Open = 3,
    Option_Info_Unconfirmed = 4,    // the radio answered E8 but did not confirm the write
    Option_Info_Time_Out = 5,       // no acceptable answer after the resends
    Option_Info_Bad_Reply = 6,      // a bad answer after the resends, or an unexpected command
};

class Option_Info_Writer : public QObject
{
    Q_OBJECT
public:
    static constexpr int Baud_Rate = 9600;
    static constexpr int C0_Pause_Ms = 200;

    // The retry limit is the caller's, read once; by default from the settings now.
    explicit Option_Info_Writer(int retry_limit = Service_Link::Retry_Limit(), QObject *parent = nullptr);
    ~Option_Info_Writer() override;

    // Runs one write to its end; returns its result.
    int Run(const QString &port_name, const QString &e8_frame);
    int Result() const { return Write_State; }
    int Retry_Limit() const { return Limit; }

signals:
    void Run_Ended();
    // The link's own progress texts ("[Serial info]:..."), frames sent included, for a log.
    void Link_Event(QString event);

public slots:
    void Clone_Protocol(QString Rx_Frame);

private:
    void Clone_Protocol_RX_0xE8(const QString &Rx_Frame);
    void Resend_Or_End(int final_status);
    void End(int result);

    Serial *Link = nullptr;
    QTimer *Answer_Wait = nullptr;
    Service_Retry Retry;
    int Limit = 0;
    int Write_State = Option_Info_Running;
    bool E8_Sent = false;
};
