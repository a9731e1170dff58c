/*
 * Adapts the shared list-settings page to scan lists. The constructor gives the base four image
 * addresses and four translatable texts, then passes the generated widgets to Setup_Page. The
 * three overrides supply the scan-list details: band masks are read one band at a time but written
 * together, and a name change is re-emitted as ScanList_Name_Changed with the index narrowed to
 * uchar.
 */
#include "lists/Scanlist_Set_Form.h"

#include "ui_SCANLIST_SET_FORM.h"

SCANLIST_SET_FORM::SCANLIST_SET_FORM(QWidget *parent)
    : List_Set_Page(parent, "SCANLIST_SET_FORM",
                    {List_Codec::ScanList_Name_Table_Addr, List_Codec::Band_Scan_Select_Block_Addr,
                     List_Codec::Channel_Scan_List_Flags_Addr, List_Codec::Scan_CH_List_Table_Addr},
                    {QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "扫描列表%1"),
                     QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "全信道"),
                     QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "已选 %1 个列表"),
                     QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "无可用的扫描列表")}),
      ui(new Ui::SCANLIST_SET_FORM)
{
    ui->setupUi(this);
    // setupUi must run first, because Setup_Page is handed pointers to the widgets that setupUi
    // creates.
    Setup_Page(ui->tableWidget, ui->label_3, ui->line_10, ui->toolButton_band_A, ui->toolButton_band_B);
}

SCANLIST_SET_FORM::~SCANLIST_SET_FORM()
{
    delete ui;
}

void SCANLIST_SET_FORM::Language_Change()
{
    ui->retranslateUi(this);
    // Default names are rebuilt after the retranslation, and the header, widths and menus are
    // refreshed after that.
    Build_Default_Names();
    Set_Name_Table_Header();
    Fit_Companions();
    Refresh_Menus();
}

List_Codec::Ab_Masks SCANLIST_SET_FORM::Read_Select_Masks(const QString &blockHex) const
{
    // Band 0 is A and band 1 is B; each mask is read separately from the same block text.
    return {List_Codec::Read_Band_Scan_Mask(blockHex, 0), List_Codec::Read_Band_Scan_Mask(blockHex, 1)};
}

void SCANLIST_SET_FORM::Write_Select_Masks(QString &blockHex, const List_Codec::Ab_Masks &masks) const
{
    List_Codec::Write_Band_Scan_Masks(blockHex, masks);
}

void SCANLIST_SET_FORM::Emit_Name_Changed(int index, const QString &name)
{
    // uchar(index) keeps only the low eight bits, so indexes 0 to 255 pass through unchanged.
    emit ScanList_Name_Changed(uchar(index), name);
}
