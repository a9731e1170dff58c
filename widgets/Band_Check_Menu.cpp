/*
 * Builds and runs the check-list popup. BandCheckMenu is a frameless popup frame that holds a
 * single QListWidget, and the free functions style it, fill it, size it and convert its ticks to
 * and from a bit mask. Bind_Check_Popup connects a button's clicks to Show_Check_Popup and item
 * clicks to On_Check_Popup_Item_Clicked. Opening the popup fits the list to the room below the
 * button, and showEvent fits it again using the button stored in the popup. Each entry keeps its
 * tick twice, as a bool in the checked role and as a drawn icon, and Set_Item_Checked keeps the
 * two in step.
 */
#include "widgets/Band_Check_Menu.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
QFont Popup_Font()
{
    // The list, the button and the height sums all use this one font, so heights computed from it
    // match the rows that are drawn.
    return QFont(QStringLiteral("Microsoft YaHei"), 11);
}

void Set_Item_Checked(QListWidgetItem *item, bool checked)
{
    // The mask functions read only the role; the icon is what the user sees. Both must change
    // together.
    item->setData(Check_Item_Checked_Role, checked);
    item->setIcon(Make_Check_Box_Icon(checked));
}
}  // namespace

// Qt::Popup makes the frame close when the user clicks outside it.
BandCheckMenu::BandCheckMenu(QWidget *parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BandCheckPopup"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFont(Popup_Font());
    setStyleSheet(QStringLiteral(
        "BandCheckMenu, QFrame#BandCheckPopup {  background-color: rgb(255, 255, 255);  border: 1px solid "
        "rgb(0, 0, 0);  border-left: none;  margin: 0px;  padding: 0px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    List = new QListWidget(this);
    Style_Check_List(List);
    layout->addWidget(List);
}

BandCheckMenu::~BandCheckMenu() = default;

void BandCheckMenu::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Button can still be null here. In that case the height limit falls back to twelve rows and
    // the width to 260.
    if (List)
        Fit_Check_List(List, this, Check_Popup_List_Height(Button), Button);
}

void Style_Check_List(QListWidget *list)
{
    if (!list)
        return;
    list->setFrameShape(QFrame::NoFrame);
    // Both scroll bars start off. Fit_Check_List turns the vertical one on only when the rows do
    // not fit.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setTextElideMode(Qt::ElideRight);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // Mouse tracking lets itemEntered fire without a button held down, which the hover highlight
    // below depends on.
    list->setMouseTracking(true);
    list->setIconSize(QSize(17, 17));
    list->setFont(Popup_Font());
    list->setStyleSheet(QStringLiteral(
        "QListWidget {  background-color: white;  border: none;  outline: none;  padding: 0px;  margin: 0px;}"
        "QListWidget::item {  padding: 0px 6px 0px 4px;  border: none;  margin: 0px;}"
        "QListWidget::item:selected {  background-color: rgb(76, 76, 76);  color: rgb(56, 245, 250);}"
        "QListWidget::item:hover {  background-color: rgb(76, 76, 76);  color: rgb(56, 245, 250);}"
        "QScrollBar:vertical {  border: none;  width: 10px;  background: transparent;  margin: 0px;}"
        "QScrollBar::handle:vertical {  background-color: rgb(190, 190, 190);  min-height: 18px;  border-radius: "
        "3px;  margin: 1px;}"
        "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {  background-color: rgb(60, 60, "
        "60);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px; border: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}"));
    // Moving the current item to the row under the mouse highlights it. The disabled placeholder
    // is skipped.
    QObject::connect(list, &QListWidget::itemEntered, list, [list](QListWidgetItem *item) {
        if (item && (item->flags() & Qt::ItemIsEnabled))
            list->setCurrentItem(item);
    });
}

void Style_Check_Popup_Button(QToolButton *button)
{
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral(
        "QToolButton {  background-color: rgb(255, 255, 255);  color: rgb(0, 0, 0);  border: none;  outline: "
        "none;  padding-left: 6px;  padding-right: 6px;  text-align: left;}"
        "QToolButton:focus { border: none; outline: none; }"
        "QToolButton:hover, QToolButton:pressed, QToolButton:open {  background-color: rgb(255, 255, 255);  "
        "color: rgb(0, 0, 0);  border: none;}"));
    button->setFont(Popup_Font());
    button->setPopupMode(QToolButton::DelayedPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button has no menu of its own; the popup opens only through the clicked connection made
    // in Bind_Check_Popup.
    button->setMenu(nullptr);
}

QIcon Make_Check_Box_Icon(bool checked)
{
    QPixmap pixmap(17, 17);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so the 16-pixel box stays
    // sharp inside the 17-pixel image.
    box.addRoundedRect(QRectF(0.5, 0.5, 16, 16), 2.5, 2.5, Qt::AbsoluteSize);
    if (checked) {
        painter.fillPath(box, QColor(48, 144, 240));
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(3.5, 8.5), QPointF(7.5, 12.0));
        painter.drawLine(QPointF(7.5, 12.0), QPointF(13.5, 5.0));
    } else {
        painter.fillPath(box, Qt::white);
        painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPath(box);
    }
    painter.end();
    return QIcon(pixmap);
}

