// Firmware update benchmark: sixteen radios, each on its own pseudo-terminal and paced at
// 115200 baud, updated at once with a 256 KiB firmware file and a 64 KiB flash data file, each
// radio by its own worker in its own thread, as the batch update dialog runs them. The simulated
// radios run in a child process, so that the CPU time measured here is the tool's alone.
// Reports per radio the wall time over the wire time of the bytes exchanged, and the process's
// CPU time over the wall time.
#include "tools/common/Bench_Service_Secrets.h"
#include "service/core/Batch_Update_Process.h"
#include "service/core/Firmware_File.h"
#include "tools/sim_radio/Sim_Bootloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int Radios = 16;
constexpr int Baud = 115200;
constexpr int Firmware_Bytes = 256 * 1024;
constexpr int Flash_Bytes = 64 * 1024;
// Address of the first flash data line written below, and of the range the child reads back to
// hash.
constexpr quint32 Flash_Start = 0x8000;

// Seeded generator: the same seed yields the same bytes on every run, each byte from 0 to 255.
QByteArray Random_Bytes(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

// User plus system CPU of the calling process only; with RUSAGE_SELF the child's radios are not
// counted.
double Process_Cpu_Seconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child: sixteen simulated radios; prints their port names, then, once its input closes,
// one line per radio: bytes in, bytes out, firmware hash, flash hash.
int Run_Radios(int argc, char *argv[], int names_fd, int control_fd)
{
    // The child makes its own application object after the fork; the parent makes its own
    // separately.
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<SimRadio>> radios;
    std::vector<std::unique_ptr<SimBootloader>> boots;
    QByteArray names;
    for (int i = 0; i < Radios; ++i) {
        radios.push_back(std::make_unique<SimRadio>());
        boots.push_back(std::make_unique<SimBootloader>());
        radios.back()->Baud = Baud;
        // Returning here ends the child before any name is written, so the parent reads end of
        // file and reports that the radios did not start.
        if (!radios.back()->Open())
            return 1;
        boots.back()->Attach(radios.back().get());
        names += radios.back()->Port_Name().toLocal8Bit() + '\n';
    }
    ::write(names_fd, names.constData(), size_t(names.size()));
    QSocketNotifier control(control_fd, QSocketNotifier::Read);
    // A byte read from the control pipe is ignored; a read of 0 (the parent closed its end) or an
    // error goes on to the report.
    QObject::connect(&control, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (::read(control_fd, &c, 1) > 0)
            return;
        QByteArray out;
        for (int i = 0; i < Radios; ++i) {
            // Reads back the same address range the flash file covers.
            const QByteArray flash = boots[size_t(i)]->Flash_Bytes(Flash_Start, Flash_Bytes);
            out += QByteArray::number(radios[size_t(i)]->Bytes_In.load()) + ' '
                + QByteArray::number(radios[size_t(i)]->Bytes_Out.load()) + ' '
                + QCryptographicHash::hash(boots[size_t(i)]->Firmware, QCryptographicHash::Md5).toHex() + ' '
                + QCryptographicHash::hash(flash, QCryptographicHash::Md5).toHex() + '\n';
        }
        ::write(names_fd, out.constData(), size_t(out.size()));
        // Ending exec makes Run_Radios return, and its value becomes the child's exit status.
        app.quit();
    });
    return app.exec();
}

