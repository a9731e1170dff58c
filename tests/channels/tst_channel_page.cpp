// The channel pages against a real image: construction per mode, load and store, typed edits,
// dependent cells, combo-box commits and zone/scan-list membership.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include "image/Memory_Map.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/Membership_Editor.h"
#include "image/Data_File_Read_Write.h"
#include "image/Sys_Config.h"
#include "tests/common/Drawn_Texts.h"
#include "tests/common/Test_Run_Folder.h"

namespace C = Channel_Column;

namespace {
// One emitted membership change: zone tells the zone signal from the scan-list one, remove marks a
// removal, and list and channel are the signal's last two arguments.
struct Change
{
    bool zone;
    bool remove;
    int list;
    int channel;
    // Lets QCOMPARE check whole QList<Change> values in one step and print where they differ.
    bool operator==(const Change &o) const
    {
        return zone == o.zone && remove == o.remove && list == o.list && channel == o.channel;
    }
};

// Records every membership change and display notice a page emits.
struct Change_Recorder
{
    // Kept in emission order, so tests can check the order of several changes, such as the
    // ascending list order after one bitmap update.
    QList<Change> Changes;
    // Each pair is (list, channel) from the one-display-update signals, which the page sends when
    // a shown cell of a channel changes.
    QList<QPair<int, int>> Zone_Notices, Scan_Notices;
    // The page is also the context object of each connection, so the lambdas are dropped with the
    // page; the leading int& argument is ignored here.
    explicit Change_Recorder(CHANNEL_INFO_FORM &page)
    {
        QObject::connect(&page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, &page,
                         [this](int &, bool del, int list, int ch) { Changes << Change{true, del, list, ch}; });
        QObject::connect(&page, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, &page,
                         [this](int &, bool del, int list, int ch) { Changes << Change{false, del, list, ch}; });
        QObject::connect(&page, &CHANNEL_INFO_FORM::Zone_CH_List_Update_One_Display_Signal, &page,
                         [this](int &, int list, int ch) { Zone_Notices << qMakePair(list, ch); });
        QObject::connect(&page, &CHANNEL_INFO_FORM::Scan_CH_List_Update_One_Display_Signal, &page,
                         [this](int &, int list, int ch) { Scan_Notices << qMakePair(list, ch); });
    }
};

// Every list column of the channel pages, with the tone encode type (1 CTCSS, 2 DCS), tone
// decode type (1 CTCSS, 2 DCS) and signalling (1 DTMF, 2 2-TONE) that let its list open.
using Cell_List_Case = std::tuple<const char *, int, int, int, int>;
// Each tuple is name, column, tone encode type, tone decode type and signalling; most rows use 1,
// 2, 1 so both tone sides and DTMF are on, and "encode DCS", "decode CTCSS" and "2TONE" change one
// value to reach that column's other list.
QList<Cell_List_Case> Cell_List_Cases()
{
    return {
        {"offset mode", C::Offset_Mode, 1, 2, 1},       {"talkaround", C::Talkaround, 1, 2, 1},
        {"step", C::Step, 1, 2, 1},                     {"mode", C::Mode, 1, 2, 1},
        {"power", C::Power, 1, 2, 1},                   {"rx only", C::Rx_Only, 1, 2, 1},
        {"busy lockout", C::Busy_Lockout, 1, 2, 1},     {"scan mark", C::Scan_Mark, 1, 2, 1},
        {"scrambler", C::Scrambler, 1, 2, 1},           {"squelch", C::Squelch, 1, 2, 1},
        {"encode type", C::Tone_Encode_Type, 1, 2, 1},  {"decode type", C::Tone_Decode_Type, 1, 2, 1},
        {"encode CTCSS", C::Encode_Tone, 1, 2, 1},      {"encode DCS", C::Encode_Tone, 2, 2, 1},
        {"decode CTCSS", C::Decode_Tone, 1, 1, 1},      {"decode DCS", C::Decode_Tone, 1, 2, 1},
        {"DCS polarity", C::Dcs_Polarity, 1, 2, 1},     {"signalling", C::Signalling, 1, 2, 1},
        {"PTT ID", C::Ptt_Id, 1, 2, 1},                 {"2TONE", C::Two_Tone, 1, 2, 2},
        {"APRS", C::Aprs_Rx, 1, 2, 1},
    };
}

// A private run folder with the default data file loaded as the image.
struct Image_Fixture
{
    // Declared before Image, so it is built before the image and destroyed after it.
    Test_Run_Folder Folder;
    // Every address passed to Write and Read below is a byte address into this image's RAM copy.
    DATA_FILE_READ_WRITE Image{QStringLiteral("TempFile.Dat")};
    Image_Fixture()
    {
        QFile::copy(QStringLiteral("Default/Default_EN.PF"), QStringLiteral("TempFile.Dat"));
        // The image is read from the copy, so writes made by a test never reach the default file.
        Image.Read_All_File_Data_To_Ram(QStringLiteral("TempFile.Dat"));
        // Zones and scan lists without names (the default file names them in its language).
        for (const Memory_Block &names : {Memory_Map::Zone_Name_Table, Memory_Map::ScanList_Name_Table})
            Write(names.Addr, QString(2 * names.Len, QLatin1Char('0')));
    }
    // Returns count bytes as uppercase hex, two digits per byte, matching the record strings that
    // tests compare against.
    QString Read(int addr, int count) { return Read_String_From_Ram_File(&Image, addr, count); }
    // Fills a zone's 128 slots with channels 0 to 127.
    void Fill_Zone(int zone)
    {
        QString members;
        // Each slot takes four hex digits, so k = 10 gives "000A"; 128 slots of two bytes make one
        // zone's 256 bytes, which is why zone N starts at N * 256.
        for (int k = 0; k < 128; ++k)
            members += QStringLiteral("%1").arg(k, 4, 16, QLatin1Char('0')).toUpper();
        Write(Memory_Map::Zone_CH_List_Table.Addr + zone * 256, members);
    }
    void Write(int addr, const QString &hex) { QVERIFY(Image.Write_String_To_Ram_File(addr, hex)); }
};

// Loads the page (in English when asked), shows it and fills `row` with a channel whose squelch,
// tone types and signalling (Cell_List_Cases) let the list of a column open.
bool Show_Tone_Row(CHANNEL_INFO_FORM &page, Image_Fixture &f, bool english, int row, int encode, int decode,
                   int signalling)
{
    // The translator is loaded in both languages, so a missing English.qm fails the Chinese rows
    // too.
    QTranslator translator;
    if (!translator.load(QStringLiteral("Config/English.qm")))
        return false;
    if (english)
        QCoreApplication::installTranslator(&translator);
    page.Set_Windows_Data_From_SP_Read(&f.Image, true);
    QCoreApplication::removeTranslator(&translator);
    page.resize(1000, 500);
    page.show();
    // The drop-down lists are measured as drawn, which needs an exposed window.
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    QTableWidget *t = page.Table();
    // A frequency makes the row a present channel, so the other cells below take effect.
    t->item(row, C::Rx)->setText(QStringLiteral("146.520000"));
    // Entry 3 of the squelch list lets both tone sides and the signalling columns open.
    t->item(row, C::Squelch)->setText(page.Squelch_Type_List.at(3));  // tones and signalling
    t->item(row, C::Signalling)->setText(page.Optional_Signal_List.at(signalling));
    t->item(row, C::Tone_Encode_Type)->setText(page.Tone_Encode_Type_List.at(encode));
    t->item(row, C::Tone_Decode_Type)->setText(page.Tone_Decode_Type_List.at(decode));
    return true;
}

// Channel 2: 438.5 MHz minus 5 MHz, name "Rpt", DCS 023 encode, in zones 0 and 9, scan list 1.
const QString Channel_2_Record = QStringLiteral("1A22FAA0" "19D6AF60" "527074") + QString(42, '0')
                               + QStringLiteral("004C4B40" "21" "10" "44" "00" "00" "00" "00" "00" "00" "00" "00" "FF");
}

