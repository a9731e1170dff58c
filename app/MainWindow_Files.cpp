// Data-file commands, drag and drop, and the read and write commands of the main window.

#include "widgets/Drop_Action.h"
#include "app/MainWindow.h"

#include "app/core/Image_Fixups.h"
#include "app/core/Shell_Text.h"
#include "image/Data_File_Read_Write.h"
#include "image/Sys_Config.h"
#include "link/RADIO_INFO_FORM.h"
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
#include "ui_MainWindow.h"
#include "widgets/User_Asker.h"

#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

namespace
{
const QString kDefault_CN = QStringLiteral("./Default/Default_CN.PF");
const QString kDefault_EN = QStringLiteral("./Default/Default_EN.PF");
constexpr int kTransfer_Baud = 921600;

// True when the file holds at least one record line of its own (loading alone would also
// accept a file without any, since the image supplies blocks a file lacks).
bool Has_Own_Records(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DATA_FILE_READ_WRITE probe(path);
    probe.Ram_Data = QString::fromUtf8(file.readAll());
    probe.Build_Addr_Index();
    return !probe.Addr_Index.isEmpty();
}

// Dialogs of some systems add no suffix: a file saved without one could not be opened again.
QString With_Data_File_Suffix(const QString &path)
{
    return Is_Data_File_Suffix(path) ? path : path + QStringLiteral(".PF");
}

// Puts a copy of source in place of target; target stays as it was when the copy fails.
bool Replace_With_Copy(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source, part))
        return false;
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return false;
    }
    return true;
}
}

QString MainWindow::Working_Path() { return QDir::currentPath() + QStringLiteral("/TempFile.Dat"); }

// ---------------------------------------------------------------- load and save

bool MainWindow::Set_Windows_Data_From_SP_Read(const QString &path, bool showProgress)
{
    // An edit still open goes into the data it was made on, never into the data loaded now.
    Commit_Window_Editors();
    const bool ownWindow = showProgress && !Progress_Window && !Option_Select_Running;
    if (ownWindow)
        Make_Progress_Window(tr("数据处理中："), 100);
    const QString working = Working_Path();
    bool loaded = false;
    if (!Read_Wirte_Temp_File) {
        qWarning() << "Set_Windows_Data_From_SP_Read: Read_Wirte_Temp_File is null";
    } else if (path != working && !QFileInfo::exists(path)) {
        qWarning() << "Set_Windows_Data_From_SP_Read: source file missing:" << path;
    } else {
        // The file is loaded into a scratch image first: a file that does not load leaves the
        // image, the pages and TempFile.Dat exactly as they were.
        DATA_FILE_READ_WRITE scratch(path);
        if (!Has_Own_Records(path) || !scratch.Read_All_File_Data_To_Ram(path) || !Ensure_Addr_Index_Ready(&scratch)) {
            qWarning() << "Set_Windows_Data_From_SP_Read: failed to load RAM from" << path;
        } else if (path != working && !Replace_With_Copy(path, working)) {
            qWarning() << "Set_Windows_Data_From_SP_Read: copy failed:" << path << "->" << working;
        } else {
            *Read_Wirte_Temp_File = std::move(scratch);
            Read_Wirte_Temp_File->Current_File_Name = working;
            loaded = true;
        }
    }
    if (loaded) {
        HydrateCreatedFormsFromRam(false);
        Refresh_Table_Layouts(false);
        Refresh_Channel_Pages();
        Remember_Saved_Data();
        if (ownWindow)
            Set_Status(tr("读频完成："), 100);
    }
    if (ownWindow)
        Close_Progress_Window();
    return loaded;
}

