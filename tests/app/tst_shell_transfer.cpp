// Read and write from the main window against the simulated radio, through the link's port
// source: the image and the created pages follow a read, a write sends the stored image, and
// every transfer status ends with its own message.

#include "image/Memory_Map.h"
#include "image/Sys_Config.h"
#include "Main_Window_Fixture.h"

#include "image/Data_File_Read_Write.h"
#include "link/PASSWORD_INPUT_DIALOG.h"
#include "tools/sim_radio/Sim_Port_Source.h"
#include "tools/sim_radio/Sim_Radio.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace
{
// The transfer range starts at the default channel records address and kStop is its last byte, so
// the range covers kStop - kStart + 1 bytes; tst_sys_config expects the same two values in the
// shipped settings.
constexpr quint32 kStart = Memory_Map::Channel_Records_Default.Addr;
constexpr quint32 kStop = 0x20FFF;

// While this object lives, it is the installed password asker, so every password prompt returns
// Answer at once instead of opening a dialog; the destructor uninstalls it.
struct Scripted_Password : Password_Asker
{
    QString Answer;
    Scripted_Password() { Password_Asker::Install(this); }
    ~Scripted_Password() override { Password_Asker::Install(nullptr); }
    // Both arguments are ignored, and an Answer that was never set is returned as it stands.
    QString Ask_Password(QWidget *, bool) override { return Answer; }
};

// A main window whose port setting names the simulated radio, recognised as the cable.
struct Transfer_Rig
{
    // Members are built in this order and destroyed in reverse: the radio and its port exist
    // before the window is made, and the window is destroyed before the password asker is
    // uninstalled and the radio is closed.
    SimRadio Radio;
    SimPortSource Ports;
    Scripted_Password Password;
    std::unique_ptr<Main_Window_Fixture> Shell;

    Transfer_Rig()
    {
        // The radio must be open before its port name is handed to the port source and the
        // settings.
        Radio.Open();
        // Registering the port as a cable lets the window find the radio; the "no cable" case
        // clears this list again.
        Ports.Add_Cable_Port(Radio.Port_Name());
        // Waits of 150 and 50 ms and a single retry replace the shipped 1000, 100 and 3, so a
        // failing transfer gives up quickly.
        Shell = std::make_unique<Main_Window_Fixture>(QMap<QString, QVariant>{
            {"SYSTEM_SETTING/LANGUAGE", "CHINESE"},
            {"COM_SETTING/PORT", Radio.Port_Name()},
            {"COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", 150},
            {"COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", 50},
            {"COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES", 1}});
        // The radio's memory over the transfer range is filled from the same default file that the
        // window opens, so both start out alike.
        Radio.Load_Data_File(Shell->Folder.File("Default/Default_CN.PF"), kStart, kStop);
    }
    MainWindow &Window() { return *Shell->Window; }
    // The address is turned into an index by subtracting Memory_Base; replace() with a length
    // equal to bytes.size() overwrites in place and keeps the memory's size.
    void Put(quint32 address, const QByteArray &bytes) { Radio.Memory.replace(int(address - Radio.Memory_Base), bytes.size(), bytes); }
    // Every message box the window shows is recorded here in order, so a count of 1 means only the
    // final status message appeared.
    QList<Scripted_Asker::Asked> &Messages() { return Shell->Asker.Messages; }
};
}

class Tst_Shell_Transfer : public QObject
{
    Q_OBJECT
private slots:
    void read_reloads_image_and_pages();
    void read_asks_before_replacing_unsaved_work_data();
    void read_asks_before_replacing_unsaved_work();
    void write_sends_stored_image();
    void write_refused_when_working_file_fails();
    void failures_data();
    void failures();
};

