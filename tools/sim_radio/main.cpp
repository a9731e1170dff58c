// The simulated radio as a program: prints the pseudo-terminal the tool should open and answers
// on it until it is stopped. Its port is not a recognised cable port by itself; a tool build used
// against it must put the port into its port list.
#include "tools/sim_radio/Sim_Radio.h"
#include "tools/sim_radio/Sim_Service_Peer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Returns 2 for a stop below the start or an unreadable data file, and 1 when no pseudo-terminal
// can be made. Otherwise it prints the port name and runs the event loop until the program is
// stopped.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Simulated radio on a pseudo-terminal");
    parser.addHelpOption();
    const QCommandLineOption data({"d", "data"}, "Data file that fills the memory.", "file");
    const QCommandLineOption start("start", "First memory address (default 0x8000).", "addr", "0x8000");
    const QCommandLineOption stop("stop", "Last memory address (default 0x20FFF).", "addr", "0x20FFF");
    const QCommandLineOption baud("baud", "Pace replies at this baud rate (0: no pacing).", "rate", "0");
    const QCommandLineOption read_pw("read-password", "Protect reading with this password.", "text");
    const QCommandLineOption write_pw("write-password", "Protect writing with this password.", "text");
    const QCommandLineOption guard("write-guard-prefix", "Accept factory writes behind this 6-byte prefix.", "hex");
    parser.addOptions({data, start, stop, baud, read_pw, write_pw, guard});
    parser.process(app);

    SimRadio radio;
    Sim_Service_Peer service;
    // fromHex skips characters that are not hex digits, so a prefix such as "aa bb cc" still gives
    // three bytes.
    service.Write_Guard_Prefix = QByteArray::fromHex(parser.value(guard).toLatin1());
    radio.Peers.append(&service);
    // Base 0 lets the addresses be written as 0x… hex or as decimal. Text that cannot be parsed
    // reads as 0.
    const quint32 first = parser.value(start).toUInt(nullptr, 0);
    const quint32 last = parser.value(stop).toUInt(nullptr, 0);
    // This is tested before the size is computed, so last - first + 1 cannot wrap. The defaults
    // give 0x20FFF - 0x8000 + 1 = 0x19000 bytes.
    if (last < first) {
        std::fprintf(stderr, "stop address below start address\n");
        return 2;
    }
    // The data file is loaded over memory that is first filled with 0xFF.
    radio.Set_Memory(first, QByteArray(int(last - first + 1), char(0xFF)));
    if (parser.isSet(data) && !radio.Load_Data_File(parser.value(data), first, last)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(parser.value(data)));
        return 2;
    }
    // Text that cannot be parsed gives 0, which means no pacing.
    radio.Baud = parser.value(baud).toInt();
    // The passwords are stored as their Latin-1 bytes.
    if (parser.isSet(read_pw)) {
        radio.Id.Read_Protected = true;
        radio.Id.Read_Password = parser.value(read_pw).toLatin1();
    }
    if (parser.isSet(write_pw)) {
        radio.Id.Write_Protected = true;
        radio.Id.Write_Password = parser.value(write_pw).toLatin1();
    }
    if (!radio.Open()) {
        std::fprintf(stderr, "cannot create a pseudo-terminal\n");
        return 1;
    }
    QTextStream(stdout) << radio.Port_Name() << Qt::endl;
    return app.exec();
}
