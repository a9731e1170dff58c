// The memory-channel page's row operations against a real image, with stand-ins for the zone
// and scan-list pages: channels, records and memberships move together, flags and list slots
// stay in step, and the clipboard refuses what would lose or wrongly empty channels.
#include <QtTest>

#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTranslator>

#include <memory>

#include "image/Memory_Map.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "channels/core/Channel_Flags.h"
#include "image/Data_File_Read_Write.h"
#include "image/Hex_Text.h"
#include "lists/Scanlist_Table_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/channel_ops/Membership_Ledger.h"
#include "tests/common/Test_Run_Folder.h"

namespace
{
const QString Settings_Hex = QStringLiteral("2110440000000000000000FF");  // bytes 36 to 47

QString Rx_Text(int channel) { return QString::number(430.0 + channel * 0.025, 'f', 6); }

QString Record_Of(int channel)
{
    // The frequency is in Hz as eight hex digits; for example, channel 10 gives 430250000. It is
    // written twice at the start of the record.
    const QString rx = To_Hex_String(quint32(430000000 + channel * 25000), 8);
    QString name = Latin1_To_Hex_String(QStringLiteral("CH%1").arg(channel));
    // The name field is padded to 24 bytes, so the parts add up to 4 + 4 + 24 + 4 + 12 = 48 bytes,
    // the record stride used with Channel_Records_Default.
    Pad_Hex_Bytes(name, 24);
    return rx + rx + name + QStringLiteral("00000000") + Settings_Hex;
}

// The default image with channels and memberships put in before the page loads it, and the
// zone and scan-list pages played by slot tables that take every change the page signals.
struct Row_Ops_Fixture
{
    Test_Run_Folder Folder;
    DATA_FILE_READ_WRITE Image{QStringLiteral("TempFile.Dat")};
    Membership_Ledger Lists;  // Channel: rows holding channels at load; slots as the list pages hold them
    CHANNEL_INFO_FORM Page{nullptr, 0};
    Scripted_Asker Asker;
    QList<QPair<bool, int>> Signals;  // (addition, channel) in the order sent
    QList<QPair<bool, int>> Renumbered;  // (zone, list) of each list renumbered as a whole

    Row_Ops_Fixture()
    {
        // Each fixture starts from a fresh copy of the default image.
        QFile::copy(QStringLiteral("Default/Default_EN.PF"), QStringLiteral("TempFile.Dat"));
        Image.Read_All_File_Data_To_Ram(QStringLiteral("TempFile.Dat"));
        // This plays a list page. A removal replaces every slot holding the channel with
        // Empty_Slot. An addition takes the first empty slot and is dropped when the list has
        // none. Each change is logged in Signals, even a dropped one.
        auto take = [this](bool zone, bool del, int list, int ch) {
            QVector<quint16> &slots_ = (zone ? Lists.Zone_Slots : Lists.Scan_Slots)[list];
            Signals.append({!del, ch});
            if (del) {
                std::replace(slots_.begin(), slots_.end(), quint16(ch), Channel_Rows::Empty_Slot);
            } else {
                const int free = slots_.indexOf(Channel_Rows::Empty_Slot);
                if (free >= 0)
                    slots_[free] = quint16(ch);
            }
        };
        QObject::connect(&Page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, &Page,
                         [take](int &, bool del, int list, int ch) { take(true, del, list, ch); });
        QObject::connect(&Page, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, &Page,
                         [take](int &, bool del, int list, int ch) { take(false, del, list, ch); });
        // Whole-list renumbering goes straight to the ledger, so its slots follow moved channels
        // without logging any addition or removal.
        for (bool zone : {true, false})
            QObject::connect(&Page,
                             zone ? &CHANNEL_INFO_FORM::Zone_CH_List_Renumber_Signal
                                  : &CHANNEL_INFO_FORM::Scan_CH_List_Renumber_Signal,
                             &Page, [this, zone](int list, const QVector<int> &numbers) {
                                 Renumbered.append({zone, list});
                                 Lists.Renumber(zone, list, numbers);
                             });
    }

    void Put(int channel, quint32 zones, quint32 scans)
    {
        // The channel is placed on the row of its own number and joined to each list whose bit is
        // set in the two 32-bit bitmaps.
        Lists.Channel[channel] = channel;
        for (int n = 0; n < 32; ++n) {
            if (zones & (1u << n))
                Lists.Join(channel, true, n);
            if (scans & (1u << n))
                Lists.Join(channel, false, n);
        }
    }

    void Load()
    {
        // 256 hex characters make a 128-byte present bitmap, enough bits for rows 0 to 999.
        QString present(256, QLatin1Char('0')), zoneFlags, scanFlags, zoneLists, scanLists;
        for (int c = 0; c < 1000; ++c) {
            if (Lists.Channel[c] >= 0) {
                // Records and present bits go in only for rows with channels. Flags are written
                // for all 1000 rows, zero for empty ones.
                Image.Write_String_To_Ram_File(Memory_Map::Channel_Records_Default.Addr + c * 48, Record_Of(c));
                Set_Memory_Channel_Present_Bit(present, c, true);
            }
            zoneFlags += Flag_Bitmap_To_Hex(Lists.Flags.Zone[c]);
            scanFlags += Flag_Bitmap_To_Hex(Lists.Flags.Scan[c]);
        }
        // 32 lists of 128 slots each, with every slot four hex characters.
        for (int n = 0; n < 32; ++n)
            for (int k = 0; k < 128; ++k) {
                zoneLists += To_Hex_String(Lists.Zone_Slots[n][k], 4);
                scanLists += To_Hex_String(Lists.Scan_Slots[n][k], 4);
            }
        Image.Write_String_To_Ram_File(Channel_Present_Bitmap_Addr, present);
        Image.Write_String_To_Ram_File(Channel_Zone_Flags_Addr, zoneFlags);
        Image.Write_String_To_Ram_File(Channel_Scan_List_Flags_Addr, scanFlags);
        Image.Write_String_To_Ram_File(Zone_CH_List_Table_Addr, zoneLists);
        Image.Write_String_To_Ram_File(Scan_CH_List_Table_Addr, scanLists);
        // The page reads the image only after every table is written, and pending events are run
        // before the test acts.
        Page.Set_Windows_Data_From_SP_Read(&Image, false);
        QCoreApplication::processEvents();
    }

