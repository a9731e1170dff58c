// The batch-add submenus and confirmation: list fitting, scroll-bar mode, entry clicks, and
// the confirmation's texts and table.
#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "channels/Batch_Add_Dialog.h"
#include "channels/Batch_Add_Menu.h"

namespace
{
// Adds items with a fixed 40-wide size hint so each row is exactly rowHeight tall; the default
// text is the same string fitList measures when it predicts the width.
void Fill(QListWidget &list, int entries, int rowHeight, const QString &text = "[0] : x")
{
    for (int i = 0; i < entries; ++i) {
        auto *item = new QListWidgetItem(text, &list);
        item->setSizeHint(QSize(40, rowHeight));
    }
}
}

class Tst_Batch_Add_Menu : public QObject
{
    Q_OBJECT
private slots:
    // The expected heights show whole rows kept within the limit: 32 rows of 30 against 408 fit 13
    // rows, so 390 with scrolling. A limit of 20 still keeps one full row of 30, and a single
    // 200-tall entry keeps its full height without a scroll bar despite the limit of 100.
    void fitList_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scroll");
        QTest::newRow("32 rows scroll") << 32 << 30 << 408 << 390 << true;
        QTest::newRow("3 rows fit") << 3 << 30 << 408 << 90 << false;
        QTest::newRow("limit below one row") << 5 << 30 << 20 << 30 << true;
        QTest::newRow("one tall entry") << 1 << 200 << 100 << 200 << false;
    }
    void fitList()
    {
        QFETCH(int, entries);
        QFETCH(int, rowHeight);
        QFETCH(int, limit);
        QFETCH(int, height);
        QFETCH(bool, scroll);
        QWidget embed;
        auto *list = new QListWidget(&embed);
        Fill(*list, entries, rowHeight);
        // The return value reports whether scrolling was needed, and the scroll-bar policy and
        // enabled state must agree with it.
        QCOMPARE(Fit_Batch_Add_List(list, limit), scroll);
        QCOMPARE(list->height(), height);
        // The embedding parent is resized to the list's height as well.
        QCOMPARE(embed.height(), height);
        QCOMPARE(list->verticalScrollBarPolicy(), scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->verticalScrollBar()->isEnabled(), scroll);
        // Expected width is the measured text plus 32, widened to any larger column hint, plus a
        // scroll-bar extent of at least 12 only when scrolling, then clamped to 100..520.
        const int text = list->fontMetrics().horizontalAdvance("[0] : x") + 32;
        const int extent = scroll ? qMax(12, list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)) : 0;
        QCOMPARE(list->width(), qBound(100, qMax(text, list->sizeHintForColumn(0)) + extent, 520));
    }

    // Overlong text clamps the width at 520 and a one-letter entry raises it to 100; an empty list
    // and a null list both return false, and the empty list's size is left unchanged.
    void fitListWidthBounds()
    {
        QListWidget wide, narrow, empty;
        Fill(wide, 2, 30, QString(200, QChar('W')));
        Fill(narrow, 2, 30, "a");
        QVERIFY(!Fit_Batch_Add_List(&wide, 408));
        QCOMPARE(wide.width(), 520);
        Fit_Batch_Add_List(&narrow, 408);
        QCOMPARE(narrow.width(), 100);
        const QSize before = empty.size();
        QVERIFY(!Fit_Batch_Add_List(&empty, 408));
        QVERIFY(!Fit_Batch_Add_List(nullptr, 408));
        QCOMPARE(empty.size(), before);
    }

    // The submenu is parented to the context menu, and each of its 32 entries carries its own
    // index as user data, so entry 31 holds 31.
    void subMenuEntries()
    {
        QMenu context;
        QListWidget *list = nullptr;
        QMenu *submenu = Create_Batch_Add_Sub_Menu(&context, &list);
        QVERIFY(list);
        QCOMPARE(submenu->parent(), &context);
        QCOMPARE(list->count(), 32);
        QCOMPARE(list->item(31)->data(Qt::UserRole).toInt(), 31);
        QCOMPARE(list->parentWidget()->objectName(), QString("BatchAddSubMenuEmbed"));
    }

    // Only an enabled entry adds, and only after the context menu was told to close.
    void entryClick()
    {
        QMenu context;
        QListWidget *list = nullptr;
        Create_Batch_Add_Sub_Menu(&context, &list);
        QList<int> added;
        Connect_Batch_Add_List_Click(list, &context, [&added](int i) { added.append(i); });
        // Leaving only the selectable flag disables entry 3, so its click must add nothing and
        // must not bump the counter.
        list->item(3)->setFlags(Qt::ItemIsSelectable);
        // The show counter is global, so the test compares against a snapshot rather than a fixed
        // value.
        const int count = Batch_Add_Menu_Show_Count;
        emit list->itemClicked(list->item(3));
        emit list->itemClicked(list->item(7));
        QVERIFY(added.isEmpty());  // deferred until the menu has closed
        QCOMPARE(Batch_Add_Menu_Show_Count, count + 1);
        // QTRY_COMPARE spins the event loop until the deferred add arrives.
        QTRY_COMPARE(added, QList<int>{7});
    }

    // The submenu is placed beside its entry once shown, unless a later menu event came first.
    void subMenuPlacement()
    {
        // Each pass builds a fresh menu; the second pass bumps the counter between popup and event
        // processing to stand in for a later menu event.
        for (bool interrupted : {false, true}) {
            QMenu context;
            QListWidget *list = nullptr;
            QMenu *submenu = Create_Batch_Add_Sub_Menu(&context, &list);
            QAction *entry = context.addAction("entry");
            entry->setMenu(submenu);
            // The height callback caps the list at 200, which the list must respect right after
            // popup.
            Hook_Batch_Add_Sub_Menu_Show(submenu, &context, entry, list, []() { return 200; });
            context.popup(QPoint(10, 10));
            submenu->popup(QPoint(0, 300));
            QVERIFY(list->height() <= 200);
            if (interrupted)
                ++Batch_Add_Menu_Show_Count;
            QCoreApplication::processEvents();
            // The expected x is the entry's right edge in global coordinates plus 4; y stays at
            // the popup's 300 in both passes.
            const int besideEntry = context.mapToGlobal(context.actionGeometry(entry).topRight()).x() + 4;
            QCOMPARE(submenu->x() == besideEntry, !interrupted);
            QCOMPARE(submenu->y(), 300);
        }
    }

    void highlightEscapes()
    {
        // The text's <, > and & must be escaped and wrapped in a colored span.
        const QString span = Html_Highlight_Span("a<b>&c");
        QVERIFY(span.contains("a&lt;b&gt;&amp;c"));
        QVERIFY(span.startsWith("<span style=\"color:#"));
    }

    void confirmDialog()
    {
        QWidget page;
        // Row 4's frequency has padding that the table must trim, and its name "A&B" must show
        // literally, since table cells are not HTML.
        QList<Batch_Add_Confirm_Row> rows{{4, " 145.000000 ", "145.600000", "A&B"}, {9, "430.000000", "430.000000", ""}};
        std::unique_ptr<QDialog> dialog(Make_Batch_Add_Confirm_Dialog(&page, true, "[3] : <Zone>", rows, 200));
        auto *header = dialog->findChild<QLabel *>("BatchAddConfirmHeader");
        QVERIFY(header);
        QVERIFY(header->text().contains("[3] : &lt;Zone&gt;"));
        auto *table = dialog->findChild<QTableWidget *>("BatchAddConfirmChannelTable");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QString("4"));
        QCOMPARE(table->item(0, 1)->text(), QString("145.000000"));
        QCOMPARE(table->item(0, 3)->text(), QString("A&B"));
        QVERIFY(table->height() >= 120 && table->height() <= 360);
        // With w the available screen width minus 80, the maximum is min(w, 880); the minimum is
        // 600 when w exceeds 880, else min(w, 600), so w = 500 gives 500 for both.
        const int w = QGuiApplication::primaryScreen()->availableGeometry().width() - 80;
        QCOMPARE(dialog->maximumWidth(), qMin(w, 880));
        QCOMPARE(dialog->minimumWidth(), w > 880 ? 600 : qMin(w, 600));
    }

    void confirmAnswer()
    {
        QWidget page;
        for (bool accept : {true, false}) {
            // The zero-delay timer fires inside the dialog's modal loop, finds it as the active
            // modal widget and answers it; the run's result must equal that answer.
            QTimer::singleShot(0, [accept]() {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                accept ? dialog->accept() : dialog->reject();
            });
            QCOMPARE(Run_Batch_Add_Confirm_Dialog(&page, false, "[0] : x", {{1, "1", "1", "n"}}, 200), accept);
        }
    }
};

QTEST_MAIN(Tst_Batch_Add_Menu)
#include "tst_batch_add_menu.moc"
