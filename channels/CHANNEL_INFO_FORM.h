#pragma once
// The channel table page, made once per mode: 0 the memory channels, 1 the VFO channels,
// 2 the CALL channels. Every channel is one row of 26 cells; the page keeps hex working copies
// of the image blocks it shows, writes a memory channel's record and presence bit into the
// image as soon as a cell changes, and everything else in the store step.

#include "pages/Hosted_Page.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "channels/core/Channel_Config.h"
#include "channels/core/Channel_Row_Ops.h"
#include "channels/core/Channel_Item_Lists.h"

class DATA_FILE_READ_WRITE;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;
class QTableWidgetSelectionRange;
class QKeyEvent;
class QProgressDialog;
struct Channel_Row_Ops_State;

namespace Ui {
class CHANNEL_INFO_FORM;
}

class CHANNEL_INFO_FORM : public QWidget, public Hosted_Page, public Channel_Config, public Channel_Item_Lists
{
    Q_OBJECT

public:
    enum Page_Modes { Memory_Mode = 0, Vfo_Mode = 1, Call_Mode = 2 };

    CHANNEL_INFO_FORM(QWidget *parent, int mode);
    ~CHANNEL_INFO_FORM() override;

    QTableWidget *Table() const;

    // ---- Page protocol ----
    qint64 Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image, bool resizeColumns);
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override { Set_Windows_Data_From_SP_Read(image, true); }
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    qint64 Language_Change(bool withHeaders);
    void Language_Change() override { Language_Change(true); }
    void Apply_Function_Flags(bool gps, bool scramble);
    void Apply_Function_Flags(const Function_Flags &flags) override { Apply_Function_Flags(flags.GPS, flags.SCRAMBLE); }
    void Host_Load(DATA_FILE_READ_WRITE *image, bool resize) override { Set_Windows_Data_From_SP_Read(image, resize); }
    void Host_Retranslate(bool full) override { Language_Change(full); }
    void Request_Resize_On_Show() override;
    void Refresh_Table_Layout() override;
    void Refresh_Header_Texts() override;
    void Commit_Own_Cell_Widgets() override;

    // ---- Table set-up ----
    void Init_Channel_Table(bool sizeToContents);
    void Set_Column_Headers(bool create);
    void Apply_Column_Visibility();
    void Fix_Column_Order();
    void Reset_Content_Resize_Modes();
    void Fit_Membership_Columns();
    void Fill_Combo_Lists();
    void Set_Table_Item_Delegates();

    // ---- Records, rows and cells ----
    QString Encode_Channel_Record(int recordIndex);
    void Decode_Channel_Record(int recordIndex, const QString &recordHex);
    void Write_One_Channel_To_Ram(QTableWidgetItem *item, const QString &ignoredPath = QString());
    void Write_One_Channel_Row(int row);
    // A row's record (hex text) into the page's copy; on the memory page also into the image,
    // with the row's presence bit and scan-mark code.
    void Put_Channel_Record(int row, const QString &recordHex, bool present, quint8 markCode);
    QString Get_Cell_Text(int row, int column) const;
    int Record_Index_Of_Row(int row) const;

    // ---- Presence bitmap, scan marks, member counts and list names ----
    void Set_Channel_Valid_Flag(bool on, int channel);
    void Write_Channel_Valid_Flags();
    void Rebuild_Channel_Valid_Flags();
    // The records whose presence bits this page sets.
    struct Record_Span
    {
        int First = 0;
        int Count = 0;
    };
    Record_Span Own_Present_Records() const;
    bool Row_Has_Rx_Text(int row) const;          // the row holds a channel
    bool Is_Channel_Present(int channel) const;
    QString Set_Channel_Scan_Mark(QString &scanMarkHex, int channel, const QString &markText) const;
    // The code that a mark's text stands for in the page's language; 3 (no channel) for any other.
    quint8 Scan_Mark_Code_Of(const QString &markText) const;
    QList<int> Count_Zone_Members(DATA_FILE_READ_WRITE *image) const;
    QList<int> Count_Scan_List_Members(DATA_FILE_READ_WRITE *image) const;
    int Count_Channels_Not_In_List(int list, const QList<int> &channels, bool zone);
    bool Check_List_Capacity(int list, const QList<int> &channels, bool zone);
    QString Get_List_Name(uint index, bool zone) const;
    QString Get_List_Label(uint index, bool zone) const;

    // ---- Checks of one column, run on a changed cell ----
    QString Check_Rx_Freq(const QString &rxText, const QString &modeText, const QString &stepText) const;
    QString Check_Tx_Freq(const QString &txText) const;
    QString Calc_Tx_Freq_From_Offset(const QString &rxText, const QString &offsetText, int offsetMode) const;
    QString Normalize_Offset_Text(const QString &text) const;
    void Apply_Rx_Freq_Edit(QTableWidgetItem *rxItem);
    void Check_Tx_Cell(QTableWidgetItem *item);
    void Limit_Name_Utf8_Bytes(QTableWidgetItem *item);
    void Check_Offset_Cell(QTableWidgetItem *item);
    void Apply_Offset_Mode(QTableWidgetItem *item);
    void Apply_Squelch_Type(QTableWidgetItem *item);
    void Apply_Tone_Encode_Type(QTableWidgetItem *item);
    void Apply_Tone_Decode_Type(QTableWidgetItem *item);
    void Apply_Signalling_Type(QTableWidgetItem *item);
    void Set_New_Channel_Defaults(int row, const QString &txText);

    // ---- Cell editors ----
    void Create_Cell_Combox(int row, int column, const QStringList &entries);
    void Open_Column_Editor(int row, int column);
    void Open_Membership_Editor(int row, bool zone);
    // Commits the open combo box's entry into its cell (connected to the box's activated()).
    void on_combox_item_changed(int index);

    // ---- Connection of the table's change signal while code fills cells ----
    void Connect_Item_Changed();
    void Disconnect_Item_Changed();

