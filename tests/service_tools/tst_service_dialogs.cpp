// The power-on picture editor and sender and the factory-information writer as the user meets
// them: pictures opened, framed, moved, zoomed, coloured, saved and sent to the simulated radio;
// serial numbers and hardware versions written; every outcome told.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "service/Boot_Picture_Set_Dialog.h"
#include "service/Option_Info_Write_Dialog.h"
#include "service/core/Option_Info_Writer.h"
#include "tests/service_tools/Service_Test_Rig.h"

// Drives Boot_Picture_Set_Dialog and Option_Info_Write_Dialog through child widgets found by
// object name, so renaming a widget breaks these tests. A Scripted_Asker answers the file, colour
// and message boxes: tests load it with file names and colours beforehand and read back the
// Messages it recorded. Tests that talk to the radio first build a Service_Test_Rig, which writes
// fast link timings, a retry limit and the write-guard prefix into the settings file before the
// dialog is made. The port list is refreshed by calling the dialog's timer slot directly. The
// metatype declaration lets SimRadio::Fault travel as a data column.
Q_DECLARE_METATYPE(SimRadio::Fault)

namespace
{
// Saves a picture of the given size, filled with color, under name in the folder and returns its
// path. QImage picks the format from the suffix, and the save result is not checked.
QString Write_Picture(const Test_Run_Folder &folder, const QString &name, QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = folder.File(name);
    image.save(path);
    return path;
}

// Finds a child by object name and returns null when there is none.
template <class T> T *Child(QWidget *dialog, const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }

QGraphicsView *View(QWidget *dialog) { return Child<QGraphicsView>(dialog, "graphicsView"); }

// QGraphicsScene lists items topmost first, so this is the top item cast to a pixmap item. It is
// null before any picture is open.
QGraphicsPixmapItem *Picture_Item(QWidget *dialog)
{
    const auto items = View(dialog)->scene()->items();
    return items.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
}

// Queues path as the asker's next file-name answer, then clicks the open button, pushButton_2.
void Open(Boot_Picture_Set_Dialog &dialog, Scripted_Asker &asker, const QString &path)
{
    asker.File_Names = {path};
    Child<QPushButton>(&dialog, "pushButton_2")->click();
}

// A release carries NoButton in its buttons state, as a real release does. Press and move events
// hold the button.
void Mouse(QWidget *viewport, QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void Wheel(QWidget *viewport, QPoint angle)
{
    // A wheel event at viewport point (20, 20) with angle as the only delta; 120 is one notch.
    QWheelEvent event(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// What the port timer does at its next tick, without waiting for it.
void Port_Tick(QWidget *dialog) { QVERIFY(QMetaObject::invokeMethod(dialog, "timer_ComList_Check_UpDate")); }

void Choose_Port(QWidget *dialog, const QString &port)
{
    // Stores port in the settings and ticks. The combo must then show it, so the port has to be in
    // the cable list already.
    Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), port);
    Port_Tick(dialog);
    QCOMPARE(Child<QComboBox>(dialog, "comboBox")->currentText(), port);
}

// Times defaults to -1 and Other to 0; rows pass them only when they need other values.
SimRadio::Fault Fault(SimRadio::Fault_Kind kind, int command, int times = -1, int other = 0)
{
    SimRadio::Fault fault;
    fault.Kind = kind;
    fault.Command = command;
    fault.Times = times;
    fault.Other = other;
    return fault;
}
}

class Tst_Service_Dialogs : public QObject
{
    Q_OBJECT
private slots:
    void pictureFitsTheFrame_data();
    void pictureFitsTheFrame();
    void failedOpeningKeepsThePicture();
    void colourBeforeAnyPicture();
    void moveAndZoom();
    void savedPictureIsComposed();
    void nothingToSaveOrSend();
    void pictureSentWhileTheWindowRepaints();
    void sendFailuresAreTold_data();
    void sendFailuresAreTold();
    void portChoiceIsRemembered();
    void writeSaysWhyItIsDisabled();
    void retryLimitsAreReadWhenTheDialogIsMade();
    void factoryCustomSerialCountsUpAfterConfirmation();
    void factoryOutcomesAreTold_data();
    void factoryOutcomesAreTold();
    void factoryAutomaticSerial();
    void factoryRefusesWithoutPrefix();
    void factorySettingsStored();
};

void Tst_Service_Dialogs::pictureFitsTheFrame_data()
{
    // The frame is 240 × 320. The scale is the smaller of the two ratios, never above 1: 241 wide
    // gives 240/241, and 480 × 1280 gives min(0.5, 0.25) = 0.25.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("exact") << QSize(240, 320) << 1.0;
    QTest::newRow("smaller, not enlarged") << QSize(100, 50) << 1.0;
    QTest::newRow("one column too wide") << QSize(241, 10) << 240.0 / 241.0;
    QTest::newRow("tall") << QSize(480, 1280) << 0.25;
}

void Tst_Service_Dialogs::pictureFitsTheFrame()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    Open(dialog, asker, Write_Picture(folder, QStringLiteral("p.png"), size, Qt::blue));
    QVERIFY(asker.Messages.isEmpty());
    // The same value on both axes, so the aspect ratio is kept.
    QCOMPARE(View(&dialog)->transform().m11(), scale);
    QCOMPARE(View(&dialog)->transform().m22(), scale);
    // The status text begins with the file name and the picture's original width × height in
    // pixels.
    QVERIFY(Child<QLabel>(&dialog, "statusLabel")->text().startsWith(QStringLiteral("图片已加载: p.png\n原始尺寸: %1×%2 像素")
                                                                            .arg(size.width())
                                                                            .arg(size.height())));
}

