// Whole read and write runs through the real serial port code against the simulated radio.
#include <QSignalSpy>
#include <QtTest>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"
#include "link/core/Clone_Transfer.h"
#include "link/core/Serial.h"
#include "tests/link/Link_Test_Rig.h"

namespace
{
// Everything one transfer emits, kept in order; Status stays Running until the run returns.
struct Run_Record
{
    Clone_Process_Status Status = Clone_Process_Status::Running;
    QStringList Labels;
    QList<int> Progress;
    QStringList Notices;
    QStringList Reports;
    QList<Clone_Direction> Prompts;
};

// Runs one transfer synchronously and records its signals. The password prompt is answered from
// inside the slot, so the transfer has its answer as soon as the signal returns. An empty port
// means the rig's radio.
Run_Record Run(Link_Test_Rig &rig, Clone_Direction direction, const QString &password = QString(),
               const QString &port = QString())
{
    Run_Record record;
    CloneTransfer transfer(direction);
    QObject::connect(&transfer, &CloneTransfer::Status_Label_Changed, [&](const QString &t) { record.Labels << t; });
    QObject::connect(&transfer, &CloneTransfer::Progress_Changed, [&](int v) { record.Progress << v; });
    QObject::connect(&transfer, &CloneTransfer::Clone_Read_Write_Notice, [&](const QString &t) { record.Notices << t; });
    QObject::connect(&transfer, &CloneTransfer::Link_Report, [&](const QString &t) { record.Reports << t; });
    QObject::connect(&transfer, &CloneTransfer::Password_Requested, [&](Clone_Direction d) {
        record.Prompts << d;
        transfer.Password_Input_Get(password);
    });
    // The link runs at 921600 baud on the pseudo-terminal.
    record.Status = transfer.Clone_Process_Run(port.isEmpty() ? rig.Port() : port, 921600);
    return record;
}

// Keeps only block-read requests (first byte 0xE6) and joins bytes 5 and 6 big-endian; for
// example, 0x04 and 0x00 give 1024.
QList<int> Requested_Lengths(const SimRadio &radio)
{
    QList<int> lengths;
    for (const QByteArray &r : radio.Requests)
        if (quint8(r.at(0)) == 0xE6)
            lengths << (quint8(r.at(5)) << 8 | quint8(r.at(6)));
    return lengths;
}

// A known working-file text that a failed read must leave exactly as it was.
const QByteArray Previous_File = "0000800000040102030\n";
}

class Tst_Clone_Transfer : public QObject
{
    Q_OBJECT
private slots:
    // With 1024-byte read frames over 4096 bytes there are four block requests, progress rises by
    // 25 per block, and 32-byte lines give 4096/32 = 128 lines.
    void readProducesWorkingFile()
    {
        Link_Test_Rig rig;
        QVERIFY(rig.Opened);
        const Run_Record run = Run(rig, Clone_Direction::Read);
        QCOMPARE(run.Status, Clone_Process_Status::Success);

        const QByteArray text = rig.Working_File_Text();
        const Working_File_Range file = Parse_Working_File_Range(text, rig.Start, rig.Stop);
        QVERIFY(file.Complete());
        QCOMPARE(file.Block(rig.Start, rig.Radio.Memory.size()), rig.Radio.Memory);
        QCOMPARE(text.count('\n'), 4096 / 32);
        QVERIFY(text.startsWith("000080000020"));

        QCOMPARE(rig.Radio.Completion_Text, QByteArray("Read Complete"));
        QCOMPARE(Requested_Lengths(rig.Radio), QList<int>({1024, 1024, 1024, 1024}));
        QCOMPARE(run.Notices.size(), 1);
        // The one notice is the radio's identification frame as received.
        QVERIFY(run.Notices.at(0).startsWith("RX_Frame:FEEFEEE1"));
        QCOMPARE(run.Labels.first(), QString("连接设备中："));
        QCOMPARE(run.Labels.last(), QString("读频完成："));
        QCOMPARE(run.Progress, QList<int>({0, 25, 50, 75, 100}));
    }

