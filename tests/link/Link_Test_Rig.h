/*
 * Each test builds one rig. Construction writes the link settings, fills the simulated radio's
 * Start..Stop range with seeded random bytes, opens the radio and lists its port as a cable. Set
 * then overrides single settings for a case, and the file helpers build, write and read back the
 * working data file that a transfer reads from or writes to.
 */
#pragma once
// A private run folder with quick link settings, the simulated radio on a pseudo-terminal with
// random memory, and a port list in which that pseudo-terminal is the programming cable.

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include "image/Memory_Map.h"
#include "image/Sys_Config.h"
#include "tests/common/Test_Run_Folder.h"
#include "tools/sim_radio/Sim_Port_Source.h"
#include "tools/sim_radio/Sim_Radio.h"

struct Link_Test_Rig
{
    static constexpr quint32 Start = Memory_Map::Channel_Records_Default.Addr;
    // With Start at 0x8000, as the tests' expected first line shows, the range is 4096 bytes, the
    // size their counts assume.
    static constexpr quint32 Stop = 0x8FFF;

    Test_Run_Folder Folder;
    SimRadio Radio;
    SimPortSource Ports;
    bool Opened = false;

    explicit Link_Test_Rig(quint32 seed = 1)
    {
        {
            // One settings file write for all of them.
            QSettings ini(Sys_Config::File_Path(), QSettings::IniFormat);
            ini.beginGroup("COM_SETTING");
            ini.setValue("SERIAL_READ_WAIT_FRAME_MS", 200);
            ini.setValue("SERIAL_READ_WAIT_BYTES_MS", 100);
            ini.setValue("SP_READ_WRITE_ADDR_START", int(Start));
            ini.setValue("SP_READ_WRITE_ADDR_STOP", int(Stop));
            ini.setValue("SP_READ_FRAME_DATA_LEN", 1024);
            ini.setValue("SP_WRITE_FRAME_DATA_LEN", 256);
            ini.setValue("SP_SAVE_FRAME_DATA_LEN", 32);
            ini.setValue("SP_READ_WIRTE_RETRY_MAX_TIMES", 2);
        }
        // The inner scope has already destroyed the QSettings object, so its values are written
        // out before the radio is set up or any later Set touches the file.
        Radio.Set_Memory(Start, Random_Bytes(int(Stop - Start + 1), seed));
        Opened = Radio.Open();
        // Listing the pseudo-terminal as a cable port is what lets a run on Port() get past the
        // port check.
        Ports.Add_Cable_Port(Radio.Port_Name());
    }

    QString Port() const { return Radio.Port_Name(); }
    QString Working_File() const { return Folder.File("TempFile.Dat"); }

    static void Set(const char *key, const QVariant &value)
    {
        Sys_Config::Set_Value(QStringLiteral("COM_SETTING/") + QLatin1String(key), value);
    }

    // The same seed always gives the same bytes, each 0..255, so a case can rebuild the data it
    // expects.
    static QByteArray Random_Bytes(int n, quint32 seed)
    {
        QRandomGenerator rng(seed);
        QByteArray bytes(n, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(rng.bounded(256));
        return bytes;
    }

    // Data-file lines of line_len bytes for bytes starting at start.
    static QByteArray Data_File_Text(const QByteArray &bytes, quint32 start, int line_len = 32)
    {
        QByteArray text;
        for (int offset = 0; offset < bytes.size(); offset += line_len) {
            const QByteArray line = bytes.mid(offset, line_len);
            // Each line is an 8-digit address, a 4-digit length and the data in hex, all upper
            // case; for example, 32 bytes at 0x8000 begin "000080000020". A short last line
            // carries its own length.
            text += QByteArray::number(start + offset, 16).rightJustified(8, '0').toUpper();
            text += QByteArray::number(line.size(), 16).rightJustified(4, '0').toUpper();
            text += line.toHex().toUpper() + '\n';
        }
        return text;
    }

    void Write_Working_File(const QByteArray &text) const
    {
        QFile file(Working_File());
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }

    QByteArray Working_File_Text() const
    {
        QFile file(Working_File());
        // A missing or unopenable file reads as empty text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
