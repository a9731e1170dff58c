/*
 * Runs the CHIRP CSV import and export commands through a set of hooks. Each command asks for a
 * file, brackets the work between the window's busy hooks, and shows a success box only when the
 * work returns true. A cancelled file dialog or a declined question returns false before any hook
 * runs. A failure shows no box here.
 */
#include "app/Chirp_Csv_Commands.h"

#include <QCoreApplication>

#include "channels/core/Chirp_Csv.h"
#include "widgets/User_Asker.h"

namespace
{
QString Tr(const char *source) { return QCoreApplication::translate("MainWindow", source); }

// Busy for the lifetime of the object, so the window comes back on every path.
class Busy_Scope
{
public:
    explicit Busy_Scope(const Chirp_Csv_Command_Hooks &hooks)
        : Hooks(hooks)
    {
        if (Hooks.Begin_Busy)
            Hooks.Begin_Busy();
    }
    ~Busy_Scope()
    {
        if (Hooks.End_Busy)
            Hooks.End_Busy();
    }

private:
    // The hooks are held by reference, so they must outlive the scope. Both commands keep the
    // scope in an inner block, so End_Busy runs before the success box appears.
    const Chirp_Csv_Command_Hooks &Hooks;
};
}  // namespace

bool Run_Chirp_Csv_Import_Command(const Chirp_Csv_Command_Hooks &hooks)
{
    const QString path = User_Asker::Current()->Open_File_Name(hooks.Window, Tr("打开CSV文件"), QString(),
                                                               Tr("CSV文件 (*.csv)"));
    if (path.isEmpty())
        return false;
    if (!User_Asker::Question(hooks.Window, Tr("导入CHIRP CSV数据"),
                              Tr("导入将替换存储信道1至%1及文件中的信道0，并清除这些信道的全部区域和扫描列表成员关系。\n是否继续？")
                                  .arg(hooks.Last_Channel)))
        return false;
    Chirp_Csv_Import_Counts counts;
    bool imported = false;
    {
        Busy_Scope busy(hooks);
        // A missing Import hook counts as a failed import. The counts are filled only by the hook.
        imported = hooks.Import && hooks.Import(path, &counts);
    }
    if (imported) {
        User_Asker::About(hooks.Window, Tr("成功！"),
                          Tr("数据文件导入成功！\n[") + path + QLatin1Char(']')
                              + Tr("\n已导入%1行，跳过%2行。").arg(counts.Imported).arg(counts.Skipped));
    }
    return imported;
}

bool Run_Chirp_Csv_Export_Command(const Chirp_Csv_Command_Hooks &hooks)
{
    QString path = User_Asker::Current()->Save_File_Name(hooks.Window, Tr("保存CSV文件"), QString(),
                                                         Tr("CSV文件 (*.csv)"));
    if (path.isEmpty())
        return false;
    // The check ignores case: "radio.CSV" is kept as is, and "radio" becomes "radio.csv".
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QLatin1String(".csv");
    bool exported = false;
    {
        Busy_Scope busy(hooks);
        exported = hooks.Export && hooks.Export(path);
    }
    if (exported)
        User_Asker::About(hooks.Window, Tr("成功！"), Tr("数据文件导出成功！\n[") + path + QLatin1Char(']'));
    return exported;
}
