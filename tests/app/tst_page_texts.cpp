// The pages as a user of either language reads them in a 1366 x 768 window: the tree and the
// page title name a page alike, unnamed lists read alike everywhere, item texts pass through the
// translator, and nothing is cut or needs sideways scrolling.

#include "Main_Window_Fixture.h"

#include "app/Page_Host.h"
#include "app/Program_Setup.h"
#include "aprs/APRS_ENCODER_PAGE.h"
#include "aprs/APRS_FORM.h"
#include "channels/CHANNEL_INFO_FORM.h"
#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
// Marks every text it is asked for, so a text that skipped the translator shows unmarked.
class Marking_Translator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

void Settle() { QTest::qWait(50); }

// The one page title shown on the current page, without its bars.
QString Shown_Title(QWidget *page)
{
    static const QRegularExpression bars(QStringLiteral("^\\|(.*)\\|$"));
    QStringList titles;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const QRegularExpressionMatch m = bars.match(label->text());
        if (m.hasMatch() && label->isVisibleTo(page))
            titles << m.captured(1);
    }
    titles.removeDuplicates();
    return titles.size() == 1 ? titles.first() : titles.join(QLatin1String(" / "));
}

// The text room a combo box leaves its widest item: the edit field less the label's insets
// (the label starts some 5 px into the field and the drop-down button's edge takes as much).
int Text_Room(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 10;
}

int Widest_Item(QComboBox *box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    return widest;
}

QWidget *Show_Tree_Item(MainWindow &w, const QString &text)
{
    QTreeWidget *tree = w.Form()->treeWidget;
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return nullptr;
    tree->setCurrentItem(found.first());
    Settle();
    return w.Form()->stackedWidget->currentWidget();
}
}  // namespace

class Tst_Page_Texts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Install_Font_Substitutions(); }  // as the program starts
    void tree_and_title_name_a_page_alike_data();
    void tree_and_title_name_a_page_alike();
    void unnamed_lists_read_alike_data();
    void unnamed_lists_read_alike();
    void items_pass_through_the_translator_data();
    void items_pass_through_the_translator();
    void five_tone_page_needs_no_sideways_scrolling_data();
    void five_tone_page_needs_no_sideways_scrolling();
    void named_combo_boxes_show_their_items_whole_data();
    void named_combo_boxes_show_their_items_whole();
    void beacon_table_follows_a_language_switch();
    void power_on_message_shows_its_first_letter();
};

void Tst_Page_Texts::tree_and_title_name_a_page_alike_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "CHINESE";
    QTest::newRow("English") << "ENGLISH";
}

// A page's title is its tree item's text; a sub-page's title may lead with its parent's name
// (APRS 发码设置), and a title may end in the word for settings (DTMF 设置). The list tables'
// titles are their own (number and list name).
void Tst_Page_Texts::tree_and_title_name_a_page_alike()
{
    QFETCH(QString, language);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
    MainWindow &w = *f.Window;
    QTreeWidget *tree = w.Form()->treeWidget;
    const QString settings = language == QLatin1String("CHINESE") ? QStringLiteral("设置") : QStringLiteral(" Settings");
    const QTreeWidgetItem *home = tree->topLevelItem(0);
    QWidget *info = w.Ensure_Page(Page_Id::Radio_Info);
    QStringList wrong;
    int pages = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const QTreeWidgetItem *parent = item->parent();
        if (item->isHidden() || (parent && parent->isHidden()))
            continue;
        const bool list_item = parent && parent->indexOfChild(item) > 0
                               && (parent->text(0) == MainWindow::tr("区域") || parent->text(0) == MainWindow::tr("扫描列表"));
        if (list_item)
            continue;
        tree->setCurrentItem(const_cast<QTreeWidgetItem *>(home));
        tree->setCurrentItem(item);
        QWidget *page = w.Form()->stackedWidget->currentWidget();
        if (item != home && page == info)
            continue;  // a node that shows no page of its own
        ++pages;
        const QString title = Shown_Title(page);
        const QString name = item->text(0);
        QStringList allowed{name, name + settings};
        if (parent)
            for (const QString &lead : {parent->text(0), parent->text(0) + QLatin1Char(' ')})
                allowed << lead + name << lead + name + settings;
        if (!allowed.contains(title))
            wrong << QStringLiteral("tree \"%1\", title \"%2\"").arg(name, title);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY(pages >= 20);
}

void Tst_Page_Texts::unnamed_lists_read_alike_data() { tree_and_title_name_a_page_alike_data(); }

// An unnamed zone or scan list reads the same in the batch-add menus as in the tree.
void Tst_Page_Texts::unnamed_lists_read_alike()
{
    QFETCH(QString, language);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
    MainWindow &w = *f.Window;
    // Erased names: the tree shows the default names, and so must the page.
    for (const Memory_Block &table : {Memory_Map::Zone_Name_Table, Memory_Map::ScanList_Name_Table})
        QVERIFY(w.Image()->Write_String_To_Ram_File(table.Addr, QString(2 * table.Len, QLatin1Char('F'))));
    w.Load_List_Names_To_Tree();
    auto *memory = static_cast<CHANNEL_INFO_FORM *>(w.Ensure_Page(Page_Id::Memory_Channel));
    QVERIFY(memory);
    QTreeWidget *tree = w.Form()->treeWidget;
    for (const bool zone : {true, false}) {
        QTreeWidgetItem *node = tree->findItems(zone ? MainWindow::tr("区域") : MainWindow::tr("扫描列表"), Qt::MatchExactly).value(0);
        QVERIFY(node);
        for (int i : {0, 1, 31}) {
            const QString tree_name = node->child(i + 1)->text(0);
            QVERIFY(!tree_name.isEmpty());
            QCOMPARE(memory->Get_List_Label(uint(i), zone), QStringLiteral("[%1] : ").arg(i) + tree_name);
        }
    }
}