int Check_Popup_Row_Height(const QListWidget *list)
{
    const int h = list ? QFontMetrics(list->font()).height() : QFontMetrics(Popup_Font()).height();
    // A font height of 15 gives rows of 21; a height of 19 gives 23.
    return h < 17 ? 21 : h + 4;
}

int Check_Popup_List_Height(QWidget *button)
{
    const int h = QFontMetrics(Popup_Font()).height();
    // 12h + 48 is twelve rows of h + 4. Fonts below 17 pixels give 252, which is twelve rows of
    // 21, so the limit matches Check_Popup_Row_Height either way.
    const int limit = (qMax(h, 17) * 3 + 12) * 4;
    if (!button)
        return limit;
    const QWidget *top = button->window();
    int bottom = 0;
    if (top)
        bottom = top->geometry().bottom();
    else if (QGuiApplication::primaryScreen())
        bottom = QGuiApplication::primaryScreen()->availableGeometry().bottom();
    // The room runs from the button's lower edge down to the bottom of its window, less an 8-pixel
    // margin, all in global coordinates.
    const int room = bottom - button->mapToGlobal(QPoint(0, button->height())).y() - 8;
    // The floor of 120 holds even when it runs past the window: a room of 50 still gives 120.
    if (room <= 120)
        return 120;
    return qMin(room, limit);
}

// A negative height clears every item's hint. A positive width sets both sides. Otherwise each
// item keeps its own width, and items without a valid width have their hint cleared.
void Set_Item_Size_Hints(QListWidget *list, int height, int width)
{
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (height < 0) {
            item->setData(Qt::SizeHintRole, QVariant());
        } else if (width > 0) {
            item->setSizeHint(QSize(width, height));
        } else {
            const QSize present = item->sizeHint();
            if (present.width() >= 0)
                item->setSizeHint(QSize(present.width(), height));
            else
                item->setData(Qt::SizeHintRole, QVariant());
        }
    }
}

void Fit_Check_List(QListWidget *list, BandCheckMenu *popup, int limit, QWidget *button)
{
    if (!list || !popup || list->count() == 0)
        return;
    const int r = Check_Popup_Row_Height(list);
    Set_Item_Size_Hints(list, r, 0);
    const int n = list->count();
    // Example: rows of 23, twenty entries and a limit of 288 give 12 rows and a scroll bar, with a
    // height of 276. Five entries give 115 with no scroll bar. With one entry and a limit below r,
    // rows becomes 1, nothing scrolls, and the height is one row.
    const int rows = qMax(1, limit / r);
    const bool tooTall = limit < r * n;
    const bool scrolls = tooTall && rows < n;
    list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setEnabled(scrolls);
    const int height = tooTall ? r * rows : r * n;
    const int width = button ? qMax(1, button->width()) : 260;
    list->setFixedSize(width, height);
    // The frame has no margins, so it takes exactly the list's size.
    popup->setFixedSize(width, height);
    // The first layout pass settles the viewport, which is narrower when the scroll bar shows. The
    // rows are then given that width so they span it exactly, and the second pass applies it.
    list->doItemsLayout();
    Set_Item_Size_Hints(list, r, qMax(1, list->viewport()->width()));
    list->doItemsLayout();
    list->updateGeometry();
}