void Tst_Service_Dialogs::failedOpeningKeepsThePicture()
{
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    // A good picture first, so the failing second open has something to keep.
    Open(dialog, asker, Write_Picture(folder, QStringLiteral("first.png"), QSize(60, 60), Qt::red));
    QFile bad(folder.File(QStringLiteral("broken.BMP")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    Open(dialog, asker, bad.fileName());
    // One message, titled picture-load-failed and naming the path. The label and the pixmap still
    // show the first 60 × 60 picture.
    QCOMPARE(asker.Messages.size(), 1);
    QCOMPARE(asker.Messages.at(0).Title, QStringLiteral("图片加载失败"));
    QCOMPARE(asker.Messages.at(0).Text, QStringLiteral("无法加载BMP图片文件: %1").arg(bad.fileName()));
    QVERIFY(Child<QLabel>(&dialog, "statusLabel")->text().contains(QStringLiteral("first.png")));
    QCOMPARE(Picture_Item(&dialog)->pixmap().size(), QSize(60, 60));
}

void Tst_Service_Dialogs::colourBeforeAnyPicture()
{
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    // One colour is queued, so the second click finds none left.
    asker.Colors = {QColor(10, 200, 30)};
    Child<QPushButton>(&dialog, "pushButton_4")->click();
    // The background changes even without a picture, and the status asks for a picture to be
    // opened first.
    QCOMPARE(View(&dialog)->scene()->backgroundBrush().color(), QColor(10, 200, 30));
    QCOMPARE(Child<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("请先打开图片!"));
    // A cancelled colour dialog changes nothing.
    Child<QPushButton>(&dialog, "pushButton_4")->click();
    QCOMPARE(View(&dialog)->scene()->backgroundBrush().color(), QColor(10, 200, 30));
}

void Tst_Service_Dialogs::moveAndZoom()
{
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    QWidget *viewport = View(&dialog)->viewport();
    // Without a picture nothing moves and the wheel is not taken.
    Wheel(viewport, QPoint(0, 120));
    // Still scale 1 after a notch up.
    QCOMPARE(View(&dialog)->transform().m11(), 1.0);

    Open(dialog, asker, Write_Picture(folder, QStringLiteral("p.png"), QSize(100, 50), Qt::blue));
    QGraphicsPixmapItem *item = Picture_Item(&dialog);
    // A right-button drag does not move the picture.
    Mouse(viewport, QEvent::MouseButtonPress, Qt::RightButton, QPointF(10, 10));
    Mouse(viewport, QEvent::MouseMove, Qt::RightButton, QPointF(30, 40));
    QCOMPARE(item->pos(), QPointF(0, 0));
    Mouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
    // A left drag by (20.4, 29.6), released at (30, 40). The item must end at whole (20, 30).
    Mouse(viewport, QEvent::MouseMove, Qt::LeftButton, QPointF(30.4, 39.6));
    Mouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(30, 40));
    QCOMPARE(item->pos(), QPointF(20, 30));
    // A move with no button, after the release, drags nothing.
    Mouse(viewport, QEvent::MouseMove, Qt::NoButton, QPointF(60, 60));
    QCOMPARE(item->pos(), QPointF(20, 30));

    // Each notch up multiplies the scale by 1.1, so 50 notches give 1.1^50, about 117, with no cap
    // reached.
    for (int i = 0; i < 50; ++i)
        Wheel(viewport, QPoint(0, 120));
    QVERIFY(qAbs(View(&dialog)->transform().m11() - std::pow(1.1, 50)) < 1e-6);
    Wheel(viewport, QPoint(120, 0));  // sideways zooms out
    QVERIFY(qAbs(View(&dialog)->transform().m11() - std::pow(1.1, 50) * 0.9) < 1e-6);

    // Reopening starts again from the frame's corner at the picture's own size.
    Open(dialog, asker, Write_Picture(folder, QStringLiteral("q.png"), QSize(100, 50), Qt::red));
    QCOMPARE(View(&dialog)->transform().m11(), 1.0);
    QCOMPARE(Picture_Item(&dialog)->pos(), QPointF(0, 0));
}

void Tst_Service_Dialogs::savedPictureIsComposed()
{
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    Open(dialog, asker, Write_Picture(folder, QStringLiteral("p.png"), QSize(100, 50), Qt::blue));
    // The colour is picked after opening; the status names it as RGB(0, 255, 0).
    asker.Colors = {QColor(0, 255, 0)};
    Child<QPushButton>(&dialog, "pushButton_4")->click();
    QVERIFY(Child<QLabel>(&dialog, "statusLabel")->text().contains(QStringLiteral("背景色: RGB(0, 255, 0)")));
    QWidget *viewport = View(&dialog)->viewport();
    // A drag by (10, 20).
    Mouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(5, 5));
    Mouse(viewport, QEvent::MouseMove, Qt::LeftButton, QPointF(15, 25));
    Mouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(15, 25));

    const QString path = folder.File(QStringLiteral("out.png"));
    asker.File_Names = {path};
    // pushButton_3 saves to the queued path. The message reports the path, 240×320, and a
    // background matching the preview.
    Child<QPushButton>(&dialog, "pushButton_3")->click();
    QCOMPARE(asker.Messages.last().Title, QStringLiteral("成功"));
    QCOMPARE(asker.Messages.last().Text,
             QStringLiteral("图片保存成功！\n保存路径: %1\n保存尺寸: 240×320 像素\n背景色: 与预览区域一致").arg(path));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(240, 320));
    // The picture moved by (10, 20) at its own size; the rest is the background.
    QCOMPARE(saved.pixelColor(5, 5), QColor(0, 255, 0));
    QCOMPARE(saved.pixelColor(60, 40), QColor(0, 0, 255));
    QCOMPARE(saved.pixelColor(108, 68), QColor(0, 0, 255));
    QCOMPARE(saved.pixelColor(115, 75), QColor(0, 255, 0));
    QCOMPARE(saved.pixelColor(239, 319), QColor(0, 255, 0));
}

