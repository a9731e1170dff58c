#pragma once
// A simulated radio for the serial link: it holds a configuration memory, sits on the master
// side of a pseudo-terminal pair and answers the tool's frames on it the way the radio does
// (identification, password, start, block read and write, end), so that the tool's real serial
// port code can be run against it. Faults can be injected per request, and the output can be
// paced at a baud rate so that timings resemble the wire.
//
// The object lives in one thread (its reader runs in that thread's event loop); replies are
// written by a writer thread of its own, which sleeps until each paced chunk is due.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSocketNotifier;

class SimRadio : public QObject
{
    Q_OBJECT
public:
    enum Fault_Kind {
        Silence,        // no reply at all
        Garbled,        // a reply whose marks are wrong
        Bad_Lrc,        // a reply whose check byte is wrong
        Error_Reply,    // an EE reply
        Wrong_Address,  // a data block from another address than asked (read), or a wrong echo (write)
        Short_Block,    // a data block one byte shorter than asked (read)
        Extra_Fe,       // three extra FE bytes before the reply
        Split_Reply,    // the reply in three chunks with pauses between them
        Dead_Line,      // no reply to this request or any later one
        Hang_Up,        // the line is cut: the pseudo-terminal closes
        Other_Command,  // a reply with the command byte Other and an empty payload
        Long_Garbage,   // more bytes than the link's receive buffer, without an end byte
    };
    struct Fault
    {
        Fault_Kind Kind = Silence;
        int Command = -1;  // request command byte it applies to; -1 any
        int Skip = 0;      // matching requests to let pass first
        int Times = 1;     // how many requests it hits; -1 every one
        int Other = 0;     // Other_Command: the command byte of the reply
    };
    struct Identity
    {
        QByteArray Model = "ZQ37KD";             // text before the underscore (5F)
        bool Underscore = true;                  // false: a 7-byte model field without 5F
        QByteArray Software_Version = "V1.02.03";  // 8 bytes
        QByteArray Picture_Version = QByteArray::fromHex("010203");
        QByteArray Language_Version = QByteArray::fromHex("0A0B0C");
        QByteArray Hardware_Version = "HW-01.002";             // 9 bytes
        QByteArray Serial_Number = "SN0123456789ABCDEFGH";     // 20 bytes
        bool Read_Protected = false;
        bool Write_Protected = false;
        QByteArray Read_Password;
        QByteArray Write_Password;
        // Decoded length of the identification frame: 0 the full form; 42 the short form;
        // 85 to 87 the form without picture and language versions.
        int Frame_Length = 0;
    };

    // A further side of the radio (service protocols), asked before the radio itself for every
    // request that passed the checks. It returns true when it answers: reply is then the reply's
    // command byte and out its payload; the request's fault still applies to that answer.
    struct Peer
    {
        virtual ~Peer() = default;
        virtual bool Answer(quint8 command, const QByteArray &payload, const Fault *fault, quint8 &reply,
                            QByteArray &out) = 0;
    };
    QList<Peer *> Peers;

    explicit SimRadio(QObject *parent = nullptr);
    ~SimRadio() override;

    // Creates the pseudo-terminal pair; Port_Name() is then the side the tool opens.
    Q_INVOKABLE bool Open();
    QString Port_Name() const { return Slave_Name; }

    // Memory: Memory_Base is the address of Memory's first byte. Reads outside give 0xFF,
    // writes outside are dropped.
    quint32 Memory_Base = 0;
    QByteArray Memory;
    void Set_Memory(quint32 base, const QByteArray &bytes);
    bool Load_Data_File(const QString &path, quint32 start, quint32 stop);
    QByteArray Memory_At(quint32 addr, int len) const;

    Identity Id;
    bool Echo_Write_Ack = true;  // E6 acknowledgement carries the block's address and length
    int Baud = 0;                // pacing of replies; 0 none

    // Answers of another side of the radio (its bootloader): fills the reply command and payload
    // and returns true, or returns false to leave the request to the answers here.
    std::function<bool(quint8 command, const QByteArray &payload, const Fault *fault, quint8 &reply, QByteArray &out)>
        Extra_Answer;

    void Add_Fault(const Fault &fault) { Faults.append(fault); }
    void Clear_Faults() { Faults.clear(); Dead = false; }

    // What the tool sent: each request decoded (command byte first, then the payload).
    QList<QByteArray> Requests;
    int Request_Count(int command) const;
    QByteArray Completion_Text;        // payload of the last end frame
    std::atomic<qint64> Bytes_In{0};   // bytes received from the tool
    std::atomic<qint64> Bytes_Out{0};  // bytes written to the tool
    // Turnaround of the tool: for every request that follows a reply, the time from the reply's
    // last byte being written to the request's arrival, in nanoseconds (radio thread).
    QList<qint64> Turnaround_Ns;
    std::atomic<qint64> Last_Reply_End_Ns{0};

    // Writes bytes to the tool as they stand, after delay_ms; for tests of the link itself.
    void Send_Raw(const QByteArray &bytes, int delay_ms = 0);

    static QByteArray Stuff(const QByteArray &payload_with_lrc);
    static QByteArray Unstuff(const QByteArray &body);
    static quint8 Lrc(const QByteArray &payload);
    static QByteArray Build_Identification_Payload(const Identity &id);

signals:
    void Request_Received(int command);

private:
    void Read_Master();
    void Handle_Request(const QByteArray &frame, qint64 received_ns);
    QByteArray Answer(quint8 command, const QByteArray &payload, const Fault *fault);
    const Fault *Take_Fault(quint8 command);
    void Reply(QByteArray bytes, qint64 not_before_ns, const Fault *fault);

    struct Writer;
    std::unique_ptr<Writer> Out;
    int Master_Fd = -1;
    int Slave_Fd = -1;  // kept open so that the line stays up between the tool's opens
    QString Slave_Name;
    QSocketNotifier *Notifier = nullptr;
    QByteArray In_Buffer;
    QList<Fault> Faults;
    Fault Applied;
    bool Dead = false;
};
