/*
 * Simulates the radio on the master side of a pseudo-terminal. Read_Master drains the line and
 * splits the input at each FD byte. Handle_Request checks a frame, records it, takes the first
 * matching fault and either withholds the reply or asks Answer for one. Answer tries Extra_Answer,
 * then each peer, then the built-in commands, and applies the fault to whichever reply results.
 * Reply hands the bytes to the Writer thread, which is the only code that writes the master side;
 * it shares Bytes_Out and Last_Reply_End_Ns with the radio thread through atomics. Open must
 * succeed first, since without a writer every reply is dropped.
 */
#include "tools/sim_radio/Sim_Radio.h"
#include "tools/sim_radio/Sim_Bytes.h"

#include "link/core/Working_File_Range.h"

#include <QSocketNotifier>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{
qint64 Now_Ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void Sleep_Until_Ns(qint64 when)
{
    timespec ts;
    ts.tv_sec = when / 1000000000;
    ts.tv_nsec = when % 1000000000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// Nanoseconds that n bytes take on an 8N1 line.
qint64 Wire_Ns(qint64 bytes, int baud) { return baud > 0 ? bytes * 10 * 1000000000LL / baud : 0; }

}  // namespace

quint8 SimRadio::Lrc(const QByteArray &payload)
{
    quint8 sum = 0;
    for (char c : payload)
        sum += quint8(c);
    // The check byte is the two's complement of the byte sum, so payload plus LRC sums to 0 mod
    // 256. For example, payload 01 02 sums to 03, giving LRC FD.
    return quint8(-sum);
}

QByteArray SimRadio::Unstuff(const QByteArray &body)
{
    QByteArray out;
    for (int i = 0; i < body.size(); ++i) {
        const quint8 b = quint8(body.at(i));
        // Reverses Stuff: an FF escape is followed by a byte that gets 0x70 added, and every other
        // byte has 0x80 subtracted. A lone FF at the very end is taken as a plain byte.
        if (b == 0xFF && i + 1 < body.size())
            out.append(char(quint8(body.at(++i)) + 0x70));
        else
            out.append(char(b - 0x80));
    }
    return out;
}

namespace
{

void Put(QByteArray &frame, int pos, const QByteArray &field)
{
    // Bytes that would fall past the frame's end are dropped.
    for (int i = 0; i < field.size() && pos + i < frame.size(); ++i)
        frame[pos + i] = field.at(i);
}
}

// Writes queued replies to the master side, each not before its time and, when pacing, each
// chunk not before the moment its last byte would have left the wire.
struct SimRadio::Writer
{
    struct Item
    {
        QByteArray Bytes;
        qint64 Not_Before_Ns = 0;
        int Baud = 0;
    };

    // Members are initialized in declaration order and Thread is declared last, so the mutex,
    // queue and flag exist before Run starts.
    explicit Writer(int fd, std::atomic<qint64> &counter, std::atomic<qint64> &reply_end)
        : Fd(fd), Counter(counter), Reply_End(reply_end), Thread([this] { Run(); })
    {
    }
    ~Writer()
    {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            // Run returns as soon as Stopping is seen, so items still queued are discarded rather
            // than written.
            Stopping = true;
        }
        Wake.notify_all();
        Thread.join();
    }
    void Push(Item item)
    {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Queue.push_back(std::move(item));
        }
        Wake.notify_all();
    }

private:
    void Run()
    {
        prctl(PR_SET_TIMERSLACK, 1UL);  // wake as close to each chunk's time as the system allows
        qint64 line_free_ns = 0;
        for (;;) {
            Item item;
            {
                std::unique_lock<std::mutex> lock(Mutex);
                Wake.wait(lock, [this] { return Stopping || !Queue.empty(); });
                if (Stopping)
                    return;
                item = std::move(Queue.front());
                Queue.pop_front();
            }
            // An item starts at the latest of its own time, the end of the previous paced item on
            // the wire, and now, so items never overlap.
            const qint64 start = qMax(qMax(item.Not_Before_Ns, line_free_ns), Now_Ns());
            if (item.Baud <= 0) {
                Sleep_Until_Ns(start);
                Write_All(item.Bytes.constData(), item.Bytes.size());
                line_free_ns = Now_Ns();
                Reply_End = line_free_ns;
                continue;
            }
            constexpr int Chunk = 64;
            // Writes each 64-byte chunk when its last byte would have left the wire. At 9600 baud
            // the first chunk goes out about 66.7 ms after start.
            for (int sent = 0; sent < item.Bytes.size(); sent += Chunk) {
                const int len = qMin(Chunk, int(item.Bytes.size()) - sent);
                Sleep_Until_Ns(start + Wire_Ns(sent + len, item.Baud));
                Write_All(item.Bytes.constData() + sent, len);
            }
            line_free_ns = start + Wire_Ns(item.Bytes.size(), item.Baud);
            // Marks the moment the whole item was written; Read_Master turns this into the tool's
            // turnaround time.
            Reply_End = Now_Ns();
        }
    }
    void Write_All(const char *data, int len)
    {
        while (len > 0) {
            const ssize_t n = ::write(Fd, data, size_t(len));
            if (n > 0) {
                data += n;
                len -= int(n);
                Counter += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                // When the pty buffer is full, waits up to 100 ms for room and then tries again.
                pollfd p{Fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
            } else {
                return;  // the line is gone
            }
        }
    }

    int Fd;
    std::atomic<qint64> &Counter;
    std::atomic<qint64> &Reply_End;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<Item> Queue;
    bool Stopping = false;
    std::thread Thread;
};

