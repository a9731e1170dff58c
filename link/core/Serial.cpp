/*
 * Owns one QSerialPort and turns it into a frame link. A send clears the receive buffer, remembers
 * the frame for a resend and starts a single-shot timer for the reply. Arriving bytes gather in a
 * fixed buffer until the last one received is 0xFD or the buffer is full, and the frame is then
 * emitted as upper-case hex. A silent timer emits "Rx Time Out" on the same signal. Static helpers
 * escape and unescape frame bodies, build binary frames and compute LRC and CRC-16 check values.
 */
#include "link/core/Serial.h"

#include "image/Hex_Text.h"
#include "image/Sys_Config.h"
#include "link/core/Serial_Port_Source.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QTimer>
#include <QVarLengthArray>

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
    // Example: "FEFEEEEFE1...FD" becomes "FEFEEEEFE1********FD", so only the four marks, the
    // command and the end byte show.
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
    // Rebuilt on each scan; only ports that Is_Programming_Cable_Port accepts are kept.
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
    // Up to five attempts, each one recreating the port; false only when all five fail, and each
    // failure is also reported by Serial_Open_Port.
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
    // The wait times are read again at every open, so a changed setting takes effect at the next
    // open.
    Frame_Wait_Ms = Sys_Config::Int(QStringLiteral("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS"));
    Byte_Wait_Ms = Sys_Config::Int(QStringLiteral("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS"));

    // Stopped before the old port is deleted, so a wait started for the old port does not time out
    // against the new one.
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
    // Transmit later sets the read buffer to Rx_Buffer_Size before every write.
    Port->setReadBufferSize(1024);

    if (!Port->open(QIODevice::ReadWrite)) {
        emit serial_error_report_signal(Info_Prefix + tr("串口 ") + port_name + tr(":打开失败!!!"));
        return false;
    }
    Port->setRequestToSend(false);
    Port->setRequestToSend(true);
    Port->flush();
    // Clears any leftover bytes so they cannot join the first reply.
    Clear_Rx_Buffer();
    // The connections belong to the new port object; the old port's connections went with its
    // deletion.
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
    // Lets the open report reach its listeners, for up to 10 ms, before returning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

void Serial::Serial_Send_Frame(const QString &frame, bool mask_payload)
{
    Clear_Rx_Buffer();
    emit serial_event_report_signal(QStringLiteral("[Serial info]:[TX]:")
                                    + (mask_payload ? Masked_Frame_Text(frame) : frame));
    // Kept without blanks for Serial_Resend_Last_Frame.
    Last_Frame = Without_Blanks(frame);
    Last_Frame_Masked = mask_payload;

    QByteArray bytes;
    bytes.reserve(Last_Frame.size() / 2);
    // high holds a pending first digit. Non-hex characters are skipped and a last odd digit is
    // dropped, so "FE FE 1" gives two bytes.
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
    Last_Frame_Bytes = bytes;
    Transmit(bytes);
}

void Serial::Serial_Send_Bytes(const QByteArray &frame, bool mask_payload)
{
    Clear_Rx_Buffer();
    // Emptied so that a resend takes the byte path.
    Last_Frame.clear();
    Last_Frame_Bytes = frame;
    Last_Frame_Masked = mask_payload;
    // The frame leaves first; its text is made only for a listener, while the frame travels.
    Transmit(frame);
    // The hex text is built only when something listens for it.
    if (isSignalConnected(QMetaMethod::fromSignal(&Serial::serial_event_report_signal))) {
        const QString hex = QString::fromLatin1(frame.toHex().toUpper());
        emit serial_event_report_signal(QStringLiteral("[Serial info]:[TX]:")
                                        + (mask_payload ? Masked_Frame_Text(hex) : hex));
    }
}

