// Shell pieces that need no main window: message filter, list names, port order, file names,
// the page stack, the table helpers, the header and scroll-bar roles and the option-selection
// dialog.

#include "app/ABOUT_SOFTWARE_DIALOG.h"
#include "app/CurrentOnlyStackedWidget.h"
#include "app/Option_Select_Dialog.h"
#include "app/core/Message_Filter.h"
#include "app/core/Shell_Text.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"
#include "widgets/Settings_Frame.h"
#include "widgets/Table_Helpers.h"
#include "widgets/Table_Style.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace
{
// Runs body with the error stream sent to a file and returns what was written.
template <class Body> QByteArray Capture_Stderr(Body body)
{
    // Flushes stderr first so text buffered before the call stays out of the file, then points the
    // stderr descriptor at the temporary file while body runs, and keeps a duplicate of the old
    // descriptor so it can be put back afterwards.
    QTemporaryFile file;
    file.open();
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    dup2(file.handle(), fileno(stderr));
    body();
    // Flushing again before restoring makes whatever body left in the stdio buffer land in the
    // file rather than on the real stream.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    // A second file opened by name reads from the start, because the captured bytes went in
    // through the descriptor and not through the temporary file object.
    QFile reader(file.fileName());
    reader.open(QIODevice::ReadOnly);
    return reader.readAll();
}

// A page whose minimum size hint is whatever size it was built with, so the stack test chooses
// exactly what each page reports.
class Page_With_Minimum : public QWidget
{
public:
    Page_With_Minimum(QSize size) : Size(size) {}
    QSize minimumSizeHint() const override { return Size; }
    QSize Size;
};
}

class Tst_Shell_Parts : public QObject
{
    Q_OBJECT
private slots:
    void message_filter_data();
    void message_filter();
    void port_menu_order();
    void data_file_names();
    void stack_follows_current_page();
    void fit_table_width();
    void name_list_column_widths();
    void row_labels();
    void roles_draw_as_own_sheets_data();
    void roles_draw_as_own_sheets();
    void option_dialog_reports_change();
    void option_dialog_cancel_and_escape();
    void about_dialog();
};

// Each row gives a message type, its text and the exact bytes expected on stderr; an empty
// expectation means the filter must drop the message.
void Tst_Shell_Parts::message_filter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("debug dropped") << int(QtDebugMsg) << "abc" << QByteArray();
    QTest::newRow("warning") << int(QtWarningMsg) << "abc" << QByteArray("Warning: abc\n");
    QTest::newRow("critical") << int(QtCriticalMsg) << "x" << QByteArray("Critical: x\n");
    QTest::newRow("info kept") << int(QtInfoMsg) << "abc" << QByteArray("Info: abc\n");
    QTest::newRow("slot noise") << int(QtWarningMsg)
                                << "QMetaObject::connectSlotsByName: No matching signal for on_comlist_action_triggered(bool)"
                                << QByteArray();
    QTest::newRow("png noise") << int(QtWarningMsg) << "libpng warning: iCCP: known incorrect sRGB profile" << QByteArray();
    QTest::newRow("style noise") << int(QtWarningMsg) << "Unknown property bordert-radius" << QByteArray();
    // The noise match is case-sensitive: the same warning beginning in lower case is not
    // recognised and is printed with its prefix.
    QTest::newRow("noise is case-sensitive") << int(QtWarningMsg) << "unknown property bordert-radius"
                                             << QByteArray("Warning: unknown property bordert-radius\n");
}

void Tst_Shell_Parts::message_filter()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, output);
    // A default context carries no file or line, so the expected output is only the type prefix
    // and the text.
    const QMessageLogContext context;
    QCOMPARE(Capture_Stderr([&] { Qt_Message_Filter_Handler(QtMsgType(type), context, text); }), output);
}

// The expected lists show the order is numeric rather than textual: plain string order would put
// "ttyUSB10" before "ttyUSB2".
void Tst_Shell_Parts::port_menu_order()
{
#ifdef Q_OS_WIN
    QCOMPARE(Port_Menu_Candidates({"COM7", "COM3", "COM300", "ttyUSB0"}), QStringList({"COM3", "COM7"}));
#else
    // Every recognised port under the system's name, numbers in natural order.
    QCOMPARE(Port_Menu_Candidates({"/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyACM0", "/dev/ttyUSB2"}),
             QStringList({"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10"}));
#endif
    // "COM3" sorts before "COM12" although it comes after it as a plain string; the reverse
    // comparison must be false.
    QVERIFY(Port_Menu_Less("COM3", "COM12"));
    QVERIFY(!Port_Menu_Less("COM12", "COM3"));
}