SimRadio::SimRadio(QObject *parent)
    : QObject(parent)
{
}

SimRadio::~SimRadio()
{
    // Stops and joins the writer thread before closing the descriptor it writes to.
    Out.reset();
    if (Master_Fd >= 0)
        ::close(Master_Fd);
    if (Slave_Fd >= 0)
        ::close(Slave_Fd);
}

bool SimRadio::Open()
{
    Master_Fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master_Fd < 0 || grantpt(Master_Fd) != 0 || unlockpt(Master_Fd) != 0)
        return false;
    const char *name = ptsname(Master_Fd);
    if (!name)
        return false;
    Slave_Name = QString::fromLocal8Bit(name);
    Slave_Fd = ::open(name, O_RDWR | O_NOCTTY);
    if (Slave_Fd < 0)
        return false;
    termios tio;
    if (tcgetattr(Slave_Fd, &tio) == 0) {
        // Raw mode on the slave keeps the line discipline from changing or buffering bytes.
        cfmakeraw(&tio);
        tcsetattr(Slave_Fd, TCSANOW, &tio);
    }
    // Non-blocking, so the read loop in Read_Master ends when the line is drained.
    fcntl(Master_Fd, F_SETFL, fcntl(Master_Fd, F_GETFL) | O_NONBLOCK);
    Notifier = new QSocketNotifier(Master_Fd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &SimRadio::Read_Master);
    Out = std::make_unique<Writer>(Master_Fd, Bytes_Out, Last_Reply_End_Ns);
    return true;
}

void SimRadio::Set_Memory(quint32 base, const QByteArray &bytes)
{
    Memory_Base = base;
    Memory = bytes;
}

bool SimRadio::Load_Data_File(const QString &path, quint32 start, quint32 stop)
{
    const Working_File_Range range = Read_Working_File_Range(path, start, stop);
    if (!range.Opened)
        return false;
    // Stop is inclusive: start 0 and stop 0x1FFF load 0x2000 bytes.
    Set_Memory(start, range.Block(start, int(stop - start + 1)));
    return true;
}

QByteArray SimRadio::Memory_At(quint32 addr, int len) const
{
    QByteArray out(len, char(0xFF));
    for (int i = 0; i < len; ++i) {
        const qint64 offset = qint64(addr) + i - Memory_Base;
        if (offset >= 0 && offset < Memory.size())
            out[i] = Memory.at(int(offset));
    }
    return out;
}

int SimRadio::Request_Count(int command) const
{
    int n = 0;
    for (const QByteArray &request : Requests)
        n += (!request.isEmpty() && quint8(request.at(0)) == command) ? 1 : 0;
    return n;
}

QByteArray SimRadio::Stuff(const QByteArray &payload_with_lrc)
{
    QByteArray out;
    for (char c : payload_with_lrc) {
        // Adds 0x80 to each byte. Results of FA or above are escaped as FF followed by the value
        // minus F0. For example, 0x7D becomes FD, which is sent as FF 0D, so a frame's body never
        // holds an FD and Read_Master can split at FD.
        const quint8 v = quint8(quint8(c) + 0x80);
        if (v >= 0xFA) {
            out.append(char(0xFF));
            out.append(char(v - 0xF0));
        } else {
            out.append(char(v));
        }
    }
    return out;
}

