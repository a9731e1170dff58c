// Every text field that a page writes to the radio, typed into and pasted into as a user would:
// the edit holds no more than the field's bytes, drops control characters, turns letters to
// capitals where the radio keeps capitals only, and what it shows is what a store and a reload
// give back.

#include "Main_Window_Fixture.h"

#include "app/Page_Host.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "widgets/Cell_Delegates.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

namespace
{
enum class Input { Type, Paste, Menu_Paste, Drop, Commit, Replacing_Commit };

QString Times(const QString &text, int count) { return text.repeated(count); }
const QString kEmoji = QString::fromUtf16(u"\U0001F600");  // four bytes of UTF-8, two UTF-16 units

// "PAGE_OBJECT/lineEdit_n" finds the edit inside a sub-page; "tableWidget:column" stands for
// the cell editor of that column, on row 0.
QWidget *Find(QWidget *page, const QString &path)
{
    QWidget *holder = page;
    QString name = path;
    if (const int slash = int(path.indexOf(QLatin1Char('/'))); slash >= 0) {
        holder = page->findChild<QWidget *>(path.left(slash));
        name = path.mid(slash + 1);
    }
    return holder ? holder->findChild<QWidget *>(name.section(QLatin1Char(':'), 0, 0)) : nullptr;
}

// Opens the edit's context menu and triggers its entry of that text ("&Paste", "&Undo", ...).
void Trigger_Menu_Entry(QLineEdit *edit, const char *entry)
{
    QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &menu_event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString text = QCoreApplication::translate("QLineEdit", entry);
    const QList<QAction *> actions = menu->actions();
    const auto action = std::find_if(actions.begin(), actions.end(), [&](const QAction *a) {
        return a->text().section(QLatin1Char('\t'), 0, 0) == text;
    });
    QVERIFY2(action != actions.end(), entry);
    (*action)->trigger();
    menu->close();
}

// Typing sends one key press a character (a character of two UTF-16 units in one press, as an
// input method gives it); a paste puts the whole text on the clipboard and presses Ctrl+V; the
// context menu's Paste, a drop at the end of the text and an input method's commit bring it
// whole the other ways a user can; a replacing commit puts it in place of the character before
// the cursor, as accent keys and reconversion do.
void Put(QLineEdit *edit, Input how, const QString &text)
{
    edit->setFocus();
    switch (how) {
    case Input::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    case Input::Menu_Paste:
        QGuiApplication::clipboard()->setText(text);
        Trigger_Menu_Entry(edit, "&Paste");
        return;
    case Input::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF end(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        return;
    }
    case Input::Commit:
    case Input::Replacing_Commit: {
        QInputMethodEvent commit;
        if (how == Input::Commit)
            commit.setCommitString(text);
        else
            commit.setCommitString(text, -1, 1);
        QCoreApplication::sendEvent(edit, &commit);
        return;
    }
    case Input::Type:
        break;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, units));
        QCoreApplication::sendEvent(edit, &press);
        i += units - 1;
    }
}
// A field, its text before, how the input comes and what it is, and what the field shows.
void Add_Input_Columns()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
}
}  // namespace

class Tst_Text_Fields : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void whatIsShownIsWhatIsStored_data();
    void whatIsShownIsWhatIsStored();
    void undoGivesBackTheTextBefore_data();
    void undoGivesBackTheTextBefore();
    void aPasteKeepsWhatFits_data();
    void aPasteKeepsWhatFits();
    void inputMethodCommitsKeepEveryEarlierCharacter();
    void aPasteIsAnUndoStepOfItsOwn();
    void inputOfWhichNothingFitsChangesNothing_data();
    void inputOfWhichNothingFitsChangesNothing();
    void inputThatFitsIsTakenAsByAPlainEdit_data();
    void inputThatFitsIsTakenAsByAPlainEdit();
    void aMiddleClickPastesThroughTheRule();
    void ctrlShiftInsertPastesTheSelectionThroughTheRule();
    void aTextTakenBackToItsLoadSavesItsLoadedBytes_data();
    void aTextTakenBackToItsLoadSavesItsLoadedBytes();

private:
    // One window for the tests below, which only type into its fields; a name cell's editor is
    // made anew for each row.
    QLineEdit *Field(Page_Id page, const QString &field);
    std::unique_ptr<Main_Window_Fixture> Shared;
    std::unique_ptr<QWidget> Cell_Editor;
};

