// The firmware updater's plain code: cipher, authentication, chunking, flash data files, reply
// checks and serial numbers.
#include <QtTest>

#include <QSet>
#include <QThread>

#include "service/core/Block_Cipher.h"
#include "service/core/Boot_Protocol.h"
#include "service/core/Firmware_File.h"
#include "service/core/Flash_Data_File.h"
#include "tests/common/Growing_File.h"
#include "tests/service/Firmware_Test_Rig.h"

using namespace Firmware_Test;

// Tests that need no widgets, so the main at the end runs them on a QCoreApplication.
class TestFirmwareCore : public QObject
{
    Q_OBJECT
private slots:
    void cipherKnownAnswers_data();
    void cipherKnownAnswers();
    void decipherInvertsEncipher();
    void cipherReadsTextLeniently();
    void authenticationTest();
    void authenticationOfTheFileBytes();
    void bodyLengths_data();
    void bodyLengths();
    void packetsOfTheBody();
    void flashDataPlans_data();
    void flashDataPlans();
    void flashDataRefusals_data();
    void flashDataRefusals();
    void flashDataUpToWhatTheRadioHolds();
    void readingStopsAtTheLimitWhileTheFileGrows_data();
    void readingStopsAtTheLimitWhileTheFileGrows();
    void aReadErrorIsNoFailureToOpen();
    void replyChecks_data();
    void replyChecks();
    void serialNumbersNeverRepeat();
};

// Answers of the published cipher (round constant 0x9E3779B9, 6 extra rounds), words least
// significant byte first.
void TestFirmwareCore::cipherKnownAnswers_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cipher");
    // Plain text, keys and answers are hex digits. Each answer has as many digits as its plain
    // text, from 8 bytes up to 40.
    QTest::newRow("zero") << "0000000000000000" << "00000000000000000000000000000000" << "AB043705808C5D57";
    QTest::newRow("counting, zero key") << "0102030405060708" << "00000000000000000000000000000000"
                                        << "95DA6D7D46A4E9C7";
    QTest::newRow("two words") << "0102030405060708" << "0123456789ABCDEFFEDCBA9876543210" << "04862AE5CD1A0503";
    QTest::newRow("four words") << "00112233445566778899AABBCCDDEEFF" << "000102030405060708090A0B0C0D0E0F"
                                << "E7321244D395462E38412CD981090CA0";
    QTest::newRow("digest-sized") << "D41D8CD98F00B204E9800998ECF8427E" << "2B7E151628AED2A6ABF7158809CF4F3C"
                                  << "E66368D7BF9C4C78A0D8D1D7405BC17E";
    QTest::newRow("ten words")
        << "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021222324252627"
        << "FFEEDDCCBBAA99887766554433221100"
        << "AD79AA574288305B1ECD8D9245F17D767BF76B4F826C1DD1190BAEA9D04EC3D9705B95EB47D28E19";
}

void TestFirmwareCore::cipherKnownAnswers()
{
    QFETCH(QString, plain);
    QFETCH(QString, key);
    QFETCH(QString, cipher);
    // Each row is checked in both directions, so decryption has to return the exact upper-case
    // text that went in.
    QCOMPARE(Hex_Block_Encrypt(plain, Cipher(), key), cipher);
    QCOMPARE(Hex_Block_Decrypt(cipher, Cipher(), key), plain);
}

