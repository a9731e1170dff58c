// Frame codec: byte stuffing of frame bodies and the check bytes.
#include <QRandomGenerator>
#include <QtTest>

#include "link/core/Clone_Transfer.h"
#include "link/core/Serial.h"

// Tests the hex-text frame codec in Serial: byte stuffing of frame bodies, the LRC check byte, the
// CRC-16 and Build_Frame, which builds frames as raw bytes. Encode_Frame_Body and Calc_Frame_Lrc
// take hex text and are exercised on tidy, untidy and random input. Decode_Frame_Body undoes the
// stuffing inside a whole reply frame. Malformed frames must still decode to something that
// CloneTransfer's LRC check rejects. Random rounds use fixed seeds, so any failure repeats on the
// next run.
class Tst_Frame_Codec : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples()
    {
        // Block request for 32 bytes at 0x17F00, as the PC sends it and as a reply carries it.
        const QString payload = "00017F000020";
        // The check byte is the two's complement of the byte sum: 00+01+7F+00+00+20 = A0, and 100
        // − A0 = 60.
        QCOMPARE(Serial::Calc_Frame_Lrc(0, payload), QString("60"));
        // Each byte has its top bit flipped (00→80, 01→81, 20→A0, 60→E0), except 7F, which becomes
        // the escape pair FF 0F.
        QCOMPARE(Serial::Encode_Frame_Body(payload + "60"), QString("8081FF0F8080A0E0"));
        // The four-byte reply header FEEFEEE6 and the closing FD pass through unchanged; only the
        // bytes between them are un-stuffed, back to payload plus check byte 60.
        QCOMPARE(Serial::Decode_Frame_Body("FEEFEEE68081FF0F8080A0E0FD"), QString("FEEFEEE600017F00002060FD"));

        // End frame of a read: the text "Read Complete".
        const QString text = "5265616420436F6D706C657465";
        QCOMPARE(Serial::Calc_Frame_Lrc(0, text), QString("2B"));
        // Every byte of this text and its check byte lies below 7A, so each one only gains its top
        // bit and no escape pair appears.
        QCOMPARE(Serial::Encode_Frame_Body(text + "2B"), QString("D2E5E1E4A0C3EFEDF0ECE5F4E5AB"));
    }

    void stuffing_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("body");
        QTest::newRow("00") << "00" << "80";
        QTest::newRow("80") << "80" << "00";
        // 79 is the highest byte that is stuffed by the flip alone; 79 ^ 80 = F9 stays below the
        // reserved FA..FF range.
        QTest::newRow("79 last plain") << "79" << "F9";
        // Flipping 7A..7F would give FA..FF, which are reserved for frame marks and the escape, so
        // each is sent as FF followed by 0A..0F.
        QTest::newRow("7A..7F escaped") << "7A7B7C7D7E7F" << "FF0AFF0BFF0CFF0DFF0EFF0F";
        QTest::newRow("FF") << "FF" << "7F";
        // Blanks are dropped and lower-case digits are accepted before pairing, so "7a 01 ff" is
        // read as 7A 01 FF.
        QTest::newRow("blanks and lower case") << "7a 01 ff" << "FF0A817F";
        // A digit pair that is not hex counts as byte 00 and is stuffed to 80.
        QTest::newRow("not hex counts as 0") << "ZZ01" << "8081";
        QTest::newRow("empty") << "" << "";
    }
    void stuffing()
    {
        QFETCH(QString, payload);
        QFETCH(QString, body);
        QCOMPARE(Serial::Encode_Frame_Body(payload), body);
    }

    void lrc_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("lrc");
        QTest::newRow("request") << "00 01 7F 00 00 20" << "60";
        // 100 − FF = 01.
        QTest::newRow("single FF") << "FF" << "01";
        // With no bytes the sum is 0, and its check byte is 00.
        QTest::newRow("empty") << "" << "00";
        QTest::newRow("lower case") << "ff" << "01";
        // Three digits do not form whole bytes, so the LRC comes back as an empty string instead
        // of a value.
        QTest::newRow("odd digits") << "FFF" << "";
    }
    void lrc()
    {
        QFETCH(QString, hex);
        QFETCH(QString, lrc);
        QCOMPARE(Serial::Calc_Frame_Lrc(0, hex), lrc);
    }

    void randomRoundTrips()
    {
        // Any payload survives encode -> decode, and no stuffed body holds FA..FE or a lone FF.
        QRandomGenerator rng(37);
        // 200 rounds of 0 to 299 random bytes. Seed 37 makes each run draw the same payloads.
        for (int round = 0; round < 200; ++round) {
            QByteArray payload(int(rng.bounded(0, 300)), Qt::Uninitialized);
            for (char &c : payload)
                c = char(rng.bounded(256));
            const QString hex = QString::fromLatin1(payload.toHex().toUpper());
            const QString lrc = Serial::Calc_Frame_Lrc(0, hex);
            const QString body = Serial::Encode_Frame_Body(hex + lrc);
            const QByteArray wire = QByteArray::fromHex(body.toLatin1());
            for (int i = 0; i < wire.size(); ++i) {
                const quint8 b = quint8(wire.at(i));
                // Only FF may appear at or above FA, because FA..FE would read as frame marks on
                // the wire.
                QVERIFY2(b < 0xFA || b == 0xFF, qPrintable(body));
                if (b == 0xFF) {
                    QVERIFY(i + 1 < wire.size());
                    const quint8 next = quint8(wire.at(++i));
                    // Each FF must be followed by one of the six escape codes 0A..0F, never by the
                    // end of the body.
                    QVERIFY(next >= 0x0A && next <= 0x0F);
                }
            }
            // Decoding needs a whole frame, so the body is wrapped in a reply header and an end
            // mark, and the same wrapper is expected back around payload and check byte.
            const QString decoded = Serial::Decode_Frame_Body("FEEFEEE4" + body + "FD");
            QCOMPARE(decoded, "FEEFEEE4" + hex + lrc + "FD");
        }
    }

    // A frame built as bytes is, byte for byte, the frame the hex-text codec describes.
    void byteFramesMatchTextFrames()
    {
        // Requests start with FEFEEEEF, where replies start with FEEFEE. The stuffed body after
        // the command byte is the same as in workedExamples.
        QCOMPARE(Serial::Build_Frame(0xE6, QByteArray::fromHex("00017F000020")),
                 QByteArray::fromHex("FEFEEEEFE68081FF0F8080A0E0FD"));
        // An empty payload still carries its check byte 00, stuffed to 80.
        QCOMPARE(Serial::Build_Frame(0xE5, QByteArray()), QByteArray::fromHex("FEFEEEEFE580FD"));
        QRandomGenerator rng(41);
        for (int round = 0; round < 200; ++round) {
            QByteArray payload(int(rng.bounded(0, 1100)), Qt::Uninitialized);
            for (char &c : payload)
                c = char(rng.bounded(256));
            // Commands E0..EF always give two digits in QString::number. Those digits are lower
            // case like the payload hex, which both Encode_Frame_Body and fromHex accept.
            const quint8 command = quint8(rng.bounded(0xE0, 0xF0));
            const QString hex = QString::fromLatin1(payload.toHex());
            const QString text = QStringLiteral("FEFEEEEF") + QString::number(command, 16)
                + Serial::Encode_Frame_Body(hex + Serial::Calc_Frame_Lrc(0, hex)) + QStringLiteral("FD");
            QCOMPARE(Serial::Build_Frame(command, payload), QByteArray::fromHex(text.toLatin1()));
        }
    }

    // Texts as callers may hand them over: blanks, lower case, odd lengths, stray characters.
    void untidyTexts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("lrc");
        // 7A + 7B = F5 and 100 − F5 = 0B; both bytes need escape pairs.
        QTest::newRow("escapes, lower case") << "7a 7B" << "FF0AFF0B" << "0B";
        // A lone digit is encoded as byte 01, but the LRC refuses the odd digit count.
        QTest::newRow("single digit") << "1" << "81" << "";
        // G1 is taken as one pair; because it is not hex, the whole pair counts as 00 in both the
        // body and the sum.
        QTest::newRow("not hex") << "G1" << "80" << "00";
        // The blank is removed first, so "ab c" pairs as AB and a lone C, read as 0C. Three digits
        // leave the LRC empty.
        QTest::newRow("blank inside a byte") << "ab c" << "2B8C" << "";
        QTest::newRow("blanks only") << "   " << "" << "00";
        // The non-ASCII letter forms a non-hex pair with 1 and counts as 00.
        QTest::newRow("non-ASCII") << QString::fromUtf8("é1") << "80" << "00";
    }
    void untidyTexts()
    {
        QFETCH(QString, input);
        QFETCH(QString, encoded);
        QFETCH(QString, lrc);
        QCOMPARE(Serial::Encode_Frame_Body(input), encoded);
        QCOMPARE(Serial::Calc_Frame_Lrc(0, input), lrc);
    }

    void decodeUpperCasesAndKnowsOnlyTheUpperCaseEscape()
    {
        // Output is upper case, but lower-case "ff0a" is not taken as an escape: ff un-flips to 7F
        // and 0a to 8A. Only upper-case FF0A gives 7A.
        QCOMPARE(Serial::Decode_Frame_Body("feefeee4ff0a80fd"), QString("FEEFEEE47F8A00FD"));
        QCOMPARE(Serial::Decode_Frame_Body("FEEFEEE4FF0A80FD"), QString("FEEFEEE47A00FD"));
        // The first argument is a starting sum: 300 = 12C, whose low byte 2C gives 100 − 2C = D4.
        QCOMPARE(Serial::Calc_Frame_Lrc(300, ""), QString("D4"));
    }

    void malformedFramesDecodeAndAreRejected_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("marks only") << "FEEFEEE4FD";
        QTest::newRow("escape before end") << "FEEFEEE480FFFD";
        QTest::newRow("odd digits") << "FEEFEEE4808FD";
        QTest::newRow("short") << "FEEFFD";
        QTest::newRow("empty") << "";
    }
    void malformedFramesDecodeAndAreRejected()
    {
        QFETCH(QString, frame);
        const QString decoded = Serial::Decode_Frame_Body(frame);
        // Only the frame made of marks alone decodes to itself; the other rows need only end and
        // stay bounded.
        if (frame == "FEEFEEE4FD")
            QCOMPARE(decoded, frame);
        // Decoding ends, and the receiver's check of payload against check byte rejects the result.
        QVERIFY(decoded.size() <= frame.size() + 2);
        CloneTransfer receiver(Clone_Direction::Read);
        QVERIFY(!receiver.Clone_Protocol_Rx_Frame_LRC_Check(decoded));
    }

    void crc16()
    {
        QCOMPARE(Serial::Calc_Frame_Crc16("313233343536373839"), QString("31C3"));
        QCOMPARE(Serial::Calc_Frame_Crc16(""), QString("0000"));
        // As with the LRC, an odd digit count gives an empty result.
        QCOMPARE(Serial::Calc_Frame_Crc16("123"), QString());
    }
};

QTEST_GUILESS_MAIN(Tst_Frame_Codec)
#include "tst_frame_codec.moc"
