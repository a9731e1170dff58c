// The power-on bitmap and the frames of the two service writers, byte for byte.

#include <QDateTime>
#include <QSettings>
#include <QTest>

#include "image/Sys_Config.h"
#include "link/core/Serial.h"
#include "service/core/Boot_Picture_Bmp.h"
#include "service/core/Boot_Picture_Transfer.h"
#include "service/core/Option_Info_Writer.h"
#include "service/core/Service_Reply_Check.h"
#include "tests/common/Test_Run_Folder.h"

namespace
{
// Opaque pixel: alpha forced to FF and r, g, b one byte each; channel values above 255 would spill
// into the next field.
quint32 Argb(int r, int g, int b) { return 0xFF000000u | quint32(r) << 16 | quint32(g) << 8 | quint32(b); }

Argb_Picture Filled(int width, int height, quint32 argb)
{
    Argb_Picture picture;
    picture.Width = width;
    picture.Height = height;
    picture.Pixels = QVector<quint32>(width * height, argb);
    return picture;
}

QString Bare(const QString &frame) { return QString(frame).remove(QLatin1Char(' ')); }

// The payload of a frame as built by the writers (stuffing undone, check byte verified).
QString Payload_Of(const QString &frame)
{
    const QString bare = Bare(frame);
    // The first 8 hex characters of the bare frame are replaced by a fixed 6-character lead before
    // the stuffing is undone.
    const QString decoded = Serial::Decode_Frame_Body(QStringLiteral("FEEFEE") + bare.mid(8));
    // The payload lies between the first 8 and the last 4 characters of the decoded text.
    const QString payload = decoded.mid(8, decoded.size() - 12);
    // The check byte is the two characters before the final two; on a mismatch the result can
    // never equal an expected payload, so the caller's comparison fails.
    return Serial::Calc_Frame_Lrc(0, payload) == decoded.mid(decoded.size() - 4, 2) ? payload : QStringLiteral("BAD LRC");
}

// The guard bytes E8_Payload must place first, seen as hex at the head of each expected payload in
// e8Payload.
const QByteArray Prefix = QByteArray::fromHex("5A17C3E9027B");
}

class Tst_Service_Frames : public QObject
{
    Q_OBJECT
private slots:
    void bitmapHeaderOfThePowerOnPicture();
    void pixelColours_data();
    void pixelColours();
    void rowsAreBottomUpAndPadded();
    void nullPictureGivesNoBitmap();
    void pictureFramesCarryTheRange();
    void e8Payload_data();
    void e8Payload();
    void automaticSerialNumberFromTime();
    void customSerialCountsUp_data();
    void customSerialCountsUp();
    void retryLimitIsClamped_data();
    void retryLimitIsClamped();
};

