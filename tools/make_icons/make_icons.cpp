// Draws the program's icon set and the about picture with QPainter, so that every picture the
// program ships is made here. Run once from the repository root after changing a drawing:
//   QT_QPA_PLATFORM=offscreen build/tools/make_icons/cps_make_icons resources
// and commit the pictures it writes under resources/ICON and resources/PIC.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <cstdio>

namespace
{
// One icon per entry. Colour is ARGB and is read through QColor::fromRgba. Glyph is UTF-8 text
// that main decodes with QString::fromUtf8.
struct Badge
{
    const char *File;   // path below ICON/
    QRgb Colour;        // badge colour
    const char *Glyph;  // short text drawn on the badge (UTF-8)
};

// A rounded badge with a short glyph: the common look of the menu, tool-bar and tree icons.
const Badge kBadges[] = {
    {"new-document (1).png", 0xFF2E7D32, "+"},
    {"open-folder-with-document.png", 0xFFF9A825, "\xE2\x96\xA4"},
    {"save.png", 0xFF1565C0, "S"},
    {"save-data.png", 0xFF283593, "S+"},
    {"crose.png", 0xFFC62828, "\xC3\x97"},
    {"file (1).png", 0xFF00838F, "R"},
    {"file.png", 0xFFAD1457, "W"},
    {"Locker.png", 0xFF5D4037, "\xE2\x97\x8F"},
    {"option.png", 0xFF6A1B9A, "\xE2\x9A\x99"},
    {"regression-testing.png", 0xFF455A64, "i"},
    {"drivers (1).png", 0xFF37474F, "F"},
    {"Play.png", 0xFF2E7D32, "\xE2\x96\xB6"},
    {"Stop.png", 0xFFC62828, "\xE2\x96\xA0"},
    {"gallery.png", 0xFF00897B, "\xE2\x96\xA3"},
    {"check-list.png", 0xFF558B2F, "CSV"},
    {"about.png", 0xFF5500B4, "?"},
    {"qt.png", 0xFF41CD52, "Qt"},
    {"help.png", 0xFF0277BD, "H"},
    {"language.png", 0xFF3949AB, "A\xE6\x96\x87"},
    {"radio.png", 0xFF5500B4, "\xE2\x98\x8E"},
    {"control.png", 0xFF00695C, "\xE2\x89\xA1"},
    {"settings.png", 0xFF1565C0, "CH"},
    {"project.png", 0xFFEF6C00, "Z"},
    {"correct.png", 0xFF2E7D32, "\xE2\x9C\x93"},
    {"data-processing.png", 0xFF8E24AA, "SL"},
    {"radio-waves.png", 0xFFD84315, "))"},
    {"radio (2).png", 0xFFC2185B, "FM"},
    {"locations.png", 0xFF00838F, "AP"},
    {"location-on-map.png", 0xFF2E7D32, "G"},
    {"bluetooth.png", 0xFF1565C0, "B"},
    {"music (3).png", 0xFF6D4C41, "\xE2\x88\xBF"},
};

// Index n names the file for the list icon showing the number n; main pairs entry n with
// Make_Number(n).
const char *kListNumberFiles[32] = {
    "zero-15497807.png", "number-1-15497815.png", "number-2-15497911.png", "number-3-15498038.png",
    "number-4-15498208.png", "number-5-15498385.png", "number-6-15498561.png", "number-7-15498721.png",
    "number-8-15498882.png", "number-9-15499053.png", "10-15497823.png", "11-15497838.png",
    "12-15497843.png", "13-15497850.png", "14-15497858.png", "15-15497868.png",
    "16-15497877.png", "17-15497885.png", "18-15497894.png", "19-15497903.png",
    "20-15497922.png", "21-15497931.png", "22-15497943.png", "23-15497954.png",
    "24-15497964.png", "25-15497978.png", "26-15497992.png", "27-15498005.png",
    "28-15498013.png", "29-15498022.png", "30-15498052.png", "31-15498065.png",
};

// Width and height of every icon. The drawing functions place shapes against it; an inset of 4 on
// each side leaves a 56-pixel box.
constexpr int kSize = 64;

// Starts fully transparent, so everything outside the drawn shape stays see-through in the PNG.
QImage Blank()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Font size follows the QString length after decoding, not the UTF-8 byte count. One character
// gets 38 px, two get 28 px, three or more get 20 px; "CSV" is drawn at 20 and "S+" at 28.
void Draw_Glyph(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(text.size() <= 1 ? 38 : (text.size() == 2 ? 28 : 20));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Creates the parent folders first, so subfolders such as Number1_8 need not exist. A failed write
// is reported and returns false, but the caller carries on with the remaining files.
bool Save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A vertical gradient runs from the colour lightened to 130% at the top to the plain colour at the
// bottom. The same inset rectangle serves as the rounded shape (radius 12) and the box the glyph
// is centred in.
QImage Make_Badge(QColor colour, const QString &glyph)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kSize);
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 12, 12);
    Draw_Glyph(p, QRectF(4, 4, kSize - 8, kSize - 8), glyph, Qt::white);
    return image;
}

