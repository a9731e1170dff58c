// Pictures of the signalling pages as the main window shows them, one per page and language:
//   cps_signalling_shots RUN_DIR SHOT_DIR [WIDTHxHEIGHT] [--switched] [PAGE...]
// PAGE is a tree item's text ("DTMF", "2-TONE", "5-TONE" when none is given); "all" takes every
// item of the tree, named by its place in the tree, so two builds' pictures can be compared.
// --switched starts each window in the other language, opens every page and switches the
// language at run time before the pictures are taken (names end in "_switched").
// Works in a private copy of the run folder (build/run), on its default data files.

#include "app/MainWindow.h"
#include "app/Program_Setup.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "image/Sys_Config.h"
#include "tools/common/Tool_Run_Folder.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace
{
// Some values in the signalling blocks of the default file, so the pictures show filled rows.
void Fill_Demo_Values(DATA_FILE_READ_WRITE *image)
{
    QByteArray dtmf(Memory_Map::Dtmf_Block.Len, '\0');
    dtmf.replace(0, 5, "12345");
    dtmf[21] = 2;   // 100ms
    dtmf[31] = 14;  // 18S
    for (int k = 0; k < 16; ++k)
        dtmf.replace(40 + 24 * k, 6, QByteArray::number(100000 + 1111 * k));
    dtmf[450] = 3;
    dtmf.replace(451, 4, "1*2#");
    dtmf.replace(900, 6, "ABCD*#");
    image->Write_String_To_Ram_File(Memory_Map::Dtmf_Block.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(dtmf));

    QByteArray two(Memory_Map::Two_Tone_Block.Len, char(0xFF));
    for (int i = 0; i < 6; ++i)
        two[i] = char(i % 2);
    const auto entry = [&](int at, int tone_1, int tone_2, const QByteArray &name, int name_at) {
        two[at] = char(tone_1 & 0xFF);
        two[at + 1] = char(tone_1 >> 8);
        two[at + 2] = char(tone_2 & 0xFF);
        two[at + 3] = char(tone_2 >> 8);
        two.replace(at + name_at, 8, name.leftJustified(8, '\0'));
    };
    entry(10, 10005, 15000, "HOME", 4);
    entry(22, 3000, 0, "2TENC-01", 4);
    entry(256, 28800, 31060, "BASE", 5);
    two[256 + 4] = 2;
    image->Write_String_To_Ram_File(Memory_Map::Two_Tone_Block.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(two));

    QByteArray five(Memory_Map::Five_Tone_Block.Len, '\0');
    five.replace(0, 5, "54321");
    five[30] = 6;  // CCIR1
    five[31] = char(0x1F);
    for (int k = 0; k < 4; ++k) {
        five[256 + 34 * k] = char(k);
        five.replace(256 + 34 * k + 1, 5, QByteArray::number(12340 + k));
        five.replace(256 + 34 * k + 25, 6, "UNIT-" + QByteArray::number(k));
    }
    five.replace(1344 + 1, 4, "E1F2");
    image->Write_String_To_Ram_File(Memory_Map::Five_Tone_Block.Addr, DATA_FILE_READ_WRITE::Bytes_To_Hex_String(five));

    // A power-on message on the display page.
    image->Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr + 100,
                                    DATA_FILE_READ_WRITE::Bytes_To_Hex_String(QByteArray("WELCOME KMA-82R").leftJustified(50, '\0')));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cps_signalling_shots RUN_DIR SHOT_DIR [WIDTHxHEIGHT] [PAGE...|all]\n");
        return 2;
    }
    const QString shots = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QSize size(1366, 768);
    if (argc >= 4) {
        const QStringList parts = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    QStringList pages;
    bool switched = false;
    for (int i = 4; i < argc; ++i) {
        if (qstrcmp(argv[i], "--switched") == 0)
            switched = true;
        else
            pages << QString::fromLocal8Bit(argv[i]);
    }
    if (pages.isEmpty())
        pages = QStringList{QStringLiteral("DTMF"), QStringLiteral("2-TONE"), QStringLiteral("5-TONE")};
    QTemporaryDir work;
    Copy_Run_Folder(QString::fromLocal8Bit(argv[1]), work.path());
    QDir::setCurrent(work.path());
    QApplication app(argc, argv);
    Install_Font_Substitutions();
    MainWindow::Translation_Dir = work.path() + QStringLiteral("/Config");

    for (const char *language : {"CHINESE", "ENGLISH"}) {
        const QString target = QString::fromLatin1(language);
        const QString other = target == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), switched ? other : target);
        MainWindow window;
        window.resize(size);
        window.show();
        Settle(1200);
        window.Image()->Read_All_File_Data_To_Ram(QStringLiteral("./Default/Default_CN.PF"));
        Fill_Demo_Values(window.Image());
        if (switched) {
            for (QTreeWidgetItemIterator it(window.Form()->treeWidget); *it; ++it) {
                window.Form()->treeWidget->setCurrentItem(*it);
                Settle(20);
            }
            window.Switch_Language(target);
            Settle(600);
        }
        QList<QTreeWidgetItem *> items;
        QStringList names;
        if (pages == QStringList{QStringLiteral("all")}) {
            for (QTreeWidgetItemIterator it(window.Form()->treeWidget); *it; ++it) {
                items << *it;
                names << QStringLiteral("item%1").arg(names.size(), 2, 10, QLatin1Char('0'));
            }
        } else {
            for (const QString &page : pages) {
                const QList<QTreeWidgetItem *> found =
                    window.Form()->treeWidget->findItems(page, Qt::MatchExactly | Qt::MatchRecursive);
                if (found.isEmpty())
                    continue;
                items << found.first();
                names << page.toLower().remove(QLatin1Char('-'));
            }
        }
        for (int i = 0; i < items.size(); ++i) {
            window.Form()->treeWidget->setCurrentItem(items.at(i));
            Settle(300);
            const QString path =
                shots + QStringLiteral("/%1_%2%3.png")
                            .arg(names.at(i), QString::fromLatin1(language).toLower(),
                                 switched ? QStringLiteral("_switched") : QString());
            if (!window.grab().save(path))
                std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            else
                std::printf("%s\n", qPrintable(path));
            // The whole scrolled contents as well, where the page has a scroll area.
            QWidget *shown = window.Form()->stackedWidget->currentWidget();
            if (QWidget *contents = shown ? shown->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents")) : nullptr)
                contents->grab().save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("_full.png")));
        }
    }
    return 0;
}
