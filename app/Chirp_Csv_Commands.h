#pragma once
// The main window's two CHIRP CSV commands: choose the file, keep the window busy while the
// memory channel page does the work, and report the outcome. The window hands in what the
// commands need, so they run the same with or without the rest of the window.

#include <functional>

#include <QString>

class QWidget;
struct Chirp_Csv_Import_Counts;

struct Chirp_Csv_Command_Hooks
{
    QWidget *Window = nullptr;           // parent of the dialogs and boxes
    int Last_Channel = 999;              // the highest memory channel an import replaces
    std::function<void()> Begin_Busy;    // window disabled and tinted
    std::function<void()> End_Busy;      // window restored
    // Make sure the memory channel page exists and is loaded, then import into it / export it.
    std::function<bool(const QString &path, Chirp_Csv_Import_Counts *counts)> Import;
    std::function<bool(const QString &path)> Export;
};

// Import command: open dialog, a question naming what the import replaces, import, success
// box with the counts. True when imported.
bool Run_Chirp_Csv_Import_Command(const Chirp_Csv_Command_Hooks &hooks);
// Export command: save dialog (".csv" added when missing), export, success box. True when written.
bool Run_Chirp_Csv_Export_Command(const Chirp_Csv_Command_Hooks &hooks);
