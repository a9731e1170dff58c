/*
 * Picks the drop action in the order link, copy, then whatever the source proposed, and accepts
 * the drop either way.
 */
#include "widgets/Drop_Action.h"

#include <QDropEvent>

void Accept_Link_Or_Copy_Drop(QDropEvent *event)
{
    if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else
        event->setDropAction(event->proposedAction());
    event->accept();
}