bool MainWindow::Save_Windows_Data_To_File(const QString &path, QList<Page_Ref> *unstored)
{
    const bool ownWindow = !Progress_Window && !Option_Select_Running;
    if (ownWindow)
        Make_Progress_Window(tr("数据处理中："), 0);
    bool saved = false;
    if (unstored)
        unstored->clear();
    if (Read_Wirte_Temp_File && Ensure_Addr_Index_Ready(Read_Wirte_Temp_File)) {
        Commit_Window_Editors();  // an edit still open is saved, or written, with the rest
        const QList<Page_Ref> refused = Write_All_Pages_To_Ram();
        if (!refused.isEmpty())
            qWarning() << "Save_Windows_Data_To_File: pages not stored whole:" << Page_Titles(refused);
        if (unstored)
            *unstored = refused;
        if (Language_Switch_Running)
            Set_Status(tr("正在切换语言："), 30);
        // The fix-ups fill what no page edits: a write to the radio or a language switch that
        // applies them leaves nothing unsaved.
        const QString stored = Read_Wirte_Temp_File->Ram_Data;
        Apply_Image_Fixups(Read_Wirte_Temp_File);
        // The file is replaced only by a complete write; a failed write leaves it untouched.
        saved = Write_All_Ram_Data_to_File(Read_Wirte_Temp_File, path);
        Carry_Into_Saved_Data(stored, Read_Wirte_Temp_File->Ram_Data);
        if (!saved)
            qWarning() << "Save_Windows_Data_To_File: failed to write" << path;
        if (Language_Switch_Running)
            Set_Status(tr("正在切换语言："), 45);
    }
    if (ownWindow)
        Close_Progress_Window();
    return saved;
}

// ---------------------------------------------------------------- file commands

void MainWindow::on_action_11_triggered()
{
    if (!Ask_To_Keep_Unsaved_Work())
        return;
    const QString path = Current_Language == QLatin1String("CHINESE") ? kDefault_CN : kDefault_EN;
    if (!QFileInfo::exists(path)) {
        User_Asker::Warning(this, tr("打开失败"), tr("找不到数据文件。\n[") + path + QLatin1Char(']'));
    } else if (Set_Windows_Data_From_SP_Read(path, true)) {
        Data_File_Path = path;
        Update_Window_Title();
    } else {
        User_Asker::Warning(this, tr("打开失败"), tr("无法打开数据文件，文件格式无效或已损坏。"));
    }
}

void MainWindow::on_action_12_triggered()
{
    if (!Ask_To_Keep_Unsaved_Work())
        return;
    // File systems that tell letter cases apart would hide "x.pf" behind the pattern "*.PF".
    const QString filter = tr("Program File (*.PF)").replace(QStringLiteral("*.PF)"), QStringLiteral("*.PF *.pf)"));
    const QString path = User_Asker::Current()->Open_File_Name(this, tr("打开数据文件"), QStringLiteral("./Data Files/"),
                                                               filter);
    Open_Data_File(path);
}

bool MainWindow::Open_Data_File(const QString &path)
{
    if (!isEnabled() || path.isEmpty() || !Is_Data_File_Suffix(path))
        return false;
    if (!QFileInfo::exists(path)) {
        User_Asker::Warning(this, tr("打开失败"), tr("找不到数据文件。\n[") + path + QLatin1Char(']'));
        return false;
    }
    if (!Set_Windows_Data_From_SP_Read(path, true)) {
        User_Asker::Warning(this, tr("打开失败"), tr("无法打开数据文件，文件格式无效或已损坏。"));
        return false;
    }
    Data_File_Path = path;
    Update_Window_Title();
    Report_Data_File_Damage();
    return true;
}

