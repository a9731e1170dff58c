// Firmware and flash data files in the batch update dialog, measured headless:
//
//   bench_firmware_file check <MB> [fir|dat] [grow]
//       a file of <MB> megabytes is chosen in the dialog; prints how long the choice took, the
//       longest time the window's event loop stood still meanwhile, what the dialog said, and
//       the process's peak memory. With "grow" the file holds half of that when it is chosen
//       and a thread of its own appends the rest meanwhile, as fast as it can, stopping once the
//       choice has ended: a file that grows while it is read; prints how much it held by then.
//   bench_firmware_file workers <MB>
//       an authentic firmware file of <MB> megabytes is chosen and automatic update started on
//       sixteen cable ports whose radios never announce themselves; once every worker has
//       checked the file and waits for its radio, prints the process's memory.
//
// The peak printed leaves out the making of the test file; /usr/bin/time -v gives the whole
// process's maximum resident set size.
#include "tools/common/Bench_Service_Secrets.h"
#include "image/Sys_Config.h"
#include "link/core/Serial_Port_Source.h"
#include "service/Batch_Update_Dialog.h"
#include "service/core/Batch_Update_Process.h"
#include "service/core/Boot_Link.h"
#include "service/core/Firmware_File.h"
#include "widgets/User_Asker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace
{

// The process's memory in kB as /proc tells it: "VmHWM" (peak) or "VmRSS" (now).
long Proc_Kb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

class Bench_Asker : public User_Asker
{
public:
    QString Path;
    QStringList Said;
    QMessageBox::StandardButton Message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        Said.append(title + QStringLiteral(" ") + text);
        return QMessageBox::Ok;
    }
    QString Open_File_Name(QWidget *, const QString &, const QString &, const QString &) override { return Path; }
};

// Sixteen cable ports that open and never answer: every worker waits for its radio.
class Silent_Link : public Boot_Link
{
public:
    bool Open(const QString &, qint32) override { return true; }
    void Close() override {}
    void Send_Frame(const QString &, bool) override {}
    void Resend_Last_Frame() override {}
    void Restart_Receive() override {}
};
class Silent_Factory : public Boot_Link::Factory
{
public:
    Boot_Link *Make() override { return new Silent_Link; }
};
class Bench_Ports : public Serial_Port_Source
{
public:
    QList<Serial_Port_Description> Available_Ports() const override
    {
        QList<Serial_Port_Description> ports;
        for (int i = 1; i <= 16; ++i) {
            Serial_Port_Description port;
            port.Port_Name = QStringLiteral("COM%1").arg(i + 2);
            port.Has_Vendor_Identifier = port.Has_Product_Identifier = true;
            port.Vendor_Identifier = 0x2E3C;
            port.Product_Identifier = 0x9900;
            ports.append(port);
        }
        return ports;
    }
};