    QTableWidget *Table() { return Page.Table(); }
    // An empty rx cell is how these tests recognise an empty row.
    QString Rx(int row) { return Table()->item(row, 0)->text(); }

    void Select(int first, int last)
    {
        Table()->clearSelection();
        // Selects whole rows, columns 0 to 25.
        Table()->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 25), true);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Control is the default modifier. Delete without it clears rows instead of deleting them.
        QTest::keyClick(Table(), Qt::Key(key), modifiers);
    }

    // Flags, counts and the stand-in list pages agree, and no empty row is in a list.
    QString Broken()
    {
        Membership_Ledger now = Lists;
        for (int r = 0; r < 1000; ++r) {
            now.Channel[r] = Rx(r).isEmpty() ? -1 : r;
            now.Flags.Zone[r] = quint32(Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(r));
            now.Flags.Scan[r] = quint32(Page.Decoder_Get_One_Channel_ScanList_Flag_Bitmap(r));
        }
        now.Zone_Counts = QVector<int>(Page.Zone_Member_Counts.begin(), Page.Zone_Member_Counts.end());
        now.Scan_Counts = QVector<int>(Page.Scan_List_Member_Counts.begin(), Page.Scan_List_Member_Counts.end());
        const QString broken = now.Broken();
        if (!broken.isEmpty())
            return broken;
        // The page must have written its flag hex to the image as well; 4000 is four bytes for
        // each of 1000 channels.
        if (Read_String_From_Ram_File(&Image, Channel_Zone_Flags_Addr, 4000) != Page.Zone_Flags_Hex)
            return QStringLiteral("zone flags in the image differ from the page");
        if (Read_String_From_Ram_File(&Image, Channel_Scan_List_Flags_Addr, 4000) != Page.Scan_List_Flags_Hex)
            return QStringLiteral("scan-list flags in the image differ from the page");
        return QString();
    }

    // Row r holds the channel first loaded as `channel` (-1: empty), with its record in the
    // image and its memberships.
    void Expect(int row, int channel, const Row_Memberships &original)
    {
        // For an empty row, the rx text must be empty, the flags zero and the present bit clear.
        const QString rx = channel < 0 ? QString() : Rx_Text(channel);
        QCOMPARE(Rx(row), rx);
        QCOMPARE(quint32(Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(row)), channel < 0 ? 0u : original.Zone[channel]);
        QCOMPARE(quint32(Page.Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row)), channel < 0 ? 0u : original.Scan[channel]);
        const QString present = Read_String_From_Ram_File(&Image, Channel_Present_Bitmap_Addr, 128);
        QCOMPARE(Get_Present_Bit(present, row), channel >= 0);
        // Only the first four bytes of the record, the frequency, are compared, which is enough to
        // tell one channel's record from another's.
        if (channel >= 0)
            QCOMPARE(Read_String_From_Ram_File(&Image, Memory_Map::Channel_Records_Default.Addr + row * 48, 4), Record_Of(channel).left(8));
    }
};

// Channels 0 to 20, channel c in zone c % 3 and scan list c % 5, loaded.
struct Small_Table : Row_Ops_Fixture
{
    Row_Memberships Original;
    Small_Table()
    {
        // For example, channel 7 is in zone 1 and scan list 2.
        for (int c = 0; c <= 20; ++c)
            Put(c, 1u << (c % 3), 1u << (c % 5));
        Load();
        // Taken after Load and indexed by channel number, as Expect needs.
        Original = Lists.Flags;
    }
};

// Answers the batch-add confirmation when it opens.
void Answer_Confirmation(bool accept)
{
    // Queued with zero delay, so it fires once the dialog's own event loop runs. It must be armed
    // before the call that opens the dialog, and it does nothing if no modal dialog is active
    // then.
    QTimer::singleShot(0, [accept]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog)
            accept ? dialog->accept() : dialog->reject();
    });
}
}

class Tst_Channel_Row_Ops_Page : public QObject
{
    Q_OBJECT
private slots:
    void deleteClosesTheGap()
    {
        Small_Table f;
        const Row_Memberships &original = f.Original;
        f.Select(10, 11);
        // Ctrl+Delete removes rows 10-11, so rows 12 to 20 move up two and rows 19-20 end empty.
        f.Key(Qt::Key_Delete);
        for (int r = 0; r <= 9; ++r)
            f.Expect(r, r, original);
        for (int r = 10; r <= 18; ++r)
            f.Expect(r, r + 2, original);
        f.Expect(19, -1, original);
        f.Expect(20, -1, original);
        QCOMPARE(f.Broken(), QString());
        // Channel 12 (12 % 3 = 0) is now number 10 in zone 0, and channel 20 is number 18 in zone
        // 2. The deleted 11 and the old number 20 are gone from zone 2.
        QVERIFY(f.Lists.Zone_Slots[0].contains(10) && f.Lists.Zone_Slots[2].contains(18));
        QVERIFY(!f.Lists.Zone_Slots[2].contains(20) && !f.Lists.Zone_Slots[2].contains(11));
    }

