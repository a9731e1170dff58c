#pragma once
// A small popup list of check entries (zones, scan lists, scan edges) that opens below a tool
// button and hands the page a 32-bit mask of the ticked entries. Each entry carries its bit
// number in Qt::UserRole (-1 for the grey placeholder entry) and its checked state in
// Qt::UserRole + 1.

#include <QFrame>
#include <QIcon>
#include <QString>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QToolButton;
class QShowEvent;

class BandCheckMenu : public QFrame
{
public:
    explicit BandCheckMenu(QWidget *parent = nullptr);
    ~BandCheckMenu() override;

    QListWidget *List = nullptr;  // created with the popup, a child of it
    QWidget *Button = nullptr;    // the widget the popup opens below

protected:
    void showEvent(QShowEvent *event) override;
};

using Check_Popup_Action = std::function<void()>;

constexpr int Check_Item_Bit_Role = Qt::UserRole;
constexpr int Check_Item_Checked_Role = Qt::UserRole + 1;

void Style_Check_Popup_Button(QToolButton *button);
void Style_Check_List(QListWidget *list);

// Connects the button's clicks to Show_Check_Popup and the list's item clicks to
// On_Check_Popup_Item_Clicked; both connections live as long as `context`.
void Bind_Check_Popup(BandCheckMenu *popup, QToolButton *button, QObject *context, Check_Popup_Action beforeShow,
                      Check_Popup_Action toggled, const QString &emptyText);
// Runs the before-show action, then closes an open popup or opens a closed one below the button.
void Show_Check_Popup(QToolButton *button, BandCheckMenu *popup, const Check_Popup_Action &beforeShow,
                      const QString &emptyText);
// Flips an enabled entry and runs the toggle action; the placeholder ignores clicks.
void On_Check_Popup_Item_Clicked(QListWidgetItem *item, const Check_Popup_Action &toggled);

void Add_Check_List_Item(BandCheckMenu *popup, const QString &text, int bit, bool checked);
quint32 Get_List_Check_Mask(const BandCheckMenu *popup, int count);
void Set_List_Check_Mask(BandCheckMenu *popup, quint32 mask, int count);
QIcon Make_Check_Box_Icon(bool checked);
// Text of the first checked entry (empty when none is checked), for one-choice button texts.
QString First_Checked_Text(const BandCheckMenu *popup);

// Row height of a check list: 21 for fonts below 17 pixels, else the font height + 4.
int Check_Popup_Row_Height(const QListWidget *list);
// Height the list may take below the button (room for twelve rows at most, 120 at least).
int Check_Popup_List_Height(QWidget *button);
void Set_Item_Size_Hints(QListWidget *list, int height, int width);
void Fit_Check_List(QListWidget *list, BandCheckMenu *popup, int limit, QWidget *button);
