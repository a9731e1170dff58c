#pragma once
// The confirmation shown before channels are added to a zone or scan list in one step: the
// question with the list's label and the channel count, and a table of the channels.

#include <QList>
#include <QString>

class QDialog;
class QWidget;

struct Batch_Add_Confirm_Row
{
    int Channel;
    QString Rx, Tx, Name;
};

// Builds the dialog (not shown). `listMaxHeight` is the table page's batch-add list limit.
QDialog *Make_Batch_Add_Confirm_Dialog(QWidget *parent, bool zone, const QString &label,
                                       const QList<Batch_Add_Confirm_Row> &rows, int listMaxHeight);
// Runs it modally; true when the user accepts.
bool Run_Batch_Add_Confirm_Dialog(QWidget *parent, bool zone, const QString &label,
                                  const QList<Batch_Add_Confirm_Row> &rows, int listMaxHeight);