// The title name is the part after the last slash, and an empty path gives an empty name; the
// suffix test ignores case but needs a ".PF" ending, so "PF" with no dot and ".PF.bak" both fail.
void Tst_Shell_Parts::data_file_names()
{
    QCOMPARE(Data_File_Title_Name("D:/radio/Trip.PF"), QString("Trip.PF"));
    QCOMPARE(Data_File_Title_Name("Trip.PF"), QString("Trip.PF"));
    QCOMPARE(Data_File_Title_Name(QString()), QString());
    for (const char *good : {"a.PF", "b.pf", "/x/c.Pf"})
        QVERIFY2(Is_Data_File_Suffix(good), good);
    for (const char *bad : {"d.PF.bak", "e.csv", "PF"})
        QVERIFY2(!Is_Data_File_Suffix(bad), bad);
}

// The stack sizes itself by its current page alone and reports a height of 0: with the 700 x 500
// page current both hints read 700 x 0, and after switching to the 300 x 900 page the width drops
// to 300 although the wide page is still in the stack.
void Tst_Shell_Parts::stack_follows_current_page()
{
    CurrentOnlyStackedWidget stack;
    QCOMPARE(stack.sizeHint(), QSize(0, 0));
    QCOMPARE(stack.minimumSizeHint(), QSize(0, 0));
    auto *wide = new Page_With_Minimum(QSize(700, 500));
    auto *narrow = new Page_With_Minimum(QSize(300, 900));
    stack.addWidget(wide);
    stack.addWidget(narrow);
    QCOMPARE(stack.sizeHint(), QSize(700, 0));
    QCOMPARE(stack.minimumSizeHint(), QSize(700, 0));
    stack.setCurrentWidget(narrow);
    QCOMPARE(stack.sizeHint(), QSize(300, 0));
}

