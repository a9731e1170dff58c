#pragma once
// Where the list of available serial ports comes from. The program asks the system; tests and
// the link benchmark install a source that offers a pseudo-terminal as a programming-cable port.

#include <QList>
#include <QString>

struct Serial_Port_Description
{
    QString Port_Name;            // the name QSerialPort opens (a full device path is accepted too)
    bool Has_Vendor_Identifier = false;
    quint16 Vendor_Identifier = 0;
    bool Has_Product_Identifier = false;
    quint16 Product_Identifier = 0;
    QString Serial_Number;        // USB serial-number string, empty when none
};

class Serial_Port_Source
{
public:
    virtual ~Serial_Port_Source() = default;

    // The available ports, in the order the system gives them.
    virtual QList<Serial_Port_Description> Available_Ports() const;

    // The source in use: the system's port list unless another one is installed.
    // Install(nullptr) restores the system's list.
    static Serial_Port_Source *Current();
    static void Install(Serial_Port_Source *source);
};

// A port of the programming cable: USB vendor 0x2E3C with product 0x9900, or the cable's
// serial-number string.
bool Is_Programming_Cable_Port(const Serial_Port_Description &port);
