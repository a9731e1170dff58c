// Pictures of the service tools as a user meets them with no programming cable attached, over
// the maximised main window, one set per language:
//   cps_service_shots RUN_DIR SHOT_DIR
// firmware_wait: the batch update dialog started with a flash data file and waiting;
// firmware_error: the box of a firmware file that fails its check;
// firmware_not_regular, data_not_regular: the boxes of a named pipe chosen as firmware and as
// flash data (where named pipes exist);
// picture_idle: the picture editor with a picture and no cable port;
// picture_failed: the box of a picture write whose cable went away;
// option_dialog: the option dialog;
// batch_add: the memory-channel table's right-button menu with its "add to zone" list open.
// The system's port list is replaced by two ports of other devices.

#include "app/MainWindow.h"
#include "app/Page_Host.h"
#include "app/Program_Setup.h"
#include "image/Sys_Config.h"
#include "link/core/Serial_Port_Source.h"
#include "service/Batch_Update_Dialog.h"
#include "service/Boot_Picture_Set_Dialog.h"
#include "tools/common/Tool_Run_Folder.h"
#include "ui_MainWindow.h"
#include "widgets/User_Asker.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{
QString Shots;
QString Language;

void Shoot(const QString &name)
{
    Settle(400);
    const QString path = Shots + QStringLiteral("/%1_%2.png").arg(name, Language.toLower());
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

class Other_Ports : public Serial_Port_Source
{
public:
    bool Cable = false;
    QList<Serial_Port_Description> Available_Ports() const override
    {
        QList<Serial_Port_Description> ports;
        for (const char *name : {"ttyS0", "ttyUSB0"}) {
            Serial_Port_Description port;
            port.Port_Name = QString::fromLatin1(name);
            ports.append(port);
        }
        if (Cable) {
            Serial_Port_Description port;
            port.Port_Name = QStringLiteral("ttyACM0");
            port.Has_Vendor_Identifier = port.Has_Product_Identifier = true;
            port.Vendor_Identifier = 0x2E3C;
            port.Product_Identifier = 0x9900;
            ports.append(port);
        }
        return ports;
    }
};

// File dialogs answered from a list; message boxes shown for real and photographed.
class Shot_Asker : public User_Asker
{
public:
    QStringList Files;
    QString Box_Name;
    QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton default_button) override
    {
        const QString name = Box_Name;
        QTimer::singleShot(300, [name] {
            Shoot(name);
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        return User_Asker::Message(parent, icon, title, text, buttons, default_button);
    }
    QString Open_File_Name(QWidget *, const QString &, const QString &, const QString &) override
    {
        return Files.isEmpty() ? QString() : Files.takeFirst();
    }
};
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cps_service_shots RUN_DIR SHOT_DIR\n");
        return 2;
    }
    Shots = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QTemporaryDir work;
    Copy_Run_Folder(QString::fromLocal8Bit(argv[1]), work.path());
    QDir::setCurrent(work.path());
    QApplication app(argc, argv);
    Install_Font_Substitutions();
    MainWindow::Translation_Dir = work.path() + QStringLiteral("/Config");
    Other_Ports ports;
    Serial_Port_Source::Install(&ports);
    Shot_Asker asker;
    User_Asker::Install(&asker);

    QImage picture(480, 640, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    picture.save(work.filePath("logo.png"));
    QFile data(work.filePath("data.Dat"));
    data.open(QIODevice::WriteOnly);
    data.write("0000800000200102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20\n");
    data.close();
    QFile bad(work.filePath("bad.Fir"));
    bad.open(QIODevice::WriteOnly);
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    bool pipes = false;
#ifdef Q_OS_UNIX
    pipes = ::mkfifo(QFile::encodeName(work.filePath("pipe.Fir")).constData(), 0600) == 0
        && ::mkfifo(QFile::encodeName(work.filePath("pipe.Dat")).constData(), 0600) == 0;
#endif

    for (const char *language : {"CHINESE", "ENGLISH"}) {
        Language = QString::fromLatin1(language);
        Sys_Config::Set_Value(QStringLiteral("SYSTEM_SETTING/LANGUAGE"), Language);
        MainWindow window;
        window.resize(1366, 768);  // maximised: no window manager runs under the virtual screen
        window.show();
        Settle(1500);
        {
            Batch_Update_Dialog dialog(&window);
            dialog.setWindowModality(Qt::WindowModal);
            dialog.show();
            asker.Files = {work.filePath("data.Dat"), work.filePath("bad.Fir")};
            QMetaObject::invokeMethod(&dialog, "on_pushButton_7_clicked");
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
            Settle(600);
            Shoot(QStringLiteral("firmware_wait"));
            QMetaObject::invokeMethod(&dialog, "on_pushButton_4_clicked");
            Settle(300);
            asker.Box_Name = QStringLiteral("firmware_error");
            QMetaObject::invokeMethod(&dialog, "on_pushButton_5_clicked");
            if (pipes) {
                asker.Files = {work.filePath("pipe.Fir"), work.filePath("pipe.Dat")};
                asker.Box_Name = QStringLiteral("firmware_not_regular");
                QMetaObject::invokeMethod(&dialog, "on_pushButton_5_clicked");
                asker.Box_Name = QStringLiteral("data_not_regular");
                QMetaObject::invokeMethod(&dialog, "on_pushButton_7_clicked");
            }
        }
        {
            Boot_Picture_Set_Dialog dialog(&window);
            dialog.setWindowModality(Qt::WindowModal);
            dialog.show();
            asker.Files = {work.filePath("logo.png")};
            QMetaObject::invokeMethod(&dialog, "on_pushButton_2_clicked");
            Settle(1200);
            Shoot(QStringLiteral("picture_idle"));
            // A cable that is listed when chosen and gone when Write is pressed.
            ports.Cable = true;
            QMetaObject::invokeMethod(&dialog, "timer_ComList_Check_UpDate");
            dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(0);
            ports.Cable = false;
            asker.Box_Name = QStringLiteral("picture_failed");
            QMetaObject::invokeMethod(&dialog, "on_pushButton_clicked");
        }
        if (QWidget *dialog = window.Ensure_Page(Page_Id::Option_Select)) {
            dialog->show();
            Shoot(QStringLiteral("option_dialog"));
            dialog->hide();
        }
        window.Ensure_Memory_Channel_Page();
        if (QWidget *page = window.Page(Page_Id::Memory_Channel)) {
            window.Form()->stackedWidget->setCurrentWidget(page);
            auto *table = page->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            table->item(0, 0)->setText(QStringLiteral("145.000000"));  // a channel to add
            table->selectRow(0);
            QCursor::setPos(table->viewport()->mapToGlobal(QPoint(60, 40)));
            QMetaObject::invokeMethod(page, "on_tableWidget_customContextMenuRequested", Q_ARG(QPoint, QPoint()));
            Settle(300);
            if (QMenu *menu = table->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
                for (QAction *entry : menu->actions())
                    if (entry->menu() && entry->isVisible()) {
                        menu->setActiveAction(entry);
                        entry->menu()->popup(menu->mapToGlobal(menu->actionGeometry(entry).topRight()));
                        break;
                    }
                Shoot(QStringLiteral("batch_add"));
                menu->close();
            }
        }
    }
    Serial_Port_Source::Install(nullptr);
    User_Asker::Install(nullptr);
    return 0;
}