void Tst_Shell_Transfer::read_reloads_image_and_pages()
{
    // Each test builds its own rig, so no radio state or settings carry over between tests.
    Transfer_Rig rig;
    MainWindow &w = rig.Window();
    w.Ensure_Zone_Table_Page(0);  // a page made before the read is reloaded by it
    // The radio holds a zone named "RADIO" and channel 7 in zone 0.
    QByteArray name("RADIO");
    name.append(QByteArray(24 - name.size(), '\0'));
    // Zone name records are 24 bytes long, so zone 2's name starts 2 * 24 = 48 bytes into the
    // table.
    rig.Put(Memory_Map::Zone_Name_Table.Addr + 2 * 24, name);
    // This sets the first entry of the zone channel list table to the bytes 00 07, which later
    // reads back as the hex text "0007".
    rig.Put(Memory_Map::Zone_CH_List_Table.Addr, QByteArray::fromHex("0007"));

    // invokeMethod on an object in the same thread calls the slot directly, so the whole read has
    // finished when it returns.
    QMetaObject::invokeMethod(&w, "on_action_5_triggered");
    QCOMPARE(rig.Messages().size(), 1);
    QVERIFY2(rig.Messages().at(0).Title.startsWith(QString::fromUtf8("读频成功!   耗时【")), qPrintable(rig.Messages().at(0).Title));
    // The duration also stands in the message, which no window manager cuts.
    const QRegularExpression read(QString::fromUtf8("^     成功从设备中读取所有数据!     \n耗时：[0-9.e-]+ 秒$"));
    QVERIFY2(read.match(rig.Messages().at(0).Text).hasMatch(), qPrintable(rig.Messages().at(0).Text));
    QCOMPARE(w.Form()->treeWidget->topLevelItem(3)->child(3)->text(0), QString("RADIO"));
    // The zone list is held by its page, so it is flushed into the image before the image is read
    // back.
    w.FlushZoneScanListTablesToRam();
    QVERIFY(Read_String_From_Ram_File(w.Image(), Memory_Map::Zone_CH_List_Table.Addr, 4).startsWith(QStringLiteral("0007")));
    QCOMPARE(w.Data_File(), QString("./Default/Default_CN.PF"));  // a read changes no path
    auto *serial = w.Page(Page_Id::Radio_Info)->findChild<QLineEdit *>("lineEdit_2");
    // The serial number field holds 14 characters, so only the first 14 of the radio's serial are
    // expected.
    QCOMPARE(serial->text(), QString::fromLatin1(rig.Radio.Id.Serial_Number.left(14)));  // the field holds 14
    QVERIFY(w.isEnabled());
    // After the transfer the window is enabled again and no progress dialog is left open.
    QVERIFY(w.Progress() == nullptr);
}

void Tst_Shell_Transfer::read_asks_before_replacing_unsaved_work_data()
{
    QTest::addColumn<int>("answer");
    // Each row gives the button that the unsaved-data prompt will receive.
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
    QTest::newRow("discard") << int(QMessageBox::Discard);
    QTest::newRow("save") << int(QMessageBox::Save);
}

// A read replaces the working data as an open does: with an unsaved edit it asks first, and
// only a cancel keeps the radio untouched and the edit in place.
void Tst_Shell_Transfer::read_asks_before_replacing_unsaved_work()
{
    QFETCH(int, answer);
    Transfer_Rig rig;
    MainWindow &w = rig.Window();
    const quint32 dtmf = Memory_Map::Dtmf_Block.Addr;
    const QString radio = QString::fromLatin1(rig.Radio.Memory_At(dtmf, 2).toHex().toUpper());
    // The edit is chosen to differ from the radio's value, so the later comparisons show whether
    // the image came from the edit or from the radio.
    const QString edit = radio == QLatin1String("1234") ? QStringLiteral("4321") : QStringLiteral("1234");
    // This image change is what makes the working data count as unsaved.
    QVERIFY(w.Image()->Write_String_To_Ram_File(dtmf, edit));
    const QString saved = rig.Shell->Folder.File("Data Files/saved.PF");
    // The queued file name is only taken if the answer is Save, because the default file is then
    // saved under a new name.
    rig.Shell->Asker.File_Names << saved;  // the default file is saved under a new name
    rig.Shell->Asker.Answers << QMessageBox::StandardButton(answer);

    QMetaObject::invokeMethod(&w, "on_action_5_triggered");
    QVERIFY(!rig.Messages().isEmpty());
    QCOMPARE(rig.Messages().at(0).Title, QString::fromUtf8("数据未保存"));
    QCOMPARE(rig.Messages().at(0).Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Only Cancel ends with the prompt as the sole message, no request sent to the radio and the
    // edit still in the image.
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(rig.Messages().size(), 1);
        QVERIFY(rig.Radio.Requests.isEmpty());
        QCOMPARE(Read_String_From_Ram_File(w.Image(), dtmf, 2), edit);
        return;
    }
    QVERIFY(!rig.Radio.Requests.isEmpty());
    QVERIFY2(rig.Messages().last().Title.startsWith(QString::fromUtf8("读频成功!")), qPrintable(rig.Messages().last().Title));
    QCOMPARE(Read_String_From_Ram_File(w.Image(), dtmf, 2), radio);
    // Save writes the edit to the new file before the read and makes that file the current path;
    // Discard writes no file.
    if (answer == QMessageBox::Save) {
        DATA_FILE_READ_WRITE file(saved);
        QVERIFY(file.Read_All_File_Data_To_Ram(saved));
        QCOMPARE(Read_String_From_Ram_File(&file, dtmf, 2), edit);
        QCOMPARE(w.Data_File(), saved);
    } else {
        QVERIFY(!QFileInfo::exists(saved));
    }
    // After the read, the image matches the radio and no unsaved change remains.
    QVERIFY(!w.Working_Data_Changed());
}