void Tst_Text_Fields::initTestCase()
{
    Shared = std::make_unique<Main_Window_Fixture>(QMap<QString, QVariant>{{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    QVERIFY(Ensure_Addr_Index_Ready(Shared->Window->Image()));
    Shared->Window->show();
}

QLineEdit *Tst_Text_Fields::Field(Page_Id page, const QString &field)
{
    QWidget *widget = Shared->Window->Ensure_Page(page);
    QWidget *target = widget ? Find(widget, field) : nullptr;
    auto *table = qobject_cast<QTableWidget *>(target);
    if (!table)
        return qobject_cast<QLineEdit *>(target);
    const QModelIndex index = table->model()->index(0, field.section(QLatin1Char(':'), 1).toInt());
    QAbstractItemDelegate *delegate = table->itemDelegateForColumn(index.column());
    Cell_Editor.reset(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index));
    auto *edit = qobject_cast<QLineEdit *>(Cell_Editor.get());
    if (edit) {
        edit->resize(200, 24);
        edit->show();
    }
    return edit;
}

void Tst_Text_Fields::whatIsShownIsWhatIsStored_data()
{
    Add_Input_Columns();
    QTest::addColumn<QString>("reloaded");
    const int type = int(Input::Type), paste = int(Input::Paste);
    const auto row = [](const char *name, Page_Id page, const char *field, const QString &before, int how,
                        const QString &input, const QString &shown, const QString &reloaded) {
        QTest::newRow(name) << int(page) << QString::fromLatin1(field) << before << how << input << shown << reloaded;
    };
    const QString zhong = QString::fromUtf16(u"中");

    // Power-on message: 16 UTF-16 units in 50 bytes.
    row("message: line break pasted", Page_Id::Display_Setting, "lineEdit", "", paste,
        QString::fromUtf16(u"第一行\n第二行"), QString::fromUtf16(u"第一行第二行"), QString::fromUtf16(u"第一行第二行"));
    row("message: tab and 0x01 pasted", Page_Id::Display_Setting, "lineEdit", "", paste,
        QStringLiteral("KMA\t82R\x01"), "KMA82R", "KMA82R");
    row("message: emoji cut by the length", Page_Id::Display_Setting, "lineEdit", "", paste,
        QStringLiteral("ABCDEFGHIJKLMNO") + kEmoji, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO");
    row("message: fits once the line breaks are gone", Page_Id::Display_Setting, "lineEdit", "", paste,
        QStringLiteral("ABCDEFGH\r\nIJKLMNOP"), "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP");
    row("message: control characters do not count against what is left", Page_Id::Display_Setting, "lineEdit",
        "ABCDEFGHIJKLMN", paste, QStringLiteral("\t1\t2\t3"), "ABCDEFGHIJKLMN12", "ABCDEFGHIJKLMN12");

    // FM preset name: 8 UTF-16 units in 24 bytes.
    row("FM name: emoji cut by the length", Page_Id::Fm_Radio, "lineEdit_3", "", paste,
        QStringLiteral("ABCDEFG") + kEmoji, "ABCDEFG", "ABCDEFG");
    row("FM name: line break pasted", Page_Id::Fm_Radio, "lineEdit_3", "", paste,
        QString::fromUtf16(u"电台\n一"), QString::fromUtf16(u"电台一"), QString::fromUtf16(u"电台一"));
    row("FM name: eight Chinese characters", Page_Id::Fm_Radio, "lineEdit_5", "", type,
        QString::fromUtf16(u"收音机存储信道名称"), QString::fromUtf16(u"收音机存储信道名"),
        QString::fromUtf16(u"收音机存储信道名"));

    // APRS comment: 64 bytes of UTF-8.
    row("comment: Chinese typed up to 64 bytes", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24", "", type,
        Times(zhong, 22), Times(zhong, 21), Times(zhong, 21));
    row("comment: emoji fill it, one letter more is refused", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24",
        Times(kEmoji, 16), type, "a", Times(kEmoji, 16), Times(kEmoji, 16));
    row("comment: paste beyond 64 bytes keeps what fits", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24", "ok",
        paste, Times(zhong, 40), "ok" + Times(zhong, 20), "ok" + Times(zhong, 20));
    row("comment: control characters pasted", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24", "", paste,
        QStringLiteral("abc\tdef\r\n"), "abcdef", "abcdef");

    // APRS callsigns and path: capitals as typed, other characters refused.
    row("target callsign: lower case typed", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_3", "", type, "bg7abcde",
        "BG7ABC", "BG7ABC");
    row("target callsign: line break pasted", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_3", "", paste, "n0\ncal",
        "N0CAL", "N0CAL");
    row("path: lower case typed", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_23", "", type, "wide1-1,wide2-2",
        "WIDE1-1,WIDE2-2", "WIDE1-1,WIDE2-2,");
    row("path: blank and dot refused", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_23", "", type, "relay 1.",
        "RELAY1", "RELAY1,");
    row("own callsign: lower case typed", Page_Id::Aprs, "APRS_BASIC_PAGE/lineEdit_1", "", type, "n0-cal!l",
        "N0CALL", "N0CALL");
    row("own callsign: fits once the control characters are gone", Page_Id::Aprs, "APRS_BASIC_PAGE/lineEdit_1", "",
        paste, QStringLiteral("AP\nRS\t\x01" "1"), "APRS1", "APRS1");

    // DTMF codes: ASCII code characters, no control characters.
    row("DTMF code: tab and line break pasted", Page_Id::Dtmf, "lineEdit_40", "", paste, "\t\n", "", "");
    row("DTMF own ID: tab pasted", Page_Id::Dtmf, "lineEdit_3", "", paste, "12\t3", "123", "123");
    row("DTMF remote code: line break pasted", Page_Id::Dtmf, "lineEdit_6", "", paste, "1a\n2b", "1A2B", "1A2B");

    // Five-tone own ID, codes and names.
    row("five-tone own ID: line break pasted", Page_Id::Five_Tone, "lineEdit_3", "", paste, "1\n2", "12", "12");
    row("five-tone code: lower case and tab", Page_Id::Five_Tone, "lineEdit_40", "", paste, "1a\te", "1AE", "1AE");
    row("five-tone name: 0x01 pasted", Page_Id::Five_Tone, "lineEdit_72", "", paste, "AB\x01" "C", "ABC", "ABC");
    row("five-tone name: ninth character refused", Page_Id::Five_Tone, "lineEdit_73", "", type, "ABCDEFGHI",
        "ABCDEFGH", "ABCDEFGH");

    // Two-tone names: printable ASCII in 8 bytes, edited in the tables' cells.
    row("two-tone encode name: typed beyond 8", Page_Id::Two_Tone, "tableWidget:2", "", type, "ABCDEFGHIJ",
        "ABCDEFGH", "ABCDEFGH");
    row("two-tone decode name: tab pasted", Page_Id::Two_Tone, "tableWidget_2:3", "", paste, "AB\tC", "ABC", "ABC");
}

void Tst_Text_Fields::whatIsShownIsWhatIsStored()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, reloaded);

    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    QVERIFY(Ensure_Addr_Index_Ready(w.Image()));
    QWidget *widget = w.Ensure_Page(Page_Id(page));
    QVERIFY(widget);
    Hosted_Page *hosted = Hosted(widget);
    QVERIFY(hosted);
    QWidget *target = Find(widget, field);
    QVERIFY2(target, qPrintable(field));
    w.show();

    if (auto *table = qobject_cast<QTableWidget *>(target)) {
        const int column = field.section(QLatin1Char(':'), 1).toInt();
        table->item(0, 0)->setText(QStringLiteral("300"));  // the row in use
        const QModelIndex index = table->model()->index(0, column);
        QAbstractItemDelegate *delegate = table->itemDelegateForColumn(column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index));
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(edit);
        delegate->setEditorData(edit, index);
        edit->setText(before);
        Put(edit, Input(how), input);
        QCOMPARE(edit->text(), shown);
        delegate->setModelData(edit, table->model(), index);
        hosted->Set_Ram_Data_From_Windows(w.Image());
        hosted->Set_Windows_Data_From_SP_Read(w.Image());
        QCOMPARE(table->item(0, column)->text(), reloaded);
        return;
    }

    auto *edit = qobject_cast<QLineEdit *>(target);
    QVERIFY(edit);
    edit->setText(before);
    Put(edit, Input(how), input);
    emit edit->editingFinished();  // the user leaves the edit
    QCOMPARE(edit->text(), shown);
    hosted->Set_Ram_Data_From_Windows(w.Image());
    hosted->Set_Windows_Data_From_SP_Read(w.Image());
    QCOMPARE(edit->text(), reloaded);
}

