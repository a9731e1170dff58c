#include "service/Service_Port_Choice.h"

#include "image/Sys_Config.h"
#include "link/core/Serial.h"

#include <QComboBox>

namespace Service_Port_Choice
{
void Refresh(QComboBox *combo, QObject *scan_parent)
{
    Serial scan(scan_parent);
    const QStringList ports = scan.Serial_Scan_Ports();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    if (items == ports)
        return;
    combo->clear();
    combo->addItems(ports);
    combo->setCurrentIndex(int(ports.indexOf(Sys_Config::Text(QStringLiteral("COM_SETTING/PORT")))));
}

void Store(const QString &port)
{
    if (!port.isEmpty())
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), port);
}
}