void Tst_Shell_Transfer::write_sends_stored_image()
{
    Transfer_Rig rig;
    MainWindow &w = rig.Window();
    int result = -1;
    // The result starts at -1 as an out-parameter. The check at 0x18500 later expects 11 (0x000B),
    // which shows that an edit held only by a page reaches the radio.
    w.Memory_Zone_CH_List_Change_Dispatch(result, false, 5, 11);  // an edit held by a page
    // "1234" is written over the blank block, yet the radio later holds FFFF there: the write step
    // overwrites that block before sending.
    QVERIFY(w.Image()->Write_String_To_Ram_File(Memory_Map::Blank_Block.Addr, QStringLiteral("1234")));
    QMetaObject::invokeMethod(&w, "on_action_8_triggered");
    QCOMPARE(rig.Messages().size(), 1);
    QVERIFY2(rig.Messages().at(0).Title.startsWith(QString::fromUtf8("写频成功!   耗时【")), qPrintable(rig.Messages().at(0).Title));
    const QRegularExpression written(QString::fromUtf8("^     成功将所有数据写入设备!     \n耗时：[0-9.e-]+ 秒$"));
    QVERIFY2(written.match(rig.Messages().at(0).Text).hasMatch(), qPrintable(rig.Messages().at(0).Text));
    QCOMPARE(rig.Radio.Memory_At(0x18500, 2), QByteArray::fromHex("000B"));
    QCOMPARE(rig.Radio.Memory_At(Memory_Map::Blank_Block.Addr, 2), QByteArray::fromHex("FFFF"));  // fix-ups applied
    // The whole range on the radio must equal the window's image after the write, so the image
    // keeps the same adjustments that were sent.
    QCOMPARE(rig.Radio.Memory_At(kStart, int(kStop - kStart + 1)),
             Read_Bytes_From_Ram_File(w.Image(), kStart, int(kStop - kStart + 1)));
    QVERIFY(w.isEnabled());
}

void Tst_Shell_Transfer::write_refused_when_working_file_fails()
{
    Transfer_Rig rig;
    MainWindow &w = rig.Window();
    // A folder in the place of the working file: the image cannot be written into it.
    QVERIFY(QFile::remove(MainWindow::Working_Path()));
    QVERIFY(QDir().mkpath(MainWindow::Working_Path()));
    QMetaObject::invokeMethod(&w, "on_action_8_triggered");
    QCOMPARE(rig.Messages().size(), 1);
    QCOMPARE(rig.Messages().at(0).Title, QString::fromUtf8("写频失败"));
    QCOMPARE(rig.Messages().at(0).Text, QString::fromUtf8("无法写入工作文件，未向设备发送任何数据。"));
    QVERIFY(rig.Radio.Requests.isEmpty());  // nothing was sent
    QVERIFY(w.isEnabled());
}

