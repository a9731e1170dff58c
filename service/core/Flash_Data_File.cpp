/*
 * Turns flash data text into a packet plan. A Planner takes the lines in order, refuses a line
 * with a bad format, length, address range or order, or one that passes the data limit, and
 * appends each line's bytes to the last packet or starts a new one. Plan works on text already in
 * memory. Load reads the file in bounded blocks, cuts them into lines itself and feeds the same
 * Planner. Finish comes last and refuses a plan with no packets.
 */
#include "service/core/Flash_Data_File.h"

#include "image/Hex_Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace
{
QString Tr(const char *text) { return QCoreApplication::translate("Flash_Data_File", text); }

bool All_Hex(const QByteArray &line)
{
    for (char c : line)
        if (Hex_Digit_Value(QLatin1Char(c)) < 0)
            return false;
    return true;
}

Flash_Data_Plan Refused(const QString &fault)
{
    Flash_Data_Plan plan;
    plan.Fault = fault;
    return plan;
}

using Flash_Data_File::Max_Data_Bytes;
using Flash_Data_File::Packet_Bytes;

// Takes the file's lines one at a time; a refusal ends the reading at the line that caused it.
class Planner
{
public:
    bool Take(QByteArray line);
    void Skip_Blank() { ++Line_No; }
    Flash_Data_Plan Finish();
    Flash_Data_Plan Plan;

private:
    qint64 Next = -1;  // the address after the previous line
    int Line_No = 0;
};

// Returns false after a refusal; Plan then holds only the fault, because Refused builds a fresh
// plan.
bool Planner::Take(QByteArray line)
{
    ++Line_No;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        return true;
    // Fourteen digits is the shortest line: 8 of address, 4 of count and 2 for one byte.
    if (line.size() < 14 || !All_Hex(line)) {
        Plan = Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行格式错误！")).arg(Line_No));
        return false;
    }
    const qint64 address = line.left(8).toLongLong(nullptr, 16);
    const int count = line.mid(8, 4).toInt(nullptr, 16);
    // Example: a count of 0x0003 needs exactly 12 + 6 = 18 digits.
    if (count < 1 || count > Packet_Bytes || line.size() != 12 + 2 * count) {
        Plan = Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行长度与字节数不符！")).arg(Line_No));
        return false;
    }
    if (address + count > 0xFFFFFFFFLL) {
        Plan = Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行超出地址范围！")).arg(Line_No));
        return false;
    }
    // Next starts at -1, so the first line passes. An address equal to Next continues the previous
    // run; an overlapping one is refused.
    if (address < Next) {
        Plan = Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行地址未按升序排列！")).arg(Line_No));
        return false;
    }
    if (Plan.Bytes + count > Max_Data_Bytes) {
        Plan = Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件的数据超过 %1 字节，超出设备可容纳的上限！"))
                           .arg(Max_Data_Bytes));
        return false;
    }
    const QByteArray data = QByteArray::fromHex(line.mid(12));
    // A new packet starts on the first line, after a gap, or when the line would overflow the
    // packet. With 500 bytes held, a line of 20 bytes starts a new packet at its own address, so a
    // line is never split.
    if (Plan.Packets.isEmpty() || address != Next || Plan.Packets.last().Data.size() + count > Packet_Bytes)
        Plan.Packets.append({quint32(address), QByteArray()});
    Plan.Packets.last().Data += data;
    Plan.Bytes += count;
    Next = address + count;
    return true;
}

Flash_Data_Plan Planner::Finish()
{
    if (Plan.Packets.isEmpty())
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件中没有数据！")));
    Plan.Start = Plan.Packets.first().Address;
    // Next is one past the last byte of the last line, which is the highest one because the
    // addresses ascend.
    Plan.End = quint32(Next);
    return Plan;
}
}

namespace Flash_Data_File
{
Flash_Data_Plan Plan(const QByteArray &text)
{
    Planner planner;
    for (const QByteArray &line : text.split('\n'))
        if (!planner.Take(line))
            return planner.Plan;
    return planner.Finish();
}

Flash_Data_Plan Load(const QString &path)
{
    const QFileInfo info(path);
    // Only a path that exists and is not a file is refused here; a missing path fails at the open.
    if (!path.isEmpty() && info.exists() && !info.isFile())
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件不是常规文件！")));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件无法打开！")));
    if (file.size() > Max_File_Bytes)
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件大小为 %1 字节，超出上限 %2 字节！"))
                           .arg(file.size())
                           .arg(Max_File_Bytes));
    // Read in blocks and counted, whatever size the file reported (it may grow while it is
    // read): the last read reaches one byte past the limit at most, and that byte ends it.
    constexpr qint64 Block_Bytes = 64 * 1024;
    // No valid line is longer than this; a longer one is taken in pieces and refused at the first.
    constexpr qsizetype Longest_Line = 12 + 2 * Packet_Bytes + 2;
    Planner planner;
    QByteArray pending;  // the start of a line whose end has not been read yet
    qint64 total = 0;
    for (;;) {
        const QByteArray block = file.read(qMin(Block_Bytes, Max_File_Bytes + 1 - total));
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件无法读取！")));
            break;
        }
        total += block.size();
        if (total > Max_File_Bytes)
            return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件超过上限 %1 字节！")).arg(Max_File_Bytes));
        pending += block;
        qsizetype start = 0;
        // Each complete line is handed over; an empty line or a lone CR only advances the line
        // count.
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
            const qsizetype length = end - start;
            if (length == 0 || (length == 1 && pending.at(start) == '\r'))
                planner.Skip_Blank();
            else if (!planner.Take(pending.mid(start, length)))
                return planner.Plan;
        }
        pending.remove(0, start);
        // A piece of Longest_Line + 1 = 1039 bytes can never equal 12 + 2 * count, even with a CR
        // cut off, so Take refuses it and pending stays bounded.
        while (pending.size() > Longest_Line) {
            if (!planner.Take(pending.left(Longest_Line + 1)))
                return planner.Plan;
            pending.remove(0, Longest_Line + 1);
        }
    }
    // A last line without a newline is taken here.
    if (!pending.isEmpty() && !planner.Take(pending))
        return planner.Plan;
    return planner.Finish();
}

std::shared_ptr<const Flash_Data_Plan> Load_Shared(const QString &path)
{
    return std::make_shared<const Flash_Data_Plan>(Load(path));
}

int Percent(quint32 address, quint32 start, quint32 end, int start_share, int end_share)
{
    // An empty span gives the start share and avoids a division by zero.
    if (end <= start)
        return start_share;
    // Example: address 0x100 in 0x000..0x400 with shares 10..50 gives part 25, then 10 + 25 * 40 /
    // 100 = 20.
    const quint64 part = quint64(address - start) * 100 / (end - start);
    return start_share + int(part * quint64(end_share - start_share) / 100);
}
}