// The expected width is the column widths plus both frame edges, the row header and the vertical
// bar, for example 100 + 60 + 2 + 30 + bar with a one-pixel frame; the bar term is 12 when the
// bar's hint width is below 1.
void Tst_Shell_Parts::fit_table_width()
{
    QTableWidget table(3, 2);
    table.setFrameStyle(QFrame::Box | QFrame::Plain);
    table.setLineWidth(1);
    table.setColumnWidth(0, 100);
    table.setColumnWidth(1, 60);
    table.verticalHeader()->setFixedWidth(30);
    // The thin style sheet makes the bar's hint come from that sheet, which the expected width
    // then reads.
    table.verticalScrollBar()->setStyleSheet(Thin_Scroll_Bar_Style_Vertical(0, 0));
    table.show();
    const int bar = table.verticalScrollBar()->sizeHint().width();
    Fit_Table_Width(&table);
    QCOMPARE(table.width(), 100 + 60 + 2 * table.frameWidth() + 30 + (bar < 1 ? 12 : bar));
    QCOMPARE(table.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // With the bar always off, the bar term leaves the width entirely.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fit_Table_Width(&table);
    QCOMPARE(table.width(), 100 + 60 + 2 * table.frameWidth() + 30);

    // Companions take the content width: columns plus the row header, without frame or bar.
    QWidget title;
    QWidget second;
    // Companion widgets get the content width only: 100 + 60 + 30 = 190, with no frame and no bar.
    Fit_Companion_Widths(&title, &second, &table);
    QCOMPARE(title.width(), 100 + 60 + 30);
    QCOMPARE(second.width(), 100 + 60 + 30);

    // A table with no columns keeps the width it already had, 77 here; the null call passes as
    // long as it returns.
    QTableWidget empty(3, 0);
    empty.setFixedWidth(77);
    Fit_Table_Width(&empty);
    QCOMPARE(empty.width(), 77);
    Fit_Table_Width(nullptr);
}

// The property is a comma list with spaces trimmed: the empty entry is skipped, so 80 goes to
// column 1, and the non-number "x" leaves column 2 at its earlier 55.
void Tst_Shell_Parts::name_list_column_widths()
{
    QTableWidget table(2, 3);
    table.setColumnWidth(2, 55);
    table.setProperty("nameListColumnWidths", " 150 , , 80 , x ");
    Style_Name_List_Table(&table);
    QCOMPARE(table.columnWidth(0), 150);
    QCOMPARE(table.columnWidth(1), 80);
    QCOMPARE(table.columnWidth(2), 55);
    QCOMPARE(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(table.horizontalHeader()->font().family(), QString("Segoe UI"));
}

// Row labels count from 0, so 32 rows run from "0" to "31", and the row header stays visible.
void Tst_Shell_Parts::row_labels()
{
    QTableWidget table(32, 1);
    Style_Table_Widget(&table);
    QCOMPARE(table.verticalHeaderItem(0)->text(), QString("0"));
    QCOMPARE(table.verticalHeaderItem(31)->text(), QString("31"));
    QVERIFY(!table.verticalHeader()->isHidden());
}

// Each role is paired with the sheet it stands for, and with whether it styles table headers
// (true) or scroll bars (false).
void Tst_Shell_Parts::roles_draw_as_own_sheets_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("header");
    using namespace Table_Style;
    const struct
    {
        const char *Role;
        QString Sheet;
        bool Header;
    } cases[] = {
        {"table-columns", Header_Section_Style(4, 4, 0, 0, 8, 8, 4, 4), true},
        {"table-rows", Row_Header_Style(), true},
        {"wide-columns", Name_List_Header_Style(), true},
        {"wide-rows", Header_Section_Style(10, 10, 0, 0, 8, 8, 0, 0), true},
        {"indented-rows", Header_Section_Style(10, 0, 0, 0, 9, 0, 0, 0), true},
        {"snug-rows", Header_Section_Style(6, 6, 0, 0, 6, 6, 0, 0), true},
        {"snug-columns", Header_Section_Style(4, 4, 0, 0, 4, 0, 0, 0), true},
        {"steady-columns", Steady_Header_Style("padding-left: 4px; padding-right: 4px;"), true},
        {"edged-rows", Edged_Row_Header_Style(), true},
        {"edged-columns", Edged_Column_Header_Style(), true},
        {"thin", Thin_Scroll_Bar_Style_Vertical(0, 0) + Thin_Scroll_Bar_Style_Horizontal(), false},
    };
    for (const auto &c : cases)
        QTest::newRow(c.Role) << QByteArray(c.Role) << c.Sheet << c.Header;
}

// A header or scroll bar taking its role from the page sheet is drawn, and measured, exactly as
// it was when it carried its sheet itself (both under the page sheet, as in the main window).
void Tst_Shell_Parts::roles_draw_as_own_sheets()
{
    QFETCH(QByteArray, role);
    QFETCH(QString, sheet);
    QFETCH(bool, header);
    // Pass 0 gives each part its sheet directly and pass 1 gives it only the role; drawn[0] and
    // drawn[1] collect the two passes' images in the same order.
    QList<QImage> drawn[2];
    for (int by_role = 0; by_role < 2; ++by_role) {
        QWidget host;
        // Both passes put the page sheet on the host, so the two ways of styling are compared
        // under the same cascade.
        Settings_Frame::Set_Page_Sheet(&host);
        QList<QWidget *> parts;
        if (header) {
            auto *table = new QTableWidget(3, 3, &host);
            table->setHorizontalHeaderLabels({"A", "BB", "CCC"});
            table->resize(300, 200);
            // Selecting a row also makes the checked section states part of the comparison.
            table->selectRow(1);  // a checked row section, and every column section checked
            for (QHeaderView *h : {table->horizontalHeader(), table->verticalHeader()}) {
                h->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
                // Sizing sections to their contents turns any padding difference between the two
                // sheets into a difference in the pictures.
                h->setSectionResizeMode(QHeaderView::ResizeToContents);
                parts << h;
            }
        } else {
            for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
                auto *bar = new QScrollBar(orientation, &host);
                bar->setRange(0, 100);
                bar->setPageStep(20);
                bar->setValue(30);
                parts << bar;
            }
        }
        for (QWidget *part : parts) {
            if (by_role)
                Settings_Frame::Take_Role(part, role.constData());
            else
                part->setStyleSheet(sheet);
        }
        for (QWidget *part : parts) {
            auto *bar = qobject_cast<QScrollBar *>(part);
            // Each bar takes its thickness from its own hint and a length of 150, so a sheet that
            // changes the thickness shows in the image.
            if (bar)
                bar->resize(bar->orientation() == Qt::Vertical ? QSize(bar->sizeHint().width(), 150)
                                                               : QSize(150, bar->sizeHint().height()));
            drawn[by_role] << part->grab().toImage();
        }
    }
    // The image counts must agree before the images are compared one by one, pixel for pixel.
    QCOMPARE(drawn[1].size(), drawn[0].size());
    for (int i = 0; i < drawn[0].size(); ++i)
        QCOMPARE(drawn[1].at(i), drawn[0].at(i));
}