    void movesFollowTheSelection()
    {
        Small_Table f;
        const Row_Memberships &original = f.Original;
        f.Select(5, 6);
        // Ctrl+U moves 5-6 onto 4-5 and puts the former row 4 under them.
        f.Key(Qt::Key_U);
        f.Expect(4, 5, original);
        f.Expect(5, 6, original);
        f.Expect(6, 4, original);
        // The current row and the selection follow the block to rows 4-5, across all columns.
        QCOMPARE(f.Table()->currentRow(), 4);
        QVERIFY(f.Table()->item(4, 0)->isSelected() && f.Table()->item(5, 25)->isSelected());
        QVERIFY(!f.Table()->item(6, 0)->isSelected());
        f.Select(20, 20);
        // Row 20 holds the last channel, and Ctrl+D moves it down onto the empty row 21.
        f.Key(Qt::Key_D);
        f.Expect(20, -1, original);
        f.Expect(21, 20, original);
        QCOMPARE(f.Broken(), QString());
    }

    void clearEmptiesInPlace()
    {
        Row_Ops_Fixture f;
        // Channel 4 is left out, so the cleared range includes a row that is already empty.
        for (int c = 0; c <= 20; ++c)
            if (c != 4)
                f.Put(c, 1u << (c % 3), 1u << (c % 5));
        f.Load();
        const Row_Memberships original = f.Lists.Flags;
        f.Select(3, 6);
        // Delete without Control clears rows 3-6 in place, and row 7 does not move up.
        f.Key(Qt::Key_Delete, Qt::NoModifier);
        for (int r : {3, 4, 5, 6})
            f.Expect(r, -1, original);
        f.Expect(7, 7, original);
        QCOMPARE(f.Broken(), QString());
    }

    // Members of a full zone move to new numbers without losing their slots, the records
    // reach the image at once, and row 999's channel goes only after a yes.
    void insertRenumbersIntoFullList()
    {
        Row_Ops_Fixture f;
        for (int c = 0; c <= 127; ++c)
            f.Put(c, 1u << 7, c % 2 ? 1u : 0u);
        // Channels 998 and 999 carry memberships of their own, and an insert above them pushes 999
        // off the table.
        f.Put(998, 0, 1u << 4);
        f.Put(999, 1u << 1, 0);
        f.Load();
        const Row_Memberships original = f.Lists.Flags;

        f.Select(20, 20);
        // The scripted No answers the one conflict question. Afterwards nothing has moved and no
        // list was told anything.
        f.Asker.Answers = {QMessageBox::No};
        f.Key(Qt::Key_I);
        QCOMPARE(f.Asker.Messages.size(), 1);
        QCOMPARE(f.Asker.Messages[0].Title, QString("冲突提示"));
        f.Expect(20, 20, original);
        f.Expect(999, 999, original);
        QVERIFY(f.Signals.isEmpty() && f.Renumbered.isEmpty());

        // With Yes, rows 20 to 998 shift down one, row 999 holds channel 998, and channel 999 is
        // gone.
        f.Asker.Answers = {QMessageBox::Yes};
        f.Key(Qt::Key_I);
        f.Expect(19, 19, original);
        f.Expect(20, -1, original);
        for (int r = 21; r <= 128; ++r)
            f.Expect(r, r - 1, original);
        f.Expect(999, 998, original);
        // Zone 7 stays full with renumbered members, while zone 1 lost channel 999 and is empty.
        QCOMPARE(f.Page.Zone_Member_Counts[7], 128);
        QCOMPARE(f.Page.Zone_Member_Counts[1], 0);
        QCOMPARE(f.Broken(), QString());
    }

    // A real zone page renumbers its full list with the insert and shows the channels that now
    // stand under its numbers, from the records the insert has already written to the image.
    void zonePageFollowsInsert()
    {
        Row_Ops_Fixture f;
        for (int c = 0; c <= 127; ++c)
            f.Put(c, 1u << 7, 0);
        f.Load();
        // A real page for zone 7 reads the same image and is wired to the change, display and
        // renumber signals.
        ZONE_TABLE_FORM zone(nullptr, 7);
        zone.Language_Change(true);
        zone.Set_Windows_Data_From_SP_Read(&f.Image);
        QObject::connect(&f.Page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, &zone,
                         &ZONE_TABLE_FORM::Zone_CH_List_Change_Slot);
        QObject::connect(&f.Page, &CHANNEL_INFO_FORM::Zone_CH_List_Update_One_Display_Signal, &zone,
                         &ZONE_TABLE_FORM::Zone_CH_List_Update_One_Display_Slot);
        QObject::connect(&f.Page, &CHANNEL_INFO_FORM::Zone_CH_List_Renumber_Signal, &zone,
                         [&zone](int list, const QVector<int> &numbers) { zone.Member_Renumber(list, numbers); });
        f.Select(20, 20);
        f.Key(Qt::Key_I);
        int members = 0;
        for (int k = 0; k < 128; ++k) {
            // Each slot is four hex characters, and a number of 1000 or more marks an empty slot.
            const int channel = zone.Working_Copy().mid(4 * k, 4).toInt(nullptr, 16);
            if (channel >= 1000)
                continue;
            ++members;
            // Every listed channel must carry zone 7 in its flags. The zone page row must show its
            // number and the frequency now on that channel's row, compared as numbers rather than
            // text.
            QVERIFY(f.Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(channel) & (1 << 7));
            QCOMPARE(zone.Table()->item(k, 0)->text(), QString::number(channel));
            QCOMPARE(zone.Table()->item(k, 1)->text().toDouble(), f.Rx(channel).toDouble());
        }
        // All 128 members survive the insert.
        QCOMPARE(members, 128);
        QCOMPARE(f.Broken(), QString());
    }

