/*
 * Turns the system's serial-port list into plain descriptions, and lets one process-wide source
 * replace that list. Current returns the installed source, or else a built-in one that asks
 * QSerialPortInfo. Is_Programming_Cable_Port then judges each description from whichever list was
 * used.
 */
#include "link/core/Serial_Port_Source.h"

#include <QSerialPortInfo>

#include <atomic>

namespace
{
// Atomic so that Install and Current can run on different threads. Install does not take
// ownership, so an installed source must outlive its installation.
std::atomic<Serial_Port_Source *> Installed_Source{nullptr};

constexpr quint16 Cable_Vendor_Id = 0x2E3C;
constexpr quint16 Cable_Product_Id = 0x9900;
const char Cable_Serial_Number[] = "ZEV_KMA-82R";
}

QList<Serial_Port_Description> Serial_Port_Source::Available_Ports() const
{
    QList<Serial_Port_Description> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        Serial_Port_Description port;
        port.Port_Name = info.portName();
        port.Has_Vendor_Identifier = info.hasVendorIdentifier();
        port.Vendor_Identifier = info.vendorIdentifier();
        port.Has_Product_Identifier = info.hasProductIdentifier();
        port.Product_Identifier = info.productIdentifier();
        port.Serial_Number = info.serialNumber();
        ports.append(port);
    }
    return ports;
}

Serial_Port_Source *Serial_Port_Source::Current()
{
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe.
    static Serial_Port_Source system_source;
    Serial_Port_Source *source = Installed_Source.load();
    return source ? source : &system_source;
}

void Serial_Port_Source::Install(Serial_Port_Source *source) { Installed_Source.store(source); }

bool Is_Programming_Cable_Port(const Serial_Port_Description &port)
{
    // The ID match needs both identifiers present and equal. A port that reports only one of them
    // falls through to the serial-number test.
    if (port.Has_Product_Identifier && port.Product_Identifier == Cable_Product_Id
        && port.Has_Vendor_Identifier && port.Vendor_Identifier == Cable_Vendor_Id)
        return true;
    return port.Serial_Number == QLatin1String(Cable_Serial_Number);
}
