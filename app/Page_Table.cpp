// The pages the main window hosts, one entry each (see Page_Host.h). A page that is not listed
// here does not exist in this build: its tree item shows nothing.

#include "app/MainWindow.h"
#include "app/Option_Select_Dialog.h"
#include "app/Page_Host.h"

#include <QObject>

namespace
{
Page_Kind Option_Select_Kind()
{
    Page_Kind kind = Page_Of<Option_Select_Dialog>(Page_Id::Option_Select, "Option_Select", Create_Steps::Language);
    kind.In_Stack = false;
    kind.Wire = [](MainWindow *window, QWidget *page) {
        QObject::connect(static_cast<Option_Select_Dialog *>(page), &Option_Select_Dialog::Option_Select_Complete,
                         window, &MainWindow::Option_Select_Complete, Qt::UniqueConnection);
    };
    return kind;
}

const QList<Page_Kind> &Page_Kinds()
{
    static const QList<Page_Kind> kinds = {
        Option_Select_Kind(),
    };
    return kinds;
}
}

const Page_Kind *Find_Page_Kind(Page_Id id)
{
    for (const Page_Kind &kind : Page_Kinds())
        if (kind.Id == id)
            return &kind;
    return nullptr;
}
