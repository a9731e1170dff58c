// A CHIRP import of a file that uses every column with ordinary and odd values must leave the
// table (texts, text colours, row labels), the page's working copies, the image and the list
// notices exactly as the recorded snapshot says. The snapshot was taken from the import that
// drove every line through the table's cell checks one cell at a time, so any import that
// reaches the same state row for row passes.
//
// To record the snapshot anew, run with CPS_RECORD_CHIRP_SNAPSHOT set to the file to write.
#include <QtTest>

#include <QCryptographicHash>
#include <QScrollBar>
#include <QTableWidget>

#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Flags.h"
#include "channels/core/Chirp_Csv.h"
#include "image/Data_File_Read_Write.h"
#include "tests/common/Test_Run_Folder.h"

namespace
{
// Hashes the UTF-8 form of a text into lower-case hex, so that long sections such as every row's
// colours fit on one snapshot line.
QString Md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// '-' no colour of its own, 'd' dimmed, 'a' any other colour (given as its rgba).
QString Colour_Code(const QTableWidgetItem *item)
{
    // A missing item gives 'x', kept apart from the three colour codes.
    if (!item)
        return QStringLiteral("x");
    const QVariant brush = item->data(Qt::ForegroundRole);
    if (!brush.isValid())
        return QStringLiteral("-");
    const QColor c = brush.value<QBrush>().color();
    // Only black with alpha 80 counts as dimmed. Opaque black gives 'a', and any other colour
    // gives its eight hex digits in brackets; opaque red, for example, gives (ffff0000).
    if (c == QColor(0, 0, 0, 80))
        return QStringLiteral("d");
    if (c == QColor(0, 0, 0))
        return QStringLiteral("a");
    return QStringLiteral("(%1)").arg(c.rgba(), 8, 16, QLatin1Char('0'));
}
}  // namespace

class Tst_Chirp_Import_Snapshot : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        Test_Run_Folder Folder;
        Scripted_Asker Asker;
        DATA_FILE_READ_WRITE Image{QStringLiteral("TempFile.Dat")};
        CHANNEL_INFO_FORM Page{nullptr, CHANNEL_INFO_FORM::Memory_Mode};
        QStringList Notices;

        Fixture()
        {
            QFile::copy(QStringLiteral("Default/Default_CN.PF"), QStringLiteral("TempFile.Dat"));
            // A failed read only warns, and the fixture goes on with whatever the image holds.
            if (!Image.Read_All_File_Data_To_Ram(QStringLiteral("TempFile.Dat")))
                qWarning("default data file missing");
            Page.Set_Windows_Data_From_SP_Read(&Image, false);
            // Each zone or scan-list notice is recorded as text in the order the page emits it, so
            // the snapshot checks the order too. The int reference argument is not used.
            QObject::connect(&Page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, &Page,
                             [this](int &, bool isDelete, int list, int channel) {
                                 Notices << QStringLiteral("zone %1 %2 %3").arg(isDelete).arg(list).arg(channel);
                             });
            QObject::connect(&Page, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, &Page,
                             [this](int &, bool isDelete, int list, int channel) {
                                 Notices << QStringLiteral("scan %1 %2 %3").arg(isDelete).arg(list).arg(channel);
                             });
        }

        QStringList Snapshot() const
        {
            QStringList lines;
            // Notices come first, joined with ';'.
            lines << QStringLiteral("notices ") + Notices.join(QLatin1Char(';'));
            const QTableWidget *table = Page.Table();
            const QString records = Read_String_From_Ram_File(const_cast<DATA_FILE_READ_WRITE *>(&Image),
                                                              Page.CHANNEL_INFO_STORE_ADDR,
                                                              1000 * Page.CHANNEL_INFO_EACH_LEN);
            // Colours and labels of every row go into the two hashes, while only rows with some
            // text get a line of their own.
            QString allColours, allLabels;
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList texts;
                QString colours;
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem *item = table->item(r, c);
                    texts << (item ? item->text() : QStringLiteral("<none>"));
                    colours += Colour_Code(item);
                }
                allColours += colours + QLatin1Char('\n');
                const QTableWidgetItem *label = table->verticalHeaderItem(r);
                allLabels += (label ? label->text() : QString()) + QLatin1Char('\n');
                if (texts.join(QString()).isEmpty())
                    continue;
                lines << QStringLiteral("row %1 | %2 | %3 | %4")
                             .arg(r)
                             .arg(texts.join(QLatin1Char('|')))
                             .arg(colours)
                             .arg(records.mid(2 * r * Page.CHANNEL_INFO_EACH_LEN, 2 * Page.CHANNEL_INFO_EACH_LEN));
            }
            // The colour codes and the row labels are hashed. The present bitmap and scan marks go
            // in whole, and the larger working copies are hashed.
            lines << QStringLiteral("colours of all rows ") + Md5(allColours);
            lines << QStringLiteral("row labels ") + Md5(allLabels);
            lines << QStringLiteral("present bitmap ") + Page.Present_Bitmap_Hex;
            lines << QStringLiteral("scan marks ") + Page.Scan_Mark_Hex;
            lines << QStringLiteral("zone flags ") + Md5(Page.Zone_Flags_Hex);
            lines << QStringLiteral("scan-list flags ") + Md5(Page.Scan_List_Flags_Hex);
            lines << QStringLiteral("records copy ") + Md5(Page.Channel_Records_Hex);
            QStringList counts;
            for (int n : Page.Zone_Member_Counts)
                counts << QString::number(n);
            counts << QStringLiteral("/");
            for (int n : Page.Scan_List_Member_Counts)
                counts << QString::number(n);
            lines << QStringLiteral("member counts ") + counts.join(QLatin1Char(' '));
            // A hash of the whole image text, so a byte changed anywhere in the image fails the
            // test.
            lines << QStringLiteral("image ") + Md5(Image.Ram_Data);
            return lines;
        }
    };