// The dialog reads its boxes from the configuration when it is built, and on confirm it emits
// whether any box differs from what it last read.
void Tst_Shell_Parts::option_dialog_reports_change()
{
    Test_Run_Folder folder;
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_GPS", true);
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_VFO", false);
    Option_Select_Dialog dialog;
    QSignalSpy complete(&dialog, &Option_Select_Dialog::Option_Select_Complete);
    auto *gps = dialog.findChild<QCheckBox *>("checkBox_6");
    auto *vfo = dialog.findChild<QCheckBox *>("checkBox_10");
    auto *confirm = dialog.findChild<QPushButton *>("pushButton_3");
    QVERIFY(gps->isChecked());
    QVERIFY(!vfo->isChecked());

    // Unchanged, and changed then changed back: false, but all seven keys are written.
    QSettings("./Config/SYS_CONFIG.ini", QSettings::IniFormat).remove("SYSTEM_SETTING/FUNCTION_WX");
    // Clearing a box and ticking it again ends where it started, so confirming reports no change.
    gps->setChecked(false);
    gps->setChecked(true);
    dialog.show();
    confirm->click();
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.takeFirst().at(0).toBool(), false);
    QVERIFY(Sys_Config::Contains("SYSTEM_SETTING/FUNCTION_WX"));

    // A file edited behind the dialog's back is the reference at the next showing.
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_VFO", true);
    // Reloading makes the edited file the new reference; unticking VFO after that counts as a
    // change, so true is emitted and false is written.
    dialog.Load_Option_Flags();
    QVERIFY(vfo->isChecked());
    vfo->setChecked(false);
    dialog.show();
    confirm->click();
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.takeFirst().at(0).toBool(), true);
    QCOMPARE(Sys_Config::Bool("SYSTEM_SETTING/FUNCTION_VFO", true), false);
}

// The cancel button emits false once and leaves the stored BT value true although its box was
// cleared.
void Tst_Shell_Parts::option_dialog_cancel_and_escape()
{
    Test_Run_Folder folder;
    Sys_Config::Set_Value("SYSTEM_SETTING/FUNCTION_BT", true);
    Option_Select_Dialog dialog;
    QSignalSpy complete(&dialog, &Option_Select_Dialog::Option_Select_Complete);
    auto *bt = dialog.findChild<QCheckBox *>("checkBox_7");
    bt->setChecked(false);
    dialog.show();
    dialog.findChild<QPushButton *>("pushButton_4")->click();
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.takeFirst().at(0).toBool(), false);
    QCOMPARE(Sys_Config::Bool("SYSTEM_SETTING/FUNCTION_BT"), true);

    dialog.show();
    // Escape also emits a single false.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.takeFirst().at(0).toBool(), false);

    // Closing the window emits once as well: the spy was emptied above and holds one emission
    // afterwards.
    dialog.show();
    dialog.close();
    QCOMPARE(complete.size(), 1);

    // Without the group every box starts clear.
    QSettings("./Config/SYS_CONFIG.ini", QSettings::IniFormat).remove("SYSTEM_SETTING");
    // With the whole group removed, reloading clears every box on the dialog.
    dialog.Load_Option_Flags();
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        QVERIFY(!box->isChecked());
}

// The inner block destroys the first dialog before the picture folder is removed; the picture must
// fit within 100 x 80.
void Tst_Shell_Parts::about_dialog()
{
    Test_Run_Folder folder;
    {
        ABOUT_SOFTWARE_DIALOG about;
        QCOMPARE(about.findChild<QLabel *>("label_5")->text(), QString("ZQ-37KD "));
        QCOMPARE(about.findChild<QLabel *>("label_7")->text(), QString("3.07.15"));
        const QPixmap picture = about.findChild<QLabel *>("label_2")->pixmap();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() <= 100 && picture.height() <= 80);
    }
    // Without the picture folder the dialog opens with an empty picture area.
    QDir(folder.File("PIC")).removeRecursively();
    ABOUT_SOFTWARE_DIALOG about;
    QVERIFY(about.findChild<QLabel *>("label_2")->pixmap().isNull());
    QCOMPARE(about.findChild<QLabel *>("label_7")->text(), QString("3.07.15"));
}

// Builds a test main that runs every private slot of the test class.
QTEST_MAIN(Tst_Shell_Parts)
#include "tst_shell_parts.moc"
