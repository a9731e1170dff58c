/*
 * Test fixture that opens a main window in a private run folder. It writes the given settings to
 * Sys_Config before the window is made and points the translation folder at the run folder's
 * Config. Members are declared so Folder and Asker are built before Window and outlive it.
 */
#pragma once
// A main window started in a private run folder with the given settings, answering its
// questions through a scripted asker.

#include "app/MainWindow.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"

#include <QFile>
#include <QMap>
#include <QVariant>
#include <memory>

struct Main_Window_Fixture
{
    Test_Run_Folder Folder;
    Scripted_Asker Asker;
    std::unique_ptr<MainWindow> Window;

    // The settings are written before MainWindow is constructed.
    explicit Main_Window_Fixture(const QMap<QString, QVariant> &settings = {})
    {
        for (auto it = settings.begin(); it != settings.end(); ++it)
            Sys_Config::Set_Value(it.key(), it.value());
        MainWindow::Translation_Dir = Test_Run_Folder::Run_Dir() + QStringLiteral("/Config");
        Window = std::make_unique<MainWindow>();
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // True only when the file opens and every byte is written.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};
