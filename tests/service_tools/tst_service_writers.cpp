// The picture transfer and the factory-information write against the simulated radio on a
// pseudo-terminal, through the real serial port: what the radio holds afterwards, and how every
// failure ends.

#include <QRandomGenerator>
#include <QTest>

#include "service/core/Boot_Picture_Bmp.h"
#include "service/core/Boot_Picture_Transfer.h"
#include "link/core/Serial.h"
#include "service/core/Option_Info_Writer.h"
#include "tests/service_tools/Service_Test_Rig.h"

Q_DECLARE_METATYPE(SimRadio::Fault)

namespace
{
// Seeded generator, so each seed gives the same full-size bitmap on every run; the alpha bits are
// random too.
QByteArray Random_Bitmap(quint32 seed)
{
    Argb_Picture picture;
    picture.Width = Boot_Picture_Width;
    picture.Height = Boot_Picture_Height;
    QRandomGenerator rng(seed);
    picture.Pixels.resize(picture.Width * picture.Height);
    for (quint32 &pixel : picture.Pixels)
        pixel = rng.generate();
    return Boot_Picture_To_Bmp(picture);
}

SimRadio::Fault Fault(SimRadio::Fault_Kind kind, int command, int times = -1, int skip = 0, int other = 0)
{
    SimRadio::Fault fault;
    fault.Kind = kind;
    fault.Command = command;
    fault.Times = times;
    fault.Skip = skip;
    fault.Other = other;
    return fault;
}

// Reads the 4-byte address, high byte first, that follows the command byte at index 0; the request
// must hold at least 5 bytes.
quint32 Address_Of(const QByteArray &request)
{
    quint32 addr = 0;
    for (int i = 1; i <= 4; ++i)
        addr = (addr << 8) | quint8(request.at(i));
    return addr;
}

QString Custom_Frame(const QString &text)
{
    // A custom-serial E8 frame with hardware values 1, 2, 3 and the rig's guard prefix.
    return Option_Info_Frames::E8_Frame(Option_Info_Frames::E8_Payload(
        QByteArray::fromHex(Service_Test_Rig::Prefix_Hex), true, text, 1, 2, 3));
}
}

class Tst_Service_Writers : public QObject
{
    Q_OBJECT
private slots:
    void pictureArrivesWhole();
    void pictureFailures_data();
    void pictureFailures();
    void shortBitmapIsRefused();
    void onlyCablePortsAreOpened();
    void factoryWriteConfirmed();
    void factoryOutcomes_data();
    void factoryOutcomes();
    void factoryFrameIsMaskedInItsReport();
};

void Tst_Service_Writers::pictureArrivesWhole()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    // Zeroing first makes any part of the picture area the transfer misses show up against the
    // expected bytes.
    rig.Peer.Picture.fill(char(0x00));
    const QByteArray bitmap = Random_Bitmap(7);
    Boot_Picture_Transfer transfer;
    QList<int> progress;
    connect(&transfer, &Boot_Picture_Transfer::Writing, this, [&](int percent) { progress.append(percent); });

    QCOMPARE(transfer.Run(rig.Port(), bitmap), int(Boot_Picture_Done));
    QCOMPARE(rig.Peer.Picture, Service_Test_Rig::Expected_Picture_Area(bitmap));
    QVERIFY(rig.Peer.Picture_Complete);

    QStringList commands;
    QList<quint32> addresses;
    for (const QByteArray &request : qAsConst(rig.Radio.Requests)) {
        commands.append(QString::number(quint8(request.at(0)), 16).toUpper());
        if (quint8(request.at(0)) == 0xE4)
            addresses.append(Address_Of(request));
    }
    // E0, E3, the 301 E4 packets and E5.
    QCOMPARE(commands.size(), 3 + 301);
    QCOMPARE(commands.first(), QStringLiteral("E0"));
    QCOMPARE(commands.at(1), QStringLiteral("E3"));
    QCOMPARE(commands.last(), QStringLiteral("E5"));
    // Packet k starts 512 * k bytes after 7D0000, in order, none repeated.
    for (int k = 0; k < addresses.size(); ++k)
        QCOMPARE(addresses.at(k), quint32(0x7D0000 + 512 * k));
    QCOMPARE(rig.Radio.Completion_Text, QByteArray());  // the service side took the end frame

    // One report before the first packet and one after each of the 301; the expected values match
    // k*100/301 rounded down for k packets sent, so 3 gives 0, 4 gives 1, 151 gives 50 and 300
    // gives 99.
    QCOMPARE(progress.size(), 302);
    QCOMPARE(progress.mid(0, 5), (QList<int>{0, 0, 0, 0, 1}));
    QCOMPARE(progress.at(151), 50);
    QCOMPARE(progress.at(300), 99);
    QCOMPARE(progress.last(), 100);
}

