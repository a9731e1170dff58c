// The default data files shipped in the run folder.
#include <QtTest>

#include <QFile>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"
#include "tests/common/Test_Run_Folder.h"

class Tst_Default_Files : public QObject
{
    Q_OBJECT
private slots:
    void loadsAsOneRunOfLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("CN") << "Default_CN.PF";
        QTest::newRow("EN") << "Default_EN.PF";
    }
    void loadsAsOneRunOfLines()
    {
        QFETCH(QString, name);
        Test_Run_Folder folder;
        const QString path = "./Default/" + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The lines must follow each other without gap, each starting where the previous one's 32
        // bytes end.
        int expected = Memory_Map::Channel_Records_Default.Addr;
        for (const QByteArray &line : text.split('\n')) {
            if (line.isEmpty())
                continue;
            // Twelve header characters plus 64 digits, which is 32 bytes per line.
            QCOMPARE(line.size(), 12 + 64);
            QCOMPARE(line.left(8).toInt(nullptr, 16), expected);
            // Count 0x20, the 32 bytes the address steps by below.
            QCOMPARE(line.mid(8, 4), QByteArray("0020"));
            expected += 32;
        }
        // The run of lines ends exactly at 0x21000.
        QCOMPARE(expected, 0x21000);
        // The file ends with a newline; the split above yields an empty last piece, and the loop
        // skips it.
        QVERIFY(text.endsWith('\n'));

        DATA_FILE_READ_WRITE image(path);
        QVERIFY(image.Read_All_File_Data_To_Ram(path));
        // Reading requires the address index, which is built after the file's text is loaded into
        // memory.
        QVERIFY(Ensure_Addr_Index_Ready(&image));
        QCOMPARE(image.Get_Ram_Layout_Version(), quint16(2));
        // The text read carries two hex digits per byte, so its length proves the whole range from
        // the channel records up to that end is present.
        QCOMPARE(Read_String_From_Ram_File(&image, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr).size(), 2 * Memory_Map::Layout_V1::Scan_CH_Lists.Addr);

        auto bytes = [&image](int addr, int count) { return Read_Bytes_From_Ram_File(&image, addr, count); };
        // 1004 channel records of 48 bytes each, all erased to 0xFF.
        QCOMPARE(bytes(Memory_Map::Channel_Records_Default.Addr, 1004 * 48), QByteArray(1004 * 48, char(0xFF)));
        // 128 bytes of presence bits, all 0, so no channel is marked present.
        QCOMPARE(bytes(Memory_Map::Channel_Present_Bitmap.Addr, 128), QByteArray(128, 0));
        QCOMPARE(bytes(Memory_Map::Zone_CH_List_Table.Addr, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Scan_CH_List_Table.Addr, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Channel_Zone_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Channel_Scan_List_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));
        // No scan edge, no side chosen (the scan-edge page stores empty masks as 0).
        QByteArray edges = DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block();
        // Bytes 8 to 15 of the default scan-edge block are zeroed to match the empty masks the
        // page stores.
        edges.replace(8, 8, QByteArray(8, 0));
        QCOMPARE(bytes(Memory_Map::Scan_Edge_Block.Addr, 2048), edges);
        // The last 18 bytes of the 256-byte general block, from offset 238 on, are erased.
        QCOMPARE(bytes(Memory_Map::General_Settings_Block.Addr + 238, 18), QByteArray(18, char(0xFF)));

        // A save and a new load give back the same file.
        QVERIFY(Write_All_Ram_Data_to_File(&image, "again.PF"));
        // The reload is compared byte for byte with the shipped text, so even line layout and case
        // must be reproduced.
        QFile again("again.PF");
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), text);
    }

    // Some factory settings a new user meets first, and the parts every save lays down.
    void factorySettings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("timeZone");
        // The two rows differ only in the stored time-zone index.
        QTest::newRow("CN") << "Default_CN.PF" << 27;  // UTC+08:00
        QTest::newRow("EN") << "Default_EN.PF" << 14;  // UTC
    }
    void factorySettings()
    {
        QFETCH(QString, name);
        QFETCH(int, timeZone);
        Test_Run_Folder folder;
        DATA_FILE_READ_WRITE image("./Default/" + name);
        QVERIFY(Ensure_Addr_Index_Ready(&image));
        auto bytes = [&image](int addr, int count) { return Read_Bytes_From_Ram_File(&image, addr, count); };
        const QByteArray general = bytes(Memory_Map::General_Settings_Block.Addr, 256);
        QCOMPARE(int(general[1]), 1);  // GPS on
        QCOMPARE(int(general[3]), timeZone);
        QCOMPARE(int(general[73]), 0x32);
        QCOMPARE(int(bytes(Memory_Map::Radio_State_Block.Addr + 9, 1)[0]), 5);  // FM radio in frequency mode
        const QByteArray aprs = bytes(Memory_Map::Aprs_Block.Addr, 1024);
        QCOMPARE(aprs.left(6), QByteArray(6, char(0xFF)));       // no callsign
        QCOMPARE(int(aprs[234]), 0);                             // no RF beacon
        QCOMPARE(aprs.mid(204, 4), QByteArray(4, 0));            // 0.000000 N
        QCOMPARE(aprs.mid(212, 4), QByteArray(4, 0));            // 0.000000 E
        // No byte of the DTMF block may be left erased.
        QVERIFY(bytes(Memory_Map::Dtmf_Block.Addr, 1024).count(char(0xFF)) == 0);
        QVERIFY(bytes(Memory_Map::Five_Tone_Block.Addr + 10, 8).count(char(0xFF)) == 0);
        // The first five bytes of the weather records are fixed in every default file.
        QCOMPARE(bytes(Memory_Map::Weather_Records.Addr, 5), QByteArray::fromHex("09B050F009"));
    }

    void languagesDifferOnlyInLanguageBytes()
    {
        Test_Run_Folder folder;
        DATA_FILE_READ_WRITE cn("./Default/Default_CN.PF");
        DATA_FILE_READ_WRITE en("./Default/Default_EN.PF");
        QVERIFY(Ensure_Addr_Index_Ready(&cn) && Ensure_Addr_Index_Ready(&en));
        // Both images are read over the same range, so a byte's index maps to the same address in
        // each.
        const QByteArray a = Read_Bytes_From_Ram_File(&cn, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr);
        const QByteArray b = Read_Bytes_From_Ram_File(&en, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr);
        // The names shown for unnamed zones and scan lists are written in the file's language.
        auto in_names = [](int addr) {
            // End() marks the first address past a table, so each test is a half-open range.
            return (addr >= Memory_Map::Zone_Name_Table.Addr && addr < Memory_Map::Zone_Name_Table.End())
                || (addr >= Memory_Map::ScanList_Name_Table.Addr && addr < Memory_Map::ScanList_Name_Table.End());
        };
        QList<int> differ;
        // Every differing byte outside the two name tables is recorded by its absolute address.
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && !in_names(Memory_Map::Channel_Records_Default.Addr + i))
                differ.append(Memory_Map::Channel_Records_Default.Addr + i);
        // Screen language, GPS time zone, announcement language.
        QCOMPARE(differ, (QList<int>{Memory_Map::General_Settings_Block.Addr, 0x15403, 0x15417}));
        QCOMPARE(int(a[Memory_Map::General_Settings_Block.Addr - Memory_Map::Channel_Records_Default.Addr]), 0);  // Simplified Chinese
        QCOMPARE(int(b[Memory_Map::General_Settings_Block.Addr - Memory_Map::Channel_Records_Default.Addr]), 2);  // English

        const int names = Memory_Map::Zone_Name_Table.Addr;
        const QByteArray c = Read_Bytes_From_Ram_File(&cn, names, Memory_Map::ScanList_Name_Table.End() - names);
        const QByteArray e = Read_Bytes_From_Ram_File(&en, names, Memory_Map::ScanList_Name_Table.End() - names);
        // The first 24-byte name entry is compared with its NUL padding removed.
        QCOMPARE(QString::fromUtf8(c.left(24)).remove(QChar(0)), QString::fromUtf8("区域0"));
        QCOMPARE(QString::fromUtf8(e.left(24)).remove(QChar(0)), QString("Zone 0"));
        // Offset of the scan-list names inside the bytes read from the zone-name table on.
        const int scan = Memory_Map::ScanList_Name_Table.Addr - names;
        QCOMPARE(QString::fromUtf8(c.mid(scan, 24)).remove(QChar(0)), QString::fromUtf8("扫描列表0"));
        QCOMPARE(QString::fromUtf8(e.mid(scan, 24)).remove(QChar(0)), QString("Scan List 0"));
    }
};

QTEST_GUILESS_MAIN(Tst_Default_Files)
#include "tst_default_files.moc"
