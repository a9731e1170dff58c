// The list pages hosted by the main window: membership travels between the channel table and
// the member tables in both directions, and store-all, reload and retranslation run over them.
#include <QtTest>

#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "channels/CHANNEL_INFO_FORM.h"
#include "image/Data_File_Read_Write.h"
#include "lists/Zone_Set_Form.h"
#include "lists/Zone_Table_Form.h"
#include "tests/app/Main_Window_Fixture.h"
#include "widgets/Band_Check_Menu.h"

class Tst_List_Pages_In_Window : public QObject
{
    Q_OBJECT
private slots:
    void membershipTravelsBothWays()
    {
        Main_Window_Fixture f;
        MainWindow &window = *f.Window;
        window.Ensure_Memory_Channel_Page();
        auto *memory = static_cast<CHANNEL_INFO_FORM *>(window.Page(Page_Id::Memory_Channel));
        QVERIFY(memory);

        // Channel 5 joins zone 4 on the channel table: the zone's page is made and holds it.
        memory->Encoder_Update_One_Channel_Zone_Set_Flag(5, 1 << 4, false);
        auto *zone = static_cast<ZONE_TABLE_FORM *>(window.Page(Page_Id::Zone_Table, 4));
        QVERIFY(zone);
        QCOMPARE(List_Codec::Slot_Value(zone->Working_Copy(), 0), 5);

        // The zone settings popup offers zone 4 once the member table is flushed.
        auto *settings = static_cast<ZONE_SET_FORM *>(window.Ensure_Page(Page_Id::Zone_Set));
        QVERIFY(settings);
        settings->Button(0)->click();
        QCOMPARE(settings->Menu(0)->List->count(), 1);
        QCOMPARE(settings->Menu(0)->List->item(0)->data(Check_Item_Bit_Role).toInt(), 4);
        settings->Menu(0)->hide();

        // Clearing the slot on the member page takes the channel out of the zone flags.
        zone->Table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 6), true);
        zone->Mouse_Right_Button_Menu_Clear_Slot();
        QTRY_COMPARE(memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(5), 0);

        // The page protocol passes run over the list pages without trouble.
        window.Write_All_Pages_To_Ram();
        window.HydrateCreatedFormsFromRam(false);
        window.RetranslateCreatedForms(false);
        QCOMPARE(List_Codec::Slot_Value(zone->Working_Copy(), 0), 0xFFFF);
    }
};

QTEST_MAIN(Tst_List_Pages_In_Window)
#include "tst_list_pages_in_window.moc"