void TestFirmwareCore::decipherInvertsEncipher()
{
    // A fixed seed makes the lengths and data the same on every run.
    QRandomGenerator rng(11);
    // A second, arbitrary set of constants shows that both directions follow the constants passed
    // in.
    const Block_Cipher_Constants odd{0x12345679u, 3};
    // Lengths rise from 8 to at most 515 bytes in random steps of 1 to 13, so every remainder of 1
    // to 3 bytes past the last word appears.
    for (int bytes = 8; bytes <= 515; bytes += 1 + int(rng.bounded(13))) {
        const QString plain = QString::fromLatin1(Random_Bytes(bytes, rng.generate()).toHex().toUpper());
        const QString key = QString::fromLatin1(Random_Bytes(16, rng.generate()).toHex());
        for (const Block_Cipher_Constants &cipher : {Cipher(), odd}) {
            const QString enciphered = Hex_Block_Encrypt(plain, cipher, key);
            QCOMPARE(enciphered.size(), plain.size());
            // bytes / 4 × 8 is the number of hex digits in whole 32-bit words. For 13 bytes that
            // is 24 digits changed, while the last 2 digits stay as they were.
            QVERIFY(enciphered.left(bytes / 4 * 8) != plain.left(bytes / 4 * 8));
            QCOMPARE(enciphered.mid(bytes / 4 * 8), plain.mid(bytes / 4 * 8));  // bytes after the last word
            QCOMPARE(Hex_Block_Decrypt(enciphered, cipher, key), plain);
        }
    }
}

void TestFirmwareCore::cipherReadsTextLeniently()
{
    const QString key = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
    const QString upper = Hex_Block_Encrypt(QStringLiteral("0A0B0C0D0E0F1A1B"), Cipher(), key);
    // Lower-case plain text and key give the same upper-case answer.
    QCOMPARE(Hex_Block_Encrypt(QStringLiteral("0a0b0c0d0e0f1a1b"), Cipher(), key.toLower()), upper);
    // Only the first 32 key digits count, so digits added after them change nothing.
    QCOMPARE(Hex_Block_Encrypt(QStringLiteral("0A0B0C0D0E0F1A1B"), Cipher(), key + QStringLiteral("FFFF0000")), upper);
    // One whole word and one byte more: the word is mixed with itself, the byte stays.
    const QString five = Hex_Block_Encrypt(QStringLiteral("01020304AB"), Cipher(), key);
    // Five bytes keep ten digits; only the first eight, the single word, change.
    QCOMPARE(five.size(), 10);
    QVERIFY(five.left(8) != QLatin1String("01020304"));
    QCOMPARE(five.right(2), QStringLiteral("AB"));
    // An odd last digit is dropped; a pair that is no number counts 0.
    QCOMPARE(Hex_Block_Encrypt(QStringLiteral("0000000000000000F"), Cipher(), QString(32, QLatin1Char('0'))),
             QStringLiteral("AB043705808C5D57"));
    // Both inputs come down to eight zero bytes under the zero key (17 digits drop their last, and
    // zz counts as 00), so both give the zero row's answer.
    QCOMPARE(Hex_Block_Encrypt(QStringLiteral("zz00000000000000"), Cipher(), QString(32, QLatin1Char('0'))),
             QStringLiteral("AB043705808C5D57"));
}

void TestFirmwareCore::authenticationTest()
{
    // The file text is a 16-byte tag (32 hex digits) followed by the 1000-byte body.
    const QString file = QString::fromLatin1(Tagged_File(Firmware_Body(1000)).toHex().toUpper());
    QVERIFY(Firmware_File::Is_Authentic(file, Auth_Key(), Cipher()));
    // A key of sixteen 0x01 bytes stands in for any wrong key.
    QVERIFY(!Firmware_File::Is_Authentic(file, QByteArray(16, char(1)), Cipher()));
    // A round constant that differs by one must also fail, so the constants take part in the tag.
    QVERIFY(!Firmware_File::Is_Authentic(file, Auth_Key(), {0x9E3779B8u, 6}));

    QString body_changed = file;
    // Digit 100 lies past the 32-digit tag and inside the body, and changing it must break the
    // tag.
    body_changed[100] = body_changed[100] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QVERIFY(!Firmware_File::Is_Authentic(body_changed, Auth_Key(), Cipher()));

    // Looks for a letter digit inside the tag; the QVERIFY stops the test if this random body has
    // none.
    const int letter = int(file.left(32).indexOf(QRegularExpression(QStringLiteral("[A-F]"))));
    QVERIFY(letter >= 0);
    QString tag_case = file;
    tag_case[letter] = tag_case[letter].toLower();
    // A lower-cased tag digit fails, so the tag is compared as upper-case text, not as a number.
    QVERIFY(!Firmware_File::Is_Authentic(tag_case, Auth_Key(), Cipher()));

    // 30 digits are shorter than the tag, and the empty text has no tag at all; neither may pass.
    QVERIFY(!Firmware_File::Is_Authentic(file.left(30), Auth_Key(), Cipher()));
    QVERIFY(!Firmware_File::Is_Authentic(QString(), Auth_Key(), Cipher()));
}