void Tst_Service_Dialogs::nothingToSaveOrSend()
{
    Test_Run_Folder folder;
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    // Save is clicked without a picture. Write starts disabled with no cable port, so it is forced
    // on for its handler to run.
    Child<QPushButton>(&dialog, "pushButton_3")->click();
    Child<QPushButton>(&dialog, "pushButton")->setEnabled(true);
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 2);
    for (const auto &message : asker.Messages) {
        QCOMPARE(message.Title, QStringLiteral("提示"));
        QCOMPARE(message.Text, QStringLiteral("请先选择一张图片"));
    }
    // Neither button asked for a file name.
    QVERIFY(asker.File_Captions.isEmpty());
}

void Tst_Service_Dialogs::pictureSentWhileTheWindowRepaints()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    rig.Radio.Baud = 4000000;  // slow enough for the window to be seen at work
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    // Shown, so that paint events take place.
    dialog.show();
    Open(dialog, asker, Write_Picture(rig.Folder, QStringLiteral("p.png"), QSize(300, 200), QColor(200, 100, 50)));
    Choose_Port(&dialog, rig.Port());
    auto *progress = Child<QProgressBar>(&dialog, "progressBar");
    auto *label = Child<QLabel>(&dialog, "label");

    // Seen from the event loop while the send runs: progress moving, the window disabled.
    QSet<int> values;
    int paints_seen = 0;
    QTimer watch;
    // Every 5 ms while the label shows the writing text, records the progress value and counts
    // ticks in which the view is disabled.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (label->text() != QStringLiteral("写频中："))
            return;
        values.insert(progress->value());
        paints_seen += View(&dialog)->isEnabled() ? 0 : 1;
        progress->repaint();  // a paint event is served from inside the send
    });
    watch.start(5);
    // The click returns only when the send is done. The watch timer fires meanwhile, so the send
    // keeps the event loop running.
    Child<QPushButton>(&dialog, "pushButton")->click();
    watch.stop();

    QCOMPARE(dialog.Last_Send_Status(), int(Boot_Picture_Done));
    QVERIFY(asker.Messages.isEmpty());
    QCOMPARE(label->text(), QStringLiteral("写频完成："));
    QCOMPARE(progress->value(), 100);
    // More than five distinct progress values and more than five disabled ticks were seen;
    // afterwards the view is enabled again.
    QVERIFY2(values.size() > 5, qPrintable(QString::number(values.size())));
    QVERIFY(paints_seen > 5);
    QVERIFY(View(&dialog)->isEnabled());
    // The radio holds the dialog's bitmap, padded with 0xFF to a whole number of packets.
    QCOMPARE(rig.Peer.Picture, Service_Test_Rig::Expected_Picture_Area(dialog.Boot_Picture_To_Bmp()));
    // The bitmap is the composed picture, bottom row first: the 300 x 200 picture is shown at
    // 240 x 160 in the top rows, below it the white background.
    const QByteArray bmp = dialog.Boot_Picture_To_Bmp();
    // 153654 = a 54-byte header + 240 × 320 pixels × 2 bytes. A row is 480 bytes, so row 319 in
    // the file is the top row.
    QCOMPARE(bmp.size(), 153654);
    QCOMPARE(bmp.mid(54, 2), QByteArray::fromHex("FFFF"));                // bottom left
    // 0xCB26, stored low byte first, packs 200>>3 = 25, 100>>2 = 25 and 50>>3 = 6 into 5, 6 and 5
    // bits.
    QCOMPARE(bmp.mid(54 + 319 * 480, 2), QByteArray::fromHex("26CB"));   // top left: (200, 100, 50)
    QCOMPARE(bmp.right(2), QByteArray::fromHex("26CB"));                  // top right
}