void Serial::Transmit(const QByteArray &bytes)
{
    // With no open port nothing is written, but the timer still starts, so the caller still gets
    // "Rx Time Out".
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
    // The text path is taken when there is text, or when neither text nor bytes exist. The frame
    // is copied first because the send methods reassign the very members it would otherwise refer
    // to.
    if (!Last_Frame.isEmpty() || Last_Frame_Bytes.isEmpty()) {
        const QString frame = Last_Frame;
        Serial_Send_Frame(frame, Last_Frame_Masked);
    } else {
        const QByteArray frame = Last_Frame_Bytes;
        Serial_Send_Bytes(frame, Last_Frame_Masked);
    }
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
    // Any arrival stops the wait; it is restarted below with the byte wait if the frame is still
    // incomplete.
    Wait_Timer->stop();
    if (!Port)
        return;
    if (Rx_Overflow_Delivered) {
        // The buffer filled up without an end byte and was handed on as a bad frame; whatever
        // follows is dropped until the next send.
        Port->readAll();
        return;
    }
    // Reads no more than the space left, so Rx_Count never passes Rx_Buffer_Size.
    const qint64 got = Port->read(Rx_Buffer + Rx_Count, Rx_Buffer_Size - Rx_Count);
    if (got > 0)
        Rx_Count += int(got);

    // Only the last byte received is checked for 0xFD. A full buffer without it is handed on as it
    // stands, the rest of the input is drained, and the flag blocks further input until
    // Clear_Rx_Buffer runs.
    const bool ends_frame = Rx_Count > 0 && quint8(Rx_Buffer[Rx_Count - 1]) == 0xFD;
    if (ends_frame || Rx_Count >= Rx_Buffer_Size) {
        if (!ends_frame) {
            Rx_Overflow_Delivered = true;
            Port->readAll();
        }
        // fromRawData does not copy, so the hex text is made from the buffer at once.
        const QByteArray held = QByteArray::fromRawData(Rx_Buffer, Rx_Count);
        emit serial_rx_one_frame_signal(QString::fromLatin1(held.toHex().toUpper()));
        return;
    }
    // Silence in the middle of a frame also ends in "Rx Time Out", after Byte_Wait_Ms.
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
    // Resetting the flag lets reception work again after an overflow.
    Rx_Overflow_Delivered = false;
}

