/*
 * Reads a data file's record lines and keeps each line's carried bytes, clipped to [start, stop],
 * in a map keyed by first address. First_Gap and Block answer coverage and content questions over
 * that map.
 */
#include "link/core/Working_File_Range.h"

#include "image/Data_File_Line.h"

#include <QFile>
#include <QList>

qint64 Working_File_Range::First_Gap() const
{
    // next is the first address not yet covered. Lines come in address order, and qMax keeps an
    // overlapping shorter line from moving it back. Example: with Start 0 and lines at 0 (16
    // bytes) and 20, next becomes 16, and the line at 20 returns 16.
    qint64 next = Start;
    for (auto it = Lines.cbegin(); it != Lines.cend(); ++it) {
        if (it.key() > next)
            return next;
        next = qMax(next, it.key() + it.value().size());
    }
    // When no line is left, coverage is complete only if next has passed Stop. An empty range
    // (Start greater than Stop) yields -1 at once.
    return next <= Stop ? next : -1;
}

QByteArray Working_File_Range::Block(qint64 addr, int len) const
{
    QByteArray out(len, char(0xFF));
    // Searching from Longest_Line before addr finds lines that start earlier but reach into the
    // block. Lines starting further back are too short to reach addr.
    for (auto it = Lines.lowerBound(addr - Longest_Line); it != Lines.cend() && it.key() < addr + len; ++it) {
        const qint64 from = qMax(addr, it.key());
        const qint64 to = qMin(addr + len, it.key() + it.value().size());
        for (qint64 a = from; a < to; ++a)
            out[int(a - addr)] = it.value().at(int(a - it.key()));
    }
    return out;
}

Working_File_Range Read_Working_File_Range(const QString &path, qint64 start, qint64 stop)
{
    QFile file(path);
    // An unreadable file leaves Opened false, so Complete() is false however empty the range is.
    if (!file.open(QIODevice::ReadOnly)) {
        Working_File_Range range;
        range.Start = start;
        range.Stop = stop;
        return range;
    }
    return Parse_Working_File_Range(file.readAll(), start, stop);
}

Working_File_Range Parse_Working_File_Range(const QByteArray &text, qint64 start, qint64 stop)
{
    Working_File_Range range;
    range.Opened = true;
    range.Start = start;
    range.Stop = stop;

    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &bytes : lines) {
        const QString line = QString::fromLatin1(bytes.trimmed());
        const Data_File_Line::Line_Fields f = Data_File_Line::Parse_Line(line);
        const qint64 addr = f.Addr;
        const int count = f.Count;
        // Drops incomplete or empty lines and lines wholly outside the range. A line ending
        // exactly at start has addr + count == start.
        if (!f.Complete || count <= 0 || addr + count <= start || addr > stop)
            continue;
        // A line holds only the bytes it really carries: a short line, or one with a digit that
        // is not hex, ends where its good data end and leaves the rest uncovered.
        QByteArray data = Data_File_Line::Carried_Bytes(line, f);
        // Cut to the range.
        qint64 first = addr;
        if (first < start) {
            // qMin covers a line whose carried bytes end before start.
            data.remove(0, int(qMin<qint64>(start - first, data.size())));
            first = start;
        }
        // Example: with stop 0x0FFF, a 16-byte line at 0x0FF8 keeps 8 bytes.
        if (first + data.size() > stop + 1)
            data.truncate(int(stop + 1 - first));
        if (data.isEmpty())
            continue;
        // The clipped length bounds Block's search window. A later line with the same first
        // address replaces an earlier one.
        range.Longest_Line = qMax(range.Longest_Line, int(data.size()));
        range.Lines.insert(first, data);
    }
    return range;
}