// A damaged file still opens, so the user can rescue what it holds; but they must know what it
// lacks before they write it to a radio.
void MainWindow::Report_Data_File_Damage()
{
    const Data_File_Damage &damage = Read_Wirte_Temp_File->Load_Damage;
    const qint64 start = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WRITE_ADDR_START"));
    const qint64 stop = Sys_Config::Int(QStringLiteral("COM_SETTING/SP_READ_WRITE_ADDR_STOP"));
    const QVector<QPair<qint64, qint64>> gaps = stop >= start ? damage.Uncovered(start, stop) : QVector<QPair<qint64, qint64>>();
    if (damage.Skipped_Lines == 0 && damage.Damaged_Records == 0 && gaps.isEmpty())
        return;
    auto hex = [](qint64 value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(5, QLatin1Char('0')); };
    QStringList parts;
    if (damage.Skipped_Lines > 0)
        parts << tr("%1行不是有效记录，已跳过。").arg(damage.Skipped_Lines);
    if (damage.Damaged_Records > 0)
        parts << tr("%1条记录的数据不完整或含有非十六进制字符。").arg(damage.Damaged_Records);
    if (!gaps.isEmpty()) {
        qint64 missing = 0;
        QStringList ranges;
        for (const auto &gap : gaps) {
            missing += gap.second - gap.first + 1;
            if (ranges.size() < 3)
                ranges << hex(gap.first) + QLatin1Char('-') + hex(gap.second);
        }
        if (gaps.size() > 3)
            ranges << QStringLiteral("...");
        parts << tr("对讲机存储范围中有%1字节不在文件中：").arg(missing) + ranges.join(QStringLiteral(", "));
    }
    User_Asker::Warning(this, tr("数据文件已损坏"),
                        tr("数据文件已打开，但文件有损坏：") + QLatin1Char('\n') + parts.join(QLatin1Char('\n'))
                            + QLatin1Char('\n') + tr("缺少的数据按空白处理，写入对讲机前请检查。"));
}

bool MainWindow::Working_Data_Changed()
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File))
        return false;
    // An edit still open is part of the work (and of the question that asks about it).
    Commit_Window_Editors();
    Write_All_Pages_To_Ram();
    return Read_Wirte_Temp_File->Ram_Data != Saved_Ram_Data;
}

void MainWindow::Remember_Saved_Data()
{
    // Taken after a store of every page, so that a page's own way of writing its fields back
    // does not count as a change.
    if (!Read_Wirte_Temp_File)
        return;
    Write_All_Pages_To_Ram();
    Saved_Ram_Data = Read_Wirte_Temp_File->Ram_Data;
}

