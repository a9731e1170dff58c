// CHIRP CSV export and import on the memory channel page, with the page's image: what reaches
// the table, the image and the file, and what the user is told.
#include <QtTest>

#include <QScrollBar>
#include <QTableWidget>

#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Flags.h"
#include "channels/core/Chirp_Csv.h"
#include "image/Data_File_Read_Write.h"
#include "tests/common/Test_Run_Folder.h"

namespace C = Channel_Column;

namespace
{
QByteArray Read_File(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write_File(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                          "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                          "RPT1CALL,RPT2CALL,DVCODE\r\n";
}  // namespace

class Tst_Chirp_Csv_Page : public QObject
{
    Q_OBJECT

    // Per test: a private run folder, an image loaded from the default data file and a loaded
    // memory channel page.
    struct Fixture
    {
        Test_Run_Folder Folder;
        Scripted_Asker Asker;
        DATA_FILE_READ_WRITE Image{QStringLiteral("TempFile.Dat")};
        CHANNEL_INFO_FORM Page{nullptr, CHANNEL_INFO_FORM::Memory_Mode};
        QList<QPair<int, int>> Zone_Removals;  // (zone, channel)

        Fixture()
        {
            QFile::copy(QStringLiteral("Default/Default_CN.PF"), QStringLiteral("TempFile.Dat"));
            if (!Image.Read_All_File_Data_To_Ram(QStringLiteral("TempFile.Dat")))
                qWarning("default data file missing");
            Page.Set_Windows_Data_From_SP_Read(&Image, false);
            QObject::connect(&Page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, &Page,
                             [this](int &, bool isDelete, int zone, int channel) {
                                 if (isDelete)
                                     Zone_Removals << qMakePair(zone, channel);
                             });
        }
        QString Cell(int row, int column) const { return Page.Get_Cell_Text(row, column); }
        bool Present_In_Image(int row)
        {
            return Get_Present_Bit(Read_String_From_Ram_File(&Image, Channel_Present_Bitmap_Addr,
                                                             Channel_Present_Bitmap_Len), row);
        }
        QList<int> Channels() const
        {
            QList<int> rows;
            for (int r = 0; r < Page.Table()->rowCount(); ++r) {
                if (Page.Is_Channel_Present(r))
                    rows << r;
            }
            return rows;
        }
    };

private slots:
    // Our own file comes back byte for byte through the table, and through the image into a
    // freshly loaded page; the cells hold what the file says.
    void importThenExportGivesTheFileBack()
    {
        Fixture f;
        const QString source = Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"));
        Chirp_Csv_Import_Counts counts;
        QVERIFY(f.Page.Import_Chirp_Csv(source, &counts));
        QCOMPARE(counts.Imported, 5);
        QCOMPARE(counts.Skipped, 0);
        QVERIFY(f.Asker.Messages.isEmpty());

        QCOMPARE(f.Cell(5, C::Name), QStringLiteral("Rpt, \"A\""));
        QCOMPARE(f.Cell(5, C::Tx), QStringLiteral("433.500000"));
        QCOMPARE(f.Cell(5, C::Scan_Mark), QStringLiteral("跳过"));
        QCOMPARE(f.Cell(17, C::Rx), QStringLiteral("118.008333"));  // snapped on its own 8.33 kHz raster
        QCOMPARE(f.Cell(17, C::Step), QStringLiteral("8.33k"));
        QCOMPARE(f.Cell(17, C::Rx_Only), QStringLiteral("只接收"));
        QCOMPARE(f.Cell(998, C::Tx), QStringLiteral("446.000000"));
        QCOMPARE(f.Cell(999, C::Rx), QStringLiteral("446.006250"));
        QCOMPARE(f.Cell(999, C::Encode_Tone), QStringLiteral("065"));
        QCOMPARE(f.Cell(999, C::Dcs_Polarity), QStringLiteral("发正收反"));

        const QString out = f.Folder.File(QStringLiteral("out.csv"));
        QVERIFY(f.Page.Export_Chirp_Csv(out));
        QCOMPARE(Read_File(out), Read_File(source));

        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        CHANNEL_INFO_FORM reloaded(nullptr, CHANNEL_INFO_FORM::Memory_Mode);
        reloaded.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QVERIFY(reloaded.Export_Chirp_Csv(out));
        QCOMPARE(Read_File(out), Read_File(source));
    }

    // The file replaces the channel list: channels it does not name leave the table, the image
    // and their zones at once; row 0 stays; unusable lines are counted.
    void importReplacesChannels()
    {
        Fixture f;
        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"))));
        f.Page.Encoder_Update_One_Channel_Zone_Set_Flag(5, 1 << 2, false);
        f.Page.Encoder_Update_One_Channel_ScanList_Set_Flag(5, 1 << 1, false);
        f.Zone_Removals.clear();

        const QString second = f.Folder.File(QStringLiteral("second.csv"));
        Write_File(second, Header + "7,Seven,145.000000\r\n"
                                    "1000,Past,145.000000\r\n"
                                    "Tower\r\n"
                                    "7,Again,146.000000,,,,,,,,,,FM,12.50,,15W\r\n");
        Chirp_Csv_Import_Counts counts;
        QVERIFY(f.Page.Import_Chirp_Csv(second, &counts));
        QCOMPARE(counts.Imported, 1);
        QCOMPARE(counts.Skipped, 3);

        QCOMPARE(f.Channels(), (QList<int>{0, 7}));
        QCOMPARE(f.Cell(0, C::Name), QStringLiteral("Home"));
        QCOMPARE(f.Cell(7, C::Name), QStringLiteral("Again"));
        QCOMPARE(f.Cell(7, C::Rx), QStringLiteral("146.000000"));
        for (int row : {5, 17, 998, 999}) {
            QVERIFY2(!f.Present_In_Image(row), qPrintable(QString::number(row)));
            QCOMPARE(f.Cell(row, C::Name), QString());
        }
        QVERIFY(f.Present_In_Image(7));
        QCOMPARE(f.Zone_Removals, (QList<QPair<int, int>>{{2, 5}}));
        QCOMPARE(Read_String_From_Ram_File(&f.Image, Channel_Zone_Flags_Addr + 4 * 5, 4), QStringLiteral("FFFFFFFF"));
        QCOMPARE(Read_String_From_Ram_File(&f.Image, Channel_Scan_List_Flags_Addr + 4 * 5, 4), QStringLiteral("FFFFFFFF"));

        // What a freshly loaded page sees in the image agrees with the table, without a store.
        CHANNEL_INFO_FORM reloaded(nullptr, CHANNEL_INFO_FORM::Memory_Mode);
        reloaded.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QList<int> rows;
        for (int r = 0; r < 1000; ++r) {
            if (reloaded.Is_Channel_Present(r))
                rows << r;
        }
        QCOMPARE(rows, (QList<int>{0, 7}));
    }

    // A channel the import empties stores the code of an empty channel, not the mark it had.
    void importedOutChannelsStoreTheEmptyMark()
    {
        Fixture f;
        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"))));
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QString marks = Read_String_From_Ram_File(&f.Image, Channel_Scan_Mark_Table_Addr, Channel_Scan_Mark_Table_Len);
        Set_Scan_Mark_Code(marks, 5, 1);   // skip
        Set_Scan_Mark_Code(marks, 17, 2);  // priority
        f.Image.Write_String_To_Ram_File(Channel_Scan_Mark_Table_Addr, marks);
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QCOMPARE(f.Cell(17, C::Scan_Mark), f.Page.Scan_Mark_List.value(2));

        const QString second = f.Folder.File(QStringLiteral("second.csv"));
        Write_File(second, Header + "7,Seven,145.000000\r\n");
        QVERIFY(f.Page.Import_Chirp_Csv(second));
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        marks = Read_String_From_Ram_File(&f.Image, Channel_Scan_Mark_Table_Addr, Channel_Scan_Mark_Table_Len);
        QCOMPARE(Get_Scan_Mark_Code(marks, 5), quint8(3));
        QCOMPARE(Get_Scan_Mark_Code(marks, 17), quint8(3));
    }

    // An import into a page scrolled sideways leaves the view there, with row labels that
    // carry the imported frequencies.
    void importKeepsTheView()
    {
        Fixture f;
        f.Page.resize(400, 300);
        f.Page.show();
        QScrollBar *bar = f.Page.Table()->horizontalScrollBar();
        bar->setValue(2);
        QCOMPARE(bar->value(), 2);
        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"))));
        QCOMPARE(bar->value(), 2);
        QVERIFY(f.Page.Table()->verticalHeaderItem(5)->text().contains(QStringLiteral("438.500000")));
    }

    // Refused imports leave the table as it was and say why.
    void refusedImports_data()
    {
        QTest::addColumn<QByteArray>("data");  // empty: no such file
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QByteArray() << "无法打开文件: ";
        QTest::newRow("not a CHIRP header") << QByteArray("location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\r\n0,A,145.5\r\n")
                                            << "文件数据异常!";
        QTest::newRow("no usable line") << Header + "x,A,145.5\r\n5,B,abc\r\n\r\n" << "文件中没有可导入的信道（跳过2行），信道表保持不变。";
        QTest::newRow("header only") << Header << "文件中没有可导入的信道（跳过0行），信道表保持不变。";
    }
    void refusedImports()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"))));
        const QString path = f.Folder.File(QStringLiteral("in.csv"));
        if (!data.isEmpty())
            Write_File(path, data);
        QVERIFY(!f.Page.Import_Chirp_Csv(path));
        QCOMPARE(f.Asker.Messages.size(), 1);
        QVERIFY2(f.Asker.Messages.first().Text.startsWith(message), qPrintable(f.Asker.Messages.first().Text));
        QCOMPARE(f.Channels(), (QList<int>{0, 5, 17, 998, 999}));
        QCOMPARE(f.Cell(5, C::Name), QStringLiteral("Rpt, \"A\""));
    }

    // An export that cannot be written says so and leaves no file; an empty page or a VFO page
    // exports nothing and leaves an existing file alone.
    void refusedExports()
    {
        Fixture f;
        const QString existing = f.Folder.File(QStringLiteral("keep.csv"));
        Write_File(existing, "old");
        for (int r = 0; r < 1000; ++r)
            f.Page.Set_Channel_Valid_Flag(false, r);
        QVERIFY(!f.Page.Export_Chirp_Csv(existing));
        QCOMPARE(f.Asker.Messages.last().Text, QStringLiteral("没有可导出的有效信道。"));
        QCOMPARE(Read_File(existing), QByteArray("old"));

        CHANNEL_INFO_FORM vfo(nullptr, CHANNEL_INFO_FORM::Vfo_Mode);
        vfo.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QVERIFY(!vfo.Export_Chirp_Csv(existing));
        QCOMPARE(f.Asker.Messages.last().Text, QStringLiteral("仅支持导出存储信道。"));
        QCOMPARE(Read_File(existing), QByteArray("old"));

        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_channels.csv"))));
        const QString nowhere = f.Folder.File(QStringLiteral("missing/dir/out.csv"));
        QVERIFY(!f.Page.Export_Chirp_Csv(nowhere));
        QVERIFY(f.Asker.Messages.last().Text.startsWith(QStringLiteral("无法创建文件: ")));
        QCOMPARE(f.Asker.Messages.last().Icon, QMessageBox::Critical);
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(QDir(f.Folder.Path()).entryList({QStringLiteral("*.csv")}), QStringList{"keep.csv"});
    }
};

QTEST_MAIN(Tst_Chirp_Csv_Page)
#include "tst_chirp_csv_page.moc"
