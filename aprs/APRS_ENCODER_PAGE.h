#pragma once
// The APRS beacon page: destination, beacon type and timing, manual beacon, fixed position,
// digipeater path and comment, and the table of the eight beacon transmit channels with its
// frequency check, row rules and in-cell list boxes.

#include "aprs/core/Aprs_Beacon_Rules.h"

#include <QStringList>
#include <QWidget>

struct AprsData;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace Ui
{
class APRS_ENCODER_PAGE;
}

class APRS_ENCODER_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit APRS_ENCODER_PAGE(QWidget *parent = nullptr);
    ~APRS_ENCODER_PAGE() override;

    void Show_Aprs_Data(const AprsData *data);
    void Get_Aprs_Data(AprsData *data) const;
    void Show_Stored_Texts(const AprsData *stored);  // after a store: edited texts as stored
    void Language_Change();
    void Fill_Combo_Lists();

    QTableWidget *Beacon_Table() const { return Table; }

    // The beacon channel table.
    void Init_Beacon_Channel_Table();
    void Set_Beacon_Table_Headers();
    void Create_Cell_Combox(int row, int column, const QStringList &items);
    // Closes a list box left open on a cell. A choice reaches the cell as it is made, so the
    // box holds nothing the cell lacks.
    void Close_Cell_Combox();

private:
    // Connected in code once the table exists (the form holds only the page's frame), so these
    // are plain members: the form's connect-by-name would find no table and warn.
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_combox_item_changed(int index);
    void on_tableWidget_cellDoubleClicked_Tx_Power(int row, int column);
    void on_tableWidget_cellDoubleClicked_WN(int row, int column);
    void on_tableWidget_cellDoubleClicked_Tone_Type(int row, int column);
    void on_tableWidget_cellDoubleClicked_CTCSS_Value(int row, int column);
    void on_tableWidget_cellDoubleClicked_DTCSS_Value(int row, int column);
    void on_tableWidget_cellDoubleClicked_NULL(int row, int column);
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

    void Set_Input_Validators();
    void Retranslate_Form();
    void Apply_Beacon_Freq_Change(QTableWidgetItem *item);
    void Apply_Tone_Type_Change(QTableWidgetItem *item);
    void Item_Changed_Link(bool on);
    void Set_Cell_Text(int row, int column, const QString &text);
    QString Cell_Text(int row, int column) const;
    Beacon_Lists Lists() const;

    Ui::APRS_ENCODER_PAGE *ui;
    QTableWidget *Table = nullptr;
    QStringList Tx_Power_List;
    QStringList Bandwidth_List;
    QStringList Tone_Type_List;
    QStringList Ctcss_List;
    QStringList Dcs_List;
    QStringList None_List;
    QStringList Beacon_Interval_List;
    QStringList Off_On_List;
    QString Cell_Combox_Style;
    QComboBox *Cell_Combox = nullptr;
    int Cell_Combox_Row = -1;
    int Cell_Combox_Column = -1;
};