void Tst_Service_Dialogs::sendFailuresAreTold_data()
{
    QTest::addColumn<SimRadio::Fault>("fault");
    QTest::addColumn<bool>("cable");
    QTest::addColumn<QString>("text");
    // Silence on 0xE0, Error_Reply on 0xE3 and Wrong_Address on 0xE4. The last row has times 0 and
    // tests a port that is not a cable.
    QTest::newRow("no answer") << Fault(SimRadio::Silence, 0xE0) << true << "设备无应答，写入失败！";
    QTest::newRow("refused") << Fault(SimRadio::Error_Reply, 0xE3) << true << "设备应答错误，写入失败！";
    QTest::newRow("wrong acknowledgements") << Fault(SimRadio::Wrong_Address, 0xE4) << true << "设备应答错误，写入失败！";
    QTest::newRow("not a cable port") << Fault(SimRadio::Silence, 0x00, 0) << false << "设备未连接！";
}

void Tst_Service_Dialogs::sendFailuresAreTold()
{
    QFETCH(SimRadio::Fault, fault);
    QFETCH(bool, cable);
    QFETCH(QString, text);
    // A retry limit of 1 keeps the failing rows short.
    Service_Test_Rig rig(1);
    QVERIFY(rig.Opened);
    rig.Radio.Add_Fault(fault);
    // A second cable port, so a cable stays listed after the rig's own port is demoted.
    rig.Ports.Add_Cable_Port(QStringLiteral("/dev/null-cable"));
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog dialog;
    Open(dialog, asker, Write_Picture(rig.Folder, QStringLiteral("p.png"), QSize(20, 20), Qt::red));
    Choose_Port(&dialog, rig.Port());
    if (!cable) {
        // Demotes the port after it was chosen: the first entry, added by the rig's constructor,
        // is removed and added back as an ordinary port.
        rig.Ports.Ports.removeFirst();
        rig.Ports.Add_Other_Port(rig.Port());
    }
    Child<QPushButton>(&dialog, "pushButton")->click();
    // Exactly one critical message with only OK, its text repeated in the label, and Open enabled
    // again afterwards.
    QCOMPARE(asker.Messages.size(), 1);
    QCOMPARE(asker.Messages.at(0).Title, QStringLiteral("出错"));
    QCOMPARE(asker.Messages.at(0).Text, text);
    QCOMPARE(Child<QLabel>(&dialog, "label")->text(), text);
    QCOMPARE(asker.Messages.at(0).Icon, QMessageBox::Critical);
    QCOMPARE(asker.Messages.at(0).Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(Child<QPushButton>(&dialog, "pushButton_2")->isEnabled());
    if (!cable)
        QCOMPARE(rig.Radio.Bytes_In.load(), 0);
}

void Tst_Service_Dialogs::portChoiceIsRemembered()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    // Two cable ports, and the stored port is neither of them.
    rig.Ports.Add_Cable_Port(QStringLiteral("/dev/other-cable"));
    Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), QStringLiteral("/dev/gone"));
    Boot_Picture_Set_Dialog dialog;
    auto *combo = Child<QComboBox>(&dialog, "comboBox");
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 2, 2000);  // the timer runs on its own
    // A stored port that no cable offers: nothing chosen, nothing to send to, nothing stored.
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!Child<QPushButton>(&dialog, "pushButton")->isEnabled());
    // The stored port is left as it was.
    QCOMPARE(Sys_Config::Text(QStringLiteral("COM_SETTING/PORT")), QStringLiteral("/dev/gone"));
    // Choosing index 1 writes the setting at once; Write enables on the next tick.
    combo->setCurrentIndex(1);
    QCOMPARE(Sys_Config::Text(QStringLiteral("COM_SETTING/PORT")), QStringLiteral("/dev/other-cable"));
    Port_Tick(&dialog);
    QVERIFY(Child<QPushButton>(&dialog, "pushButton")->isEnabled());
    // A cable plugged in while a list is shown joins it; the choice stays.
    rig.Ports.Add_Cable_Port(QStringLiteral("/dev/third-cable"));
    Port_Tick(&dialog);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/other-cable"));
}

