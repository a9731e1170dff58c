// Whole updates through the batch update dialog against simulated bootloaders on
// pseudo-terminals: sixteen at once and a seventeenth cable, failures on the line, questions,
// stop and close, the status lines and the table.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include "service/Batch_Update_Dialog.h"
#include "tests/common/Growing_File.h"
#include "tests/common/Idle_Fifo.h"
#include "tests/service/Firmware_Test_Rig.h"
#include "tools/sim_radio/Sim_Port_Source.h"

using namespace Firmware_Test;

namespace
{
// Stands for one programming cable: a simulated radio end with a port name, and a bootloader
// attached to it that records what it receives.
struct Sim_Cable
{
    SimRadio Radio;
    SimBootloader Boot;
    bool Opened = false;
    Sim_Cable()
    {
        // The result of Open is stored, not acted on; Attach runs whether it succeeded or not.
        Opened = Radio.Open();
        Boot.Attach(&Radio);
    }
};

// Members are destroyed in reverse order, so Dialog goes first, before the cables, port source and
// folder it may still be using.
struct Dialog_Rig
{
    Test_Run_Folder Folder;
    SimPortSource Ports;
    // File_Names feeds each file choice, Answers feeds questions in order, and Messages records
    // every box shown, with title, text, icon and buttons.
    Scripted_Asker Asker;
    std::vector<std::unique_ptr<Sim_Cable>> Cables;
    QByteArray Body;
    QByteArray Flash_Bytes;
    std::unique_ptr<Batch_Update_Dialog> Dialog;

    // Settings are written and the files and ports are set up before the dialog is constructed
    // last. Every cable gets the same Baud.
    explicit Dialog_Rig(int cables, int body_bytes = 3000, int flash_bytes = 1600, int baud = 0)
    {
        Write_Settings();
        for (int i = 0; i < cables; ++i) {
            Cables.push_back(std::make_unique<Sim_Cable>());
            Cables.back()->Radio.Baud = baud;
            Ports.Add_Cable_Port(Cables.back()->Radio.Port_Name());
        }
        Body = Firmware_Body(body_bytes);
        // Body is kept bare so that tests can compare the bootloader's received firmware with it,
        // while the file on disk is the tagged form.
        Write_File(Folder.File("fw.Fir"), Tagged_File(Body));
        Flash_Bytes = Random_Bytes(flash_bytes, 5);
        // The data file is written only for a positive byte count, with its bytes placed from
        // 0x8000. The tests read back from that address.
        if (flash_bytes > 0)
            Write_File(Folder.File("data.Dat"), Data_File_Text(Flash_Bytes, 0x8000));
        Dialog = std::make_unique<Batch_Update_Dialog>();
    }
    // findChild returns null for an unknown name, and the helpers below dereference the result
    // without checking.
    template <typename T> T *Child(const char *name) const { return Dialog->findChild<T *>(QLatin1String(name)); }
    // Each click takes its name from Asker.File_Names: pushButton_5 chooses firmware and
    // pushButton_7 flash data. An empty name is how a cancelled choice is given.
    void Choose_Files(bool firmware = true, bool flash = true)
    {
        Asker.File_Names = {firmware ? Folder.File("fw.Fir") : QString()};
        Child<QPushButton>("pushButton_5")->click();
        Asker.File_Names = {flash ? Folder.File("data.Dat") : QString()};
        Child<QPushButton>("pushButton_7")->click();
    }
    void Start() { Child<QPushButton>("pushButton_3")->click(); }
    // Column 0 holds the port, 1 the version and 3 the status text. The item must exist, or this
    // dereferences null.
    QString Cell(int row, int column) const { return Child<QTableWidget>("tableWidget")->item(row, column)->text(); }
    // A linear scan over the slots by port name. It returns -1 when no slot holds that cable, for
    // example a seventeenth cable while all rows are busy.
    int Row_Of(int cable) const
    {
        for (int i = 0; i < Batch_Update_Dialog::Slot_Count; ++i)
            if (Dialog->Slot(i).Com_Port == Cables[size_t(cable)]->Radio.Port_Name())
                return i;
        return -1;
    }
    int State_Of(int cable) const { return Row_Of(cable) < 0 ? -1 : Dialog->Slot(Row_Of(cable)).State; }
    // A row counts as done only when state 8 or 9 is reached and the worker is gone. State alone
    // could match while the thread still runs.
    bool Done(int cable) const
    {
        const int row = Row_Of(cable);
        return row >= 0 && !Dialog->Slot(row).Worker && (Dialog->Slot(row).State == 8 || Dialog->Slot(row).State == 9);
    }
    // Only the port listing is changed, as when unplugging. The Sim_Cable stays alive, so its
    // radio end remains open.
    void Pull(int cable)
    {
        const QString name = Cables[size_t(cable)]->Radio.Port_Name();
        Ports.Ports.erase(std::remove_if(Ports.Ports.begin(), Ports.Ports.end(),
                                         [&](const Serial_Port_Description &p) { return p.Port_Name == name; }),
                          Ports.Ports.end());
    }
    void Invoke(const char *slot, const QString &port, char type, const QString &text)
    {
        // The call goes through the meta-object by slot name with (QString, char, QString). On the
        // same thread it runs at once, so labels can be compared right after.
        QMetaObject::invokeMethod(Dialog.get(), slot, Q_ARG(QString, port), Q_ARG(char, type), Q_ARG(QString, text));
    }
};
}

