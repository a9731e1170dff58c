/*
 * Provides a popup check-box list and the item delegate that drives it, for cells whose model
 * value is a bitmap stored under Qt::UserRole. The delegate builds a MultiSelectList from the
 * shared label list. setEditorData turns bit i into a tick on label i, and setModelData turns the
 * ticks back into a bitmap, writes it and its text to the model and emits flag signals. Each tick
 * emits checksChanged, which commits at once. Escape, Return, Enter, focus loss or a click outside
 * the popup end the edit through Finish_Edit, with an event filter catching the clicks and focus
 * changes.
 */
#include "channels/Membership_Editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "channels/core/Channel_Flags.h"
#include "channels/core/Channel_Item_Lists.h"

namespace {
// Style sheet shared by every popup list; the 28px item height matches the 28 per row that
// popupSize uses.
const char *Popup_Style =
    "QListWidget { border: none; background-color: rgba(223, 223, 223, 255); color: black; padding-right: 0px;"
    " outline: none; }"
    "QListWidget::item { height: 28px; padding: 0px 2px; border: none; background: transparent; }"
    "QListWidget::item:hover { background-color: rgba(200, 200, 200, 255); }"
    "QListWidget::item:checked { background-color: rgba(180, 180, 180, 255); color: black; }"
    "QListWidget::item:selected, QListWidget::item:selected:focus { background-color: rgba(160, 160, 160, 255);"
    " color: black; }"
    "QListWidget::item:focus { outline: none; }"
    "QScrollBar:vertical { border: none; width: 12px; background-color: transparent; margin: 0px; padding-top: 0px; }"
    "QScrollBar::handle:vertical { border-radius: 4px; background-color: rgba(200, 200, 200, 255); width: 8px;"
    " min-height: 60px; margin: 2px; }"
    "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background-color: black; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { border: none; height: 0px; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background-color: transparent; }";
}

// ---- MultiSelectList ----

MultiSelectList::MultiSelectList(QWidget *parent) : QListWidget(parent)
{
    Apply_Look();
}

MultiSelectList::MultiSelectList(const QStringList &labels, QWidget *parent) : QListWidget(parent)
{
    Apply_Look();
    setItems(labels);
}

MultiSelectList::~MultiSelectList() = default;

void MultiSelectList::Apply_Look()
{
    // With NoSelection, clicks only toggle check states in mousePressEvent, so the check box is
    // the only visible state of an entry.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setStyleSheet(QString::fromLatin1(Popup_Style));
}

