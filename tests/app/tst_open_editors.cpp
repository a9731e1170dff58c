// An editor left open in a table cell belongs to the data it was opened on: a save takes it
// into the file, the unsaved-work question (at an open or a close) counts it, and nothing of it
// reaches the next file, not even when the user clicks elsewhere in the table afterwards.

#include "Main_Window_Fixture.h"

#include "aprs/APRS_FORM.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "pages/Hosted_Page.h"
#include "ui_MainWindow.h"
#include "widgets/Table_Helpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QValidator>

namespace
{
// The page shown in the window, as the user would see it.
QWidget *Show_Page(MainWindow &w, Page_Id id, int index)
{
    // The member tables tell the channel page of every member they gain, when it exists.
    w.Ensure_Page(Page_Id::Memory_Channel);
    QWidget *page = w.Ensure_Page(id, index);
    if (id == Page_Id::Aprs)
        static_cast<APRS_FORM *>(page)->Set_Current_Page(1);
    w.Form()->stackedWidget->setCurrentWidget(page);
    w.resize(1000, 700);
    w.show();
    return page;
}

QRect Cell_Rect(QTableWidget *table, int row, int column)
{
    return table->visualRect(table->model()->index(row, column));
}

// Opens the cell's editor as a double-click does and types text into it. A member table's
// channel cell opens the page's own number box; any other cell opens the view's editor.
void Type_Into_Open_Editor(QWidget *page, QTableWidget *table, int row, int column, const QString &text)
{
    table->scrollToItem(table->item(row, column));
    QWidget *editor = nullptr;
    if (dynamic_cast<List_Member_Page *>(page)) {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, Cell_Rect(table, row, column).center());
        auto *box = page->findChild<QSpinBox *>();
        QVERIFY(box && box->isVisible());
        editor = box;
    } else {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        auto *edit = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(row, column)));
        QVERIFY(edit);
        edit->selectAll();
        editor = edit;
    }
    QTest::keyClicks(editor, text);
}

bool Editor_Open(QWidget *page, QTableWidget *table, int row, int column)
{
    const QSpinBox *box = page->findChild<QSpinBox *>();
    return (box && box->isVisible()) || table->indexWidget(table->model()->index(row, column));
}

// A line edit's rule that takes capitals only, and puts small letters right.
class Capitals : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        return !text.isEmpty() && text == text.toUpper() ? Acceptable : Intermediate;
    }
    void fixup(QString &text) const override { text = text.toUpper(); }
};
}  // namespace

class Tst_Open_Editors : public QObject
{
    Q_OBJECT
private slots:
    void editor_is_committed_as_on_focus_loss_data();
    void editor_is_committed_as_on_focus_loss();
    void open_editor_stays_with_its_file_data();
    void open_editor_stays_with_its_file();
};

void Tst_Open_Editors::editor_is_committed_as_on_focus_loss_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("acceptable") << "NORTH" << "NORTH";
    QTest::newRow("put right by the fixup") << "north" << "NORTH";
    QTest::newRow("still not acceptable") << "" << "OLD";
}

// The commit treats the text as the view does when its editor loses the focus.
void Tst_Open_Editors::editor_is_committed_as_on_focus_loss()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QTableWidget table(2, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("OLD")));
    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("LIST"));
    table.setCellWidget(1, 1, combo);
    table.editItem(table.item(0, 0));
    auto *edit = qobject_cast<QLineEdit *>(table.indexWidget(table.model()->index(0, 0)));
    QVERIFY(edit);
    edit->setValidator(new Capitals(edit));
    edit->setText(typed);

    QVERIFY(Commit_Cell_Editor(&table, table.model()->index(0, 0)));
    QCOMPARE(table.item(0, 0)->text(), stored);
    QVERIFY(!table.indexWidget(table.model()->index(0, 0)));
    // A widget set on a cell is no editor: it stays, and its cell keeps its data.
    QVERIFY(!Commit_Cell_Editor(&table, table.model()->index(1, 1)));
    QCOMPARE(table.cellWidget(1, 1), combo);
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("OLD"));
}