    void cutAndPasteCarryMemberships()
    {
        Small_Table f;
        const Row_Memberships &original = f.Original;
        f.Select(10, 12);
        // Ctrl+X holds rows 10-12 for the paste below.
        f.Key(Qt::Key_X);
        f.Table()->setCurrentCell(11, 3);  // moving around the table keeps the cut
        // Opening and closing the context menu must not drop or spoil the cut either.
        f.Page.on_tableWidget_customContextMenuRequested(QPoint());
        f.Table()->findChild<QMenu *>()->close();
        f.Select(11, 11);
        // Pasting at 11 empties row 10, writes channels 10 to 12 on rows 11-13, and leaves row 14
        // as it was.
        f.Key(Qt::Key_V);
        f.Expect(10, -1, original);
        for (int r = 11; r <= 13; ++r)
            f.Expect(r, r - 1, original);
        f.Expect(14, 14, original);
        QCOMPARE(f.Broken(), QString());
        // The moved channels keep their lists: each list is renumbered, none gains or loses a member.
        QVERIFY(f.Signals.isEmpty());
        QVERIFY(!f.Renumbered.isEmpty());

        // A cut pastes once.
        f.Renumbered.clear();
        // A second paste at 30 does nothing: row 30 stays empty and no list is changed.
        f.Select(30, 30);
        f.Key(Qt::Key_V);
        QCOMPARE(f.Rx(30), QString());
        QVERIFY(f.Signals.isEmpty() && f.Renumbered.isEmpty());
    }

    void copyPastesWithoutMemberships()
    {
        Small_Table f;
        const Row_Memberships &original = f.Original;
        f.Select(10, 10);
        f.Key(Qt::Key_C);
        // The channel is pasted once over an occupied row (15) and once onto an empty one (30).
        for (int target : {15, 30}) {
            f.Select(target, target);
            f.Key(Qt::Key_V);
            // The frequency comes from channel 10, but the target joins no zone and column 24
            // shows 无.
            QCOMPARE(f.Rx(target), Rx_Text(10));
            QCOMPARE(f.Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(target), 0);
            QCOMPARE(f.Table()->item(target, 24)->text(), QString("无"));
        }
        // The source keeps its row and its memberships.
        f.Expect(10, 10, original);
        QCOMPARE(f.Broken(), QString());
    }

    // A pasted channel stores the bytes it was copied or cut with, also those its cells cannot
    // show: a name that is not UTF-8 shows as U+FFFD, and a reserved byte not at all.
    void pasteKeepsTheRecordBytes()
    {
        Row_Ops_Fixture f;
        for (int c = 0; c <= 20; ++c)
            f.Put(c, c == 5 ? 1u << 2 : 0u, c == 5 ? 1u << 3 : 0u);
        // The scan mark table is filled with F, then channel 5 gets mark code 1.
        QString marks(2 * Memory_Map::Channel_Scan_Mark_Table.Len, QLatin1Char('F'));
        Set_Scan_Mark_Code(marks, 5, 1);
        f.Image.Write_String_To_Ram_File(Memory_Map::Channel_Scan_Mark_Table.Addr, marks);
        f.Load();
        const Row_Memberships original = f.Lists.Flags;
        QString odd = Record_Of(5);
        // Hex offset 16 is byte 8, the first four bytes of the name, set to B0 bytes that are not
        // valid UTF-8. Offset 94 is byte 47, the last byte of the record.
        odd.replace(16, 8, QStringLiteral("B0B0B0B0"));
        odd.replace(94, 2, QStringLiteral("5A"));
        const int records = Memory_Map::Channel_Records_Default.Addr;
        f.Image.Write_String_To_Ram_File(records + 5 * 48, odd);
        // The page is reloaded so it holds the altered record, and loaded is what the image holds
        // for row 5 after that load.
        f.Page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        const QString loaded = Read_String_From_Ram_File(&f.Image, records + 5 * 48, 48);
        // Four bad name bytes show as four U+FFFD.
        QCOMPARE(f.Table()->item(5, 2)->text(), QString(4, QChar(0xFFFD)));

        // Channel 5 is copied to row 12 and then cut to row 9, and the page is stored to the
        // image.
        f.Select(5, 5);
        f.Key(Qt::Key_C);
        f.Select(12, 12);
        f.Key(Qt::Key_V);
        f.Select(5, 5);
        f.Key(Qt::Key_X);
        f.Select(9, 9);
        f.Key(Qt::Key_V);
        f.Page.Set_Ram_Data_From_Windows(&f.Image);

        const QString stored = Read_String_From_Ram_File(&f.Image, Memory_Map::Channel_Scan_Mark_Table.Addr,
                                                         Memory_Map::Channel_Scan_Mark_Table.Len);
        for (int row : {9, 12}) {
            // Both pasted rows store the exact 48 loaded bytes, show the same replacement
            // characters and carry mark code 1.
            QCOMPARE(Read_String_From_Ram_File(&f.Image, records + row * 48, 48), loaded);
            QCOMPARE(f.Table()->item(row, 2)->text(), QString(4, QChar(0xFFFD)));
            QCOMPARE(Get_Scan_Mark_Code(stored, row), quint8(1));
        }
        // The cut leaves row 5 empty and moves channel 5's memberships to row 9, while the copy on
        // row 12 has none.
        f.Expect(5, -1, original);
        f.Expect(9, 5, original);
        QCOMPARE(f.Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(12), 0);
        QCOMPARE(f.Table()->item(12, 24)->text(), QString("无"));
        QCOMPARE(f.Broken(), QString());
    }