signals:
    void Zone_CH_List_Change_Signal(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Scan_CH_List_Change_Signal(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Update_One_Display_Signal(int &Result, int Zone_Index, int CH_Num);
    // A row operation moved channels: the list's members take their new numbers all at once.
    void Zone_CH_List_Renumber_Signal(int Zone_Index, const QVector<int> &New_Numbers);
    void Scan_CH_List_Renumber_Signal(int Scan_List_Index, const QVector<int> &New_Numbers);
    void Scan_CH_List_Update_One_Display_Signal(int &Result, int Scan_List_Index, int CH_Num);

public slots:
    void Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap, bool Write_Ram_File_Later,
                                                                      bool Signal_Emit);
    void Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    void Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                          bool Write_Ram_File_Later, bool Signal_Emit);
    void Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    int Decoder_Get_One_Channel_Zone_Flag_Bitmap(int CH_Num);
    int Decoder_Get_One_Channel_ScanList_Flag_Bitmap(int CH_Num);
    void Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void HorizontalScrollBar_Value_Changed(int value);

private slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);

protected:
    void showEvent(QShowEvent *event) override;

public:
    // ---- Working copies of the image blocks (hex text, two upper-case digits a byte) ----
    QString Present_Bitmap_Hex;      // channel presence bitmap, 128 bytes
    QString Scan_Mark_Hex;           // scan marks, 256 bytes
    QString Zone_Flags_Hex;          // zone membership per memory channel, 4000 bytes
    QString Scan_List_Flags_Hex;     // scan-list membership per memory channel, 4000 bytes
    QList<int> Zone_Member_Counts;   // members of each zone, 0 to 128
    QList<int> Scan_List_Member_Counts;
    QString Channel_Records_Hex;     // every memory, VFO and CALL record
    QString Current_Record_Hex;      // the record encoded last
    DATA_FILE_READ_WRITE *Ram_File = nullptr;  // the image of the last load; null before it

    QStringList Zone_Labels;         // entries of the membership editors
    QStringList Scan_List_Labels;
    QString Combo_Editor_Style;
    QString Progress_Dialog_Style;
    int Page_Mode = Memory_Mode;
    bool Resize_On_Show_Pending = false;

