// Data files of any content: load, index, read, patch in place, write blocks, save and load
// again. Besides crashes and sanitizer reports it checks that a patched byte reads back as
// written and that a save keeps every readable byte where it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"

namespace
{
// Made once in LLVMFuzzerInitialize; every run writes in.PF and out.PF inside it, over the
// previous run's files.
QTemporaryDir *Work_Dir = nullptr;

// Aborts so the fuzzer keeps the input as a crash; a passing check prints nothing.
void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_data_file: check failed: %s\n", what);
        std::abort();
    }
}

// True when pair i (characters 2i and 2i+1) exists and both are digits or the letters A to F in
// either case. Example "A1Zz": pair 0 is true, pair 1 false, and pair 2 lies past the end.
bool Is_Hex_Pair(const QString &hex, int i)
{
    auto isHex = [](QChar c) { return c.isDigit() || (c.toUpper() >= 'A' && c.toUpper() <= 'F' && c.unicode() < 128); };
    return i * 2 + 1 < hex.size() && isHex(hex[2 * i]) && isHex(hex[2 * i + 1]);
}

// The bisection must find every record that holds bytes at its own start.
void Check_Records_Findable(const DATA_FILE_READ_WRITE &image)
{
    // The count is parsed here on its own, as exactly four ASCII hex digits, not through
    // Parse_Line; records covering no byte are not checked.
    for (int i = 0; i < image.Addr_Index.size(); ++i) {
        const Addr_Index_Entry &e = image.Addr_Index[i];
        int end = image.Ram_Data.indexOf(QLatin1Char('\n'), e.Line_Offset);
        if (end < 0)
            end = image.Ram_Data.size();
        QString line = image.Ram_Data.mid(e.Line_Offset, end - e.Line_Offset);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        bool ok = false;
        const int count = line.mid(8, 4).toInt(&ok, 16);
        const QString count_field = line.mid(8, 4);
        const bool plain = count_field.size() == 4 && std::all_of(count_field.begin(), count_field.end(), [](QChar c) {
            return c.unicode() < 128 && std::isxdigit(c.unicode());
        });
        // Example "0000100000041234": count 4 but two pairs, so the minimum is 2 and the record
        // must be found at 0x1000.
        if (ok && plain && std::min<qsizetype>(count, (line.size() - 12) / 2) > 0)
            Check(image.Find_Addr_Record(e.Start_Addr) == i, "every record findable");
    }
}

void Check_Index_Ordered(const DATA_FILE_READ_WRITE &image)
{
    Check_Records_Findable(image);
    // Equal start addresses pass; only a descent fails, after every record's address and first 24
    // characters are printed.
    for (int i = 1; i < image.Addr_Index.size(); ++i)
        if (image.Addr_Index[i - 1].Start_Addr > image.Addr_Index[i].Start_Addr) {
            for (const Addr_Index_Entry &e : image.Addr_Index)
                std::fprintf(stderr, "record %08X: %s\n", unsigned(e.Start_Addr),
                             qPrintable(image.Ram_Data.mid(e.Line_Offset, 24)));
            Check(false, "index in address order");
        }
}

