/*
 * Binds one zone's member table to the shared Member_Table_Page machinery. The constructor hands
 * the zone number and the page's title label, separator line and table widget to the base. The
 * slots forward channel-page membership changes to the base's Apply_ methods, and changes made
 * here leave through Zone_CH_List_Change_Signal with this page's own list index.
 */
#include "lists/Zone_Table_Form.h"

#include "ui_ZONE_TABLE_FORM.h"

ZONE_TABLE_FORM::ZONE_TABLE_FORM(QWidget *parent, int zone)
    : Member_Table_Page(parent, zone, true, "ZONE_TABLE_FORM"), ZONE_CH_LIST(CH_List), ui(new Ui::ZONE_TABLE_FORM)
{
    ui->setupUi(this);
    // setupUi must run first, since the widgets handed to Setup_Page exist only after it.
    Setup_Page(ui->label_2, ui->line_17, ui->tableWidget);
}

ZONE_TABLE_FORM::~ZONE_TABLE_FORM()
{
    delete ui;
}

void ZONE_TABLE_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
}

void ZONE_TABLE_FORM::Emit_Change(int &Result, bool Is_Delete, int CH_Num)
{
    // The zone number comes from List_Index(), so a listener learns which of the 32 zone pages
    // made the change.
    emit Zone_CH_List_Change_Signal(Result, Is_Delete, List_Index(), CH_Num);
}

void ZONE_TABLE_FORM::Set_Zone_Title(const QString &name)
{
    Set_Title(name);
}

ReplaceResult ZONE_TABLE_FORM::Zone_CH_List_Add_Channel(QString &scanChList, QString replaceValue, QString findValue)
{
    return List_Codec::Find_And_Replace_First_Value(scanChList, replaceValue, findValue);
}

QString ZONE_TABLE_FORM::Zone_CH_List_Remove_Channel(QString scanChList, QString targetValue, QString replaceValue,
                                                     QList<int> &replacedPositions)
{
    return List_Codec::Find_And_Replace_ScanList_CH(scanChList, targetValue, replaceValue, replacedPositions);
}

void ZONE_TABLE_FORM::Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    Apply_Change(Result, Is_Delete, Zone_Index, CH_Num);
}

void ZONE_TABLE_FORM::Zone_CH_List_Update_One_Display_Slot(int &, int Zone_Index, int CH_Num)
{
    Apply_Update_One_Display(Zone_Index, CH_Num);
}