private:
    void Update_List_Flags(bool zone, int CH_Num, int Bitmap, bool Write_Ram_File_Later, bool Signal_Emit);
    void List_Change_From_List_Page(bool zone, bool Is_Delete, int listIndex, int CH_Num);
    void Set_Membership_Cell(int row, bool zone, quint32 bitmap);
    void Set_Cell(int row, int column, const QString &text);
    void Set_Cell_Dimmed(int row, int column, bool dimmed);
    QString Cell_Raw(int row, int column) const;
    // The column checks by row, run on the table or, for the row being built, on the scratch row.
    void Apply_Rx_Freq_Edit_At(int row);
    void Check_Tx_At(int row);
    void Limit_Name_At(int row);
    void Check_Offset_At(int row);
    void Apply_Offset_Mode_At(int row);
    void Apply_Squelch_Type_At(int row);
    void Apply_Tone_Encode_Type_At(int row);
    void Apply_Tone_Decode_Type_At(int row);
    void Paint_Row_Background(int row, const QColor &color);
    void Set_Edit_Triggers_For_Cell(int row, int column);
    int Memory_Rows_With_Flags() const;

    Ui::CHANNEL_INFO_FORM *ui;
    // A row built away from the table: while set, the cell primitives read and write the row
    // Scratch_Row->Row here instead of in the table (an import builds each row this way and
    // puts the finished rows into the table at once).
    struct Scratch_Row *Scratch = nullptr;
    QComboBox *Open_Combo = nullptr;
    int Open_Combo_Row = -1;
    int Open_Combo_Column = -1;
    bool Row_Labels_Plain = true;

public:
    // ---- Further page operations (context menu, clipboard, row operations, batch add,
    // CHIRP CSV exchange). Each group is defined in a source file of its own. ----

    // CHIRP CSV exchange (Channel_Chirp_Csv.cpp): export of the present memory channels, import
    // of a file into the table (counts of imported and skipped lines into *counts).
    bool Export_Chirp_Csv(const QString &path);
    bool Import_Chirp_Csv(const QString &path, struct Chirp_Csv_Import_Counts *counts = nullptr);
    void Import_Chirp_Channel(const struct Chirp_Csv_Channel &channel, struct Scratch_Row &row);
    void Empty_Chirp_Row(int row);
    // Right-click menu, row selection, clipboard, delete, clear, move, insert, their keys and
    // the batch add (Channel_Row_Ops_Form.cpp). The state is made with the page and finishes
    // setting itself up once the page is built.
    void Create_Right_Key_Menu();
    void Prepare_Right_Key_Menu();
    bool Get_Selected_Rows(const QList<QTableWidgetSelectionRange> &ranges);
    void Clear_One_Channel(int row);
    int Get_Batch_Add_List_Max_Height();
    void Batch_Add_Channels_To_Zone(int zone);
    void Batch_Add_Channels_To_Scan_List(int list);
    bool Show_Batch_Add_Confirm_Dialog(bool zone, int list, const QList<int> &channels);
    void Row_Operation_Key(QKeyEvent *event);
    void Retranslate_Right_Key_Menu();
    Channel_Row_Ops_State *Row_Ops = Start_Row_Operations();

public slots:
    void on_tableWidget_customContextMenuRequested(const QPoint &pos);
    void SelectRanges_Extern_Select_Each_Rows();

public:
    // The menu's actions are made after the form, so these are connected by hand; as plain
    // members they do not send the by-name connection looking for objects that never exist.
    void on_tableWidget_Right_Key_Menu_Cut_triggered();
    void on_tableWidget_Right_Key_Menu_Copy_triggered();
    void on_tableWidget_Right_Key_Menu_Paste_triggered();
    void on_tableWidget_Right_Key_Menu_Insert_triggered();
    void on_tableWidget_Right_Key_Menu_Delete_triggered();
    void on_tableWidget_Right_Key_Menu_Clear_triggered();
    void on_tableWidget_Right_Key_Menu_Move_Up_triggered();
    void on_tableWidget_Right_Key_Menu_Move_Down_triggered();

private:
    Channel_Row_Ops_State *Start_Row_Operations();
    QProgressDialog *Open_Row_Progress_Dialog(int maximum);
    void Take_Table_Guard();
    void Release_Table_Guard(bool keepColumnsFixed);
    Row_Memberships Current_Row_Memberships();
    QVector<bool> Rows_Holding_Channels();
    void Empty_Channel_Record(int row);
    void Apply_Row_Memberships(const Row_Memberships &before, const Row_Memberships &after,
                               const Channel_Renumbering &numbers);
    void Apply_Row_Map(const Row_Source_Map &map);
    void Hold_Selection_On_Clipboard(bool cut);
    void Select_Top_Row_Of_Selection();
    void Move_Selected_Rows(int step);
    void Batch_Add_Channels(bool zone, int list);
};
