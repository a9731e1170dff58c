/*
 * Installs the message filter and plugin path before the application object exists, then the font
 * substitutions, then runs the main window.
 */
#include "app/MainWindow.h"
#include "app/Program_Setup.h"
#include "app/core/Message_Filter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qInstallMessageHandler(Qt_Message_Filter_Handler);
    QCoreApplication::addLibraryPath(QStringLiteral("plugins"));
    QApplication app(argc, argv);
    Install_Font_Substitutions();
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    return result;
}
