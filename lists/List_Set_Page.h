#pragma once
// The settings page of the 32 zones or the 32 scan lists: the names (a one-column table) and,
// for side A and side B, the set of lists chosen in a check-list popup. The popups offer only
// lists that hold at least one channel. Every name edit and every toggle stores the page at
// once once a load has given it the image.
//
// ZONE_SET_FORM and SCANLIST_SET_FORM differ in their blocks, selection-block format and texts;
// the rest lives here.

#include "pages/Hosted_Page.h"
#include <QString>
#include <QStringList>
#include <QWidget>

#include "lists/core/List_Codecs.h"

class BandCheckMenu;
class DATA_FILE_READ_WRITE;
class QFrame;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

class List_Set_Page : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    ~List_Set_Page() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;

    // For the popups, the buttons and tests.
    BandCheckMenu *Menu(int side) const { return side == 0 ? Menu_A : Menu_B; }
    QToolButton *Button(int side) const { return side == 0 ? Button_A : Button_B; }
    QTableWidget *Name_Table() const { return Table; }
    const QStringList &Names() const { return List_Names; }

signals:
    // A popup is about to open: every member table should store its slots first, so the popup
    // offers what is on screen. The main window answers it.
    void Member_Tables_Flush_Wanted();

protected:
    struct Blocks
    {
        int Name_Table_Addr;
        int Select_Block_Addr;
        int Flags_Addr;
        int List_Table_Addr;
    };
    struct Texts
    {
        const char *Default_Name;  // "%1" is the 0-based list number
        const char *All;           // button text of an empty set
        const char *Several;       // button text of two or more lists, "%1" the count
        const char *None_Usable;   // the disabled entry of a popup without lists
    };
    List_Set_Page(QWidget *parent, const char *context, const Blocks &blocks, const Texts &texts);

    // Run by the twin once its form is set up.
    void Setup_Page(QTableWidget *table, QLabel *sectionLabel, QFrame *sectionLine, QToolButton *buttonA,
                    QToolButton *buttonB);

    virtual List_Codec::Ab_Masks Read_Select_Masks(const QString &blockHex) const = 0;
    virtual void Write_Select_Masks(QString &blockHex, const List_Codec::Ab_Masks &masks) const = 0;
    virtual void Emit_Name_Changed(int index, const QString &name) = 0;

    QString Tr(const char *text) const;
    void Build_Default_Names();
    void Set_Name_Table_Header();
    void Fit_Companions();
    void Refresh_Menus();
    void Update_Button_Text(int side);
    QString Mask_Summary(const BandCheckMenu *menu, quint32 mask) const;
    QString Display_Name(int index) const;
    void Apply_Name_Edit(int row);
    void Name_Changed_Modify_Menus(int index, const QString &name);
    void Item_Changed(QTableWidgetItem *item);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    bool Is_Loading = false;
    bool Is_Storing = false;
    BandCheckMenu *Menu_A = nullptr;
    BandCheckMenu *Menu_B = nullptr;
    QToolButton *Button_A = nullptr;
    QToolButton *Button_B = nullptr;
    QStringList Default_Names;
    QStringList List_Names;
    DATA_FILE_READ_WRITE *Ram_File = nullptr;

private:
    void Setup_Menu(int side);

    const char *Context;
    Blocks Addrs;
    Texts Words;
    QTableWidget *Table = nullptr;
    QLabel *Section_Label = nullptr;
    QFrame *Section_Line = nullptr;
};