void Tst_Service_Frames::bitmapHeaderOfThePowerOnPicture()
{
    // 240 x 320 pixels at 2 bytes each are 153600 bytes, plus the 54-byte header: 153654.
    const QByteArray bmp = Boot_Picture_To_Bmp(Filled(240, 320, Argb(255, 255, 255)));
    QCOMPARE(bmp.size(), 153654);
    QCOMPARE(bmp.left(54).toHex(' ').toUpper(),
             QByteArray("42 4D 36 58 02 00 00 00 00 00 36 00 00 00 28 00 00 00 F0 00 00 00 40 01 00 00 01 00 10 00 "
                        "00 00 00 00 00 58 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // White in RGB565 is FFFF, and a 480-byte row is already a multiple of 4, so every byte after
    // the header is FF.
    QCOMPARE(bmp.mid(54), QByteArray(153600, char(0xFF)));
}

void Tst_Service_Frames::pixelColours_data()
{
    QTest::addColumn<quint32>("argb");
    QTest::addColumn<QByteArray>("bytes");
    // Expected bytes are the 16-bit RGB565 value, low byte first: red is F800, stored 00 F8.
    QTest::newRow("white") << Argb(255, 255, 255) << QByteArray::fromHex("FFFF");
    QTest::newRow("red") << Argb(255, 0, 0) << QByteArray::fromHex("00F8");
    QTest::newRow("green") << Argb(0, 255, 0) << QByteArray::fromHex("E007");
    QTest::newRow("blue") << Argb(0, 0, 255) << QByteArray::fromHex("1F00");
    // Each channel keeps only its top bits: 8>>3, 4>>2 and 8>>3 are each 1, giving 1<<11 | 1<<5 |
    // 1 = 0821, stored 21 08.
    QTest::newRow("lowest bits kept") << Argb(8, 4, 8) << QByteArray::fromHex("2108");
    // 7>>3, 3>>2 and 7>>3 are all 0, so the dropped bits never round up.
    QTest::newRow("bits dropped, not rounded") << Argb(7, 3, 7) << QByteArray::fromHex("0000");
    QTest::newRow("alpha ignored") << (Argb(255, 0, 0) & 0x00FFFFFFu) << QByteArray::fromHex("00F8");
}

void Tst_Service_Frames::pixelColours()
{
    QFETCH(quint32, argb);
    QFETCH(QByteArray, bytes);
    // Two pixels in one row: 4 bytes need no padding, so the row is the pixel's two bytes twice.
    QCOMPARE(Image_To_Rgb565_Rows(Filled(2, 1, argb)), bytes + bytes);
}

void Tst_Service_Frames::rowsAreBottomUpAndPadded()
{
    // 3 x 2: a row is 6 bytes, stored in 8.
    Argb_Picture picture = Filled(3, 2, Argb(0, 0, 0));
    picture.Pixels[0] = Argb(255, 0, 0);  // top left
    picture.Pixels[2] = Argb(0, 0, 255);  // top right
    picture.Pixels[3] = Argb(0, 255, 0);  // bottom left
    const QByteArray bmp = Boot_Picture_To_Bmp(picture);
    QCOMPARE(bmp.size(), 54 + 16);
    QCOMPARE(bmp.mid(34, 4), QByteArray::fromHex("10000000"));
    // Bottom row first: green, two black, two padding bytes; then the top row: red, black, blue,
    // padding.
    QCOMPARE(bmp.mid(54).toHex().toUpper(), QByteArray("E007000000000000" "00F800001F000000"));
}

void Tst_Service_Frames::nullPictureGivesNoBitmap()
{
    QVERIFY(Boot_Picture_To_Bmp(Argb_Picture()).isEmpty());
    Argb_Picture wrong_count = Filled(4, 4, 0);
    wrong_count.Pixels.removeLast();
    // 15 pixels for 4 x 4: a count other than width*height also yields no bitmap.
    QVERIFY(Boot_Picture_To_Bmp(wrong_count).isEmpty());
}

void Tst_Service_Frames::pictureFramesCarryTheRange()
{
    QCOMPARE(Payload_Of(Boot_Picture_Transfer::E0_Frame()), QStringLiteral("4B4D412D383252"));
    // Start 7D0000 and stop 7F59FF, four bytes each, high byte first.
    QCOMPARE(Payload_Of(Boot_Picture_Transfer::E3_Frame()), QStringLiteral("007D0000007F59FF"));
    QCOMPARE(Payload_Of(Boot_Picture_Transfer::E5_Frame()), QString::fromLatin1(QByteArray("Read Complete").toHex().toUpper()));

    QByteArray bitmap(153654, Qt::Uninitialized);
    for (int i = 0; i < bitmap.size(); ++i)
        bitmap[i] = char(i * 7);
    const QString first = Payload_Of(Boot_Picture_Transfer::E4_Frame(0x7D0000, bitmap));
    // An E4 payload is the 4-byte address, the length 0200 (512), then 512 bitmap bytes.
    QCOMPARE(first, QStringLiteral("007D00000200") + QString::fromLatin1(bitmap.left(512).toHex().toUpper()));
    // The 301st packet holds the last 54 bytes and ends exactly at the last address.
    const QString last = Payload_Of(Boot_Picture_Transfer::E4_Frame(0x7D0000 + 300 * 512, bitmap));
    QCOMPARE(0x7D0000 + 300 * 512, 0x7F5800);
    QCOMPARE(0x7F5800 + 512 - 1, int(Boot_Picture_Transfer::Stop_Addr));
    // 153654 = 300 * 512 + 54: the last packet still declares 512 bytes, 54 from the bitmap and
    // 458 of FF.
    QCOMPARE(last, QStringLiteral("007F58000200") + QString::fromLatin1(bitmap.right(54).toHex().toUpper())
                       + QString(2 * 458, QLatin1Char('F')));
}

void Tst_Service_Frames::e8Payload_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QList<int>>("hw");
    QTest::addColumn<QString>("data");  // the 32 data bytes
    const QString ff8 = QString(16, QLatin1Char('F'));
    const QString ff16 = QString(32, QLatin1Char('F'));
    // The automatic serial is sent as an 8-byte number, high byte first: 16D90294D860 is
    // 25121307023456; the hardware bytes and FF filling follow.
    QTest::newRow("automatic") << false << "25121307023456" << QList<int>{1, 2, 3}
                               << "000016D90294D860" "010203FFFFFFFFFF" + ff16;
    // Hardware values are packed BCD, two decimal digits per byte, so 10 and 99 read as 10 and 99.
    QTest::newRow("packed BCD") << false << "25121307023456" << QList<int>{10, 0, 99}
                                << "000016D90294D860" "100099FFFFFFFFFF" + ff16;
    QTest::newRow("automatic, not a number") << false << "12AB" << QList<int>{0, 0, 0}
                                             << "0000000000000000" "000000FFFFFFFFFF" + ff16;
    // A custom serial leaves the first 8 bytes FF and sends its text as character codes,
    // zero-filled to 16 bytes.
    QTest::newRow("custom") << true << "ABC" << QList<int>{1, 2, 3}
                            << ff8 + "010203FFFFFFFFFF" "414243" + QString(26, QLatin1Char('0'));
    QTest::newRow("custom, empty") << true << "" << QList<int>{7, 12, 0}
                                   << ff8 + "071200FFFFFFFFFF" + QString(32, QLatin1Char('0'));
    QTest::newRow("custom, 16 characters") << true << "0123456789ABCDEF" << QList<int>{0, 0, 1}
                                           << ff8 + "000001FFFFFFFFFF" "30313233343536373839414243444546";
}

void Tst_Service_Frames::e8Payload()
{
    QFETCH(bool, custom);
    QFETCH(QString, serial);
    QFETCH(QList<int>, hw);
    QFETCH(QString, data);
    const QString payload = Option_Info_Frames::E8_Payload(Prefix, custom, serial, hw[0], hw[1], hw[2]);
    // Four fixed bytes and the data length 0020, that is 32, come between the prefix and the data.
    QCOMPARE(payload, QStringLiteral("5A17C3E9027B" "080FF880" "0020") + data);
    QCOMPARE(Payload_Of(Option_Info_Frames::E8_Frame(payload)), payload);
    QVERIFY(Bare(Option_Info_Frames::E8_Frame(payload)).startsWith(QLatin1String("FEFEEEEFE8")));
}

void Tst_Service_Frames::automaticSerialNumberFromTime()
{
    const QDateTime at(QDate(2025, 12, 13), QTime(7, 2, 34, 567));
    // Two digits each of year, month, day, hour, minute and second, then the first two digits of
    // the milliseconds: 567 gives 56.
    QCOMPARE(Option_Info_Frames::Auto_Serial_Number(at), QStringLiteral("25121307023456"));
    QCOMPARE(Bare(Option_Info_Frames::C0_Frame()), QStringLiteral("FEFEEEEFC08080FD"));
}

void Tst_Service_Frames::customSerialCountsUp_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Only the trailing digit run counts: 0099 carries to 0100 at the same width, 999 to 1000 one
    // wider.
    QTest::newRow("carry keeps width") << "SN0099" << "SN0100";
    QTest::newRow("carry grows") << "SN999" << "SN1000";
    QTest::newRow("digits only") << "12345" << "12346";
    // Text without trailing digits, including text with a digit inside such as A9B, gets a 1
    // appended.
    QTest::newRow("no trailing digits") << "ABC" << "ABC1";
    QTest::newRow("digit inside") << "A9B" << "A9B1";
    QTest::newRow("beyond 32 bits") << "X99999999999" << "X00000000001";
    QTest::newRow("empty") << "" << "1";
}