private slots:
    // Both runs share one snapshot file, each under its data tag in brackets.
    void importMatchesRecordedSnapshot_data()
    {
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("plain") << false;
        QTest::newRow("page shown and scrolled sideways") << true;
    }
    void importMatchesRecordedSnapshot()
    {
        QFETCH(bool, scrolled);
        Fixture f;
        // Channels the file names and does not name, some in zones and scan lists beforehand.
        for (int ch : {1, 3, 40, 500, 700}) {
            // Zone bit 2 plus bit ch % 32, and scan-list bit ch % 7. Channel 40 gets zone bits 2
            // and 8 and scan-list bit 5; channel 700 gets zone bits 2 and 28 and scan-list bit 0.
            f.Page.Encoder_Update_One_Channel_Zone_Set_Flag(ch, (1 << 2) | (1 << (ch % 32)), false);
            f.Page.Encoder_Update_One_Channel_ScanList_Set_Flag(ch, 1 << (ch % 7), false);
        }
        QTableWidget *table = f.Page.Table();
        // Row 700 gets "x" in every column and is written to RAM through its first cell, so the
        // import meets a channel that already holds data.
        for (int c = 0; c < table->columnCount(); ++c)
            table->item(700, c)->setText(QStringLiteral("x"));
        f.Page.Write_One_Channel_To_Ram(table->item(700, 0));
        // Notices caused by the setup are dropped, so the snapshot holds only those of the import.
        f.Notices.clear();
        // The second run makes the import reach the same state while the table is on screen and
        // its horizontal scroll bar is not at 0.
        if (scrolled) {
            f.Page.resize(400, 300);
            f.Page.show();
            table->horizontalScrollBar()->setValue(2);
        }

        Chirp_Csv_Import_Counts counts;
        QVERIFY(f.Page.Import_Chirp_Csv(Test_Run_Folder::Test_Data(QStringLiteral("chirp_import_rich.csv")), &counts));
        QStringList lines = f.Snapshot();
        // The counts of imported and skipped rows become the first line.
        lines.prepend(QStringLiteral("counts %1 %2").arg(counts.Imported).arg(counts.Skipped));
        const QString section = QStringLiteral("[%1]").arg(QTest::currentDataTag());

        const QString record = qEnvironmentVariable("CPS_RECORD_CHIRP_SNAPSHOT");
        if (!record.isEmpty()) {
            QFile out(record);
            QVERIFY(out.open(QIODevice::Append));
            out.write((section + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            // The test ends here after recording, without comparing.
            QSKIP("snapshot recorded");
        }

        QFile in(Test_Run_Folder::Test_Data(QStringLiteral("chirp_import_snapshot.txt")));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QStringList all = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        const int start = all.indexOf(section);
        QVERIFY(start >= 0);
        QStringList expected;
        // The expected lines run from just after the header up to the next '[' line, an empty line
        // or the end of the file. Each recorded section ends with '\n', so splitting leaves an
        // empty line after it.
        for (int i = start + 1; i < all.size() && !all.at(i).startsWith(QLatin1Char('[')) && !all.at(i).isEmpty(); ++i)
            expected << all.at(i);
        // The comparison runs to the longer of the two lists, and value() gives an empty string
        // past the end. A line missing or added on either side therefore fails at its index.
        for (int i = 0; i < qMax(lines.size(), expected.size()); ++i)
            QCOMPARE(lines.value(i), expected.value(i));
    }
};

QTEST_MAIN(Tst_Chirp_Import_Snapshot)
#include "tst_chirp_import_snapshot.moc"
