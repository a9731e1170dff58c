#pragma once
// Sends the power-on bitmap into the radio's memory over one Serial link at 9600 baud:
//
//   E0 identity            -> E1
//   E3 first, last address -> E3   (0x7D0000 .. 0x7F59FF, both inclusive)
//   E4 address, 0200, data -> E6 "WF OK" [address, length]   one per 512-byte packet
//   E5 "Read Complete"     -> E5
//
// The last packet is filled up with 0xFF. Each step takes only the reply it waits for; a reply
// that fails the checks, or an acknowledgement of the wrong packet, makes the frame go again, up
// to the retry limit for that frame. The run waits in the event loop, so a window keeps
// repainting and shows the progress it reports.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "service/core/Service_Reply_Check.h"

class Serial;

enum Boot_Picture_Status : int {
    Boot_Picture_Running = 0,
    Boot_Picture_Done = 1,
    Boot_Picture_No_Cable = 2,      // no programming cable, or the port chosen is not one
    Boot_Picture_Port_Not_Open = 3,
    Boot_Picture_Too_Small = 4,     // the bitmap is too short to be a picture
    Boot_Picture_Time_Out = 5,      // no reply after the resends
    Boot_Picture_Bad_Reply = 6,     // a bad or unexpected reply after the resends
};

class Boot_Picture_Transfer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 Start_Addr = 0x7D0000;
    static constexpr quint32 Stop_Addr = 0x7F59FF;
    static constexpr int Packet_Len = 512;
    static constexpr int Min_Bitmap_Len = 10240;
    static constexpr int Baud_Rate = 9600;

    // The retry limit is the caller's, read once; by default from the settings now.
    explicit Boot_Picture_Transfer(int retry_limit = Service_Link::Retry_Limit(), QObject *parent = nullptr);
    ~Boot_Picture_Transfer() override;

    // Runs one send to its end and returns its status.
    int Run(const QString &port_name, const QByteArray &bitmap);
    int Status() const { return Transfer_Status; }
    int Retry_Limit() const { return Limit; }

    // The frames, as hex text.
    static QString E0_Frame();
    static QString E3_Frame();
    static QString E4_Frame(quint32 addr, const QByteArray &bitmap);  // the packet at addr, padded
    static QString E5_Frame();

signals:
    // A packet went out; percent of the range sent before it.
    void Writing(int percent);
    void Run_Ended();

public slots:
    void Clone_Protocol(QString Rx_Frame);

private:
    enum Step { Step_Idle, Step_Identify, Step_Request, Step_Packets, Step_End };

    void Clone_Protocol_RX_0xE1(const QString &Rx_Frame);
    void Clone_Protocol_RX_0xE3(const QString &Rx_Frame);
    void Clone_Protocol_RX_0xE5(const QString &Rx_Frame);
    void Clone_Protocol_RX_0xE6(const QString &Rx_Frame);
    void Send(const QString &frame);
    void Send_Packet();
    void Resend_Or_End(int final_status);
    void End(int status);
    int Expected_Reply() const;

    Serial *Link = nullptr;
    QByteArray Bitmap;
    Service_Retry Retry;
    int Limit = 0;
    int Transfer_Status = Boot_Picture_Running;
    Step Current_Step = Step_Idle;
    quint32 Current_Addr = Start_Addr;
    QString Last_Request;  // address and length of the packet last sent, 12 digits
};
