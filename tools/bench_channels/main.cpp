// Loads the memory channel page with all 1000 channels present and reports the time the load
// takes (best and median of several runs). With a file name, also shows the page and saves a
// picture of it there.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "image/Memory_Map.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Record_Codec.h"
#include "image/Data_File_Read_Write.h"
#include "image/Freq_Text.h"

namespace C = Channel_Column;

// Builds 1000 encoded records into one string and writes them at the default channel record
// address, then writes the presence bitmap and one zone flag text per channel. For i = 1: Rx
// 136012500 Hz, Tx 136612500 Hz (i % 3 == 1 adds 600000), offset mode taken from list index 2.
static void Fill_Channels(DATA_FILE_READ_WRITE &image, const Channel_Item_Lists &lists)
{
    QString records;
    for (int i = 0; i < 1000; ++i) {
        QStringList row(C::Count);
        // Steps of 12500 Hz from 136000000; the last channel, i = 999, gets 148487500 Hz, well
        // inside quint32.
        const qint64 hz = 136000000LL + qint64(i) * 12500;
        row[C::Rx] = Hz_To_Mhz_Text(quint32(hz));
        row[C::Tx] = Hz_To_Mhz_Text(quint32(hz + (i % 3 == 1 ? 600000 : 0)));
        row[C::Name] = QStringLiteral("CH-%1").arg(i, 3, 10, QLatin1Char('0'));
        // QList::value returns an empty string when a list is shorter than the index asked for, so
        // a short item list leaves the column empty instead of failing.
        row[C::Offset_Mode] = lists.Offset_Mode_List.value(i % 3 == 1 ? 2 : 0);
        row[C::Offset] = QStringLiteral("0.600000");
        row[C::Step] = QStringLiteral("12.5k");
        row[C::Mode] = lists.Channel_Mode_List.value(i % 4);
        row[C::Power] = lists.Tx_Power_List.value(i % 3);
        row[C::Squelch] = lists.Squelch_Type_List.value(i % 5);
        row[C::Tone_Encode_Type] = lists.Tone_Encode_Type_List.value(i % 3);
        // Channels with i % 3 == 2 take a DCS code, e.g. i = 5 takes code index 5; the rest take a
        // CTCSS tone, index i % 50.
        row[C::Encode_Tone] = i % 3 == 2 ? lists.Dcs_Code_List.value(i % 104) : lists.Ctcss_Tone_List.value(i % 50);
        row[C::Signalling] = lists.Optional_Signal_List.value(i % 4);
        records += Encode_Channel_Row(row, lists, 48);
    }
    image.Write_String_To_Ram_File(Memory_Map::Channel_Records_Default.Addr, records);
    image.Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap.Addr, QString(250, 'F'));
    QString zones;
    for (int i = 0; i < 1000; ++i)
        zones += i % 7 == 0 ? QStringLiteral("FAFFFFFF") : QStringLiteral("FFFFFFFF");
    image.Write_String_To_Ram_File(Memory_Map::Channel_Zone_Flags.Addr, zones);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Without an argument the program only times and exits before showing anything.
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run must go
    // first.
    QFile::remove(QStringLiteral("bench_channels.Dat"));
    QFile::copy(QStringLiteral("Default/Default_CN.PF"), QStringLiteral("bench_channels.Dat"));
    DATA_FILE_READ_WRITE image(QStringLiteral("bench_channels.Dat"));
    if (!image.Read_All_File_Data_To_Ram(QStringLiteral("bench_channels.Dat"))) {
        out << "cannot load Default/Default_CN.PF (run from the run folder)\n";
        return 1;
    }
    // Read before Fill_Channels runs, so it holds the default file's channels, not the 1000
    // generated ones.
    DATA_FILE_READ_WRITE empty(QStringLiteral("bench_channels.Dat"));
    empty.Read_All_File_Data_To_Ram(QStringLiteral("bench_channels.Dat"));
    Channel_Item_Lists lists;
    lists.Build_Item_Lists();
    Fill_Channels(image, lists);

    QElapsedTimer timer;
    timer.start();
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory_Mode);
    out << "page construction: " << timer.elapsed() << " ms\n";

    timer.restart();
    page.Set_Windows_Data_From_SP_Read(&image, true);
    out << "first load of 1000 channels (page hidden): " << timer.nsecsElapsed() / 1e6 << " ms\n";

    // Best and median of seven loads of the channels into an emptied table.
    auto measure = [&](const char *what, bool resizeColumns) {
        QList<double> runs;
        for (int run = 0; run < 7; ++run) {
            // Loading the other image first means each timed load replaces the table's rows
            // instead of reloading identical content.
            page.Set_Windows_Data_From_SP_Read(&empty, resizeColumns);
            timer.restart();
            page.Set_Windows_Data_From_SP_Read(&image, resizeColumns);
            runs << timer.nsecsElapsed() / 1e6;
        }
        // With seven sorted runs, index 7 / 2 = 3 is the fourth value, the median; first() is the
        // best.
        std::sort(runs.begin(), runs.end());
        out << what << ": best " << runs.first() << " ms, median " << runs.at(runs.size() / 2) << " ms\n";
    };
    measure("reload, page hidden", true);
    page.resize(1400, 700);
    page.show();
    // Lets the show and resize take effect so the layout timed next works on a visible table.
    QCoreApplication::processEvents();
    timer.restart();
    page.Refresh_Table_Layout();
    out << "column fitting on screen: " << timer.nsecsElapsed() / 1e6 << " ms\n";
    measure("reload, page on screen, columns fitted", true);
    out.flush();
    // Removed before the picture branch so the working copy goes on both paths out.
    QFile::remove(QStringLiteral("bench_channels.Dat"));

    if (picture.isEmpty())
        return 0;
    page.resize(1400, 700);
    page.Request_Resize_On_Show();
    page.show();
    // Selects row 2, column 0, so the saved picture shows a current cell.
    page.Table()->setCurrentCell(2, 0);
    // The 500 ms delay lets the page paint before grab(); quit() then makes exec() return.
    QTimer::singleShot(500, &app, [&] {
        page.grab().save(picture);
        app.quit();
    });
    return app.exec();
}