    void fullRangeRoundTripThroughImage()
    {
        // The shipped default data file in the radio; a full read loads into the image byte for
        // byte, and the image saved for a write goes back into an erased radio unchanged.
        Link_Test_Rig rig;
        constexpr quint32 start = Memory_Map::Channel_Records_Default.Addr;
        // Start 0x8000 to 0x20FFF is 0x19000 = 102400 bytes, far more than the rig's default
        // range.
        constexpr quint32 stop = 0x20FFF;
        constexpr int size = int(stop - start + 1);
        Link_Test_Rig::Set("SP_READ_WRITE_ADDR_START", int(start));
        Link_Test_Rig::Set("SP_READ_WRITE_ADDR_STOP", int(stop));
        Link_Test_Rig::Set("SP_WRITE_FRAME_DATA_LEN", 1024);
        QVERIFY(rig.Radio.Load_Data_File(rig.Folder.File("Default/Default_CN.PF"), start, stop));
        const QByteArray memory = rig.Radio.Memory;

        QCOMPARE(Run(rig, Clone_Direction::Read).Status, Clone_Process_Status::Success);
        DATA_FILE_READ_WRITE image(rig.Working_File());
        QVERIFY(image.Read_All_File_Data_To_Ram(rig.Working_File()));
        QCOMPARE(Read_Bytes_From_Ram_File(&image, int(start), size), memory);

        QVERIFY(Write_All_Ram_Data_to_File(&image, rig.Working_File()));
        // Erasing to 0xFF first means the comparison after the write can pass only if every byte
        // went back.
        rig.Radio.Memory.fill(char(0xFF));
        QCOMPARE(Run(rig, Clone_Direction::Write).Status, Clone_Process_Status::Success);
        QCOMPARE(rig.Radio.Memory, memory);
    }

    // Each row writes the same data with a different line length or line order; the write must
    // place bytes by each line's address alone.
    void writeSendsWorkingFileByAddress_data()
    {
        QTest::addColumn<int>("line_len");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("32-byte lines") << 32 << false;
        QTest::newRow("16-byte lines") << 16 << false;
        // 4096/48 leaves a last line of 16 bytes.
        QTest::newRow("48-byte lines") << 48 << false;
        QTest::newRow("lines in reverse order") << 32 << true;
    }
    void writeSendsWorkingFileByAddress()
    {
        QFETCH(int, line_len);
        QFETCH(bool, reversed);
        Link_Test_Rig rig;
        const QByteArray bytes = Link_Test_Rig::Random_Bytes(rig.Radio.Memory.size(), 99);
        QByteArray text = Link_Test_Rig::Data_File_Text(bytes, rig.Start, line_len);
        if (reversed) {
            QList<QByteArray> lines = text.trimmed().split('\n');
            std::reverse(lines.begin(), lines.end());
            text = lines.join('\n') + '\n';
        }
        rig.Write_Working_File(text);

        const Run_Record run = Run(rig, Clone_Direction::Write);
        QCOMPARE(run.Status, Clone_Process_Status::Success);
        QCOMPARE(rig.Radio.Memory, bytes);
        // The write frame length stays 256, so there are 4096/256 = 16 write-block requests
        // whatever the line length.
        QCOMPARE(rig.Radio.Request_Count(0xE4), 4096 / 256);
        QCOMPARE(rig.Radio.Completion_Text, QByteArray("Write Complete"));
        QCOMPARE(run.Labels.last(), QString("写频完成："));
        QCOMPARE(run.Progress.first(), 0);
        QCOMPARE(run.Progress.last(), 100);
        QCOMPARE(run.Notices.size(), 1);
    }

