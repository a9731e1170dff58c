// The main window's entries of the service dialogs. Each dialog is made per use, runs
// window-modal and is deleted when it closes; none of them touches the image or the pages.
#include "app/MainWindow.h"

#include "service/Boot_Picture_Set_Dialog.h"
#include "service/Option_Info_Write_Dialog.h"

void MainWindow::on_action12_triggered()
{
    Boot_Picture_Dialog = new Boot_Picture_Set_Dialog(this);
    Boot_Picture_Dialog->setWindowModality(Qt::WindowModal);
    Boot_Picture_Dialog->exec();
    delete Boot_Picture_Dialog;
    Boot_Picture_Dialog = nullptr;
}

void MainWindow::on_action_15_triggered()
{
    auto *dialog = new Option_Info_Write_Dialog(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    delete dialog;
}