// Whatever the rule makes of a key, a paste, a drop or a commit, the edit keeps it as one undo
// step: Ctrl+Z gives back the text from before it, Ctrl+Shift+Z the shaped text again. A key
// of which nothing fits changes nothing and is not reported as an edit.
void Tst_Text_Fields::undoGivesBackTheTextBefore_data()
{
    Add_Input_Columns();
    QTest::addColumn<int>("edits");  // textEdited signals
    const auto row = [](const char *name, Page_Id page, const char *field, const QString &before, Input how,
                        const QString &input, const QString &shown, int edits) {
        QTest::newRow(name) << int(page) << QString::fromLatin1(field) << before << int(how) << input << shown << edits;
    };
    const QString sixty(60, QLatin1Char('c'));
    const QString jia = QString::fromUtf16(u"甲"), three = QString::fromUtf16(u"甲乙丙");
    row("callsign: lower case typed", Page_Id::Aprs, "APRS_BASIC_PAGE/lineEdit_1", "N0", Input::Type, "ca", "N0CA", 2);
    row("path: lower case pasted", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_23", "WIDE1-1", Input::Paste,
        ",wide2-1", "WIDE1-1,WIDE2-1", 1);
    row("five-tone code: lower case committed", Page_Id::Five_Tone, "lineEdit_40", "12", Input::Commit, "ab",
        "12AB", 1);
    row("message: paste with a tab", Page_Id::Display_Setting, "lineEdit", "HELLO", Input::Paste, "\tWORLD\n",
        "HELLOWORLD", 1);
    row("message: menu paste with a line break", Page_Id::Display_Setting, "lineEdit", "HELLO", Input::Menu_Paste,
        " THE\r\nWORLD", "HELLO THEWORLD", 1);
    row("message: drop with a tab", Page_Id::Display_Setting, "lineEdit", "ABCDEFGHIJKLMN", Input::Drop, "\t123",
        "ABCDEFGHIJKLMN12", 1);
    row("FM name: paste cut at the length", Page_Id::Fm_Radio, "lineEdit_3", "AB", Input::Paste, "CDEFGHIJK",
        "ABCDEFGH", 1);
    row("comment: paste cut at the bytes", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24", sixty, Input::Paste, three,
        sixty + jia, 1);
    row("five-tone name: keys into a full field", Page_Id::Five_Tone, "lineEdit_73", "", Input::Type, "ABCDEFGHIJ",
        "ABCDEFGH", 8);
    row("zone name cell: paste cut at the bytes", Page_Id::Zone_Set, "tableWidget:0", "Home ", Input::Paste,
        Times(jia, 8), "Home " + Times(jia, 6), 1);
}