    // A channel cut or copied in one language and pasted in the other stores what the same paste
    // stores without a switch: its own scan mark (Skip, Priority, the plain mark), and for a cut
    // its memberships; a copy joins no list.
    void pasteAfterLanguageSwitch_data()
    {
        QTest::addColumn<bool>("toEnglish");
        QTest::addColumn<bool>("cut");
        QTest::newRow("copied in Chinese, pasted in English") << true << false;
        QTest::newRow("copied in English, pasted in Chinese") << false << false;
        QTest::newRow("cut in Chinese, pasted in English") << true << true;
        QTest::newRow("cut in English, pasted in Chinese") << false << true;
    }
    void pasteAfterLanguageSwitch()
    {
        QFETCH(bool, toEnglish);
        QFETCH(bool, cut);
        Row_Ops_Fixture f;
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("Config/English.qm")));
        const quint8 markOf[] = {1, 2, 0};  // channels 5, 6 and 7: Skip, Priority, the plain mark
        QString marks(2 * Memory_Map::Channel_Scan_Mark_Table.Len, QLatin1Char('F'));
        for (int c = 0; c <= 20; ++c) {
            const bool held = c >= 5 && c <= 7;
            // Channels 5, 6 and 7 join zones 2, 3, 4 and scan lists 6, 7, 8. The others join
            // nothing.
            f.Put(c, held ? 1u << (c - 3) : 0u, held ? 1u << (c + 1) : 0u);
            if (held)
                Set_Scan_Mark_Code(marks, c, markOf[c - 5]);
        }
        f.Image.Write_String_To_Ram_File(Memory_Map::Channel_Scan_Mark_Table.Addr, marks);
        f.Load();
        const Row_Memberships original = f.Lists.Flags;
        // What the main window does to every page: store, take the new language, load again.
        const auto switchLanguage = [&f, &english](bool toEnglish) {
            // Storing first puts the page's current state into the image before the reload reads
            // it back.
            f.Page.Set_Ram_Data_From_Windows(&f.Image);
            toEnglish ? QCoreApplication::installTranslator(&english) : QCoreApplication::removeTranslator(&english);
            f.Page.Language_Change(true);
            f.Page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        };
        // For a paste in Chinese the copy must happen in English, so the page switches to English
        // first.
        if (!toEnglish)
            switchLanguage(true);

        f.Select(5, 7);
        f.Key(cut ? Qt::Key_X : Qt::Key_C);
        // Cut or copy rows 5-7, switch the language, then paste at row 9.
        switchLanguage(toEnglish);
        f.Select(9, 9);
        f.Key(Qt::Key_V);
        // The store makes the pasted mark codes readable from the image. The translator is removed
        // afterwards so later tests run untranslated.
        f.Page.Set_Ram_Data_From_Windows(&f.Image);
        QCoreApplication::removeTranslator(&english);

        // No refusal or question appears.
        QVERIFY(f.Asker.Messages.isEmpty());
        const QString stored = Read_String_From_Ram_File(&f.Image, Memory_Map::Channel_Scan_Mark_Table.Addr,
                                                         Memory_Map::Channel_Scan_Mark_Table.Len);
        for (int i = 0; i < 3; ++i) {
            const int row = 9 + i;
            QCOMPARE(f.Rx(row), Rx_Text(5 + i));
            QCOMPARE(Get_Scan_Mark_Code(stored, row), markOf[i]);
            // Column 11 shows the mark's text in the current language, taken from the page's own
            // list by its code.
            QCOMPARE(f.Table()->item(row, 11)->text(), f.Page.Scan_Mark_List.at(markOf[i]));
            if (cut) {
                // A cut empties rows 5-7 and carries their memberships. A copy leaves the sources'
                // marks and gives the targets no list.
                f.Expect(5 + i, -1, original);
                f.Expect(row, 5 + i, original);
            } else {
                QCOMPARE(Get_Scan_Mark_Code(stored, 5 + i), markOf[i]);
                QCOMPARE(f.Page.Decoder_Get_One_Channel_Zone_Flag_Bitmap(row), 0);
                QCOMPARE(f.Page.Decoder_Get_One_Channel_ScanList_Flag_Bitmap(row), 0);
            }
        }
        QCOMPARE(f.Broken(), QString());
    }

    // Refused pastes change nothing and say why.
    void pasteRefusals_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("target");
        // Six cut rows placed from 995 would reach row 1000.
        QTest::newRow("cut past row 999") << "" << 995;
        // Row 8 lies outside the cut rows 1-6, yet the edit still makes the paste refused.
        QTest::newRow("cell edited after the cut") << "edit" << 40;
        QTest::newRow("rows moved after the cut") << "move" << 40;
        QTest::newRow("page reloaded with other channels") << "reload" << 40;
    }
    void pasteRefusals()
    {
        QFETCH(QString, between);
        QFETCH(int, target);
        Small_Table f;
        f.Select(1, 6);
        f.Key(Qt::Key_X);
        if (between == "edit")
            f.Table()->item(8, 2)->setText("X");
        else if (between == "move") {
            f.Select(2, 2);
            f.Key(Qt::Key_U);
        } else if (between == "reload") {
            // Row 3 gets channel 50's record and the page loads again, so row 3 now holds another
            // channel.
            f.Image.Write_String_To_Ram_File(Memory_Map::Channel_Records_Default.Addr + 3 * 48, Record_Of(50));
            f.Page.Set_Windows_Data_From_SP_Read(&f.Image, false);
        }
        // The rx of every row and the raw image are captured after the change in between, so only
        // the paste is judged.
        const QStringList before = [&f]() {
            QStringList rx;
            for (int r = 0; r < 1000; ++r)
                rx << f.Rx(r);
            return rx;
        }();
        const QString image = f.Image.Ram_Data;
        // The logs are cleared so that any list change made by the paste would show.
        f.Signals.clear();
        f.Renumbered.clear();
        f.Select(target, target);
        f.Key(Qt::Key_V);
        // The refusal is explained with exactly one message.
        QCOMPARE(f.Asker.Messages.size(), 1);
        for (int r = 0; r < 1000; ++r)
            QCOMPARE(f.Rx(r), before[r]);
        QCOMPARE(f.Image.Ram_Data, image);
        QVERIFY(f.Signals.isEmpty() && f.Renumbered.isEmpty());
        QCOMPARE(f.Broken(), QString());
    }

    void batchAddToZone()
    {
        Row_Ops_Fixture f;
        for (int c = 0; c <= 40; ++c)
            f.Put(c, c == 3 ? 1u << 5 : 0u, 0);
        f.Lists.Channel[4] = -1;
        f.Load();
        f.Select(0, 9);
        f.Page.SelectRanges_Extern_Select_Each_Rows();

        // Rejecting the confirmation sends no list change.
        Answer_Confirmation(false);
        f.Page.Batch_Add_Channels_To_Zone(5);
        QVERIFY(f.Signals.isEmpty());

        Answer_Confirmation(true);
        f.Page.Batch_Add_Channels_To_Zone(5);
        QList<QPair<bool, int>> expected;
        // Channel 3, already a member, and row 4, which is empty, are skipped. The others are
        // added in row order.
        for (int c : {0, 1, 2, 5, 6, 7, 8, 9})
            expected.append({true, c});
        QCOMPARE(f.Signals, expected);
        // Column 24 lists channel 3's zones.
        QCOMPARE(f.Table()->item(3, 24)->text(), QString("5,"));
        // The one member before plus 8 added gives 9.
        QCOMPARE(f.Page.Zone_Member_Counts[5], 9);
        QCOMPARE(f.Broken(), QString());

        // Nothing left to add: refused with a reason.
        f.Page.Batch_Add_Channels_To_Zone(5);
        // No confirmation is armed for this call, and the refusal is the asker's only message.
        QCOMPARE(f.Asker.Messages.size(), 1);
        QCOMPARE(f.Asker.Messages[0].Text, QString("选区或容量已变化，无法添加。"));
    }

    // Progress shows for more than 30 channels only.
    void batchAddProgress_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("progress");
        QTest::newRow("30") << 30 << false;
        QTest::newRow("31") << 31 << true;
    }
    void batchAddProgress()
    {
        QFETCH(int, channels);
        QFETCH(bool, progress);
        Row_Ops_Fixture f;
        for (int c = 0; c < channels; ++c)
            f.Put(c, 0, 0);
        f.Load();
        f.Select(0, channels - 1);
        // seen latches once a progress dialog has been found.
        bool seen = false;
        QTimer watch;
        // A zero-interval timer fires whenever the event loop runs, also inside the batch add, and
        // looks for a progress dialog under the page.
        QObject::connect(&watch, &QTimer::timeout, [&]() { seen = seen || f.Page.findChild<QProgressDialog *>(); });
        watch.start(0);
        Answer_Confirmation(true);
        // Scan list 31 receives all 30 or all 31 channels.
        f.Page.Batch_Add_Channels_To_Scan_List(31);
        QCOMPARE(seen, progress);
        QCOMPARE(f.Page.Scan_List_Member_Counts[31], channels);
        QCOMPARE(f.Broken(), QString());
    }

    void contextMenuEnables()
    {
        Small_Table f;
        f.Select(0, 3);
        f.Page.on_tableWidget_customContextMenuRequested(QPoint());
        auto *menu = f.Table()->findChild<QMenu *>();
        QVERIFY(menu && menu->isVisible());
        QStringList enabled;
        // Only enabled, visible entries that are not separators are collected, in menu order.
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled() && a->isVisible())
                enabled << a->text();
        menu->close();
        QCOMPARE(enabled, (QStringList{"复制信道", "信道下移", "添加到区域", "添加到扫描列表"}));

        // The entries act on the selection the menu was opened for.
        f.Select(10, 11);
        // The menu pointer found above is used again. Triggering its delete entry acts on rows
        // 10-11, selected now, so row 10 then holds channel 12.
        f.Page.on_tableWidget_customContextMenuRequested(QPoint());
        for (QAction *a : menu->actions())
            if (a->text() == "删除信道")
                a->trigger();
        menu->close();
        QCOMPARE(f.Rx(10), Rx_Text(12));
        QCOMPARE(f.Broken(), QString());
    }

    // The selected rows are taken in number order under every locale: the C locale ignores a
    // collator's numeric mode, and text order put row 10 before row 9.
    void rowOperationsOrderRowsByNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("operation");
        for (const QString &locale : QStringList{"C", "en_US"})
            for (const QString &operation : QStringList{"insert", "paste", "batch add", "move up"})
                QTest::newRow(qPrintable(operation + ", " + locale)) << locale << operation;
    }
    void rowOperationsOrderRowsByNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, operation);
        // The default locale is changed, and the scope guard restores it even when a check returns
        // early.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([saved]() { QLocale::setDefault(saved); });
        Small_Table f;
        const Row_Memberships &original = f.Original;
        if (operation == "insert") {
            // Rows 9 and 10 sort as 10 before 9 in text order, and the insert must take the lower
            // row, 9.
            f.Select(9, 10);
            f.Key(Qt::Key_I);
            f.Expect(9, -1, original);
            f.Expect(10, 9, original);
            f.Expect(11, 10, original);
        } else if (operation == "paste") {
            // One copied row pastes only onto the lower of the selected rows, so row 10 keeps
            // channel 10.
            f.Select(3, 3);
            f.Key(Qt::Key_C);
            f.Select(9, 10);
            f.Key(Qt::Key_V);
            QCOMPARE(f.Rx(9), Rx_Text(3));
            QCOMPARE(f.Rx(10), Rx_Text(10));
        } else if (operation == "batch add") {
            // Row 10 is selected before rows 3-4, yet the zone slots come out 3, 4, 10 with the
            // next slot empty.
            f.Select(10, 10);
            f.Table()->setRangeSelected(QTableWidgetSelectionRange(3, 0, 4, 25), true);
            Answer_Confirmation(true);
            f.Page.Batch_Add_Channels_To_Zone(9);
            QCOMPARE(f.Lists.Zone_Slots[9].mid(0, 4), (QVector<quint16>{3, 4, 10, Channel_Rows::Empty_Slot}));
        } else {
            // The block stays selected, so a second move takes all three rows again.
            f.Select(8, 10);
            // Two moves bring channels 8 to 10 onto rows 6-8, channels 6 and 7 drop below onto
            // rows 9-10, and the selection stays on rows 6-8.
            f.Key(Qt::Key_U);
            f.Key(Qt::Key_U);
            for (int r = 6; r <= 8; ++r)
                f.Expect(r, r + 2, original);
            f.Expect(9, 6, original);
            f.Expect(10, 7, original);
            for (int r = 5; r <= 9; ++r)
                QCOMPARE(f.Table()->item(r, 0)->isSelected(), r >= 6 && r <= 8);
        }
        QCOMPARE(f.Broken(), QString());
    }

    // A channel moved by a row operation keeps the scan mark it shows, and a store writes that
    // mark's code for it; a row the operation leaves empty stores the code of an empty channel.
    // Row 5 holds a channel with the first mark, row 6 one with "跳过", row 8 one with "优先".
    void movedChannelsKeepTheirScanMarks_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("delete the empty row above") << "delete" << 4 << 4;
        QTest::newRow("delete the skipped channel") << "delete" << 6 << 6;
        QTest::newRow("insert above both") << "insert" << 5 << 5;
        QTest::newRow("insert between") << "insert" << 6 << 6;
        QTest::newRow("move up") << "move up" << 5 << 6;
        QTest::newRow("move down") << "move down" << 5 << 6;
        QTest::newRow("cut, paste at row 9") << "cut" << 5 << 6;
        QTest::newRow("clear") << "clear" << 5 << 6;
    }
    void movedChannelsKeepTheirScanMarks()
    {
        QFETCH(QString, operation);
        QFETCH(int, first);
        QFETCH(int, last);
        Row_Ops_Fixture f;
        // Mark codes 0, 1 and 2. After a store, empty rows read code 3.
        const QHash<int, int> markOf{{5, 0}, {6, 1}, {8, 2}};  // channel -> mark code
        QString marks(2 * Memory_Map::Channel_Scan_Mark_Table.Len, QLatin1Char('F'));
        for (auto it = markOf.begin(); it != markOf.end(); ++it) {
            // These channels join no list, so only their marks matter.
            f.Put(it.key(), 0, 0);
            Set_Scan_Mark_Code(marks, it.key(), quint8(it.value()));
        }
        f.Image.Write_String_To_Ram_File(Memory_Map::Channel_Scan_Mark_Table.Addr, marks);
        f.Load();

        f.Select(first, last);
        if (operation == "delete")
            f.Key(Qt::Key_Delete);
        else if (operation == "insert")
            f.Key(Qt::Key_I);
        else if (operation == "move up")
            f.Key(Qt::Key_U);
        else if (operation == "move down")
            f.Key(Qt::Key_D);
        else if (operation == "clear")
            f.Key(Qt::Key_Delete, Qt::NoModifier);
        else {
            f.Key(Qt::Key_X);
            f.Select(9, 9);
            f.Key(Qt::Key_V);
        }
        // The store writes the mark table, and the codes are read back from the image.
        f.Page.Set_Ram_Data_From_Windows(&f.Image);

        const QString stored = Read_String_From_Ram_File(&f.Image, Memory_Map::Channel_Scan_Mark_Table.Addr,
                                                         Memory_Map::Channel_Scan_Mark_Table.Len);
        int channels = 0;
        for (int r = 0; r <= 20; ++r) {
            int channel = -1;
            // A row is identified by its rx text among the three channels.
            for (int c : markOf.keys())
                if (f.Rx(r) == Rx_Text(c))
                    channel = c;
            QCOMPARE(f.Rx(r).isEmpty(), channel < 0);
            if (channel < 0) {
                QCOMPARE(Get_Scan_Mark_Code(stored, r), quint8(3));
                continue;
            }
            ++channels;
            QCOMPARE(f.Table()->item(r, 11)->text(), f.Page.Scan_Mark_List.at(markOf[channel]));
            QCOMPARE(Get_Scan_Mark_Code(stored, r), quint8(markOf[channel]));
        }
        // Clearing 5-6 leaves only channel 8, deleting row 6 leaves two channels, and every other
        // operation keeps all three.
        QCOMPARE(channels, operation == "clear" ? 1 : operation == "delete" && first == 6 ? 2 : 3);
    }

    // Channels that a row operation moves keep their places in a zone or scan list: the list is
    // renumbered as a whole, so [3, 4] becomes [4, 5] when rows 3-4 are cut and pasted at row 4.
    void listsKeepTheirOrder_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QList<int>>("expected");
        for (bool zone : {true, false}) {
            const QString kind = zone ? "zone" : "scan list";
            QTest::newRow(qPrintable(kind + ", cut rows 3-4, paste at row 4"))
                << zone << "cut" << QList<int>{3, 4} << QList<int>{4, 5};
            QTest::newRow(qPrintable(kind + ", insert at row 3"))
                << zone << "insert" << QList<int>{4, 3, 9} << QList<int>{5, 4, 10};
        }
    }
    void listsKeepTheirOrder()
    {
        QFETCH(bool, zone);
        QFETCH(QString, operation);
        QFETCH(QList<int>, members);
        QFETCH(QList<int>, expected);
        Row_Ops_Fixture f;
        // Channels 0 to 10 are all present, and none is in a list except list 1 as given.
        for (int c = 0; c <= 10; ++c)
            f.Put(c, 0, 0);
        // Join order fixes the slot order: for [4, 3, 9], channel 4 takes slot 0.
        for (int c : members)
            f.Lists.Join(c, zone, 1);
        f.Load();
        // A zone page or a scan-list page for list 1, both used through Member_Table_Page.
        std::unique_ptr<Member_Table_Page> list;
        if (zone)
            list.reset(new ZONE_TABLE_FORM(nullptr, 1));
        else
            list.reset(new SCANLIST_TABLE_FORM(nullptr, 1));
        list->Language_Change(true);
        list->Set_Windows_Data_From_SP_Read(&f.Image);
        Member_Table_Page *page = list.get();
        // The page is wired to membership changes and to whole-list renumbering.
        QObject::connect(&f.Page,
                         zone ? &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal : &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal,
                         page, [page](int &result, bool del, int index, int ch) { page->Member_Change(result, del, index, ch); });
        QObject::connect(&f.Page,
                         zone ? &CHANNEL_INFO_FORM::Zone_CH_List_Renumber_Signal
                              : &CHANNEL_INFO_FORM::Scan_CH_List_Renumber_Signal,
                         page, [page](int index, const QVector<int> &numbers) { page->Member_Renumber(index, numbers); });

        if (operation == "cut") {
            // Rows 3-4 are cut and pasted at 4, so channels 3 and 4 land on rows 4 and 5.
            f.Select(3, 4);
            f.Key(Qt::Key_X);
            f.Select(4, 4);
            f.Key(Qt::Key_V);
        } else {
            // The insert at 3 moves channels 3 and later down one: 4 becomes 5, 3 becomes 4 and 9
            // becomes 10, with slots keeping their order.
            f.Select(3, 3);
            f.Key(Qt::Key_I);
        }
        // One slot past the expected members is also checked, and it must be empty.
        for (int k = 0; k <= expected.size(); ++k) {
            const int channel = k < expected.size() ? expected[k] : -1;
            QCOMPARE(List_Slot_Member(list->Working_Copy(), k), channel);
            QCOMPARE(list->Table()->item(k, 0)->text(), channel < 0 ? QString() : QString::number(channel));
            if (channel >= 0)
                QCOMPARE(list->Table()->item(k, 1)->text().toDouble(), f.Rx(channel).toDouble());
        }
        QCOMPARE(f.Broken(), QString());
    }

    void vfoPageIgnoresRowKeys()
    {
        Small_Table f;
        // A second page built with 1 instead of 0 loads the same image.
        CHANNEL_INFO_FORM vfo(nullptr, 1);
        vfo.Set_Windows_Data_From_SP_Read(&f.Image, false);
        QCoreApplication::processEvents();
        const QString image = f.Image.Ram_Data;
        vfo.Table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 25), true);
        // Every row key with Control must leave the image unchanged byte for byte.
        for (int key : {Qt::Key_Delete, Qt::Key_U, Qt::Key_D, Qt::Key_I, Qt::Key_X})
            QTest::keyClick(vfo.Table(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f.Image.Ram_Data, image);
    }
};

// QTEST_MAIN creates a full application, which the widgets, menus and dialogs need.
QTEST_MAIN(Tst_Channel_Row_Ops_Page)
#include "tst_channel_row_ops_page.moc"
