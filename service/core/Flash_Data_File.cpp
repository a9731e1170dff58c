#include "service/core/Flash_Data_File.h"

#include "image/Hex_Text.h"

#include <QCoreApplication>
#include <QFile>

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
}

namespace Flash_Data_File
{
Flash_Data_Plan Plan(const QByteArray &text)
{
    Flash_Data_Plan plan;
    qint64 next = -1;  // the address after the previous line
    int line_no = 0;
    for (QByteArray line : text.split('\n')) {
        ++line_no;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.size() < 14 || !All_Hex(line))
            return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行格式错误！")).arg(line_no));
        const qint64 address = line.left(8).toLongLong(nullptr, 16);
        const int count = line.mid(8, 4).toInt(nullptr, 16);
        if (count < 1 || count > Packet_Bytes || line.size() != 12 + 2 * count)
            return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行长度与字节数不符！")).arg(line_no));
        if (address + count > 0xFFFFFFFFLL)
            return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行超出地址范围！")).arg(line_no));
        if (address < next)
            return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件第 %1 行地址未按升序排列！")).arg(line_no));

        const QByteArray data = QByteArray::fromHex(line.mid(12));
        if (plan.Packets.isEmpty() || address != next
            || plan.Packets.last().Data.size() + count > Packet_Bytes)
            plan.Packets.append({quint32(address), QByteArray()});
        plan.Packets.last().Data += data;
        plan.Bytes += count;
        next = address + count;
    }
    if (plan.Packets.isEmpty())
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件中没有数据！")));
    plan.Start = plan.Packets.first().Address;
    plan.End = quint32(next);
    return plan;
}

Flash_Data_Plan Load(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Refused(Tr(QT_TRANSLATE_NOOP("Flash_Data_File", "数据文件无法打开！")));
    return Plan(file.readAll());
}

int Percent(quint32 address, quint32 start, quint32 end, int start_share, int end_share)
{
    if (end <= start)
        return start_share;
    const quint64 part = quint64(address - start) * 100 / (end - start);
    return start_share + int(part * quint64(end_share - start_share) / 100);
}
}