class TestFirmwareDialog : public QObject
{
    Q_OBJECT
private slots:
    void sixteenAtOnceAndASeventeenthCable();
    void failuresShowInTheirRows_data();
    void failuresShowInTheirRows();
    void questionsAndRefusedStops();
    void stopWhileWaitingAndClosingJoinsThreads();
    void filesAreCheckedWhenChosen();
    void filesThatCannotFitAreRefusedUnread();
    void onlyRegularFilesAreTaken();
    void aFileThatGrowsIsReadToTheLimitOnly();
    void workersSendTheCopyThatWasChecked();
    void waitingWithoutACableSaysSo();
    void statusLinesAndReports();
};

void TestFirmwareDialog::sixteenAtOnceAndASeventeenthCable()
{
    // Setting CPS_SCREENSHOT turns this test into a screenshot run. It uses a 65536-byte body and
    // baud 115200 instead of 3000 bytes and 0, so progress can be caught part way, and the dialog
    // image is saved to the path held in the variable.
    const bool screenshot = !qEnvironmentVariableIsEmpty("CPS_SCREENSHOT");
    QTranslator english;
    // The translator is installed only when the language variable reads ENGLISH and the file
    // loads. It lives on the stack, so it stays installed for the whole test.
    if (screenshot && qEnvironmentVariable("CPS_SCREENSHOT_LANGUAGE") == QLatin1String("ENGLISH")
        && english.load(Test_Run_Folder::Run_Dir() + QStringLiteral("/Config/English.qm")))
        QCoreApplication::installTranslator(&english);
    // Seventeen cables are made, but the checks below expect rows only for the first sixteen, so
    // the last cable has to wait for a free row.
    Dialog_Rig rig(17, screenshot ? 65536 : 3000, 1600, screenshot ? 115200 : 0);
    rig.Choose_Files();
    rig.Start();
    if (screenshot) {
        rig.Dialog->show();
        // The grab waits until slot 0 reports at least 20 percent and then 300 ms more, so the
        // table and bars show progress that has been painted.
        QTRY_VERIFY_WITH_TIMEOUT(rig.Dialog->Slot(0).Percent >= 20, 60000);
        QTest::qWait(300);
        rig.Dialog->grab().save(qEnvironmentVariable("CPS_SCREENSHOT"));
    }
    // Every one of the sixteen must finish before any row is inspected, each with up to 60 s.
    for (int i = 0; i < 16; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(rig.Done(i), 60000);
    for (int i = 0; i < 16; ++i) {
        // Rows are handed out in cable order, so cable i is expected in row i.
        QCOMPARE(rig.Row_Of(i), i);
        QCOMPARE(rig.State_Of(i), 8);
        QCOMPARE(rig.Cables[size_t(i)]->Boot.Firmware, rig.Body);
        QCOMPARE(rig.Cables[size_t(i)]->Boot.Flash_Bytes(0x8000, rig.Flash_Bytes.size()), rig.Flash_Bytes);
        QVERIFY(rig.Cables[size_t(i)]->Boot.Rebooted);
        // The cell and bar checks retry because the table may be updated after the slot state has
        // already changed.
        QTRY_COMPARE(rig.Cell(i, 3), QStringLiteral("升级成功"));
        QTRY_COMPARE(rig.Cell(i, 1), QStringLiteral("BL-1.05"));
        QCOMPARE(rig.Dialog->Slot(i).Percent, 100);
        QTRY_COMPARE(rig.Dialog->Progress_Bar(i)->value(), 100);
        // Successful rows are drawn in colour (85, 0, 255); failed rows in the failure test use
        // (170, 0, 0).
        QTRY_COMPARE(rig.Child<QTableWidget>("tableWidget")->item(i, 3)->foreground().color(), QColor(85, 0, 255));
    }
    QCOMPARE(rig.Row_Of(16), -1);
    // The seventeenth radio saw no request at all, so it was never spoken to while every row was
    // busy.
    QCOMPARE(rig.Cables[16]->Radio.Requests.size(), 0);

    // Done radios left plugged in are not updated again.
    const int packets = rig.Cables[3]->Boot.Packets_Received;
    // After 400 ms the packet count of a finished radio that is still plugged in must be
    // unchanged. A repeat update would raise it.
    QTest::qWait(400);
    QCOMPARE(rig.Cables[3]->Boot.Packets_Received, packets);
    QCOMPARE(rig.Row_Of(16), -1);

    // Pulling cables 5 and 2 frees rows 5 and 2; the waiting cable takes the lowest.
    rig.Pull(5);
    // Cable 5 is pulled before cable 2, yet the waiting cable must land in row 2. The lowest free
    // row is taken, not the first one freed.
    rig.Pull(2);
    QTRY_VERIFY_WITH_TIMEOUT(rig.Row_Of(16) == 2, 5000);
    // A freed row has its port cell (column 0) and status cell (column 3) emptied.
    QTRY_VERIFY_WITH_TIMEOUT(rig.Cell(5, 0).isEmpty() && rig.Cell(5, 3).isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.Done(16), 30000);
    QCOMPARE(rig.State_Of(16), 8);
    QCOMPARE(rig.Cables[16]->Boot.Firmware, rig.Body);
    // Even after the new cable's update, radio 3 has received nothing more.
    QCOMPARE(rig.Cables[3]->Boot.Packets_Received, packets);
}

void TestFirmwareDialog::failuresShowInTheirRows_data()
{
    // Each row gives a fault kind, the state the slot must end in, and text the error line must
    // contain. Empty text means the error line must stay empty and the firmware must arrive whole.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");
    QTest::newRow("model mismatch") << 0 << 9 << "该固件仅能适配设备型号为：";
    QTest::newRow("silence during the firmware") << 1 << 9 << "通信出错，更新失败！";
    QTest::newRow("EE to every flash packet") << 2 << 9 << "通信出错，更新失败！";
    // Kind 3 mixes faults that the dialog is expected to retry past, so it ends in state 8 with no
    // error text.
    QTest::newRow("wrong echo once, bad check twice: retried") << 3 << 8 << "";
    QTest::newRow("reboot refused") << 4 << 9 << "设备重启失败！";
    QTest::newRow("port gone before it opens") << 5 << 9 << "设备串口打开失败！";
}

void TestFirmwareDialog::failuresShowInTheirRows()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QString, error);
    Dialog_Rig rig(1);
    Sim_Cable &cable = *rig.Cables[0];
    switch (kind) {
    // The bootloader reports a model other than the one in the firmware, so the update must fail
    // with the model message.
    case 0: cable.Boot.Model = "ZQ-37KE"; break;
    case 1: cable.Radio.Add_Fault({SimRadio::Dead_Line, 0xC2, 1, 1, 0}); break;
    case 2: cable.Radio.Add_Fault({SimRadio::Error_Reply, 0xE4, 0, -1, 0}); break;
    case 3:
        cable.Radio.Add_Fault({SimRadio::Wrong_Address, 0xE4, 1, 1, 0});
        cable.Radio.Add_Fault({SimRadio::Bad_Lrc, 0xC1, 2, 2, 0});
        cable.Radio.Add_Fault({SimRadio::Extra_Fe, 0xC2, 0, 3, 0});
        break;
    case 4: cable.Boot.Refuse_C4 = true; break;
    case 5:
        // Kind 5 lists a single port named after a path in the run folder that is never created,
        // so opening it fails.
        rig.Ports.Ports.clear();
        rig.Ports.Add_Cable_Port(rig.Folder.File("no-such-port"));
        break;
    }
    rig.Choose_Files();
    rig.Start();
    const int row = 0;
    // Kind 5 cannot use Done(0): Row_Of matches cable 0's own port name, which is no longer
    // listed. Its slot holds the made-up name instead, so Row_Of returns -1. The test therefore
    // waits on row 0 directly for state 9 and no worker.
    QTRY_VERIFY_WITH_TIMEOUT(kind == 5 ? rig.Dialog->Slot(row).State == 9 && !rig.Dialog->Slot(row).Worker : rig.Done(0),
                             20000);
    QCOMPARE(rig.Dialog->Slot(row).State, state);
    QTRY_COMPARE(rig.Cell(row, 3), state == 8 ? QStringLiteral("升级成功") : QStringLiteral("升级失败"));
    // label_2 is the error status line; label is the normal one.
    const QString error_line = rig.Child<QLabel>("label_2")->text();
    if (error.isEmpty()) {
        QVERIFY2(error_line.isEmpty(), qPrintable(error_line));
        QCOMPARE(cable.Boot.Firmware, rig.Body);
    } else {
        QVERIFY2(error_line.contains(error), qPrintable(error_line));
        QCOMPARE(rig.Child<QTableWidget>("tableWidget")->item(row, 3)->foreground().color(), QColor(170, 0, 0));
    }
    // A done row does not hold back stop or close.
    rig.Asker.Messages.clear();
    rig.Child<QPushButton>("pushButton_4")->click();
    QVERIFY(rig.Asker.Messages.isEmpty());
    QVERIFY(!rig.Dialog->Auto_Update_Running());
}