// With no programming cable the editor says why Write is disabled and which ports it saw.
void Tst_Service_Dialogs::writeSaysWhyItIsDisabled()
{
    Test_Run_Folder folder;
    // A port source that starts empty; the dialog's tick is expected to list what it holds.
    SimPortSource ports;
    Boot_Picture_Set_Dialog dialog;
    dialog.show();
    auto *hint = Child<QLabel>(&dialog, "portHintLabel");
    auto *write = Child<QPushButton>(&dialog, "pushButton");
    Port_Tick(&dialog);
    QVERIFY(!write->isEnabled());
    QVERIFY(hint->isVisible());
    // The hint says no programming-cable port was found and no serial port at all.
    QCOMPARE(hint->text(), QStringLiteral("未找到编程线串口，请检查编程线连接。未发现任何串口。"));
    ports.Add_Other_Port(QStringLiteral("/dev/ttyS0"));
    ports.Add_Other_Port(QStringLiteral("/dev/ttyUSB3"));
    Port_Tick(&dialog);
    // With ordinary ports present, the hint lists them, comma separated.
    QCOMPARE(hint->text(), QStringLiteral("未找到编程线串口，请检查编程线连接。已发现的串口：/dev/ttyS0, /dev/ttyUSB3"));
    ports.Add_Cable_Port(QStringLiteral("/dev/ttyACM0"));
    // A cable port plus a matching stored setting enables Write and hides the hint.
    Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), QStringLiteral("/dev/ttyACM0"));
    Port_Tick(&dialog);
    QVERIFY(write->isEnabled());
    QVERIFY(!hint->isVisible());
}

