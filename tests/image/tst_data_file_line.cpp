// The record line shared by the image and the transfer: what a line covers and carries.
#include <QtTest>

#include "image/Memory_Map.h"
#include "image/Data_File_Line.h"

using namespace Data_File_Line;

class Tst_Data_File_Line : public QObject
{
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("indexable");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("covered");
        QTest::addColumn<QByteArray>("carried");
        // The eight-digit address 00000100 reads as 0x100 and the four-digit count 0003 as 3, and
        // the mixed-case digits A1b2C3 carry the same bytes as upper case would.
        QTest::newRow("whole") << "000001000003A1b2C3" << true << true << 0x100 << 3 << QByteArray("\xA1\xB2\xC3");
        QTest::newRow("CR is no data") << "000001000002A1B2\r" << true << true << 0x100 << 2 << QByteArray("\xA1\xB2");
        // The count asks for 4 bytes, but only five digits follow: two whole pairs are covered and
        // carried, and the odd last digit C counts for nothing.
        QTest::newRow("short of its count") << "000000100004A1B2C" << true << true << 0x10 << 2 << QByteArray("\xA1\xB2");
        // Covered follows the count and the digits present (3), but carried stops at the first
        // pair that is no hex, so only A1 comes back.
        QTest::newRow("ends at a digit that is no hex") << "000000100003A1G2C3" << true << true << 0x10 << 3
                                                      << QByteArray("\xA1");
        // An unreadable count still leaves a readable address, so the line can be indexed but is
        // not complete and covers nothing.
        QTest::newRow("count that does not read") << "00000010ZZ01A1" << true << false << 0x10 << 0 << QByteArray();
        // 0x80000000 needs the 32nd bit, so the line is neither indexable nor complete and its
        // address reads as 0.
        QTest::newRow("address beyond 31 bits") << "800000000001A1" << false << false << 0 << 0 << QByteArray();
        // Eleven characters are one short of the twelve-character header of address and count.
        QTest::newRow("header cut") << "00000010000" << false << false << 0 << 0 << QByteArray();
    }
    void lines()
    {
        QFETCH(QString, line);
        const Line_Fields f = Parse_Line(line);
        QTEST(f.Indexable, "indexable");
        QTEST(f.Complete, "complete");
        QTEST(int(f.Addr), "addr");
        QTEST(int(Covered_Count(line, f)), "covered");
        QTEST(Carried_Bytes(line, f), "carried");
    }

    void madeLinesReadBack()
    {
        // The digits go out as given (lower-case a1 stays lower case), behind the address padded
        // to eight digits and the count padded to four.
        const QString line = Make_Line(Memory_Map::Band_Zone_Select_Block.Addr, 2, u"a1FF");
        QCOMPARE(line, QStringLiteral("0001E3000002a1FF"));
        const Line_Fields f = Parse_Line(line);
        QVERIFY(f.Complete);
        QCOMPARE(f.Addr, Memory_Map::Band_Zone_Select_Block.Addr);
        QCOMPARE(Carried_Bytes(line, f), QByteArray("\xA1\xFF"));
    }
};

QTEST_MAIN(Tst_Data_File_Line)
#include "tst_data_file_line.moc"
