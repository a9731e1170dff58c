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
        int expected = Memory_Map::Channel_Records_Default.Addr;
        for (const QByteArray &line : text.split('\n')) {
            if (line.isEmpty())
                continue;
            QCOMPARE(line.size(), 12 + 64);
            QCOMPARE(line.left(8).toInt(nullptr, 16), expected);
            QCOMPARE(line.mid(8, 4), QByteArray("0020"));
            expected += 32;
        }
        QCOMPARE(expected, 0x21000);
        QVERIFY(text.endsWith('\n'));

        DATA_FILE_READ_WRITE image(path);
        QVERIFY(image.Read_All_File_Data_To_Ram(path));
        QVERIFY(Ensure_Addr_Index_Ready(&image));
        QCOMPARE(image.Get_Ram_Layout_Version(), quint16(2));
        QCOMPARE(Read_String_From_Ram_File(&image, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr).size(), 2 * Memory_Map::Layout_V1::Scan_CH_Lists.Addr);

        auto bytes = [&image](int addr, int count) { return Read_Bytes_From_Ram_File(&image, addr, count); };
        QCOMPARE(bytes(Memory_Map::Channel_Records_Default.Addr, 1004 * 48), QByteArray(1004 * 48, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Channel_Present_Bitmap.Addr, 128), QByteArray(128, 0));
        QCOMPARE(bytes(Memory_Map::Zone_CH_List_Table.Addr, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Scan_CH_List_Table.Addr, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Channel_Zone_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Channel_Scan_List_Flags.Addr, 4000), QByteArray(4000, char(0xFF)));
        QCOMPARE(bytes(Memory_Map::Scan_Edge_Block.Addr, 2048), DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());
        QCOMPARE(bytes(Memory_Map::General_Settings_Block.Addr + 238, 18), QByteArray(18, char(0xFF)));

        // A save and a new load give back the same file.
        QVERIFY(Write_All_Ram_Data_to_File(&image, "again.PF"));
        QFile again("again.PF");
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), text);
    }

    void languagesDifferOnlyInLanguageBytes()
    {
        Test_Run_Folder folder;
        DATA_FILE_READ_WRITE cn("./Default/Default_CN.PF");
        DATA_FILE_READ_WRITE en("./Default/Default_EN.PF");
        QVERIFY(Ensure_Addr_Index_Ready(&cn) && Ensure_Addr_Index_Ready(&en));
        const QByteArray a = Read_Bytes_From_Ram_File(&cn, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr);
        const QByteArray b = Read_Bytes_From_Ram_File(&en, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Layout_V1::Scan_CH_Lists.Addr);
        QList<int> differ;
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                differ.append(Memory_Map::Channel_Records_Default.Addr + i);
        QCOMPARE(differ, (QList<int>{Memory_Map::General_Settings_Block.Addr, 0x15417}));
        QCOMPARE(int(a[Memory_Map::General_Settings_Block.Addr - Memory_Map::Channel_Records_Default.Addr]), 0);  // Simplified Chinese
        QCOMPARE(int(b[Memory_Map::General_Settings_Block.Addr - Memory_Map::Channel_Records_Default.Addr]), 2);  // English
    }
};

QTEST_GUILESS_MAIN(Tst_Default_Files)
#include "tst_default_files.moc"