void TestFirmwareDialog::questionsAndRefusedStops()
{
    // Two cables with a 60000-byte body, no flash data and baud 115200 keep the programming stage
    // long enough to act during it.
    Dialog_Rig rig(2, 60000, 0, 115200);
    rig.Cables[0]->Boot.Firmware_Version = "1.03.00 ";
    rig.Cables[1]->Boot.Firmware_Version = "1.03.00 ";
    // Both radios report the same version and checkBox_3 is checked, so a question is asked for
    // each. The answers are taken in order, No then Yes. Which radio gets No depends on the order
    // the questions arrive, so the test finds out afterwards from which slot reaches state 9.
    rig.Child<QCheckBox>("checkBox_3")->setChecked(true);
    rig.Asker.Answers = {QMessageBox::No, QMessageBox::Yes};
    rig.Choose_Files(true, false);
    rig.Start();
    QTRY_VERIFY_WITH_TIMEOUT(rig.Asker.Messages.size() == 2, 20000);
    QVERIFY(rig.Asker.Messages[0].Title.contains(QStringLiteral("固件重刷提醒")));
    // One radio answered No ends failed; the other is programming: stop, close and Escape are refused.
    QTRY_VERIFY_WITH_TIMEOUT(rig.State_Of(0) == 9 || rig.State_Of(1) == 9, 10000);
    // The radio that did not fail is the one still programming, which is expected to reach state
    // 5.
    const int programming = rig.State_Of(0) == 9 ? 1 : 0;
    QTRY_VERIFY_WITH_TIMEOUT(rig.State_Of(programming) == 5, 10000);
    rig.Child<QPushButton>("pushButton_4")->click();
    QVERIFY(rig.Dialog->Auto_Update_Running());
    // Stop, close and reject each add one refused box: stop gives the third message, close the
    // fourth, and reject a fifth whose text is not checked. Reject also leaves result 0.
    QVERIFY(!rig.Dialog->close());
    rig.Dialog->reject();
    QCOMPARE(rig.Dialog->result(), 0);
    QCOMPARE(rig.Asker.Messages.size(), 5);
    QCOMPARE(rig.Asker.Messages[2].Text, QStringLiteral("设备更新中，请等待设备更新结束再停止自动升级！"));
    QCOMPARE(rig.Asker.Messages[3].Text, QStringLiteral("设备更新中，请等待设备更新结束再关闭窗口！"));

    // Its cable pulled mid-update: the row shows LOST and frees once the worker has stopped.
    rig.Pull(programming);
    // Pulling the busy cable puts a line ending in ": LOST!!!" on the error line. The row frees
    // once its worker is gone, and only then does close succeed.
    QTRY_VERIFY(rig.Child<QLabel>("label_2")->text().endsWith(QStringLiteral(": LOST!!!")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.Row_Of(programming) < 0, 5000);
    QVERIFY(rig.Dialog->close());
}

void TestFirmwareDialog::stopWhileWaitingAndClosingJoinsThreads()
{
    // With Announces off, the bootloaders stay silent, so all three workers remain in the waiting
    // stage.
    Dialog_Rig rig(3);
    for (auto &cable : rig.Cables)
        cable->Boot.Announces = false;
    rig.Choose_Files();
    rig.Start();
    // Slot 2 having a worker and showing the waiting text proves all three rows were filled.
    QTRY_VERIFY_WITH_TIMEOUT(rig.Dialog->Slot(2).Worker && rig.Cell(2, 3) == QStringLiteral("等待中..."), 5000);
    // Stop while the radios wait: allowed; the rows clear as the workers end.
    rig.Child<QPushButton>("pushButton_4")->click();
    QVERIFY(rig.Asker.Messages.isEmpty());
    // Stop during waiting raises no box, and every row is released as its worker ends.
    QTRY_VERIFY_WITH_TIMEOUT(rig.Row_Of(0) < 0 && rig.Row_Of(1) < 0 && rig.Row_Of(2) < 0, 5000);
    QTRY_VERIFY(rig.Cell(0, 3).isEmpty());

    // Start again, then destroy the dialog with the workers waiting: every thread is joined.
    rig.Start();
    QTRY_VERIFY_WITH_TIMEOUT(rig.Dialog->Slot(2).Worker, 5000);
    // QPointer is used so that a thread deleted later reads as null instead of dangling.
    QList<QPointer<QThread>> threads;
    for (int i = 0; i < 3; ++i)
        threads.append(rig.Dialog->Slot(i).Thread);
    QElapsedTimer clock;
    clock.start();
    // Destroying the dialog with three waiting workers must take under a second. Each thread must
    // be finished or already gone at that point, and all are deleted soon after, once the event
    // loop runs.
    rig.Dialog.reset();
    QVERIFY(clock.elapsed() < 1000);
    for (const QPointer<QThread> &thread : threads)
        QVERIFY(!thread || thread->isFinished());
    QTRY_VERIFY(std::all_of(threads.cbegin(), threads.cend(), [](const QPointer<QThread> &t) { return t.isNull(); }));
}

void TestFirmwareDialog::filesAreCheckedWhenChosen()
{
    // No cables are needed here; only the file choices are checked.
    Dialog_Rig rig(0);
    rig.Choose_Files();
    auto *firmware = rig.Child<QLineEdit>("lineEdit_1");
    auto *flash = rig.Child<QLineEdit>("lineEdit_2");
    QCOMPARE(firmware->text(), rig.Folder.File("fw.Fir"));
    QCOMPARE(flash->text(), rig.Folder.File("data.Dat"));

    QByteArray tampered = Tagged_File(rig.Body);
    // Flipping one bit at byte 20 makes the tagged file fail its check. An empty file gives the
    // same message, and a 514-byte body gets the length message.
    tampered[20] = char(tampered[20] ^ 0x40);
    const QList<QPair<QByteArray, QString>> bad_firmware = {
        {tampered, QStringLiteral("读取固件失败，请载入正确的固件文件！")},
        {QByteArray(), QStringLiteral("读取固件失败，请载入正确的固件文件！")},
        {Tagged_File(Firmware_Body(514)), QStringLiteral("固件数据长度有问题！")},
    };
    for (const auto &bad : bad_firmware) {
        rig.Asker.File_Names = {Write_File(rig.Folder.File("bad.Fir"), bad.first)};
        rig.Child<QPushButton>("pushButton_5")->click();
        QCOMPARE(rig.Asker.Messages.last().Text, bad.second);
        // A refused choice leaves the earlier firmware path in its field.
        QCOMPARE(firmware->text(), rig.Folder.File("fw.Fir"));
    }
    // Clearing the auth key setting makes even the good file refused, with a message naming the
    // setting's key.
    Sys_Config::Set_Value(QStringLiteral("SERVICE_SECRETS/FIRMWARE_AUTH_KEY"), QString());
    rig.Asker.File_Names = {rig.Folder.File("fw.Fir")};
    rig.Child<QPushButton>("pushButton_5")->click();
    QVERIFY(rig.Asker.Messages.last().Text.contains(QStringLiteral("SERVICE_SECRETS/FIRMWARE_AUTH_KEY")));

    rig.Asker.File_Names = {Write_File(rig.Folder.File("bad.Dat"), "00008000000201FF\n00007000000201FF\n")};
    rig.Child<QPushButton>("pushButton_7")->click();
    QVERIFY(rig.Asker.Messages.last().Text.contains(QStringLiteral("第 2 行地址")));
    QCOMPARE(flash->text(), rig.Folder.File("data.Dat"));
    // An empty file name from the asker clears the flash field.
    rig.Asker.File_Names = {QString()};
    rig.Child<QPushButton>("pushButton_7")->click();
    QCOMPARE(flash->text(), QString());

    // Start needs one file at least.
    rig.Child<QPushButton>("pushButton_6")->click();
    const int shown = int(rig.Asker.Messages.size());
    rig.Start();
    QCOMPARE(rig.Asker.Messages.size(), shown + 1);
    QCOMPARE(rig.Asker.Messages.last().Text, QStringLiteral("启动失败，请先选择待更新的固件文件！"));
    QVERIFY(!rig.Dialog->Auto_Update_Running());
}

// A file larger than the radio can take is refused by its size with an error box naming the size
// and the limit; the sparse files here would take seconds and gigabytes if they were read.
void TestFirmwareDialog::filesThatCannotFitAreRefusedUnread()
{
    Dialog_Rig rig(0);
    rig.Choose_Files();
    auto *firmware = rig.Child<QLineEdit>("lineEdit_1");
    auto *flash = rig.Child<QLineEdit>("lineEdit_2");
    // Each case gives the file, its size, the button that chooses it, the field that must stay
    // unchanged, and the limit the message must quote.
    const struct
    {
        const char *name;
        qint64 size;
        const char *button;
        QLineEdit *field;
        QString limit;
    } cases[] = {
        {"huge.Fir", 300LL * 1024 * 1024, "pushButton_5", firmware, QString::number(Firmware_File::Max_File_Bytes)},
        {"just_over.Fir", Firmware_File::Max_File_Bytes + 1, "pushButton_5", firmware,
         QString::number(Firmware_File::Max_File_Bytes)},
        {"huge.Dat", 300LL * 1024 * 1024, "pushButton_7", flash, QString::number(Flash_Data_File::Max_File_Bytes)},
    };
    for (const auto &c : cases) {
        QFile file(rig.Folder.File(QString::fromLatin1(c.name)));
        // resize makes a sparse file of the full size without writing data, so only a size check
        // can refuse it quickly.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(c.size));
        file.close();
        const QString before = c.field->text();
        rig.Asker.File_Names = {file.fileName()};
        rig.Child<QPushButton>(c.button)->click();
        const auto &told = rig.Asker.Messages.last();
        QCOMPARE(told.Icon, QMessageBox::Critical);
        QCOMPARE(told.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(told.Title, QStringLiteral("出错！"));
        // The message must quote both the file's size and the limit. For example, just_over.Fir is
        // Max_File_Bytes + 1, and both numbers must appear.
        QVERIFY2(told.Text.contains(QString::number(c.size)) && told.Text.contains(c.limit), qPrintable(told.Text));
        QCOMPARE(c.field->text(), before);
    }
    // Every refusal of a chosen file is an error box with OK.
    rig.Asker.File_Names = {Write_File(rig.Folder.File("bad.Fir"), QByteArray(100, 'x'))};
    rig.Child<QPushButton>("pushButton_5")->click();
    QCOMPARE(rig.Asker.Messages.last().Text, QStringLiteral("读取固件失败，请载入正确的固件文件！"));
    QCOMPARE(rig.Asker.Messages.last().Icon, QMessageBox::Critical);
    QCOMPARE(rig.Asker.Messages.last().Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(rig.Child<QPushButton>("pushButton_5")->isEnabled());
}

// A named pipe that nothing writes to, chosen as firmware or as flash data, is refused at once
// without being opened (opening it would wait for a writer for ever); the file chosen before
// stays, and the window closes.
void TestFirmwareDialog::onlyRegularFilesAreTaken()
{
    Dialog_Rig rig(0);
    rig.Choose_Files();
    const struct
    {
        const char *name;
        const char *button;
        const char *field;
        QString told;
    } cases[] = {
        {"pipe.Fir", "pushButton_5", "lineEdit_1", QStringLiteral("固件文件不是常规文件！")},
        {"pipe.Dat", "pushButton_7", "lineEdit_2", QStringLiteral("数据文件不是常规文件！")},
    };
    for (const auto &c : cases) {
        Idle_Fifo fifo(rig.Folder.File(QString::fromLatin1(c.name)), 1000);
        // The test is skipped where a named pipe cannot be made.
        if (!fifo.Made)
            QSKIP("no named pipes here");
        const QString before = rig.Child<QLineEdit>(c.field)->text();
        rig.Asker.File_Names = {rig.Folder.File(QString::fromLatin1(c.name))};
        rig.Child<QPushButton>(c.button)->click();
        // Released must stay false for the refusal to count.
        QVERIFY2(!fifo.Released(), c.name);
        QCOMPARE(rig.Asker.Messages.last().Icon, QMessageBox::Critical);
        QCOMPARE(rig.Asker.Messages.last().Text, c.told);
        QCOMPARE(rig.Child<QLineEdit>(c.field)->text(), before);
        QVERIFY(rig.Child<QPushButton>(c.button)->isEnabled());
    }
    // Close must still succeed after the refused pipes.
    QVERIFY(rig.Dialog->close());
}

// An authentic firmware that grows while it is read, from the limit to far past it, is refused
// with the limit once one byte too many has come, and the file chosen before stays. The file
// grows only as its reader goes on: a reader that went on to its end would have made it grow to
// its total.
void TestFirmwareDialog::aFileThatGrowsIsReadToTheLimitOnly()
{
    Dialog_Rig rig(0);
    rig.Choose_Files();
    auto *firmware = rig.Child<QLineEdit>("lineEdit_1");
    const QString before = firmware->text();
    const qint64 limit = Firmware_File::Max_File_Bytes;
    // The file is a valid tagged firmware whose body is one chunk longer than Max_Body_Bytes, so
    // it is over the limit even before it grows.
    const QByteArray over = Tagged_File(Firmware_Body(int(Firmware_File::Max_Body_Bytes) + Firmware_File::Chunk_Bytes));
    // The file may grow to 64 MiB past the limit, far more than any reader should take.
    const qint64 total = limit + (qint64(64) << 20);
    const int told_before = int(rig.Asker.Messages.size());
    // Growing_File writes the start of the file, then adds 'x' bytes from the limit onward up to
    // total.
    Growing_File grower(rig.Folder.File("growing.Fir"), over, QByteArray(1, 'x'), limit, total);
    if (!grower.Made)
        QSKIP("no file positions to follow here");
    rig.Asker.File_Names = {rig.Folder.File("growing.Fir")};
    rig.Child<QPushButton>("pushButton_5")->click();
    QCOMPARE(int(rig.Asker.Messages.size()), told_before + 1);
    const auto &told = rig.Asker.Messages.last();
    QCOMPARE(told.Icon, QMessageBox::Critical);
    QVERIFY2(told.Text.contains(QString::number(limit)), qPrintable(told.Text));
    QCOMPARE(firmware->text(), before);
    const qint64 written = grower.Written();
    // What was written may exceed the limit by only one byte plus the helper's Lead and Block
    // slack. A reader that kept going would have pushed this towards total.
    QVERIFY2(written <= limit + 1 + Growing_File::Lead + Growing_File::Block, qPrintable(QString::number(written)));
}

// The files are read once, when chosen: the workers send that copy, also when the files are
// gone from the disk by the time the radios connect.
void TestFirmwareDialog::workersSendTheCopyThatWasChecked()
{
    Dialog_Rig rig(2);
    rig.Choose_Files();
    // The files are removed after being chosen and before Start, so the radios can only get the
    // copies the dialog read.
    QVERIFY(QFile::remove(rig.Folder.File("fw.Fir")));
    QVERIFY(QFile::remove(rig.Folder.File("data.Dat")));
    rig.Start();
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(rig.Done(i), 30000);
        QCOMPARE(rig.State_Of(i), 8);
        QCOMPARE(rig.Cables[size_t(i)]->Boot.Firmware, rig.Body);
        QCOMPARE(rig.Cables[size_t(i)]->Boot.Flash_Bytes(0x8000, rig.Flash_Bytes.size()), rig.Flash_Bytes);
    }
}

// Started with a flash data file and no programming cable: the status line says that no cable
// port was found and names the ports that were seen; a cable plugged in ends the hint.
void TestFirmwareDialog::waitingWithoutACableSaysSo()
{
    Dialog_Rig rig(0);
    // Only the flash data file is chosen, and no cable exists yet.
    rig.Choose_Files(false, true);
    rig.Start();
    auto *status = rig.Child<QLabel>("label");
    // With no port listed, the status line adds a note that no serial port at all was found.
    QTRY_COMPARE(status->text(), QStringLiteral("未找到编程线串口，请检查编程线连接。未发现任何串口。"));
    rig.Ports.Add_Other_Port(QStringLiteral("/dev/ttyS0"));
    rig.Ports.Add_Other_Port(QStringLiteral("/dev/ttyS1"));
    // Ports that are not cables are named after the hint, separated by ", ", in the order added.
    QTRY_COMPARE(status->text(),
                 QStringLiteral("未找到编程线串口，请检查编程线连接。已发现的串口：/dev/ttyS0, /dev/ttyS1"));
    rig.Cables.push_back(std::make_unique<Sim_Cable>());
    rig.Ports.Add_Cable_Port(rig.Cables.back()->Radio.Port_Name());
    // A cable port appearing removes the hint, and that radio is then updated to success.
    QTRY_VERIFY(!status->text().contains(QStringLiteral("未找到编程线串口")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.Done(0), 30000);
    QCOMPARE(rig.State_Of(0), 8);
}

void TestFirmwareDialog::statusLinesAndReports()
{
    Dialog_Rig rig(0);
    auto *normal = rig.Child<QLabel>("label");
    auto *error = rig.Child<QLabel>("label_2");
    // Type 1 writes "port: text" to the error line and type 0 to the normal line. The port is
    // matched exactly, so COM1 does not pick up COM10's report.
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM10"), 1, QStringLiteral("bad"));
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 0, QStringLiteral("fine"));
    QCOMPARE(error->text(), QStringLiteral("COM10: bad"));  // COM1 is not COM10
    QCOMPARE(normal->text(), QStringLiteral("COM1: fine"));
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 1, QStringLiteral("worse"));
    // An error report for COM1 empties the normal line, and a later normal report empties the
    // error line.
    QCOMPARE(normal->text(), QStringLiteral("COM1: fine").left(0));
    // The text after the serial tag is read as hex: 3039 fills lineEdit_3 with 12345, and xyz,
    // which is not hex, gives 0.
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 0, QStringLiteral("[本机序列号]:3039"));
    QCOMPARE(error->text(), QString());
    QCOMPARE(normal->text(), QStringLiteral("COM1: [本机序列号]:3039"));
    QCOMPARE(rig.Child<QLineEdit>("lineEdit_3")->text(), QStringLiteral("12345"));
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 0, QStringLiteral("[本机序列号]:xyz"));
    QCOMPARE(rig.Child<QLineEdit>("lineEdit_3")->text(), QStringLiteral("0"));
    // Types past 6 and ports without a slot change nothing.
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 7, QStringLiteral("x"));
    rig.Invoke("Batch_Update_Report_Slot", QStringLiteral("COM1"), 3, QStringLiteral("8"));
    QCOMPARE(normal->text(), QStringLiteral("COM1: [本机序列号]:xyz"));
    // In a dialog with no cables, every slot keeps state 10, which no report above may alter.
    for (int i = 0; i < Batch_Update_Dialog::Slot_Count; ++i)
        QCOMPARE(rig.Dialog->Slot(i).State, 10);
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFirmwareDialog)
#include "tst_firmware_dialog.moc"