// Same layout as a badge but a solid circle without a gradient; the number is drawn as decimal
// text.
QImage Make_Number(int number, QColor colour)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(4, 4, kSize - 8, kSize - 8));
    Draw_Glyph(p, QRectF(4, 4, kSize - 8, kSize - 8), QString::number(number), Qt::white);
    return image;
}

// Draws the box outline in both cases and adds the tick path only when checked; main saves the two
// results as check.png and selection-box.png.
QImage Make_Check(bool checked)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(85, 0, 180), 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 10, kSize - 20, kSize - 20), 8, 8);
    if (checked) {
        QPainterPath tick;
        tick.moveTo(19, 33);
        tick.lineTo(29, 43);
        tick.lineTo(46, 21);
        p.setPen(QPen(QColor(46, 125, 50), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return image;
}

// The field is 56 by 40 pixels at (4,12), leaving transparent bands above and below. The true
// branch draws a solid field with one yellow dot of radius 5 centred at (16,22).
QImage Make_Flag(bool chinese)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field(4, 12, kSize - 8, kSize - 24);
    if (chinese) {
        p.fillRect(field, QColor(222, 41, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 222, 0));
        p.drawEllipse(QPointF(16, 22), 5, 5);
    } else {
        // Seven stripes of 40/7 ≈ 5.7 px each. Even indexes, starting with the top stripe, are
        // red, and odd ones are white.
        for (int stripe = 0; stripe < 7; ++stripe)
            p.fillRect(QRectF(field.x(), field.y() + stripe * field.height() / 7, field.width(),
                              field.height() / 7),
                       stripe % 2 ? Qt::white : QColor(178, 34, 52));
        // The corner block covers 45% of the width and the top 4 of the 7 stripes.
        p.fillRect(QRectF(field.x(), field.y(), field.width() * 0.45, field.height() * 4 / 7),
                   QColor(60, 59, 110));
    }
    return image;
}

// Not kSize: a fixed 200 by 160 picture with an opaque background.
QImage Make_About_Picture()
{
    QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(129, 67, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // a handheld radio: body, antenna, display and keypad
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(70, 40, 60, 110), 10, 10);
    p.drawRoundedRect(QRectF(80, 8, 10, 40), 4, 4);
    p.setBrush(QColor(56, 245, 250));
    p.drawRoundedRect(QRectF(78, 52, 44, 28), 3, 3);
    p.setBrush(QColor(200, 200, 210));
    // A 3 by 3 keypad whose dots sit 14 px apart across and 16 px apart down, starting at (80,90).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QRectF(80 + col * 14, 90 + row * 16, 10, 10));
    return image;
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Output goes under "resources" when no folder is given.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString icons = root + QStringLiteral("/ICON/");
    bool ok = true;
    // ok collects results with &=, so every file is still attempted after a failure, and the exit
    // code is 1 if any write failed.
    for (const Badge &badge : kBadges)
        ok &= Save(Make_Badge(QColor::fromRgba(badge.Colour), QString::fromUtf8(badge.Glyph)),
                   icons + QString::fromUtf8(badge.File));
    ok &= Save(Make_Check(true), icons + QStringLiteral("check.png"));
    ok &= Save(Make_Check(false), icons + QStringLiteral("selection-box.png"));
    ok &= Save(Make_Flag(true), icons + QStringLiteral("china (1).png"));
    ok &= Save(Make_Flag(false), icons + QStringLiteral("united-states-of-america.png"));
    // Only the numbers 1 to 5 are drawn for Number1_8.
    for (int n = 1; n <= 5; ++n)
        ok &= Save(Make_Number(n, QColor(85, 0, 180)),
                   icons + QStringLiteral("Number1_8/number-%1.png").arg(n));
    // All 32 list numbers, 0 to 31, take their file names from kListNumberFiles.
    for (int n = 0; n < 32; ++n)
        ok &= Save(Make_Number(n, QColor(0, 131, 143)),
                   icons + QStringLiteral("number-3/") + QString::fromLatin1(kListNumberFiles[n]));
    ok &= Save(Make_About_Picture(), root + QStringLiteral("/PIC/About Software.png"));
    return ok ? 0 : 1;
}