void Tst_Page_Texts::items_pass_through_the_translator_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("combo");
    QTest::newRow("tail tones (55Hz)") << int(Page_Id::Basic_Setting) << "comboBox_10";
    QTest::newRow("digital tail tone") << int(Page_Id::Basic_Setting) << "comboBox_11";
    QTest::newRow("plain tail tones") << int(Page_Id::Basic_Setting) << "comboBox_12";
    QTest::newRow("tail durations (50ms)") << int(Page_Id::Basic_Setting) << "comboBox_13";
    QTest::newRow("tone-burst frequencies") << int(Page_Id::Basic_Setting) << "comboBox_14";
    QTest::newRow("decode reset times (45S)") << int(Page_Id::Basic_Setting) << "comboBox_23";
    QTest::newRow("microphone gain digits") << int(Page_Id::Sounds_Setting) << "comboBox_9";
    QTest::newRow("DTMF separators") << int(Page_Id::Dtmf) << "comboBox_2";
    QTest::newRow("DTMF group-call codes") << int(Page_Id::Dtmf) << "comboBox_3";
    QTest::newRow("five-tone pause codes") << int(Page_Id::Five_Tone) << "comboBox_1";
}

void Tst_Page_Texts::items_pass_through_the_translator()
{
    QFETCH(int, page);
    QFETCH(QString, combo);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    QWidget *shown = f.Window->Ensure_Page(Page_Id(page));
    QVERIFY(shown);
    Marking_Translator marking;
    QCoreApplication::installTranslator(&marking);
    Hosted(shown)->Language_Change();
    QCoreApplication::removeTranslator(&marking);
    auto *box = shown->findChild<QComboBox *>(combo);
    QVERIFY(box && box->count() > 1);
    for (int i = 0; i < box->count(); ++i)
        QVERIFY2(box->itemText(i).startsWith(QLatin1Char('<')), qPrintable(box->itemText(i)));
}

void Tst_Page_Texts::five_tone_page_needs_no_sideways_scrolling_data() { tree_and_title_name_a_page_alike_data(); }

// Maximised at 1366 x 768, the five-tone page fits beside the tree and scrolls only downwards.
void Tst_Page_Texts::five_tone_page_needs_no_sideways_scrolling()
{
    QFETCH(QString, language);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", language}});
    MainWindow &w = *f.Window;
    w.resize(1366, 768);
    w.show();
    w.Form()->treeWidget->expandAll();  // the widest tree
    QWidget *page = Show_Tree_Item(w, MainWindow::tr("5-TONE"));
    QVERIFY(page);
    auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(area);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(w.width() <= 1366);
}

void Tst_Page_Texts::named_combo_boxes_show_their_items_whole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("combo");
    QTest::newRow("display: system language") << int(Page_Id::Display_Setting) << "comboBox_1";
    QTest::newRow("spectrum: mode") << int(Page_Id::Spectrum) << "comboBox_mode";
    QTest::newRow("spectrum: speed") << int(Page_Id::Spectrum) << "comboBox_speed";
}

void Tst_Page_Texts::named_combo_boxes_show_their_items_whole()
{
    QFETCH(int, page);
    QFETCH(QString, combo);
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    w.resize(1366, 768);
    w.show();
    QWidget *shown = w.Ensure_Page(Page_Id(page));
    QVERIFY(shown);
    w.Form()->stackedWidget->setCurrentWidget(shown);
    Settle();
    auto *box = shown->findChild<QComboBox *>(combo);
    QVERIFY(box && box->count() > 0);
    QVERIFY2(Text_Room(box) >= Widest_Item(box), qPrintable(QStringLiteral("%1 < %2").arg(Text_Room(box)).arg(Widest_Item(box))));
}

// Switched from Chinese to English, the beacon table widens to its English headers.
void Tst_Page_Texts::beacon_table_follows_a_language_switch()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "CHINESE"}});
    MainWindow &w = *f.Window;
    w.resize(1366, 768);
    w.show();
    w.Form()->treeWidget->expandAll();
    auto *aprs = qobject_cast<APRS_FORM *>(Show_Tree_Item(w, MainWindow::tr("发码设置")));
    QVERIFY(aprs);
    w.Switch_Language(QStringLiteral("ENGLISH"));
    QTest::qWait(500);
    auto *table = aprs->Encoder_Page()->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table);
    QHeaderView *header = table->horizontalHeader();
    for (int c = 0; c < table->columnCount(); ++c)
        QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), qPrintable(table->horizontalHeaderItem(c)->text()));
    QVERIFY(table->isVisible());
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
}

// A power-on message wider than its field shows from its first letter, after a load and after a
// retranslation alike.
void Tst_Page_Texts::power_on_message_shows_its_first_letter()
{
    Main_Window_Fixture f({{"SYSTEM_SETTING/LANGUAGE", "ENGLISH"}});
    MainWindow &w = *f.Window;
    w.resize(1366, 768);
    w.show();
    const QByteArray message(16, 'W');
    QVERIFY(w.Image()->Write_String_To_Ram_File(Memory_Map::General_Settings_Block.Addr + 100,
                                                QString::fromLatin1(message.toHex().toUpper())));
    QWidget *page = Show_Tree_Item(w, MainWindow::tr("显示设置"));
    QVERIFY(page);
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString::fromLatin1(message));
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width());  // it cannot show whole
    QCOMPARE(edit->cursorPosition(), 0);
    Hosted(page)->Language_Change();
    QCOMPARE(edit->cursorPosition(), 0);
}

QTEST_MAIN(Tst_Page_Texts)
#include "tst_page_texts.moc"
