// The update worker's whole runs against an in-process bootloader: every end state, the
// reports and questions on the way, stops, and what the radio holds afterwards.
#include <QtTest>

#include "tests/common/Idle_Fifo.h"
#include "tests/service/Firmware_Test_Rig.h"

using namespace Firmware_Test;

namespace
{
// Each test builds a Peer_Factory whose SimBootloader answers what the worker sends, makes a
// Batch_Update_Process bound to Port, attaches a Report_Recorder, and calls Batch_Update_Start,
// which returns only when the run is over, so every check follows it. Questions come through
// Batch_Update_MsgBox_Request and are answered by Batch_Update_MsgBox_Request_Result_Slot from a
// zero-delay timer, which fires only because the worker keeps the event loop running while it
// waits. Stops go through Thread_Stop, either before the start or from timers. init runs before
// every test function and every data row, so no scenario sees another's files or settings.
const QString Port = QStringLiteral("COM7");

// Each value picks one arrangement in runs(). The data rows carry it as an int and runs() casts it
// back, so the order only has to agree between those two functions and the comparisons near the
// end of runs().
enum Scenario {
    Firmware_Only, Firmware_And_Flash, Flash_Only, Any_Model_Firmware, Version_Question_Yes, Radio_Without_Firmware,
    Tampered_File, Empty_File, Missing_File, Last_Chunk_Too_Short, Missing_Secret, Model_Mismatch,
    Same_Version_No, Older_Version_No, Bad_Verify, Port_Not_Open, E8_Refused, C4_Refused, Radio_Silent,
    Bad_Flash_File, Firmware_Pipe, Flash_Pipe, Unreadable_Firmware,
};
}

class TestFirmwareWorker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void runs_data();
    void runs();
    void stopWhileWaitingForTheRadio();
    void stopDuringAQuestion();
    void stopBeforeTheStart();
    void answersAndStartsForOtherPortsOrQuestions();
    void aPacketCountTheFrameCannotCarryIsOneError();

private:
    // Writes body, wrapped by Tagged_File, to fw.Fir in the run folder and returns its path. A
    // second call in the same test overwrites the same file.
    QString Firmware_Path(const QByteArray &body) { return Write_File(Folder->File("fw.Fir"), Tagged_File(body)); }
    std::unique_ptr<Test_Run_Folder> Folder;
};

void TestFirmwareWorker::init()
{
    // A new folder comes first and settings are written after it, so rows that change settings,
    // such as Missing_Secret, leave nothing behind for the next row.
    Folder = std::make_unique<Test_Run_Folder>();
    Write_Settings();
}