// Both writers take the retry limit the settings held when the dialog was made.
void Tst_Service_Dialogs::retryLimitsAreReadWhenTheDialogIsMade()
{
    // The rig sets a limit of 1; the 4 stored after both dialogs exist must not count.
    Service_Test_Rig rig(1);
    QVERIFY(rig.Opened);
    rig.Radio.Add_Fault(Fault(SimRadio::Silence, 0xE0));
    rig.Radio.Add_Fault(Fault(SimRadio::Silence, 0xE8));
    Scripted_Asker asker;
    Boot_Picture_Set_Dialog picture;
    Option_Info_Write_Dialog factory;
    Service_Test_Rig::Set_Retry_Limit(4);
    Open(picture, asker, Write_Picture(rig.Folder, QStringLiteral("p.png"), QSize(20, 20), Qt::red));
    Choose_Port(&picture, rig.Port());
    Child<QPushButton>(&picture, "pushButton")->click();
    QCOMPARE(picture.Last_Send_Status(), int(Boot_Picture_Time_Out));
    // Two E0 requests under the limit of 1 the dialog read when it was made.
    QCOMPARE(rig.Radio.Request_Count(0xE0), 2);
    Choose_Port(&factory, rig.Port());
    Child<QPushButton>(&factory, "pushButton")->click();
    QCOMPARE(factory.Last_Write_Result(), int(Option_Info_Time_Out));
    QCOMPARE(rig.Radio.Request_Count(0xE8), 2);
}