// Addresses near the blocks the image knows, or anywhere.
int Pick_Addr(FuzzedDataProvider &in)
{
    static const int bases[] = {Memory_Map::Channel_Records_Default.Addr, Memory_Map::Channel_Present_Bitmap.Addr, Memory_Map::General_Settings_Block.Addr, Memory_Map::Layout_Header.Addr, Memory_Map::Zone_CH_List_Table.Addr, Memory_Map::Scan_CH_List_Table.Addr, Memory_Map::Layout_V1::Scan_Link_Words.Addr,
                                Memory_Map::Channel_Zone_Flags.Addr, Memory_Map::Channel_Scan_List_Flags.Addr, Memory_Map::Zone_Name_Table.Addr, Memory_Map::Scan_Edge_Block.Addr, 0x20FF0, 0x7FFFFFF0};
    // One consumed bool chooses between any int, negative ones included, and a known block base
    // shifted by -64 to 64.
    if (in.ConsumeBool())
        return in.ConsumeIntegral<int>();
    const int base = bases[in.ConsumeIntegralInRange<int>(0, int(std::size(bases)) - 1)];
    // The upper bound keeps the sum within int: for base 0x7FFFFFF0, INT_MAX - base is 15, so
    // offsets run -64 to 15.
    return base + in.ConsumeIntegralInRange<int>(-64, std::min(64, INT_MAX - base));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Static, so one application object lives for the whole process.
    static QCoreApplication app(*argc, *argv);
    // Drops all Qt log output, so the image's warnings do not fill the fuzzer's log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // A memory file system keeps the saves' syncs to disk from setting the pace.
    const bool shm = QDir("/dev/shm").exists();
    Work_Dir = shm ? new QTemporaryDir("/dev/shm/fuzz_data_file-XXXXXX") : new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Operations come from the front of the input and the remaining bytes become the file.
    const int ops = in.ConsumeIntegralInRange<int>(0, 8);
    struct Op { int Kind; int Addr; int Count; std::string Text; };
    std::vector<Op> list;
    for (int i = 0; i < ops; ++i) {
        Op op;
        op.Kind = in.ConsumeIntegralInRange<int>(0, 3);
        op.Addr = Pick_Addr(in);
        // Counts from -2 reach the zero and negative paths of the reads.
        op.Count = in.ConsumeIntegralInRange<int>(-2, 300);
        op.Text = in.ConsumeRandomLengthString(64);
        list.push_back(op);
    }
    const std::string file = in.ConsumeRemainingBytesAsString();

    const QString path = Work_Dir->filePath("in.PF");
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly), "write input file");
        f.write(file.data(), qint64(file.size()));
    }
    // The operations run whether or not the load succeeded; each one goes through
    // Ensure_Addr_Index_Ready.
    DATA_FILE_READ_WRITE image(path);
    const bool loaded = image.Read_All_File_Data_To_Ram(path);
    if (loaded)
        Check_Index_Ordered(image);

    // With FUZZ_DATA_FILE_TRACE set, the file and the decoded operations are printed.
    if (qEnvironmentVariableIsSet("FUZZ_DATA_FILE_TRACE")) {
        std::fprintf(stderr, "file: %s\n", file.c_str());
        for (const Op &op : list)
            std::fprintf(stderr, "op %d addr %X count %d text %s\n", op.Kind, op.Addr, op.Count, op.Text.c_str());
    }
    for (const Op &op : list) {
        const QString text = QString::fromUtf8(op.Text.data(), int(op.Text.size()));
        switch (op.Kind) {
        case 0: {
            // Read_String stops at the first uncovered byte, so it may give fewer digits than
            // asked, never more; Read_Bytes pads to exactly max(count, 0) bytes.
            const QString hex = Read_String_From_Ram_File(&image, op.Addr, op.Count);
            Check(hex.size() <= 2 * std::max(op.Count, 0), "read no longer than asked");
            Check(Read_Bytes_From_Ram_File(&image, op.Addr, op.Count).size() == std::max(op.Count, 0), "read length");
            break;
        }
        case 1:
            // Only a successful write is checked; text.size() / 2 whole pairs were written and an
            // odd last character is ignored.
            if (image.Write_String_To_Ram_File(op.Addr, text)) {
                const int bytes = int(text.size() / 2);
                const QString back = Read_String_From_Ram_File(&image, op.Addr, bytes);
                // Compared as text, so digits read back in the case they were written, since the
                // write copies characters as given.
                Check(back == text.left(2 * bytes), "patched bytes read back as written");
            }
            break;
        case 2: {
            const QByteArray bytes = QByteArray::fromStdString(op.Text);
            if (image.Write_Block_To_Ram(op.Addr, bytes)) {
                // A block write rebuilds the text, so order is checked again.
                Check(Read_Bytes_From_Ram_File(&image, op.Addr, int(bytes.size())) == bytes, "block reads back");
                Check_Index_Ordered(image);
            }
            break;
        }
        default:
            // The version is read and discarded; only crashes and sanitizer reports count here.
            image.Get_Ram_Layout_Version();
            break;
        }
    }

    const QString saved = Work_Dir->filePath("out.PF");
    // A failed save or reload ends the run unchecked; the save normalises the layout first, which
    // may change the first image too.
    if (!Write_All_Ram_Data_to_File(&image, saved))
        return 0;
    DATA_FILE_READ_WRITE again(saved);
    if (!again.Read_All_File_Data_To_Ram(saved))
        return 0;
    Check_Index_Ordered(again);
    // Every byte that read as a hex pair before the save reads the same after it (the
    // per-channel link flags may be imported on the second load, so they are left out).
    for (const Addr_Index_Entry &e : image.Addr_Index) {
        // Only the first 64 bytes from each record start are compared, read from the first image
        // after its own save-time normalisation.
        const QString before = Read_String_From_Ram_File(&image, e.Start_Addr, 64);
        const QByteArray after = Read_Bytes_From_Ram_File(&again, e.Start_Addr, 64);
        for (int i = 0; i < before.size() / 2; ++i) {
            const int addr = e.Start_Addr + i;
            if (!Is_Hex_Pair(before, i) || (addr >= Memory_Map::Channel_Zone_Flags.Addr && addr < Memory_Map::Zone_Name_Table.Addr))
                continue;
            // after[i] is the reloaded byte; the pair from before is parsed as hex to the same
            // value.
            Check(quint8(after[i]) == before.mid(2 * i, 2).toUInt(nullptr, 16), "save keeps bytes in place");
        }
    }
    return 0;
}