void TestFirmwareWorker::runs_data()
{
    QTest::addColumn<int>("scenario");
    // states is the exact sequence of Type_State numbers the run reports. error is a fragment the
    // last error report must contain; when it is empty, no error may be reported at all.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("error");
    // Rows ending in 8 complete, and only those get the radio-content checks in runs(). Rows
    // ending in 2 must not send a frame, and rows ending in 9 fail later.
    QTest::newRow("firmware only") << int(Firmware_Only) << QList<int>{1, 0, 4, 5, 8} << "";
    QTest::newRow("firmware and flash data") << int(Firmware_And_Flash) << QList<int>{1, 0, 4, 5, 6, 8} << "";
    // With no firmware path the sequence has no 1, 0 or 5, only the flash steps.
    QTest::newRow("flash data only") << int(Flash_Only) << QList<int>{4, 6, 8} << "";
    QTest::newRow("firmware for any model") << int(Any_Model_Firmware) << QList<int>{1, 0, 4, 5, 8} << "";
    QTest::newRow("same version, Yes") << int(Version_Question_Yes) << QList<int>{1, 0, 4, 5, 8} << "";
    // This row also sets the answer to No, so its success shows that no question was asked.
    QTest::newRow("radio without firmware: no question") << int(Radio_Without_Firmware) << QList<int>{1, 0, 4, 5, 8} << "";
    QTest::newRow("tampered file") << int(Tampered_File) << QList<int>{1, 2} << "固件数据无法通过校验，可能被非法串改，更新退出！";
    QTest::newRow("empty file") << int(Empty_File) << QList<int>{1, 2} << "固件数据长度有问题！";
    QTest::newRow("missing file") << int(Missing_File) << QList<int>{1, 2} << "打开固件失败";
    QTest::newRow("last chunk of 3 bytes") << int(Last_Chunk_Too_Short) << QList<int>{1, 2} << "固件数据长度有问题！";
    // Only state 2 is reported, and the row counts among runs that send no frame.
    QTest::newRow("missing secret") << int(Missing_Secret) << QList<int>{2} << "SERVICE_SECRETS/BLOCK_CIPHER_DELTA";
    // Model and version refusals end after state 4. Bad_Verify, E8_Refused and C4_Refused get one
    // step further, to 5.
    QTest::newRow("model mismatch") << int(Model_Mismatch) << QList<int>{1, 0, 4, 9} << "该固件仅能适配设备型号为：";
    QTest::newRow("same version, No") << int(Same_Version_No) << QList<int>{1, 0, 4, 9}
                                      << "加载的固件版本与当前设备的固件版本相同，用户取消更新操作！";
    QTest::newRow("older version, No") << int(Older_Version_No) << QList<int>{1, 0, 4, 9}
                                       << "加载的固件版本低于当前设备的固件版本，用户取消更新操作！";
    QTest::newRow("verification fails") << int(Bad_Verify) << QList<int>{1, 0, 4, 5, 9} << "通信出错，更新失败！";
    // A port that does not open reports nothing but 9.
    QTest::newRow("port does not open") << int(Port_Not_Open) << QList<int>{9} << "设备串口打开失败！";
    QTest::newRow("E8 refused") << int(E8_Refused) << QList<int>{1, 0, 4, 5, 9} << "写入序列号失败！";
    QTest::newRow("C4 refused") << int(C4_Refused) << QList<int>{1, 0, 4, 5, 9} << "设备重启失败！";
    QTest::newRow("radio falls silent") << int(Radio_Silent) << QList<int>{1, 0, 4, 9} << "设备通信失败！";
    // The error names the second line of the flash file, the one holding GG, and the run ends
    // before any frame goes out.
    QTest::newRow("bad flash data file") << int(Bad_Flash_File) << QList<int>{1, 0, 9} << "第 2 行";
    // A named pipe that nothing writes to is refused at once, not waited on.
    QTest::newRow("firmware is a pipe") << int(Firmware_Pipe) << QList<int>{1, 2} << "固件文件不是常规文件！";
    QTest::newRow("flash data is a pipe") << int(Flash_Pipe) << QList<int>{1, 0, 9} << "数据文件不是常规文件！";
    // Reading /proc/self/mem from its start fails: a read error, not a file that did not open.
    QTest::newRow("firmware that fails while read") << int(Unreadable_Firmware) << QList<int>{1, 2}
                                                    << "固件文件无法读取！";
}