QByteArray SimRadio::Build_Identification_Payload(const Identity &id)
{
    // Byte positions of the decoded frame; the payload starts at byte 4.
    const int m = id.Underscore ? int(id.Model.size()) : 7;
    int length = id.Frame_Length;
    // The full form is at least 88 bytes. For the 6-byte default model, m+83 gives 89 bytes and a
    // payload of 83.
    if (length == 0)
        length = qMax(88, m + 83);
    QByteArray frame(length, char(0x00));
    Put(frame, 4, id.Underscore ? id.Model : id.Model.leftJustified(7, ' ', true));
    frame[4 + m] = id.Underscore ? char(0x5F) : char(0x20);
    frame[5 + m] = char(0x01);
    frame[6 + m] = char(0x00);
    frame[7 + m] = char(id.Read_Protected ? 0x01 : 0x00);
    frame[8 + m] = char(id.Write_Protected ? 0x01 : 0x00);
    Put(frame, m + 9, id.Software_Version);
    // Shorter lengths keep only the fields up to the software version; Put clips any field that
    // would run past the end.
    if (length >= 88) {
        Put(frame, m + 18, id.Picture_Version);
        Put(frame, m + 21, id.Language_Version);
        Put(frame, m + 52, id.Hardware_Version);
        Put(frame, m + 61, id.Serial_Number);
    } else if (length >= 85) {
        Put(frame, m + 49, id.Hardware_Version);
        Put(frame, m + 58, id.Serial_Number);
    }
    // Bytes 0-3 are the marks and the command; the last two the check byte and FD.
    return frame.mid(4, length - 6);
}

void SimRadio::Read_Master()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(Master_Fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        Bytes_In += n;
        In_Buffer.append(chunk, int(n));
    }
    const qint64 now = Now_Ns();
    if (In_Buffer.contains(char(0xFD))) {
        // Each reply end is counted at most once, because exchange clears it. Every frame in this
        // batch shares the same arrival time.
        const qint64 reply_end = Last_Reply_End_Ns.exchange(0);
        if (reply_end > 0)
            Turnaround_Ns << now - reply_end;
    }
    for (int end = In_Buffer.indexOf(char(0xFD)); end >= 0; end = In_Buffer.indexOf(char(0xFD))) {
        const QByteArray frame = In_Buffer.left(end + 1);
        In_Buffer.remove(0, end + 1);
        Handle_Request(frame, now);
    }
}

const SimRadio::Fault *SimRadio::Take_Fault(quint8 command)
{
    for (Fault &fault : Faults) {
        // A fault with Times 0 is spent. Skip counts down only on matching requests. For example,
        // Command E6, Skip 2, Times 1 hits only the third E6 request. Times -1 is never counted
        // down.
        if (fault.Times == 0 || (fault.Command >= 0 && fault.Command != command))
            continue;
        if (fault.Skip > 0) {
            --fault.Skip;
            continue;
        }
        if (fault.Times > 0)
            --fault.Times;
        // Returns a copy, valid until the next call, because the fault in the list has already
        // been counted down.
        Applied = fault;
        return &Applied;
    }
    return nullptr;
}

void SimRadio::Handle_Request(const QByteArray &frame, qint64 received_ns)
{
    // The reply is held back by the wire time of the request, as if it had fully arrived on a
    // paced line.
    const qint64 not_before = received_ns + Wire_Ns(frame.size(), Baud);
    const bool marks_ok = frame.size() >= 7 && frame.startsWith(QByteArray::fromHex("FEFEEEEF"));
    const QByteArray body = marks_ok ? Unstuff(frame.mid(5, frame.size() - 6)) : QByteArray();
    // Frames with bad marks or a bad check byte get a fixed EE frame, and they are not recorded in
    // Requests.
    if (!marks_ok || Lrc(body.left(body.size() - 1)) != quint8(body.back())) {
        if (!Dead)
            Reply(QByteArray::fromHex("FEEFEEEE80FD"), not_before, nullptr);
        return;
    }
    const quint8 command = quint8(frame.at(4));
    const QByteArray payload = body.left(body.size() - 1);
    // Requests are recorded and announced even on a dead line.
    Requests.append(char(command) + payload);
    emit Request_Received(command);
    if (Dead)
        return;

    const Fault *fault = Take_Fault(command);
    if (fault && (fault->Kind == Silence || fault->Kind == Dead_Line)) {
        // Silence drops only this reply; Dead_Line also silences every later one until
        // Clear_Faults.
        Dead = fault->Kind == Dead_Line;
        return;
    }
    if (fault && fault->Kind == Hang_Up) {
        Dead = true;
        // Joins the writer before closing the descriptors. Afterwards Out is null, so Reply and
        // Send_Raw do nothing.
        Out.reset();
        Notifier->setEnabled(false);
        Notifier->deleteLater();
        Notifier = nullptr;
        ::close(Master_Fd);
        ::close(Slave_Fd);
        Master_Fd = Slave_Fd = -1;
        return;
    }
    if (fault && fault->Kind == Long_Garbage) {
        // Sends 20580 bytes with no FD, so the tool never sees the end of a frame.
        Reply(QByteArray(20480 + 100, char(0x11)), not_before, nullptr);
        return;
    }
    Reply(Answer(command, payload, fault), not_before, fault);
}