// The codec works on the characters of the hex text directly. Texts with characters outside
// ASCII keep the general path, where upper-casing may change a text's length.
namespace
{
bool Is_Ascii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

const char Hex_Upper[] = "0123456789ABCDEF";

void Put_Byte_Hex(char *&out, int value)
{
    *out++ = Hex_Upper[(value >> 4) & 0xF];
    *out++ = Hex_Upper[value & 0xF];
}

// Two digits as a byte; 0 when either is not a hex digit.
int Pair_Value(const char16_t *p)
{
    const int high = Hex_Digit_Value(QChar(p[0]));
    const int low = Hex_Digit_Value(QChar(p[1]));
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

QString Encode_Frame_Body_General(const QString &hex)
{
    // Upper-cases the blank-free text and reads it two digits at a time; a last single digit is
    // read alone.
    const QString text = Without_Blanks(hex).toUpper();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (int pos = 0; pos < text.size(); pos += 2) {
        const int value = Hex_Group_Value(text, pos, qMin(2, int(text.size()) - pos));
        // Each byte is offset by 0x80 modulo 256. Results FA..FF are escaped as "FF0" plus their
        // low digit, so 0x7A gives FA and then "FF0A"; 0x00 gives "80".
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
}  // namespace

QString Serial::Encode_Frame_Body(const QString &hex)
{
    if (!Is_Ascii(hex))
        return Encode_Frame_Body_General(hex);
    // Digits without blanks, then two at a time (a last single digit alone).
    QVarLengthArray<char16_t, 512> digits;
    digits.reserve(hex.size());
    for (const QChar c : hex)
        if (c != QLatin1Char(' '))
            digits.append(c.unicode());
    const qsizetype n = digits.size();
    // n digits give at most 2n + 2 output characters; an odd n has a last single digit that can
    // become four.
    QByteArray out(n * 2 + 2, Qt::Uninitialized);
    char *o = out.data();
    for (qsizetype pos = 0; pos < n; pos += 2) {
        int value;
        if (pos + 1 < n) {
            value = Pair_Value(digits.constData() + pos);
        } else {
            // A last single digit is taken as the whole byte, so "A" is 0x0A.
            value = Hex_Digit_Value(QChar(digits[pos]));
            value = value < 0 ? 0 : value;
        }
        const int c = (value + 0x80) & 0xFF;
        if (c > 0xF9) {
            *o++ = 'F';
            *o++ = 'F';
            *o++ = '0';
            *o++ = Hex_Upper[c & 0xF];
        } else {
            Put_Byte_Hex(o, c);
        }
    }
    out.truncate(o - out.constData());
    return QString::fromLatin1(out);
}

QString Serial::Decode_Frame_Body(const QString &frame)
{
    // Below ten digits the text is only upper-cased.
    if (frame.size() < 10)
        return frame.toUpper();  // no body to decode
    if (!Is_Ascii(frame)) {
        // The first eight digits are copied unchanged. The body runs up to the last two digits,
        // which are always written back as "FD".
        QString out = frame.left(8);
        const int end = int(frame.size()) - 2;
        bool malformed = false;
        int pos = 8;
        while (pos < end) {
            if (end - pos < 2) {
                malformed = true;
                break;
            }
            // FF marks an escape: the next pair plus 0x70 gives back the byte, so "FF0A" becomes
            // 7A. Any other pair has 0x80 taken off it.
            if (frame.at(pos) == QLatin1Char('F') && frame.at(pos + 1) == QLatin1Char('F')) {
                if (end - pos < 4) {
                    malformed = true;
                    break;
                }
                Append_Byte_Hex(out, (Hex_Group_Value(frame, pos + 2, 2) + 0x70) & 0xFF);
                pos += 4;
            } else {
                Append_Byte_Hex(out, (Hex_Group_Value(frame, pos, 2) - 0x80) & 0xFF);
                pos += 2;
            }
        }
        if (malformed)
            out.append(QLatin1Char('0'));
        out.append(QStringLiteral("FD"));
        return out.toUpper();
    }
    const char16_t *in = reinterpret_cast<const char16_t *>(frame.constData());
    const int end = int(frame.size()) - 2;  // the end byte's digits
    // The decoded text is never longer than the input plus one digit, so this leaves room.
    QByteArray out(frame.size() + 4, Qt::Uninitialized);
    char *o = out.data();
    for (int i = 0; i < 8; ++i) {
        const char16_t c = in[i];
        *o++ = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    bool malformed = false;
    int pos = 8;
    while (pos < end) {
        if (end - pos < 2) {
            malformed = true;  // half a byte
            break;
        }
        if (in[pos] == u'F' && in[pos + 1] == u'F') {
            if (end - pos < 4) {
                malformed = true;  // an escape with no byte after it
                break;
            }
            Put_Byte_Hex(o, (Pair_Value(in + pos + 2) + 0x70) & 0xFF);
            pos += 4;
        } else {
            Put_Byte_Hex(o, (Pair_Value(in + pos) - 0x80) & 0xFF);
            pos += 2;
        }
    }
    // A malformed body leaves an odd number of digits, whose check byte never matches.
    if (malformed)
        *o++ = '0';
    *o++ = 'F';
    *o++ = 'D';
    out.truncate(o - out.constData());
    return QString::fromLatin1(out);
}

QString Serial::Calc_Frame_Lrc(int initial_sum, const QString &hex)
{
    // Sums the byte values modulo 256, starting from initial_sum, and returns their negation, so
    // the sum plus the check is 0. Example: 01 02 from 0 sums to 3 and gives "FD". An odd digit
    // count gives empty text.
    qsizetype digits = 0;
    int sum = initial_sum;
    char16_t pending = 0;
    for (const QChar c : hex) {
        if (c == QLatin1Char(' '))
            continue;
        if (digits++ % 2 == 0) {
            pending = c.unicode();
        } else {
            const char16_t pair[2] = {pending, c.unicode()};
            sum = (sum + Pair_Value(pair)) & 0xFF;
        }
    }
    if (digits % 2)
        return QString();
    QString out;
    Append_Byte_Hex(out, (-sum) & 0xFF);
    return out;
}

void Serial::Build_Frame(quint8 command, const char *payload, int size, QByteArray &out)
{
    const qsizetype start = out.size();
    // Room for the worst case: five fixed bytes, two bytes for each payload byte and for the check
    // byte, and the end byte.
    out.resize(start + 5 + 2 * (size + 1) + 1);
    char *o = out.data() + start;
    *o++ = char(0xFE);
    *o++ = char(0xFE);
    *o++ = char(0xEE);
    *o++ = char(0xEF);
    *o++ = char(command);
    // Only the payload bytes are summed; the marks and the command are neither summed nor escaped.
    // The check byte is escaped like the payload.
    int sum = 0;
    auto stuff = [&o](int b) {
        const int c = (b + 0x80) & 0xFF;
        if (c > 0xF9) {
            *o++ = char(0xFF);
            *o++ = char(c - 0xF0);
        } else {
            *o++ = char(c);
        }
    };
    for (int i = 0; i < size; ++i) {
        const int b = quint8(payload[i]);
        sum += b;
        stuff(b);
    }
    stuff((-sum) & 0xFF);
    *o++ = char(0xFD);
    // Shrinks the output to what the escapes actually used.
    out.truncate(o - out.constData());
}

QByteArray Serial::Build_Frame(quint8 command, const QByteArray &payload)
{
    QByteArray out;
    Build_Frame(command, payload.constData(), int(payload.size()), out);
    return out;
}

QString Serial::Calc_Frame_Crc16(const QString &hex)
{
    const QString text = Without_Blanks(hex);
    if (text.size() % 2)
        return QString();
    // CRC-16 with polynomial 0x1021 and initial value 0, most significant bit first and no final
    // XOR, as four upper-case digits; an odd digit count gives empty text.
    quint16 crc = 0;
    for (int pos = 0; pos < text.size(); pos += 2) {
        crc ^= quint16(Hex_Group_Value(text, pos, 2) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}