void Tst_Text_Fields::undoGivesBackTheTextBefore()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, edits);
    QLineEdit *edit = Field(Page_Id(page), field);
    QVERIFY2(edit, qPrintable(field));
    edit->setText(before);
    QVERIFY(!edit->isUndoAvailable());
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    Put(edit, Input(how), input);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edited.size(), edits);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), before);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), shown);
}

// A paste longer than a field's bytes keeps what fits from its start, at whole characters,
// wherever it goes; the text around it stays.
void Tst_Text_Fields::aPasteKeepsWhatFits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");    // selection start, or the cursor
    QTest::addColumn<int>("length");  // selected units
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("shown");
    const QString comment = QStringLiteral("APRS_ENCODER_PAGE/lineEdit_24"), cell = QStringLiteral("tableWidget:0");
    const QString three = QString::fromUtf16(u"甲乙丙"), four = Times(kEmoji, 3);
    const QString sixty(60, QLatin1Char('c')), fifty(50, QLatin1Char('c'));
    const auto row = [](const char *name, Page_Id page, const QString &field, const QString &before, int from,
                        int length, const QString &clip, const QString &shown) {
        QTest::newRow(name) << int(page) << field << before << from << length << clip << shown;
    };
    row("comment: 3-byte at the end", Page_Id::Aprs, comment, sixty, 60, 0, three, sixty + three.left(1));
    row("comment: 3-byte in the middle", Page_Id::Aprs, comment, sixty, 30, 0, three,
        sixty.left(30) + three.left(1) + sixty.mid(30));
    row("comment: 3-byte over a selection", Page_Id::Aprs, comment, sixty, 10, 5, three,
        sixty.left(10) + three.left(3) + sixty.mid(15));
    row("comment: 4-byte at the end", Page_Id::Aprs, comment, sixty, 60, 0, four, sixty + kEmoji);
    row("comment: 4-byte in the middle", Page_Id::Aprs, comment, fifty + "0123456789", 50, 0, four,
        fifty + kEmoji + "0123456789");
    row("comment: 4-byte over a selection", Page_Id::Aprs, comment, sixty, 0, 6, four, Times(kEmoji, 2) + sixty.mid(6));
    row("comment: 22 Chinese into an empty field", Page_Id::Aprs, comment, "", 0, 0, Times(three.left(1), 22),
        Times(three.left(1), 21));
    row("zone name: 3-byte at the end", Page_Id::Zone_Set, cell, "Zone 1 ABCDEFGHIJ", 17, 0, three,
        "Zone 1 ABCDEFGHIJ" + three.left(2));
    row("zone name: 4-byte in the middle", Page_Id::Zone_Set, cell, "Zone 1 ABCDEFGHIJ", 4, 0, four,
        "Zone" + kEmoji + " 1 ABCDEFGHIJ");
    row("zone name: 3-byte over a selection", Page_Id::Zone_Set, cell, "Zone 1 ABCDEFGHIJ", 7, 10, Times(three, 3),
        "Zone 1 " + three + three.left(2));
}

