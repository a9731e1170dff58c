// Link benchmark: a full read and a full write of 0x8000..0x20FFF in 1024-byte blocks against the
// simulated radio, paced at 921600 baud and running in a thread of its own. Reports the wall time
// over the wire time of the bytes exchanged, and the CPU time of the tool's thread over the
// wall time (waiting for replies must not keep a core busy). The first argument gives the
// number of runs of each direction; with more than one, min / median / max follow. The
// turnaround is the time from the last byte of a reply leaving the simulated radio to the
// arrival of the tool's next request (the pseudo-terminal's latency included).
#include "image/Memory_Map.h"
#include "link/core/Clone_Transfer.h"
#include "tools/sim_radio/Sim_Port_Source.h"
#include "tools/sim_radio/Sim_Radio.h"
#include "tools/sim_radio/Sim_Radio_Thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace
{
constexpr int Baud = 921600;
constexpr quint32 Start = Memory_Map::Channel_Records_Default.Addr;
constexpr quint32 Stop = 0x20FFF;

double Thread_Cpu_Seconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Figures
{
    int Status = -1;
    double Wall = 0;
    double Wire = 0;
    double Cpu = 0;
    double Turnaround_Median_Us = 0;  // from a reply's last byte to the next request, per block
    double Turnaround_P90_Us = 0;
};

Figures Run(SimRadio &radio, Clone_Direction direction)
{
    Figures f;
    const qint64 bytes_before = radio.Bytes_In + radio.Bytes_Out;
    radio.Turnaround_Ns.clear();
    CloneTransfer transfer(direction);
    QElapsedTimer wall;
    const double cpu_before = Thread_Cpu_Seconds();
    wall.start();
    f.Status = int(transfer.Clone_Process_Run(radio.Port_Name(), Baud));
    f.Wall = double(wall.nsecsElapsed()) / 1e9;
    f.Cpu = Thread_Cpu_Seconds() - cpu_before;
    QThread::msleep(50);  // let the last counted bytes settle
    f.Wire = double(radio.Bytes_In + radio.Bytes_Out - bytes_before) * 10.0 / Baud;
    QList<qint64> turns = radio.Turnaround_Ns;
    std::sort(turns.begin(), turns.end());
    if (!turns.isEmpty()) {
        f.Turnaround_Median_Us = turns.at(turns.size() / 2) / 1e3;
        f.Turnaround_P90_Us = turns.at(turns.size() * 9 / 10) / 1e3;
    }
    return f;
}

void Print(const char *name, const Figures &f)
{
    std::printf("%-5s status %d  wall %.3f s  wire %.3f s  wall/wire %.3f  cpu %.3f s  cpu/wall %.3f"
                "  turnaround median %.0f us, 90%% %.0f us\n",
                name, f.Status, f.Wall, f.Wire, f.Wall / f.Wire, f.Cpu, f.Cpu / f.Wall, f.Turnaround_Median_Us,
                f.Turnaround_P90_Us);
}

// min / median / max of one figure over the runs of a direction.
void Print_Spread(const char *name, const QList<Figures> &runs)
{
    auto spread = [&](auto value) {
        QList<double> v;
        for (const Figures &f : runs)
            v << value(f);
        std::sort(v.begin(), v.end());
        return QStringLiteral("%1 / %2 / %3").arg(v.first(), 0, 'f', 3).arg(v.at(v.size() / 2), 0, 'f', 3).arg(v.last(), 0, 'f', 3);
    };
    std::printf("%-5s %lld runs, min / median / max:  wall/wire %s (goal: at most 1.050)  cpu/wall %s (goal: under 0.250)\n",
                name, qlonglong(runs.size()), qPrintable(spread([](const Figures &f) { return f.Wall / f.Wire; })),
                qPrintable(spread([](const Figures &f) { return f.Cpu / f.Wall; })));
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("Config"));
    {
        QSettings ini(folder.filePath("Config/SYS_CONFIG.ini"), QSettings::IniFormat);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", 1000);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", 100);
        ini.setValue("COM_SETTING/SP_READ_WRITE_ADDR_START", int(Start));
        ini.setValue("COM_SETTING/SP_READ_WRITE_ADDR_STOP", int(Stop));
        ini.setValue("COM_SETTING/SP_READ_FRAME_DATA_LEN", 1024);
        ini.setValue("COM_SETTING/SP_WRITE_FRAME_DATA_LEN", 1024);
        ini.setValue("COM_SETTING/SP_SAVE_FRAME_DATA_LEN", 32);
        ini.setValue("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES", 3);
    }
    QDir::setCurrent(folder.path());

    SimRadio radio;
    QByteArray memory(int(Stop - Start + 1), Qt::Uninitialized);
    QRandomGenerator rng(2026);
    for (char &c : memory)
        c = char(rng.bounded(256));
    radio.Set_Memory(Start, memory);
    radio.Baud = Baud;
    Sim_Radio_Thread radio_thread(radio);
    if (!radio_thread.Opened) {
        std::fprintf(stderr, "cannot create a pseudo-terminal\n");
        return 1;
    }
    SimPortSource ports;
    ports.Add_Cable_Port(radio.Port_Name());

    // Runs of each direction: the first argument, 1 by default.
    const int count = qMax(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1);
    QList<Figures> reads, writes;
    bool same = true;
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const Figures read = Run(radio, Clone_Direction::Read);
        Print("read", read);

        // Write the file just read back into a radio whose memory has been erased.
        radio_thread.In_Radio_Thread([&] { radio.Memory.fill(char(0xFF)); });
        const Figures write = Run(radio, Clone_Direction::Write);
        Print("write", write);
        bool equal = false;
        radio_thread.In_Radio_Thread([&] { equal = radio.Memory == memory; });
        std::printf("radio memory after write %s the memory read\n", equal ? "equals" : "DIFFERS FROM");
        same = same && equal;
        ok = ok && read.Status == 1 && write.Status == 1;
        reads << read;
        writes << write;
    }
    if (count > 1) {
        Print_Spread("read", reads);
        Print_Spread("write", writes);
    }

    QDir::setCurrent(QDir::tempPath());
    return ok && same ? 0 : 1;
}
