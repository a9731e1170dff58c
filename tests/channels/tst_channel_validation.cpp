// Checks of typed RX, TX and offset frequencies with the shipped limits, and the page settings.
#include <QtTest>

#include "image/Memory_Map.h"
#include "channels/core/Channel_Validation.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"

class Tst_Channel_Validation : public QObject
{
    Q_OBJECT
    Channel_Config Config;  // the standard limits
    // Built in initTestCase; Check_Rx_Freq takes it together with the mode and step texts.
    Channel_Item_Lists Lists;

private slots:
    void initTestCase() { Lists.Build_Item_Lists(); }

    void rx_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("result");
        // Results snap to the nearest point on either a 2.5 kHz or a 3.125 kHz raster, even with a
        // 5k step: 145.5123 and 145.5126 both go to 145.5125, and 438.506 goes to 438.50625, 0.25
        // kHz away, rather than to 438.505.
        QTest::newRow("on raster") << "145.51" << "FM" << "5k" << "145.510000";
        QTest::newRow("snap down") << "145.5123" << "FM" << "5k" << "145.512500";
        QTest::newRow("snap up") << "145.5126" << "FM" << "5k" << "145.512500";
        QTest::newRow("3.125 raster") << "438.506" << "FM" << "5k" << "438.506250";
        // With these limits RX is held to 108 to 585 MHz, and empty text takes the lower bound.
        QTest::newRow("below") << "100" << "FM" << "5k" << "108.000000";
        QTest::newRow("above") << "600" << "FM" << "5k" << "585.000000";
        QTest::newRow("empty") << "" << "FM" << "5k" << "108.000000";
        QTest::newRow("seventh decimal dropped") << "438.5000009" << "FM" << "5k" << "438.500000";
        // Values past the signed and unsigned 32-bit ranges in Hz, 2147 and 4295 MHz, still clamp
        // to the upper bound instead of wrapping.
        QTest::newRow("above 2147 MHz") << "3000" << "FM" << "5k" << "585.000000";
        QTest::newRow("4295 MHz does not wrap") << "4295.0" << "FM" << "5k" << "585.000000";
        QTest::newRow("huge") << "99999999999999999999" << "FM" << "5k" << "585.000000";
        // A second point keeps the integer part; the fraction's first six characters are no number.
        QTest::newRow("second point") << "145.5.3" << "FM" << "5k" << "145.000000";
        QTest::newRow("two points together") << "145..5" << "FM" << "5k" << "145.000000";
        // The first six fraction digits give 145.123456, which snaps to 145.1225, nearer than
        // 145.125.
        QTest::newRow("second point after six decimals") << "145.1234567.8" << "FM" << "5k" << "145.122500";
        // AM with an 8.33k step snaps to multiples of 25/3 kHz, cut to six decimals (118.041666),
        // while points already on the 2.5 kHz raster, such as 118.01, stay; FM, or AM with another
        // step, uses the usual rasters.
        QTest::newRow("8.33 short") << "118.0583" << "AM" << "8.33k" << "118.058333";
        QTest::newRow("8.33 exact") << "118.058333" << "AM" << "8.33k" << "118.058333";
        QTest::newRow("8.33 second") << "118.0083" << "AM" << "8.33k" << "118.008333";
        QTest::newRow("8.33 upper") << "118.0417" << "AM" << "8.33k" << "118.041666";
        QTest::newRow("8.33 on 2.5k") << "118.01" << "AM" << "8.33k" << "118.010000";
        QTest::newRow("fm ignores 8.33") << "118.0583" << "FM" << "8.33k" << "118.057500";
        QTest::newRow("am other step") << "118.0417" << "AM" << "5k" << "118.042500";
    }
    void rx()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mode);
        QFETCH(QString, step);
        QFETCH(QString, result);
        QCOMPARE(Check_Rx_Freq(Config, Lists, typed, mode, step), result);
    }

    void tx_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // TX is held to two bands, 136 to 174 and 400 to 470 MHz; below 300 MHz a value clamps
        // into the first band, and from 300 MHz on into the second.
        QTest::newRow("in band 1") << "150" << "150.000000";
        QTest::newRow("snapped") << "145.5126" << "145.512500";
        QTest::newRow("below band 1") << "100" << "136.000000";
        QTest::newRow("above band 1") << "200" << "174.000000";
        QTest::newRow("split edge") << "299.999999" << "174.000000";
        QTest::newRow("below band 2") << "300" << "400.000000";
        QTest::newRow("between") << "350" << "400.000000";
        QTest::newRow("above band 2") << "500" << "470.000000";
        QTest::newRow("above 2147 MHz") << "5000" << "470.000000";
        QTest::newRow("second point") << "438.5.5" << "438.000000";
    }
    void tx()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(Check_Tx_Freq(Config, typed), result);
    }

    void txFromOffset_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("result");
        // Mode 1 subtracts the offset from RX and mode 2 adds it; modes 0 and 3 return RX
        // unchanged.
        QTest::newRow("minus") << "145.500000" << "0.600000" << 1 << "144.900000";
        QTest::newRow("plus") << "145.500000" << "0.600000" << 2 << "146.100000";
        QTest::newRow("off") << "145.500000" << "0.600000" << 0 << "145.500000";
        QTest::newRow("split") << "145.500000" << "0.600000" << 3 << "145.500000";
        // A result outside the bands may clamp (107.4 to 136, 249 to 174, 530 to 470), yet 280 and
        // 290, between the bands, come back as computed.
        QTest::newRow("below band 1") << "108.000000" << "0.600000" << 1 << "136.000000";
        QTest::newRow("within reach of band 1") << "250.000000" << "1.000000" << 1 << "174.000000";
        QTest::newRow("gap above reach") << "200.000000" << "80.000000" << 2 << "280.000000";
        QTest::newRow("gap below reach") << "350.000000" << "60.000000" << 1 << "290.000000";
        QTest::newRow("above band 2") << "520.000000" << "10.000000" << 2 << "470.000000";
    }
    void txFromOffset()
    {
        QFETCH(QString, rx);
        QFETCH(QString, offset);
        QFETCH(int, mode);
        QFETCH(QString, result);
        QCOMPARE(Calc_Tx_Freq_From_Offset(Config, rx, offset, mode), result);
    }

    void offset_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Offsets snap like frequencies to the nearer 2.5 kHz or 3.125 kHz point and are held to
        // 0.0025 to 100 MHz; 0.0031 goes to 0.003125, and text that is no number takes the
        // minimum.
        QTest::newRow("0.6") << "0.6" << "0.600000";
        QTest::newRow("0") << "0" << "0.002500";
        QTest::newRow("0.001") << "0.001" << "0.002500";
        QTest::newRow("0.0031") << "0.0031" << "0.003125";
        QTest::newRow("0.0044") << "0.0044" << "0.005000";
        // 0.005625 lies 0.625 kHz from both 0.005 and 0.00625, and the tie goes to the 2.5 kHz
        // point.
        QTest::newRow("tie goes to 2.5k") << "0.005625" << "0.005000";
        QTest::newRow("1.23456") << "1.23456" << "1.234375";
        QTest::newRow("5.0001") << "5.0001" << "5.000000";
        QTest::newRow("150") << "150" << "100.000000";
        QTest::newRow("above 2147 MHz") << "9000" << "100.000000";
        QTest::newRow("letters") << "abc" << "0.002500";
        QTest::newRow("second point") << "5.6.1" << "5.000000";
    }
    void offset()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(Normalize_Offset_Text(Config, typed), result);
    }

    void conversions()
    {
        // Text in MHz becomes whole Hz in a 64-bit integer, so 3000 MHz, past the 32-bit range, is
        // held exactly.
        QCOMPARE(Freq_String_To_Int("438.5"), Q_INT64_C(438500000));
        QCOMPARE(Freq_String_To_Int("438"), Q_INT64_C(438000000));
        QCOMPARE(Freq_String_To_Int("3000"), Q_INT64_C(3000000000));
        QCOMPARE(Freq_Int_To_String(5000000), QStringLiteral("0.000000"));
        QCOMPARE(Freq_Int_To_String(108000000), QStringLiteral("108.000000"));
    }

    void settingsAbsentKeyReadsZero()
    {
        Test_Run_Folder folder;
        // Edits the settings file at Sys_Config::File_Path, removing one key and setting another,
        // before a fresh Channel_Config reads it.
        QSettings ini(Sys_Config::File_Path(), QSettings::IniFormat);
        ini.remove("SYSTEM_SETTING/FUNCTION_SCRAMBLE");
        ini.setValue("SYSTEM_SETTING/CHANNEL_VFO_COUNT", 3);
        // Flushes the writes so that Load_Channel_Config, reading the same path, sees them.
        ini.sync();
        Channel_Config config;
        config.Load_Channel_Config();
        // The removed key reads as false; CHANNEL_VFO_COUNT comes back as written, 3, and
        // Row_Count_Of_Mode(1) equals it.
        QCOMPARE(config.FUNCTION_SCRAMBLE, false);
        QCOMPARE(config.FUNCTION_GPS, true);
        QCOMPARE(config.CHANNEL_VFO_COUNT, 3);
        QCOMPARE(config.CHANNEL_INFO_STORE_ADDR, Memory_Map::Channel_Records_Default.Addr);
        QCOMPARE(config.Row_Count_Of_Mode(1), 3);
        QCOMPARE(config.First_Record_Of_Mode(2), 1003);
    }
};

QTEST_MAIN(Tst_Channel_Validation)
#include "tst_channel_validation.moc"