void Add_Check_List_Item(BandCheckMenu *popup, const QString &text, int bit, bool checked)
{
    if (!popup || !popup->List)
        return;
    auto *item = new QListWidgetItem(text, popup->List);
    item->setData(Check_Item_Bit_Role, bit);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Width 0 is only a placeholder; Fit_Check_List sets the real width when the popup opens.
    item->setSizeHint(QSize(0, Check_Popup_Row_Height(popup->List)));
    Set_Item_Checked(item, checked);
}

quint32 Get_List_Check_Mask(const BandCheckMenu *popup, int count)
{
    if (!popup || !popup->List || count <= 0)
        return 0;
    quint32 mask = 0;
    for (int i = 0; i < popup->List->count(); ++i) {
        const QListWidgetItem *item = popup->List->item(i);
        const int bit = item->data(Check_Item_Bit_Role).toInt();
        // Entries outside count or above bit 31 are ignored, and so is the placeholder's -1. Ticks
        // on bits 0 and 3 give 0x9.
        if (item->data(Check_Item_Checked_Role).toBool() && bit >= 0 && bit < count && bit < 32)
            mask |= 1u << bit;
    }
    return mask;
}

void Set_List_Check_Mask(BandCheckMenu *popup, quint32 mask, int count)
{
    if (!popup || !popup->List || count <= 0)
        return;
    for (int i = 0; i < popup->List->count(); ++i) {
        QListWidgetItem *item = popup->List->item(i);
        bool ok = false;
        const int bit = item->data(Check_Item_Bit_Role).toInt(&ok);
        // Entries whose bit is outside count keep their current tick. Entries with no readable bit
        // are skipped.
        if (ok && bit >= 0 && bit < count && bit < 32)
            Set_Item_Checked(item, (mask >> bit) & 1u);
    }
}

QString First_Checked_Text(const BandCheckMenu *popup)
{
    if (!popup || !popup->List)
        return QString();
    for (int i = 0; i < popup->List->count(); ++i) {
        const QListWidgetItem *item = popup->List->item(i);
        if (item->data(Check_Item_Checked_Role).toBool())
            return item->text();
    }
    return QString();
}

void Show_Check_Popup(QToolButton *button, BandCheckMenu *popup, const Check_Popup_Action &beforeShow,
                      const QString &emptyText)
{
    // The before-show action runs on every click, including the one that closes the popup.
    if (beforeShow)
        beforeShow();
    if (!popup || !popup->List)
        return;
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    QListWidget *list = popup->List;
    if (list->count() == 0) {
        if (emptyText.isEmpty())
            return;
        // The grey placeholder has no flags, so it cannot be selected or clicked. Once added, it
        // stays in the list.
        auto *item = new QListWidgetItem(emptyText, list);
        item->setData(Check_Item_Bit_Role, -1);
        item->setFlags(Qt::NoItemFlags);
        item->setForeground(QColor(120, 120, 120));
        item->setSizeHint(QSize(0, Check_Popup_Row_Height(list)));
    }
    if (!button || list->count() == 0)
        return;
    popup->Button = button;
    // Each opening starts scrolled to the top.
    list->scrollToTop();
    list->verticalScrollBar()->setValue(0);
    Fit_Check_List(list, popup, Check_Popup_List_Height(button), button);
    // The popup's top-left corner sits at the button's lower-left corner, in global coordinates.
    popup->move(button->mapToGlobal(QPoint(0, button->height())));
    popup->show();
    popup->raise();
    popup->activateWindow();
}

void On_Check_Popup_Item_Clicked(QListWidgetItem *item, const Check_Popup_Action &toggled)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // The tick flips before the toggle action runs, so the action already reads the new state.
    Set_Item_Checked(item, !item->data(Check_Item_Checked_Role).toBool());
    if (toggled)
        toggled();
}

void Bind_Check_Popup(BandCheckMenu *popup, QToolButton *button, QObject *context, Check_Popup_Action beforeShow,
                      Check_Popup_Action toggled, const QString &emptyText)
{
    if (!popup || !button || !context)
        return;
    // Setting Button here gives showEvent a button to measure even before the first click.
    popup->Button = button;
    QObject::connect(button, &QToolButton::clicked, context,
                     [button, popup, beforeShow, emptyText]() { Show_Check_Popup(button, popup, beforeShow, emptyText); });
    if (popup->List)
        QObject::connect(popup->List, &QListWidget::itemClicked, context,
                         [toggled](QListWidgetItem *item) { On_Check_Popup_Item_Clicked(item, toggled); });
}