void Tst_Text_Fields::aPasteKeepsWhatFits()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, clip);
    QFETCH(QString, shown);

    QLineEdit *edit = Field(Page_Id(page), field);
    QVERIFY2(edit, qPrintable(field));
    edit->setText(before);
    if (length > 0)
        edit->setSelection(from, length);
    else
        edit->setCursorPosition(from);
    Put(edit, Input::Paste, clip);
    QCOMPARE(edit->text(), shown);
}

// An input method may move the cursor as it commits, and composes in a preedit before it
// commits: what it brings is cut, never what was there before.
void Tst_Text_Fields::inputMethodCommitsKeepEveryEarlierCharacter()
{
    QLineEdit *fm_name = Field(Page_Id::Fm_Radio, QStringLiteral("lineEdit_3"));  // 8 units
    QVERIFY(fm_name);
    fm_name->setText(QStringLiteral("ABCDEF"));
    QInputMethodEvent moving(QString(), {{QInputMethodEvent::Selection, 3, 0, QVariant()}});
    moving.setCommitString(QStringLiteral("XYZ"));
    QCoreApplication::sendEvent(fm_name, &moving);
    QCOMPARE(fm_name->text(), QStringLiteral("ABCDEFXY"));
    QCOMPARE(fm_name->cursorPosition(), 3);

    // The same without the input filter: text set by code is cut the same way.
    fm_name->setText(QStringLiteral("ABCDEF"));
    fm_name->setCursorPosition(2);
    fm_name->insert(QStringLiteral("XYZ"));
    QCOMPARE(fm_name->text(), QStringLiteral("ABXYCDEF"));

    QLineEdit *comment = Field(Page_Id::Aprs, QStringLiteral("APRS_ENCODER_PAGE/lineEdit_24"));  // 64 bytes
    QVERIFY(comment);
    const QString sixty(60, QLatin1Char('c'));
    comment->setText(sixty);
    comment->setFocus();
    QInputMethodEvent preedit(QStringLiteral("jiayi"), {{QInputMethodEvent::Cursor, 5, 1, QVariant()}});
    QCoreApplication::sendEvent(comment, &preedit);
    QCOMPARE(comment->text(), sixty);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"甲乙"));
    QCoreApplication::sendEvent(comment, &commit);
    QCOMPARE(comment->text(), sixty + QString::fromUtf16(u"甲"));
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(comment->text(), sixty);
}