bool MainWindow::Ask_To_Keep_Unsaved_Work()
{
    if (!Working_Data_Changed())
        return true;
    const QMessageBox::StandardButton answer = User_Asker::Current()->Message(
        this, QMessageBox::Question, tr("数据未保存"), tr("当前数据已修改但尚未保存，是否先保存？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return Save_Command();
    return false;
}

QString MainWindow::Suggested_File_Name() const
{
    const QDateTime now = QDateTime::currentDateTime();
    if (Current_Language == QLatin1String("CHINESE"))
        return QLocale(QLocale::Chinese, QLocale::China).toString(now, QStringLiteral("yyyy-MM-dd dddd hh时mm分ss秒"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(now, QStringLiteral("yyyy-MM-dd dddd hh_mm_ss"));
}

bool MainWindow::Save_To_Path(const QString &path)
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File)) {
        User_Asker::Warning(this, tr("保存失败"), tr("数据尚未加载，无法保存。"));
        return false;
    }
    QList<Page_Ref> unstored;
    if (!Save_Windows_Data_To_File(path, &unstored)) {
        User_Asker::Warning(this, tr("保存失败"),
                            tr("数据文件保存失败，原文件保持不变。\n[") + path + QLatin1Char(']'));
        return false;
    }
    // The file holds what the image holds, so it is the current file either way; but a page that
    // could not store is not in it, and that is not a success.
    Data_File_Path = path;
    Saved_Ram_Data = Read_Wirte_Temp_File->Ram_Data;
    Update_Window_Title();
    if (!unstored.isEmpty()) {
        User_Asker::Warning(this, tr("保存不完整"),
                            tr("数据文件已写入，但以下页面的设置未能存入数据，文件中没有这些页面的修改：")
                                + QLatin1Char('\n') + Page_Titles(unstored).join(QLatin1Char('\n')) + QStringLiteral("\n[") + path
                                + QLatin1Char(']'));
        return false;
    }
    User_Asker::About(this, tr("成功！"), tr("数据文件保存成功！\n[") + path + QLatin1Char(']'));
    return true;
}

void MainWindow::on_action_triggered() { Save_Command(); }

bool MainWindow::Save_Command()
{
    QString path = Data_File_Path;
    if (path.isEmpty() || path == kDefault_CN || path == kDefault_EN) {
        path = User_Asker::Current()->Save_File_Name(this, tr("选择保存数据文件路径"),
                                                     QStringLiteral("./Data Files/") + Suggested_File_Name(),
                                                     tr("Program File (*.PF)"));
        if (path.isEmpty())
            return false;
        path = With_Data_File_Suffix(path);
    }
    return Save_To_Path(path);
}

void MainWindow::on_action_2_triggered()
{
    const QString path = User_Asker::Current()->Save_File_Name(this, tr("选择另存为数据文件路径"),
                                                               QStringLiteral("./Data Files/") + Suggested_File_Name(),
                                                               tr("Program File (*.PF)"));
    if (!path.isEmpty())
        Save_To_Path(With_Data_File_Suffix(path));
}

// ---------------------------------------------------------------- drag and drop

void MainWindow::Enable_Drop_Targets()
{
    for (QWidget *target : {ui->centralwidget, static_cast<QWidget *>(ui->treeWidget),
                            static_cast<QWidget *>(ui->stackedWidget), static_cast<QWidget *>(ui->toolBar),
                            static_cast<QWidget *>(ui->toolBar_2)}) {
        if (!target)
            continue;
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    if (!isEnabled())
        return true;
    auto *drop = static_cast<QDropEvent *>(event);
    if (drop->mimeData() && drop->mimeData()->hasUrls()) {
        for (const QUrl &url : drop->mimeData()->urls()) {
            if (!url.isLocalFile() || !Is_Data_File_Suffix(url.toLocalFile()))
                continue;
            Accept_Data_File_Drop(drop);
            if (type == QEvent::Drop && Ask_To_Keep_Unsaved_Work())
                Open_Data_File(url.toLocalFile());
            break;
        }
    }
    return true;
}

void MainWindow::Accept_Data_File_Drop(QDropEvent *event) { Accept_Link_Or_Copy_Drop(event); }

// ---------------------------------------------------------------- read and write

void MainWindow::Show_Transfer_Failure(Clone_Process_Status status, Clone_Direction direction)
{
    const bool read = direction == Clone_Direction::Read;
    switch (status) {
    case Clone_Process_Status::No_Port:
        User_Asker::About(this, tr("查找设备失败"), tr("找不到可用设备，请检测串口连接以及设备供电状态!"));
        break;
    case Clone_Process_Status::User_Cancel:
        User_Asker::About(this, tr("用户取消"), read ? tr("用户取消读频操作！") : tr("用户取消写频操作！"));
        break;
    case Clone_Process_Status::Password_Error:
        User_Asker::About(this, tr("密码错误"),
                          read ? tr("读频密码输入有误，请重新启动读频！") : tr("写频密码输入有误，请重新启动写频！"));
        break;
    case Clone_Process_Status::File_Error:
        // The working file could not be made (read) or does not hold the whole range (write).
        if (read)
            User_Asker::About(this, tr("读频失败"), tr("无法写入工作文件，当前数据保持不变。"));
        else
            User_Asker::About(this, tr("写频失败"), tr("工作文件无法打开或数据不完整，未向设备发送任何数据。"));
        break;
    case Clone_Process_Status::Bad_Settings:
        User_Asker::About(this, read ? tr("读频失败") : tr("写频失败"),
                          tr("配置文件中的读写参数无效，未与设备通信。"));
        break;
    default:
        if (read)
            User_Asker::About(this, tr("读频失败"), tr("读取数据失败，请检测串口连接以及设备供电状态!"));
        else
            User_Asker::About(this, tr("写频失败"), tr("写入数据失败，请检测串口连接以及设备供电状态!"));
        break;
    }
}

void MainWindow::on_action_5_triggered()
{
    // A read replaces the working data as an open does.
    if (!Ask_To_Keep_Unsaved_Work())
        return;
    const QDateTime start = QDateTime::currentDateTime();
    QDateTime end;
    Enter_Busy_State();
    Progress_Window = new SP_READ_WRITE_PROCESS_FORM(this, Clone_Direction::Read);
    Ensure_Radio_Info_Page();
    if (QWidget *info = Page(Page_Id::Radio_Info))
        connect(Progress_Window, &SP_READ_WRITE_PROCESS_FORM::Clone_Read_Write_Notice, static_cast<RADIO_INFO_FORM *>(info),
                &RADIO_INFO_FORM::Clone_Read_Write_Notice_Get);
    Progress_Window->show();
    const QString port = Sys_Config::Text(QStringLiteral("COM_SETTING/PORT"));
    const Clone_Process_Status status = Progress_Window->Clone_Process_Run(port, kTransfer_Baud);
    if (status == Clone_Process_Status::Success) {
        end = QDateTime::currentDateTime();
    } else {
        ui->centralwidget->show();
        Show_Transfer_Failure(status, Clone_Direction::Read);
    }
    Close_Progress_Window();
    Clear_Busy_Effects();
    setEnabled(true);
    if (status != Clone_Process_Status::Success)
        return;
    ui->centralwidget->show();
    if (!Set_Windows_Data_From_SP_Read(Working_Path(), false)) {
        User_Asker::About(this, tr("读频失败"), tr("读取的数据无法载入，当前数据保持不变。"));
        return;
    }
    const QString seconds = QString::number(start.msecsTo(end) / 1000.0, 'g', 6);
    // Window managers cut long titles: the duration stands in the message as well.
    User_Asker::About(this, tr("读频成功!   耗时【") + seconds + tr("】秒"),
                      tr("     成功从设备中读取所有数据!     ") + QLatin1Char('\n') + tr("耗时：%1 秒").arg(seconds));
}

void MainWindow::on_action_8_triggered()
{
    if (!Read_Wirte_Temp_File || !Ensure_Addr_Index_Ready(Read_Wirte_Temp_File)) {
        User_Asker::Warning(this, tr("写频失败"), tr("数据尚未加载，无法写频。"));
        return;
    }
    const QDateTime start = QDateTime::currentDateTime();
    Enter_Busy_State();
    Progress_Window = new SP_READ_WRITE_PROCESS_FORM(this, Clone_Direction::Write);
    Progress_Window->show();
    const QString port = Sys_Config::Text(QStringLiteral("COM_SETTING/PORT"));
    QList<Page_Ref> unstored;
    if (!Save_Windows_Data_To_File(Working_Path(), &unstored)) {
        // Nothing is sent when the working file does not hold the current data.
        ui->centralwidget->show();
        User_Asker::Warning(this, tr("写频失败"), tr("无法写入工作文件，未向设备发送任何数据。"));
    } else if (!unstored.isEmpty()) {
        ui->centralwidget->show();
        User_Asker::Warning(this, tr("写频失败"),
                            tr("以下页面的设置未能存入数据，未向设备发送任何数据：") + QLatin1Char('\n')
                                + Page_Titles(unstored).join(QLatin1Char('\n')));
    } else {
        const Clone_Process_Status status = Progress_Window->Clone_Process_Run(port, kTransfer_Baud);
        ui->centralwidget->show();
        if (status == Clone_Process_Status::Success) {
            const QString seconds = QString::number(start.msecsTo(QDateTime::currentDateTime()) / 1000.0, 'g', 6);
            User_Asker::About(this, tr("写频成功!   耗时【") + seconds + tr("】秒"),
                              tr("     成功将所有数据写入设备!     ") + QLatin1Char('\n') + tr("耗时：%1 秒").arg(seconds));
        } else {
            Show_Transfer_Failure(status, Clone_Direction::Write);
        }
    }
    Close_Progress_Window();
    Clear_Busy_Effects();
    setEnabled(true);
}
