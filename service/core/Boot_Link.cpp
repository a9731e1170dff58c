/*
 * Chooses which bootloader link a run gets and implements the serial one by forwarding each call
 * to an owned Serial. Make reads the installed factory atomically, so an Install from one thread
 * and a Make in a worker's thread see one whole pointer; with none installed it creates a
 * Serial_Boot_Link without parent. The serial link re-emits Serial's frame, event and error
 * signals as the Boot_Link signals.
 */
#include "service/core/Boot_Link.h"

#include "link/core/Serial.h"

#include <atomic>

namespace
{
std::atomic<Boot_Link::Factory *> Installed{nullptr};
}

Boot_Link *Boot_Link::Make()
{
    Factory *factory = Installed.load();
    return factory ? factory->Make() : new Serial_Boot_Link;
}

void Boot_Link::Install(Factory *factory) { Installed.store(factory); }

Serial_Boot_Link::Serial_Boot_Link(QObject *parent)
    : Boot_Link(parent)
    , Link(new Serial(this))
{
    connect(Link, &Serial::serial_rx_one_frame_signal, this, &Boot_Link::Frame_Received);
    connect(Link, &Serial::serial_event_report_signal, this, &Boot_Link::Event_Report);
    connect(Link, &Serial::serial_error_report_signal, this, &Boot_Link::Error_Report);
}

Serial_Boot_Link::~Serial_Boot_Link() = default;

bool Serial_Boot_Link::Open(const QString &port_name, qint32 baud_rate) { return Link->Serial_Init(port_name, baud_rate); }

void Serial_Boot_Link::Close() { Link->Serial_Close_Port(); }

void Serial_Boot_Link::Send_Frame(const QString &frame, bool mask_payload) { Link->Serial_Send_Frame(frame, mask_payload); }

void Serial_Boot_Link::Resend_Last_Frame() { Link->Serial_Resend_Last_Frame(); }

// Zeroing the Serial's receive count discards any partial frame it had gathered.
void Serial_Boot_Link::Restart_Receive() { Link->Rx_Count = 0; }