// Typing before and after a paste stays apart from it in the undo history, as the edit's own
// paste keeps it.
void Tst_Text_Fields::aPasteIsAnUndoStepOfItsOwn()
{
    QLineEdit *callsign = Field(Page_Id::Aprs, QStringLiteral("APRS_BASIC_PAGE/lineEdit_1"));
    QVERIFY(callsign);
    callsign->setText(QString());
    Put(callsign, Input::Type, QStringLiteral("ab"));
    Put(callsign, Input::Paste, QStringLiteral("c\td"));
    Put(callsign, Input::Type, QStringLiteral("e"));
    QCOMPARE(callsign->text(), QStringLiteral("ABCDE"));
    for (const char *undone : {"ABCD", "AB", ""}) {
        QTest::keyClick(callsign, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(callsign->text(), QLatin1String(undone));
    }

    // Into a field just emptied, too: the paste goes first, then the removal.
    callsign->setText(QStringLiteral("N0CALL"));
    QTest::keyClick(callsign, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(callsign, Qt::Key_Delete);
    Put(callsign, Input::Paste, QStringLiteral("a\tb"));
    QCOMPARE(callsign->text(), QStringLiteral("AB"));
    for (const char *undone : {"", "N0CALL"}) {
        QTest::keyClick(callsign, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(callsign->text(), QLatin1String(undone));
    }
}

// The APRS comment (64 bytes) full, its last character selected or under the cursor: input of
// which nothing fits leaves the text, its selection and its undo history as they were, and is
// not reported as an edit, whichever way it comes; input of which something fits replaces what
// it should, as one undo step.
void Tst_Text_Fields::inputOfWhichNothingFitsChangesNothing_data()
{
    QTest::addColumn<bool>("selected");  // the last character selected, else the cursor at the end
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tail");  // what stands in place of the final "e"
    const QString e_acute = QString::fromUtf16(u"\u00E9");
    const auto row = [](const char *name, bool selected, Input how, const QString &input, const QString &tail) {
        QTest::newRow(name) << selected << int(how) << input << tail;
    };
    row("commit replacing the e with an e acute", false, Input::Replacing_Commit, e_acute, "e");
    row("commit replacing the e with an E", false, Input::Replacing_Commit, "E", "E");
    row("commit replacing the e, only part fits", false, Input::Replacing_Commit, "E" + e_acute, "E");
    row("commit over the selected e", true, Input::Commit, e_acute, "e");
    row("key over the selected e", true, Input::Type, e_acute, "e");
    row("paste over the selected e", true, Input::Paste, e_acute + e_acute, "e");
    row("menu paste over the selected e", true, Input::Menu_Paste, e_acute, "e");
    row("drop at the end", true, Input::Drop, e_acute, "e");
    row("paste over the selected e, part fits", true, Input::Paste, "F" + e_acute, "F");
}

void Tst_Text_Fields::inputOfWhichNothingFitsChangesNothing()
{
    QFETCH(bool, selected);
    QFETCH(int, how);
    QFETCH(QString, input);
    QFETCH(QString, tail);
    QLineEdit *comment = Field(Page_Id::Aprs, QStringLiteral("APRS_ENCODER_PAGE/lineEdit_24"));
    QVERIFY(comment);
    const QString full = QString(63, QLatin1Char('c')) + QLatin1Char('e');
    comment->setText(full);
    if (selected)
        comment->setSelection(63, 1);
    QSignalSpy edited(comment, &QLineEdit::textEdited);
    Put(comment, Input(how), input);
    const QString shown = full.left(63) + tail;
    QCOMPARE(comment->text(), shown);
    if (shown == full) {
        QCOMPARE(edited.size(), 0);
        QVERIFY(!comment->isUndoAvailable());
        QCOMPARE(comment->selectedText(), selected ? QStringLiteral("e") : QString());
        return;
    }
    QCOMPARE(edited.size(), 1);
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(comment->text(), full);
}

// With input the rule takes as it is, a field with a rule and a plain QLineEdit go through the
// same steps alike: text, cursor, selection and what undo and redo give, after every step. The
// field starts empty or with a text loaded past its rule, which undo gives back untouched.
// "t:" types, "k:" presses a key sequence, "p:" pastes with Ctrl+V, "m:" with the menu's Paste,
// "d:" drops at the end, "c:" commits through an input method, "r:" commits in place of the
// character before the cursor, "u:" triggers the context menu's Undo ("u:U") or Redo ("u:R").
void Tst_Text_Fields::inputThatFitsIsTakenAsByAPlainEdit_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("steps");
    const auto loaded_row = [](const char *name, Page_Id page, const char *field, const QString &loaded,
                               const QString &steps) {
        QTest::newRow(name) << int(page) << QString::fromLatin1(field) << loaded << steps.split(QLatin1Char(' '));
    };
    const auto row = [&](const char *name, Page_Id page, const char *field, const QString &steps) {
        loaded_row(name, page, field, QString(), steps);
    };
    const Page_Id message = Page_Id::Display_Setting;
    row("message: select all, Delete, paste", message, "lineEdit",
        "t:XXYY k:Ctrl+A k:Del p:MM k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Shift+Z k:Ctrl+Shift+Z");
    row("message: typing, Backspace, Home and End", message, "lineEdit",
        "t:ABC k:Backspace t:D k:Home t:E k:End t:F k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Shift+Z");
    row("message: pastes between typing", message, "lineEdit",
        "t:AB p:CD t:E m:FG t:H k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    row("message: menu paste and drop into an emptied field", message, "lineEdit",
        "t:AB k:Ctrl+A k:Backspace m:CD k:Ctrl+A k:Del d:EF k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z");
    row("message: paste over a selection", message, "lineEdit",
        "t:ABCD k:Shift+Left k:Shift+Left p:XYZ k:Home k:Shift+End p:Q k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z");
    row("message: commits with and without a replacement", message, "lineEdit",
        "t:AB c:CD r:E k:Left r:F c:G k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+A c:H k:Ctrl+Z");
    row("zone name cell: select all, Delete, paste", Page_Id::Zone_Set, "tableWidget:0",
        "t:Home k:Ctrl+A k:Del p:Work k:Ctrl+Z k:Ctrl+Z k:Ctrl+Shift+Z t:s k:Ctrl+Z");

    // Loaded texts the rule would not let in: undecodable bytes (72 bytes of U+FFFD in a field
    // of 24), a tab, small letters in a capitals field.
    const QString undecodable(24, QChar::ReplacementCharacter);
    loaded_row("over-long zone name: Backspace", Page_Id::Zone_Set, "tableWidget:0", undecodable,
               "k:Backspace k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    loaded_row("over-long zone name: paste over two characters", Page_Id::Zone_Set, "tableWidget:0", undecodable,
               "k:Shift+Left k:Shift+Left p:AB k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    loaded_row("over-long zone name: select all and Delete", Page_Id::Zone_Set, "tableWidget:0", undecodable,
               "k:Ctrl+A k:Del k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    loaded_row("comment loaded with a tab: a letter typed", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24",
               QStringLiteral("ab\tcd"), "t:X k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    loaded_row("callsign loaded in small letters: Backspace", Page_Id::Aprs, "APRS_BASIC_PAGE/lineEdit_1",
               QStringLiteral("bg5abc"), "k:Backspace k:Ctrl+Z k:Ctrl+Shift+Z k:Ctrl+Z");
    loaded_row("over-long zone name: the menu's Undo and Redo", Page_Id::Zone_Set, "tableWidget:0", undecodable,
               "k:Backspace k:Backspace u:U u:R u:U");
    loaded_row("message loaded with a tab: the menu's Undo and Redo", message, "lineEdit",
               QStringLiteral("ab\tc"), "k:Home t:X u:U u:R u:U k:End k:Backspace u:U");
}

void Tst_Text_Fields::inputThatFitsIsTakenAsByAPlainEdit()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, loaded);
    QFETCH(QStringList, steps);
    QLineEdit *ruled = Field(Page_Id(page), field);
    QVERIFY2(ruled, qPrintable(field));
    ruled->setText(QString());
    Set_Text_Past_Validator(ruled, loaded);  // as a page load shows a stored text
    QLineEdit plain(loaded);
    plain.setFont(ruled->font());
    plain.resize(ruled->size());
    plain.show();
    const auto state = [](const QLineEdit *edit) {
        return QStringList{edit->text(), QString::number(edit->cursorPosition()), edit->selectedText(),
                           QString::number(edit->isUndoAvailable()), QString::number(edit->isRedoAvailable())};
    };
    for (const QString &step : steps) {
        const QString what = step.mid(2);
        for (QLineEdit *edit : {ruled, &plain}) {
            switch (step.at(0).toLatin1()) {
            case 't': Put(edit, Input::Type, what); break;
            case 'p': Put(edit, Input::Paste, what); break;
            case 'm': Put(edit, Input::Menu_Paste, what); break;
            case 'd': Put(edit, Input::Drop, what); break;
            case 'c': Put(edit, Input::Commit, what); break;
            case 'r': Put(edit, Input::Replacing_Commit, what); break;
            case 'u': Trigger_Menu_Entry(edit, what == QLatin1String("U") ? "&Undo" : "&Redo"); break;
            case 'k': {
                const QKeyCombination key = QKeySequence(what)[0];
                QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
                QTest::keyClick(edit, key.key(), key.keyboardModifiers());
                break;
            }
            default: QFAIL(qPrintable(step));
            }
        }
        QCOMPARE(state(ruled), state(&plain));
    }
}

