/*
 * Adapts the shared list-settings page to zones, using the zone addresses and texts. It hides the
 * form's two combo boxes, builds two tool buttons in the same layout rows, and passes them to
 * Setup_Page as the band A and B selectors. Zone masks are read and written as a pair, and a name
 * change is re-emitted as Zone_Name_Changed.
 */
#include "lists/Zone_Set_Form.h"

#include <QToolButton>

#include "ui_ZONE_SET_FORM.h"

namespace
{
QToolButton *Make_Select_Button(QWidget *page, QHBoxLayout *row)
{
    // If the layout row is missing, no button is made and Setup_Page receives nullptr for that
    // band.
    if (!row)
        return nullptr;
    auto *button = new QToolButton(page);
    button->setMinimumSize(260, 24);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(button);
    return button;
}
}  // namespace

ZONE_SET_FORM::ZONE_SET_FORM(QWidget *parent)
    : List_Set_Page(parent, "ZONE_SET_FORM",
                    {List_Codec::Zone_Name_Table_Addr, List_Codec::Band_Zone_Select_Block_Addr,
                     List_Codec::Channel_Zone_Flags_Addr, List_Codec::Zone_CH_List_Table_Addr},
                    {QT_TRANSLATE_NOOP("ZONE_SET_FORM", "区域%1"), QT_TRANSLATE_NOOP("ZONE_SET_FORM", "全区域"),
                     QT_TRANSLATE_NOOP("ZONE_SET_FORM", "已选 %1 个区域"),
                     QT_TRANSLATE_NOOP("ZONE_SET_FORM", "无可用的区域")}),
      ui(new Ui::ZONE_SET_FORM)
{
    ui->setupUi(this);
    // The combo boxes are hidden, not removed, so they stay in the rows next to the new buttons.
    ui->comboBox_1->hide();
    ui->comboBox_2->hide();
    Setup_Page(ui->tableWidget, ui->label_3, ui->line_10, Make_Select_Button(this, ui->horizontalLayout_2),
               Make_Select_Button(this, ui->horizontalLayout_3));
}

ZONE_SET_FORM::~ZONE_SET_FORM()
{
    delete ui;
}

void ZONE_SET_FORM::Language_Change(bool refreshMenus)
{
    ui->retranslateUi(this);
    Build_Default_Names();
    Set_Name_Table_Header();
    Fit_Companions();
    // When refreshMenus is false, the menus are left as they are, but the texts, header and widths
    // are still updated.
    if (refreshMenus)
        Refresh_Menus();
}

List_Codec::Ab_Masks ZONE_SET_FORM::Read_Select_Masks(const QString &blockHex) const
{
    return List_Codec::Read_Zone_Select_Masks(blockHex);
}

void ZONE_SET_FORM::Write_Select_Masks(QString &blockHex, const List_Codec::Ab_Masks &masks) const
{
    List_Codec::Write_Zone_Select_Masks(blockHex, masks);
}

void ZONE_SET_FORM::Emit_Name_Changed(int index, const QString &name)
{
    // The narrowing to uchar keeps indexes 0 to 255 unchanged.
    emit Zone_Name_Changed(uchar(index), name);
}