QByteArray SimRadio::Answer(quint8 command, const QByteArray &payload, const Fault *fault)
{
    quint8 reply = 0xEE;
    QByteArray out;
    // The first side that answers wins. A command that no side knows gets EE with an empty
    // payload.
    bool answered = Extra_Answer && Extra_Answer(command, payload, fault, reply, out);
    for (Peer *peer : qAsConst(Peers))
        if (!answered)
            answered = peer->Answer(command, payload, fault, reply, out);
    if (!answered) switch (command) {
    case 0xE0:
        reply = 0xE1;
        out = Build_Identification_Payload(Id);
        break;
    case 0xE2:
    case 0xE3:
        reply = command;
        break;
    case 0xE6: {
        quint32 addr = Read_Big_Endian(payload, 0, 4);
        int len = int(Read_Big_Endian(payload, 4, 2));
        // The shifted address is both reported and used for the data, so the block really comes
        // from elsewhere.
        if (fault && fault->Kind == Wrong_Address)
            addr += 0x100;
        if (fault && fault->Kind == Short_Block)
            len = qMax(0, len - 1);
        reply = 0xE4;
        out = Big_Endian(addr, 4) + Big_Endian(quint32(len), 2) + Memory_At(addr, len);
        break;
    }
    case 0xE4: {
        const quint32 addr = Read_Big_Endian(payload, 0, 4);
        const QByteArray data = payload.mid(6);
        for (int i = 0; i < data.size(); ++i) {
            // Bytes outside Memory are dropped, in line with Memory_At.
            const qint64 offset = qint64(addr) + i - Memory_Base;
            if (offset >= 0 && offset < Memory.size())
                Memory[int(offset)] = data.at(i);
        }
        reply = 0xE6;
        out = QByteArray("WF OK");
        if (Echo_Write_Ack)
            out += (fault && fault->Kind == Wrong_Address) ? Big_Endian(addr + 0x100, 4) + payload.mid(4, 2)
                                                           : payload.left(6);
        break;
    }
    case 0xE5:
        Completion_Text = payload;
        reply = 0xE5;
        break;
    case 0xE7: {
        const bool write = !payload.isEmpty() && payload.at(0) == 0x01;
        // Payload byte 0 equal to 01 selects the write password. The expected value is padded with
        // FF or cut to 8 bytes and compared with the rest of the payload.
        const QByteArray expected = (write ? Id.Write_Password : Id.Read_Password).leftJustified(8, char(0xFF), true);
        reply = 0xE7;
        if (payload.mid(1) != expected)
            out = "Password Error";
        else
            out = write ? "Write Password Right" : "Read Password Right";
        break;
    }
    default:
        break;
    }
    // These faults replace any answer, including those of the bootloader or peers.
    if (fault && fault->Kind == Error_Reply) {
        reply = 0xEE;
        out.clear();
    }
    if (fault && fault->Kind == Other_Command) {
        reply = quint8(fault->Other);
        out.clear();
    }
    // Bad_Lrc adds one to the check byte, which is computed before stuffing.
    const quint8 lrc = quint8(Lrc(out) + ((fault && fault->Kind == Bad_Lrc) ? 1 : 0));
    QByteArray frame = QByteArray::fromHex("FEEFEE") + char(reply) + Stuff(out + char(lrc)) + char(0xFD);
    if (fault && fault->Kind == Garbled)
        frame[1] = char(0xEA);
    if (fault && fault->Kind == Extra_Fe)
        frame.prepend(QByteArray::fromHex("FEFEFE"));
    return frame;
}

void SimRadio::Send_Raw(const QByteArray &bytes, int delay_ms)
{
    if (Out)
        Out->Push({bytes, Now_Ns() + qint64(delay_ms) * 1000000, Baud});
}

void SimRadio::Reply(QByteArray bytes, qint64 not_before_ns, const Fault *fault)
{
    if (!Out)
        return;
    if (fault && fault->Kind == Split_Reply && bytes.size() >= 3) {
        // Three chunks, each 15 ms after the previous one.
        const int third = int(bytes.size()) / 3;
        Out->Push({bytes.left(third), not_before_ns, Baud});
        Out->Push({bytes.mid(third, third), not_before_ns + 15000000, Baud});
        Out->Push({bytes.mid(2 * third), not_before_ns + 30000000, Baud});
        return;
    }
    Out->Push({bytes, not_before_ns, Baud});
}
