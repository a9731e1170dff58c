/*
 * Builds the batch-add confirmation dialog from three parts. A rich-text header holds the question
 * with the label and channel count highlighted, a read-only four-column table lists the rows, and
 * the OK and Cancel buttons are wired to accept and reject. The width is held between 600 and 880
 * pixels, or to the screen width minus 80 when that is narrower. The table height is held between
 * 120 pixels and twice the list limit, capped at 360. Run_Batch_Add_Confirm_Dialog builds the
 * dialog, runs it modally, deletes it and returns whether it was accepted.
 */
#include "channels/Batch_Add_Dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/Batch_Add_Menu.h"

namespace
{
// Every text is looked up in the channel form's translation context, so the dialog shares that
// form's translations.
QString Tr(const char *text) { return QCoreApplication::translate("CHANNEL_INFO_FORM", text); }

// The selectors match the object names set below, so renaming an object in code drops its style
// here.
const char kDialogSheet[] =
    "QDialog#BatchAddConfirmDialog {   background-color: #f5f5f5;}"
    "QLabel#BatchAddConfirmHeader {   background-color: white;   border: 1px solid #dddddd;   border-radius: 4px;   padding: 12px;}"
    "QTableWidget#BatchAddConfirmChannelTable {   background-color: white;   border: 1px solid #cccccc;   border-radius: 4px;   gridline-color: #eeeeee;   outline: none;}"
    "QTableWidget#BatchAddConfirmChannelTable::item {   padding: 4px 8px;   border: none;}"
    "QTableWidget#BatchAddConfirmChannelTable::item:alternate {   background-color: #fafafa;}"
    "QTableWidget#BatchAddConfirmChannelTable QHeaderView::section {   background-color: #ececec;   color: #333333;   padding: 6px 8px;   border-top: none;   border-left: none;   border-right: 1px solid #cccccc;   border-bottom: 1px solid #cccccc;   font-weight: bold;}";

// The item has no owner until setItem, and then the table takes ownership of it.
QTableWidgetItem *Cell(const QString &text, Qt::Alignment align)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}
}

QDialog *Make_Batch_Add_Confirm_Dialog(QWidget *parent, bool zone, const QString &label,
                                       const QList<Batch_Add_Confirm_Row> &rows, int listMaxHeight)
{
    // %1 takes the label and %2 the count text. Both pass through Html_Highlight_Span, which
    // escapes them, so markup in a label shows as plain text in the rich-text header.
    const QString question = (zone ? Tr("是否将以下信道%2添加到区域：%1？") : Tr("是否将以下信道%2添加到扫描列表：%1？"))
                                 .arg(Html_Highlight_Span(label), Html_Highlight_Span(Tr("（共 %1 个）").arg(rows.size())));

    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("BatchAddConfirmDialog"));
    dialog->setWindowTitle(zone ? Tr("添加信道到区域") : Tr("添加信道到扫描列表"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setStyleSheet(QString::fromLatin1(kDialogSheet));

    int minWidth = 600, maxWidth = 880;
    // For example, a screen 800 pixels wide gives w = 720, so the maximum becomes 720 and the
    // minimum stays 600. A screen 560 wide gives w = 480 for both. With no primary screen, the
    // 600-880 defaults stay.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const int w = screen->availableGeometry().width() - 80;
        if (w <= 880) {
            maxWidth = w;
            minWidth = qMin(w, 600);
        }
    }
    dialog->setMinimumWidth(minWidth);
    dialog->setMaximumWidth(maxWidth);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto *header = new QLabel(question, dialog);
    header->setObjectName(QStringLiteral("BatchAddConfirmHeader"));
    header->setTextFormat(Qt::RichText);
    header->setWordWrap(true);
    QFont font = header->font();
    // A font set in pixels reports a point size of -1, so it grows by 3 pixels instead of 2
    // points.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 2);
    else
        font.setPixelSize(font.pixelSize() + 3);
    header->setFont(font);
    layout->addWidget(header);

    auto *table = new QTableWidget(rows.size(), 4, dialog);
    table->setObjectName(QStringLiteral("BatchAddConfirmChannelTable"));
    table->setHorizontalHeaderLabels({Tr("信道号"), Tr("接收频率"), Tr("发射频率"), Tr("信道名称")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setAlternatingRowColors(true);
    table->setShowGrid(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setMinimumSectionSize(72);
    Apply_Thin_Scroll_Bar_Sheets(table);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    for (int r = 0; r < rows.size(); ++r) {
        table->setItem(r, 0, Cell(QString::number(rows[r].Channel), Qt::AlignCenter));
        QTableWidgetItem *rx = Cell(rows[r].Rx.trimmed(), leftMiddle);
        QTableWidgetItem *tx = Cell(rows[r].Tx.trimmed(), leftMiddle);
        rx->setFont(fixed);
        tx->setFont(fixed);
        table->setItem(r, 1, rx);
        table->setItem(r, 2, tx);
        table->setItem(r, 3, Cell(rows[r].Name.trimmed(), leftMiddle));
    }
    // The name column is left out because it stretches to fill the width that remains.
    for (int c = 0; c < 3; ++c)
        table->resizeColumnToContents(c);
    // For example, with 5 rows of 30 pixels and a 25-pixel header, wanted is 181. The bound then
    // keeps the height between 120 and max(120, min(2 * listMaxHeight, 360)), so a zero or
    // negative limit still gives 120.
    const int wanted = table->verticalHeader()->defaultSectionSize() * int(rows.size())
                       + table->horizontalHeader()->height() + 6;
    table->setFixedHeight(qBound(120, wanted, qMax(120, qMin(2 * listMaxHeight, 360))));
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    dialog->adjustSize();
    // After adjustSize, the width is set back to the minimum, so only the height follows the
    // content.
    dialog->resize(minWidth, dialog->height());
    return dialog;
}

bool Run_Batch_Add_Confirm_Dialog(QWidget *parent, bool zone, const QString &label,
                                  const QList<Batch_Add_Confirm_Row> &rows, int listMaxHeight)
{
    QDialog *dialog = Make_Batch_Add_Confirm_Dialog(parent, zone, label, rows, listMaxHeight);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // exec has already returned, so deleting here frees the dialog and its child widgets at once,
    // whether or not it has a parent.
    delete dialog;
    return accepted;
}
