/*
 * Sizes the stack by its current page only. The hint is that page's minimum width with zero
 * height, or an empty size when there is no page. Every page change calls updateGeometry so that
 * layouts ask again.
 */
#include "app/CurrentOnlyStackedWidget.h"

CurrentOnlyStackedWidget::CurrentOnlyStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QStackedWidget::currentChanged, this, [this](int) { updateGeometry(); });
}

QSize CurrentOnlyStackedWidget::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? QSize(page->minimumSizeHint().width(), 0) : QSize(0, 0);
}

QSize CurrentOnlyStackedWidget::minimumSizeHint() const { return sizeHint(); }
