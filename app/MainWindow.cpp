/*
 * Implements the main window's start-up, title, fade-in, status clock, busy tinting, progress
 * window, port menu, optional-function switch and language switch. The constructor sets up the
 * form, sheets and tree, then loads the language and its default data file before setting the
 * title, which reads that file's path. Long operations share the one window in Progress_Window: a
 * caller makes one only when none is open, and closes only the one it made. Both the option switch
 * and the language switch store the pages into the image before retranslating and reloading them.
 */
#include "app/MainWindow.h"

#include "app/ABOUT_SOFTWARE_DIALOG.h"
#include "app/Option_Select_Dialog.h"
#include "app/Program_Identity.h"
#include "app/core/Shell_Text.h"
#include "image/Data_File_Read_Write.h"
#include "image/Sys_Config.h"
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
#include "link/core/Serial.h"
#include "service/Batch_Update_Dialog.h"
#include "ui_MainWindow.h"
#include "widgets/Settings_Frame.h"
#include "widgets/User_Asker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

// Empty unless set; Load_Translation then falls back to the Config folder beside the executable.
QString MainWindow::Translation_Dir;

// The icon resources live in a static library: register them before the form uses them.
static void Init_Icon_Resources() { Q_INIT_RESOURCE(resources); }

namespace
{
// Update_Window_Title compares Data_File_Path against both default paths to decide whether to show
// a file name.
const QString kDefault_CN = QStringLiteral("./Default/Default_CN.PF");
const QString kDefault_EN = QStringLiteral("./Default/Default_EN.PF");
// Function-local statics, built on first use after the resources are registered and shared by
// every port and language entry.
const QIcon &Check_Icon()
{
    static const QIcon icon(QStringLiteral(":/ICON/ICON/check.png"));
    return icon;
}
const QIcon &Unchecked_Icon()
{
    static const QIcon icon(QStringLiteral(":/ICON/ICON/selection-box.png"));
    return icon;
}
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui((Init_Icon_Resources(), new Ui::MainWindow))
{
    ui->setupUi(this);
    // The navigation tree's scroll bars take the thin look from the page sheet by role; the tree
    // carries the sheet itself, as it is not one of the pages.
    Settings_Frame::Set_Page_Sheet(ui->treeWidget);
    Settings_Frame::Take_Role(ui->treeWidget->verticalScrollBar(), "thin");
    Settings_Frame::Take_Role(ui->treeWidget->horizontalScrollBar(), "thin");
    // The pages' common sheet, once for all of them, before the first page is built.
    Settings_Frame::Set_Page_Sheet(ui->stackedWidget);
    Clear_Busy_Effects();
    Option_Select_Running = false;
    // Builds the tree before the first page is made and before the default file is loaded into the
    // pages.
    Init_Data_And_Tree();
    // The factory-information writer is a service tool of the factory: its only entry is taken
    // out of the menu at start-up.
    ui->menu_6->removeAction(ui->action_15);
    // The password command is enabled only when a page of that kind is found.
    ui->action_13->setEnabled(Find_Page_Kind(Page_Id::Password_Manage) != nullptr);
    Ensure_Radio_Info_Page();
    // Must precede Update_Window_Title, because it sets the Data_File_Path the title reads.
    Load_Language_And_Default_File();
    Update_Window_Title();
    // The fade's end also calls Warm_Up_Basic_Setting_Page, once, after the window has become
    // visible.
    Start_Fade_In();
    Start_Status_Clock();
    Start_ComList_Timer();
    Enable_Drop_Targets();
}

MainWindow::~MainWindow()
{
    delete ui;
    ui = nullptr;
}

// ---------------------------------------------------------------- title, fade-in, clock

void MainWindow::Update_Window_Title()
{
    // The title holds the model and version, then the file name unless a default file is loaded,
    // then the build date and time from __DATE__ and __TIME__.
    const QString head = QString::fromLatin1(kProgram_Model) + QLatin1Char(' ') + tr("写频软件 [版本:")
        + QString::fromLatin1(kProgram_Version) + QLatin1Char(']');
    const QString build = QStringLiteral(__DATE__) + QStringLiteral("   ") + QStringLiteral(__TIME__) + QLatin1Char(']');
    if (Data_File_Path == kDefault_CN || Data_File_Path == kDefault_EN)
        setWindowTitle(head + tr("      [BUILD DATE: ") + build);
    else
        setWindowTitle(head + QStringLiteral("      [") + Data_File_Title_Name(Data_File_Path) + QLatin1Char(']')
                       + tr("      [BUILD DATE: ") + build);
}

void MainWindow::Start_Fade_In()
{
    auto *fade = new QPropertyAnimation(this, "windowOpacity");
    // The animation has no parent, so only the finished-to-deleteLater connection below frees it;
    // it still animates this window.
    fade->setParent(nullptr);
    fade->setDuration(500);
    fade->setEasingCurve(QEasingCurve::InSine);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, this, &MainWindow::Warm_Up_Basic_Setting_Page);
    connect(fade, &QPropertyAnimation::finished, fade, &QObject::deleteLater);
    fade->start();
}