void Tst_Open_Editors::open_editor_stays_with_its_file_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // what the cell shows once the edit is stored
    struct Case
    {
        const char *Name;
        Page_Id Page;
        int Index;
        const char *Table;
        int Row, Column;
        const char *Typed, *Stored;
    };
    const Case cases[] = {
        {"APRS beacon", Page_Id::Aprs, 0, "tableWidget", 0, 0, "145.000", "145.000000"},
        {"two-tone encode", Page_Id::Two_Tone, 0, "tableWidget", 0, 0, "300", "300.0"},
        {"two-tone decode", Page_Id::Two_Tone, 0, "tableWidget_2", 0, 0, "300", "300.0"},
        {"scan edge", Page_Id::Scan_Edge_Set, 0, "tableWidget", 0, 0, "HILLS", "HILLS"},
        {"zone name", Page_Id::Zone_Set, 0, "tableWidget", 1, 0, "HOME", "HOME"},
        {"scan-list name", Page_Id::ScanList_Set, 0, "tableWidget", 1, 0, "AIR", "AIR"},
        {"zone member", Page_Id::Zone_Table, 0, "tableWidget", 0, 0, "3", "3"},
        {"scan-list member", Page_Id::ScanList_Table, 1, "tableWidget", 0, 0, "3", "3"},
    };
    for (const char *command : {"open, discard", "save", "close, discard"})
        for (const Case &c : cases)
            QTest::addRow("%s, %s", c.Name, command) << command << int(c.Page) << c.Index << c.Table << c.Row << c.Column
                                                     << c.Typed << c.Stored;
}

void Tst_Open_Editors::open_editor_stays_with_its_file()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    QWidget *shown = Show_Page(w, Page_Id(page), index);
    auto *cells = shown->findChild<QTableWidget *>(table);
    QVERIFY(cells);
    // A channel the member tables can take, and a scan edge whose name is kept.
    auto *memory = static_cast<CHANNEL_INFO_FORM *>(w.Page(Page_Id::Memory_Channel));
    memory->Table()->item(3, Channel_Column::Rx)->setText(QStringLiteral("146.520000"));
    if (Page_Id(page) == Page_Id::Scan_Edge_Set)
        cells->item(0, 1)->setText(QStringLiteral("144"));
    // Two files that hold the same data.
    const QString start = f.Folder.File("Data Files/start.PF");
    const QString other = f.Folder.File("Data Files/other.PF");
    f.Asker.File_Names << other;
    QMetaObject::invokeMethod(&w, "on_action_triggered");
    f.Asker.File_Names << start;
    QMetaObject::invokeMethod(&w, "on_action_2_triggered");
    QCOMPARE(w.Data_File(), start);
    Show_Page(w, Page_Id(page), index);
    const QString loaded = cells->item(row, column)->text();
    QVERIFY(loaded != stored);
    f.Asker.Messages.clear();

    Type_Into_Open_Editor(shown, cells, row, column, typed);
    if (QTest::currentTestFailed())
        return;
    if (command == QLatin1String("save")) {
        QMetaObject::invokeMethod(&w, "on_action_triggered");
    } else {
        // The edit is unsaved work: the question comes first.
        f.Asker.Answers << QMessageBox::Discard;
        f.Asker.File_Names << other;
        bool closed = false;
        if (command == QLatin1String("close, discard")) {
            QCloseEvent close;
            QCoreApplication::sendEvent(&w, &close);
            closed = close.isAccepted();
        } else {
            QMetaObject::invokeMethod(&w, "on_action_12_triggered");
            QCOMPARE(w.Data_File(), other);
        }
        QCOMPARE(f.Asker.Messages.size(), 1);
        QCOMPARE(f.Asker.Messages.first().Title, QStringLiteral("Unsaved Data"));
        if (command == QLatin1String("close, discard")) {
            QVERIFY(closed);
            QVERIFY(!Editor_Open(shown, cells, row, column));
            return;
        }
    }
    QVERIFY(!Editor_Open(shown, cells, row, column));
    // The user clicks another cell, and what was still to come has come.
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, Cell_Rect(cells, row + 2, column).center());
    QTest::qWait(150);
    QVERIFY(!w.Working_Data_Changed());

    if (command == QLatin1String("save")) {
        // The file holds the edit.
        QVERIFY(w.Open_Data_File(other));
        QCOMPARE(cells->item(row, column)->text(), loaded);
        QVERIFY(w.Open_Data_File(start));
        QCOMPARE(cells->item(row, column)->text(), stored);
    } else {
        QCOMPARE(cells->item(row, column)->text(), loaded);
    }
}

QTEST_MAIN(Tst_Open_Editors)
#include "tst_open_editors.moc"