void Tst_Service_Writers::pictureFailures_data()
{
    QTest::addColumn<SimRadio::Fault>("fault");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("command");  // the request whose sends are counted
    QTest::addColumn<int>("sends");
    // Sends are the first send plus resends: limit 0 gives 1, limit 3 gives 4. Silent rows end
    // with status 5, malformed or refused replies with 6, recovered rows with 1.
    QTest::newRow("silent, no resend") << Fault(SimRadio::Silence, 0xE0) << 0 << 5 << 0xE0 << 1;
    QTest::newRow("silent, three resends") << Fault(SimRadio::Silence, 0xE0) << 3 << 5 << 0xE0 << 4;
    // With 40 E4 packets skipped by the fault: 40 + the failed send + 2 resends = 43.
    QTest::newRow("silent mid-picture") << Fault(SimRadio::Dead_Line, 0xE4, 1, 40) << 2 << 5 << 0xE4 << 43;
    QTest::newRow("garbled reply") << Fault(SimRadio::Garbled, 0xE3) << 2 << 6 << 0xE3 << 3;
    QTest::newRow("bad check byte") << Fault(SimRadio::Bad_Lrc, 0xE4) << 2 << 6 << 0xE4 << 3;
    QTest::newRow("wrong acknowledgement, every time") << Fault(SimRadio::Wrong_Address, 0xE4) << 2 << 6 << 0xE4 << 3;
    // A refusal, or a reply naming another command, ends at once with no resend.
    QTest::newRow("refusal") << Fault(SimRadio::Error_Reply, 0xE3) << 2 << 6 << 0xE3 << 1;
    QTest::newRow("unexpected command") << Fault(SimRadio::Other_Command, 0xE0, 1, 0, 0xE2) << 2 << 6 << 0xE0 << 1;
    // Five E4 packets pass, the sixth gets an E5 answer, and the transfer stops without a resend.
    QTest::newRow("end reply in the middle") << Fault(SimRadio::Other_Command, 0xE4, 1, 5, 0xE5) << 2 << 6 << 0xE4 << 6;
    // A single lost E4 reply costs one resend: 301 + 1 = 302.
    QTest::newRow("one lost reply") << Fault(SimRadio::Silence, 0xE4, 1, 100) << 1 << 1 << 0xE4 << 302;
    // Two wrong acknowledgements use both resends of limit 2 and the third try is right: 301 + 2 =
    // 303.
    QTest::newRow("wrong acknowledgement, then right") << Fault(SimRadio::Wrong_Address, 0xE4, 2, 3) << 2 << 1 << 0xE4 << 303;
    // Extra FE bytes before the reply are tolerated even with no resends allowed.
    QTest::newRow("extra FE bytes") << Fault(SimRadio::Extra_Fe, 0xE0, 1) << 0 << 1 << 0xE0 << 1;
}

void Tst_Service_Writers::pictureFailures()
{
    QFETCH(SimRadio::Fault, fault);
    QFETCH(int, limit);
    QFETCH(int, status);
    QFETCH(int, command);
    QFETCH(int, sends);
    Service_Test_Rig rig(limit);
    QVERIFY(rig.Opened);
    rig.Radio.Add_Fault(fault);
    Boot_Picture_Transfer transfer;
    QCOMPARE(transfer.Run(rig.Port(), Random_Bitmap(3)), status);
    QCOMPARE(rig.Radio.Request_Count(command), sends);
}

void Tst_Service_Writers::shortBitmapIsRefused()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    Boot_Picture_Transfer transfer;
    // One byte below Min_Bitmap_Len is refused before any packet is sent.
    QCOMPARE(transfer.Run(rig.Port(), QByteArray(Boot_Picture_Transfer::Min_Bitmap_Len - 1, 'x')),
             int(Boot_Picture_Too_Small));
    QCOMPARE(rig.Radio.Request_Count(0xE4), 0);
}

void Tst_Service_Writers::onlyCablePortsAreOpened()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    // The rig's own port is listed as another kind of port, and the only cable port has a
    // different name.
    rig.Ports.Ports.clear();
    rig.Ports.Add_Other_Port(rig.Port());
    rig.Ports.Add_Cable_Port(QStringLiteral("/dev/null-cable"));

    Boot_Picture_Transfer transfer;
    QCOMPARE(transfer.Run(rig.Port(), Random_Bitmap(1)), int(Boot_Picture_No_Cable));
    Option_Info_Writer writer;
    QCOMPARE(writer.Run(rig.Port(), Custom_Frame(QStringLiteral("SN1"))), int(Option_Info_No_Cable));
    // Waits so that any byte the writers had sent would reach the simulated radio before Bytes_In
    // is checked.
    QTest::qWait(50);
    QCOMPARE(rig.Radio.Bytes_In.load(), 0);
}

void Tst_Service_Writers::factoryWriteConfirmed()
{
    Service_Test_Rig rig;
    QVERIFY(rig.Opened);
    Option_Info_Writer writer;
    QCOMPARE(writer.Run(rig.Port(), Custom_Frame(QStringLiteral("SN0099"))), int(Option_Info_Confirmed));
    QCOMPARE(rig.Radio.Requests.size(), 2);
    QCOMPARE(rig.Radio.Requests.at(0), QByteArray::fromHex("C000"));
    // The text is stored unchanged, not incremented: 8 bytes of FF, hardware 01 02 03, 5 bytes of
    // FF, the six character codes of SN0099, then 10 zero bytes.
    QCOMPARE(rig.Peer.Factory_Area.toHex().toUpper(),
             QByteArray("FFFFFFFFFFFFFFFF" "010203FFFFFFFFFF" "534E30303939") + QByteArray(20, '0'));
}

