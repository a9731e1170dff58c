#pragma once
// The two-tone page: six settings and the encode and decode tone tables of Two_Tone_Block
// (signalling/core/Two_Tone_Block_Codec.h). Tone cells are normalised as they are edited; a row
// is in use while its tone 1 is set, and entering a tone 1 fills the row's defaults. The decode
// response is chosen in a combo box placed in the cell; each response cell carries its code as
// item data, so it survives a language change and never depends on the shown text.

#include <QStringList>
#include <QWidget>

#include "pages/Hosted_Page.h"

class CustomItemDelegrate;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace Ui
{
class TWO_TONE_FORM;
}

class TWO_TONE_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit TWO_TONE_FORM(QWidget *parent = nullptr);
    ~TWO_TONE_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    // Retranslates; the settings and every cell keep their values, responses show in the new language.
    void Language_Change() override;
    // The response editor stores a choice as it is made: an open one is only closed.
    void Commit_Own_Cell_Widgets() override { Discard_Response_Editor(); }

    QTableWidget *Encode_Table() const;
    QTableWidget *Decode_Table() const;
    QComboBox *Open_Response_Editor() const { return Response_Editor; }

    // Places the response combo box in a decode cell (a double-click on the response column).
    void on_tableWidget_2_cellDoubleClicked_Decoder_Response(int row, int column);
    // Writes the response editor's choice into its cell and removes the editor.
    void on_combox_item_changed(int index);

    QStringList Duration_List;
    QStringList Interval_List;
    QStringList Auto_Reset_List;
    QStringList Side_Tone_List;
    QStringList Decode_Response_List;

private slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_2_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_2_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_tableWidget_2_cellDoubleClicked(int row, int column);

private:
    void Setup_Two_Tone_Table_Views();
    void Setup_Two_Tone_Tables();
    void Setup_Two_Tone_Combox_Lists();
    void Setup_Two_Tone_Validators();
    void Retranslate_Settings();

    void Cell_Changed(QTableWidget *table, QTableWidgetItem *item);
    void Current_Cell_Changed(QTableWidget *table, int row, int column, int previousRow);
    bool Open_Tone_1_If_Unused(QTableWidget *table, int row);
    void Set_Response(int row, int code);
    // An editor still open when the page loads or retranslates holds a value of the past.
    void Discard_Response_Editor();

    Ui::TWO_TONE_FORM *ui;
    QComboBox *Response_Editor = nullptr;
    int Response_Editor_Row = -1;
    int Response_Editor_Column = -1;
};
