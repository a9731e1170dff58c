#include "link/core/Serial.h"

#include "image/Hex_Text.h"
#include "image/Sys_Config.h"
#include "link/core/Serial_Port_Source.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <cstring>

namespace
{
const QString Info_Prefix = QStringLiteral("[Serial info]:");

// A group of one or two characters read as a hex number; anything else counts as 0.
int Hex_Group_Value(const QString &text, int pos, int len)
{
    int value = 0;
    for (int i = pos; i < pos + len && i < text.size(); ++i) {
        const int d = Hex_Digit_Value(text.at(i));
        if (d < 0)
            return 0;
        value = value * 16 + d;
    }
    return value;
}

void Append_Byte_Hex(QString &out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(QLatin1Char(digits[(value >> 4) & 0xF]));
    out.append(QLatin1Char(digits[value & 0xF]));
}

QString Without_Blanks(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

// The TX event of a frame that carries a secret: marks, command and end byte only.
QString Masked_Frame_Text(const QString &frame)
{
    const QString bare = Without_Blanks(frame);
    return bare.left(10) + QStringLiteral("********") + bare.right(2);
}
}

Serial::Serial(QObject *parent)
    : QObject(parent)
    , Wait_Timer(new QTimer(this))
{
    std::memset(Rx_Buffer, 0, sizeof Rx_Buffer);
    Wait_Timer->setSingleShot(true);
    connect(Wait_Timer, &QTimer::timeout, this, &Serial::timerUpDate);
}

Serial::~Serial()
{
    if (Port) {
        if (Port->isOpen())
            Port->close();
        delete Port;
    }
    delete Wait_Timer;
}

QStringList Serial::Serial_Scan_Ports()
{
    emit serial_event_report_signal(Info_Prefix + tr("..."));
    Matching_Ports.clear();
    const auto ports = Serial_Port_Source::Current()->Available_Ports();
    for (const Serial_Port_Description &port : ports) {
        if (!Is_Programming_Cable_Port(port))
            continue;
        Matching_Ports.append(port.Port_Name);
        emit serial_event_report_signal(Info_Prefix + port.Port_Name);
    }
    if (!Matching_Ports.isEmpty())
        emit serial_event_report_signal(Info_Prefix + tr("串口检测完毕！"));
    else
        emit serial_error_report_signal(Info_Prefix + tr("找不到可用的串口，请检查好串口连接！！！\n"));
    return Matching_Ports;
}

bool Serial::Serial_Init(const QString &port_name, qint32 baud_rate)
{
    bool open = false;
    for (int attempt = 0; attempt < 5 && !open; ++attempt) {
        open = Serial_Open_Port(port_name, baud_rate, QSerialPort::Data8, QSerialPort::NoParity,
                                QSerialPort::OneStop, QSerialPort::NoFlowControl);
        if (!open)
            qDebug() << "\x1b[31m" << "[ERROR] " << "###############################Serial::Serial_Init"
                     << port_name << "FAIL, Retry!!!" << "\x1b[0m";
    }
    return open;
}

bool Serial::Serial_Open_Port(const QString &port_name, qint32 baud_rate, QSerialPort::DataBits data_bits,
                              QSerialPort::Parity parity, QSerialPort::StopBits stop_bits,
                              QSerialPort::FlowControl flow_control)
{
    Frame_Wait_Ms = Sys_Config::Int(QStringLiteral("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS"));
    Byte_Wait_Ms = Sys_Config::Int(QStringLiteral("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS"));

    Wait_Timer->stop();
    if (Port) {
        if (Port->isOpen())
            Port->close();
        delete Port;
    }
    Port = new QSerialPort;
    Port->setPortName(port_name);
    Port->setBaudRate(baud_rate, QSerialPort::AllDirections);
    Port->setDataBits(data_bits);
    Port->setParity(parity);
    Port->setStopBits(stop_bits);
    Port->setFlowControl(flow_control);
    Port->setReadBufferSize(1024);

    if (!Port->open(QIODevice::ReadWrite)) {
        emit serial_error_report_signal(Info_Prefix + tr("串口 ") + port_name + tr(":打开失败!!!"));
        return false;
    }
    Port->setRequestToSend(false);
    Port->setRequestToSend(true);
    Port->flush();
    Clear_Rx_Buffer();
    connect(Port, &QSerialPort::readyRead, this, &Serial::readMyCom);
    connect(Port, &QSerialPort::errorOccurred, this, [this, port_name](QSerialPort::SerialPortError error) {
        // The cable was pulled: close the port rather than let it retry a dead line; the wait
        // timer still turns the silence into time-outs.
        if (error != QSerialPort::ResourceError || !Port->isOpen())
            return;
        Port->close();
        emit serial_error_report_signal(Info_Prefix + tr("串口 ") + port_name + tr(":已断开!!!"));
    });
    emit serial_event_report_signal(Info_Prefix + tr("串口 ") + port_name + tr(":打开成功!!!"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

void Serial::Serial_Send_Frame(const QString &frame, bool mask_payload)
{
    Clear_Rx_Buffer();
    emit serial_event_report_signal(QStringLiteral("[Serial info]:[TX]:")
                                    + (mask_payload ? Masked_Frame_Text(frame) : frame));
    Last_Frame = Without_Blanks(frame);
    Last_Frame_Masked = mask_payload;

    QByteArray bytes;
    bytes.reserve(Last_Frame.size() / 2);
    int high = -1;
    for (const QChar c : qAsConst(Last_Frame)) {
        const int d = Hex_Digit_Value(c);
        if (d < 0)
            continue;
        if (high < 0) {
            high = d;
        } else {
            bytes.append(char(high * 16 + d));
            high = -1;
        }
    }

    if (Port && Port->isOpen()) {
        Port->flush();
        Port->clearError();
        Port->clear(QSerialPort::AllDirections);
        Port->setReadBufferSize(Rx_Buffer_Size);
        Port->write(bytes);
        Port->flush();  // hand the frame to the driver now rather than at the next turn of the event loop
    }
    Wait_Timer->start(Frame_Wait_Ms);
}

void Serial::Serial_Resend_Last_Frame()
{
    const QString frame = Last_Frame;
    Serial_Send_Frame(frame, Last_Frame_Masked);
}

void Serial::Serial_Close_Port()
{
    Wait_Timer->stop();
    if (Port && Port->isOpen()) {
        Port->clear(QSerialPort::AllDirections);
        Port->close();
    }
}

void Serial::readMyCom()
{
    Wait_Timer->stop();
    if (!Port)
        return;
    if (Rx_Overflow_Delivered) {
        // The buffer filled up without an end byte and was handed on as a bad frame; whatever
        // follows is dropped until the next send.
        Port->readAll();
        return;
    }
    const qint64 got = Port->read(Rx_Buffer + Rx_Count, Rx_Buffer_Size - Rx_Count);
    if (got > 0)
        Rx_Count += int(got);

    const bool ends_frame = Rx_Count > 0 && quint8(Rx_Buffer[Rx_Count - 1]) == 0xFD;
    if (ends_frame || Rx_Count >= Rx_Buffer_Size) {
        if (!ends_frame) {
            Rx_Overflow_Delivered = true;
            Port->readAll();
        }
        const QByteArray held = QByteArray::fromRawData(Rx_Buffer, Rx_Count);
        emit serial_rx_one_frame_signal(QString::fromLatin1(held.toHex().toUpper()));
        return;
    }
    Wait_Timer->start(Byte_Wait_Ms);
}

void Serial::timerUpDate()
{
    Wait_Timer->stop();
    emit serial_error_report_signal(Info_Prefix
                                    + tr("串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！\n"));
    emit serial_rx_one_frame_signal(QStringLiteral("Rx Time Out"));
}

void Serial::Clear_Rx_Buffer()
{
    std::memset(Rx_Buffer, 0, sizeof Rx_Buffer);
    Rx_Count = 0;
    Rx_Overflow_Delivered = false;
}

QString Serial::Encode_Frame_Body(const QString &hex)
{
    const QString text = Without_Blanks(hex).toUpper();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (int pos = 0; pos < text.size(); pos += 2) {
        const int value = Hex_Group_Value(text, pos, qMin(2, int(text.size()) - pos));
        const int c = (value + 0x80) & 0xFF;
        if (c > 0xF9) {
            out.append(QStringLiteral("FF0"));
            out.append(QLatin1Char("0123456789ABCDEF"[c & 0xF]));
        } else {
            Append_Byte_Hex(out, c);
        }
    }
    return out;
}

QString Serial::Decode_Frame_Body(const QString &frame)
{
    if (frame.size() < 10)
        return frame.toUpper();  // no body to decode
    QString out = frame.left(8);
    const int end = int(frame.size()) - 2;  // the end byte's digits
    bool malformed = false;
    int pos = 8;
    while (pos < end) {
        if (end - pos < 2) {
            malformed = true;  // half a byte
            break;
        }
        if (frame.at(pos) == QLatin1Char('F') && frame.at(pos + 1) == QLatin1Char('F')) {
            if (end - pos < 4) {
                malformed = true;  // an escape with no byte after it
                break;
            }
            Append_Byte_Hex(out, (Hex_Group_Value(frame, pos + 2, 2) + 0x70) & 0xFF);
            pos += 4;
        } else {
            Append_Byte_Hex(out, (Hex_Group_Value(frame, pos, 2) - 0x80) & 0xFF);
            pos += 2;
        }
    }
    // A malformed body leaves an odd number of digits, whose check byte never matches.
    if (malformed)
        out.append(QLatin1Char('0'));
    out.append(QStringLiteral("FD"));
    return out.toUpper();
}

QString Serial::Calc_Frame_Lrc(int initial_sum, const QString &hex)
{
    const QString text = Without_Blanks(hex);
    if (text.size() % 2)
        return QString();
    int sum = initial_sum;
    for (int pos = 0; pos < text.size(); pos += 2)
        sum = (sum + Hex_Group_Value(text, pos, 2)) & 0xFF;
    QString out;
    Append_Byte_Hex(out, (-sum) & 0xFF);
    return out;
}

QString Serial::Calc_Frame_Crc16(const QString &hex)
{
    const QString text = Without_Blanks(hex);
    if (text.size() % 2)
        return QString();
    quint16 crc = 0;
    for (int pos = 0; pos < text.size(); pos += 2) {
        crc ^= quint16(Hex_Group_Value(text, pos, 2) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}
