// The main window's CHIRP CSV commands: they hand the memory channel page to the command
// helper, which asks for the file, keeps the window busy and reports the result.
#include "app/MainWindow.h"

#include "app/Chirp_Csv_Commands.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "image/Sys_Config.h"

namespace
{
CHANNEL_INFO_FORM *Memory_Page(QWidget *page) { return qobject_cast<CHANNEL_INFO_FORM *>(page); }
}  // namespace

void MainWindow::on_action_CHIRP_CSV_triggered()
{
    // An edit still open is committed before the import rewrites the rows.
    Commit_Window_Editors();
    Chirp_Csv_Command_Hooks hooks;
    hooks.Window = this;
    hooks.Begin_Busy = [this] { Enter_Busy_State(); };
    hooks.End_Busy = [this] { Leave_Busy_State(); };
    hooks.Last_Channel = Sys_Config::Int(QStringLiteral("SYSTEM_SETTING/CHANNEL_MEM_COUNT"), 1000) - 1;
    // The memory channel page is created and loaded first when needed; the window stays on
    // the page it shows.
    hooks.Import = [this](const QString &path, Chirp_Csv_Import_Counts *counts) {
        Ensure_Memory_Channel_Page();
        CHANNEL_INFO_FORM *page = Memory_Page(Page(Page_Id::Memory_Channel));
        return page && page->Import_Chirp_Csv(path, counts);
    };
    Run_Chirp_Csv_Import_Command(hooks);
}

void MainWindow::on_action_CHIRP_CSV_Export_triggered()
{
    Chirp_Csv_Command_Hooks hooks;
    hooks.Window = this;
    hooks.Begin_Busy = [this] { Enter_Busy_State(); };
    hooks.End_Busy = [this] { Leave_Busy_State(); };
    hooks.Export = [this](const QString &path) {
        Ensure_Memory_Channel_Page();
        CHANNEL_INFO_FORM *page = Memory_Page(Page(Page_Id::Memory_Channel));
        return page && page->Export_Chirp_Csv(path);
    };
    Run_Chirp_Csv_Export_Command(hooks);
}
