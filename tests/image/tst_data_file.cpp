// The radio image: record lines, reads and in-place writes by address, block writes, loading
// and saving data files, and the layout version 2 with its migration.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"

namespace
{
// Upper-case hex of value, left-padded with zeros to width; a value needing more digits is not
// cut, so Hex(0x1F3, 2) gives "1F3" and Hex(0x1F3, 8) gives "000001F3".
QString Hex(quint32 value, int width) { return QString::number(value, 16).toUpper().rightJustified(width, '0'); }

// One record line: address, count, data digits (the count is taken from the data unless given).
QString Rec(quint32 addr, const QString &data, int count = -1, const char *end = "\n")
{
    // The address takes eight hex digits and the count four, so Rec(0x100, "AABB") gives
    // "000001000002AABB\n". An explicit count lets a test claim more or fewer bytes than the data
    // holds, and end can be CRLF or nothing. An odd digit count rounds the default count down.
    return Hex(addr, 8) + Hex(count < 0 ? data.size() / 2 : count, 4) + data + QLatin1String(end);
}

// Hex digits for bytes consecutive byte values starting at first; the quint8 cast wraps past FF,
// so Digits(3, 0xFE) gives "FEFF00", and Digits(8, 8) is "08090A0B0C0D0E0F", the upper half of
// Digits(16).
QString Digits(int bytes, int first = 0)
{
    QString s;
    for (int i = 0; i < bytes; ++i)
        s += Hex(quint8(first + i), 2);
    return s;
}

QByteArray Bytes(const char *hex) { return QByteArray::fromHex(hex); }

QByteArray Read_File(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a failed save and an empty save
    // compare alike.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write_File(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // QVERIFY returns from this helper only: a failed open marks the test failed, but the calling
    // test function keeps running.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// An image on a text, indexed without a load (so no layout migration runs).
struct Text_Image
{
    // Built with an empty path, so nothing is loaded from disk and the text is the only content.
    DATA_FILE_READ_WRITE Image{QString()};
    explicit Text_Image(const QString &text)
    {
        // Assigning Ram_Data directly does not refresh the index, so it is prepared right after;
        // cases that later replace Ram_Data call Build_Addr_Index themselves for the same reason.
        Image.Ram_Data = text;
        // Per the scan-edge cases, this can also rewrite the text: a default scan-edge record is
        // inserted in address order and a missing final line end is added, so Ram_Data afterwards
        // may differ from text.
        Ensure_Addr_Index_Ready(&Image);
    }
    // Hex digits of the consecutive held bytes from addr; the string stops at the first byte no
    // record holds, so it can be shorter than 2*count.
    QString Read(int addr, int count) { return Read_String_From_Ram_File(&Image, addr, count); }
};

// 32 bytes: ten fixed bytes, then 22 bytes of FF, the size the loading cases read back at
// Layout_Header.Addr.
QByteArray Header_V2() { return Bytes("52434647" "0200" "FFFF" "2000") + QByteArray(22, char(0xFF)); }
}  // namespace

// Each private slot is one test case; every file goes into Dir, a temporary folder removed with
// the test object, and saveIsAtomic lists every file there, so each file a case writes is named
// *.PF.
class Tst_Data_File : public QObject
{
    Q_OBJECT
    QTemporaryDir Dir;

    QString Path(const QString &name) const { return Dir.filePath(name); }

private slots:
    // Records parse the same whatever the line end: an LF image and a CRLF image holding the same
    // 16 bytes read back alike.
    void lineEndsAndInvalidLines()
    {
        const QString data = Digits(16, 0x40);
        Text_Image lf(Rec(Memory_Map::General_Settings_Block.Addr, data));
        Text_Image crlf(Rec(Memory_Map::General_Settings_Block.Addr, data, -1, "\r\n") + Rec((Memory_Map::General_Settings_Block.Addr + 0x10), "AABB", -1, "\r\n"));
        // The CRLF image has AABB right after the 16 bytes 40..4F, so 4 bytes from offset 0xE give
        // 4E 4F, then AA BB.
        QCOMPARE(crlf.Read(Memory_Map::General_Settings_Block.Addr, 16), data);
        QCOMPARE(lf.Read(Memory_Map::General_Settings_Block.Addr, 16), data);
        // The CR is not data: the read runs on into the next record.
        QCOMPARE(crlf.Read((Memory_Map::General_Settings_Block.Addr + 0xE), 4), QString("4E4FAABB"));

        // One junk line per failure: an 11-character line, a blank line, a non-hex address, a line
        // at 0x80000000, a non-hex count xyzw and a record claiming zero bytes.
        const QString junk = QString("00015000001\n") + "\n" + "zz0150000004AABBCCDD\n" + "800000000002AABB\n"
            + "00016000xyzwAABB\n" + Rec((Memory_Map::Dtmf_Block.Addr + 0x100), "", 0);
        Text_Image img(junk + Rec((Memory_Map::Dtmf_Block.Addr + 0x200), "11223344"));
        // Indexed: the count-not-hex line, the zero-count line, the good line, the scan-edge block.
        QCOMPARE(img.Image.Addr_Index.size(), 4);
        // The xyzw line sits at 00016000, where the checks expect the Dtmf block to start: it is
        // found as a record, but it yields no bytes, so even a one-byte read comes back empty.
        QVERIFY(img.Image.Has_Record_At(Memory_Map::Dtmf_Block.Addr));
        QCOMPARE(img.Read(Memory_Map::Dtmf_Block.Addr, 1), QString());
        // The zero-count record at 00016100 counts toward the index size above, yet
        // Find_Addr_Record reports -1 for its address.
        QCOMPARE(img.Image.Find_Addr_Record((Memory_Map::Dtmf_Block.Addr + 0x100)), -1);
        QCOMPARE(img.Read((Memory_Map::Dtmf_Block.Addr + 0x200), 4), QString("11223344"));

        // A save writes LF only and skips everything that is not a complete record with bytes.
        img.Image.Ram_Data = junk + Rec((Memory_Map::Dtmf_Block.Addr + 0x200), "11223344", -1, "\r\n") + Header_Line();
        // Ram_Data was replaced wholesale, so the index is rebuilt by hand before the save; the
        // good record now ends in CRLF and a header line is appended.
        img.Image.Build_Addr_Index();
        QVERIFY(Write_All_Ram_Data_to_File(&img.Image, Path("lines.PF")));
        const QByteArray saved = Read_File(Path("lines.PF"));
        QVERIFY(!saved.contains('\r'));
        QVERIFY(saved.startsWith(Rec((Memory_Map::Dtmf_Block.Addr + 0x200), "11223344").toLatin1()));
        QVERIFY(!saved.contains("xyzw"));
        // 00016100 is the zero-count record's address text: a record with no bytes is not written.
        QVERIFY(!saved.contains("00016100"));
    }

