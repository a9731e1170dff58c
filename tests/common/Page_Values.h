#pragma once
// What a page shows, as text by object name: the current index of every combo box, the state
// of every check box, the text of every line edit (not the combo boxes' own) and the check state
// of every tree item. Two snapshots compare whole pages after a store, a reload or a switch.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

inline QMap<QString, QString> Page_Values(QWidget *page)
{
    QMap<QString, QString> values;
    for (QComboBox *box : page->findChildren<QComboBox *>())
        values[box->objectName()] = QString::number(box->currentIndex());
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        values[box->objectName()] = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(edit->parent()))
            values[edit->objectName()] = edit->text();
    for (QTreeWidget *tree : page->findChildren<QTreeWidget *>()) {
        int n = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            values[tree->objectName() + QLatin1Char(':') + QString::number(n++)] = QString::number((*it)->checkState(0));
    }
    return values;
}
