/*
 * Scans for cable ports with a temporary Serial when its header is available; otherwise it returns
 * an empty list.
 */
#include "app/Link_Adapter.h"

#if __has_include("link/core/Serial.h")
#include "link/core/Serial.h"

QStringList Scan_Cable_Ports(QObject *parent)
{
    Serial scanner(parent);
    return scanner.Serial_Scan_Ports();
}
#else
QStringList Scan_Cable_Ports(QObject *) { return {}; }
#endif