void Tst_Service_Frames::customSerialCountsUp()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(Option_Info_Frames::Increment_Serial_Text(before), after);
}

void Tst_Service_Frames::retryLimitIsClamped_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("limit");
    QTest::newRow("absent") << QVariant() << 0;
    QTest::newRow("3") << QVariant(3) << 3;
    QTest::newRow("255") << QVariant(255) << 255;
    // Out-of-range values are clamped to 0..255: 1000 gives 255 and -4 gives 0; an absent setting
    // gives 0.
    QTest::newRow("above a byte") << QVariant(1000) << 255;
    QTest::newRow("negative") << QVariant(-4) << 0;
}

void Tst_Service_Frames::retryLimitIsClamped()
{
    QFETCH(QVariant, setting);
    QFETCH(int, limit);
    Test_Run_Folder folder;
    const QString key = QStringLiteral("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES");
    // An absent setting is made by removing the key from the settings file, so no earlier row's
    // value is read.
    if (setting.isValid())
        Sys_Config::Set_Value(key, setting);
    else
        QSettings(Sys_Config::File_Path(), QSettings::IniFormat).remove(key);
    QCOMPARE(Service_Link::Retry_Limit(), limit);
    // The rule ends after exactly limit resends.
    Service_Retry retry(Service_Link::Retry_Limit());
    int resends = 0;
    while (retry.Take_Resend())
        ++resends;
    QCOMPARE(resends, limit);
}

QTEST_GUILESS_MAIN(Tst_Service_Frames)
#include "tst_service_frames.moc"
