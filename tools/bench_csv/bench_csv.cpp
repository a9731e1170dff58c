// Times the CHIRP CSV exchange of 1000 memory channels: the file text alone (build and parse)
// and the whole round through a file. Prints the median of several runs in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Item_Lists.h"
#include "image/Data_File_Read_Write.h"
#include "widgets/User_Asker.h"
#include "channels/core/Chirp_Csv.h"

namespace
{
QList<qint64> Times_Ns(int runs, const std::function<void()> &work)
{
    QList<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed();
    }
    std::sort(times.begin(), times.end());
    return times;
}

double Median_Ms(int runs, const std::function<void()> &work)
{
    const QList<qint64> times = Times_Ns(runs, work);
    return times.at(times.size() / 2) / 1e6;
}

// "min / median / max ms" of sorted times.
QString Spread_Ms(const QList<qint64> &times)
{
    return QStringLiteral("%1 / %2 / %3 ms")
        .arg(times.first() / 1e6, 0, 'f', 2)
        .arg(times.at(times.size() / 2) / 1e6, 0, 'f', 2)
        .arg(times.last() / 1e6, 0, 'f', 2);
}

QList<Chirp_Csv_Channel> Full_Table()
{
    QList<Chirp_Csv_Channel> channels;
    for (int i = 0; i < 1000; ++i) {
        Chirp_Csv_Channel ch;
        ch.Location = i;
        ch.Name = QStringLiteral("Channel, %1").arg(i);
        ch.Rx_Freq = Chirp_Hz_To_Mhz(144000000 + i * 12500);
        ch.Tx_Freq = ch.Rx_Freq;
        ch.Offset = QStringLiteral("0.600000");
        ch.Offset_Mode = i % 4;
        ch.Rx_Only = i % 7 == 0;
        ch.Channel_Mode = QStringLiteral("FM");
        ch.Step = QStringLiteral("12.5k");
        ch.Power = i % 3;
        ch.Scan_Mark = i % 2;
        ch.Squelch_Type = 1;
        ch.Tone_Encode_Type = 1;
        ch.Tone_Decode_Type = 1 + i % 2;
        ch.Encode_Tone = QStringLiteral("88.5");
        ch.Decode_Tone = i % 2 ? QStringLiteral("023") : QStringLiteral("88.5");
        ch.Dcs_Polarity = i % 4;
        channels << ch;
    }
    return channels;
}
}  // namespace

int main(int argc, char **argv)
{
    // The channel checks trace every frequency at debug level; the program drops those.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<Chirp_Csv_Channel> channels = Full_Table();
    Channel_Item_Lists lists;
    lists.Build_Item_Lists();
    const Chirp_Csv_Limits limits = Chirp_Csv_Limits::From_Item_Lists(lists, 1000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.csv"));

    QByteArray text;
    const double build = Median_Ms(15, [&] { text = Chirp_Csv_Export_Text(channels); });
    Chirp_Csv_Import imported;
    const double parse = Median_Ms(15, [&] { Chirp_Csv_Parse(text, limits, imported); });
    const double exportFile = Median_Ms(15, [&] {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(Chirp_Csv_Export_Text(channels));
        file.commit();
    });
    const double importFile = Median_Ms(15, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        Chirp_Csv_Parse(file.readAll(), limits, imported);
    });
    out << "CHIRP CSV, 1000 channels, " << text.size() << " bytes, " << imported.Channels.size()
        << " channels read back\n";
    out << QStringLiteral("  build text   %1 ms\n  parse text   %2 ms\n").arg(build, 0, 'f', 2).arg(parse, 0, 'f', 2);
    out << QStringLiteral("  export file  %1 ms\n  import file  %2 ms\n").arg(exportFile, 0, 'f', 2).arg(importFile, 0, 'f', 2);

    // Through the memory channel page, with the image of the default data file (run from the
    // run folder, where Default/ and Config/ are).
    const QString work = dir.filePath(QStringLiteral("TempFile.Dat"));
    QFile::copy(QStringLiteral("Default/Default_CN.PF"), work);
    DATA_FILE_READ_WRITE image(work);
    if (!image.Read_All_File_Data_To_Ram(work)) {
        out << "cannot load Default/Default_CN.PF (run from the run folder)\n";
        return 1;
    }
    // Each import goes into a fresh memory page loaded from the image (made outside the timing).
    Chirp_Csv_Import_Counts counts;
    bool ok = true;
    QList<qint64> pageImport;
    for (int i = 0; i < 15; ++i) {
        DATA_FILE_READ_WRITE fresh(work);
        fresh.Read_All_File_Data_To_Ram(work);
        CHANNEL_INFO_FORM freshPage(nullptr, CHANNEL_INFO_FORM::Memory_Mode);
        freshPage.Set_Windows_Data_From_SP_Read(&fresh, false);
        pageImport << Times_Ns(1, [&] { ok = freshPage.Import_Chirp_Csv(path, &counts) && ok; }).first();
    }
    std::sort(pageImport.begin(), pageImport.end());
    // With "import" as argument only these imports run (for instruction counts of the import).
    if (QCoreApplication::arguments().contains(QStringLiteral("import"))) {
        out << QStringLiteral("  page import  %1 (min / median / max, %2 channels)\n").arg(Spread_Ms(pageImport)).arg(counts.Imported);
        return ok && counts.Imported == 1000 ? 0 : 1;
    }
    out << QStringLiteral("  page import into a fresh page  %1 (min / median / max, %2 channels; goal: median under 10 ms)\n")
               .arg(Spread_Ms(pageImport)).arg(counts.Imported);

    // Imports into the same page, each replacing the channels of the one before.
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory_Mode);
    page.Set_Windows_Data_From_SP_Read(&image, false);
    const double again = Median_Ms(7, [&] { ok = page.Import_Chirp_Csv(path, &counts) && ok; });
    const QString exported = dir.filePath(QStringLiteral("exported.csv"));
    const double pageExport = Median_Ms(7, [&] { ok = page.Export_Chirp_Csv(exported) && ok; });
    out << QStringLiteral("  page import  %1 ms (%2 channels)\n  page export  %3 ms\n")
               .arg(again, 0, 'f', 2).arg(counts.Imported).arg(pageExport, 0, 'f', 2);

    // The same import with the page on screen and scrolled sideways, where the row labels
    // carry the channels' frequencies.
    page.resize(400, 300);
    page.show();
    QCoreApplication::processEvents();
    page.Table()->horizontalScrollBar()->setValue(1);
    const double scrolled = Median_Ms(7, [&] { ok = page.Import_Chirp_Csv(path, &counts) && ok; });
    out << QStringLiteral("  page import, page shown and scrolled  %1 ms\n").arg(scrolled, 0, 'f', 2);
    return ok && imported.Channels.size() == 1000 && counts.Imported == 1000 ? 0 : 1;
}
