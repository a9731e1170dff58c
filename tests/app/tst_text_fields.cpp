// Every text field that a page writes to the radio, typed into and pasted into as a user would:
// the edit holds no more than the field's bytes, drops control characters, turns letters to
// capitals where the radio keeps capitals only, and what it shows is what a store and a reload
// give back.

#include "Main_Window_Fixture.h"

#include "app/Page_Host.h"
#include "image/Data_File_Read_Write.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

namespace
{
enum class Input { Type, Paste };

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

// Typing sends one key press a character (a character of two UTF-16 units in one press, as an
// input method gives it); a paste inserts the whole text at once, as the clipboard gives it.
void Put(QLineEdit *edit, Input how, const QString &text)
{
    edit->setFocus();
    if (how == Input::Paste) {
        edit->insert(text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, units));
        QCoreApplication::sendEvent(edit, &press);
        i += units - 1;
    }
}
}  // namespace

class Tst_Text_Fields : public QObject
{
    Q_OBJECT
private slots:
    void whatIsShownIsWhatIsStored_data();
    void whatIsShownIsWhatIsStored();
};

void Tst_Text_Fields::whatIsShownIsWhatIsStored_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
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
    row("comment: paste beyond 64 bytes refused", Page_Id::Aprs, "APRS_ENCODER_PAGE/lineEdit_24", "ok", paste,
        Times(zhong, 40), "ok", "ok");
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

QTEST_MAIN(Tst_Text_Fields)
#include "tst_text_fields.moc"
