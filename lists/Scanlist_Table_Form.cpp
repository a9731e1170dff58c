/*
 * Adapts the shared member-table page to one scan list. The constructor passes the list index and
 * false to the base, and binds SCAN_CH_LIST to the base's CH_List string. The slots and the two
 * find-and-replace helpers forward to the base or to List_Codec. Emit_Change adds this page's
 * List_Index before it emits the signal.
 */
#include "lists/Scanlist_Table_Form.h"

#include "ui_SCANLIST_TABLE_FORM.h"

SCANLIST_TABLE_FORM::SCANLIST_TABLE_FORM(QWidget *parent, int list)
    : Member_Table_Page(parent, list, false, "SCANLIST_TABLE_FORM"), SCAN_CH_LIST(CH_List),
      ui(new Ui::SCANLIST_TABLE_FORM)
{
    ui->setupUi(this);
    // setupUi must come before Setup_Page, which receives the widgets it creates.
    Setup_Page(ui->label_2, ui->line_17, ui->tableWidget);
}

SCANLIST_TABLE_FORM::~SCANLIST_TABLE_FORM()
{
    delete ui;
}

void SCANLIST_TABLE_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
}

void SCANLIST_TABLE_FORM::Emit_Change(int &Result, bool Is_Delete, int CH_Num)
{
    // Result is passed by reference, so with a direct connection a receiver's write to it reaches
    // the caller.
    emit Scan_CH_List_Change_Signal(Result, Is_Delete, List_Index(), CH_Num);
}

void SCANLIST_TABLE_FORM::Set_Scan_List_Title(const QString &name)
{
    Set_Title(name);
}

QString SCANLIST_TABLE_FORM::Find_And_Replace_ScanList_CH(QString scanChList, QString targetValue,
                                                          QString replaceValue, QList<int> &replacedPositions)
{
    return List_Codec::Find_And_Replace_ScanList_CH(scanChList, targetValue, replaceValue, replacedPositions);
}

ReplaceResult SCANLIST_TABLE_FORM::Find_And_Replace_First_Value(QString &scanChList, QString replaceValue,
                                                                QString findValue)
{
    return List_Codec::Find_And_Replace_First_Value(scanChList, replaceValue, findValue);
}

void SCANLIST_TABLE_FORM::Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num)
{
    Apply_Change(Result, Is_Delete, Scan_List_Index, CH_Num);
}

void SCANLIST_TABLE_FORM::Scan_CH_List_Update_One_Display_Slot(int &, int Scan_List_Index, int CH_Num)
{
    // The incoming Result is ignored; only the list index and channel number reach
    // Apply_Update_One_Display.
    Apply_Update_One_Display(Scan_List_Index, CH_Num);
}
