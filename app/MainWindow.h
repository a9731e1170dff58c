#pragma once
// The tool's main window: owner of the image, the pages, the navigation tree, the menus and
// tool bars, the port menu and the status bar.

#include "pages/Function_Flags.h"
#include "app/Page_Host.h"
#include "link/core/Clone_Transfer.h"

#include <QMainWindow>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace Ui { class MainWindow; }
class DATA_FILE_READ_WRITE;
class SP_READ_WRITE_PROCESS_FORM;
class Boot_Picture_Set_Dialog;
class QCloseEvent;
class QDropEvent;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Folder of "Chinese.qm" and "English.qm"; "Config" beside the program unless set.
    static QString Translation_Dir;

    // ---- page hosting ----
    QWidget *Page(Page_Id id, int index = 0) const;
    QWidget *Ensure_Page(Page_Id id, int index = 0);
    void Ensure_Radio_Info_Page();
    void Ensure_Memory_Channel_Page();
    void Ensure_Call_Channel_Page();
    void Ensure_Vfo_Channel_Page();
    void Ensure_Zone_Table_Page(int index);
    void Ensure_Scan_Table_Page(int index);
    struct Page_Ref
    {
        Page_Id Id;
        int Index;  // list index of the zone and scan-list tables, else 0
    };
    // Store-all. Returns the pages whose store the image did not take whole.
    QList<Page_Ref> Write_All_Pages_To_Ram();
    // The pages' names as the tree shows them, for messages.
    QString Page_Title(Page_Id id, int index = 0) const;
    QStringList Page_Titles(const QList<Page_Ref> &pages) const;
    void HydrateCreatedFormsFromRam(bool resize);
    void RetranslateCreatedForms(bool full);
    void Refresh_Table_Layouts(bool withChannelPages);
    void Refresh_Channel_Pages();
    // Every page commits and closes a cell editor it has open (before its data is replaced).
    void Commit_Window_Editors();
    void Destroy_All_Pages();
    void Apply_Function_Flags_To_Pages(const Function_Flags &flags);

    // ---- tree ----
    void Init_Data_And_Tree();
    // The tree's top-level groups; every item carries its group, page id and list index as item
    // data, so navigation and the optional-function filter never look at translated texts.
    enum class Tree_Group { None, Settings, Channels, Zones, Scan_Lists, Signalling, Aprs };
    void Tag_Tree_Items();
    void Reset_Tree_Expansion(QTreeWidget *tree, bool resetExpansion);
    static void Ensure_List_Children(QTreeWidgetItem *item);
    void Apply_Function_Flags_To_Tree();
    static QTreeWidgetItem *Find_Top_Level_Item(QTreeWidget *tree, Tree_Group group);
    static void Expand_If_Child_Visible(QTreeWidget *tree, Tree_Group group);
    void Load_List_Names_To_Tree();
    void Fit_Tree_Width();

    // ---- optional functions ----
    void Read_Function_Flags();
    Function_Flags Current_Function_Flags() const;

    // ---- language ----
    void Load_Language_And_Default_File();
    void Apply_Language(const QString &language);
    void Switch_Language(const QString &language);

    // ---- data files ----
    // Loads a data file into the image and every created page; a file other than the working
    // file is checked in a scratch image first and only then copied over TempFile.Dat. False
    // when nothing was loaded; the image, the pages and TempFile.Dat are then as before.
    bool Set_Windows_Data_From_SP_Read(const QString &path, bool showProgress);
    // Stores every page, applies the fix-ups and writes the image to path, replacing the file
    // only when the whole write succeeded. False when the file was not written. The file is
    // written even when a page could not store; unstored then lists those pages.
    bool Save_Windows_Data_To_File(const QString &path, QList<Page_Ref> *unstored = nullptr);
    // Opens a user's data file; false when it was refused or could not be loaded (then told).
    bool Open_Data_File(const QString &path);
    void Enable_Drop_Targets();
    bool eventFilter(QObject *watched, QEvent *event) override;
    static void Accept_Data_File_Drop(QDropEvent *event);
    QString Suggested_File_Name() const;
    static QString Working_Path();
    // True when the working data differs from what was last loaded or saved (stores every
    // page first, as a save would).
    bool Working_Data_Changed();
    void Absorb_First_Store(Hosted_Page *hosted, const QString &before);
    // Before the working data is replaced: when it holds unsaved changes, asks to save, discard
    // or cancel. True when the caller may go on (saved or discarded, or nothing to lose).
    bool Ask_To_Keep_Unsaved_Work();

    // ---- window ----
    void Update_Window_Title();
    void Start_Fade_In();
    void Start_Status_Clock();
    void Clear_Busy_Effects();
    void Enter_Busy_State();
    void Leave_Busy_State();
    void Start_ComList_Timer();
    // One poll of the port menu with the given scan result.
    void Update_Port_Menu(const QStringList &scanned);

    DATA_FILE_READ_WRITE *Image() const { return Read_Wirte_Temp_File; }
    QString Data_File() const { return Data_File_Path; }
    QString Language() const { return Current_Language; }
    Ui::MainWindow *Form() const { return ui; }
    SP_READ_WRITE_PROCESS_FORM *Progress() const { return Progress_Window; }