class Tst_Channel_Page : public QObject
{
    Q_OBJECT
private slots:
    // Rows per mode: memory pages have 1000 rows, VFO and CALL pages two each; hidden lists the
    // columns that mode must hide.
    void pagesPerMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("memory") << 0 << 1000 << "|存储信道|" << QList<int>{C::Compander};
        QTest::newRow("vfo") << 1 << 2 << "|VFO信道|"
                             << QList<int>{C::Name, C::Scan_Mark, C::Compander, C::Zones, C::Scan_Lists};
        QTest::newRow("call") << 2 << 2 << "|CALL信道|"
                              << QList<int>{C::Scan_Mark, C::Compander, C::Zones, C::Scan_Lists};
    }
    // Checks what the constructor alone builds for each mode, before any image is loaded.
    void pagesPerMode()
    {
        QFETCH(int, mode);
        QFETCH(int, rows);
        QFETCH(QString, title);
        QFETCH(QList<int>, hidden);
        Test_Run_Folder folder;
        // Qt's name-based slot connection warns with this text when a slot matches no signal; such
        // a warning now fails the test.
        QTest::failOnWarning(QRegularExpression("No matching signal"));  // built without noise
        CHANNEL_INFO_FORM page(nullptr, mode);
        QTableWidget *table = page.Table();
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), 26);
        QCOMPARE(page.findChild<QLabel *>("label")->text(), title);
        for (int c = 0; c < 26; ++c)
            QCOMPARE(table->isColumnHidden(c), hidden.contains(c));
        // Mode and Step are shown at visual positions 6 and 7 while their logical column numbers
        // stay the same.
        QCOMPARE(table->horizontalHeader()->visualIndex(C::Mode), 6);
        QCOMPARE(table->horizontalHeader()->visualIndex(C::Step), 7);
        // The header text is padded with 21 spaces on each side of the title, which widens the
        // Zones column.
        QCOMPARE(table->horizontalHeaderItem(C::Zones)->text(), QString(21, ' ') + "区域" + QString(21, ' '));
        // The last logical column, 25, has an item on the last row even though nothing was loaded.
        QVERIFY(table->item(rows - 1, 25)->text().isEmpty());
        if (mode == 1)
            QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("VFO 1"));

        // With both flags false the APRS and scrambler columns are hidden.
        page.Apply_Function_Flags(false, false);
        QVERIFY(table->isColumnHidden(C::Aprs_Rx));
        QVERIFY(table->isColumnHidden(C::Scrambler));
    }

    // The scroll handler swaps the plain row numbers in the vertical header for labels with the
    // channel number and its RX frequency, and back.
    void scrollingLabelsShowTheFrequency()
    {
        Image_Fixture f;
        // Bit 7 of byte 0 marks channel 7 present; bits run from the lowest, channel n being bit n
        // % 8 of byte n / 8.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "80");
        f.Write(Memory_Map::Channel_Records_Default.Addr + 7 * 48, Channel_2_Record);
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        // Any value other than 0 switches to the labelled form; row 8 has no channel, so its label
        // has an empty frequency.
        page.HorizontalScrollBar_Value_Changed(1);
        QCOMPARE(page.Table()->verticalHeaderItem(7)->text(), QStringLiteral("[007] : 438.500000 "));
        QCOMPARE(page.Table()->verticalHeaderItem(8)->text(), QStringLiteral("[008] :  "));
        page.HorizontalScrollBar_Value_Changed(0);
        QCOMPARE(page.Table()->verticalHeaderItem(7)->text(), QStringLiteral("7"));
    }

    // Loads one channel with zone and scan-list flags and checks each decoded cell and label.
    void loadDecodesChannelsAndMemberships()
    {
        Image_Fixture f;
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "04");                        // channel 2 present
        f.Write(Memory_Map::Channel_Records_Default.Addr + 2 * 48, Channel_2_Record);
        // Record 3 holds full data but its present bit is clear, so the page shows row 3 empty.
        f.Write(Memory_Map::Channel_Records_Default.Addr + 3 * 48, Channel_2_Record);    // record without its present bit
        // Scan marks take two bits per channel, four channels per byte: DF leaves channel 2's bits
        // 4 and 5 at 01 and the others at 11.
        f.Write(Memory_Map::Channel_Scan_Mark_Table.Addr, "DF");                        // channel 2 scan mark 1 (skip)
        // Each channel has four bytes of zone flags at channel * 4, and a cleared bit means
        // membership: FE clears bit 0 and FD clears bit 9, giving zones 0 and 9.
        f.Write(Memory_Map::Channel_Zone_Flags.Addr + 8, "FEFDFFFF");
        // The scan-list block uses the same layout; FD clears bit 1, giving scan list 1.
        f.Write(Memory_Map::Channel_Scan_List_Flags.Addr + 8, "FDFFFFFF");
        f.Write(Memory_Map::Zone_Name_Table.Addr + 24 * 9, "5A6F6E652039");     // zone 9 named "Zone 9"
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        QCOMPARE(page.Get_Cell_Text(2, C::Rx), QStringLiteral("438.500000"));
        QCOMPARE(page.Get_Cell_Text(2, C::Name), QStringLiteral("Rpt"));
        QCOMPARE(page.Get_Cell_Text(2, C::Offset_Mode), QStringLiteral("负差频"));
        QCOMPARE(page.Get_Cell_Text(2, C::Tone_Encode_Type), QStringLiteral("数字"));
        QCOMPARE(page.Get_Cell_Text(2, C::Encode_Tone), QStringLiteral("023"));
        QCOMPARE(page.Get_Cell_Text(2, C::Scan_Mark), QStringLiteral("跳过"));
        QCOMPARE(page.Get_Cell_Text(2, C::Zones), QStringLiteral("0,9,"));
        QCOMPARE(page.Get_Cell_Text(2, C::Scan_Lists), QStringLiteral("1,"));
        QCOMPARE(page.Get_Cell_Text(3, C::Rx), QString());
        // Alpha 80 marks a cell that the row's other settings leave inactive, here TX while the
        // offset mode sets it; 255 marks an active cell.
        QCOMPARE(page.Table()->item(2, C::Tx)->foreground().color().alpha(), 80);
        // A zone with a name shows it; zone 2 has none and gets the page's default text.
        QCOMPARE(page.Get_List_Label(9, true), QStringLiteral("[9] : Zone 9"));
        QCOMPARE(page.Get_List_Label(2, true), QStringLiteral("[2] : 区域2"));
        // Index 32 lies past the 32 lists a four-byte flag word holds, and the result is empty.
        QCOMPARE(page.Get_List_Name(32, false), QString());
        QVERIFY(page.Is_Channel_Present(2));
        QVERIFY(!page.Is_Channel_Present(3));
    }

    // Whatever the image holds, a load followed by a store without edits changes no byte.
    void loadThenStoreIsByteExact()
    {
        Image_Fixture f;
        // A fixed seed gives the same image on every run, so a failure can be repeated.
        QRandomGenerator random(37);
        auto randomHex = [&](int bytes) {
            QString hex;
            for (int i = 0; i < bytes; ++i)
                hex += QStringLiteral("%1").arg(random.bounded(256), 2, 16, QLatin1Char('0')).toUpper();
            return hex;
        };
        // 1004 records of 48 bytes: 1000 memory rows, then 1000 and 1001 for VFO and 1002 and 1003
        // for CALL.
        f.Write(Memory_Map::Channel_Records_Default.Addr, randomHex(1004 * 48));
        // Covers the 128-byte present bitmap and the 256 bytes after it.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, randomHex(128 + 256));
        // 4000 bytes are the four zone-flag bytes of each of the 1000 memory channels.
        f.Write(Memory_Map::Channel_Zone_Flags.Addr, randomHex(4000));
        f.Write(Memory_Map::Zone_CH_List_Table.Addr, randomHex(64));
        // Taken after all random writes, so the comparison below sees only what the loads and
        // stores change.
        const QString before = f.Image.Ram_Data;
        // Each mode loads and stores on its own page; a store that rewrote any byte it did not
        // decode, or another page's records, would show as a difference.
        for (int mode : {0, 1, 2}) {
            CHANNEL_INFO_FORM page(nullptr, mode);
            page.Set_Windows_Data_From_SP_Read(&f.Image, false);
            page.Set_Ram_Data_From_Windows(&f.Image);
        }
        QVERIFY(f.Image.Ram_Data == before);
    }

    // Typing a frequency into an empty memory row writes a default record at once, sets the
    // present bit and clears zone flags left from an earlier channel.
    void typingIntoAnEmptyRowCreatesAChannel()
    {
        Image_Fixture f;
        // Channel 7 has no present bit, yet its flag word has bit 2 cleared.
        f.Write(Memory_Map::Channel_Zone_Flags.Addr + 7 * 4, "FBFFFFFF");  // stale zone 2 flag of the empty channel
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        Change_Recorder recorder(page);
        // A memory page writes straight to the loaded image on each cell change, as the reads
        // below show.
        page.Table()->item(7, C::Rx)->setText(QStringLiteral("145.5"));

        // Both frequencies are 08AC2760, 145500000 Hz; the name bytes read "CH-007"; the offset
        // 000927C0 is 600000 Hz, which the offset steps below use.
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 7 * 48, 48),
                 QStringLiteral("08AC2760" "08AC2760" "43482D303037") + QString(36, '0')
                     + QStringLiteral("000927C0" "20" "10" "000000000000000000" "FF"));
        QCOMPARE(f.Read(Memory_Map::Channel_Present_Bitmap.Addr, 1), QStringLiteral("80"));
        // Creating the channel clears the stale flag and emits one removal for zone 2.
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 7 * 4, 4), QStringLiteral("FFFFFFFF"));
        QCOMPARE(recorder.Changes, (QList<Change>{{true, true, 2, 7}}));
        QCOMPARE(page.Get_Cell_Text(7, C::Name), QStringLiteral("CH-007"));
        QCOMPARE(page.Get_Cell_Text(7, C::Power), QStringLiteral("高功"));
        QCOMPARE(page.Get_Cell_Text(7, C::Zones), QStringLiteral("无"));
        QCOMPARE(page.Table()->item(7, C::Tx)->foreground().color().alpha(), 80);
        QCOMPARE(page.Table()->item(7, C::Signalling)->foreground().color().alpha(), 255);

        // The offset mode now decides the TX frequency on every RX change.
        page.Table()->item(7, C::Offset_Mode)->setText(QStringLiteral("负差频"));
        // 145.5 minus the 0.6 MHz default offset gives 144.9.
        QCOMPARE(page.Get_Cell_Text(7, C::Tx), QStringLiteral("144.900000"));
        page.Table()->item(7, C::Rx)->setText(QStringLiteral("146"));
        // The TX follows a new RX while the mode is negative: 146 - 0.6 = 145.4.
        QCOMPARE(page.Get_Cell_Text(7, C::Tx), QStringLiteral("145.400000"));
        page.Table()->item(7, C::Offset_Mode)->setText(QStringLiteral("收发分离"));
        page.Table()->item(7, C::Rx)->setText(QStringLiteral("147"));
        // In split mode the RX no longer drives the TX, so it keeps 145.4 and turns editable.
        QCOMPARE(page.Get_Cell_Text(7, C::Tx), QStringLiteral("145.400000"));
        QCOMPARE(page.Table()->item(7, C::Tx)->foreground().color().alpha(), 255);
        page.Table()->item(7, C::Tx)->setText(QStringLiteral("300"));
        // The page turns a typed 300 into 400.000000; bytes 4 to 7 of the record are 17D78400,
        // 400000000 Hz.
        QCOMPARE(page.Get_Cell_Text(7, C::Tx), QStringLiteral("400.000000"));
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 7 * 48 + 4, 4), QStringLiteral("17D78400"));
    }

    void vfoAndCallRowsShowTheirRecords()
    {
        Image_Fixture f;
        // Byte 125 holds bits 1000 to 1007: 05 sets bits 0 and 2, records 1000 and 1002.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr + 125, "05");  // records 1000 (VFO 0) and 1002 (CALL 0)
        f.Write(Memory_Map::Channel_Records_Default.Addr + 1000 * 48, Channel_2_Record);
        // Only the first eight hex digits change, giving the CALL record an RX of 145.5 MHz.
        f.Write(Memory_Map::Channel_Records_Default.Addr + 1002 * 48, QString(Channel_2_Record).replace(0, 8, "08AC2760"));
        f.Write(Memory_Map::Channel_Records_Default.Addr + 1001 * 48, Channel_2_Record);  // no present bit: shown empty
        CHANNEL_INFO_FORM vfo(nullptr, 1), call(nullptr, 2);
        vfo.Set_Windows_Data_From_SP_Read(&f.Image, true);
        call.Set_Windows_Data_From_SP_Read(&f.Image, true);
        QCOMPARE(vfo.Get_Cell_Text(0, C::Rx), QStringLiteral("438.500000"));
        QCOMPARE(vfo.Get_Cell_Text(1, C::Rx), QString());
        QCOMPARE(call.Get_Cell_Text(0, C::Rx), QStringLiteral("145.500000"));
        // The CALL page leaves the scan mark column empty even when the record is present.
        QCOMPARE(call.Get_Cell_Text(0, C::Scan_Mark), QString());  // memory-only columns stay empty
    }

    // Unlike memory rows, VFO and CALL rows write nothing on an edit; only the store writes their
    // record and present bit.
    void vfoAndCallRowsWaitForTheStore()
    {
        Image_Fixture f;
        for (int mode : {1, 2}) {
            CHANNEL_INFO_FORM page(nullptr, mode);
            page.Set_Windows_Data_From_SP_Read(&f.Image, true);
            const QString before = f.Image.Ram_Data;
            page.Table()->item(1, C::Rx)->setText(QStringLiteral("145.5"));
            // A new CALL row gets a default name like CALL-1; the VFO page hides the name column
            // and leaves it empty.
            QCOMPARE(page.Get_Cell_Text(1, C::Name), mode == 2 ? QStringLiteral("CALL-1") : QString());
            QVERIFY(f.Image.Ram_Data == before);  // nothing written before the store, no flags
            page.Set_Ram_Data_From_Windows(&f.Image);
            // Row 1 maps to record 1001 on the VFO page and 1003 on the CALL page.
            const int record = mode == 1 ? 1001 : 1003;
            QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + record * 48, 4), QStringLiteral("08AC2760"));
            // The store marks the record present, beside the bits of the pages stored before.
            QString present(256, '0');
            // Record 1001 is bit 1 of byte 125 (02); the CALL store adds bit 3 for 1003 next to
            // the VFO's bit 1, giving 0A.
            present.replace(2 * 125, 2, mode == 1 ? QStringLiteral("02") : QStringLiteral("0A"));
            QCOMPARE(f.Read(Memory_Map::Channel_Present_Bitmap.Addr, 128), present);
        }
    }

    // Typed names are cut to fit inside their own record and stripped of control characters before
    // they are stored.
    void nameIsCutToTheRecordsField()
    {
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        page.Table()->item(0, C::Rx)->setText(QStringLiteral("145.5"));
        // Nine CJK characters come back as eight.
        page.Table()->item(0, C::Name)->setText(QString(9, QChar(0x4E2D)));
        QCOMPARE(page.Get_Cell_Text(0, C::Name), QString(8, QChar(0x4E2D)));
        // Record 1 starts 48 bytes in; its first bytes still hold the default file's FF, so the
        // cut name stayed inside record 0.
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 48, 4), QStringLiteral("FFFFFFFF"));  // the next record is untouched
        // A pasted name loses its control characters before it is cut and stored.
        page.Table()->item(0, C::Name)->setText(QStringLiteral("Line\none\tTWO\r"));
        QCOMPARE(page.Get_Cell_Text(0, C::Name), QStringLiteral("LineoneTWO"));
        // The name starts at byte 8 of the record; the ten ASCII bytes are followed by a zero
        // byte.
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 8, 11), QString::fromLatin1(QByteArray("LineoneTWO").toHex().toUpper()) + "00");
        // The page's hex copy of all records keeps its size, two digits for each of the 1004 * 48
        // bytes.
        QCOMPARE(page.Channel_Records_Hex.size(), 2 * 1004 * 48);
    }

    // Each setting switches dependent cells on or off (alpha 255 or 80) and fills a default value
    // when a type is chosen.
    void dependentCells()
    {
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        QTableWidget *t = page.Table();
        t->item(4, C::Rx)->setText(QStringLiteral("145.5"));
        auto alpha = [&](int c) { return t->item(4, c)->foreground().color().alpha(); };

        // This squelch turns on the encode type cell, but the tone cell stays off until a type is
        // set.
        t->item(4, C::Squelch)->setText(QStringLiteral("数模亚音"));
        QCOMPARE(alpha(C::Tone_Encode_Type), 255);
        QCOMPARE(alpha(C::Encode_Tone), 80);  // encode type still off
        t->item(4, C::Tone_Encode_Type)->setText(QStringLiteral("数字"));
        // Choosing digital fills the first DCS code, 023, and turns on the DCS polarity.
        QCOMPARE(page.Get_Cell_Text(4, C::Encode_Tone), QStringLiteral("023"));
        QCOMPARE(alpha(C::Encode_Tone), 255);
        QCOMPARE(alpha(C::Dcs_Polarity), 255);
        t->item(4, C::Tone_Decode_Type)->setText(QStringLiteral("模拟"));
        QCOMPARE(page.Get_Cell_Text(4, C::Decode_Tone), QStringLiteral("67.0"));
        // Polarity stays on because one side is still digital.
        QCOMPARE(alpha(C::Dcs_Polarity), 255);  // the encode side is digital
        t->item(4, C::Tone_Encode_Type)->setText(QStringLiteral("关闭"));
        // Switching encode off sets the tone to the first CTCSS value, 67.0, and greys the tone
        // and polarity cells.
        QCOMPARE(page.Get_Cell_Text(4, C::Encode_Tone), QStringLiteral("67.0"));
        QCOMPARE(alpha(C::Encode_Tone), 80);
        QCOMPARE(alpha(C::Dcs_Polarity), 80);
        t->item(4, C::Signalling)->setText(QStringLiteral("2-TONE"));
        // 2-TONE and PTT ID stay off under this squelch, whatever signalling is chosen.
        QCOMPARE(alpha(C::Two_Tone), 80);
        QCOMPARE(alpha(C::Ptt_Id), 80);
        t->item(4, C::Squelch)->setText(QStringLiteral("亚音或信令"));
        QCOMPARE(alpha(C::Two_Tone), 255);
        t->item(4, C::Signalling)->setText(QStringLiteral("DTMF"));
        // Under this squelch the signalling choice decides which of 2TONE and PTT ID turns on.
        QCOMPARE(alpha(C::Ptt_Id), 255);
        t->item(4, C::Offset)->setText(QStringLiteral("0.0044"));
        // The page turns an offset of 4.4 kHz into 5 kHz.
        QCOMPARE(page.Get_Cell_Text(4, C::Offset), QStringLiteral("0.005000"));
        // 38: squelch 4 << 2 | encode type 0; 39: decode type 1
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 4 * 48 + 38, 2), QStringLiteral("1001"));
    }

    // Combo editors open only where the row allows, commit on activation and close, and follow
    // mode rules for the step.
    void comboEditors()
    {
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        QTableWidget *t = page.Table();
        // A new channel starts with carrier squelch, which keeps every tone-related editor shut.
        t->item(5, C::Rx)->setText(QStringLiteral("118.0"));

        // Squelch "carrier": the tone and 2TONE editors stay closed.
        for (int c : {C::Tone_Encode_Type, C::Tone_Decode_Type, C::Encode_Tone, C::Decode_Tone, C::Dcs_Polarity,
                      C::Two_Tone, C::Ptt_Id}) {
            page.Open_Column_Editor(5, c);
            // The column number is printed so a failure names the column whose editor opened.
            QVERIFY2(!t->cellWidget(5, c), qPrintable(QString::number(c)));
        }
        page.Open_Column_Editor(5, C::Step);
        auto *combo = qobject_cast<QComboBox *>(t->cellWidget(5, C::Step));
        QVERIFY(combo);
        // The FM list has 11 steps; the 8.33k step belongs to AM.
        QCOMPARE(combo->count(), 11);  // FM: no 8.33k
        QCOMPARE(combo->currentText(), QStringLiteral("5k"));
        emit combo->activated(0);
        // Activating an entry commits it and removes the editor widget.
        QVERIFY(!t->cellWidget(5, C::Step));

        // AM with 8.33k, then back to FM: the step becomes 25k and the record follows.
        t->item(5, C::Mode)->setText(QStringLiteral("AM"));
        t->item(5, C::Step)->setText(QStringLiteral("8.33k"));
        page.Open_Column_Editor(5, C::Mode);
        combo = qobject_cast<QComboBox *>(t->cellWidget(5, C::Mode));
        QVERIFY(combo);
        combo->setCurrentIndex(0);
        // Index 0 is FM; because 8.33k is not valid under FM, the step becomes 25k.
        emit combo->activated(0);
        QCOMPARE(page.Get_Cell_Text(5, C::Mode), QStringLiteral("FM"));
        QCOMPARE(page.Get_Cell_Text(5, C::Step), QStringLiteral("25k"));
        // Bytes 36 and 37 of record 5 now read 9010, with 25k step and high power.
        QCOMPARE(f.Read(Memory_Map::Channel_Records_Default.Addr + 5 * 48 + 36, 2), QStringLiteral("9010"));  // step 25k, power still high

        // Moving to another row commits an open editor as it shows.
        page.Open_Column_Editor(5, C::Power);
        combo = qobject_cast<QComboBox *>(t->cellWidget(5, C::Power));
        combo->setCurrentIndex(0);
        // Changing the current row commits the open power editor without an activation.
        t->setCurrentCell(6, 0);
        QCOMPARE(page.Get_Cell_Text(5, C::Power), QStringLiteral("低功"));
        // The new current row's cell at column 3 gets the 223 grey background.
        QCOMPARE(t->item(6, 3)->background().color(), QColor(223, 223, 223));
    }

    void doubleClickOnAnEmptyRowEditsItsRx()
    {
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The slot is private, so it is called by name; the double-click lands on Name in empty
        // row 3.
        QMetaObject::invokeMethod(&page, "on_tableWidget_cellDoubleClicked", Q_ARG(int, 3), Q_ARG(int, C::Name));
        // On an empty row the editor opens on RX, not on the clicked cell.
        QVERIFY(qobject_cast<QLineEdit *>(page.Table()->indexWidget(page.Table()->model()->index(3, C::Rx))));
        QVERIFY(!page.Table()->cellWidget(3, C::Name));
    }

    // Sets a channel's whole zone or scan-list bitmap and checks the flag words, the member counts
    // and the order of signals.
    void membershipFromThisPage()
    {
        Image_Fixture f;
        // FF07 marks channels 0 to 10 present.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "FF07");
        // Zone 5 gets all 128 slots filled, so it counts as full.
        f.Fill_Zone(5);
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        Change_Recorder recorder(page);

        // Bit 3 of the mask means zone 3; channel 10's flag word starts at byte 40, and F7 clears
        // bit 3.
        page.Encoder_Update_One_Channel_Zone_Set_Flag(10, 1 << 3, false);
        QCOMPARE(recorder.Changes, (QList<Change>{{true, false, 3, 10}}));
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 40, 4), QStringLiteral("F7FFFFFF"));
        QCOMPARE(page.Zone_Member_Counts.at(3), 1);
        // 0x201 holds zones 0 and 9: zone 3 leaves, 0 and 9 join; FE and FD clear bit 0 and bit 9.
        page.Encoder_Update_One_Channel_Zone_Set_Flag(10, 0x201, false);
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 40, 4), QStringLiteral("FEFDFFFF"));
        QCOMPARE(recorder.Changes.size(), 4);  // +0, +9, -3 in ascending list order
        QCOMPARE(recorder.Changes.at(1), (Change{true, false, 0, 10}));
        QCOMPARE(recorder.Changes.at(3), (Change{true, false, 9, 10}));

        // The same bitmap again: no signal, the block is still written.
        recorder.Changes.clear();
        // Only the image is reset; the page's own copy of channel 10 still holds 0x201.
        f.Write(Memory_Map::Channel_Zone_Flags.Addr + 40, "FFFFFFFF");
        // The page compares against its own copy, finds no change and emits nothing, yet still
        // writes its copy back over the reset word.
        page.Encoder_Update_One_Channel_Zone_Set_Flag(10, 0x201, false);
        QVERIFY(recorder.Changes.isEmpty());
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 40, 4), QStringLiteral("FEFDFFFF"));

        // A full zone takes no more channels: no flag, no signal, no count change.
        page.Encoder_Update_One_Channel_Zone_Set_Flag(8, (1 << 5) | (1 << 1), false);
        QCOMPARE(recorder.Changes, (QList<Change>{{true, false, 1, 8}}));
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 32, 4), QStringLiteral("FDFFFFFF"));
        QCOMPARE(page.Zone_Member_Counts.at(5), 128);

        // Scan lists work the same on their own block.
        page.Encoder_Update_One_Channel_ScanList_Set_Flag(0, 1 << 31, false);
        QCOMPARE(f.Read(Memory_Map::Channel_Scan_List_Flags.Addr, 4), QStringLiteral("FFFFFF7F"));
        QCOMPARE(recorder.Changes.last(), (Change{false, false, 31, 0}));
    }

    // Drives the zones delegate by hand and checks that each commit writes flags and emits one
    // change per list toggled.
    void membershipEditorCommitsEachToggle()
    {
        Image_Fixture f;
        // 0004 sets bit 2 of byte 1, channel 10.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "0004");
        f.Write(Memory_Map::Channel_Records_Default.Addr + 10 * 48, Channel_2_Record);
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        Change_Recorder recorder(page);
        // Opening the editor installs the multi-select delegate for the zones column and builds
        // the zone labels.
        page.Open_Membership_Editor(10, true);
        QTableWidget *t = page.Table();
        auto *delegate = qobject_cast<MultiSelectDelegate *>(t->itemDelegateForColumn(C::Zones));
        QVERIFY(delegate);
        QCOMPARE(page.Zone_Labels.at(3), QStringLiteral("[3] : 区域3"));

        MultiSelectList list(page.Zone_Labels, nullptr);
        const QModelIndex cell = t->model()->index(10, C::Zones);
        delegate->setEditorData(&list, cell);
        QVERIFY(list.checkedTexts().isEmpty());
        list.item(0)->setCheckState(Qt::Checked);
        list.item(3)->setCheckState(Qt::Checked);
        delegate->setModelData(&list, t->model(), cell);
        // The cell's UserRole holds the mask of checked zones: zones 0 and 3 give 1 + 8 = 9.
        QCOMPARE(cell.data(Qt::UserRole).toInt(), 9);
        QCOMPARE(page.Get_Cell_Text(10, C::Zones), QStringLiteral("0,3,"));
        // The delegate defers the flag update, so signals arrive on a later event-loop turn; QTRY
        // waits for them.
        QVERIFY(recorder.Changes.isEmpty());  // the flags follow one event-loop turn later
        QTRY_COMPARE(recorder.Changes.size(), 2);
        // F6 clears bits 0 and 3 of channel 10's flag word.
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 40, 4), QStringLiteral("F6FFFFFF"));

        list.item(0)->setCheckState(Qt::Unchecked);
        list.item(3)->setCheckState(Qt::Unchecked);
        delegate->setModelData(&list, t->model(), cell);
        // With no zone checked the cell shows 无 and the flags return to FF.
        QCOMPARE(page.Get_Cell_Text(10, C::Zones), QStringLiteral("无"));
        QTRY_COMPARE(recorder.Changes.size(), 4);
        QCOMPARE(recorder.Changes.at(3), (Change{true, true, 3, 10}));
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 40, 4), QStringLiteral("FFFFFFFF"));
        delegate->setModelData(&list, t->model(), cell);  // nothing changed: nothing emitted
        QTest::qWait(10);
        QCOMPARE(recorder.Changes.size(), 4);
    }

    // A full zone can be left but not joined: its entry is enabled only for a channel already in
    // it.
    void fullListsAreLockedInTheEditor()
    {
        Image_Fixture f;
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "0006");  // channels 9 and 10
        f.Write(Memory_Map::Channel_Records_Default.Addr + 9 * 48, Channel_2_Record);
        f.Write(Memory_Map::Channel_Records_Default.Addr + 10 * 48, Channel_2_Record);
        // DF clears bit 5, putting channel 9 into zone 5 before the zone is filled.
        f.Write(Memory_Map::Channel_Zone_Flags.Addr + 36, "DFFFFFFF");  // channel 9 is in zone 5
        f.Fill_Zone(5);
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        auto *delegate = qobject_cast<MultiSelectDelegate *>(page.Table()->itemDelegateForColumn(C::Zones));
        for (int channel : {10, 9}) {
            page.Open_Membership_Editor(channel, true);
            MultiSelectList list(page.Zone_Labels, nullptr);
            delegate->setEditorData(&list, page.Table()->model()->index(channel, C::Zones));
            // Channel 10 is outside full zone 5, so its entry is disabled.
            const bool enabled = list.item(5)->flags() & Qt::ItemIsEnabled;
            QCOMPARE(enabled, channel == 9);
            QCOMPARE(list.item(5)->checkState(), channel == 9 ? Qt::Checked : Qt::Unchecked);
        }
    }

    void popupSize_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("height");
        QTest::newRow("32") << 32 << 224;
        QTest::newRow("5") << 5 << 140;
        QTest::newRow("3") << 3 << 120;
    }
    // The popup height depends on the label count: 32, 5 and 3 labels give 224, 140 and 120 px.
    void popupSize()
    {
        QFETCH(int, labels);
        QFETCH(int, height);
        QStringList texts;
        for (int i = 0; i < labels; ++i)
            texts << QStringLiteral("[%1] : a rather long zone name %1").arg(i);
        MultiSelectList list(texts, nullptr);
        QCOMPARE(list.popupSize().height(), height);
        // The preferred width stays between 100 and 300 px; a list with no labels takes 100.
        QVERIFY(list.preferredWidth() >= 100 && list.preferredWidth() <= 300);
        QCOMPARE(MultiSelectList(QStringList(), nullptr).preferredWidth(), 100);
    }

    // Changes arriving from a zone or scan-list page update this page's flags and cells without
    // echoing a change signal back.
    void membershipFromAListPage()
    {
        Image_Fixture f;
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr, "80");
        f.Write(Memory_Map::Channel_Records_Default.Addr + 7 * 48, Channel_2_Record);
        CHANNEL_INFO_FORM page(nullptr, 0);
        page.Set_Windows_Data_From_SP_Read(&f.Image, true);
        Change_Recorder recorder(page);
        int result = 0;
        // Zone 2 for channel 7 clears bit 2 in the flag word at byte 28 (7 * 4).
        page.Zone_CH_List_Change_Slot(result, false, 2, 7);
        QCOMPARE(f.Read(Memory_Map::Channel_Zone_Flags.Addr + 28, 4), QStringLiteral("FBFFFFFF"));
        QCOMPARE(page.Get_Cell_Text(7, C::Zones), QStringLiteral("2,"));
        QVERIFY(recorder.Changes.isEmpty());
        page.Scan_CH_List_Change_Slot(result, false, 0, 7);
        QCOMPARE(page.Get_Cell_Text(7, C::Scan_Lists), QStringLiteral("0,"));

        // A change of a shown cell tells every list the channel is in.
        page.Zone_CH_List_Change_Slot(result, false, 5, 7);
        // A name change sends one notice to each list the channel is in: zones 2 and 5 and scan
        // list 0.
        page.Table()->item(7, C::Name)->setText(QStringLiteral("New"));
        QCOMPARE(recorder.Zone_Notices, (QList<QPair<int, int>>{{2, 7}, {5, 7}}));
        QCOMPARE(recorder.Scan_Notices, (QList<QPair<int, int>>{{0, 7}}));
        recorder.Zone_Notices.clear();
        // A scan mark change sends no zone notice.
        page.Table()->item(7, C::Scan_Mark)->setText(QStringLiteral("优先"));
        QVERIFY(recorder.Zone_Notices.isEmpty());
    }

    // A page that was never loaded updates its own cells and signals but writes nothing to the
    // image.
    void pageWithoutImage()
    {
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, 0);
        Change_Recorder recorder(page);
        const QString before = f.Image.Ram_Data;
        page.Table()->item(3, C::Rx)->setText(QStringLiteral("145.5"));
        // Mask 1 adds zone 0 and is the one change signal counted below.
        page.Encoder_Update_One_Channel_Zone_Set_Flag(3, 1, false);
        int result = 0;
        // The incoming slot adds zone 4 on the page's copy, so the cell shows zones 0 and 4.
        page.Zone_CH_List_Change_Slot(result, false, 4, 3);
        // With no image loaded, the store leaves the image as it was.
        page.Set_Ram_Data_From_Windows(&f.Image);
        QVERIFY(f.Image.Ram_Data == before);
        QCOMPARE(page.Get_Cell_Text(3, C::Zones), QStringLiteral("0,4,"));
        QCOMPARE(recorder.Changes.size(), 1);
        // A later load replaces whatever the copies held.
        page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QCOMPARE(page.Get_Cell_Text(3, C::Rx), QString());
    }

    void fewerRowsThanTheBlocksHold()
    {
        Image_Fixture f;
        // The row count comes from this setting, which the page reads when it is built.
        QSettings(Sys_Config::File_Path(), QSettings::IniFormat).setValue("SYSTEM_SETTING/CHANNEL_MEM_COUNT", 100);
        // Byte 20 holds bits 160 to 167, all beyond the 100 rows.
        f.Write(Memory_Map::Channel_Present_Bitmap.Addr + 20, "FF");  // bits 160-167: beyond the 100 rows
        // Byte 40 of the scan mark table holds channels 160 to 163, four per byte.
        f.Write(Memory_Map::Channel_Scan_Mark_Table.Addr + 40, "1B");
        CHANNEL_INFO_FORM page(nullptr, 0);
        QCOMPARE(page.Table()->rowCount(), 100);
        page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        page.Table()->item(99, C::Rx)->setText(QStringLiteral("145.5"));
        // The present flags are rebuilt from the rows before the store.
        page.Rebuild_Channel_Valid_Flags();
        page.Set_Ram_Data_From_Windows(&f.Image);
        // Row 99 is bit 3 of byte 12, so the byte reads 08.
        QCOMPARE(f.Read(Memory_Map::Channel_Present_Bitmap.Addr + 12, 1), QStringLiteral("08"));
        // Bits and marks beyond the row count are written back unchanged.
        QCOMPARE(f.Read(Memory_Map::Channel_Present_Bitmap.Addr + 20, 1), QStringLiteral("FF"));
        QCOMPARE(f.Read(Memory_Map::Channel_Scan_Mark_Table.Addr + 40, 1), QStringLiteral("1B"));
    }

    void dropDownListsDrawEveryEntryWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("encode");
        QTest::addColumn<int>("decode");
        QTest::addColumn<int>("signalling");
        const std::pair<int, const char *> pages[] = {{CHANNEL_INFO_FORM::Memory_Mode, "memory"},
                                                      {CHANNEL_INFO_FORM::Vfo_Mode, "VFO"},
                                                      {CHANNEL_INFO_FORM::Call_Mode, "CALL"}};
        // Every list case runs on each page in both languages; scan mark only on memory pages,
        // where that column is shown.
        for (const auto &[mode, page] : pages)
            for (bool english : {false, true})
                for (const auto &[name, column, encode, decode, signalling] : Cell_List_Cases())
                    if (mode == CHANNEL_INFO_FORM::Memory_Mode || column != C::Scan_Mark)
                        QTest::addRow("%s, %s, %s", page, english ? "english" : "chinese", name)
                            << mode << english << column << encode << decode << signalling;
    }
    // Whatever the fonts and the style the list is drawn in, its entries read whole: every text
    // the open list draws is an entry as it stands, not elided, and lies inside the list. The
    // list grows for its entries, the column does not: it keeps the width of its header.
    void dropDownListsDrawEveryEntryWhole()
    {
        QFETCH(int, mode);
        QFETCH(bool, english);
        QFETCH(int, column);
        QFETCH(int, encode);
        QFETCH(int, decode);
        QFETCH(int, signalling);
        Image_Fixture f;
        CHANNEL_INFO_FORM page(nullptr, mode);
        constexpr int row = 1;
        // Row 1 exists on all three pages, since VFO and CALL pages have only two rows.
        QVERIFY(Show_Tone_Row(page, f, english, row, encode, decode, signalling));
        const int width = page.Table()->columnWidth(column);

        page.Open_Column_Editor(row, column);
        auto *combo = qobject_cast<QComboBox *>(page.Table()->cellWidget(row, column));
        QVERIFY(combo);
        // A list with one entry would say nothing about width.
        QVERIFY(combo->count() > 1);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QWidget *viewport = list->viewport();
        QSet<QString> whole;
        QStringList faults;
        // Each pass scrolls an entry not yet seen whole to the top, so long lists are checked page
        // by page.
        for (int i = 0; i < combo->count(); ++i) {
            if (whole.contains(combo->itemText(i)))
                continue;
            list->scrollTo(combo->model()->index(i, combo->modelColumn()), QAbstractItemView::PositionAtTop);
            // An elided text matches no entry exactly, so it lands in the second fault branch.
            for (const Drawn_Text &drawn : Drawn_Texts(viewport)) {
                if (drawn.Box.left() < 0 || drawn.Box.right() > viewport->width())
                    faults << QStringLiteral("\"%1\" drawn from %2 to %3 px in a list %4 px wide")
                                  .arg(drawn.Text).arg(drawn.Box.left()).arg(drawn.Box.right()).arg(viewport->width());
                else if (combo->findText(drawn.Text, Qt::MatchExactly) < 0)
                    faults << QStringLiteral("\"%1\" drawn in a list %2 px wide").arg(drawn.Text).arg(viewport->width());
                else
                    whole.insert(drawn.Text);
            }
            // An entry shown on screen but never drawn whole is also a fault.
            if (!whole.contains(combo->itemText(i)))
                faults << QStringLiteral("\"%1\" not drawn whole").arg(combo->itemText(i));
            // After five faults the search stops; the message already shows the failure.
            if (faults.size() > 4)
                break;
        }
        combo->hidePopup();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The list may widen for its entries, but the column keeps the width it had before
        // opening.
        QCOMPARE(page.Table()->columnWidth(column), width);
    }

    // A language change rebuilds the lists, labels and headers from the installed translator while
    // keeping column order and width.
    void languageChangeTranslatesListsAndHeaders()
    {
        Test_Run_Folder folder;
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("Config/English.qm")));
        CHANNEL_INFO_FORM page(nullptr, 0);
        const int width = page.Table()->columnWidth(C::Name);
        QCoreApplication::installTranslator(&english);
        // Called while the translator is installed, since texts are translated when built; it is
        // removed right after.
        page.Language_Change(true);
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(page.Offset_Mode_List.at(3), QStringLiteral("Split"));
        QCOMPARE(page.Step_List.at(4), QStringLiteral("8.33k"));
        QCOMPARE(page.Zone_Labels.at(1), QStringLiteral("Zone1"));
        QCOMPARE(page.findChild<QLabel *>("label")->text(), QStringLiteral("|Memory Channels|"));
        QCOMPARE(page.Table()->horizontalHeaderItem(C::Rx)->text(), QStringLiteral("RX Frequency"));
        // The moved Mode column keeps visual position 6 after the headers are rebuilt.
        QCOMPARE(page.Table()->horizontalHeader()->visualIndex(C::Mode), 6);
        QCOMPARE(page.Table()->columnWidth(C::Name), width);
    }
};

// Builds a main that creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(Tst_Channel_Page)
#include "tst_channel_page.moc"