// The test on the raw file agrees with the test on its hex text, across the 64 KiB blocks in
// which the digest is taken.
void TestFirmwareCore::authenticationOfTheFileBytes()
{
    // The sizes cover less than one 64 KiB block, exactly one block, and two blocks plus 40 bytes.
    for (int body_bytes : {32, 1000, 65536, 65536 * 2 + 40}) {
        const QByteArray file = Tagged_File(Firmware_Body(body_bytes));
        QVERIFY(Firmware_File::Is_Authentic_File(file, Auth_Key(), Cipher()));
        QByteArray changed = file;
        // Flipping the lowest bit of the last byte tests the end of the final, partial digest
        // block.
        changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 1);
        QVERIFY(!Firmware_File::Is_Authentic_File(changed, Auth_Key(), Cipher()));
        // Body offsets start after the 16-byte tag, so body byte 8 is file byte 24; the result is
        // upper-case hex.
        QCOMPARE(Firmware_File::Body_Hex(file, 8, 8), QString::fromLatin1(file.mid(24, 8).toHex().toUpper()));
        const int last = Firmware_File::Chunk_Count(body_bytes) - 1;
        // Chunk_Hex on the raw file must match the last chunk taken from the body's hex text.
        QCOMPARE(Firmware_File::Chunk_Hex(file, last), Firmware_File::Chunks(QString::fromLatin1(file.mid(16).toHex().toUpper())).last());
    }
    // 15 bytes cannot even hold the 16-byte tag.
    QVERIFY(!Firmware_File::Is_Authentic_File(QByteArray(15, 'x'), Auth_Key(), Cipher()));
}

void TestFirmwareCore::bodyLengths_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("ok");
    // A body needs 32 bytes for its version and model fields. In these rows, a length passes only
    // when its last 512-byte chunk holds at least 8 bytes: 513 to 519 fail, and 520 and 1000
    // (remainder 488) pass.
    QTest::newRow("too short for its fields") << 31 << false;
    QTest::newRow("just its fields") << 32 << true;
    QTest::newRow("one chunk") << 512 << true;
    QTest::newRow("last chunk 1 byte") << 513 << false;
    QTest::newRow("last chunk 3 bytes") << 515 << false;
    QTest::newRow("last chunk 4 bytes: one word") << 516 << false;
    QTest::newRow("last chunk 7 bytes") << 519 << false;
    QTest::newRow("last chunk 8 bytes") << 520 << true;
    QTest::newRow("1000 bytes") << 1000 << true;
    QTest::newRow("256 KiB") << 262144 << true;
}

void TestFirmwareCore::bodyLengths()
{
    QFETCH(int, bytes);
    QFETCH(bool, ok);
    QCOMPARE(Firmware_File::Body_Length_Ok(bytes), ok);
}

