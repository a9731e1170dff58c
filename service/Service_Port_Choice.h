#pragma once
// The port combo box of the service writers: refilled from the programming-cable ports while
// they change, selecting the port stored in COM_SETTING/PORT, and storing the user's choice there.
// Each dialog keeps its own guard so that neither acts on changes the program makes itself.

#include <QString>

class QComboBox;
class QObject;

namespace Service_Port_Choice
{
// Rescans the cable ports; refills the combo box only when the list differs from its items.
void Refresh(QComboBox *combo, QObject *scan_parent);
// Stores a non-empty port name.
void Store(const QString &port);
// Why no port can be chosen: no programming-cable port was found, and which ports were seen.
QString No_Cable_Text();
}
