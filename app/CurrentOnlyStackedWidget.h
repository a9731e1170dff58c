#pragma once
// The main window's page stack. A plain stacked widget asks for room for its largest page;
// this one asks only for the current page's minimum width (and no height), so the window's
// minimum width follows the page on show.

#include <QStackedWidget>

class CurrentOnlyStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CurrentOnlyStackedWidget(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