// From here on the peak counts only what the dialog and the workers take, not the making of the
// test files.
void Reset_Peak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Random bytes, or valid data-file lines of 32 bytes in ascending order, written a block at a
// time; each call goes on where the previous one stopped.
class Random_Writer
{
public:
    Random_Writer(const QString &path, bool data_file)
        : File(path), Data_File(data_file)
    {
        File.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Writes until the file holds `bytes` (a data file up to a block more) or `stop` is set.
    void Write_Up_To(qint64 bytes, const std::atomic<bool> &stop)
    {
        while (Done < bytes && !stop.load() && File.isOpen()) {
            QByteArray text;
            if (Data_File) {
                while (text.size() < Block) {
                    QByteArray line(32, Qt::Uninitialized);
                    for (char &c : line)
                        c = char(Rng.bounded(256));
                    text += QByteArray::number(Address, 16).rightJustified(8, '0').toUpper() + "0020"
                        + line.toHex().toUpper() + '\n';
                    Address += 32;
                }
            } else {
                text.resize(qsizetype(qMin<qint64>(Block, bytes - Done)));
                QList<quint32> words(text.size() / 4 + 1);
                Rng.fillRange(words.data(), words.size());
                std::memcpy(text.data(), words.constData(), size_t(text.size()));
            }
            if (File.write(text) != text.size())
                return;
            Done += text.size();
        }
    }
    qint64 Written() const { return Done.load(); }

private:
    static constexpr qsizetype Block = 1 << 20;
    QFile File;
    bool Data_File;
    QRandomGenerator Rng{42};
    qint64 Address = 0x8000;
    std::atomic<qint64> Done{0};
};

void Write_Authentic_Firmware(const QString &path, qint64 body_bytes)
{
    QByteArray body(int(body_bytes), Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &c : body)
        c = char(rng.bounded(256));
    body.replace(8, 8, "1.03.00 ");
    body.replace(16, 16, QByteArray(16, char(0xFF)));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Bench_Auth_Tag(body));
    file.write(body);
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args[1] != QLatin1String("check") && args[1] != QLatin1String("workers"))) {
        std::fprintf(stderr, "usage: bench_firmware_file check <MB> [fir|dat] [grow] | workers <MB>\n");
        return 2;
    }
    const qint64 bytes = qint64(args[2].toDouble() * 1024 * 1024);
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("Config"));
    {
        QSettings ini(folder.filePath("Config/SYS_CONFIG.ini"), QSettings::IniFormat);
        Write_Bench_Service_Secrets(ini);
    }
    QDir::setCurrent(folder.path());
    Bench_Asker asker;
    User_Asker::Install(&asker);

    if (args[1] == QLatin1String("check")) {
        const bool data_file = args.size() > 3 && args[3] == QLatin1String("dat");
        const bool grow = args.size() > 4 && args[4] == QLatin1String("grow");
        asker.Path = folder.filePath(data_file ? "big.Dat" : "big.Fir");
        Random_Writer writer(asker.Path, data_file);
        std::atomic<bool> chosen{false};
        writer.Write_Up_To(grow ? bytes / 2 : bytes, chosen);
        const qint64 held_at_start = writer.Written();
        std::thread grower;
        if (grow)
            grower = std::thread([&] { writer.Write_Up_To(bytes, chosen); });
        Reset_Peak();
        const long rss_before = Proc_Kb("VmRSS:");
        auto *dialog = new Batch_Update_Dialog;
        // The window's event loop: the longest pause between two ticks of a 5 ms timer.
        QElapsedTimer since_tick;
        qint64 longest_gap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest_gap = qMax(longest_gap, since_tick.elapsed());
            since_tick.restart();
        });
        tick.start(5);
        QElapsedTimer clock;
        QTimer::singleShot(0, dialog, [&] {
            since_tick.start();
            clock.start();
            QMetaObject::invokeMethod(dialog, data_file ? "on_pushButton_7_clicked" : "on_pushButton_5_clicked");
            chosen = true;
            longest_gap = qMax(longest_gap, since_tick.elapsed());
            app.quit();
        });
        app.exec();
        const qint64 ms = clock.elapsed();
        const QString shown = dialog->findChild<QLineEdit *>(data_file ? "lineEdit_2" : "lineEdit_1")->text();
        std::printf("%s file of %.1f MB: choice took %lld ms, event loop stood still up to %lld ms\n",
                    data_file ? "flash data" : "firmware", bytes / 1048576.0, ms, longest_gap);
        std::printf("  accepted: %s   said: %s\n", shown.isEmpty() ? "no" : "yes",
                    qPrintable(asker.Said.join(QStringLiteral(" | "))));
        std::printf("  memory: %ld kB before, peak %ld kB\n", rss_before, Proc_Kb("VmHWM:"));
        if (grower.joinable()) {
            grower.join();
            std::printf("  the file grew from %.1f MB to %.1f MB while it was chosen\n", held_at_start / 1048576.0,
                        writer.Written() / 1048576.0);
        }
        delete dialog;
        return 0;
    }

    asker.Path = folder.filePath("fw.Fir");
    Write_Authentic_Firmware(asker.Path, bytes - 16);
    Reset_Peak();
    Silent_Factory factory;
    Boot_Link::Install(&factory);
    Bench_Ports ports;
    Serial_Port_Source::Install(&ports);
    const long rss_before = Proc_Kb("VmRSS:");
    auto *dialog = new Batch_Update_Dialog;
    QMetaObject::invokeMethod(dialog, "on_pushButton_5_clicked");
    if (dialog->findChild<QLineEdit *>("lineEdit_1")->text().isEmpty()) {
        std::fprintf(stderr, "the firmware file was refused: %s\n", qPrintable(asker.Said.join(QStringLiteral(" | "))));
        return 1;
    }
    const long rss_chosen = Proc_Kb("VmRSS:");
    QMetaObject::invokeMethod(dialog, "on_pushButton_3_clicked");
    QMetaObject::invokeMethod(dialog, "timer_ComList_Check_UpDate");  // the first tick sees the ports
    QMetaObject::invokeMethod(dialog, "timer_ComList_Check_UpDate");
    int waiting = 0;
    for (int i = 0; i < Batch_Update_Dialog::Slot_Count; ++i) {
        Batch_Update_Process *worker = dialog->Slot(i).Worker;
        if (!worker)
            continue;
        QObject::connect(worker, &Batch_Update_Process::Batch_Update_Report_Signal, &app,
                         [&](QString, char type, QString text) {
                             if (type == Batch_Update_Process::Type_Normal && text == QStringLiteral("设备连接中...")
                                 && ++waiting == Batch_Update_Dialog::Slot_Count)
                                 app.quit();
                         });
    }
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("firmware file of %.1f MB, %d of 16 workers checked it and wait for their radios after %lld ms\n",
                bytes / 1048576.0, waiting, clock.elapsed());
    std::printf("  memory: %ld kB before the dialog, %ld kB with the file chosen, %ld kB now, peak %ld kB\n",
                rss_before, rss_chosen, Proc_Kb("VmRSS:"), Proc_Kb("VmHWM:"));
    QMetaObject::invokeMethod(dialog, "on_pushButton_4_clicked");
    delete dialog;
    Boot_Link::Install(nullptr);
    Serial_Port_Source::Install(nullptr);
    return waiting == Batch_Update_Dialog::Slot_Count ? 0 : 1;
}
