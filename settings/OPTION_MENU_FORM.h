#pragma once
// The radio menu page: the radio's own on-screen menu as a tree of check boxes, one entry per
// bit of Radio_Menu_Bitmap. A tick or a clear reaches the entry's whole branch and re-evaluates
// its direct parent; a right click on an entry with sub-entries switches the branch at once.

#include "pages/Hosted_Page.h"

#include <QList>
#include <QWidget>

namespace Ui { class OPTION_MENU_FORM; }
class QTreeWidgetItem;

class OPTION_MENU_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit OPTION_MENU_FORM(QWidget *parent = nullptr);
    ~OPTION_MENU_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;

    QTreeWidgetItem *Entry(int bit) const;  // null beyond the entries

private slots:
    void on_treeWidget_itemChanged(QTreeWidgetItem *item, int column);
    void on_treeWidget_customContextMenuRequested(const QPoint &pos);

private:
    Ui::OPTION_MENU_FORM *ui;
    bool Ready = false;
    bool Retranslating = false;       // texts change; no state may follow them
    QList<QTreeWidgetItem *> Entries;  // by bit
    static bool Handling_Change;       // drops the notifications the handling raises itself
};
