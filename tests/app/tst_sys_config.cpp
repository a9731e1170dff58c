// The shipped settings file: every number the program reads must be a decimal integer that
// QSettings converts, with the values that suit this radio.
#include <QtTest>

#include "image/Memory_Map.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"

// These tests check the settings file as shipped, read through Sys_Config inside a fresh test run
// folder.
class Tst_Sys_Config : public QObject
{
    Q_OBJECT
private slots:
    void shippedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        // The store address and the transfer start both equal the default channel records address,
        // and the stop value matches kStop in tst_shell_transfer.
        QTest::newRow("store addr") << "SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR" << Memory_Map::Channel_Records_Default.Addr;
        QTest::newRow("record len") << "SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN" << 48;
        QTest::newRow("mem count") << "SYSTEM_SETTING/CHANNEL_MEM_COUNT" << 1000;
        QTest::newRow("vfo count") << "SYSTEM_SETTING/CHANNEL_VFO_COUNT" << 2;
        QTest::newRow("call count") << "SYSTEM_SETTING/CHANNEL_CALL_COUNT" << 2;
        QTest::newRow("start") << "COM_SETTING/SP_READ_WRITE_ADDR_START" << Memory_Map::Channel_Records_Default.Addr;
        QTest::newRow("stop") << "COM_SETTING/SP_READ_WRITE_ADDR_STOP" << 0x20FFF;
        QTest::newRow("read block") << "COM_SETTING/SP_READ_FRAME_DATA_LEN" << 1024;
        QTest::newRow("write block") << "COM_SETTING/SP_WRITE_FRAME_DATA_LEN" << 1024;
        QTest::newRow("line") << "COM_SETTING/SP_SAVE_FRAME_DATA_LEN" << 32;
        QTest::newRow("retry") << "COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES" << 3;
        QTest::newRow("frame wait") << "COM_SETTING/SERIAL_READ_WAIT_FRAME_MS" << 1000;
        QTest::newRow("byte wait") << "COM_SETTING/SERIAL_READ_WAIT_BYTES_MS" << 100;
    }
    void shippedValues()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        Test_Run_Folder folder;
        // Contains is checked first, and the fallback is -1, so a missing key or one that cannot
        // be converted fails the test instead of passing with a default value.
        QVERIFY(Sys_Config::Contains(key));
        QCOMPARE(Sys_Config::Int(key, -1), value);
    }

    void absentKeyReadsFallbackAndWritesPersist()
    {
        Test_Run_Folder folder;
        // An absent key gives 0 from Int when no fallback is passed, and Bool returns the fallback
        // that was given.
        QCOMPARE(Sys_Config::Int("SYSTEM_SETTING/NO_SUCH_KEY"), 0);
        QCOMPARE(Sys_Config::Bool("SYSTEM_SETTING/NO_SUCH_KEY", true), true);
        // A value that was set can be read straight back through Text.
        Sys_Config::Set_Value("COM_SETTING/PORT", "/dev/ttyUSB7");
        QCOMPARE(Sys_Config::Text("COM_SETTING/PORT"), QString("/dev/ttyUSB7"));
    }
};

// No widgets are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(Tst_Sys_Config)
#include "tst_sys_config.moc"