    // The split keeps an empty last element after the final newline, so joined rows still end in a
    // newline.
    void writeRefusesIncompleteWorkingFile_data()
    {
        const QByteArray good = Link_Test_Rig::Data_File_Text(Link_Test_Rig::Random_Bytes(4096, 5), Memory_Map::Channel_Records_Default.Addr);
        QList<QByteArray> lines = good.split('\n');
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QList<QByteArray> gap = lines;
        gap.removeAt(40);
        QTest::newRow("a line missing") << gap.join('\n') << true;
        QList<QByteArray> shortened = lines;
        // Dropping two hex digits makes the line shorter than its own length field says.
        shortened[7].chop(2);
        QTest::newRow("a short line") << shortened.join('\n') << true;
        QList<QByteArray> bad_digit = lines;
        // Column 20 lies in the data, past the 12-digit address and length header.
        bad_digit[3][20] = 'G';
        QTest::newRow("a digit that is not hex") << bad_digit.join('\n') << true;
        // 100 lines cover 3200 bytes, up to 0x8C7F, so the range ends with no data up to 0x8FFF.
        QTest::newRow("range end missing") << lines.mid(0, 100).join('\n') << true;
    }
    void writeRefusesIncompleteWorkingFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, exists);
        Link_Test_Rig rig;
        if (exists)
            rig.Write_Working_File(text);
        const QByteArray memory = rig.Radio.Memory;
        const Run_Record run = Run(rig, Clone_Direction::Write);
        QCOMPARE(run.Status, Clone_Process_Status::File_Error);
        // No request at all shows that the file is checked before anything is sent on the port.
        QVERIFY(rig.Radio.Requests.isEmpty());
        QCOMPARE(rig.Radio.Memory, memory);
    }

    void portStatuses()
    {
        {  // no cable at all
            Link_Test_Rig rig;
            // Clearing the list leaves no cable port, so even the rig's working radio is refused.
            rig.Ports.Ports.clear();
            QCOMPARE(Run(rig, Clone_Direction::Read).Status, Clone_Process_Status::No_Port);
            QVERIFY(rig.Radio.Requests.isEmpty());
        }
        {  // the port asked for is not a recognised cable port, though another one is
            Link_Test_Rig rig;
            SimRadio other;
            QVERIFY(other.Open());
            // This port is listed, but not as a cable, so asking for it by name fails the port
            // check.
            rig.Ports.Add_Other_Port(other.Port_Name());
            QCOMPARE(Run(rig, Clone_Direction::Read, QString(), other.Port_Name()).Status, Clone_Process_Status::No_Port);
            QVERIFY(other.Requests.isEmpty());
        }
        {  // a recognised port that does not open
            Link_Test_Rig rig;
            rig.Ports.Add_Cable_Port("/dev/no-such-cable");
            QCOMPARE(Run(rig, Clone_Direction::Read, QString(), "/dev/no-such-cable").Status, Clone_Process_Status::Port_Not_Open);
        }
    }

    void faultsDuringRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("times");
        QTest::addColumn<Clone_Process_Status>("status");
        QTest::addColumn<int>("block_requests");
        // A fault that clears after one resend costs one request; one that persists ends the run
        // after the retry limit (2) with the status of its cause.
        QTest::newRow("silence once") << int(SimRadio::Silence) << 1 << Clone_Process_Status::Success << 5;
        QTest::newRow("garbled once") << int(SimRadio::Garbled) << 1 << Clone_Process_Status::Success << 5;
        QTest::newRow("wrong LRC once") << int(SimRadio::Bad_Lrc) << 1 << Clone_Process_Status::Success << 5;
        QTest::newRow("EE once") << int(SimRadio::Error_Reply) << 1 << Clone_Process_Status::Success << 5;
        QTest::newRow("other address once") << int(SimRadio::Wrong_Address) << 1 << Clone_Process_Status::Success << 5;
        QTest::newRow("short block once") << int(SimRadio::Short_Block) << 1 << Clone_Process_Status::Success << 5;
        // These replies are accepted as they come, so no resend is needed and the count stays at
        // 4.
        QTest::newRow("leading FE bytes") << int(SimRadio::Extra_Fe) << -1 << Clone_Process_Status::Success << 4;
        QTest::newRow("split replies") << int(SimRadio::Split_Reply) << -1 << Clone_Process_Status::Success << 4;
        // The 4 requests are one for the first block and three tries at the second: the first try
        // and 2 resends.
        QTest::newRow("line dead") << int(SimRadio::Dead_Line) << 1 << Clone_Process_Status::Time_Out << 4;
        // The 2 requests are the first block and one try at the second, with no resend after it.
        QTest::newRow("line cut") << int(SimRadio::Hang_Up) << 1 << Clone_Process_Status::Time_Out << 2;
        // Each persistent fault costs one request for the first block plus three for the second,
        // the last of them after the retry limit of 2.
        QTest::newRow("garbled always") << int(SimRadio::Garbled) << -1 << Clone_Process_Status::Bad_Frame << 4;
        QTest::newRow("wrong LRC always") << int(SimRadio::Bad_Lrc) << -1 << Clone_Process_Status::Bad_Frame << 4;
        QTest::newRow("EE always") << int(SimRadio::Error_Reply) << -1 << Clone_Process_Status::Bad_Frame << 4;
        QTest::newRow("other address always") << int(SimRadio::Wrong_Address) << -1 << Clone_Process_Status::Bad_Frame << 4;
        QTest::newRow("short block always") << int(SimRadio::Short_Block) << -1 << Clone_Process_Status::Bad_Frame << 4;
        QTest::newRow("overlong reply always") << int(SimRadio::Long_Garbage) << -1 << Clone_Process_Status::Bad_Frame << 4;
    }
    void faultsDuringRead()
    {
        QFETCH(int, kind);
        QFETCH(int, times);
        QFETCH(Clone_Process_Status, status);
        QFETCH(int, block_requests);
        Link_Test_Rig rig;
        // The previous file is written first so that a failed read can be shown to leave it
        // untouched.
        rig.Write_Working_File(Previous_File);
        // The fault hits the second block request onwards.
        rig.Radio.Add_Fault({SimRadio::Fault_Kind(kind), 0xE6, 1, times});
        const Run_Record run = Run(rig, Clone_Direction::Read);
        QCOMPARE(run.Status, status);
        QCOMPARE(rig.Radio.Request_Count(0xE6), block_requests);
        if (status == Clone_Process_Status::Success) {
            const Working_File_Range file = Read_Working_File_Range(rig.Working_File(), rig.Start, rig.Stop);
            QCOMPARE(file.Block(rig.Start, rig.Radio.Memory.size()), rig.Radio.Memory);
        } else {
            // A failed read leaves the working file as it was.
            QCOMPARE(rig.Working_File_Text(), Previous_File);
        }
        // After the radio has answered E0, resends do not show in the label.
        for (const QString &label : run.Labels)
            QVERIFY(!label.startsWith("重试"));
    }

    void faultsDuringWrite_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<Clone_Process_Status>("status");
        // Times 0 means the fault never fires; this row checks only that a write acknowledgement
        // with no echo is accepted.
        QTest::newRow("acknowledgement without echo") << int(SimRadio::Silence) << 0 << false << Clone_Process_Status::Success;
        QTest::newRow("wrong echo once") << int(SimRadio::Wrong_Address) << 1 << true << Clone_Process_Status::Success;
        QTest::newRow("wrong echo always") << int(SimRadio::Wrong_Address) << -1 << true << Clone_Process_Status::Bad_Frame;
        QTest::newRow("EE once") << int(SimRadio::Error_Reply) << 1 << true << Clone_Process_Status::Success;
        QTest::newRow("line dead") << int(SimRadio::Dead_Line) << 1 << true << Clone_Process_Status::Time_Out;
    }
    void faultsDuringWrite()
    {
        QFETCH(int, kind);
        QFETCH(int, times);
        QFETCH(bool, echo);
        QFETCH(Clone_Process_Status, status);
        Link_Test_Rig rig;
        const QByteArray bytes = Link_Test_Rig::Random_Bytes(rig.Radio.Memory.size(), 7);
        rig.Write_Working_File(Link_Test_Rig::Data_File_Text(bytes, rig.Start));
        rig.Radio.Echo_Write_Ack = echo;
        // Index 3 puts the fault on the fourth write block, after three have gone through.
        rig.Radio.Add_Fault({SimRadio::Fault_Kind(kind), 0xE4, 3, times});
        QCOMPARE(Run(rig, Clone_Direction::Write).Status, status);
        if (status == Clone_Process_Status::Success)
            QCOMPARE(rig.Radio.Memory, bytes);
    }

    // Each row makes the radio answer a request with a different command code, 0x42 being one the
    // link does not handle.
    void unexpectedReplyEndsRunAtOnce_data()
    {
        QTest::addColumn<Clone_Direction>("direction");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("reply");
        QTest::newRow("read start answered E3") << Clone_Direction::Read << 0xE2 << 0xE3;
        QTest::newRow("read block answered E6") << Clone_Direction::Read << 0xE6 << 0xE6;
        QTest::newRow("identification answered E4") << Clone_Direction::Read << 0xE0 << 0xE4;
        QTest::newRow("write start answered E2") << Clone_Direction::Write << 0xE3 << 0xE2;
        QTest::newRow("write block answered E5") << Clone_Direction::Write << 0xE4 << 0xE5;
        QTest::newRow("command not handled") << Clone_Direction::Read << 0xE6 << 0x42;
    }
    void unexpectedReplyEndsRunAtOnce()
    {
        QFETCH(Clone_Direction, direction);
        QFETCH(int, request);
        QFETCH(int, reply);
        Link_Test_Rig rig;
        const QByteArray memory = rig.Radio.Memory;
        // A valid working file is present in both directions, so the only fault left is the
        // unexpected reply.
        rig.Write_Working_File(Link_Test_Rig::Data_File_Text(Link_Test_Rig::Random_Bytes(4096, 3), rig.Start));
        const QByteArray before = rig.Working_File_Text();
        // The fifth field is the command code the radio answers with in place of the right one.
        rig.Radio.Add_Fault({SimRadio::Other_Command, request, 0, 1, reply});
        QCOMPARE(Run(rig, direction).Status, Clone_Process_Status::Bad_Frame);
        QCOMPARE(rig.Radio.Request_Count(request), 1);  // no resend
        // Even on a read, the working file is not rewritten when the run fails.
        QCOMPARE(rig.Working_File_Text(), before);
        if (direction == Clone_Direction::Read) {
            QCOMPARE(rig.Radio.Request_Count(0xE4), 0);  // a read never sends data to the radio
            QCOMPARE(rig.Radio.Memory, memory);
        }
    }

    // Silence on every command from the first request onward leaves the link stuck on
    // identification: one try plus 3 resends gives 4 E0 requests, each resend labelled with its
    // number out of the limit.
    void connectLabelsCountRetries()
    {
        Link_Test_Rig rig;
        Link_Test_Rig::Set("SP_READ_WIRTE_RETRY_MAX_TIMES", 3);
        // A shorter frame wait keeps the four timeouts quick.
        Link_Test_Rig::Set("SERIAL_READ_WAIT_FRAME_MS", 80);
        rig.Radio.Add_Fault({SimRadio::Silence, -1, 0, -1});
        const Run_Record run = Run(rig, Clone_Direction::Read);
        QCOMPARE(run.Status, Clone_Process_Status::Time_Out);
        QCOMPARE(run.Labels, QStringList({"连接设备中：", "重试：1/3", "重试：2/3", "重试：3/3"}));
        QCOMPARE(rig.Radio.Request_Count(0xE0), 4);
    }

    void retryLimitZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Clone_Process_Status>("status");
        QTest::newRow("silence") << int(SimRadio::Silence) << Clone_Process_Status::Time_Out;
        QTest::newRow("bad frame") << int(SimRadio::Garbled) << Clone_Process_Status::Bad_Frame;
        QTest::newRow("EE") << int(SimRadio::Error_Reply) << Clone_Process_Status::Bad_Frame;
    }
    // With a limit of 0 there is no resend, so a fault that fires once ends the run on the first
    // E0 request.
    void retryLimitZero()
    {
        QFETCH(int, kind);
        QFETCH(Clone_Process_Status, status);
        Link_Test_Rig rig;
        Link_Test_Rig::Set("SP_READ_WIRTE_RETRY_MAX_TIMES", 0);
        rig.Radio.Add_Fault({SimRadio::Fault_Kind(kind), 0xE0, 0, 1});
        QCOMPARE(Run(rig, Clone_Direction::Read).Status, status);
        QCOMPARE(rig.Radio.Request_Count(0xE0), 1);
    }

    void readBlocksEndAtStopAddress()
    {
        Link_Test_Rig rig;
        // The range becomes 0x8000..0x83FF, 1024 bytes, so 384-byte blocks give 384, 384 and then
        // the remaining 256.
        Link_Test_Rig::Set("SP_READ_WRITE_ADDR_STOP", 0x83FF);
        Link_Test_Rig::Set("SP_READ_FRAME_DATA_LEN", 384);
        const Run_Record run = Run(rig, Clone_Direction::Read);
        QCOMPARE(run.Status, Clone_Process_Status::Success);
        QCOMPARE(Requested_Lengths(rig.Radio), QList<int>({384, 384, 256}));
        // Progress is a whole percentage: 384/1024 is 37.5 and shows as 37, 768/1024 as 75.
        QCOMPARE(run.Progress, QList<int>({0, 37, 75, 100}));
        // 1024 bytes in 32-byte lines make 32 lines.
        QCOMPARE(rig.Working_File_Text().count('\n'), 32);
    }

    void readBlockLongerThanRangeAsksForTheRange()
    {
        Link_Test_Rig rig;
        // A frame length of 8192 is more than the 4096-byte range, so a single request asks for
        // exactly the range.
        Link_Test_Rig::Set("SP_READ_FRAME_DATA_LEN", 8192);
        QCOMPARE(Run(rig, Clone_Direction::Read).Status, Clone_Process_Status::Success);
        QCOMPARE(Requested_Lengths(rig.Radio), QList<int>({4096}));
    }

    // Over 64 bytes with 40-byte blocks, the first block splits into a 32-byte and an 8-byte line
    // and the second block of 24 (0x18) bytes starts its own line at 0x8028; lines never span two
    // blocks.
    void lastLineOfOddBlockCarriesItsOwnLength()
    {
        Link_Test_Rig rig;
        Link_Test_Rig::Set("SP_READ_WRITE_ADDR_STOP", 0x803F);
        Link_Test_Rig::Set("SP_READ_FRAME_DATA_LEN", 40);
        QCOMPARE(Run(rig, Clone_Direction::Read).Status, Clone_Process_Status::Success);
        const QList<QByteArray> lines = rig.Working_File_Text().trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith("000080000020"));
        QVERIFY(lines.at(1).startsWith("000080200008"));
        QVERIFY(lines.at(2).startsWith("000080280018"));
    }

    void settingsOutsideRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<Clone_Direction>("direction");
        QTest::newRow("read block 0") << "SP_READ_FRAME_DATA_LEN" << 0 << Clone_Direction::Read;
        QTest::newRow("read block negative") << "SP_READ_FRAME_DATA_LEN" << -4 << Clone_Direction::Read;
        // 10230 is the largest read frame length accepted.
        QTest::newRow("read block above 10230") << "SP_READ_FRAME_DATA_LEN" << 10231 << Clone_Direction::Read;
        QTest::newRow("line length 0") << "SP_SAVE_FRAME_DATA_LEN" << 0 << Clone_Direction::Read;
        QTest::newRow("write block 0") << "SP_WRITE_FRAME_DATA_LEN" << 0 << Clone_Direction::Write;
        // 48 is not a multiple of the 32-byte line length set by SP_SAVE_FRAME_DATA_LEN.
        QTest::newRow("write block not a multiple of lines") << "SP_WRITE_FRAME_DATA_LEN" << 48 << Clone_Direction::Write;
        QTest::newRow("retry limit negative") << "SP_READ_WIRTE_RETRY_MAX_TIMES" << -1 << Clone_Direction::Read;
        QTest::newRow("retry limit 256") << "SP_READ_WIRTE_RETRY_MAX_TIMES" << 256 << Clone_Direction::Write;
        // 0x7FFF is one below the start of 0x8000.
        QTest::newRow("stop below start") << "SP_READ_WRITE_ADDR_STOP" << 0x7FFF << Clone_Direction::Read;
        QTest::newRow("start negative") << "SP_READ_WRITE_ADDR_START" << -1 << Clone_Direction::Write;
    }
    void settingsOutsideRange()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(Clone_Direction, direction);
        Link_Test_Rig rig;
        // A valid working file means the one bad setting is the only thing wrong in each row.
        rig.Write_Working_File(Link_Test_Rig::Data_File_Text(rig.Radio.Memory, rig.Start));
        Link_Test_Rig::Set(qPrintable(key), value);
        const Run_Record run = Run(rig, direction);
        QCOMPARE(run.Status, Clone_Process_Status::Bad_Settings);
        // Settings are checked before anything is sent, and the refusal is explained in at least
        // one report.
        QVERIFY(rig.Radio.Requests.isEmpty());
        QVERIFY(!run.Reports.isEmpty());
    }

    // A prompt comes only when the radio protects the direction being run; a protection on the
    // other direction alone asks for nothing.
    void passwords_data()
    {
        QTest::addColumn<Clone_Direction>("direction");
        QTest::addColumn<bool>("read_protected");
        QTest::addColumn<bool>("write_protected");
        QTest::addColumn<bool>("underscore");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Clone_Process_Status>("status");
        QTest::addColumn<bool>("prompted");
        QTest::newRow("read, right") << Clone_Direction::Read << true << false << true << "abc123" << Clone_Process_Status::Success << true;
        QTest::newRow("read, wrong") << Clone_Direction::Read << true << false << true << "abc124" << Clone_Process_Status::Password_Error << true;
        QTest::newRow("read, cancelled") << Clone_Direction::Read << true << false << true << "USER CANCEL" << Clone_Process_Status::User_Cancel << true;
        QTest::newRow("read, only write protected") << Clone_Direction::Read << false << true << true << "" << Clone_Process_Status::Success << false;
        QTest::newRow("write, right") << Clone_Direction::Write << false << true << true << "zzzzzzzz" << Clone_Process_Status::Success << true;
        // An empty answer is sent and refused by the radio, not treated as a cancel.
        QTest::newRow("write, empty answer") << Clone_Direction::Write << false << true << true << "" << Clone_Process_Status::Password_Error << true;
        QTest::newRow("write, only read protected") << Clone_Direction::Write << true << false << true << "" << Clone_Process_Status::Success << false;
        QTest::newRow("no underscore, read") << Clone_Direction::Read << true << false << false << "abc123" << Clone_Process_Status::Success << true;
    }
    void passwords()
    {
        QFETCH(Clone_Direction, direction);
        QFETCH(bool, read_protected);
        QFETCH(bool, write_protected);
        QFETCH(bool, underscore);
        QFETCH(QString, answer);
        QFETCH(Clone_Process_Status, status);
        QFETCH(bool, prompted);
        Link_Test_Rig rig;
        rig.Write_Working_File(Link_Test_Rig::Data_File_Text(rig.Radio.Memory, rig.Start));
        rig.Radio.Id.Underscore = underscore;
        rig.Radio.Id.Read_Protected = read_protected;
        rig.Radio.Id.Write_Protected = write_protected;
        rig.Radio.Id.Read_Password = "abc123";
        rig.Radio.Id.Write_Password = "zzzzzzzz";

        const Run_Record run = Run(rig, direction, answer);
        QCOMPARE(run.Status, status);
        QCOMPARE(run.Prompts.size(), prompted ? 1 : 0);
        // The identification goes to the information page only when no password was asked.
        QCOMPARE(run.Notices.size(), prompted ? 0 : 1);
        // With no prompt, or a cancelled one, no password frame (0xE7) is ever sent.
        if (!prompted || answer == "USER CANCEL") {
            QCOMPARE(rig.Radio.Request_Count(0xE7), 0);
            return;
        }
        QCOMPARE(run.Prompts.at(0), direction);
        // The field is the answer's bytes in upper-case hex, padded with F to 16 digits; for
        // example, "abc123" gives "616263313233" plus "FFFF", while "zzzzzzzz" fills all 16
        // digits.
        QString field = QString::fromLatin1(answer.toLatin1().toHex().toUpper());
        field += QString(16 - field.size(), 'F');
        // Request 0 is identification, so the password frame is the second request.
        const QByteArray sent = rig.Radio.Requests.at(1);
        QCOMPARE(quint8(sent.at(0)), quint8(0xE7));
        // After the command byte comes 01 for a write or 00 for a read, then the field.
        QCOMPARE(QString::fromLatin1(sent.mid(1).toHex().toUpper()), (direction == Clone_Direction::Write ? "01" : "00") + field);

        // The password never shows in what the link reports, in any form it travels in.
        const QString payload = (direction == Clone_Direction::Write ? "01" : "00") + field;
        // This is the payload with its LRC in the encoded form it takes as a frame body, the form
        // it has on the wire.
        const QString stuffed = Serial::Encode_Frame_Body(payload + Serial::Calc_Frame_Lrc(0, payload));
        for (const QString &report : run.Reports) {
            QVERIFY2(!report.contains(stuffed), qPrintable(report));
            // The plain-text checks are skipped for an empty answer, which every string contains.
            QVERIFY2(answer.isEmpty() || !report.contains(answer), qPrintable(report));
            // The first 12 digits are the whole hex form of a six-character answer, before any
            // padding.
            QVERIFY2(answer.isEmpty() || !report.contains(field.left(12)), qPrintable(report));
        }
    }
};

// The tests run under a console application with no GUI.
QTEST_GUILESS_MAIN(Tst_Clone_Transfer)
#include "tst_clone_transfer.moc"
