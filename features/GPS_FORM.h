#pragma once
// The GPS page: the GPS switch, the satellite systems (at least one stays ticked) and the GPS
// time zone, bytes 1 to 3 of General_Settings_Block.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "image/Field_Table.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;

namespace Ui
{
class GPS_FORM;
}

class GPS_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<GPS_FORM>
{
    Q_OBJECT
public:
    explicit GPS_FORM(QWidget *parent = nullptr);
    ~GPS_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Fill_Combo_Lists();

    static const QList<Field> &Fields();
    static Owned_Byte_Map Owned_Shared_Bytes();

    QStringList Switch_Item_List;
    QStringList Time_Zone_Item_List;

private slots:
    void on_checkBox_toggled(bool checked);
    void on_checkBox_2_toggled(bool checked);
    void on_checkBox_3_toggled(bool checked);

private:
    void Keep_One_System(QCheckBox *box, bool checked);
    int Checked_Systems() const;

    Ui::GPS_FORM *ui;
    bool Is_Loading = false;
};
