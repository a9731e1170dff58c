#pragma once
// A named pipe in a folder, fed by a thread of its own: a file that reports no size and delivers
// what the writer gives it for as long as the reader goes on reading. Written() tells how much
// the reader took (plus at most what the pipe buffers): a reader that stops early leaves the
// writer with a broken pipe instead of the whole amount written.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class Pipe_Writer
{
public:
    // Feeds `total` bytes: `head` first, then `fill` (not empty) over and over, cut at total.
    Pipe_Writer(const QString &path, const QByteArray &head, const QByteArray &fill, qint64 total)
        : Path(QFile::encodeName(path))
    {
#ifdef Q_OS_UNIX
        std::signal(SIGPIPE, SIG_IGN);  // a reader that stops makes write() fail instead
        Made = !fill.isEmpty() && ::mkfifo(Path.constData(), 0600) == 0;
        if (Made)
            Thread = std::thread([this, head, fill, total] { Feed(head, fill, total); });
#else
        Q_UNUSED(head);
        Q_UNUSED(fill);
        Q_UNUSED(total);
#endif
    }
    ~Pipe_Writer()
    {
#ifdef Q_OS_UNIX
        if (Made) {
            // A writer still waiting for a reader is let go: it finds the pipe broken.
            const int fd = ::open(Path.constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
#endif
        if (Thread.joinable())
            Thread.join();
#ifdef Q_OS_UNIX
        if (Made)
            ::unlink(Path.constData());
#endif
    }
    Pipe_Writer(const Pipe_Writer &) = delete;
    Pipe_Writer &operator=(const Pipe_Writer &) = delete;

    bool Made = false;
    // After the reader closed the pipe: the bytes the writer got into it.
    qint64 Written()
    {
        if (Thread.joinable())
            Thread.join();
        return Count.load();
    }

private:
#ifdef Q_OS_UNIX
    void Feed(const QByteArray &head, const QByteArray &fill, qint64 total)
    {
        const int fd = ::open(Path.constData(), O_WRONLY);
        if (fd < 0)
            return;
        QByteArray block = head;
        qsizetype at = 0;
        while (Count.load() < total) {
            if (at == block.size()) {
                block.clear();
                while (block.size() < (1 << 20))
                    block += fill;
                at = 0;
            }
            const qint64 n = qMin<qint64>(block.size() - at, total - Count.load());
            const ssize_t wrote = ::write(fd, block.constData() + at, size_t(n));
            if (wrote <= 0)
                break;  // the reader is gone
            Count += wrote;
            at += qsizetype(wrote);
        }
        ::close(fd);
    }
#endif
    QByteArray Path;
    std::thread Thread;
    std::atomic<qint64> Count{0};
};
