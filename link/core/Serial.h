#pragma once
// The serial link towards the radio's USB programming cable: finds the cable's ports, opens one,
// sends frames handed over as hex text and passes every received frame on as upper-case hex
// text once its end byte 0xFD has arrived. Silence on the line becomes the pseudo-frame
// "Rx Time Out". The frame codec (byte stuffing and check bytes) lives here too; it uses none
// of the link's state.

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

class QTimer;

class Serial : public QObject
{
    Q_OBJECT
public:
    static constexpr int Rx_Buffer_Size = 20480;

    explicit Serial(QObject *parent = nullptr);
    ~Serial() override;

    QStringList Serial_Scan_Ports();
    bool Serial_Init(const QString &port_name, qint32 baud_rate);
    bool Serial_Open_Port(const QString &port_name, qint32 baud_rate, QSerialPort::DataBits data_bits,
                          QSerialPort::Parity parity, QSerialPort::StopBits stop_bits,
                          QSerialPort::FlowControl flow_control);
    // Sends one frame (hex text, blanks allowed) and starts waiting for the reply. A frame that
    // carries a secret (a password) is sent with mask_payload set: its TX event then shows the
    // marks, the command and the end byte only, also when it is resent.
    void Serial_Send_Frame(const QString &frame, bool mask_payload = false);
    // The same for a frame that is already bytes (see Build_Frame). Its TX event, hex digits
    // without blanks, follows the write and is made only when the event signal is connected.
    void Serial_Send_Bytes(const QByteArray &frame, bool mask_payload = false);
    void Serial_Resend_Last_Frame();
    void Serial_Close_Port();

    // Frame codec.
    static QString Encode_Frame_Body(const QString &hex);
    static QString Decode_Frame_Body(const QString &frame);
    static QString Calc_Frame_Lrc(int initial_sum, const QString &hex);
    static QString Calc_Frame_Crc16(const QString &hex);
    // A whole frame from the PC as bytes: FE FE EE EF, the command, the stuffed payload and its
    // LRC, FD. Appended to out, which keeps its capacity between frames.
    static void Build_Frame(quint8 command, const char *payload, int size, QByteArray &out);
    static QByteArray Build_Frame(quint8 command, const QByteArray &payload);

    // Bytes held in the receive buffer. Owners that wait for frames without sending anything
    // may set it to 0 so that the next bytes start an empty buffer.
    int Rx_Count = 0;

signals:
    void serial_error_report_signal(QString err);
    void serial_event_report_signal(QString event);
    void serial_rx_one_frame_signal(QString Rx_String);

public slots:
    void readMyCom();
    void timerUpDate();

private:
    void Clear_Rx_Buffer();
    void Transmit(const QByteArray &bytes);

    QSerialPort *Port = nullptr;
    QTimer *Wait_Timer = nullptr;
    QStringList Matching_Ports;
    QString Last_Frame;        // as handed over (without blanks); empty for a frame sent as bytes
    QByteArray Last_Frame_Bytes;
    bool Last_Frame_Masked = false;
    bool Rx_Overflow_Delivered = false;
    int Frame_Wait_Ms = 200;
    int Byte_Wait_Ms = 200;
    char Rx_Buffer[Rx_Buffer_Size];
};