void TestFirmwareCore::packetsOfTheBody()
{
    const QString body = QString::fromLatin1(Firmware_Body(1000).toHex().toUpper());
    // 1000 bytes split into 512 and 488, which is 1024 and 976 hex digits.
    const QStringList chunks = Firmware_File::Chunks(body);
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).size(), 1024);
    QCOMPARE(chunks.at(1).size(), 976);
    QCOMPARE(chunks.join(QString()), body);

    const QString key = QStringLiteral("000102030405060708090A0B0C0D0E0F");
    // Index 2 of 300 chunks, sent as total 012C (300), number 0003 (index plus one) and length
    // 0200 (512 bytes).
    const QString third = Boot_Protocol::Firmware_Packet_Payload(300, 2, chunks.at(0), Cipher(), key);
    QVERIFY(third.startsWith(QLatin1String("012C 0003 0200 ")));
    // Three four-digit fields plus their spaces take 15 characters, and the enciphered chunk
    // follows.
    QCOMPARE(third.mid(15), Hex_Block_Encrypt(chunks.at(0), Cipher(), key));
    // The last chunk of two: number 0002 and length 01E8, which is 488.
    QVERIFY(Boot_Protocol::Firmware_Packet_Payload(2, 1, chunks.at(1), Cipher(), key).startsWith(QLatin1String("0002 0002 01E8 ")));
    // The numbers travel in four digits each: one that does not fit is refused, not widened.
    QVERIFY(Boot_Protocol::Firmware_Packet_Payload(65535, 65534, chunks.at(0), Cipher(), key)
                .startsWith(QLatin1String("FFFF FFFF 0200 ")));
    // 65536 does not fit four hex digits as a total, nor as index 65535 + 1. A chunk of 65536
    // bytes does not fit as a length. All three give an empty payload.
    QCOMPARE(Boot_Protocol::Firmware_Packet_Payload(65536, 0, chunks.at(0), Cipher(), key), QString());
    QCOMPARE(Boot_Protocol::Firmware_Packet_Payload(65536, 65535, chunks.at(0), Cipher(), key), QString());
    QCOMPARE(Boot_Protocol::Firmware_Packet_Payload(2, 0, QString(2 * 65536, QLatin1Char('0')), Cipher(), key), QString());

    // The version is read from body bytes 8 to 15, where Firmware_Body put it, trailing space
    // included.
    QCOMPARE(Firmware_File::Version_Text(body), QStringLiteral("1.03.00 "));
    // The five digits at positions 0, 2, 3, 5 and 6 become five hex nibbles, so 1.03.00 gives
    // 0x10300.
    QCOMPARE(Firmware_File::Version_Value(QStringLiteral("1.03.00 ")), quint32(0x10300));
    // A non-hex digit such as G counts as 0: A, 1, F, 0, G gives 0xA1F00.
    QCOMPARE(Firmware_File::Version_Value(QStringLiteral("A.1F.0G ")), quint32(0xA1F00));
    // Missing digits count as 0: 1.0 supplies only 1 and 0, giving 0x10000.
    QCOMPARE(Firmware_File::Version_Value(QStringLiteral("1.0")), quint32(0x10000));
}

