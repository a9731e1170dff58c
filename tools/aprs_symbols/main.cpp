// Draws the 2 x 94 APRS symbol pictures (64 x 64, 8-bit RGBA PNG) that the APRS basic page shows:
// a disc in the table's colour with the symbol's character and its two-character code; the
// "No Symbol" entries get a hollow grey ring. The pictures are committed under
// resources/ICON/APRS_Symbol; run this again only when their look changes:
//   QT_QPA_PLATFORM=offscreen aprs_symbols <repo>/resources/ICON/APRS_Symbol

#include "aprs/core/Aprs_Symbols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

namespace
{
constexpr int kSize = 64;

// Names ending in "No Symbol" get a dashed grey ring with no fill and grey lettering; any other
// name gets a disc filled with the table colour and outlined in a shade of it darkened by
// darker(140). The small code line is the part of the name before its first colon, or the whole
// name if it has none.
QImage Draw_Symbol(QChar symbol, const QString &name, const QColor &table_colour)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool none = name.endsWith(QLatin1String("No Symbol"));
    // The disc is inset 3 px on every side (58 x 58), so the 2 or 3 px pen stays inside the 64 px
    // picture.
    const QRectF disc(3, 3, kSize - 6, kSize - 6);
    QColor text_colour = Qt::white;
    if (none) {
        painter.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        text_colour = QColor(120, 120, 120);
    } else {
        painter.setPen(QPen(table_colour.darker(140), 2));
        painter.setBrush(table_colour);
    }
    painter.drawEllipse(disc);

    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(28);
    big.setBold(true);
    painter.setFont(big);
    painter.setPen(text_colour);
    painter.drawText(QRectF(0, 6, kSize, 34), Qt::AlignCenter, QString(symbol));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    small.setBold(true);
    painter.setFont(small);
    painter.drawText(QRectF(0, 38, kSize, 16), Qt::AlignCenter, name.section(QLatin1Char(':'), 0, 0));
    painter.end();
    // Drawing happens in ARGB32; the final conversion gives the 8-bit RGBA layout that the writer
    // stores.
    return image.convertToFormat(QImage::Format_RGBA8888);
}

bool Write_Set(const QString &folder, const QString &stem, const QStringList &names, const QColor &colour,
               QStringList &files)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < names.size(); ++i) {
        // Each file's number is i + 1 padded to two digits, so the first Primary picture is
        // "aprs-symbols-64-0_01.png" and the tenth is "..._10.png".
        const QString path = QStringLiteral("%1/%2%3.png").arg(folder, stem).arg(i + 1, 2, 10, QLatin1Char('0'));
        QImageWriter writer(path, "png");
        writer.setQuality(0);  // smallest file: zlib level 9
        // Entry i is drawn with character 33 + i, so the first entry shows '!' and the 94th shows
        // '~'. The first write failure stops the set, and earlier entries stay in files.
        if (!writer.write(Draw_Symbol(QChar(33 + i), names[i], colour))) {
            QTextStream(stderr) << "cannot write " << path << ": " << writer.errorString() << "\n";
            return false;
        }
        // Entries are relative to the output folder, where the resource list is written, e.g.
        // "Primary/aprs-symbols-64-0_01.png".
        files.append(QDir(folder).dirName() + QLatin1Char('/') + QFileInfo(path).fileName());
    }
    return true;
}

// The resource list beside the pictures, so that the paths are ":/ICON/APRS_Symbol/<set>/<file>".
bool Write_Resource_List(const QString &out, const QStringList &files)
{
    QFile file(out + QStringLiteral("/aprs_symbols.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream qrc(&file);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/ICON/APRS_Symbol\">\n";
    for (const QString &name : files)
        qrc << "    <file>" << name << "</file>\n";
    qrc << "</qresource>\n</RCC>\n";
    return true;
}
}

int main(int argc, char **argv)
{
    // A QGuiApplication is needed before fonts and text can be painted, even on the offscreen
    // platform.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: aprs_symbols <output folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList files;
    // The && chain short-circuits: the Alternate set is drawn only after Primary succeeds, and the
    // resource list is written only after both sets succeed, so files lists Primary first and then
    // Alternate.
    const bool ok = Write_Set(out + QStringLiteral("/Primary"), QStringLiteral("aprs-symbols-64-0_"),
                              Aprs_Primary_Symbol_Names(), QColor(30, 90, 190), files)
                    && Write_Set(out + QStringLiteral("/Alternate"), QStringLiteral("aprs-symbols-64-1_"),
                                 Aprs_Alternate_Symbol_Names(), QColor(120, 40, 170), files)
                    && Write_Resource_List(out, files);
    // Exit codes: 0 on success, 1 when a folder or file can't be written, and 2 for a missing
    // argument.
    return ok ? 0 : 1;
}
