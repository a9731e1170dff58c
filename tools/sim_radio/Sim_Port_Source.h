#pragma once
// A port list for runs against the simulated radio: while it exists, the link's port scan sees
// exactly these ports. A pseudo-terminal has no USB identifiers, so a port added as a cable port
// carries the cable's vendor and product identifiers.

#include "link/core/Serial_Port_Source.h"

class SimPortSource : public Serial_Port_Source
{
public:
    SimPortSource() { Serial_Port_Source::Install(this); }
    ~SimPortSource() override { Serial_Port_Source::Install(nullptr); }

    QList<Serial_Port_Description> Ports;

    void Add_Cable_Port(const QString &name)
    {
        Serial_Port_Description port;
        port.Port_Name = name;
        port.Has_Vendor_Identifier = port.Has_Product_Identifier = true;
        port.Vendor_Identifier = 0x2E3C;
        port.Product_Identifier = 0x9900;
        Ports.append(port);
    }
    void Add_Other_Port(const QString &name)
    {
        Serial_Port_Description port;
        port.Port_Name = name;
        Ports.append(port);
    }
    QList<Serial_Port_Description> Available_Ports() const override { return Ports; }
};