void TestFirmwareWorker::runs()
{
    QFETCH(int, scenario);
    QFETCH(QList<int>, states);
    QFETCH(QString, error);

    // The factory owns the simulated bootloader. radio refers to it, so the settings made below
    // shape what the worker meets.
    Peer_Factory factory;
    SimBootloader &radio = factory.Peer;
    // body is the payload that must end up in radio.Firmware on success. Any_Model_Firmware
    // replaces it, so that comparison still holds.
    QByteArray body = Firmware_Body(5000);
    QString firmware = Firmware_Path(body);
    // 3200 random bytes, written as flash data at 0x8000 only by the rows that use a flash file.
    const QByteArray flash_bytes = Random_Bytes(3200, 3);
    QString flash;
    bool write_option = false;
    bool version_check = false;
    // The answer given to any question, unless a row sets No.
    int answer = Batch_Update_Process::Answer_Yes;
    // Kept alive to the end of runs(), so the pipe exists while the worker tries it.
    std::unique_ptr<Idle_Fifo> fifo;
    switch (Scenario(scenario)) {
    case Firmware_And_Flash:
        flash = Write_File(Folder->File("data.Dat"), Data_File_Text(flash_bytes, 0x8000));
        break;
    case Flash_Only:
        firmware.clear();
        // An empty firmware path means no firmware step. The flash file is written with other
        // formatting arguments and CRLF line ends, so the parser meets both forms.
        flash = Write_File(Folder->File("data.Dat"), Data_File_Text(flash_bytes, 0x8000, 32, "\r\n"));
        break;
    case Any_Model_Firmware:
        radio.Model = "OTHER";
        // The assignment inside the call also updates body. The file is accepted although the
        // radio reports model OTHER.
        firmware = Firmware_Path(body = Firmware_Body(5000, "1.03.00 ", QByteArray()));
        break;
    case Version_Question_Yes:
        radio.Firmware_Version = "1.03.00 ";
        version_check = true;
        break;
    case Radio_Without_Firmware:
        // A radio reporting this version text gets no question even with version_check on. The No
        // answer would otherwise cancel the run.
        radio.Firmware_Version = "ERROR   ";
        version_check = true;
        answer = Batch_Update_Process::Answer_No;
        break;
    case Tampered_File: {
        QByteArray file = Tagged_File(body);
        // Flips the lowest bit of byte 40 after Tagged_File has sealed the file, so the check on
        // load must fail.
        file[40] = char(file[40] ^ 1);
        firmware = Write_File(Folder->File("fw.Fir"), file);
        break;
    }
    case Empty_File:
        firmware = Write_File(Folder->File("fw.Fir"), QByteArray());
        break;
    case Missing_File:
        // A path in the folder that is never written.
        firmware = Folder->File("none.Fir");
        break;
    case Last_Chunk_Too_Short:
        // A 1027-byte body; the row expects a length error.
        firmware = Firmware_Path(Firmware_Body(1027));
        break;
    case Missing_Secret:
        // The key is given a value the worker does not accept. The row expects an error naming the
        // key, and no frame sent.
        Sys_Config::Set_Value(QStringLiteral("SERVICE_SECRETS/BLOCK_CIPHER_DELTA"), QStringLiteral("9E37"));
        break;
    case Model_Mismatch:
        radio.Model = "ZQ-37KE";
        break;
    case Same_Version_No:
        radio.Firmware_Version = "1.03.00 ";
        version_check = true;
        answer = Batch_Update_Process::Answer_No;
        break;
    case Older_Version_No:
        radio.Firmware_Version = "1.10.00 ";
        version_check = true;
        answer = Batch_Update_Process::Answer_No;
        break;
    case Bad_Verify:
        radio.Bad_Verify = true;
        break;
    case Port_Not_Open:
        factory.Open_Ok = false;
        break;
    case E8_Refused:
        radio.Refuse_E8 = true;
        // write_option is on only in this row, so the E8 step is taken and refused.
        write_option = true;
        break;
    case C4_Refused:
        radio.Refuse_C4 = true;
        break;
    case Radio_Silent:
        factory.Silent = 100;
        break;
    case Bad_Flash_File:
        // The first line is well formed; the second ends in GG, which is not hex.
        flash = Write_File(Folder->File("data.Dat"), "00008000000201FF\n0000800200020102GG\n");
        break;
    case Firmware_Pipe:
        // Idle_Fifo makes a named pipe at the path, with 1000 as its other argument. Whether it
        // was made is checked just before the start.
        fifo = std::make_unique<Idle_Fifo>(firmware = Folder->File("pipe.Fir"), 1000);
        break;
    case Flash_Pipe:
        fifo = std::make_unique<Idle_Fifo>(flash = Folder->File("pipe.Dat"), 1000);
        break;
    case Unreadable_Firmware:
        // /proc/self/mem is reported as a regular file but fails when read from its start. The row
        // is skipped where no such file exists.
        firmware = QStringLiteral("/proc/self/mem");
        if (!QFileInfo(firmware).isFile())
            QSKIP("no file here that fails while it is read");
        break;
    case Firmware_Only:
        break;
    }

    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    QStringList questions;
    connect(&worker, &Batch_Update_Process::Batch_Update_MsgBox_Request, this,
            [&](QString port, uchar, QString title, QString, int yes, int no) {
                QCOMPARE(port, Port);
                QCOMPARE(yes, 0x4000);
                QCOMPARE(no, 0x10000);
                questions.append(title);
                QTimer::singleShot(0, &worker, [&worker, answer] {
                    worker.Batch_Update_MsgBox_Request_Result_Slot(Port, answer);
                });
            });
    QCOMPARE(worker.Phase(), Batch_Update_Process::Not_Started);
    // The skip comes after the worker exists but before it starts, so a platform without named
    // pipes leaves no run half done.
    if (fifo && !fifo->Made)
        QSKIP("no named pipes here");
    worker.Batch_Update_Start(Port, firmware, flash, write_option, true, version_check, QStringLiteral("020300"));
    // The pipe helper must not have had to release the worker. That shows the pipe was turned away
    // rather than opened and waited on.
    if (fifo)
        QVERIFY(!fifo->Released());

    // Exactly one Finished report for Port, whatever the outcome.
    QCOMPARE(record.Finished, QStringList{Port});
    QCOMPARE(worker.Phase(), Batch_Update_Process::Finished);
    QVERIFY(worker.Is_Idle());
    QCOMPARE(record.Numbers(Batch_Update_Process::Type_State), states);
    const QStringList errors = record.Of(Batch_Update_Process::Type_Error);
    if (error.isEmpty()) {
        QCOMPARE(errors, QStringList());
    } else {
        // Only the last error must contain the fragment; earlier errors are allowed. On failure
        // all of them are printed, joined by |.
        QVERIFY2(!errors.isEmpty() && errors.last().contains(error), qPrintable(errors.join(QLatin1Char('|'))));
    }
    // One question in each of the three version rows, none anywhere else.
    QCOMPARE(questions.size(), int(scenario == Version_Question_Yes || scenario == Same_Version_No
                                   || scenario == Older_Version_No));

    const QList<int> percents = record.Numbers(Batch_Update_Process::Type_Percent);
    // Rows ending in state 2, plus four failures that come before transmission, must not have sent
    // a single frame.
    const bool refused_before_sending = states.last() == 2 || scenario == Missing_Secret || scenario == Port_Not_Open
        || scenario == Bad_Flash_File || scenario == Flash_Pipe;
    if (refused_before_sending)
        QCOMPARE(factory.Frames_Sent, 0);
    // Whatever the outcome, no normal or error text may start with the debug prefixes, or carry
    // the first 32 characters of Auth_Key_Hex or the fixed hex fragment.
    for (const QString &text : record.Of(Batch_Update_Process::Type_Normal) + errors) {
        QVERIFY(!text.startsWith(QLatin1String("########")) && !text.startsWith(QLatin1String("[Serial info]")));
        QVERIFY(!text.contains(QLatin1String(Auth_Key_Hex).left(32)) && !text.contains(QLatin1String("5A5AA5A50F0F")));
    }
    // The checks that follow apply to completed runs only.
    if (states.last() != 8)
        return;
    // Percentages never go down and end at 100.
    QVERIFY(std::is_sorted(percents.cbegin(), percents.cend()));
    QCOMPARE(percents.last(), 100);
    QVERIFY(radio.Rebooted);
    if (!firmware.isEmpty()) {
        QCOMPARE(radio.Firmware, body);
        // The 5000-byte body arrives in 10 packets.
        QCOMPARE(radio.Packets_Received, 10);
        // When flash data follows, firmware ends at 33 percent; on its own it reaches 99 before
        // the final 100.
        QVERIFY(percents.contains(flash.isEmpty() ? 99 : 33));
    }
    if (!flash.isEmpty()) {
        // The 3200 bytes land at 0x8000, and the 16 bytes after them still read 0xFF, so nothing
        // past the data was written.
        QCOMPARE(radio.Flash_Bytes(0x8000, flash_bytes.size() + 16), flash_bytes + QByteArray(16, char(0xFF)));
        QCOMPARE(percents.mid(percents.size() - 2), (QList<int>{99, 100}));
        // The log names the data file by its file name only, not its full path.
        QVERIFY(record.Of(Batch_Update_Process::Type_Normal).contains(QStringLiteral("写入文件名: data.Dat")));
    }
    QCOMPARE(record.Of(Batch_Update_Process::Type_Bootloader_Version).last(), QStringLiteral("BL-1.05"));
    // The final normal report is the update-complete text.
    QCOMPARE(record.Of(Batch_Update_Process::Type_Normal).last(), QStringLiteral("更新完成！"));
}

