// Every page of the page table, over an image of random bytes: created, loaded and stored
// without an edit, it changes nothing outside its own bytes, and what it repaired inside them a
// second load and store keep. A page that joins the table joins this test.
//
// The default data files, opened and looked at page by page: every selector shown has a current
// item, and a save without an edit gives the file back byte for byte.

#include "Main_Window_Fixture.h"

#include "app/Page_Host.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"

#include "ui_MainWindow.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTest>

namespace
{
// The compared image runs from the first channel record up to kEnd.
constexpr int kFirst = Memory_Map::Channel_Records_Default.Addr;
constexpr int kEnd = 0x21000;

// The text has one line per 32 bytes: the address as eight upper-case hex digits, "0020", then the
// bytes as 64 upper-case hex digits. Address 0x1A0 starts "000001A0". A fixed seed gives the same
// image on every run, so a failure repeats.
QByteArray Random_Image_File(quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray text;
    for (int addr = kFirst; addr < kEnd; addr += 32) {
        QByteArray line(32, Qt::Uninitialized);
        for (char &c : line)
            c = char(rng.bounded(256));
        text += QByteArray::number(addr, 16).rightJustified(8, '0').toUpper() + "0020" + line.toHex().toUpper() + '\n';
    }
    return text;
}

// What each page may change: its own blocks, or its own bytes of the shared blocks. Inside them
// a store may repair what random bytes break (clamps, fallbacks, canonical records); outside
// them nothing may move.
QList<Memory_Block> Own_Ranges(Page_Id id, int index)
{
    using namespace Memory_Map;
    QList<Memory_Block> ranges;
    // Owned offsets are keyed by block address; each one becomes a one-byte range, so a page may
    // change exactly those bytes of a shared block.
    if (const Page_Kind *kind = Find_Page_Kind(id); kind && kind->Owned) {
        const Owned_Byte_Map owned = kind->Owned();
        for (auto it = owned.begin(); it != owned.end(); ++it)
            for (int offset : it.value())
                ranges << Memory_Block{it.key() + offset, 1};
    }
    // Channel pages own everything from the first channel record up to the start of the FM present
    // bitmap.
    const Memory_Block channels{Channel_Records_Default.Addr, FM_Radio_CH_Present_Bitmap.Addr - Channel_Records_Default.Addr};
    switch (id) {
    case Page_Id::Memory_Channel:
        ranges << channels << Channel_Zone_Flags << Channel_Scan_List_Flags;
        break;
    case Page_Id::Vfo_Channel:
    case Page_Id::Call_Channel: ranges << channels; break;
    case Page_Id::Option_Menu: ranges << Radio_Menu_Bitmap; break;
    case Page_Id::Dtmf: ranges << Dtmf_Block; break;
    case Page_Id::Two_Tone: ranges << Two_Tone_Block; break;
    case Page_Id::Five_Tone: ranges << Five_Tone_Block; break;
    case Page_Id::Aprs: ranges << Aprs_Block; break;
    case Page_Id::Fm_Radio: ranges << FM_Radio_CH_Records << FM_Radio_CH_Present_Bitmap; break;
    case Page_Id::Zone_Set: ranges << Zone_Name_Table << Band_Zone_Select_Block; break;
    case Page_Id::ScanList_Set: ranges << ScanList_Name_Table << Band_Scan_Select_Block; break;
    case Page_Id::Zone_Table:
        // A list page owns only its own slice: index 31 starts 31 × 2 × List_Slot_Count bytes into
        // the table.
        ranges << Memory_Block{Zone_CH_List_Table.Addr + index * 2 * List_Slot_Count, 2 * List_Slot_Count};
        break;
    case Page_Id::ScanList_Table:
        ranges << Memory_Block{Scan_CH_List_Table.Addr + index * 2 * List_Slot_Count, 2 * List_Slot_Count};
        break;
    case Page_Id::Scan_Edge_Set: ranges << Scan_Edge_Block; break;
    default: break;
    }
    return ranges;
}

// Ranges are half-open: End() itself is not owned.
bool Owned(const QList<Memory_Block> &ranges, int addr)
{
    for (const Memory_Block &r : ranges)
        if (addr >= r.Addr && addr < r.End())
            return true;
    return false;
}

QString Page_Name(Page_Id id, int index)
{
    // Step names holding "%1" get the index, so the two table pages are told apart.
    const QString name = QString::fromLatin1(Find_Page_Kind(id)->Step_Name);
    return name.contains(QLatin1String("%1")) ? name.arg(index) : name;
}

// The selectors of a shown page that show no item.
QStringList Empty_Selectors(QWidget *page, const QString &where)
{
    QStringList empty;
    for (QComboBox *box : page->findChildren<QComboBox *>())
        if (box->isVisible() && box->currentIndex() < 0)
            empty << where + QLatin1Char(' ') + box->objectName();
    return empty;
}
}  // namespace

class Tst_Every_Page : public QObject
{
    Q_OBJECT
private slots:
    void loadThenStoreKeepsTheImage();
    void defaultFileIsComplete_data();
    void defaultFileIsComplete();
};