    // A read crosses into the next record only when it starts exactly where the previous one ends:
    // 24 bytes from +8 give 08..0F from the first record, then 80..8F from the second.
    void readsAcrossAdjacentAndGappedRecords()
    {
        Text_Image adjacent(Rec(Memory_Map::General_Settings_Block.Addr, Digits(16, 0)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x10), Digits(16, 0x80)));
        QCOMPARE(adjacent.Read((Memory_Map::General_Settings_Block.Addr + 0x8), 24), Digits(8, 8) + Digits(16, 0x80));
        // Starting the second record at +0x11 leaves +0x10 unheld, so the same read stops after
        // the first record's 8 bytes.
        Text_Image gapped(Rec(Memory_Map::General_Settings_Block.Addr, Digits(16, 0)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x11), Digits(16, 0x80)));
        QCOMPARE(gapped.Read((Memory_Map::General_Settings_Block.Addr + 0x8), 24), Digits(8, 8));
        // Zero and negative counts give an empty string rather than any bytes.
        QCOMPARE(gapped.Read((Memory_Map::General_Settings_Block.Addr + 0x8), 0), QString());
        QCOMPARE(gapped.Read((Memory_Map::General_Settings_Block.Addr + 0x8), -3), QString());

        // In "0102zz04" the third pair is not hex.
        Text_Image odd(Rec(Memory_Map::General_Settings_Block.Addr, "0102zz04"));
        // Byte reads never come back short: the bad pair reads as FF, 04 follows, and the two
        // bytes past the record's end are padded with FF, giving FF04FFFF for 4 bytes from +2.
        QCOMPARE(Read_Bytes_From_Ram_File(&odd.Image, (Memory_Map::General_Settings_Block.Addr + 0x2), 4), Bytes("FF04FFFF"));
        QCOMPARE(Read_Bytes_From_Ram_File(&odd.Image, Memory_Map::General_Settings_Block.Addr, 2), Bytes("0102"));
        // An address that no record covers reads as FF for each requested byte.
        QCOMPARE(Read_Bytes_From_Ram_File(&odd.Image, 0x9000, 3), Bytes("FFFFFF"));
    }

    // A line that holds fewer digits than its count covers only the bytes it holds.
    void shortLinesCoverOnlyWhatTheyHold()
    {
        // The first record claims 4 bytes but carries only AABB; the second starts at +4, so +2
        // and +3 are held by neither record.
        Text_Image img(Rec(Memory_Map::General_Settings_Block.Addr, "AABB", 4, "\r\n") + Rec((Memory_Map::General_Settings_Block.Addr + 0x4), "CCDD") + Header_Line());
        // The 8-byte string read stops at the unheld +2 and returns just AABB.
        QCOMPARE(img.Read(Memory_Map::General_Settings_Block.Addr, 8), QString("AABB"));
        // Starting at +1, 11 lands in the held byte, but 22 would go to +2, which nothing holds,
        // so the call returns false with the first byte already written.
        QVERIFY(!img.Image.Write_String_To_Ram_File((Memory_Map::General_Settings_Block.Addr + 0x1), "1122"));
        QCOMPARE(img.Read(Memory_Map::General_Settings_Block.Addr, 2), QString("AA11"));
        QCOMPARE(img.Read((Memory_Map::General_Settings_Block.Addr + 0x4), 2), QString("CCDD"));
        QVERIFY(Write_All_Ram_Data_to_File(&img.Image, Path("short.PF")));
        // Saved with the bytes it carries: a reload reads what was read before.
        QVERIFY(Read_File(Path("short.PF")).startsWith("0001540000" "02AA11\n"));
    }

    void inPlaceWrites()
    {
        // Three records: 16 bytes at the base, 4 at +0x10 and 4 at +0x20, leaving +0x14..+0x1F
        // unheld; before keeps the text so the refused writes can be shown to change nothing.
        Text_Image img(Rec(Memory_Map::General_Settings_Block.Addr, Digits(16)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x10), Digits(4)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x20), Digits(4)) + Header_Line());
        const QString before = img.Image.Ram_Data;
        // An empty string writes nothing and still reports success.
        QVERIFY(img.Image.Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr, ""));
        // ABC has an odd digit count: only the whole pair AB is written, byte 1 keeps its 01 from
        // Digits(16), and the call reports success.
        QVERIFY(img.Image.Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr, "ABC"));
        QCOMPARE(img.Read(Memory_Map::General_Settings_Block.Addr, 2), QString("AB01"));
        // Across two adjacent records, lower case kept as written.
        QVERIFY(img.Image.Write_String_To_Ram_File((Memory_Map::General_Settings_Block.Addr + 0xE), "aabbccdd"));
        QCOMPARE(img.Read((Memory_Map::General_Settings_Block.Addr + 0xE), 4), QString("aabbccdd"));
        // Over a gap: the bytes before the gap land, the result says it failed.
        QVERIFY(!img.Image.Write_String_To_Ram_File((Memory_Map::General_Settings_Block.Addr + 0x12), "11223344"));
        // The second record holds +0x10..+0x13, so 11 22 land at +0x12 and +0x13 behind the cc dd
        // written before, while 33 44 would fall into the gap.
        QCOMPARE(img.Read((Memory_Map::General_Settings_Block.Addr + 0x10), 4), QString("ccdd1122"));
        QCOMPARE(img.Read((Memory_Map::General_Settings_Block.Addr + 0x20), 4), Digits(4));
        // Text that is not hex digits never reaches the image.
        QVERIFY(!img.Image.Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr, "12\n0"));
        QVERIFY(!img.Image.Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr, "1G"));
        // "12\n0" starts with a valid pair, yet AB01 still reads back, so a string is checked
        // whole before any byte is written; the unchanged text size shows no line break got in.
        QCOMPARE(img.Image.Ram_Data.size(), before.size());
        QCOMPARE(img.Read(Memory_Map::General_Settings_Block.Addr, 2), QString("AB01"));

        QVERIFY(Write_All_Ram_Data_to_File(&img.Image, Path("lower.PF")));
        QVERIFY(Read_File(Path("lower.PF")).contains("ccdd1122"));
    }

    void blockWriteKeepsBytesOutsideTheBlock()
    {
        // Besides three adjacent 16-byte records at 0x100, 0x110 and 0x120, the text holds an
        // unparsable first line, a line at 0x130 with a non-hex count and a separate record at
        // 0x200.
        Text_Image img(QString("junk\n") + Rec(0x100, Digits(16)) + Rec(0x110, Digits(16, 0x10))
                       + Rec(0x120, Digits(16, 0x20)) + "00000130zzzz\n" + Rec(0x200, "EE"));
        // 0x20 bytes from 0x108 end at 0x127, replacing the second half of the first record, all
        // of the second and the first half of the third.
        QVERIFY(img.Image.Write_Block_To_Ram(0x108, QByteArray(0x20, char(0x77))));
        // Worked: 8 bytes 00..07, then 32 bytes of 77, then the third record's remaining bytes
        // 28..2F.
        QCOMPARE(img.Read(0x100, 48), Digits(8) + QString("77").repeated(32) + Digits(8, 0x28));
        QCOMPARE(img.Read(0x200, 1), QString("EE"));
        // After a block write, neither unparsable line is left in the text.
        QVERIFY(!img.Image.Ram_Data.contains("junk"));
        QVERIFY(!img.Image.Ram_Data.contains("zzzz"));
        // Records stay in address order; a block inside one record splits it in three.
        QVERIFY(img.Image.Write_Block_To_Ram(0x102, Bytes("5555")));
        QCOMPARE(img.Read(0x100, 8), QString("0001555504050607"));
        // A record of no bytes at the block's start goes; the records stay in order.
        img.Image.Ram_Data += Rec(0x300, "", 0);
        // Ram_Data was changed directly, so the index is rebuilt by hand to take in the zero-count
        // record at 0x300.
        img.Image.Build_Addr_Index();
        QVERIFY(img.Image.Write_Block_To_Ram(0x300, Bytes("01020304")));
        // The one-byte block at 0x301 lands inside the four bytes just written at 0x300.
        QVERIFY(img.Image.Write_Block_To_Ram(0x301, Bytes("AA")));
        QCOMPARE(img.Read(0x300, 4), QString("01AA0304"));
        QVERIFY(!img.Image.Ram_Data.contains(Rec(0x300, "", 0)));
        // A block into empty space, and one bigger than a line's count can say.
        QVERIFY(img.Image.Write_Block_To_Ram(0x150, Bytes("0102")));
        QCOMPARE(img.Read(0x150, 2), QString("0102"));
        // 0x12000 bytes is more than a four-digit count can state (at most 0xFFFF), so the block
        // has to be stored over several records and must still read back as 0x12000 bytes of 3C.
        QVERIFY(img.Image.Write_Block_To_Ram(0x1000, QByteArray(0x12000, char(0x3C))));
        QCOMPARE(Read_Bytes_From_Ram_File(&img.Image, 0x1000, 0x12000), QByteArray(0x12000, char(0x3C)));
        // A negative address is refused.
        QVERIFY(!img.Image.Write_Block_To_Ram(-4, Bytes("00")));
        // The start addresses must rise strictly through the index: after all these block writes
        // the records are sorted, with no two at one address.
        int last = -1;
        for (const Addr_Index_Entry &e : img.Image.Addr_Index) {
            QVERIFY(e.Start_Addr > last);
            last = e.Start_Addr;
        }
    }

    void saveSplitsIntoLinesOfWhatRecordsCarry()
    {
        // The first record carries 40 bytes, the second claims 10 but carries 5, and the third has
        // a non-hex pair.
        Text_Image img(Rec(Memory_Map::General_Settings_Block.Addr, Digits(40)) + Rec(Memory_Map::Aprs_Block.Addr, Digits(5), 10) + Rec((Memory_Map::Aprs_Block.Addr + 0x100), "01zz03") + Header_Line());
        QVERIFY(Write_All_Ram_Data_to_File(&img.Image, Path("split.PF")));
        // Expected save: the 40 bytes split into a 32-byte line and an 8-byte line at +0x20, the
        // short record written with its real count of 5, and the bad pair written as FF.
        const QByteArray expected = (Rec(Memory_Map::General_Settings_Block.Addr, Digits(32)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x20), Digits(8, 32)) + Rec(Memory_Map::Aprs_Block.Addr, Digits(5))
                                     + Rec((Memory_Map::Aprs_Block.Addr + 0x100), "01FF03")).toLatin1();
        QVERIFY(Read_File(Path("split.PF")).startsWith(expected));
    }

    void saveIsAtomic()
    {
        // Every failing save below must leave the existing target as it was.
        Text_Image img(Rec(Memory_Map::General_Settings_Block.Addr, Digits(4)) + Header_Line());
        const QString target = Path("keep.PF");
        Write_File(target, "previous content\n");
        // A folder that does not exist and a target that is a directory both make the save fail,
        // and the directory is not replaced by a file.
        QVERIFY(!Write_All_Ram_Data_to_File(&img.Image, Path("no such dir/x.PF")));
        QDir().mkpath(Path("a folder"));
        QVERIFY(!Write_All_Ram_Data_to_File(&img.Image, Path("a folder")));
        QVERIFY(QFileInfo(Path("a folder")).isDir());
        QCOMPARE(Read_File(target), QByteArray("previous content\n"));
        // An image that cannot be made ready writes nothing.
        DATA_FILE_READ_WRITE unready(Path("missing.PF"));
        // This image names a file that does not exist, so making it ready tries a load that fails
        // and the save stops before touching the target; each expected warning must actually be
        // logged for the test to pass.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to reload"));
        QTest::ignoreMessage(QtWarningMsg, "NormalizeRamToLayoutV2: RAM index not ready");
        QTest::ignoreMessage(QtWarningMsg, "Write_All_Ram_Data_to_File: NormalizeRamToLayoutV2 failed");
        QVERIFY(!Write_All_Ram_Data_to_File(&unready, target));
        QCOMPARE(Read_File(target), QByteArray("previous content\n"));
        QVERIFY(Write_All_Ram_Data_to_File(&img.Image, target));
        QVERIFY(Read_File(target).startsWith(Rec(Memory_Map::General_Settings_Block.Addr, Digits(4)).toLatin1()));
        // Every file left in the folder ends in .PF, so no save, failed or not, leaves a temporary
        // file behind.
        const QStringList left = QDir(Dir.path()).entryList(QDir::Files);
        for (const QString &name : left)
            QVERIFY2(name.endsWith(".PF"), qPrintable(name));
    }

    void unorderedRecordsAreSortedOverlappingRejected()
    {
        const QString path = Path("unordered.PF");
        // The file lists +0x10 before the base record; loading puts them in order, so 32 bytes
        // read straight through from the base.
        Write_File(path, (Header_Line() + Rec((Memory_Map::General_Settings_Block.Addr + 0x10), Digits(16, 0x10)) + Rec(Memory_Map::General_Settings_Block.Addr, Digits(16))).toLatin1());
        DATA_FILE_READ_WRITE img(path);
        QVERIFY(img.Read_All_File_Data_To_Ram(path));
        QCOMPARE(Read_String_From_Ram_File(&img, Memory_Map::General_Settings_Block.Addr, 32), Digits(32));

        const QString bad = Path("overlap.PF");
        // The second record starts at +8, inside the first record's 16 bytes, so the load is
        // refused and the warning names the second record's address.
        Write_File(bad, (Header_Line() + Rec(Memory_Map::General_Settings_Block.Addr, Digits(16)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x8), Digits(16, 0x80))).toLatin1());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("overlapping records at 00015408"));
        QVERIFY(!img.Read_All_File_Data_To_Ram(bad));
        // A refused load keeps the earlier file name and the earlier bytes.
        QCOMPARE(img.Current_File_Name, path);
        QCOMPARE(Read_String_From_Ram_File(&img, Memory_Map::General_Settings_Block.Addr, 32), Digits(32));

        // A record of no bytes inside another one hides none of its bytes.
        Text_Image inside(Rec(0x100, Digits(16)) + Rec(0x108, "", 0) + Rec(0x200, "AA"));
        // The zero-count record at 0x108 lies inside 0x100..0x10F, yet 0x10A and 0x10B still read
        // 0A 0B from the enclosing record.
        QCOMPARE(inside.Read(0x10A, 2), QString("0A0B"));
        // Text put into the image directly is held to the same rule.
        Text_Image direct(Rec((Memory_Map::General_Settings_Block.Addr + 0x10), "AA") + Rec(Memory_Map::General_Settings_Block.Addr, "BB"));
        QCOMPARE(direct.Read((Memory_Map::General_Settings_Block.Addr + 0x10), 1), QString("AA"));
        DATA_FILE_READ_WRITE overlapping{QString()};
        overlapping.Ram_Data = Rec(Memory_Map::General_Settings_Block.Addr, Digits(4)) + Rec((Memory_Map::General_Settings_Block.Addr + 0x2), Digits(4));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("overlapping records in the image"));
        // The two 4-byte records share +2 and +3, so the index cannot be made ready and a warning
        // is logged.
        QVERIFY(!Ensure_Addr_Index_Ready(&overlapping));
    }

    void loadFailuresAndIndexReadiness()
    {
        // An image with a file name is made ready by loading that file; a missing file logs both
        // warnings and leaves no index.
        DATA_FILE_READ_WRITE img(Path("missing.PF"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to reload"));
        QVERIFY(!Ensure_Addr_Index_Ready(&img));

        // Text without any record becomes ready with only the default scan-edge block.
        Text_Image none("nothing here\n");
        // Only the default scan-edge block is indexed; the text line is not a record.
        QCOMPARE(none.Image.Addr_Index.size(), 1);
        QCOMPARE(Read_Bytes_From_Ram_File(&none.Image, Memory_Map::Scan_Edge_Block.Addr, 2048), DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());

        // An empty file loads: the image holds what the image supplies itself.
        Write_File(Path("empty.PF"), "");
        DATA_FILE_READ_WRITE empty(Path("empty.PF"));
        // Even an empty file loads: the image reports layout version 2 and supplies the V2 header
        // and all-FF channel zone flags itself.
        QVERIFY(empty.Read_All_File_Data_To_Ram(Path("empty.PF")));
        QCOMPARE(empty.Get_Ram_Layout_Version(), quint16(2));
        QCOMPARE(Read_Bytes_From_Ram_File(&empty, Memory_Map::Layout_Header.Addr, 32), Header_V2());
        QCOMPARE(Read_Bytes_From_Ram_File(&empty, Memory_Map::Channel_Zone_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));
    }

    void indexWarningShownOnce()
    {
        QStringList warnings;
        // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; the
        // static pointer carries the list into it.
        static QStringList *sink = nullptr;
        sink = &warnings;
        // The handler drops every message and keeps only those about the missing index.
        const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains("address index unavailable"))
                sink->append(m);
        });
        // With no file name and no text, no index can be made: the string read returns empty, the
        // write fails, and the byte read falls back to FF.
        DATA_FILE_READ_WRITE img{QString()};
        QCOMPARE(Read_String_From_Ram_File(&img, Memory_Map::General_Settings_Block.Addr, 4), QString());
        QVERIFY(!img.Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr, "00"));
        QCOMPARE(Read_Bytes_From_Ram_File(&img, Memory_Map::General_Settings_Block.Addr, 2), Bytes("FFFF"));
        // The old handler goes back before the comparison, so a failing QCOMPARE, which returns at
        // once, cannot leave this one installed.
        qInstallMessageHandler(old);
        // Three calls each lacking an index produce one warning in all, from the first call.
        QCOMPARE(warnings, QStringList{"Read_String_From_Ram_File : address index unavailable (RAM not loaded or file read failed)"});
    }

    void scanEdgeBlockPlacement()
    {
        // The whole default block as one record line: its 2048 bytes make a count of 0800.
        const QString block = Rec(Memory_Map::Scan_Edge_Block.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block()));
        // The last record has no line end; after indexing it gains LF and the default block
        // follows it, both records being expected below the block's address.
        Text_Image below(Rec(Memory_Map::General_Settings_Block.Addr, "AA") + Rec(Memory_Map::Aprs_Block.Addr, "BB", -1, ""));
        QCOMPARE(below.Image.Ram_Data, Rec(Memory_Map::General_Settings_Block.Addr, "AA") + Rec(Memory_Map::Aprs_Block.Addr, "BB") + block);
        // 0x1F300 lies above the block, so the default block is placed between the two records,
        // and the record beyond it still reads.
        Text_Image around(Rec(Memory_Map::General_Settings_Block.Addr, "AA") + Rec(0x1F300, "BB"));
        QCOMPARE(around.Image.Ram_Data, Rec(Memory_Map::General_Settings_Block.Addr, "AA") + block + Rec(0x1F300, "BB"));
        QCOMPARE(around.Read(0x1F300, 1), QString("BB"));
        Text_Image saved(Rec(Memory_Map::Scan_Edge_Block.Addr, Digits(32)));
        // A record already starting at the block's address, even one of 32 bytes, keeps the
        // default block from being added.
        QCOMPARE(saved.Image.Addr_Index.size(), 1);
        // A record that covers the block's start without starting there keeps its bytes.
        Text_Image partly(Rec(Memory_Map::Radio_Menu_Bitmap.Addr, QString("11").repeated(0x180)));
        // The expectations place the bitmap 0x100 bytes before the block: 0x180 bytes of 11 run
        // 0x80 bytes into it, those stay 11, and the rest of the block comes from the default.
        const QByteArray edges = Read_Bytes_From_Ram_File(&partly.Image, Memory_Map::Scan_Edge_Block.Addr, 2048);
        QCOMPARE(edges.left(0x80), QByteArray(0x80, char(0x11)));
        QCOMPARE(edges.mid(0x80), DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block().mid(0x80));
        QCOMPARE(Read_Bytes_From_Ram_File(&partly.Image, Memory_Map::Radio_Menu_Bitmap.Addr, 256), QByteArray(256, char(0x11)));
    }

    void defaultScanEdgeBlock()
    {
        // Eight fixed bytes, then 2040 bytes of FF, 2048 in all.
        const QByteArray b = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
        QCOMPARE(b.size(), 2048);
        QCOMPARE(b.left(8), Bytes("454447310200FFFF"));
        QCOMPARE(b.mid(8), QByteArray(2040, char(0xFF)));
        // Two upper-case digits per byte, leading zeros kept.
        QCOMPARE(DATA_FILE_READ_WRITE::Bytes_To_Hex_String(Bytes("00A50F")), QString("00A50F"));
    }

    void v1FileMigratesToExactV2Bytes()
    {
        // A QMap keeps its keys sorted, so the V1 text below is written in ascending address
        // order.
        QMap<int, QByteArray> v1;
        // Byte i is (i*7 + seed) & 0xFF, so each V1 area has its own pattern; seed 1 starts 01 08
        // 0F.
        auto fill = [](int size, int seed) {
            QByteArray b(size, 0);
            for (int i = 0; i < size; ++i)
                b[i] = char((i * 7 + seed) & 0xFF);
            return b;
        };
        v1[Memory_Map::Zone_CH_List_Table.Addr] = fill(4096, 1);
        v1[(Memory_Map::Zone_CH_List_Table.Addr + 0x1000)] = fill(4096, 2);
        // 2048 bytes of 16-bit words, one word per channel: word 0 is 0001, word 999 is 8000, and
        // every other word is FFFF.
        QByteArray zoneWords(2048, char(0xFF));
        zoneWords.replace(0, 2, Bytes("0001"));
        zoneWords.replace(2 * 999, 2, Bytes("8000"));
        v1[Memory_Map::Scan_CH_List_Table.Addr] = zoneWords;  // the scan-list words at (Memory_Map::Scan_CH_List_Table.Addr + 0x800) are missing
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1000)] = fill(384, 3);
        QByteArray zoneSel = fill(512, 4);
        zoneSel[0] = 0x03;
        zoneSel[1] = char(0xFF);
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1200)] = zoneSel;
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1400)] = fill(384, 5);
        QByteArray scanSel = fill(512, 6);
        scanSel.replace(18, 5, Bytes("0500000053"));
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1600)] = scanSel;
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1A00)] = fill(256, 7);
        // Bytes 6 and 7 of the V1 scan-edge area are set to 02 10; the V2 expectation below shows
        // what the migration makes of them.
        QByteArray edges = fill(2048, 8);
        edges[6] = 0x02;
        edges[7] = 0x10;
        v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1B00)] = edges;

        // Each V1 area is cut into 32-byte records.
        QString text;
        for (auto it = v1.begin(); it != v1.end(); ++it)
            for (int off = 0; off < it.value().size(); off += 32)
                text += Rec(it.key() + off, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(it.value().mid(off, 32)));
        Write_File(Path("v1.PF"), text.toLatin1());
        DATA_FILE_READ_WRITE img(Path("v1.PF"));
        QVERIFY(img.Read_All_File_Data_To_Ram(Path("v1.PF")));
        QCOMPARE(img.Get_Ram_Layout_Version(), quint16(2));
        auto read = [&img](int addr, int count) { return Read_Bytes_From_Ram_File(&img, addr, count); };
        const QByteArray ff4096(4096, char(0xFF));
        QCOMPARE(read(Memory_Map::Layout_Header.Addr, 32), Header_V2());
        // Per the expectations, each 4096-byte V1 list moves to the start of its own 8192-byte V2
        // table, and the rest of the table is FF: the first to Zone_CH_List_Table, the one at
        // +0x1000 to Scan_CH_List_Table.
        QCOMPARE(read(Memory_Map::Zone_CH_List_Table.Addr, 8192), v1[Memory_Map::Zone_CH_List_Table.Addr] + ff4096);
        QCOMPARE(read(Memory_Map::Scan_CH_List_Table.Addr, 8192), v1[(Memory_Map::Zone_CH_List_Table.Addr + 0x1000)] + ff4096);
        // The 384-byte name areas move into 768-byte tables padded with FF, and the 256-byte area
        // at +0x1A00 becomes Radio_Menu_Bitmap as it is.
        QCOMPARE(read(Memory_Map::Zone_Name_Table.Addr, 768), v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1000)] + QByteArray(384, char(0xFF)));
        QCOMPARE(read(Memory_Map::ScanList_Name_Table.Addr, 768), v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1400)] + QByteArray(384, char(0xFF)));
        QCOMPARE(read(Memory_Map::Radio_Menu_Bitmap.Addr, 256), v1[(Memory_Map::Scan_CH_List_Table.Addr + 0x1A00)]);

        // Four bytes per channel: channel 0's word 0001 becomes 01 00 FF FF at offset 0, and
        // channel 999's word 8000 becomes 00 80 FF FF at offset 3996, bytes swapped and padded
        // with FF.
        QByteArray zoneFlags(4000, char(0xFF));
        zoneFlags.replace(0, 4, Bytes("0100FFFF"));
        zoneFlags.replace(4 * 999, 4, Bytes("0080FFFF"));
        QCOMPARE(read(Memory_Map::Channel_Zone_Flags.Addr, 4000), zoneFlags);
        // The scan-list words at +0x800 were never written, so the scan-list flags stay all FF.
        QCOMPARE(read(Memory_Map::Channel_Scan_List_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));

        // Expected V2 zone select: the first two bytes kept, V1 bytes 2..17 at 2, V1 bytes 18..33
        // at 34, nine fixed bytes at 66, and FF elsewhere.
        QByteArray zoneSelV2(512, char(0xFF));
        zoneSelV2.replace(0, 2, Bytes("03FF"));
        zoneSelV2.replace(2, 16, zoneSel.mid(2, 16));
        zoneSelV2.replace(34, 16, zoneSel.mid(18, 16));
        zoneSelV2.replace(66, 9, Bytes("08000000" "00000000" "5A"));
        QCOMPARE(read(Memory_Map::Band_Zone_Select_Block.Addr, 512), zoneSelV2);

        // Expected V2 scan select: V1's first 18 bytes with bytes 0..1 set to 00 FF, then the five
        // V1 bytes from 18 reappear as nine bytes at 34, with four more zero bytes before the
        // last; FF elsewhere.
        QByteArray scanSelV2(512, char(0xFF));
        scanSelV2.replace(0, 18, scanSel.left(18));
        scanSelV2.replace(0, 2, Bytes("00FF"));
        scanSelV2.replace(34, 9, Bytes("05000000" "00000000" "53"));
        QCOMPARE(read(Memory_Map::Band_Scan_Select_Block.Addr, 512), scanSelV2);

        // Expected V2 scan-edge block: the default, with bytes 6..15 replaced by ten fixed bytes
        // and the 576 V1 bytes 16..591 copied in place.
        QByteArray edgesV2 = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
        edgesV2.replace(6, 10, Bytes("02FF" "04000000" "00000000"));
        edgesV2.replace(16, 576, edges.mid(16, 576));
        QCOMPARE(read(Memory_Map::Scan_Edge_Block.Addr, 2048), edgesV2);

        // Saved and loaded again, nothing moves any more.
        QVERIFY(Write_All_Ram_Data_to_File(&img, Path("v2.PF")));
        DATA_FILE_READ_WRITE again(Path("v2.PF"));
        QVERIFY(again.Read_All_File_Data_To_Ram(Path("v2.PF")));
        // The second save must equal the first byte for byte, so loading a V2 image migrates
        // nothing.
        QVERIFY(Write_All_Ram_Data_to_File(&again, Path("v2b.PF")));
        QCOMPARE(Read_File(Path("v2b.PF")), Read_File(Path("v2.PF")));
    }

    void v2LinkWordImport()
    {
        // The header line marks the text V2, yet the per-channel flag areas are absent.
        QByteArray scanArea(2048, char(0xFF));
        scanArea.replace(0, 2, Bytes("0001"));  // scan list 0 holds channel 1 (stored as a V1 word)
        const QString base = Header_Line() + Rec(Memory_Map::Scan_CH_List_Table.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(scanArea));

        // Per-channel flags absent: imported from the scan-list area.
        Write_File(Path("import.PF"), base.toLatin1());
        DATA_FILE_READ_WRITE img(Path("import.PF"));
        // The info message must be logged for the test to pass, which shows the import ran.
        QTest::ignoreMessage(QtInfoMsg, "NormalizeRamToLayoutV2: importing V1 CH link bitmaps into V2 addresses");
        QVERIFY(img.Read_All_File_Data_To_Ram(Path("import.PF")));
        // The word 0001 in the scan-list area shows up as 01 00 FF FF for channel 0 in the zone
        // flags, while the scan-list flags stay FF.
        QCOMPARE(Read_Bytes_From_Ram_File(&img, Memory_Map::Channel_Zone_Flags.Addr, 4), Bytes("0100FFFF"));
        QCOMPARE(Read_Bytes_From_Ram_File(&img, Memory_Map::Channel_Scan_List_Flags.Addr, 4), Bytes("FFFFFFFF"));

        // Flags holding members: the image stays as it is.
        QByteArray flags(4000, char(0xFF));
        // Byte 8, in channel 2's four bytes, is not FF, so the zone flags hold members.
        flags[8] = char(0xFE);
        const QString withFlags = base + Rec(Memory_Map::Channel_Zone_Flags.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(flags))
            + Rec(Memory_Map::Channel_Scan_List_Flags.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(QByteArray(4000, char(0xFF))));
        Write_File(Path("kept.PF"), withFlags.toLatin1());
        // The same object loads a second file, which replaces its earlier content.
        QVERIFY(img.Read_All_File_Data_To_Ram(Path("kept.PF")));
        QCOMPARE(Read_Bytes_From_Ram_File(&img, Memory_Map::Channel_Zone_Flags.Addr, 4000), flags);
        // Ram_Data still starts with the file's own text, so no import rewrote it.
        QVERIFY(img.Ram_Data.startsWith(withFlags));
    }

    // A record means the bytes it carries, in the order check, the scan-edge repair, block
    // writes and the save alike: so every file the loader accepts saves to a file that loads
    // again to the same bytes and saves to the same text.
    void everyAcceptedFileSavesAndReloadsToTheSameBytes()
    {
        // The fixed seed makes every run build the same 120 files.
        QRandomGenerator rng(12);
        const QString hexChars = "0123456789ABCDEFabcdef";
        int accepted = 0;
        // Refused files (overlaps) and migrations are logged; that is not what is tested here.
        const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // Every message is dropped while the loop runs; the scope guard restores the old handler
        // even when a failing check returns early.
        auto restore = qScopeGuard([old] { qInstallMessageHandler(old); });
        for (int round = 0; round < 120; ++round) {
            QString text;
            if (rng.bounded(2))
                text += Header_Line();
            const int lines = 1 + int(rng.bounded(10));
            for (int i = 0; i < lines; ++i) {
                // Addresses fall in 0x17E00..0x1F5FF, inside the 0x8000-byte window compared after
                // the reload.
                const quint32 addr = 0x17E00 + rng.bounded(0x7800);
                // One line in six claims the largest count, 0xFFFF; the rest claim 0..0x11F bytes.
                const int claimed = rng.bounded(6) == 0 ? 0xFFFF : int(rng.bounded(0x120));
                // A third of the lines carry all they claim; the others carry 0 to min(claimed,
                // 0x100)+4 bytes, so a small claim can be exceeded by up to four bytes.
                const int carried = rng.bounded(3) == 0 ? claimed : int(rng.bounded(quint32(std::min(claimed, 0x100) + 5)));
                QString data;
                // About one digit in 200 is z, which leaves a damaged pair; lower-case digits
                // occur as well.
                for (int d = 0; d < 2 * carried; ++d)
                    data += rng.bounded(200) == 0 ? QChar('z') : hexChars[int(rng.bounded(hexChars.size()))];
                text += Rec(addr, data, claimed, rng.bounded(4) ? "\n" : "\r\n");
                if (rng.bounded(8) == 0)
                    text += "not a record\n";
            }
            const QString path = Path(QString("random%1.PF").arg(round));
            Write_File(path, text.toLatin1());
            DATA_FILE_READ_WRITE first(path);
            // Refused files, such as those with overlapping records, are skipped and not counted.
            if (!first.Read_All_File_Data_To_Ram(path))
                continue;
            ++accepted;
            QVERIFY(Write_All_Ram_Data_to_File(&first, Path("saved.PF")));
            DATA_FILE_READ_WRITE again(Path("saved.PF"));
            QVERIFY2(again.Read_All_File_Data_To_Ram(Path("saved.PF")), qPrintable(text));
            // The reloaded bytes must match across the whole window, and a second save must give
            // the same text.
            QCOMPARE(Read_Bytes_From_Ram_File(&again, 0x17E00, 0x8000), Read_Bytes_From_Ram_File(&first, 0x17E00, 0x8000));
            QVERIFY(Write_All_Ram_Data_to_File(&again, Path("saved2.PF")));
            QCOMPARE(Read_File(Path("saved2.PF")), Read_File(Path("saved.PF")));
        }
        // With this seed, more than 40 of the 120 files must be accepted, so the round trip is
        // checked on many files.
        QVERIFY2(accepted > 40, qPrintable(QString::number(accepted)));
    }

    // Records that claim more than they carry: the claim neither hides bytes supplied later
    // nor inflates the save.
    void claimedCountsBeyondTheDataNeitherOverlapNorGrow()
    {
        const QString path = Path("claims.PF");
        // The first line claims 6 bytes and carries 7 digit pairs; the second claims 0xFFFF bytes
        // at 0x1E000 and carries none.
        Write_File(path, "00017F00000652434647020000\n0001E000FFFF\n");
        DATA_FILE_READ_WRITE img(path);
        QVERIFY(img.Read_All_File_Data_To_Ram(path));
        QVERIFY(Write_All_Ram_Data_to_File(&img, Path("claims2.PF")));
        DATA_FILE_READ_WRITE again(Path("claims2.PF"));
        QVERIFY(again.Read_All_File_Data_To_Ram(Path("claims2.PF")));
        // The empty claim at 0x1E000 must not cover the scan-edge block, which reloads as the
        // default.
        QCOMPARE(Read_Bytes_From_Ram_File(&again, Memory_Map::Scan_Edge_Block.Addr, 2048), DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());

        // 4096 lines, each at a multiple of 0x10000, claiming 0xFFFF bytes and carrying none.
        QString many;
        for (int i = 0; i < 4096; ++i)
            many += Hex(quint32(i) * 0x10000, 8) + "FFFF\n";
        Write_File(path, (Header_Line() + many).toLatin1());
        QVERIFY(img.Read_All_File_Data_To_Ram(path));
        QVERIFY(Write_All_Ram_Data_to_File(&img, Path("claims2.PF")));
        // Claims with no data write no bytes, so the save stays under 16 KiB.
        QVERIFY(QFileInfo(Path("claims2.PF")).size() < 16 * 1024);
    }

    void damagedFilesAreDescribed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("damaged");
        QTest::addColumn<QString>("uncovered");  // gaps in [0x100, 0x1FF]
        // 256 bytes of 11 at 0x100, covering the whole checked range.
        const QString whole = Rec(0x100, QString("11").repeated(0x100));
        QTest::newRow("whole") << whole << 0 << 0 << "";
        // Keeps the 12 address and count digits plus 0x30 bytes of data: the record claims 0x100
        // but carries 0x30, so it counts as damaged and 0x130..0x1FF is uncovered.
        QTest::newRow("cut short") << whole.left(12 + 2 * 0x30) << 0 << 1 << "130-1FF";
        // The two lines that are not records count as skipped, the blank lines between them do
        // not, and the two halves still cover the range.
        QTest::newRow("non-hex lines") << Rec(0x100, Digits(0x80)) + "GGGGHHHHIIII0000\n\r\n\n" + "xyz\n"
                                              + Rec(0x180, Digits(0x80))
                                       << 2 << 0 << "";
        // One bad pair marks the record damaged but leaves no gap, since its byte is still
        // covered.
        QTest::newRow("non-hex data") << Rec(0x100, "11zz" + QString("22").repeated(0xFE)) << 0 << 1 << "";
        // Worked: 0x80+0x90 ends at 0x110, so 0x110..0x11F is uncovered; 0x120+0x10 ends at 0x130,
        // leaving 0x130..0x1EF; the last record covers 0x1F0 to past 0x1FF.
        QTest::newRow("gaps") << Rec(0x80, Digits(0x90)) + Rec(0x120, Digits(0x10)) + Rec(0x1F0, Digits(0x40)) << 0 << 0
                              << "110-11F,130-1EF";
        // An empty file still loads and leaves the whole range uncovered.
        QTest::newRow("nothing") << QString() << 0 << 0 << "100-1FF";
    }

    void damagedFilesAreDescribed()
    {
        QFETCH(QString, text);
        const QString path = Path("damaged.PF");
        Write_File(path, text.toLatin1());
        DATA_FILE_READ_WRITE img(path);
        // Every row loads; damage is reported in Load_Damage rather than refused.
        QVERIFY(img.Read_All_File_Data_To_Ram(path));
        QTEST(img.Load_Damage.Skipped_Lines, "skipped");
        QTEST(img.Load_Damage.Damaged_Records, "damaged");
        QStringList gaps;
        // Uncovered gives inclusive first-last pairs, joined here as hex ranges such as 110-11F.
        for (const auto &g : img.Load_Damage.Uncovered(0x100, 0x1FF))
            gaps << QString::number(g.first, 16).toUpper() + "-" + QString::number(g.second, 16).toUpper();
        QTEST(gaps.join(','), "uncovered");
    }

    // A damaged pair reads as FF from the moment the file is loaded, so a page that reads its
    // block, patches its own bytes and writes the block back is not refused for its neighbour.
    void damagedPairsLoadAsFFAndTakeWrites()
    {
        const QString path = Path("zq.PF");
        const int block = Memory_Map::General_Settings_Block.Addr;
        // The first record holds 16 bytes with the pair ZQ as byte 1; the second begins with g4,
        // also not hex.
        Write_File(path, (Rec(block, "11ZQ33" + Digits(13)) + Rec(block + 0x10, "g4" + Digits(15)) + Header_Line()).toLatin1());
        DATA_FILE_READ_WRITE img(path);
        QVERIFY(img.Read_All_File_Data_To_Ram(path));
        QCOMPARE(img.Load_Damage.Damaged_Records, 2);
        QCOMPARE(Read_String_From_Ram_File(&img, block, 3), QString("11FF33"));
        QCOMPARE(Read_String_From_Ram_File(&img, block + 0x10, 1), QString("FF"));
        // Reads the 32 bytes across both records, changes byte 0 and writes all 32 back, including
        // the FF bytes that stand for the damaged pairs.
        QString hex = Read_String_From_Ram_File(&img, block, 32);
        hex.replace(0, 2, "AA");
        QVERIFY(img.Write_String_To_Ram_File(block, hex));
        QCOMPARE(img.Refused_Writes, 0);
        QVERIFY(Write_All_Ram_Data_to_File(&img, Path("zq_saved.PF")));
        // Saved as FF, the damaged pairs no longer carry their bad digits.
        QVERIFY(Read_File(Path("zq_saved.PF")).startsWith((Rec(block, "AAFF33" + Digits(13)) + Rec(block + 0x10, "FF" + Digits(15))).toLatin1()));
    }

    // Every in-place write that does not land whole is counted, whatever the reason.
    void refusedWritesAreCounted()
    {
        const int block = Memory_Map::General_Settings_Block.Addr;
        // Two 4-byte records, at the block and at +0x10, leave +4..+0xF unheld.
        Text_Image img(Rec(block, Digits(4)) + Rec(block + 0x10, Digits(4)));
        QVERIFY(img.Image.Write_String_To_Ram_File(block, "AABB"));
        QCOMPARE(img.Image.Refused_Writes, 0);
        QVERIFY(!img.Image.Write_String_To_Ram_File(block, "1G"));          // not hex
        QVERIFY(!img.Image.Write_String_To_Ram_File(block + 2, "112233"));  // over a gap
        // +8 falls in the unheld span.
        QVERIFY(!img.Image.Write_String_To_Ram_File(block + 8, "11"));      // nothing there
        QCOMPARE(img.Image.Refused_Writes, 3);
        DATA_FILE_READ_WRITE empty{QString()};
        QVERIFY(!empty.Write_String_To_Ram_File(block, "11"));  // no index can be made
        QCOMPARE(empty.Refused_Writes, 1);
    }

private:
    // One record holding the 32 header bytes at Layout_Header.Addr, with count 0020.
    static QString Header_Line() { return Rec(Memory_Map::Layout_Header.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(Header_V2())); }
};

// Runs every slot under a QCoreApplication without a GUI; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(Tst_Data_File)
#include "tst_data_file.moc"
