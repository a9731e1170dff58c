#pragma once
// Fixtures of the firmware updater's tests: a run folder holding the test's own service
// constants, firmware and flash data files made and tagged here, a recorder of a worker's
// reports, and an in-process bootloader that a worker's run can talk to instead of a port.

#include <QFile>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

#include "image/Sys_Config.h"
#include "service/core/Batch_Update_Process.h"
#include "service/core/Boot_Link.h"
#include "service/core/Firmware_File.h"
#include "service/core/Service_Secrets.h"
#include "tests/common/Test_Run_Folder.h"
#include "tests/link/Link_Test_Rig.h"
#include "tools/sim_radio/Sim_Bootloader.h"

namespace Firmware_Test
{
// The test's own constants; the cipher's are those of the published cipher.
inline const char *Auth_Key_Hex = "00112233445566778899AABBCCDDEEFF0F1E2D3C4B5A69788796A5B4C3D2E1F0";
inline const char *Delta_Hex = "9E3779B9";
inline const int Extra_Rounds = 6;

inline void Write_Settings(int frame_wait_ms = 300, int byte_wait_ms = 50)
{
    QSettings ini(Sys_Config::File_Path(), QSettings::IniFormat);
    ini.setValue("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", frame_wait_ms);
    ini.setValue("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", byte_wait_ms);
    ini.setValue("SERVICE_SECRETS/FIRMWARE_AUTH_KEY", Auth_Key_Hex);
    ini.setValue("SERVICE_SECRETS/BLOCK_CIPHER_DELTA", Delta_Hex);
    ini.setValue("SERVICE_SECRETS/BLOCK_CIPHER_EXTRA_ROUNDS", Extra_Rounds);
    ini.setValue("SERVICE_SECRETS/FIRMWARE_PACKET_KEY_BYTE", "A5");
    ini.setValue("SERVICE_SECRETS/WRITE_GUARD_PREFIX", "5A5AA5A50F0F");
}

inline Block_Cipher_Constants Cipher() { return {0x9E3779B9u, quint8(Extra_Rounds)}; }
inline QByteArray Auth_Key() { return QByteArray::fromHex(QByteArray(Auth_Key_Hex).left(32)); }

inline QByteArray Random_Bytes(int n, quint32 seed) { return Link_Test_Rig::Random_Bytes(n, seed); }

// A firmware body of `bytes` bytes with its version and model fields.
inline QByteArray Firmware_Body(int bytes, const QByteArray &version = "1.03.00 ", const QByteArray &model = "ZQ-37KD",
                                quint32 seed = 7)
{
    QByteArray body = Random_Bytes(bytes, seed);
    body.replace(8, 8, version.leftJustified(8, ' ', true));
    body.replace(16, 16, model.isEmpty() ? QByteArray(16, char(0xFF)) : SimBootloader::Model_Field(model));
    return body;
}

inline QByteArray Tagged_File(const QByteArray &body)
{
    const QString body_hex = QString::fromLatin1(body.toHex().toUpper());
    return QByteArray::fromHex(Firmware_File::Auth_Tag(body_hex, Auth_Key(), Cipher()).toLatin1()) + body;
}

inline QString Write_File(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Data-file lines of line_len bytes for bytes starting at start, each ended by eol.
inline QByteArray Data_File_Text(const QByteArray &bytes, quint32 start, int line_len = 32, const char *eol = "\n")
{
    return Link_Test_Rig::Data_File_Text(bytes, start, line_len).replace("\n", eol);
}

// Every report of one worker, in order.
struct Report_Recorder
{
    QList<QPair<int, QString>> Reports;
    QStringList Finished;

    void Listen(Batch_Update_Process *worker)
    {
        QObject::connect(worker, &Batch_Update_Process::Batch_Update_Report_Signal, worker,
                         [this](QString, char type, QString text) { Reports.append({int(type), text}); },
                         Qt::DirectConnection);
        QObject::connect(worker, &Batch_Update_Process::Batch_Update_Finished, worker,
                         [this](QString port) { Finished.append(port); }, Qt::DirectConnection);
    }
    QStringList Of(int type) const
    {
        QStringList out;
        for (const auto &report : Reports)
            if (report.first == type)
                out.append(report.second);
        return out;
    }
    QList<int> Numbers(int type) const
    {
        QList<int> out;
        for (const QString &text : Of(type))
            out.append(text.toInt());
        return out;
    }
};

// An in-process line to a SimBootloader: each frame sent is answered at the next turn of the
// event loop; silence becomes "Rx Time Out" after a short wait, as on the serial link.
class Peer_Boot_Link : public Boot_Link
{
public:
    explicit Peer_Boot_Link(SimBootloader *peer, bool open_ok)
        : Peer(peer), Open_Ok(open_ok)
    {
        Time_Out.setSingleShot(true);
        connect(&Time_Out, &QTimer::timeout, this, [this] { emit Frame_Received(QStringLiteral("Rx Time Out")); });
    }
    bool Open(const QString &, qint32) override
    {
        if (Open_Ok && Peer->Announces)
            Deliver(Peer->Ready_Frame(), Peer->Announce_Delay_Ms);
        return Open_Ok;
    }
    void Close() override { Time_Out.stop(); }
    void Send_Frame(const QString &frame, bool) override
    {
        Last_Frame = frame;
        ++Frames_Sent;
        if (Total_Sent)
            ++*Total_Sent;
        QString bare = frame;
        bare.remove(QLatin1Char(' '));
        const QByteArray reply = Silent > 0 ? QByteArray() : Peer->Answer_Frame(QByteArray::fromHex(bare.toLatin1()));
        if (Silent > 0)
            --Silent;
        Time_Out.start(60);
        if (!reply.isEmpty())
            Deliver(reply, 0);
    }
    void Resend_Last_Frame() override { Send_Frame(Last_Frame, false); }
    void Restart_Receive() override {}

    int Silent = 0;  // requests to leave unanswered
    int Frames_Sent = 0;
    int *Total_Sent = nullptr;  // the factory's count, which outlives the link

private:
    void Deliver(const QByteArray &frame, int delay_ms)
    {
        QTimer::singleShot(delay_ms, this, [this, frame] {
            Time_Out.stop();
            emit Frame_Received(QString::fromLatin1(frame.toHex().toUpper()));
        });
    }
    SimBootloader *Peer;
    bool Open_Ok;
    QString Last_Frame;
    QTimer Time_Out;
};

struct Peer_Factory : Boot_Link::Factory
{
    SimBootloader Peer;
    bool Open_Ok = true;
    int Silent = 0;
    Peer_Boot_Link *Last = nullptr;  // deleted by the run that made it: compare, never read, after it
    int Frames_Sent = 0;             // by every link this factory made

    Peer_Factory() { Boot_Link::Install(this); }
    ~Peer_Factory() override { Boot_Link::Install(nullptr); }
    Boot_Link *Make() override
    {
        Last = new Peer_Boot_Link(&Peer, Open_Ok);
        Last->Silent = Silent;
        Last->Total_Sent = &Frames_Sent;
        return Last;
    }
};
}
