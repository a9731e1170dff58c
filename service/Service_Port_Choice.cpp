/*
 * Fills a port combo box from a fresh serial port scan and selects the port stored under
 * COM_SETTING/PORT. It also stores a chosen port, and builds the message shown when no cable port
 * is found, listing every port seen.
 */
#include "service/Service_Port_Choice.h"

#include "image/Sys_Config.h"
#include "link/core/Serial.h"
#include "link/core/Serial_Port_Source.h"

#include <QComboBox>
#include <QCoreApplication>

namespace Service_Port_Choice
{
void Refresh(QComboBox *combo, QObject *scan_parent)
{
    Serial scan(scan_parent);
    const QStringList ports = scan.Serial_Scan_Ports();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // An unchanged list leaves the box alone, so the user's current selection stays and no change
    // signals fire.
    if (items == ports)
        return;
    combo->clear();
    combo->addItems(ports);
    // A stored port that is not in the list gives index -1, which leaves nothing selected.
    combo->setCurrentIndex(int(ports.indexOf(Sys_Config::Text(QStringLiteral("COM_SETTING/PORT")))));
}

void Store(const QString &port)
{
    if (!port.isEmpty())
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/PORT"), port);
}

QString No_Cable_Text()
{
    QStringList seen;
    for (const Serial_Port_Description &port : Serial_Port_Source::Current()->Available_Ports())
        seen.append(port.Port_Name);
    if (seen.isEmpty())
        return QCoreApplication::translate("Service_Port_Choice", "未找到编程线串口，请检查编程线连接。未发现任何串口。");
    return QCoreApplication::translate("Service_Port_Choice", "未找到编程线串口，请检查编程线连接。已发现的串口：%1")
        .arg(seen.join(QStringLiteral(", ")));
}
}