void MainWindow::Start_Status_Clock()
{
    // The label gets a parent when addWidget hands it to the status bar. Stretch 1 gives it the
    // spare width, and right alignment keeps the time at the right end.
    Status_Clock_Label = new QLabel;
    Status_Clock_Label->setMinimumSize(Status_Clock_Label->sizeHint());
    Status_Clock_Label->setAlignment(Qt::AlignRight);
    ui->statusbar->addWidget(Status_Clock_Label, 1);
    Status_Clock_Timer = new QTimer;
    connect(Status_Clock_Timer, &QTimer::timeout, this, &MainWindow::StatusBar_Show_Time);
    Status_Clock_Timer->start(1000);
}

void MainWindow::StatusBar_Show_Time()
{
    if (Status_Clock_Label)
        Status_Clock_Label->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void MainWindow::on_treeWidget_itemClicked(QTreeWidgetItem *, int) {}

void MainWindow::on_action_4_triggered()
{
    if (!Ask_To_Keep_Unsaved_Work())
        return;
    // Set only after the user allowed quitting, so closeEvent does not ask a second time when the
    // window is closed on the way out.
    Quit_Confirmed = true;
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the user cancels the save prompt.
    if (!Quit_Confirmed && !Ask_To_Keep_Unsaved_Work()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- busy state

void MainWindow::Clear_Busy_Effects()
{
    // Setting a null effect makes each widget delete the effect it held, including the tints from
    // Enter_Busy_State.
    for (QWidget *widget : {static_cast<QWidget *>(ui->stackedWidget), static_cast<QWidget *>(ui->treeWidget),
                            static_cast<QWidget *>(ui->menubar), static_cast<QWidget *>(ui->toolBar),
                            static_cast<QWidget *>(ui->toolBar_2)})
        widget->setGraphicsEffect(nullptr);
}

void MainWindow::Enter_Busy_State()
{
    // Disabling the whole window blocks the menus, tool bars and pages during a long operation.
    // Leave_Busy_State undoes these steps in reverse.
    setEnabled(false);
    ui->centralwidget->hide();
    for (QWidget *widget : {static_cast<QWidget *>(ui->stackedWidget), static_cast<QWidget *>(ui->treeWidget),
                            static_cast<QWidget *>(ui->menubar), static_cast<QWidget *>(ui->toolBar),
                            static_cast<QWidget *>(ui->toolBar_2)}) {
        // A widget holds one effect, so each new tint replaces whatever that widget had.
        auto *tint = new QGraphicsColorizeEffect(widget);
        tint->setColor(QColor(161, 251, 142, 200));
        widget->setGraphicsEffect(tint);
    }
}

void MainWindow::Leave_Busy_State()
{
    ui->centralwidget->show();
    Clear_Busy_Effects();
    setEnabled(true);
}

// ---------------------------------------------------------------- service dialogs

void MainWindow::on_action_6_triggered()
{
    auto *about = new ABOUT_SOFTWARE_DIALOG(this);
    about->setWindowModality(Qt::WindowModal);
    // The dialog is frameless and has no maximise button. exec blocks until the dialog closes, and
    // the dialog is deleted right after.
    about->setWindowFlags((about->windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowMaximizeButtonHint);
    about->exec();
    delete about;
}

void MainWindow::on_action_17_triggered() { QMessageBox::aboutQt(this, tr("关于QT")); }

void MainWindow::on_action_16_triggered()
{
    auto *dialog = new Batch_Update_Dialog(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    delete dialog;
}

// ---------------------------------------------------------------- progress window

SP_READ_WRITE_PROCESS_FORM *MainWindow::Make_Progress_Window(const QString &text, int value)
{
    // The long operations other than the transfers show the read-direction window.
    Progress_Window = new SP_READ_WRITE_PROCESS_FORM(this, Clone_Direction::Read);
    // The window is window-modal until Close_Progress_Window. The pointer is overwritten here, so
    // callers check Progress_Window first, as Option_Select_Complete and Switch_Language do.
    Progress_Window->setWindowModality(Qt::WindowModal);
    Progress_Window->Set_Process_Status(text, value);
    Progress_Window->show();
    return Progress_Window;
}

void MainWindow::Close_Progress_Window()
{
    if (!Progress_Window)
        return;
    Progress_Window->close();
    delete Progress_Window;
    // Resetting the pointer makes Set_Status stop forwarding and lets the next operation make its
    // own window.
    Progress_Window = nullptr;
}

void MainWindow::Set_Status(const QString &text, int value)
{
    // Without a window, progress updates are dropped, so the same steps can run silently.
    if (Progress_Window)
        Progress_Window->Set_Process_Status(text, value);
}

// ---------------------------------------------------------------- port menu

void MainWindow::Start_ComList_Timer()
{
    ComList_Timer = new QTimer(this);
    connect(ComList_Timer, &QTimer::timeout, this, &MainWindow::Timer_ComList_Check_UpDate);
    // The timer is parented to the window and polls every 500 ms. Each poll changes only the menu
    // entries that differ.
    ComList_Timer->start(500);
}

void MainWindow::Timer_ComList_Check_UpDate()
{
    Serial scanner(this);
    Update_Port_Menu(scanner.Serial_Scan_Ports());
}

void MainWindow::Update_Port_Menu(const QStringList &scanned)
{
    const QString stored = Sys_Config::Text(QStringLiteral("COM_SETTING/PORT"));
    const QStringList candidates = Port_Menu_Candidates(scanned);
    // Without any port the menu shows one disabled entry saying so, rather than opening empty.
    const QString none = tr("未找到串口");
    const QList<QAction *> entries = ui->menu_2->actions();
    // The placeholder is recognised as exactly one disabled entry.
    const bool placeholder = entries.size() == 1 && !entries.first()->isEnabled();
    if (candidates.isEmpty()) {
        // Only the existing placeholder's text is reset, which keeps it in the current language
        // without rebuilding the menu.
        if (placeholder) {
            entries.first()->setText(none);
            return;
        }
        for (QAction *entry : entries) {
            ui->menu_2->removeAction(entry);
            delete entry;
        }
        auto *entry = new QAction(none, ui->menu_2);
        entry->setEnabled(false);
        ui->menu_2->addAction(entry);
        return;
    }
    // The placeholder is dropped before the shown names are read, so it never counts as a port.
    if (placeholder) {
        ui->menu_2->removeAction(entries.first());
        delete entries.first();
    }
    QStringList shown;
    for (QAction *entry : ui->menu_2->actions())
        shown.append(entry->text());
    // When the names and their order match, there is nothing to do. When only the order differs,
    // the code falls through but removes and adds nothing.
    if (shown == candidates)
        return;
    // Entries whose port is gone are deleted; surviving entries keep their icons.
    for (QAction *entry : ui->menu_2->actions()) {
        if (!candidates.contains(entry->text())) {
            ui->menu_2->removeAction(entry);
            delete entry;
        }
    }
    // Each new name goes before the first entry that Port_Menu_Less ranks after it; if there is
    // none, insertAction gets null and appends. For example, with COM1 and COM5 shown and COM3
    // new, the menu becomes COM1, COM3, COM5 when COM3 ranks after COM1 and before COM5.
    for (const QString &name : candidates) {
        if (shown.contains(name))
            continue;
        auto *entry = new QAction(name, ui->menu_2);
        QAction *before = nullptr;
        for (QAction *existing : ui->menu_2->actions()) {
            if (Port_Menu_Less(name, existing->text())) {
                before = existing;
                break;
            }
        }
        ui->menu_2->insertAction(before, entry);
        entry->setIcon(name == stored ? Check_Icon() : Unchecked_Icon());
        // Only newly made entries are connected, so no entry is connected twice.
        connect(entry, &QAction::triggered, this, &MainWindow::on_comlist_action_triggered);
    }
}

void MainWindow::on_comlist_action_triggered(bool)
{
    auto *chosen = qobject_cast<QAction *>(sender());
    if (!chosen)
        return;
    // Every icon is reset before the chosen one is checked, so exactly one entry shows the check.
    // The choice then becomes the stored port.
    for (QAction *entry : ui->menu_2->actions())
        entry->setIcon(Unchecked_Icon());
    chosen->setIcon(Check_Icon());
    Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), chosen->text());
}

// ---------------------------------------------------------------- optional functions

void MainWindow::Read_Function_Flags()
{
    // Current_Function_Flags rebuilds the struct from these members, so the pages get the values
    // from the last read of the settings.
    const Function_Flags flags = Function_Flags_From_Settings();
    Flag_GPS = flags.GPS;
    Flag_BT = flags.BT;
    Flag_WX = flags.WX;
    Flag_FM_Radio = flags.FM_RADIO;
    Flag_Scramble = flags.SCRAMBLE;
    Flag_VFO = flags.VFO;
    Flag_Noise_Cancel = flags.NOISE_CANCEL;
    // This flag is not part of Function_Flags, so the pages never receive it.
    Flag_Option_Select_Display = Sys_Config::Bool(QStringLiteral("SYSTEM_SETTING/OPTION_SELECT_DISPLAY"));
}

Function_Flags MainWindow::Current_Function_Flags() const
{
    Function_Flags flags;
    flags.GPS = Flag_GPS;
    flags.BT = Flag_BT;
    flags.WX = Flag_WX;
    flags.FM_RADIO = Flag_FM_Radio;
    flags.SCRAMBLE = Flag_Scramble;
    flags.VFO = Flag_VFO;
    flags.NOISE_CANCEL = Flag_Noise_Cancel;
    return flags;
}

void MainWindow::on_action_Option_triggered()
{
    auto *dialog = static_cast<Option_Select_Dialog *>(Ensure_Page(Page_Id::Option_Select));
    // When there is no dialog page, the window is left untouched.
    if (!dialog)
        return;
    dialog->Load_Option_Flags();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlags((dialog->windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowMaximizeButtonHint);
    // Hidden while the dialog runs; Option_Select_Complete shows it again on every path.
    ui->centralwidget->hide();
    dialog->exec();
}

void MainWindow::Option_Select_Complete(bool Changed)
{
    if (!Changed) {
        ui->centralwidget->show();
        return;
    }
    Option_Select_Running = true;
    const QString busy = tr("数据处理中：");
    bool ownWindow = false;
    // An open progress window is reused and left open. Only a window made here is closed at the
    // end, after the option dialog is hidden so it does not cover the progress window.
    if (!Progress_Window) {
        if (QWidget *dialog = Page(Page_Id::Option_Select))
            dialog->hide();
        Make_Progress_Window(busy, 0);
        ownWindow = true;
    }
    Commit_Window_Editors();  // stored with the rest before the pages reload or go
    // Lets the progress window paint before the long steps begin.
    QCoreApplication::processEvents();
    // Defaults to true. The in-place path keeps the pages and reloads them; the other path tears
    // them down and reloads the default file.
    const bool inPlace = Sys_Config::Bool(QStringLiteral("SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT"), true);
    if (inPlace) {
        Set_Status(busy, 5);
        // Edits go into the image first, so the rehydrate below brings them back rather than older
        // image contents.
        if (Read_Wirte_Temp_File && Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
            Write_All_Pages_To_Ram();
        Set_Status(busy, 20);
        Read_Function_Flags();
        Set_Status(busy, 30);
        Apply_Function_Flags_To_Pages(Current_Function_Flags());
        Set_Status(busy, 40);
        Apply_Function_Flags_To_Tree();
        Set_Status(busy, 60);
        RetranslateCreatedForms(true);
        Set_Status(busy, 80);
        HydrateCreatedFormsFromRam(true);
        // If the new flags hid the current item, selection moves to the visible top-level item
        // with that tr() title, or else to the first visible top-level item. For example, with
        // visible items A and the titled B, B is chosen.
        QTreeWidgetItem *current = ui->treeWidget->currentItem();
        if (!current || current->isHidden()) {
            QTreeWidgetItem *target = nullptr;
            for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = ui->treeWidget->topLevelItem(i);
                if (item->isHidden())
                    continue;
                if (item->text(0) == tr("对讲机基本信息")) {
                    target = item;
                    break;
                }
                if (!target)
                    target = item;
            }
            if (target)
                ui->treeWidget->setCurrentItem(target);
            ui->treeWidget->clearFocus();
        }
        Set_Status(busy, 100);
    } else {
        // Every item is shown and expanded again before the tree is rebuilt, which undoes earlier
        // hiding.
        QTreeWidgetItemIterator it(ui->treeWidget);
        for (; *it; ++it) {
            (*it)->setExpanded(true);
            (*it)->setHidden(false);
        }
        Set_Status(busy, 5);
        Init_Data_And_Tree();
        Set_Status(busy, 10);
        // The stack is emptied before Destroy_All_Pages, so the stack keeps no page that is about
        // to be destroyed.
        while (ui->stackedWidget->count() > 0)
            ui->stackedWidget->removeWidget(ui->stackedWidget->widget(0));
        Set_Status(busy, 15);
        Destroy_All_Pages();
        Set_Status(busy, 30);
        Ensure_Radio_Info_Page();
        Ensure_List_Children(Find_Top_Level_Item(ui->treeWidget, Tree_Group::Zones));
        Ensure_List_Children(Find_Top_Level_Item(ui->treeWidget, Tree_Group::Scan_Lists));
        Set_Status(busy, 60);
        // This path replaces the working data with the language's default file.
        Load_Language_And_Default_File();
        Set_Status(busy, 100);
        ui->treeWidget->clearSelection();
        ui->treeWidget->clearFocus();
    }
    Option_Select_Running = false;
    if (ownWindow)
        Close_Progress_Window();
    ui->centralwidget->show();
}

// ---------------------------------------------------------------- language

void MainWindow::Load_Translation(const QString &language)
{
    // Removed first so the translator is never installed twice. It is installed again below even
    // when the load fails.
    QCoreApplication::removeTranslator(&Translator);
    const QString folder = Translation_Dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Config")
                                                     : Translation_Dir;
    QString path;
    // Only ENGLISH and CHINESE move the check icon and name a file. Any other value leaves path
    // empty and nothing is loaded.
    if (language == QLatin1String("ENGLISH")) {
        ui->action_10->setIcon(Check_Icon());
        ui->action_9->setIcon(Unchecked_Icon());
        path = folder + QStringLiteral("/English.qm");
    } else if (language == QLatin1String("CHINESE")) {
        ui->action_9->setIcon(Check_Icon());
        ui->action_10->setIcon(Unchecked_Icon());
        path = folder + QStringLiteral("/Chinese.qm");
    }
    if (!path.isEmpty() && !Translator.load(path))
        qWarning() << "QTranslator::load failed:" << path;
    QCoreApplication::installTranslator(&Translator);
    // Qt's own dialogs and buttons (file dialogs, message-box buttons, About Qt) follow too.
    QCoreApplication::removeTranslator(&Qt_Translator);
    // Qt's own translations load only for Chinese; English keeps Qt's built-in texts.
    if (language == QLatin1String("CHINESE")
        && Qt_Translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qt_Translator);
}

void MainWindow::Load_Language_And_Default_File()
{
    QString language = Sys_Config::Text(QStringLiteral("SYSTEM_SETTING/LANGUAGE"));
    // A missing or unknown setting becomes ENGLISH and is written back.
    if (language != QLatin1String("ENGLISH") && language != QLatin1String("CHINESE")) {
        language = QStringLiteral("ENGLISH");
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), language);
    }
    Apply_Language(language);
    // CHINESE selects Default_CN.PF; any other value selects Default_EN.PF.
    Data_File_Path = language == QLatin1String("CHINESE") ? kDefault_CN : kDefault_EN;
    Set_Windows_Data_From_SP_Read(Data_File_Path, true);
}

void MainWindow::Apply_Language(const QString &language)
{
    Current_Language = language;
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), language);
    Load_Translation(language);
    ui->centralwidget->hide();
    ui->retranslateUi(this);
    Update_Window_Title();
    // Both calls here pass true, where Switch_Language passes false to Reset_Tree_Expansion and
    // RetranslateCreatedForms.
    Reset_Tree_Expansion(ui->treeWidget, true);
    RetranslateCreatedForms(true);
    Apply_Function_Flags_To_Tree();
    ui->centralwidget->show();
}