void Tst_Service_Dialogs::factoryCustomSerialCountsUpAfterConfirmation()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    // Serial mode 1 makes the line editable and the checkbox visible. HW_0 is 10, HW_2 is 99 and
    // HW_1 is left unset.
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/SERIAL_NO_MODE"), 1);
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/AUTO_ADD_1"), true);
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/HW_0"), 10);
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/HW_2"), 99);
    Scripted_Asker asker;
    Option_Info_Write_Dialog dialog;
    Choose_Port(&dialog, rig.Port());
    auto *line = Child<QLineEdit>(&dialog, "lineEdit");
    QVERIFY(!line->isReadOnly());
    QVERIFY(!Child<QCheckBox>(&dialog, "checkBox")->isHidden());
    line->setText(QStringLiteral("SN0099"));

    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 1);
    QCOMPARE(asker.Messages.at(0).Title, QStringLiteral("成功"));
    QCOMPARE(asker.Messages.at(0).Text, QStringLiteral("可选数据写入设备成功!"));
    QCOMPARE(line->text(), QStringLiteral("SN0100"));
    // 32 bytes: eight of 0xFF, then hardware bytes whose hex reads 10, 00, 99 followed by 0xFF,
    // then the ASCII of SN0099 as written, then ten zero bytes. The line counted up to SN0100 only
    // after the radio confirmed.
    QCOMPARE(rig.Peer.Factory_Area.toHex().toUpper(),
             QByteArray("FFFFFFFFFFFFFFFF" "100099FFFFFFFFFF" "534E30303939") + QByteArray(20, '0'));
    QVERIFY(Child<QPushButton>(&dialog, "pushButton")->isEnabled());

    // Unconfirmed: told, and the number stays for the next try.
    rig.Peer.E8_Text = "BUSY";
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 2);
    QCOMPARE(asker.Messages.at(1).Title, QStringLiteral("出错"));
    QCOMPARE(asker.Messages.at(1).Text, QStringLiteral("设备未确认写入，可选数据写入失败！"));
    QCOMPARE(line->text(), QStringLiteral("SN0100"));
}

void Tst_Service_Dialogs::factoryOutcomesAreTold_data()
{
    QTest::addColumn<SimRadio::Fault>("fault");
    QTest::addColumn<QString>("text");
    // No answer, and an 0xE4 answer, are both told as no answer. A garbled or 0xE6 reply is told
    // as a wrong answer.
    QTest::newRow("no answer") << Fault(SimRadio::Silence, 0xE8) << "设备无应答，可选数据写入失败！";
    QTest::newRow("E4 answers") << Fault(SimRadio::Other_Command, 0xE8, -1, 0xE4) << "设备无应答，可选数据写入失败！";
    QTest::newRow("bad answers") << Fault(SimRadio::Garbled, 0xE8) << "设备应答错误，可选数据写入失败！";
    QTest::newRow("other command") << Fault(SimRadio::Other_Command, 0xE8, -1, 0xE6) << "设备应答错误，可选数据写入失败！";
}

void Tst_Service_Dialogs::factoryOutcomesAreTold()
{
    QFETCH(SimRadio::Fault, fault);
    QFETCH(QString, text);
    Service_Test_Rig rig(1);
    QVERIFY(rig.Opened);
    rig.Radio.Add_Fault(fault);
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/SERIAL_NO_MODE"), 1);
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/AUTO_ADD_1"), true);
    Scripted_Asker asker;
    Option_Info_Write_Dialog dialog;
    Choose_Port(&dialog, rig.Port());
    Child<QLineEdit>(&dialog, "lineEdit")->setText(QStringLiteral("SN7"));
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 1);
    QCOMPARE(asker.Messages.at(0).Title, QStringLiteral("出错"));
    QCOMPARE(asker.Messages.at(0).Text, text);
    // A failed write leaves the typed serial unchanged.
    QCOMPARE(Child<QLineEdit>(&dialog, "lineEdit")->text(), QStringLiteral("SN7"));
    QCOMPARE(asker.Messages.at(0).Icon, QMessageBox::Critical);
    QCOMPARE(asker.Messages.at(0).Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(Child<QPushButton>(&dialog, "pushButton")->isEnabled());
}

