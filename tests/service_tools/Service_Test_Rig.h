#pragma once
// A private run folder with quick link settings and a write-guard prefix of the test's own, the
// simulated radio with its service side on a pseudo-terminal, and a port list in which that
// pseudo-terminal is the programming cable.

#include <QSettings>

#include "image/Sys_Config.h"
#include "service/core/Boot_Picture_Transfer.h"
#include "tests/common/Test_Run_Folder.h"
#include "tools/sim_radio/Sim_Port_Source.h"
#include "tools/sim_radio/Sim_Radio.h"
#include "tools/sim_radio/Sim_Service_Peer.h"

struct Service_Test_Rig
{
    static constexpr const char *Prefix_Hex = "5A17C3E9027B";

    Test_Run_Folder Folder;
    SimRadio Radio;
    Sim_Service_Peer Peer;
    SimPortSource Ports;
    bool Opened = false;

    explicit Service_Test_Rig(int retry_limit = 2)
    {
        {
            QSettings ini(Sys_Config::File_Path(), QSettings::IniFormat);
            ini.setValue("COM_SETTING/SERIAL_READ_WAIT_FRAME_MS", 100);
            ini.setValue("COM_SETTING/SERIAL_READ_WAIT_BYTES_MS", 50);
            ini.setValue("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES", retry_limit);
            ini.setValue("SERVICE_SECRETS/WRITE_GUARD_PREFIX", Prefix_Hex);
        }
        Peer.Write_Guard_Prefix = QByteArray::fromHex(Prefix_Hex);
        Radio.Peers.append(&Peer);
        Opened = Radio.Open();
        Ports.Add_Cable_Port(Radio.Port_Name());
    }

    QString Port() const { return Radio.Port_Name(); }

    static void Set_Retry_Limit(int limit)
    {
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES"), limit);
    }

    // The area as the radio should hold it after the picture: the bitmap, then 0xFF to the end
    // of its last packet.
    static QByteArray Expected_Picture_Area(const QByteArray &bitmap)
    {
        const int packets = (int(bitmap.size()) + Boot_Picture_Transfer::Packet_Len - 1) / Boot_Picture_Transfer::Packet_Len;
        return bitmap + QByteArray(packets * Boot_Picture_Transfer::Packet_Len - int(bitmap.size()), char(0xFF));
    }
};
