// The serial link through the real serial port code on a pseudo-terminal: port scan, open,
// send, frame assembly from chunks, time-outs.
#include <QSignalSpy>
#include <QtTest>

#include "link/core/Serial.h"
#include "tests/link/Link_Test_Rig.h"

// Tests Serial on a pseudo-terminal: port scanning against a scripted port list, opening, sending
// frames as text or bytes, resending, masking of payloads in events, assembling replies from
// chunks, and time-outs. Every frame, error and event comes from Serial as a signal, and
// QSignalSpy collects and waits for them. Faults in the simulated radio (silence, hang-up,
// overlong garbage) produce the failure cases, and Link_Test_Rig::Set adjusts the wait times
// before the link is opened.
class Tst_Serial_Link : public QObject
{
    Q_OBJECT

    static QByteArray Hex(const char *text) { return QByteArray::fromHex(text); }

private slots:
    void scanKeepsCablePortsOnceInSystemOrder()
    {
        Test_Run_Folder folder;
        SimPortSource ports;
        Serial_Port_Description both;
        both.Port_Name = "ttyB";
        both.Has_Vendor_Identifier = both.Has_Product_Identifier = true;
        // A port matches on this vendor and product pair, or else on an exact serial number.
        both.Vendor_Identifier = 0x2E3C;
        both.Product_Identifier = 0x9900;
        both.Serial_Number = "ZEV_KMA-82R";
        Serial_Port_Description by_serial;
        by_serial.Port_Name = "ttyA";
        by_serial.Serial_Number = "ZEV_KMA-82R";
        // Same serial number in lower case: the comparison is case-sensitive, so this port is left
        // out.
        Serial_Port_Description wrong_case = by_serial;
        wrong_case.Port_Name = "ttyC";
        wrong_case.Serial_Number = "zev_kma-82r";
        // The wrong product with no serial number is left out as well.
        Serial_Port_Description other_product = both;
        other_product.Port_Name = "ttyD";
        other_product.Product_Identifier = 0x9901;
        other_product.Serial_Number.clear();
        ports.Ports = {both, wrong_case, by_serial, other_product};

        Serial link;
        QSignalSpy errors(&link, &Serial::serial_error_report_signal);
        // ttyB matches both ways but is listed once, and the result keeps the system's order, not
        // ttyA first.
        QCOMPARE(link.Serial_Scan_Ports(), QStringList({"ttyB", "ttyA"}));
        QCOMPARE(errors.count(), 0);

        ports.Ports.clear();
        QVERIFY(link.Serial_Scan_Ports().isEmpty());
        // An empty scan is reported as one error.
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().startsWith("[Serial info]:"));
    }

    void initOnMissingPortFailsFiveTimes()
    {
        Test_Run_Folder folder;
        Serial link;
        QSignalSpy errors(&link, &Serial::serial_error_report_signal);
        QVERIFY(!link.Serial_Init("/dev/no-such-port-here", 921600));
        // Opening is tried five times, and each failure reports its own error.
        QCOMPARE(errors.count(), 5);
    }

    void sendReportsFrameAndTransmitsBytes()
    {
        Link_Test_Rig rig;
        QVERIFY(rig.Opened);
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy events(&link, &Serial::serial_event_report_signal);
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        link.Serial_Send_Frame("FE FE EE EF E0 CB CD C1 AD B8 B2 D2 BE FD");
        // The first event quotes the text exactly as given, blanks included.
        QCOMPARE(events.at(0).at(0).toString(), QString("[Serial info]:[TX]:FE FE EE EF E0 CB CD C1 AD B8 B2 D2 BE FD"));
        QVERIFY(frames.wait(2000));
        QVERIFY(frames.at(0).at(0).toString().startsWith("FEEFEEE1"));
        QCOMPARE(rig.Radio.Request_Count(0xE0), 1);

        // A resend sends the same bytes again, without blanks in its event.
        link.Serial_Resend_Last_Frame();
        // A resend sends the stored bytes, so its event shows the digits without blanks.
        QCOMPARE(events.last().at(0).toString(), QString("[Serial info]:[TX]:FEFEEEEFE0CBCDC1ADB8B2D2BEFD"));
        QVERIFY(frames.wait(2000));
        QCOMPARE(rig.Radio.Request_Count(0xE0), 2);
    }

    // A frame handed over as bytes goes out unchanged; its event (digits without blanks) and
    // a resend behave as for a frame given as text.
    void bytesFrameIsSentAndResent()
    {
        Link_Test_Rig rig;
        QVERIFY(rig.Opened);
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy events(&link, &Serial::serial_event_report_signal);
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        const QByteArray frame = Serial::Build_Frame(0xE0, QByteArray("KMA-82R"));
        QCOMPARE(frame, Hex("FEFEEEEFE0CBCDC1ADB8B2D2BEFD"));
        link.Serial_Send_Bytes(frame);
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).toString(), QString("[Serial info]:[TX]:FEFEEEEFE0CBCDC1ADB8B2D2BEFD"));
        QVERIFY(frames.wait(2000));
        QVERIFY(frames.at(0).at(0).toString().startsWith("FEEFEEE1"));
        link.Serial_Resend_Last_Frame();
        QCOMPARE(events.last().at(0).toString(), QString("[Serial info]:[TX]:FEFEEEEFE0CBCDC1ADB8B2D2BEFD"));
        QVERIFY(frames.wait(2000));
        QCOMPARE(rig.Radio.Request_Count(0xE0), 2);

        link.Serial_Send_Bytes(Serial::Build_Frame(0xE7, Hex("00414243FFFFFFFFFF")), true);
        link.Serial_Resend_Last_Frame();
        // The mask is always eight asterisks between the command byte and FD, whatever the payload
        // length, and a resend keeps it.
        QCOMPARE(events.at(events.count() - 2).at(0).toString(), QString("[Serial info]:[TX]:FEFEEEEFE7********FD"));
        QCOMPARE(events.last().at(0).toString(), QString("[Serial info]:[TX]:FEFEEEEFE7********FD"));
    }

    void maskedFrameHidesPayloadAlsoOnResend()
    {
        Link_Test_Rig rig;
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy events(&link, &Serial::serial_event_report_signal);
        link.Serial_Send_Frame("FE FE EE EF E7 80 C1 C2 C3 FD", true);
        link.Serial_Resend_Last_Frame();
        QCOMPARE(events.count(), 2);
        for (const auto &event : events) {
            const QString text = event.at(0).toString();
            // A frame given as text with the mask flag is hidden the same way on the send and on
            // the resend.
            QCOMPARE(text, QString("[Serial info]:[TX]:FEFEEEEFE7********FD"));
        }
    }

    void chunksMakeOneFrameAndLateBytesAreAppended()
    {
        Link_Test_Rig rig;
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        // Three chunks arriving at 0, 20 and 40 ms still make one frame, delivered once the end
        // byte arrives.
        rig.Radio.Send_Raw(Hex("FEEFEE"), 0);
        rig.Radio.Send_Raw(Hex("E580"), 20);
        rig.Radio.Send_Raw(Hex("FD"), 40);
        QVERIFY(frames.wait(2000));
        QCOMPARE(frames.count(), 1);
        QCOMPARE(frames.at(0).at(0).toString(), QString("FEEFEEE580FD"));

        // Without a send in between, later bytes are appended to the frame already delivered.
        rig.Radio.Send_Raw(Hex("FEEFEEE580FD"), 0);
        QVERIFY(frames.wait(2000));
        // The receive buffer is reset only by a send, so the second frame is delivered joined to
        // the first.
        QCOMPARE(frames.at(1).at(0).toString(), QString("FEEFEEE580FDFEEFEEE580FD"));
    }

    void timeOuts_data()
    {
        QTest::addColumn<int>("frame_wait");
        QTest::addColumn<bool>("partial");
        QTest::newRow("silence") << 150 << false;
        QTest::newRow("frame wait 0") << 0 << false;
        QTest::newRow("pause inside a frame") << 5000 << true;
    }
    void timeOuts()
    {
        QFETCH(int, frame_wait);
        QFETCH(bool, partial);
        Link_Test_Rig rig;
        // The radio stays silent for every request.
        rig.Radio.Add_Fault({SimRadio::Silence, -1, 0, -1});
        Link_Test_Rig::Set("SERIAL_READ_WAIT_FRAME_MS", frame_wait);
        // Once bytes have started to arrive, the byte wait of 100 ms applies; before that, the
        // frame wait applies.
        Link_Test_Rig::Set("SERIAL_READ_WAIT_BYTES_MS", 100);
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        QElapsedTimer clock;
        clock.start();
        link.Serial_Send_Frame("FE FE EE EF E0 80 FD");
        // Half a header arrives and then nothing, so the short byte wait must end the wait well
        // before the 5000 ms frame wait.
        if (partial)
            rig.Radio.Send_Raw(Hex("FEEFEEE1"), 0);
        QVERIFY(frames.wait(3000));
        QCOMPARE(frames.count(), 1);
        // A time-out is delivered as the text "Rx Time Out" instead of a frame, including when the
        // frame wait is 0.
        QCOMPARE(frames.at(0).at(0).toString(), QString("Rx Time Out"));
        if (partial)
            QVERIFY(clock.elapsed() < 2000);  // the byte wait, not the frame wait, ended it
    }

    void cutLineIsReportedAndTimesOut()
    {
        Link_Test_Rig rig;
        // The radio hangs up the line when it gets the E0 request.
        rig.Radio.Add_Fault({SimRadio::Hang_Up, 0xE0});
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy errors(&link, &Serial::serial_error_report_signal);
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        link.Serial_Send_Frame("FE FE EE EF E0 80 FD");
        QVERIFY(frames.wait(3000));
        QCOMPARE(frames.at(0).at(0).toString(), QString("Rx Time Out"));
        // The loss of the line is reported as an error, and the pending receive still ends in a
        // time-out.
        QVERIFY(errors.at(0).at(0).toString().endsWith(":已断开!!!"));
        link.Serial_Resend_Last_Frame();  // goes nowhere, and still ends in a time-out
        QVERIFY(frames.wait(3000));
        QCOMPARE(frames.count(), 2);
    }

    void overlongReplyIsDeliveredAsBadFrame()
    {
        // More bytes than the receive buffer holds, without an end byte: handed on once, as a
        // frame that no reply check accepts, instead of waiting for an end that cannot fit.
        Link_Test_Rig rig;
        rig.Radio.Add_Fault({SimRadio::Long_Garbage, 0xE0});
        Serial link;
        QVERIFY(link.Serial_Init(rig.Port(), 921600));
        QSignalSpy frames(&link, &Serial::serial_rx_one_frame_signal);
        link.Serial_Send_Frame("FE FE EE EF E0 80 FD");
        QVERIFY(frames.wait(3000));
        // The extra wait checks that the overflow is not delivered a second time.
        QTest::qWait(150);
        QCOMPARE(frames.count(), 1);
        const QString frame = frames.at(0).at(0).toString();
        // Two hex digits per byte, so a full buffer gives 2 × Rx_Buffer_Size characters.
        QCOMPARE(frame.size(), 2 * Serial::Rx_Buffer_Size);
        QVERIFY(!frame.endsWith("FD"));
    }
};

QTEST_GUILESS_MAIN(Tst_Serial_Link)
#include "tst_serial_link.moc"
