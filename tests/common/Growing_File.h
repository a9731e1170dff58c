#pragma once
// A regular file that a thread of its own makes grow while it is read. Before any reader comes
// it holds `start` bytes (`head`, then `fill` over and over), few enough to pass a check of the
// size the file reports. Once a reader has opened it, the thread appends the rest, up to `total`
// bytes, never more than Lead bytes past the furthest point a reader has reached (its file
// position as /proc/self/fdinfo shows it). A reader that stops stops the growth: the file then
// holds no more than Lead and one block past where the reader stopped. A reader that takes
// whatever comes makes it grow to `total`.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_LINUX
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

class Growing_File
{
public:
    static constexpr qint64 Lead = qint64(4) << 20;
    static constexpr qint64 Block = qint64(1) << 20;

    Growing_File(const QString &path, const QByteArray &head, const QByteArray &fill, qint64 start, qint64 total)
        : Head(head), Fill(fill), Start(start), Total(total)
    {
        if (!fill.isEmpty())
            Fills = fill.repeated(qsizetype(Block / fill.size() + 2));
#ifdef Q_OS_LINUX
        Fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
        Made = Fd >= 0 && !fill.isEmpty() && start <= total && QFileInfo::exists(QStringLiteral("/proc/self/fdinfo"));
        Target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
        while (Made && Count.load() < start)
            Made = Append(qMin(Block, start - Count.load()));
        if (Made)
            Thread = std::thread([this] { Grow(); });
#else
        Q_UNUSED(path);
#endif
    }
    ~Growing_File()
    {
        Written();
#ifdef Q_OS_LINUX
        if (Fd >= 0)
            ::close(Fd);
#endif
    }
    Growing_File(const Growing_File &) = delete;
    Growing_File &operator=(const Growing_File &) = delete;

    bool Made = false;
    // Ends the growth (call it once the reader is done) and tells how many bytes the file holds.
    qint64 Written()
    {
        Stop = true;
        if (Thread.joinable())
            Thread.join();
        return Count.load();
    }

private:
#ifdef Q_OS_LINUX
    void Grow()
    {
        bool seen = false;
        while (!Stop.load()) {
            const qint64 at = Reader_Position();
            if (at < 0 && seen)
                return;  // the reader has closed the file
            seen = seen || at >= 0;
            const qint64 allowed = qMin(Total, qMax(at, Start) + Lead);
            if (!seen || Count.load() >= allowed)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            else if (!Append(qMin(Block, allowed - Count.load())))
                return;
        }
    }

    bool Append(qint64 n)
    {
        QByteArray bytes;
        bytes.reserve(qsizetype(n));
        qint64 at = Count.load();
        if (at < Head.size())
            bytes.append(Head.constData() + at, qsizetype(qMin(n, Head.size() - at)));
        at += bytes.size();
        while (bytes.size() < n) {
            const qsizetype from = qsizetype((at - Head.size()) % Fill.size());
            const qsizetype take = qsizetype(qMin(n - bytes.size(), qint64(Fills.size() - from)));
            bytes.append(Fills.constData() + from, take);
            at += take;
        }
        if (::write(Fd, bytes.constData(), size_t(n)) != ssize_t(n))
            return false;
        Count += n;
        return true;
    }

    // The furthest file position of the descriptors, other than the writer's, open on the file;
    // -1 when there are none.
    qint64 Reader_Position() const
    {
        qint64 furthest = -1;
        DIR *dir = ::opendir("/proc/self/fd");
        if (!dir)
            return furthest;
        while (const dirent *entry = ::readdir(dir)) {
            const int fd = std::atoi(entry->d_name);
            if (entry->d_name[0] == '.' || fd == Fd)
                continue;
            char link[PATH_MAX];
            const ssize_t length = ::readlink((QByteArray("/proc/self/fd/") + entry->d_name).constData(), link,
                                              sizeof link);
            if (length <= 0 || QByteArray(link, qsizetype(length)) != Target)
                continue;
            FILE *info = std::fopen((QByteArray("/proc/self/fdinfo/") + entry->d_name).constData(), "r");
            long long position = -1;
            if (info) {
                if (std::fscanf(info, "pos: %lld", &position) != 1)
                    position = -1;
                std::fclose(info);
            }
            furthest = qMax(furthest, qint64(position));
        }
        ::closedir(dir);
        return furthest;
    }

    int Fd = -1;
    QByteArray Target;
#endif
    QByteArray Head;
    QByteArray Fill;
    QByteArray Fills;  // the fill over and over, a block and one fill long at least
    qint64 Start;
    qint64 Total;
    std::thread Thread;
    std::atomic<bool> Stop{false};
    std::atomic<qint64> Count{0};
};