void Tst_Service_Dialogs::factoryAutomaticSerial()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    Scripted_Asker asker;
    Option_Info_Write_Dialog dialog;
    auto *line = Child<QLineEdit>(&dialog, "lineEdit");
    // In the default mode the line is read-only, the checkbox hidden and the serial generated.
    QVERIFY(line->isReadOnly());
    QVERIFY(Child<QCheckBox>(&dialog, "checkBox")->isHidden());

    // No port chosen: refused, but the new number is already shown.
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 1);
    QCOMPARE(asker.Messages.at(0).Text, QStringLiteral("请选择正确的设备串口！"));
    // A 14-character number, even though the write was refused.
    QCOMPARE(line->text().size(), 14);

    Choose_Port(&dialog, rig.Port());
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 2);
    QCOMPARE(asker.Messages.at(1).Title, QStringLiteral("成功"));
    // The line's decimal number, as 16 hex digits, must match the first 8 bytes, stored highest
    // byte first.
    const QByteArray number = QByteArray::number(line->text().toLongLong(), 16).toUpper().rightJustified(16, '0');
    QCOMPARE(rig.Peer.Factory_Area.left(8).toHex().toUpper(), number);
    // Bytes 16 to 31 stay 0xFF in this mode.
    QCOMPARE(rig.Peer.Factory_Area.mid(16), QByteArray(16, char(0xFF)));
}

void Tst_Service_Dialogs::factoryRefusesWithoutPrefix()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    // Removes the prefix the rig wrote, before the dialog is made.
    QSettings(Sys_Config::File_Path(), QSettings::IniFormat).remove(QStringLiteral("SERVICE_SECRETS/WRITE_GUARD_PREFIX"));
    Scripted_Asker asker;
    Option_Info_Write_Dialog dialog;
    Choose_Port(&dialog, rig.Port());
    Child<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(asker.Messages.size(), 1);
    QVERIFY(asker.Messages.at(0).Text.contains(QStringLiteral("SERVICE_SECRETS/WRITE_GUARD_PREFIX")));
    // Waits 50 ms so that a late write would have arrived before the bytes are counted.
    QTest::qWait(50);
    QCOMPARE(rig.Radio.Bytes_In.load(), 0);
}

void Tst_Service_Dialogs::factorySettingsStored()
{
    Test_Run_Folder folder;
    // HW_0 is absent and HW_1 is stored as 5.
    QSettings(Sys_Config::File_Path(), QSettings::IniFormat).remove(QStringLiteral("BATCH_UPDATE/HW_0"));
    Sys_Config::Set_Value(QStringLiteral("BATCH_UPDATE/HW_1"), 5);
    {
        // The dialog lives in its own scope; the settings are checked after it is destroyed.
        Option_Info_Write_Dialog dialog;
        // Opening writes nothing back.
        QVERIFY(!Sys_Config::Contains(QStringLiteral("BATCH_UPDATE/HW_0")));
        QCOMPARE(Child<QSpinBox>(&dialog, "spinBox_2")->value(), 5);
        Child<QSpinBox>(&dialog, "spinBox")->setValue(7);
        Child<QComboBox>(&dialog, "comboBox_2")->setCurrentIndex(1);
        Child<QCheckBox>(&dialog, "checkBox")->setChecked(true);
    }
    // spinBox's 7 went to HW_0, HW_1 kept 5, comboBox_2's index 1 became SERIAL_NO_MODE 1, and the
    // checkbox became AUTO_ADD_1.
    QCOMPARE(Sys_Config::Int(QStringLiteral("BATCH_UPDATE/HW_0")), 7);
    QCOMPARE(Sys_Config::Int(QStringLiteral("BATCH_UPDATE/HW_1")), 5);
    QCOMPARE(Sys_Config::Int(QStringLiteral("BATCH_UPDATE/SERIAL_NO_MODE")), 1);
    QCOMPARE(Sys_Config::Bool(QStringLiteral("BATCH_UPDATE/AUTO_ADD_1")), true);
}

// Widgets need a full QApplication, unlike the firmware worker test.
QTEST_MAIN(Tst_Service_Dialogs)
#include "tst_service_dialogs.moc"
