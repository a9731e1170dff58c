#pragma once
// A named pipe that nothing writes to: opening it to read waits for a writer. Should a reader
// still wait once `release_ms` have passed, a guard thread comes as that writer and leaves at
// once, so that the reader gets an empty file instead of holding the test for ever; Released()
// tells whether it had to.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class Idle_Fifo
{
public:
    Idle_Fifo(const QString &path, int release_ms)
        : Path(QFile::encodeName(path))
    {
#ifdef Q_OS_UNIX
        Made = ::mkfifo(Path.constData(), 0600) == 0;
        if (Made)
            Guard = std::thread([this, release_ms] { Watch(release_ms); });
#else
        Q_UNUSED(release_ms);
#endif
    }
    ~Idle_Fifo()
    {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Stop = true;
        }
        Woken.notify_all();
        if (Guard.joinable())
            Guard.join();
#ifdef Q_OS_UNIX
        if (Made)
            ::unlink(Path.constData());
#endif
    }
    Idle_Fifo(const Idle_Fifo &) = delete;
    Idle_Fifo &operator=(const Idle_Fifo &) = delete;

    bool Made = false;
    bool Released() const { return Was_Released.load(); }

private:
#ifdef Q_OS_UNIX
    void Watch(int release_ms)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        if (Woken.wait_for(lock, std::chrono::milliseconds(release_ms), [this] { return Stop; }))
            return;
        // Without a reader the open fails at once (ENXIO): try again until one comes or the
        // test ends.
        while (!Stop) {
            const int fd = ::open(Path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                Was_Released = true;
                return;
            }
            Woken.wait_for(lock, std::chrono::milliseconds(10), [this] { return Stop; });
        }
    }
#endif
    QByteArray Path;
    std::thread Guard;
    std::mutex Mutex;
    std::condition_variable Woken;
    bool Stop = false;
    std::atomic<bool> Was_Released{false};
};