// Where the system has a selection clipboard (X11, not the headless platform), a middle click
// pastes it through the rule wherever the button is released, as the edit pastes it; as one undo
// step.
void Tst_Text_Fields::aMiddleClickPastesThroughTheRule()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection clipboard on this platform");
    QLineEdit *callsign = Field(Page_Id::Aprs, QStringLiteral("APRS_BASIC_PAGE/lineEdit_1"));
    QVERIFY(callsign);
    callsign->setText(QStringLiteral("N0"));
    callsign->setFocus();
    for (const QString &pasted : {QStringLiteral("c\ta"), QStringLiteral("LL")}) {
        QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
        QTest::mousePress(callsign, Qt::MiddleButton, {}, QPoint(callsign->width() - 2, callsign->height() / 2));
        QTest::mouseRelease(callsign, Qt::MiddleButton, {}, QPoint(callsign->width() + 40, -10));
    }
    QCOMPARE(callsign->text(), QStringLiteral("N0CALL"));
    QTest::keyClick(callsign, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(callsign->text(), QStringLiteral("N0CA"));
    QTest::keyClick(callsign, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(callsign->text(), QStringLiteral("N0"));
}

// In the X11 keyboard scheme, Ctrl+Shift+Insert pastes the selection clipboard: through the rule,
// as Ctrl+V pastes the clipboard. Nothing held is lost when nothing fits, and a paste the rule
// shapes is one undo step.
void Tst_Text_Fields::ctrlShiftInsertPastesTheSelectionThroughTheRule()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection clipboard on this platform");
    QLineEdit *comment = Field(Page_Id::Aprs, QStringLiteral("APRS_ENCODER_PAGE/lineEdit_24"));  // 64 bytes
    QVERIFY(comment);
    comment->setFocus();
    const auto paste_selection = [comment](const QString &selected_elsewhere) {
        QGuiApplication::clipboard()->setText(selected_elsewhere, QClipboard::Selection);
        QTest::keyClick(comment, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    };

    const QString full = QString(63, QLatin1Char('c')) + QLatin1Char('e');
    comment->setText(full);
    comment->setSelection(63, 1);
    paste_selection(QString::fromUtf16(u"\u00E9\u00E9"));
    QCOMPARE(comment->text(), full);
    QCOMPARE(comment->selectedText(), QStringLiteral("e"));
    QVERIFY(!comment->isUndoAvailable());

    comment->setText(QStringLiteral("ab"));
    paste_selection(QStringLiteral("u\tv"));
    QCOMPARE(comment->text(), QStringLiteral("abuv"));
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(comment->text(), QStringLiteral("ab"));
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(comment->text(), QStringLiteral("abuv"));
}

// A file is opened and saved, a text edited and saved, and the edit taken back with Ctrl+Z: the
// window counts that as a change from the saved file, and the next save writes what the first
// wrote, the bytes the text was loaded from, also those the field does not show. After the
// edit's save the field shows what was saved; taking that back is an undo step of its own.
void Tst_Text_Fields::aTextTakenBackToItsLoadSavesItsLoadedBytes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bitmap");  // the FM preset bitmap's first byte, -1 left as it is
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("keys");  // "B" Backspace, else typed at the end
    QTest::addColumn<QString>("saved");  // shown after the edit's save
    const int message = Memory_Map::General_Settings_Block.Addr + 100;
    const QByteArray zeros(50, '\0');
    const QString fffd(6, QChar::ReplacementCharacter);
    QTest::newRow("message abc, a letter typed")
        << int(Page_Id::Display_Setting) << "lineEdit" << message << QByteArray("abc") + zeros.left(47) << -1
        << "abc" << "X" << "abcX";
    QTest::newRow("message of 20 letters shown as 16, Backspace")
        << int(Page_Id::Display_Setting) << "lineEdit" << message
        << QByteArray("ABCDEFGHIJKLMNOPQRST") + zeros.left(30) << -1 << "ABCDEFGHIJKLMNOP" << "B" << "ABCDEFGHIJKLMNO";
    QTest::newRow("message with a tab, a letter typed")
        << int(Page_Id::Display_Setting) << "lineEdit" << message << QByteArray("ab\tcd") + zeros.left(45) << -1
        << "ab\tcd" << "X" << "abcdX";
    QTest::newRow("target callsign of 6 x B0, Backspace")
        << int(Page_Id::Aprs) << "APRS_ENCODER_PAGE/lineEdit_3" << Memory_Map::Aprs_Block.Addr + 33
        << QByteArray(6, char(0xB0)) << -1 << fffd << "B" << fffd.left(2);
    QTest::newRow("FM name not UTF-8, Backspace")
        << int(Page_Id::Fm_Radio) << "lineEdit_9" << Memory_Map::FM_Radio_CH_Records.Addr + 4 * 32
        << QByteArray::fromHex("05636500C328414243") + zeros.left(19) + QByteArray(4, char(0xFF)) << 0x10
        << QString::fromUtf16(u"\uFFFD(ABC") << "B" << QString::fromUtf16(u"\uFFFD(AB");
}

