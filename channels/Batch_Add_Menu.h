#pragma once
// The two batch-add submenus of the memory-channel table's right-click menu ("add to zone",
// "add to scan list"): each is a menu holding one embedded list of the 32 lists, sized to
// the table, scrolling when it does not fit, placed beside its entry when it opens, and
// adding the selected channels to the clicked list once the menu has closed.

#include <QString>
#include <functional>

class QAbstractScrollArea;
class QAction;
class QListWidget;
class QMenu;

// Advanced by every context-menu request, every submenu show and every accepted entry click;
// a deferred placement runs only while the counter still has the value it was posted with.
extern int Batch_Add_Menu_Show_Count;

// Fixes the list's (and its embedding widget's) size to its entries within maxHeight; true
// when not all entries fit and the list must scroll.
bool Fit_Batch_Add_List(QListWidget *list, int maxHeight);
// Vertical scroll bar always on (enabled, shown) or always off (disabled), thin style.
void Set_Batch_Add_List_Scroll_Bar(QAbstractScrollArea *list, bool on);
// Sizes and places the submenu each time it opens.
void Hook_Batch_Add_Sub_Menu_Show(QMenu *submenu, QMenu *contextMenu, QAction *action, QListWidget *list,
                                  std::function<int()> maxHeight);
// A submenu (child of `parent`) holding one list of 32 entries, entry i carrying i in its
// user role; hands the list back.
QMenu *Create_Batch_Add_Sub_Menu(QMenu *parent, QListWidget **list);
// A click on an enabled entry closes the context menu and then calls add(list index).
void Connect_Batch_Add_List_Click(QListWidget *list, QMenu *contextMenu, std::function<void(int)> add);
// The text, HTML-escaped, bold in the palette's link colour.
QString Html_Highlight_Span(const QString &text);
// The area's scroll bars take the thin look from the page sheet by role.
void Apply_Thin_Scroll_Bar_Sheets(QAbstractScrollArea *area);
