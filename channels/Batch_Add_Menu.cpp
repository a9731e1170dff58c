/*
 * Builds and drives the embedded-list submenus. Create_Batch_Add_Sub_Menu makes a menu with a
 * 32-entry list inside a fixed-size wrapper widget. Hook_Batch_Add_Sub_Menu_Show refits the list
 * on each show, refits it again once the event loop has run, and then moves the submenu to the
 * right of its entry. Connect_Batch_Add_List_Click closes the context menu before calling the add
 * callback. The shared counter ties these steps together: each show and each accepted click
 * advances it, so a deferred step posted by an earlier show finds a different value and does
 * nothing.
 */
#include "channels/Batch_Add_Menu.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "widgets/Settings_Frame.h"
#include "widgets/Table_Style.h"

// Compared only for equality with a copy taken when a deferred step was posted.
int Batch_Add_Menu_Show_Count = 0;

void Apply_Thin_Scroll_Bar_Sheets(QAbstractScrollArea *area)
{
    Settings_Frame::Take_Role(area->verticalScrollBar(), "thin");
    Settings_Frame::Take_Role(area->horizontalScrollBar(), "thin");
}

bool Fit_Batch_Add_List(QListWidget *list, int maxHeight)
{
    if (!list || list->count() == 0)
        return false;
    // Lays the items out now, so the row size hints below reflect the current font and style.
    list->doItemsLayout();
    int rowHeight = 0;
    for (int i = 0; i < list->count(); ++i)
        rowHeight = qMax(rowHeight, list->sizeHintForRow(i));
    // Fallback for when no row reports a size hint: the text height plus 16.
    if (rowHeight <= 0)
        rowHeight = list->fontMetrics().height() + 16;

    const int count = list->count();
    int height = rowHeight * count;
    // For example, 32 rows of 24 pixels give 768 against a maxHeight of 408, so visible is 17, the
    // height becomes 408 and the list scrolls. At least one row is always shown, so a single row
    // taller than maxHeight keeps its height with no scroll bar.
    bool scroll = height > maxHeight && rowHeight > 0;
    if (scroll) {
        const int visible = qMax(1, maxHeight / rowHeight);
        if (visible >= count)
            scroll = false;
        else
            height = rowHeight * visible;
    }

    int width = 0;
    // Takes the widest text plus 32 for padding, adds room for the scroll bar when it shows, and
    // then bounds the result to 100-520 pixels.
    for (int i = 0; i < count; ++i)
        width = qMax(width, list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 32);
    width = qMax(width, list->sizeHintForColumn(0));
    if (scroll)
        width += qMax(12, list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    width = qBound(100, width, 520);

    list->setFixedSize(width, height);
    // The wrapper gets the same fixed size, so the menu entry that holds it matches the list
    // exactly.
    if (QWidget *embed = list->parentWidget())
        embed->setFixedSize(width, height);
    Set_Batch_Add_List_Scroll_Bar(list, scroll);
    list->updateGeometry();
    return scroll;
}

void Set_Batch_Add_List_Scroll_Bar(QAbstractScrollArea *list, bool on)
{
    if (!list)
        return;
    list->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Apply_Thin_Scroll_Bar_Sheets(list);
    list->verticalScrollBar()->setEnabled(on);
    if (on)
        list->verticalScrollBar()->show();
}

namespace
{
// Fit_Batch_Add_List already sets the scroll bar. Passing its result again re-applies the thin
// sheets, and the calls after it repaint the list, the wrapper and the menu.
void Fit_And_Repaint(QListWidget *list, QMenu *submenu, int maxHeight)
{
    Set_Batch_Add_List_Scroll_Bar(list, Fit_Batch_Add_List(list, maxHeight));
    list->viewport()->update();
    if (list->parentWidget())
        list->parentWidget()->update();
    submenu->update();
}
}

void Hook_Batch_Add_Sub_Menu_Show(QMenu *submenu, QMenu *contextMenu, QAction *action, QListWidget *list,
                                  std::function<int()> maxHeight)
{
    if (!submenu || !contextMenu || !action)
        return;
    // Guarded copies are captured by value, so the deferred step can tell whether the context
    // menu, the entry or the list has been destroyed before it runs.
    QPointer<QMenu> menu(contextMenu);
    QPointer<QAction> entry(action);
    QPointer<QListWidget> embedded(list);
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [=]() {
        // This show's ticket. A later show or an entry click advances the counter and voids this
        // show's deferred step.
        const int shown = ++Batch_Add_Menu_Show_Count;
        if (embedded) {
            embedded->scrollToTop();
            embedded->verticalScrollBar()->setValue(0);
            // When no height provider is given, 408 pixels is the limit.
            Fit_And_Repaint(embedded, submenu, maxHeight ? maxHeight() : 408);
        }
        // Runs after control returns to the event loop, once the submenu has been shown and
        // placed. The list is then refitted and only the submenu's x position is overridden.
        QTimer::singleShot(0, submenu, [=]() {
            if (Batch_Add_Menu_Show_Count != shown || !menu || !entry || !menu->isVisible() || !submenu->isVisible())
                return;
            if (embedded)
                Fit_And_Repaint(embedded, submenu, maxHeight ? maxHeight() : 408);
            const QRect rect = menu->actionGeometry(entry);
            if (rect.isEmpty())
                return;
            // The entry's right edge in global coordinates plus 4 pixels. The y position chosen
            // for the submenu is kept.
            const int x = menu->mapToGlobal(QPoint(rect.right(), rect.top())).x() + 4;
            submenu->move(x, submenu->y());
        });
    });
}