void Tst_Service_Writers::factoryOutcomes_data()
{
    QTest::addColumn<SimRadio::Fault>("fault");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("answer_status");
    QTest::addColumn<QByteArray>("answer_text");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sends");  // E8 frames sent
    // Rows using none vary only the status and text of the E8 answer.
    const SimRadio::Fault none = Fault(SimRadio::Silence, 0x00, 0);
    // Result 1 needs status 2 and the text exactly OK; another status, lower case or a 1500-byte
    // text gives 4.
    QTest::newRow("confirmed") << none << 2 << 2 << QByteArray("OK") << 1 << 1;
    QTest::newRow("other status") << none << 2 << 3 << QByteArray("OK") << 4 << 1;
    QTest::newRow("other text") << none << 2 << 2 << QByteArray("ok") << 4 << 1;
    QTest::newRow("long text") << none << 2 << 2 << QByteArray(1500, 'K') << 4 << 1;
    QTest::newRow("silent, no resend") << Fault(SimRadio::Silence, 0xE8) << 0 << 2 << QByteArray("OK") << 5 << 1;
    QTest::newRow("silent, three resends") << Fault(SimRadio::Silence, 0xE8) << 3 << 2 << QByteArray("OK") << 5 << 4;
    // An E4 answer to E8 counts as no answer: it is resent once under limit 1 and ends with 5,
    // like silence.
    QTest::newRow("E4 answers end as a time-out")
        << Fault(SimRadio::Other_Command, 0xE8, -1, 0, 0xE4) << 1 << 2 << QByteArray("OK") << 5 << 2;
    // A bad check byte is resent up to the limit and ends with 6, while a reply to another command
    // ends with 6 at once.
    QTest::newRow("bad check byte") << Fault(SimRadio::Bad_Lrc, 0xE8) << 1 << 2 << QByteArray("OK") << 6 << 2;
    QTest::newRow("other command") << Fault(SimRadio::Other_Command, 0xE8, 1, 0, 0xE2) << 2 << 2 << QByteArray("OK") << 6 << 1;
    // An unanswered C0 with no resends allowed does not stop the E8 write, which still gets result
    // 1.
    QTest::newRow("C0 unanswered") << Fault(SimRadio::Silence, 0xC0) << 0 << 2 << QByteArray("OK") << 1 << 1;
}

void Tst_Service_Writers::factoryOutcomes()
{
    QFETCH(SimRadio::Fault, fault);
    QFETCH(int, limit);
    QFETCH(int, answer_status);
    QFETCH(QByteArray, answer_text);
    QFETCH(int, result);
    QFETCH(int, sends);
    Service_Test_Rig rig(limit);
    QVERIFY(rig.Opened);
    rig.Radio.Add_Fault(fault);
    rig.Peer.E8_Status = quint8(answer_status);
    rig.Peer.E8_Text = answer_text;
    Option_Info_Writer writer;
    QCOMPARE(writer.Run(rig.Port(), Custom_Frame(QStringLiteral("X1"))), result);
    QCOMPARE(rig.Radio.Request_Count(0xE8), sends);
}

// The E8 frame leads with the write-guard prefix: the link's transmit report shows the marks and
// the command only, for the frame and for its resends.
void Tst_Service_Writers::factoryFrameIsMaskedInItsReport()
{
    Service_Test_Rig rig(1);
    QVERIFY(rig.Opened);
    // One silent E8 forces one resend under limit 1, so the report holds the frame twice.
    rig.Radio.Add_Fault(Fault(SimRadio::Silence, 0xE8, 1));
    Option_Info_Writer writer;
    QStringList sent;
    connect(&writer, &Option_Info_Writer::Link_Event, this, [&](QString event) {
        if (event.startsWith(QStringLiteral("[Serial info]:[TX]:")))
            sent.append(event);
    });
    QCOMPARE(writer.Run(rig.Port(), Custom_Frame(QStringLiteral("SN1"))), int(Option_Info_Confirmed));
    QCOMPARE(rig.Radio.Request_Count(0xE8), 2);
    // The prefix in its stuffed on-wire form; once spaces are removed, no report may contain it.
    const QString prefix_on_wire = Serial::Encode_Frame_Body(QString::fromLatin1(Service_Test_Rig::Prefix_Hex));
    QCOMPARE(sent.size(), 3);  // C0, E8 and its resend
    QVERIFY(sent.at(0).contains(QStringLiteral("C0")));
    for (const QString &event : sent.mid(1)) {
        // Between the E8 command and the final FD the report shows only eight asterisks.
        QVERIFY2(event.contains(QStringLiteral("FEFEEEEFE8********FD")), qPrintable(event));
        QVERIFY(!QString(event).remove(QLatin1Char(' ')).contains(prefix_on_wire));
    }
}

QTEST_GUILESS_MAIN(Tst_Service_Writers)
#include "tst_service_writers.moc"
