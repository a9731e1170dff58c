// Times loading a data file into the image and saving it again.
//
// usage: bench_image [data file] [rounds]   (defaults: ./Default/Default_CN.PF, 50)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "image/Data_File_Read_Write.h"

namespace
{
// Takes the vector by value so sorting leaves the caller's data in its recorded order. With an
// even count it returns the upper of the two middle values; for 4 values the result is sorted
// index 2. main always passes at least one value, because rounds is at least 1 and each finished
// round pushes one.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("./Default/Default_CN.PF");
    // atoi gives 0 for text that is not a number, and std::max lifts that to 1 round.
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 50;
    QTemporaryDir dir;
    const QString out = dir.filePath("bench.PF");

    std::vector<double> load, save, total;
    for (int i = 0; i < rounds; ++i) {
        // A new image each round, so no loaded state carries over into the next timing.
        DATA_FILE_READ_WRITE image(path);
        QElapsedTimer t;
        t.start();
        if (!image.Read_All_File_Data_To_Ram(path)) {
            std::fprintf(stderr, "bench_image: cannot load %s\n", qPrintable(path));
            return 1;
        }
        // The timer is not restarted after loading, so the save time below is the total minus this
        // value.
        const double l = t.nsecsElapsed() / 1e6;
        // Saving goes into the temporary folder, so the input file is never overwritten; every
        // round writes the same bench.PF.
        if (!Write_All_Ram_Data_to_File(&image, out)) {
            std::fprintf(stderr, "bench_image: cannot save %s\n", qPrintable(out));
            return 1;
        }
        const double all = t.nsecsElapsed() / 1e6;
        load.push_back(l);
        save.push_back(all - l);
        total.push_back(all);
    }
    std::printf("%s, %d rounds, median ms: load %.2f  save %.2f  load+save %.2f  (worst load+save %.2f)\n",
                qPrintable(path), rounds, Median(load), Median(save), Median(total),
                *std::max_element(total.begin(), total.end()));
    return 0;
}