void MainWindow::Switch_Language(const QString &language)
{
    // Holds tree-width fitting until this function returns.
    const Tree_Fit_Batch batch(this);
    Commit_Window_Editors();  // stored with the rest before the pages reload
    Language_Switch_Running = true;
    // Both language entries stay disabled for the whole switch, so no second switch starts within
    // it.
    ui->action_9->setEnabled(false);
    ui->action_10->setEnabled(false);
    bool ownWindow = false;
    if (Progress_Window) {
        Set_Status(tr("正在切换语言："), 0);
    } else {
        Make_Progress_Window(tr("正在切换语言："), 0);
        QCoreApplication::processEvents();
        ownWindow = true;
    }
    Current_Language = language;
    Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), language);
    Load_Translation(language);
    Set_Status(tr("正在切换语言："), 5);
    ui->centralwidget->hide();
    ui->retranslateUi(this);
    Update_Window_Title();
    Reset_Tree_Expansion(ui->treeWidget, false);
    Set_Status(tr("正在切换语言："), 10);
    Set_Status(tr("正在切换语言："), 15);
    QList<Page_Ref> unstored;
    // The pages are written to the working file only when the image's address index is ready.
    // Pages that could not store are gathered in unstored.
    if (Read_Wirte_Temp_File && Ensure_Addr_Index_Ready(Read_Wirte_Temp_File)
        && !Save_Windows_Data_To_File(Working_Path(), &unstored))
        qWarning() << "Switch_Language: failed to write" << Working_Path();
    // New texts come first and the image values after, so the pages show the stored data in the
    // new language.
    RetranslateCreatedForms(false);
    Set_Status(tr("正在切换语言："), 80);
    HydrateCreatedFormsFromRam(false);
    Set_Status(tr("正在切换语言："), 90);
    for (Page_Id id : {Page_Id::Memory_Channel, Page_Id::Call_Channel, Page_Id::Vfo_Channel}) {
        if (Hosted_Page *hosted = Hosted(Page(id)))
            hosted->Refresh_Header_Texts();
    }
    Set_Status(tr("正在切换语言："), 100);
    Fit_Tree_Width();
    ui->centralwidget->show();
    // The zero-delay call runs the table layout from the event loop after the central widget is
    // shown.
    QTimer::singleShot(0, this, [this] { Refresh_Table_Layouts(true); });
    if (ownWindow)
        Close_Progress_Window();
    ui->action_9->setEnabled(true);
    ui->action_10->setEnabled(true);
    Language_Switch_Running = false;
    // Told in the new language, once the pages show what the image holds again.
    if (!unstored.isEmpty())
        User_Asker::Warning(this, tr("切换语言"),
                            tr("以下页面的设置未能存入数据，这些页面现在显示数据中原有的设置：") + QLatin1Char('\n')
                                + Page_Titles(unstored).join(QLatin1Char('\n')));
}

void MainWindow::on_action_9_triggered()
{
    // Does nothing when Chinese is already current.
    if (Current_Language != QLatin1String("CHINESE"))
        Switch_Language(QStringLiteral("CHINESE"));
}

void MainWindow::on_action_10_triggered()
{
    if (Current_Language != QLatin1String("ENGLISH"))
        Switch_Language(QStringLiteral("ENGLISH"));
}