void TestFirmwareCore::flashDataPlans_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<quint32>>("addresses");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<quint32>("end");

    // 3200 bytes in 32-byte lines form 100 lines from 0x8000. Packets hold at most 512 bytes, so
    // there are six full packets and a last one of 128, ending at 0x8000 + 3200 = 0x8C80.
    const QByteArray hundred = Data_File_Text(Random_Bytes(3200, 1), 0x8000);
    QTest::newRow("100 lines of 32") << hundred
                                     << QList<quint32>{0x8000, 0x8200, 0x8400, 0x8600, 0x8800, 0x8A00, 0x8C00}
                                     << QList<int>{512, 512, 512, 512, 512, 512, 128} << quint32(0x8C80);
    QTest::newRow("CRLF lines") << Data_File_Text(Random_Bytes(3200, 1), 0x8000, 32, "\r\n")
                                << QList<quint32>{0x8000, 0x8200, 0x8400, 0x8600, 0x8800, 0x8A00, 0x8C00}
                                << QList<int>{512, 512, 512, 512, 512, 512, 128} << quint32(0x8C80);
    QTest::newRow("0x8000 to 0x8FE0") << Data_File_Text(Random_Bytes(4096, 2), 0x8000)
                                      << QList<quint32>{0x8000, 0x8200, 0x8400, 0x8600, 0x8800, 0x8A00, 0x8C00, 0x8E00}
                                      << QList<int>{512, 512, 512, 512, 512, 512, 512, 512} << quint32(0x9000);
    // 96 bytes end at 0x8060, and the next line starts at 0x9000. The gap forces a second packet.
    QTest::newRow("a gap starts a packet")
        << Data_File_Text(Random_Bytes(96, 3), 0x8000) + Data_File_Text(Random_Bytes(64, 4), 0x9000)
        << QList<quint32>{0x8000, 0x9000} << QList<int>{96, 64} << quint32(0x9040);
    // 64 + 5 + 64 = 133 bytes lie back to back from 0x8000, so the 5-byte line neither ends the
    // data nor starts a packet, and the end is 0x8085.
    QTest::newRow("a short line is not the end")
        << Data_File_Text(Random_Bytes(64, 5), 0x8000) + Data_File_Text(Random_Bytes(5, 6), 0x8040)
               + Data_File_Text(Random_Bytes(64, 7), 0x8045)
        << QList<quint32>{0x8000} << QList<int>{133} << quint32(0x8085);
    // Each line holds an 8-digit address, a 4-digit byte count, then the data. Here there are two
    // 2-byte lines at 0x100 and 0x102, making 4 bytes that end at 0x104.
    QTest::newRow("no final line feed, blank lines")
        << QByteArray("\n00000100000201FF\n\n0000010200020203") << QList<quint32>{0x100} << QList<int>{4}
        << quint32(0x104);
}

// Each row's text planned as it is and read from a file by the file reader.
namespace
{
QList<QPair<QString, Flash_Data_Plan>> Plans_Of(const QByteArray &text)
{
    // The temporary folder is removed on return, so Load must have read the whole file before the
    // pair is built.
    QTemporaryDir folder;
    const QString path = Write_File(folder.filePath(QStringLiteral("rows.Dat")), text);
    return {{QStringLiteral("text"), Flash_Data_File::Plan(text)}, {QStringLiteral("file"), Flash_Data_File::Load(path)}};
}
}

void TestFirmwareCore::flashDataPlans()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<quint32>, addresses);
    QFETCH(QList<int>, sizes);
    QFETCH(quint32, end);
    for (const auto &[from, plan] : Plans_Of(text)) {
        // In C++17 a lambda cannot capture a structured binding, so from is copied into an
        // init-capture by reference. The guard names the source only when the row has failed.
        const auto tell = qScopeGuard([&from = from] {
            if (QTest::currentTestFailed())
                qWarning("planned from the %s", qPrintable(from));
        });
        QVERIFY2(plan.Ok(), qPrintable(plan.Fault));
        QList<quint32> got_addresses;
        QList<int> got_sizes;
        QByteArray all;
        for (const Flash_Data_Packet &packet : plan.Packets) {
            got_addresses.append(packet.Address);
            got_sizes.append(int(packet.Data.size()));
            all += packet.Data;
        }
        QCOMPARE(got_addresses, addresses);
        QCOMPARE(got_sizes, sizes);
        QCOMPARE(plan.Start, addresses.first());
        QCOMPARE(plan.End, end);
        // Bytes must equal the sum of the packet sizes, and End must be one past the last byte.
        QCOMPARE(plan.Bytes, qint64(all.size()));
    }
}