void Tst_Text_Fields::aTextTakenBackToItsLoadSavesItsLoadedBytes()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(int, bitmap);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QFETCH(QString, saved);

    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    const QString path = f.Folder.File("Data Files/Loaded.PF");
    {
        DATA_FILE_READ_WRITE radio(f.Folder.File("Default/Default_EN.PF"));
        QVERIFY(radio.Read_All_File_Data_To_Ram(radio.Current_File_Name));
        QVERIFY(radio.Write_Block_To_Ram(address, bytes));
        if (bitmap >= 0)
            QVERIFY(radio.Write_Block_To_Ram(Memory_Map::FM_Radio_CH_Present_Bitmap.Addr, QByteArray(1, char(bitmap))));
        QVERIFY(Write_All_Ram_Data_to_File(&radio, path));
    }
    QVERIFY(w.Open_Data_File(path));
    QWidget *widget = w.Ensure_Page(Page_Id(page));
    QVERIFY(widget);
    auto *edit = qobject_cast<QLineEdit *>(Find(widget, field));
    QVERIFY2(edit, qPrintable(field));
    QCOMPARE(edit->text(), shown);
    const auto save = [&] {
        QMetaObject::invokeMethod(&w, "on_action_triggered");
        return f.Read(path);
    };
    const QByteArray first = save();

    edit->end(false);
    if (keys == QLatin1String("B"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, keys);
    const QString edited = edit->text();
    QVERIFY(save() != first);
    QCOMPARE(edit->text(), saved);
    if (saved != edited) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), edited);
    }
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
    QVERIFY(w.Working_Data_Changed());
    QCOMPARE(save(), first);
    QVERIFY(!w.Working_Data_Changed());
}

QTEST_MAIN(Tst_Text_Fields)
#include "tst_text_fields.moc"