void Tst_Every_Page::loadThenStoreKeepsTheImage()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString path = f.Folder.File("random.PF");
    // Seed 7 fixes the image, so any reported byte can be reproduced.
    QVERIFY(Main_Window_Fixture::Write(path, Random_Image_File(7)));

    int tried = 0;
    QStringList faults;
    for (int id = 0; id < int(Page_Id::Count); ++id) {
        const Page_Kind *kind = Find_Page_Kind(Page_Id(id));
        if (!kind)
            continue;
        const bool list = Page_Id(id) == Page_Id::Zone_Table || Page_Id(id) == Page_Id::ScanList_Table;
        // List pages run at index 0 and 31; every other page runs once.
        for (int index : list ? QList<int>{0, 31} : QList<int>{0}) {
            // Reloading the file before each page keeps one page's repairs out of the next page's
            // baseline.
            QVERIFY(w.Image()->Read_All_File_Data_To_Ram(path));
            const QByteArray before = Read_Bytes_From_Ram_File(w.Image(), kFirst, kEnd - kFirst);
            QWidget *page = w.Ensure_Page(Page_Id(id), index);
            QVERIFY2(page, qPrintable(Page_Name(Page_Id(id), index)));
            Hosted_Page *hosted = Hosted(page);
            QVERIFY(hosted);
            const QList<Memory_Block> own = Own_Ranges(Page_Id(id), index);
            // A load followed by a store with no edit in between.
            hosted->Host_Load(w.Image(), false);
            hosted->Set_Ram_Data_From_Windows(w.Image());
            const QByteArray once = Read_Bytes_From_Ram_File(w.Image(), kFirst, kEnd - kFirst);
            QCOMPARE(once.size(), before.size());
            // The break records only the first changed byte of each page, keeping the report
            // short.
            for (int i = 0; i < before.size(); ++i)
                if (before[i] != once[i] && !Owned(own, kFirst + i)) {
                    faults << QStringLiteral("%1 changed byte 0x%2 outside its own: %3 -> %4")
                                  .arg(Page_Name(Page_Id(id), index))
                                  .arg(kFirst + i, 0, 16)
                                  .arg(quint8(before[i]), 2, 16, QLatin1Char('0'))
                                  .arg(quint8(once[i]), 2, 16, QLatin1Char('0'));
                    break;
                }
            // What a first store repaired, a second load and store keep.
            hosted->Host_Load(w.Image(), false);
            hosted->Set_Ram_Data_From_Windows(w.Image());
            const QByteArray twice = Read_Bytes_From_Ram_File(w.Image(), kFirst, kEnd - kFirst);
            for (int i = 0; i < once.size(); ++i)
                if (once[i] != twice[i]) {
                    faults << QStringLiteral("%1 does not settle at byte 0x%2: %3 -> %4")
                                  .arg(Page_Name(Page_Id(id), index))
                                  .arg(kFirst + i, 0, 16)
                                  .arg(quint8(once[i]), 2, 16, QLatin1Char('0'))
                                  .arg(quint8(twice[i]), 2, 16, QLatin1Char('0'));
                    break;
                }
            ++tried;
        }
    }
    // Faults are gathered over all pages, so one run reports every page that failed.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Requires at least ten page runs, so an empty page table or a failing lookup cannot pass
    // without testing anything.
    QVERIFY(tried >= 10);
}

void Tst_Every_Page::defaultFileIsComplete_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("Chinese") << "CHINESE" << "Default_CN.PF";
    QTest::newRow("English") << "ENGLISH" << "Default_EN.PF";
}

void Tst_Every_Page::defaultFileIsComplete()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
    MainWindow &w = *f.Window;
    // The shipped file is copied into Data Files, so the save below writes over the copy and the
    // Default file stays as it was.
    const QString path = f.Folder.File("Data Files/") + file;
    QVERIFY(QFile::copy(f.Folder.File("Default/") + file, path));
    const QByteArray shipped = Main_Window_Fixture::Read(path);
    QVERIFY(w.Open_Data_File(path));
    // Opening the default file must raise no message.
    QVERIFY(f.Asker.Messages.isEmpty());
    w.show();

    QStringList empty;
    for (int id = 0; id < int(Page_Id::Count); ++id) {
        const Page_Kind *kind = Find_Page_Kind(Page_Id(id));
        if (!kind)
            continue;
        const bool list = Page_Id(id) == Page_Id::Zone_Table || Page_Id(id) == Page_Id::ScanList_Table;
        for (int index = 0; index < (list ? kList_Page_Count : 1); ++index) {
            QWidget *page = w.Ensure_Page(Page_Id(id), index);
            QVERIFY2(page, qPrintable(Page_Name(Page_Id(id), index)));
            // Stacked pages are made current; the others are shown as windows of their own and
            // hidden again afterwards.
            if (kind->In_Stack)
                w.Form()->stackedWidget->setCurrentWidget(page);
            else
                page->show();
            QCoreApplication::processEvents();
            if (Page_Id(id) == Page_Id::Aprs) {
                // The APRS page is checked once for each of the children 0..3 passed to Shown.
                for (int child = 0; child < 4; ++child) {
                    kind->Shown(page, QString(), child);
                    QCoreApplication::processEvents();
                    empty << Empty_Selectors(page, Page_Name(Page_Id(id), index) + QLatin1Char('/') + QString::number(child));
                }
            } else {
                empty << Empty_Selectors(page, Page_Name(Page_Id(id), index));
            }
            if (!kind->In_Stack)
                page->hide();
        }
    }
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char('\n'))));

    // Nothing to ask on quitting, and a save gives the file back as it was shipped.
    QVERIFY(!w.Working_Data_Changed());
    // The slot is invoked by name. The test then expects no file caption from the asker and reads
    // the file at path back as what was saved.
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    QCOMPARE(f.Asker.File_Captions.size(), 0);
    const QByteArray saved = Main_Window_Fixture::Read(path);
    const QList<QByteArray> before = shipped.split('\n');
    const QList<QByteArray> after = saved.split('\n');
    // Comparing line by line lets a difference be reported by the line's eight-digit address.
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
        if (before.at(i) != after.at(i))
            changed << QString::fromLatin1(before.at(i).left(8));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("lines changed at ") + changed.join(QLatin1Char(' '))));
}

QTEST_MAIN(Tst_Every_Page)
#include "tst_every_page.moc"