void TestFirmwareWorker::stopWhileWaitingForTheRadio()
{
    Peer_Factory factory;
    // A peer that never announces itself keeps the worker waiting until it is stopped.
    factory.Peer.Announces = false;
    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    QElapsedTimer clock;
    // After 150 ms, the stop for COM70 is ignored and the one for Port must end the run within 100
    // ms of the timer firing.
    QTimer::singleShot(150, &worker, [&worker, &clock] {
        clock.start();
        worker.Thread_Stop(QStringLiteral("COM70"));  // another port's stop does nothing
        worker.Thread_Stop(Port);
    });
    worker.Batch_Update_Start(Port, Firmware_Path(Firmware_Body(600)), QString(), false, true, false, QString());
    QVERIFY(clock.elapsed() < 100);
    QCOMPARE(record.Finished, QStringList{Port});
    // Only states 1 and 0 and no error: a stop is not reported as a failure.
    QCOMPARE(record.Numbers(Batch_Update_Process::Type_State), (QList<int>{1, 0}));
    QCOMPARE(record.Of(Batch_Update_Process::Type_Error), QStringList());
}

void TestFirmwareWorker::stopDuringAQuestion()
{
    Peer_Factory factory;
    // The radio reports the file's own version and version_check is on, so a question is asked. It
    // is never answered, only stopped 20 ms later.
    factory.Peer.Firmware_Version = "1.03.00 ";
    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    connect(&worker, &Batch_Update_Process::Batch_Update_MsgBox_Request, this, [&worker] {
        QTimer::singleShot(20, &worker, [&worker] { worker.Thread_Stop(Port); });
    });
    worker.Batch_Update_Start(Port, Firmware_Path(Firmware_Body(600)), QString(), false, true, true, QString());
    QCOMPARE(record.Finished, QStringList{Port});
    // The run ends after state 4 without a packet sent.
    QCOMPARE(record.Numbers(Batch_Update_Process::Type_State), (QList<int>{1, 0, 4}));
    QCOMPARE(factory.Peer.Packets_Received, 0);
}