public slots:
    void Save_Password_Data();
    void Zone_Name_Changed(uchar Zone_Index, QString New_Name);
    void ScanList_Name_Changed(uchar ScanList_Index, QString New_Name);
    void Option_Select_Complete(bool Changed);
    void FlushZoneScanListTablesToRam();
    // The member tables and the scan edges into the image, for the spectrum page's pickers.
    void Flush_Spectrum_Sources_To_Ram();
    void Warm_Up_Basic_Setting_Page();
    // Membership changes announced by the memory-channel page, routed to the list pages.
    void Memory_Zone_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Memory_Scan_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int ScanList_Index, int CH_Num);
    void Memory_Zone_CH_List_Update_One_Display_Dispatch(int &Result, int Zone_Index, int CH_Num);
    void Memory_Scan_CH_List_Update_One_Display_Dispatch(int &Result, int ScanList_Index, int CH_Num);
    void Memory_Zone_CH_List_Renumber_Dispatch(int Zone_Index, const QVector<int> &New_Numbers);
    void Memory_Scan_CH_List_Renumber_Dispatch(int ScanList_Index, const QVector<int> &New_Numbers);

private slots:
    void on_action_4_triggered();
    void StatusBar_Show_Time();
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_action_5_triggered();
    void on_action_8_triggered();
    void Timer_ComList_Check_UpDate();
    void on_action_9_triggered();
    void on_action_10_triggered();
    void on_action_triggered();
    void on_action_2_triggered();
    void on_action_11_triggered();
    void on_action_12_triggered();
    void on_action_6_triggered();
    void on_action_13_triggered();
    void on_action_17_triggered();
    void on_action_16_triggered();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_action_Option_triggered();
    // CHIRP CSV import and export (MainWindow_Chirp_Csv.cpp).
    void on_action_CHIRP_CSV_triggered();
    void on_action_CHIRP_CSV_Export_triggered();
    // Power-on picture and factory information (MainWindow_Service_Tools.cpp).
    void on_action12_triggered();
    void on_action_15_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Load_Translation(const QString &language);
    // Connected by hand to each port entry (a plain member, so no by-name connection is sought).
    void on_comlist_action_triggered(bool checked);
    bool Save_Command();
    void Remember_Saved_Data();
    void Carry_Into_Saved_Data(const QString &before, const QString &after);
    void Report_Data_File_Damage();
    void Set_Status(const QString &text, int value);
    SP_READ_WRITE_PROCESS_FORM *Make_Progress_Window(const QString &text, int value);
    void Close_Progress_Window();
    bool Save_To_Path(const QString &path);
    void Show_Transfer_Failure(Clone_Process_Status status, Clone_Direction direction);
    void List_Names_To_Tree(int address, const QString &defaultName, bool zone);
    void Rename_List_Item(Tree_Group group, int index, const QString &name);

    DATA_FILE_READ_WRITE *Read_Wirte_Temp_File = nullptr;
    bool Option_Select_Running = false;
    bool Language_Switch_Running = false;
    // A pass that renames many tree items (a reload, a language switch) fits the tree once, when
    // the outermost batch ends, instead of once per renamed item.
    struct Tree_Fit_Batch
    {
        explicit Tree_Fit_Batch(MainWindow *window) : Window(window) { ++Window->Tree_Fit_Hold; }
        ~Tree_Fit_Batch()
        {
            if (--Window->Tree_Fit_Hold == 0 && Window->Tree_Fit_Owed)
                Window->Fit_Tree_Width();
        }
        Tree_Fit_Batch(const Tree_Fit_Batch &) = delete;
        Tree_Fit_Batch &operator=(const Tree_Fit_Batch &) = delete;
        MainWindow *Window;
    };
    int Tree_Fit_Hold = 0;
    bool Tree_Fit_Owed = false;
    QTranslator Translator;
    QTranslator Qt_Translator;  // Qt's own texts
    Ui::MainWindow *ui = nullptr;
    QWidget *Pages[int(Page_Id::Count)][kList_Page_Count] = {};
    bool Basic_Page_Warmed_Up = false;
    QTimer *Status_Clock_Timer = nullptr;
    QLabel *Status_Clock_Label = nullptr;
    QTimer *ComList_Timer = nullptr;
    QString Data_File_Path;
    QString Saved_Ram_Data;        // the image as last loaded or saved
    bool Quit_Confirmed = false;   // the quit command has asked already
    QString Current_Language;
    bool Flag_GPS = false;
    bool Flag_BT = false;
    bool Flag_WX = false;
    bool Flag_VFO = false;
    bool Flag_FM_Radio = false;
    bool Flag_Scramble = false;
    bool Flag_Noise_Cancel = false;
    bool Flag_Option_Select_Display = false;
    SP_READ_WRITE_PROCESS_FORM *Progress_Window = nullptr;
    Boot_Picture_Set_Dialog *Boot_Picture_Dialog = nullptr;  // while the power-on picture editor runs
};