void MultiSelectList::setItems(const QStringList &labels)
{
    // clear() drops earlier items, so a repeated call replaces the entries rather than appending
    // to them.
    clear();
    for (const QString &label : labels) {
        auto *item = new QListWidgetItem(label, this);
        // Every entry starts enabled and unchecked; setEditorData later ticks members and removes
        // ItemIsEnabled from the disabled indexes.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
}

void MultiSelectList::setCheckedTexts(const QStringList &texts)
{
    // Matching is by text, so entries with equal labels are ticked or cleared together, and texts
    // that match no entry are ignored.
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(texts.contains(item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

QStringList MultiSelectList::checkedTexts() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            texts << item(i)->text();
    return texts;
}

int MultiSelectList::preferredWidth() const
{
    // An empty list gets the minimum width of 100.
    if (count() == 0)
        return 100;
    // The width is measured on a throwaway list with the same font and texts, so this widget is
    // never resized just to read a hint.
    QListWidget scratch;
    scratch.setFont(font());
    scratch.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (int i = 0; i < count(); ++i)
        scratch.addItem(item(i)->text());
    // Above 8 entries the margin grows, since popupSize then caps the height and a scroll bar
    // appears. The result is clamped to 100..300; for example, a hint of 150 with 5 entries gives
    // 170.
    const int width = scratch.sizeHint().width() + (count() < 9 ? 20 : 36);
    return qBound(100, width, 300);
}

QSize MultiSelectList::popupSize() const
{
    // Up to 8 entries every 28px row is shown, with 120 as the minimum: 3 entries give max(120,
    // 84) = 120 and 6 give 168. With 9 or more the height stays at 224 (eight rows) and the list
    // scrolls.
    const int height = count() > 8 ? 224 : qMax(120, 28 * count());
    return QSize(preferredWidth(), height);
}

void MultiSelectList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A left click anywhere on an entry toggles it. A click on a disabled entry is consumed
        // without change, and only clicks on empty space reach the base class.
        if (QListWidgetItem *entry = itemAt(event->position().toPoint())) {
            if (entry->flags() & Qt::ItemIsEnabled) {
                entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                emit checksChanged();
            }
            event->accept();
            return;
        }
    }
    QListWidget::mousePressEvent(event);
}

void MultiSelectList::keyPressEvent(QKeyEvent *event)
{
    // Escape, Return and Enter all finish the edit; none of them cancels, because every toggle was
    // already committed.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editingFinished();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void MultiSelectList::focusOutEvent(QFocusEvent *event)
{
    // The check is delayed 100ms, so focus that comes back within that time does not end the edit.
    QTimer::singleShot(100, this, [this] {
        if (!hasFocus())
            emit editingFinished();
    });
    QListWidget::focusOutEvent(event);
}

void MultiSelectList::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    // Taking focus on show lets keys reach keyPressEvent and makes a later focus loss reach
    // focusOutEvent.
    setFocus(Qt::OtherFocusReason);
}

// ---- MultiSelectDelegate::EditorEventFilter ----

class MultiSelectDelegate::EditorEventFilter : public QObject
{
public:
    // The filter is parented to the editor, so it is deleted with the popup. Editor is a QPointer,
    // so the delayed lambdas see null once the popup is gone.
    EditorEventFilter(MultiSelectDelegate *delegate, MultiSelectList *editor)
        : QObject(editor), Delegate(delegate), Editor(editor)
    {
    }
    ~EditorEventFilter() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            // Focus lost to a popup is ignored. Otherwise the edit ends 100ms later, but only if
            // the editor still lacks focus and the active window neither is nor contains it.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
                QTimer::singleShot(100, this, [this] {
                    QWidget *active = QApplication::activeWindow();
                    if (Editor && !Editor->hasFocus() && !(active && (active == Editor || active->isAncestorOf(Editor))))
                        Delegate->Finish_Edit(Editor);
                });
            }
            break;
        case QEvent::MouseButtonPress: {
            auto *press = static_cast<QMouseEvent *>(event);
            // A press outside the popup's rect is consumed, and the edit ends 50ms later, once the
            // current event has been processed.
            if (Editor && !Editor->rect().contains(Editor->mapFromGlobal(press->globalPosition().toPoint()))) {
                QTimer::singleShot(50, this, [this] {
                    if (Editor)
                        Delegate->Finish_Edit(Editor);
                });
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            // Escape is handled here, before the list's own keyPressEvent sees it.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                Delegate->Finish_Edit(Editor);
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MultiSelectDelegate *Delegate;
    QPointer<MultiSelectList> Editor;
};

// ---- MultiSelectDelegate ----

MultiSelectDelegate::MultiSelectDelegate(const QStringList *labels, QObject *parent)
    : QStyledItemDelegate(parent), Labels(labels)
{
}

MultiSelectDelegate::~MultiSelectDelegate() = default;

void MultiSelectDelegate::Finish_Edit(QWidget *editor)
{
    // A null editor is ignored. commitData is emitted before closeEditor, so setModelData still
    // reads a live editor.
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void MultiSelectDelegate::commitDataAndClose(QWidget *editor)
{
    Finish_Edit(editor);
}

QWidget *MultiSelectDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // A null label pointer gives an empty list. The labels are copied, so later changes to the
    // pointed list appear only in editors created afterwards.
    const QStringList labels = Labels ? *Labels : QStringList();
    auto *list = new MultiSelectList(labels, parent);
    // As a frameless popup window, the list floats over the table and is not clipped by the cell;
    // updateEditorGeometry places it in global coordinates.
    list->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    list->setAttribute(Qt::WA_DeleteOnClose);
    // createEditor is const, but the filter and the lambdas must emit signals and call Finish_Edit
    // on the delegate.
    auto *self = const_cast<MultiSelectDelegate *>(this);
    list->installEventFilter(new EditorEventFilter(self, list));
    // Each toggle commits immediately, so the model and the flag signals follow every click, not
    // only the close.
    connect(list, &MultiSelectList::checksChanged, self, [self, list] { emit self->commitData(list); });
    connect(list, &MultiSelectList::editingFinished, self, [self, list] { self->Finish_Edit(list); });
    return list;
}

void MultiSelectDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list)
        return;
    bool ok = false;
    // A missing or non-integer value counts as an empty bitmap. Only the first 32 labels can be
    // members; for example, bitmap 5 (bits 0 and 2) ticks labels 0 and 2.
    quint32 bitmap = quint32(index.data(Qt::UserRole).toInt(&ok));
    if (!ok)
        bitmap = 0;
    QStringList checked;
    const int n = Labels ? qMin(int(Labels->size()), 32) : 0;
    for (int i = 0; i < n; ++i)
        if (bitmap & (1u << i))
            checked << Labels->at(i);
    list->setCheckedTexts(checked);
    // Disabled indexes are applied after the ticks, so a disabled member stays ticked but grey and
    // cannot be clicked. Indexes with no entry are skipped because item() returns null.
    for (int i : Disabled_Indexes) {
        if (QListWidgetItem *entry = list->item(i)) {
            entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
            entry->setForeground(QColor(Qt::gray));
        }
    }
}

void MultiSelectDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list)
        return;
    const QStringList checked = list->checkedTexts();
    // This is the inverse of setEditorData: each label found among the checked texts sets its bit.
    quint32 bitmap = 0;
    const int n = Labels ? qMin(int(Labels->size()), 32) : 0;
    for (int i = 0; i < n; ++i)
        if (checked.contains(Labels->at(i)))
            bitmap |= 1u << i;
    bool ok = false;
    quint32 current = quint32(index.data(Qt::UserRole).toInt(&ok));
    if (!ok)
        current = 0;
    // An unchanged bitmap writes nothing and emits nothing, so the repeated commit from closing an
    // untouched editor has no effect.
    if (bitmap == current)
        return;

    // The page connects these queued, so the flags follow one event-loop turn after the cell.
    auto *self = const_cast<MultiSelectDelegate *>(this);
    const bool zones = index.column() == Channel_Column::Zones;
    const bool scanLists = index.column() == Channel_Column::Scan_Lists;
    // Flag signals go out only for rows 0..999 and only for the zone or scan-list column, while
    // the model is written for any row.
    if (index.row() <= 999) {
        if (zones)
            emit self->Encoder_Update_One_Channel_Zone_Set_Flag(index.row(), int(bitmap), false);
        else if (scanLists)
            emit self->Encoder_Update_One_Channel_ScanList_Set_Flag(index.row(), int(bitmap), false);
    }
    model->setData(index, int(bitmap), Qt::UserRole);
    // A non-zero bitmap is shown through Flag_Bitmap_To_Text, and zero shows a fixed translated
    // text.
    model->setData(index, bitmap ? Flag_Bitmap_To_Text(bitmap) : tr("无"), Qt::DisplayRole);
    if (zones || scanLists)
        emit self->Membership_Text_Changed();
}

void MultiSelectDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list)
        return;
    const QRect cell = option.rect;
    QWidget *parent = list->parentWidget();
    QWidget *window = parent ? parent->window() : nullptr;
    // Without a parent or window there is nothing to map to global coordinates, so the editor
    // simply takes the cell rect.
    if (!window || !parent) {
        list->setGeometry(cell);
        return;
    }
    const QRect win = window->geometry();
    // The popup is at least as wide as the cell; its height comes from popupSize.
    const int w = qMax(list->preferredWidth(), cell.width());
    const int h = list->popupSize().height();
    const QPoint bottomLeft = parent->mapToGlobal(cell.bottomLeft());
    int x = bottomLeft.x();
    // The popup opens below the cell, left-aligned, and is right-aligned instead if it would pass
    // the window's right edge. For example, with a window spanning 0..800, a cell at 700..780 and
    // w 200, x becomes 780 - 200 = 580. If that passes the left edge, it sits 5px inside it.
    if (x + w > win.right())
        x = bottomLeft.x() + cell.width() - w;
    if (x < win.left())
        x = win.left() + 5;
    int y = bottomLeft.y() + 2;
    // If the popup does not fit below the cell, it opens 2px above it; if that passes the window
    // top, it is pinned 5px above the window bottom.
    if (y + h > win.bottom()) {
        y = parent->mapToGlobal(cell.topLeft()).y() - h - 2;
        if (y < win.top())
            y = win.bottom() - h - 5;
    }
    list->setGeometry(x, y, w, h);
}

QString MultiSelectDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // The stored value is returned as a string without locale formatting, so the text written in
    // setModelData is shown unchanged.
    return value.toString();
}