void TestFirmwareWorker::stopBeforeTheStart()
{
    Peer_Factory factory;
    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    // A stop before the start leaves the phase at Not_Started. The later start then finishes at
    // once, with no report, and the factory never creates a peer.
    worker.Thread_Stop(Port);
    QCOMPARE(worker.Phase(), Batch_Update_Process::Not_Started);
    worker.Batch_Update_Start(Port, Firmware_Path(Firmware_Body(600)), QString(), false, true, false, QString());
    QCOMPARE(record.Finished, QStringList{Port});
    QCOMPARE(worker.Phase(), Batch_Update_Process::Finished);
    QVERIFY(record.Reports.isEmpty());
    QVERIFY(!factory.Last);
    // A second start for the same worker is not a second run.
    worker.Batch_Update_Start(Port, Firmware_Path(Firmware_Body(600)), QString(), false, true, false, QString());
    QCOMPARE(record.Finished.size(), 1);
}

void TestFirmwareWorker::answersAndStartsForOtherPortsOrQuestions()
{
    Peer_Factory factory;
    factory.Peer.Firmware_Version = "1.03.00 ";
    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    // A start naming another port is ignored, and the worker stays Not_Started.
    worker.Batch_Update_Start(QStringLiteral("COM70"), Firmware_Path(Firmware_Body(600)), QString(), false, true, true,
                              QString());
    QCOMPARE(worker.Phase(), Batch_Update_Process::Not_Started);
    // A Yes that arrives before any question is stale; the question's own answer, No, counts.
    worker.Batch_Update_MsgBox_Request_Result_Slot(Port, Batch_Update_Process::Answer_Yes);
    connect(&worker, &Batch_Update_Process::Batch_Update_MsgBox_Request, this, [&worker] {
        // The Yes for COM70 must be ignored and the No for Port taken, so the run ends in 9 with
        // no packet sent.
        QTimer::singleShot(0, &worker, [&worker] {
            worker.Batch_Update_MsgBox_Request_Result_Slot(QStringLiteral("COM70"), Batch_Update_Process::Answer_Yes);
            worker.Batch_Update_MsgBox_Request_Result_Slot(Port, Batch_Update_Process::Answer_No);
        });
    });
    worker.Batch_Update_Start(Port, Firmware_Path(Firmware_Body(600)), QString(), false, true, true, QString());
    QCOMPARE(record.Numbers(Batch_Update_Process::Type_State).last(), 9);
    QCOMPARE(factory.Peer.Packets_Received, 0);
}

// A checked copy one packet longer than the frame's count can carry (Firmware_File::Load refuses
// such a file; a copy handed to the worker is not measured again): no packet goes out, and the
// run ends with that one error, not with a communication error besides.
void TestFirmwareWorker::aPacketCountTheFrameCannotCarryIsOneError()
{
    Peer_Factory factory;
    Batch_Update_Process worker(nullptr, Port);
    Report_Recorder record;
    record.Listen(&worker);
    // One chunk more than Max_Body_Bytes allows, wrapped by Tagged_File and shared as the checked
    // copy.
    const auto copy = std::make_shared<const QByteArray>(
        Tagged_File(Firmware_Body(int(Firmware_File::Max_Body_Bytes) + Firmware_File::Chunk_Bytes)));
    const QString name = Folder->File("checked.Fir");
    // The worker gets the bytes under name, so no file is ever written at name. The flash
    // arguments are empty.
    worker.Use_Checked_Files(name, copy, QString(), nullptr);
    worker.Batch_Update_Start(Port, name, QString(), false, true, false, QString());
    QCOMPARE(record.Numbers(Batch_Update_Process::Type_State), (QList<int>{1, 0, 4, 5, 9}));
    // The single error is exactly the text Too_Large_Text gives for the tagged copy's size.
    QCOMPARE(record.Of(Batch_Update_Process::Type_Error), QStringList{Firmware_File::Too_Large_Text(copy->size())});
    QCOMPARE(factory.Peer.Packets_Received, 0);
}

// Runs without a GUI application, since nothing here makes a widget.
QTEST_GUILESS_MAIN(TestFirmwareWorker)
#include "tst_firmware_worker.moc"
