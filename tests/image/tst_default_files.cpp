// The default data files shipped in the run folder.
#include <QtTest>

#include <QFile>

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
        int expected = 0x8000;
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
        QCOMPARE(Read_String_From_Ram_File(&image, 0x8000, 0x19000).size(), 2 * 0x19000);

        auto bytes = [&image](int addr, int count) { return Read_Bytes_From_Ram_File(&image, addr, count); };
        QCOMPARE(bytes(0x8000, 1004 * 48), QByteArray(1004 * 48, char(0xFF)));
        QCOMPARE(bytes(0x15000, 128), QByteArray(128, 0));
        QCOMPARE(bytes(0x18000, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(0x1A000, 8192), QByteArray(8192, char(0xFF)));
        QCOMPARE(bytes(0x1C000, 4000), QByteArray(4000, char(0xFF)));
        QCOMPARE(bytes(0x1D000, 4000), QByteArray(4000, char(0xFF)));
        QCOMPARE(bytes(0x1EB00, 2048), DATA_FILE_READ_WRITE::Make_Default_Scan_Edge_Block());
        QCOMPARE(bytes(0x15400 + 238, 18), QByteArray(18, char(0xFF)));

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
        const QByteArray a = Read_Bytes_From_Ram_File(&cn, 0x8000, 0x19000);
        const QByteArray b = Read_Bytes_From_Ram_File(&en, 0x8000, 0x19000);
        QList<int> differ;
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                differ.append(0x8000 + i);
        QCOMPARE(differ, (QList<int>{0x15400, 0x15417}));
        QCOMPARE(int(a[0x15400 - 0x8000]), 0);  // Simplified Chinese
        QCOMPARE(int(b[0x15400 - 0x8000]), 2);  // English
    }
};

QTEST_GUILESS_MAIN(Tst_Default_Files)
#include "tst_default_files.moc"
