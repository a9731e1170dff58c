/*
 * Paints a filled rounded rectangle into a cleared bitmap of the widget's size; once set as the
 * mask, only pixels inside it stay visible.
 */
#include "widgets/Rounded_Mask.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

void Set_Rounded_Mask(QWidget *widget)
{
    QBitmap mask(widget->size());
    mask.clear();
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(mask.rect(), 4, 4);
    painter.end();
    widget->setMask(mask);
}