// Reads until it holds count newlines or the stream ends or fails; empty pieces are dropped, so
// the final newline adds no entry, and an early end gives fewer lines.
QList<QByteArray> Read_Lines(int fd, int count)
{
    QByteArray text;
    char buffer[4096];
    while (text.count('\n') < count) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, int(n));
    }
    QList<QByteArray> lines = text.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("Config"));
    {
        // The scope closes QSettings, which writes the file before the workers read it.
        QSettings ini(folder.filePath("Config/SYS_CONFIG.ini"), QSettings::IniFormat);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", 1000);
        ini.setValue("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", 100);
        Write_Bench_Service_Secrets(ini);
    }
    // Relative paths such as Config/SYS_CONFIG.ini now resolve inside the temporary folder.
    QDir::setCurrent(folder.path());

    int to_parent[2], to_child[2];
    if (pipe(to_parent) != 0 || pipe(to_child) != 0)
        return 1;
    // Forked before the parent creates its application object, so the child starts without the
    // parent's Qt state.
    const pid_t child = fork();
    if (child == 0) {
        ::close(to_parent[0]);
        ::close(to_child[1]);
        // _exit ends the child with Run_Radios' result without going on into the parent's code.
        _exit(Run_Radios(argc, argv, to_parent[1], to_child[0]));
    }
    ::close(to_parent[1]);
    ::close(to_child[0]);

    QCoreApplication app(argc, argv);
    const QList<QByteArray> names = Read_Lines(to_parent[0], Radios);
    if (names.size() != Radios) {
        std::fprintf(stderr, "the simulated radios did not start\n");
        return 1;
    }

    // Fixed fields are written at offsets 8 and 16 of the random body, and the tag is put in front
    // of it in the file.
    QByteArray body = Random_Bytes(Firmware_Bytes, 2026);
    body.replace(8, 8, "1.03.00 ");
    body.replace(16, 16, SimBootloader::Model_Field("ZQ-37KD"));
    const QByteArray tag = Bench_Auth_Tag(body);
    QFile firmware(folder.filePath("bench.Fir"));
    firmware.open(QIODevice::WriteOnly);
    firmware.write(tag + body);
    firmware.close();
    const QByteArray flash = Random_Bytes(Flash_Bytes, 7);
    QFile flash_file(folder.filePath("bench.Dat"));
    flash_file.open(QIODevice::WriteOnly);
    // 65536 bytes in 32-byte lines make 2048 lines; the address is eight upper-case hex digits,
    // e.g. offset 32 gives 00008020.
    for (int offset = 0; offset < flash.size(); offset += 32)
        flash_file.write(QByteArray::number(Flash_Start + offset, 16).rightJustified(8, '0').toUpper() + "0020"
                         + flash.mid(offset, 32).toHex().toUpper() + '\n');
    flash_file.close();

    QList<QThread *> threads;
    QList<Batch_Update_Process *> workers;
    QVector<double> wall(Radios, 0);
    // Stays -1 for a radio that never reports a state.
    QVector<int> final_state(Radios, -1);
    int finished = 0;
    QElapsedTimer clock;
    const double cpu_before = Process_Cpu_Seconds();
    clock.start();
    for (int i = 0; i < Radios; ++i) {
        const QString port = QString::fromLocal8Bit(names[i]);
        auto *thread = new QThread;
        auto *worker = new Batch_Update_Process(nullptr, port);
        // The worker has no parent, so it can move to the thread; it is deleted once the thread
        // finishes.
        worker->moveToThread(thread);
        // With app as context these handlers run in the main thread, so final_state, wall and
        // finished are only touched there.
        QObject::connect(worker, &Batch_Update_Process::Batch_Update_Report_Signal, &app,
                         [&final_state, i](QString, char type, QString text) {
                             if (type == Batch_Update_Process::Type_State)
                                 final_state[i] = text.toInt();
                         });
        QObject::connect(worker, &Batch_Update_Process::Batch_Update_Finished, &app, [&, i] {
            wall[i] = clock.nsecsElapsed() / 1e9;
            // exec returns only when all sixteen workers have finished.
            if (++finished == Radios)
                app.quit();
        });
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        const QString fw = firmware.fileName(), data = flash_file.fileName();
        // Queued with the worker as context, the start runs in the worker's thread once its loop
        // is running.
        QMetaObject::invokeMethod(worker, [worker, port, fw, data] {
            worker->Batch_Update_Start(port, fw, data, false, true, false, QStringLiteral("020300"));
        }, Qt::QueuedConnection);
        threads.append(thread);
        workers.append(worker);
    }
    app.exec();
    const double total_wall = clock.nsecsElapsed() / 1e9;
    const double cpu = Process_Cpu_Seconds() - cpu_before;
    for (QThread *thread : threads) {
        thread->quit();
        thread->wait();
        delete thread;
    }

    ::close(to_child[1]);  // the radios report what they hold
    // The second batch of lines, one per radio, arrives after the control pipe closes.
    const QList<QByteArray> held = Read_Lines(to_parent[0], Radios);
    waitpid(child, nullptr, 0);
    const QByteArray body_md5 = QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
    const QByteArray flash_md5 = QCryptographicHash::hash(flash, QCryptographicHash::Md5).toHex();
    bool all_ok = held.size() == Radios;
    double worst = 0;
    for (int i = 0; i < Radios && i < held.size(); ++i) {
        const QList<QByteArray> f = held[i].split(' ');
        // Ten bit times per byte at 115200 baud: 300000 bytes exchanged take 3000000 / 115200,
        // about 26.04 s.
        const double wire = (f[0].toLongLong() + f[1].toLongLong()) * 10.0 / Baud;
        // A radio passes only if its last state report was 8 and both hashes match what was sent.
        const bool ok = final_state[i] == 8 && f[2] == body_md5 && f[3] == flash_md5;
        all_ok = all_ok && ok;
        worst = qMax(worst, wall[i] / wire);
        std::printf("radio %2d  state %d  wall %.2f s  wire %.2f s  wall/wire %.3f  %s\n", i + 1, final_state[i],
                    wall[i], wire, wall[i] / wire, ok ? "holds the firmware and flash data" : "WRONG CONTENT");
    }
    std::printf("worst wall/wire %.3f   total wall %.2f s   cpu %.2f s   cpu/wall %.3f\n", worst, total_wall, cpu,
                cpu / total_wall);
    // Leaves the temporary folder before QTemporaryDir removes it at the end of main.
    QDir::setCurrent(QDir::tempPath());
    return all_ok ? 0 : 1;
}