void TestFirmwareCore::flashDataRefusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    const QByteArray good = Data_File_Text(Random_Bytes(64, 8), 0x8000);
    QTest::newRow("empty") << QByteArray("\n\n") << QStringLiteral("没有数据");
    // G is not a hex digit. In the next row, the count of 3 claims more than the two data bytes
    // present.
    QTest::newRow("not hex") << good + "00008040000201FG\n" << QStringLiteral("第 3 行格式错误");
    QTest::newRow("count too big for the line") << good + "00008040000301FF\n" << QStringLiteral("第 3 行长度");
    QTest::newRow("count zero") << QByteArray("000080400000\n") << QStringLiteral("第 1 行");
    // 0x7000 goes backwards, and 0x8030 falls inside the first 64 bytes, which run to 0x8040. Both
    // are refused by address.
    QTest::newRow("descending") << good + Data_File_Text(Random_Bytes(32, 9), 0x7000) << QStringLiteral("第 3 行地址");
    QTest::newRow("overlapping") << good + Data_File_Text(Random_Bytes(32, 9), 0x8030) << QStringLiteral("第 3 行地址");
    // Two bytes starting at 0xFFFFFFFF would run past the 32-bit address space.
    QTest::newRow("past 32 bits") << QByteArray("FFFFFFFF000201FF\n") << QStringLiteral("第 1 行超出");
}

void TestFirmwareCore::flashDataRefusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    for (const auto &[from, plan] : Plans_Of(text)) {
        QVERIFY(!plan.Ok());
        QVERIFY2(plan.Fault.contains(fault), qPrintable(from + QStringLiteral(": ") + plan.Fault));
        QVERIFY(plan.Packets.isEmpty());
    }
    // The numbers fit position 0x10000, halfway from 0x8000 to 0x18000, mapped onto 33 to 99: 33 +
    // 66 / 2 = 66.
    QCOMPARE(Flash_Data_File::Percent(0x10000, 0x8000, 0x18000, 33, 99), 66);
}

// Data up to the radio memory's size are planned; one byte more is refused with the limit,
// from the text and from a file read line by line.
void TestFirmwareCore::flashDataUpToWhatTheRadioHolds()
{
    // The data start at address 0 in 512-byte lines and fill exactly Max_Data_Bytes.
    const QByteArray full = Data_File_Text(Random_Bytes(int(Flash_Data_File::Max_Data_Bytes), 3), 0, 512);
    const Flash_Data_Plan plan = Flash_Data_File::Plan(full);
    QVERIFY2(plan.Ok(), qPrintable(plan.Fault));
    QCOMPARE(plan.Bytes, Flash_Data_File::Max_Data_Bytes);

    // The appended line adds a single byte at address 0x800000, one byte over the limit.
    const QByteArray over = full + "00800000000155\n";
    const QString limit = QString::number(Flash_Data_File::Max_Data_Bytes);
    QVERIFY(Flash_Data_File::Plan(over).Fault.contains(limit));
    Test_Run_Folder folder;
    const QString path = Write_File(folder.File(QStringLiteral("over.Dat")), over);
    // The file reader, going line by line, must refuse with the same limit and keep no packets.
    const Flash_Data_Plan loaded = Flash_Data_File::Load(path);
    QVERIFY(loaded.Fault.contains(limit));
    QVERIFY(loaded.Packets.isEmpty());
    // Load_Shared returns a pointer to the plan, which must match the one made from the text.
    const auto shared = Flash_Data_File::Load_Shared(Write_File(folder.File(QStringLiteral("full.Dat")), full));
    QVERIFY(shared->Ok());
    QCOMPARE(shared->Packets.size(), plan.Packets.size());
}

