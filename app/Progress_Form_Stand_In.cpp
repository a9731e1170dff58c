/*
 * A fixed 700 by 50 widget with a status label and a 0 to 100 progress bar, centred on its parent
 * when one is given. Set_Process_Status updates both and briefly runs the event loop so they
 * repaint during a long transfer. Clone_Process_Run returns a constant result code without opening
 * any port.
 */
#include "app/Progress_Form_Stand_In.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

Progress_Form_Stand_In::Progress_Form_Stand_In(QWidget *parent, int direction)
    : QWidget(parent)
    , Label(new QLabel(this))
    , Bar(new QProgressBar(this))
{
    setFixedSize(700, 50);
    setStyleSheet(QStringLiteral("color: rgb(85, 0, 255); background-color: rgb(255, 255, 255);"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Label->setFixedWidth(130);
    layout->addWidget(Label);
    layout->addWidget(Bar);
    Bar->setRange(0, 100);
    Bar->setValue(0);
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    // Only direction 1 picks the first title and label; every other value, 0 included, picks the
    // second pair.
    setWindowTitle(direction == 1 ? QStringLiteral("写频") : QStringLiteral("读频"));
    Label->setText(direction == 1 ? QStringLiteral("数据处理中:") : QStringLiteral("查找设备中:"));
}

void Progress_Form_Stand_In::Set_Process_Status(const QString &Status, int ProcessBar_Value)
{
    const auto value = static_cast<quint8>(ProcessBar_Value);
    // The cached value lets repeated calls with the same percentage skip the bar update while the
    // label text still changes.
    if (value != Progress_Cache) {
        Progress_Cache = value;
        Bar->setValue(value);
    }
    Label->setText(Status);
    // User input stays queued so clicks cannot act mid-transfer; the 1 ms nested loop then lets
    // timers and deferred paints run, so each call takes at least about a millisecond.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

int Progress_Form_Stand_In::Clone_Process_Run(const QString &, int)
{
    return 2;
}