QMenu *Create_Batch_Add_Sub_Menu(QMenu *parent, QListWidget **listOut)
{
    auto *submenu = new QMenu(parent);
    submenu->setStyleSheet(QStringLiteral(
        "QMenu {  background-color: white;  border: 1px solid white;  padding: 0px;}"
        "QMenu::item {  padding: 0px;  background: transparent;}"
        "QMenu::item:selected {  background: transparent;}"));

    auto *embed = new QWidget;
    embed->setObjectName(QStringLiteral("BatchAddSubMenuEmbed"));
    embed->setStyleSheet(QStringLiteral("QWidget#BatchAddSubMenuEmbed {  background-color: white;  border: none;}"));
    embed->setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QVBoxLayout(embed);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The wrapper takes its layout's size hint, which follows the list's fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *list = new QListWidget(embed);
    // The entries are created without text. Each holds its position 0-31 in the user role, and the
    // click handler passes that value to add.
    for (int i = 0; i < 32; ++i) {
        auto *item = new QListWidgetItem(list);
        item->setData(Qt::UserRole, i);
    }
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMouseTracking(true);
    list->setStyleSheet(Table_Style::Context_Menu_List_Style());

    // Hovering makes the enabled entry under the mouse current, so the list highlights like menu
    // items. Disabled entries are skipped.
    QObject::connect(list, &QListWidget::itemEntered, list, [list](QListWidgetItem *item) {
        if (item && (item->flags() & Qt::ItemIsEnabled))
            list->setCurrentItem(item);
    });
    // Each scroll value or range change re-applies the current scroll bar state and repaints the
    // list, wrapper and menu.
    auto watch = [list, embed, submenu]() {
        Set_Batch_Add_List_Scroll_Bar(list, list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        list->viewport()->update();
        embed->update();
        submenu->update();
    };
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, watch);
    QObject::connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, list, watch);

    layout->addWidget(list);
    auto *action = new QWidgetAction(submenu);
    action->setDefaultWidget(embed);
    submenu->addAction(action);
    // Once the list hangs under the menu, so that the page sheet reaching the menu reaches it.
    Apply_Thin_Scroll_Bar_Sheets(list);
    if (listOut)
        *listOut = list;
    return submenu;
}

void Connect_Batch_Add_List_Click(QListWidget *list, QMenu *contextMenu, std::function<void(int)> add)
{
    if (!list || !contextMenu)
        return;
    QObject::connect(list, &QListWidget::itemClicked, contextMenu, [contextMenu, add](QListWidgetItem *item) {
        if (!item || !(item->flags() & Qt::ItemIsEnabled))
            return;
        const int index = item->data(Qt::UserRole).toInt();
        // Voids any deferred placement still pending from the submenu's show.
        ++Batch_Add_Menu_Show_Count;
        // Deferred so that the click finishes first. The context menu closes and then add runs,
        // and the timer is bound to the context menu, so nothing runs if that menu is destroyed
        // first.
        QTimer::singleShot(0, contextMenu, [contextMenu, add, index]() {
            contextMenu->close();
            if (add)
                add(index);
        });
    });
}

QString Html_Highlight_Span(const QString &text)
{
    // Reads the application palette on each call, so the colour follows a palette change made
    // since the last call.
    const QString colour = QApplication::palette().color(QPalette::Current, QPalette::Link).name();
    return QStringLiteral("<span style=\"color:%1;font-weight:600;\">%2</span>").arg(colour, text.toHtmlEscaped());
}