// A file that grows while it is read, past the size it reported when opened, is read no further
// than one byte past the limit and refused with the limit; what fits is taken whole. The file
// grows only as far ahead of its reader as Growing_File::Lead: a reader that held the whole file
// would have made it grow to its total.
void TestFirmwareCore::readingStopsAtTheLimitWhileTheFileGrows_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("taken");
    // Each row starts a file at start bytes and lets it grow toward total, using fill for the
    // growth.
    const qint64 firmware_limit = Firmware_File::Max_File_Bytes, flash_limit = Flash_Data_File::Max_File_Bytes;
    QTest::newRow("firmware at the limit") << true << QByteArray(1, 'x') << firmware_limit << firmware_limit << true;
    // Growing 512 bytes past the firmware limit must be refused, as must growing to 100 MiB.
    QTest::newRow("firmware growing one packet over")
        << true << QByteArray(1, 'x') << firmware_limit << firmware_limit + 512 << false;
    QTest::newRow("firmware growing to 100 MiB")
        << true << QByteArray(1, 'x') << firmware_limit << (qint64(100) << 20) << false;
    QTest::newRow("flash data growing within the limit")
        << false << QByteArray("\r\n") << (qint64(1) << 19) << (qint64(1) << 20) << true;
    QTest::newRow("flash data of blank lines growing past the limit")
        << false << QByteArray("\r\n") << flash_limit << flash_limit + (qint64(16) << 20) << false;
}

void TestFirmwareCore::readingStopsAtTheLimitWhileTheFileGrows()
{
    QFETCH(bool, firmware);
    QFETCH(QByteArray, fill);
    QFETCH(qint64, start);
    QFETCH(qint64, total);
    QFETCH(bool, taken);
    Test_Run_Folder folder;
    const QString path = folder.File(firmware ? QStringLiteral("growing.Fir") : QStringLiteral("growing.Dat"));
    // The head line puts one byte (0x55) at 0x8000; only blank lines follow it.
    const QByteArray head = firmware ? QByteArray() : QByteArray("00008000000155\n");
    Growing_File grower(path, head, fill, start, total);
    // Growing_File reports whether it could follow the reader's position; without that, the row is
    // skipped.
    if (!grower.Made)
        QSKIP("no file positions to follow here");
    const qint64 limit = firmware ? Firmware_File::Max_File_Bytes : Flash_Data_File::Max_File_Bytes;
    QString fault;
    if (firmware) {
        const Firmware_File::Loaded_File loaded = Firmware_File::Load(path);
        QCOMPARE(loaded.Outcome == Firmware_File::Loaded_File::Loaded, taken);
        if (taken)
            QCOMPARE(loaded.Bytes->size(), total);
        else
            fault = Firmware_File::Too_Large_Text(loaded.File_Bytes);
    } else {
        const Flash_Data_Plan plan = Flash_Data_File::Load(path);
        QCOMPARE(plan.Ok(), taken);
        if (taken)
            QCOMPARE(plan.Bytes, qint64(1));
        fault = plan.Fault;
    }
    if (!taken)
        QVERIFY2(fault.contains(QString::number(limit)), qPrintable(fault));
    const qint64 written = grower.Written();
    // The file stays at most Lead bytes ahead of the reader. Writes beyond limit + 1 + Lead + one
    // Block would mean the reader went past one byte over the limit.
    QVERIFY2(written <= limit + 1 + Growing_File::Lead + Growing_File::Block, qPrintable(QString::number(written)));
}

// A file that cannot be opened and one that fails while it is read are told apart. Reading
// /proc/self/mem from its start fails (nothing is mapped at address 0), a regular file though.
void TestFirmwareCore::aReadErrorIsNoFailureToOpen()
{
    Test_Run_Folder folder;
    const QString missing = folder.File(QStringLiteral("none.Fir"));
    // A missing file is reported as not opened, and the data file gives its own cannot-open text.
    QCOMPARE(int(Firmware_File::Load(missing).Outcome), int(Firmware_File::Loaded_File::Not_Opened));
    QCOMPARE(Flash_Data_File::Load(missing).Fault, QStringLiteral("数据文件无法打开！"));
    // The file is skipped where it does not exist or is no regular file.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(unreadable).isFile())
        QSKIP("no file here that fails while it is read");
    // Here opening succeeds but the read fails, which must be reported apart from a failure to
    // open.
    QCOMPARE(int(Firmware_File::Load(unreadable).Outcome), int(Firmware_File::Loaded_File::Not_Read));
    QCOMPARE(Flash_Data_File::Load(unreadable).Fault, QStringLiteral("数据文件无法读取！"));
}

