#pragma once
// What the main window uses of the radio link: the transfer window (also the progress window
// of the other long operations) and the scan for programming-cable ports.

#include <QObject>
#include <QStringList>

#if __has_include("link/SP_READ_WRITE_PROCESS_FORM.h")
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
using Process_Form = SP_READ_WRITE_PROCESS_FORM;
#else
#include "app/Progress_Form_Stand_In.h"
using Process_Form = Progress_Form_Stand_In;
#endif

// Names of the available ports recognised as the programming cable.
QStringList Scan_Cable_Ports(QObject *parent);
