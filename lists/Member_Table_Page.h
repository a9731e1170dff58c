#pragma once
// The member table of one zone or one scan list: 128 channel slots shown as 128 rows, edited
// in place (number editor, channel picker) and by a right-button menu. The page keeps its own
// working copy of the list; the image gets it only when the page is stored. Every channel that
// joins or leaves the list is announced to the memory-channel page through the change signal.
//
// ZONE_TABLE_FORM and SCANLIST_TABLE_FORM are twins that differ only in their image block,
// names and texts; everything they share lives here.

#include "image/Memory_Map.h"
#include "pages/Hosted_Page.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "lists/core/List_Codecs.h"

class DATA_FILE_READ_WRITE;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressDialog;
class QSpinBox;
class QTableWidget;
class QTimer;

using ReplaceResult = List_Codec::ReplaceResult;

class Member_Table_Page : public QWidget, public Hosted_Page, public List_Member_Page
{
    Q_OBJECT
public:
    ~Member_Table_Page() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change(bool withHeaders);
    void Language_Change() override { Language_Change(true); }
    void Host_Retranslate(bool full) override { Language_Change(full); }
    void Refresh_Table_Layout() override;
    void Request_Resize_On_Show() override { Layout_Pending = true; }
    void Member_Renumber(int index, const QVector<int> &New_Numbers) override;
    // The number editor takes its text as it does when it loses the focus, the channel picker
    // (which holds no choice until one is clicked) closes, and the channel page hears at once of
    // every change it was still to hear of.
    void Commit_Own_Cell_Widgets() override;

    int List_Index() const { return Index; }
    // The working copy: 512 upper-case hex digits, 4 a slot; empty until the first load.
    const QString &Working_Copy() const { return CH_List; }
    QTableWidget *Table() const { return Table_Widget; }

    void Show_Channel_In_Row(DATA_FILE_READ_WRITE *image, int row, int channel);
    void Fill_Row_From_Record(int row, const QString &record);
    void Clear_List_Row(int row);
    // Writes a chosen channel into a slot and schedules the removal and addition notices.
    void Commit_Slot_Channel(int channel, int row);
    QString Picker_Item_Text(int channel);

    QMenu *Right_Button_Menu = nullptr;
    QAction *Action_Move_Up = nullptr;
    QAction *Action_Move_Down = nullptr;
    QAction *Action_Clear = nullptr;
    QAction *Action_Delete = nullptr;
    QAction *Action_Cut = nullptr;
    QAction *Action_Paste = nullptr;
    QAction *Action_Insert = nullptr;

public slots:
    void on_Mouse_Right_Button_Menu_Requested(QPoint pos);
    void Mouse_Right_Button_Menu_Move_Up_Slot();
    void Mouse_Right_Button_Menu_Move_Down_Slot();
    void Mouse_Right_Button_Menu_Clear_Slot();
    void Mouse_Right_Button_Menu_Delete_Slot();
    void Mouse_Right_Button_Menu_Insert_Slot();
    void Mouse_Right_Button_Menu_Cut_Slot();
    void Mouse_Right_Button_Menu_Paste_Slot();

protected:
    Member_Table_Page(QWidget *parent, int index, bool isZone, const char *context);
    // Run by the twin once its form is set up.
    void Setup_Page(QLabel *title, QFrame *titleLine, QTableWidget *table);

    virtual void Retranslate_Form() = 0;
    virtual void Emit_Change(int &Result, bool Is_Delete, int CH_Num) = 0;

    // Shared bodies of the twins' slots.
    void Apply_Change(int &Result, bool Is_Delete, int List, int CH_Num);
    void Apply_Update_One_Display(int List, int CH_Num);
    void Display_All(DATA_FILE_READ_WRITE *image);
    void Set_Title(const QString &name);

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QString CH_List;

private:
    QString Tr(const char *text) const;
    bool Is_Loaded() const;
    int List_Addr() const;
    void Load_Channel_Store_Config();
    void Fill_Display_Item_Lists();
    void Style_Member_Table();
    void Fit_Member_Table_Width();
    void Set_Header_Texts();
    void Setup_Right_Button_Menu();
    QList<int> Get_Selected_Rows_Sorted() const;
    int Row_Channel(int row) const;  // -1 when the row's column 0 is empty
    QString Read_Record(int channel) const;
    bool Is_Present(int channel) const;
    void Read_Present_Copy();
    QList<int> Other_Slot_Channels(int exceptValue) const;
    void Headers_Fixed();
    void Headers_Back();
    void Schedule_Notice(bool isDelete, int channel, int delay);
    void Send_Scheduled_Notice(QTimer *timer);
    void Send_Pending_Notices();
    void Send_Notice(bool isDelete, int channel);
    QProgressDialog *Make_Progress_Dialog(int maximum);
    void Select_Whole_Row(int row);

    // In-place editors.
    void Span_Edit_Row(int row);
    void Restore_Edit_Row_Span();
    void Create_Channel_Spin_Box(int row);
    void Show_Channel_Spin_Box(int row);
    void Build_Channel_Picker();
    void Show_Channel_Picker(int row);
    void Choose_Picker_Position(int position);
    void Preview_Spin_Value(int value);
    void Confirm_Spin_Value();
    void Hide_Picker();
    void Hide_Spin_Box();
    void Watch_Application_While_Editing();

    const char *Context;
    bool Is_Zone;
    quint8 Index = 0;
    QStringList Mode_Texts;
    QStringList Power_Texts;
    QStringList Squelch_Texts;
    DATA_FILE_READ_WRITE *Ram_File = nullptr;
    int Channel_Store_Addr = Memory_Map::Channel_Records_Default.Addr;
    int Channel_Record_Len = 48;
    QString Progress_Style_Sheet;
    QString Combo_Style_Sheet;
    QString Spin_Style_Sheet;

    QLabel *Title_Label = nullptr;
    QFrame *Title_Line = nullptr;
    QTableWidget *Table_Widget = nullptr;

    int Open_Editor_Row = -1;
    bool Watching_Application = false;
    bool Layout_Pending = false;  // the columns are sized to their texts when the page shows  // installed on the application while an editor is open
    int Spin_Row = -1;
    int Spin_Previous_Value = List_Codec::Slot_Empty;
    int Spin_Pending_Value = 0;
    int Picker_Current_Channel = 0;
    QString Present_Copy;
    QPointer<QComboBox> Channel_Picker;
    QPointer<QSpinBox> Channel_Spin_Box;

    QList<int> Selected_Rows;
    QList<int> Cut_Rows;

    struct Pending_Notice
    {
        QTimer *Timer;
        bool Is_Delete;
        int Channel;
    };
    QList<Pending_Notice> Pending_Notices;  // in the order they were scheduled
};
