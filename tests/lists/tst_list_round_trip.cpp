// All zone, scan-list and scan-edge pages on the shipped default data file, loaded and stored
// in the main window's order: once a store has written the blocks in their own form, every
// further load and store leaves the image text as it is.
#include <QtTest>

#include <memory>
#include <vector>

#include "image/Memory_Map.h"
#include "image/Data_File_Read_Write.h"
#include "lists/Scan_Edge_Set_Form.h"
#include "lists/Scanlist_Set_Form.h"
#include "lists/Scanlist_Table_Form.h"
#include "lists/Zone_Set_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/common/Test_Run_Folder.h"

namespace
{
// One zone settings page, one scan-list settings page, one scan-edge page and 32 table pages of
// each list kind, loaded and stored in the same fixed order.
struct All_Pages
{
    ZONE_SET_FORM Zone_Set;
    SCANLIST_SET_FORM ScanList_Set;
    SCAN_EDGE_SET_FORM Scan_Edge;
    std::vector<std::unique_ptr<ZONE_TABLE_FORM>> Zones;
    std::vector<std::unique_ptr<SCANLIST_TABLE_FORM>> Scan_Lists;

    All_Pages()
    {
        // Each table page is made with its list index, 0 to 31, and no parent; the unique_ptr owns
        // it.
        for (int i = 0; i < 32; ++i) {
            Zones.emplace_back(new ZONE_TABLE_FORM(nullptr, i));
            Scan_Lists.emplace_back(new SCANLIST_TABLE_FORM(nullptr, i));
        }
    }
    void Load(DATA_FILE_READ_WRITE *image)
    {
        Zone_Set.Set_Windows_Data_From_SP_Read(image);
        for (auto &page : Zones)
            page->Set_Windows_Data_From_SP_Read(image);
        ScanList_Set.Set_Windows_Data_From_SP_Read(image);
        for (auto &page : Scan_Lists)
            page->Set_Windows_Data_From_SP_Read(image);
        Scan_Edge.Set_Windows_Data_From_SP_Read(image);
    }
    void Store(DATA_FILE_READ_WRITE *image)
    {
        Zone_Set.Set_Ram_Data_From_Windows(image);
        for (auto &page : Zones)
            page->Set_Ram_Data_From_Windows(image);
        ScanList_Set.Set_Ram_Data_From_Windows(image);
        for (auto &page : Scan_Lists)
            page->Set_Ram_Data_From_Windows(image);
        Scan_Edge.Set_Ram_Data_From_Windows(image);
    }
};
}  // namespace

class Tst_List_Round_Trip : public QObject
{
    Q_OBJECT
private slots:
    void defaultFileSettlesAfterOneStore_data()
    {
        QTest::addColumn<QString>("file");
        // Both shipped default files are checked, the Chinese one and the English one.
        QTest::newRow("chinese") << "Default/Default_CN.PF";
        QTest::newRow("english") << "Default/Default_EN.PF";
    }
    void defaultFileSettlesAfterOneStore()
    {
        QFETCH(QString, file);
        Test_Run_Folder folder;
        DATA_FILE_READ_WRITE image(folder.File(file));
        QVERIFY(image.Read_All_File_Data_To_Ram(folder.File(file)));
        // The bytes from the channel records up to the zone list table are taken before the first
        // pass and compared after it, showing that the pages write nowhere in that span.
        const QByteArray before = Read_Bytes_From_Ram_File(&image, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Zone_CH_List_Table.Addr - Memory_Map::Channel_Records_Default.Addr);
        {
            // These pages are destroyed at the end of the scope, so the second pass starts from
            // new pages that see only what the image holds.
            All_Pages pages;
            pages.Load(&image);
            pages.Store(&image);
        }
        // Nothing outside the list blocks moved.
        QCOMPARE(Read_Bytes_From_Ram_File(&image, Memory_Map::Channel_Records_Default.Addr, Memory_Map::Zone_CH_List_Table.Addr - Memory_Map::Channel_Records_Default.Addr), before);
        // After one store the text counts as settled, and a further load and store with fresh
        // pages must reproduce it exactly.
        const QString settled = image.Ram_Data;
        All_Pages pages;
        pages.Load(&image);
        pages.Store(&image);
        QCOMPARE(image.Ram_Data, settled);
    }
};

QTEST_MAIN(Tst_List_Round_Trip)
#include "tst_list_round_trip.moc"
