// Power-on picture benchmark: one 240 x 320 picture sent as its bitmap (301 packets of 512 bytes)
// to the simulated radio, which runs in a thread of its own and paces the line at 9600 baud.
// Reports the wall time over the wire time of the bytes exchanged, the CPU time of the sending
// thread, and the longest pause of that thread's event loop during the send (a window driven by
// the same loop repaints at least that often).
#include "service/core/Boot_Picture_Bmp.h"
#include "service/core/Boot_Picture_Transfer.h"
#include "tools/sim_radio/Sim_Port_Source.h"
#include "tools/sim_radio/Sim_Radio.h"
#include "tools/sim_radio/Sim_Radio_Thread.h"
#include "tools/sim_radio/Sim_Service_Peer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace
{
int Baud = 9600;  // the picture sender's line speed; another may be given as the first argument

double Thread_Cpu_Seconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        Baud = QByteArray(argv[1]).toInt();
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("Config"));
    {
        QSettings ini(folder.filePath("Config/SYS_CONFIG.ini"), QSettings::IniFormat);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", 1000);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", 100);
        ini.setValue("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES", 3);
    }
    QDir::setCurrent(folder.path());

    Argb_Picture picture;
    picture.Width = Boot_Picture_Width;
    picture.Height = Boot_Picture_Height;
    picture.Pixels.resize(picture.Width * picture.Height);
    QRandomGenerator rng(2026);
    for (quint32 &pixel : picture.Pixels)
        pixel = rng.generate();
    const QByteArray bitmap = Boot_Picture_To_Bmp(picture);

    SimRadio radio;
    Sim_Service_Peer peer;
    radio.Peers.append(&peer);
    radio.Baud = Baud;
    Sim_Radio_Thread radio_thread(radio);
    if (!radio_thread.Opened) {
        std::fprintf(stderr, "cannot create a pseudo-terminal\n");
        return 1;
    }
    SimPortSource ports;
    ports.Add_Cable_Port(radio.Port_Name());

    // The longest pause between two turns of the sending thread's event loop.
    QElapsedTimer since_tick;
    qint64 longest_pause_ms = 0;
    QTimer tick;
    int long_pauses = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 pause = since_tick.restart();
        longest_pause_ms = qMax(longest_pause_ms, pause);
        long_pauses += pause > 50 ? 1 : 0;
    });
    tick.start(10);
    since_tick.start();

    Boot_Picture_Transfer transfer;
    QElapsedTimer wall;
    const double cpu_before = Thread_Cpu_Seconds();
    wall.start();
    const int status = transfer.Run(radio.Port_Name(), bitmap);
    const double wall_s = double(wall.nsecsElapsed()) / 1e9;
    const double cpu_s = Thread_Cpu_Seconds() - cpu_before;
    tick.stop();
    QThread::msleep(50);  // let the last counted bytes settle
    const double wire_s = double(radio.Bytes_In + radio.Bytes_Out) * 10.0 / Baud;

    bool same = false;
    radio_thread.In_Radio_Thread([&] {
        same = peer.Picture.left(bitmap.size()) == bitmap && peer.Picture_Complete && peer.Picture_Packets == 301;
    });
    std::printf("picture  status %d  bytes %lld  wall %.3f s  wire %.3f s  wall/wire %.3f  cpu %.3f s  "
                "longest event-loop pause %lld ms, pauses over 50 ms %d\n",
                status, qint64(radio.Bytes_In + radio.Bytes_Out), wall_s, wire_s, wall_s / wire_s, cpu_s,
                longest_pause_ms, long_pauses);
    std::printf("radio's picture area %s the bitmap\n", same ? "holds" : "DOES NOT HOLD");

    QDir::setCurrent(QDir::tempPath());
    return status == Boot_Picture_Done && same ? 0 : 1;
}