void Tst_Shell_Transfer::failures_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Each of the five causes is listed once for read and once for write, giving ten rows named
    // like "read, no cable".
    for (bool read : {true, false}) {
        const char *way = read ? "read, " : "write, ";
        QTest::newRow(QByteArray(way).append("no cable").constData())
            << read << "no cable" << QString::fromUtf8("查找设备失败")
            << QString::fromUtf8("找不到可用设备，请检测串口连接以及设备供电状态!");
        QTest::newRow(QByteArray(way).append("wrong password").constData())
            << read << "wrong password" << QString::fromUtf8("密码错误")
            << (read ? QString::fromUtf8("读频密码输入有误，请重新启动读频！") : QString::fromUtf8("写频密码输入有误，请重新启动写频！"));
        QTest::newRow(QByteArray(way).append("cancelled").constData())
            << read << "cancelled" << QString::fromUtf8("用户取消")
            << (read ? QString::fromUtf8("用户取消读频操作！") : QString::fromUtf8("用户取消写频操作！"));
        QTest::newRow(QByteArray(way).append("dead line").constData())
            << read << "dead line" << (read ? QString::fromUtf8("读频失败") : QString::fromUtf8("写频失败"))
            << (read ? QString::fromUtf8("读取数据失败，请检测串口连接以及设备供电状态!")
                     : QString::fromUtf8("写入数据失败，请检测串口连接以及设备供电状态!"));
        // For bad settings the text is the same for both directions and only the title differs.
        QTest::newRow(QByteArray(way).append("bad settings").constData())
            << read << "bad settings" << (read ? QString::fromUtf8("读频失败") : QString::fromUtf8("写频失败"))
            << QString::fromUtf8("配置文件中的读写参数无效，未与设备通信。");
    }
}

void Tst_Shell_Transfer::failures()
{
    QFETCH(bool, read);
    QFETCH(QString, cause);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Transfer_Rig rig;
    MainWindow &w = rig.Window();
    if (cause == QLatin1String("no cable")) {
        // With no ports registered, the search for the device fails.
        rig.Ports.Ports.clear();
    } else if (cause == QLatin1String("bad settings")) {
        // A frame data length of 0 for both read and write makes the settings invalid, and the
        // message says no communication with the device took place.
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/SP_READ_FRAME_DATA_LEN"), 0);
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/SP_WRITE_FRAME_DATA_LEN"), 0);
    } else if (cause == QLatin1String("dead line")) {
        // A Dead_Line fault makes the simulated radio's link fail during the transfer.
        rig.Radio.Add_Fault({SimRadio::Dead_Line, 0xE0, 0, -1, 0});
    } else {
        // For the password and cancel causes, both directions are protected with "123456". The
        // asker answers "USER CANCEL" for the cancel row and a different password for the
        // wrong-password row.
        rig.Radio.Id.Read_Protected = rig.Radio.Id.Write_Protected = true;
        rig.Radio.Id.Read_Password = rig.Radio.Id.Write_Password = "123456";
        rig.Password.Answer = cause == QLatin1String("cancelled") ? QStringLiteral("USER CANCEL") : QStringLiteral("654321");
    }
    // The image is copied before the transfer so a failed read can be shown to leave it unchanged.
    const QString image = w.Image()->Ram_Data;
    QMetaObject::invokeMethod(&w, read ? "on_action_5_triggered" : "on_action_8_triggered");
    QCOMPARE(rig.Messages().size(), 1);
    QCOMPARE(rig.Messages().at(0).Title, title);
    QCOMPARE(rig.Messages().at(0).Text, text);
    if (read)
        QCOMPARE(w.Image()->Ram_Data, image);  // a failed read keeps the image
    QVERIFY(w.isEnabled());
    QVERIFY(w.Progress() == nullptr);
    // Any graphics effect placed on the tree during the transfer must be gone again.
    QVERIFY(w.Form()->treeWidget->graphicsEffect() == nullptr);
}

// QTEST_MAIN creates a full application object, which the main window needs.
QTEST_MAIN(Tst_Shell_Transfer)
#include "tst_shell_transfer.moc"