void TestFirmwareCore::replyChecks_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("time-out") << "Rx Time Out" << int(Boot_Protocol::Check_Time_Out) << "";
    // Payload 01 7A: stuffed as 81 FF0A, LRC 85 stuffed as 05.
    QTest::newRow("plain") << "FEEFEE1C81FF0A05FD" << int(Boot_Protocol::Check_Pass) << "FEEFEE1C017A85FD";
    // Additional FE bytes in front of the head are tolerated and decode to the same frame.
    QTest::newRow("extra FE") << "FEFEFEEFEE1C81FF0A05FD" << int(Boot_Protocol::Check_Pass) << "FEEFEE1C017A85FD";
    // Only the LRC byte differs from the plain row (06 instead of 05).
    QTest::newRow("bad LRC") << "FEEFEE1C81FF0A06FD" << int(Boot_Protocol::Check_Lrc) << "";
    QTest::newRow("bad head") << "FEEAEE1C81FF0A05FD" << int(Boot_Protocol::Check_Head_Tail) << "";
    // A frame without its FD tail, or with a wrong head byte, fails the head-and-tail check; a
    // frame with no body fails the LRC check.
    QTest::newRow("no tail") << "FEEFEE1C81FF0A05" << int(Boot_Protocol::Check_Head_Tail) << "";
    QTest::newRow("no body") << "FEEFEE1CFD" << int(Boot_Protocol::Check_Lrc) << "";
}

void TestFirmwareCore::replyChecks()
{
    QFETCH(QString, frame);
    QFETCH(int, result);
    QFETCH(QString, decoded);
    QString got;
    QCOMPARE(int(Boot_Protocol::Check_Reply(frame, &got)), result);
    QCOMPARE(got, decoded);
    // What the tool sends passes the same checks once the radio's marks stand in front.
    const QString sent = Boot_Protocol::Frame(QStringLiteral("C1"), QStringLiteral("00 7A 7F 80")).remove(QLatin1Char(' '));
    // The first four bytes of the sent frame give way to the three FE EF EE marks of a reply, and
    // the rest must then pass as a reply.
    QCOMPARE(int(Boot_Protocol::Check_Reply(QStringLiteral("FEEFEE") + sent.mid(8), &got)), int(Boot_Protocol::Check_Pass));
    // The payload comes back unstuffed at digits 8 to 15, although 7A is one of the bytes the
    // plain row shows stuffed.
    QCOMPARE(got.mid(8, 8), QStringLiteral("007A7F80"));
}

void TestFirmwareCore::serialNumbersNeverRepeat()
{
    // Each thread appends only to its own list, and the list is read only after wait() has joined
    // that thread.
    QList<QStringList> per_thread(8);
    QList<QThread *> threads;
    for (QStringList &numbers : per_thread)
        threads.append(QThread::create([&numbers] {
            for (int i = 0; i < 500; ++i)
                numbers.append(Boot_Protocol::Next_Serial_Number());
        }));
    for (QThread *thread : threads)
        thread->start();
    QSet<QString> all;
    for (int i = 0; i < threads.size(); ++i) {
        // Each thread is joined and deleted before its numbers are read.
        threads[i]->wait();
        delete threads[i];
        for (const QString &number : per_thread[i]) {
            QCOMPARE(number.size(), 16);
            all.insert(number);
        }
    }
    // 8 threads times 500 calls each gives 4000 numbers. A set of that size means no number
    // repeated, within one thread or across threads.
    QCOMPARE(all.size(), 8 * 500);
}

// The GUI-less main runs these tests without a QApplication.
QTEST_GUILESS_MAIN(TestFirmwareCore)
#include "tst_firmware_core.moc"
