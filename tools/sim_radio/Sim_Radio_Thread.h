#pragma once
// Runs a simulated radio in a thread of its own, as the benchmarks do, so that its reading and
// pacing never wait for the tool's event loop. The radio is opened in that thread and handed
// back to the application's thread when this ends.

#include "tools/sim_radio/Sim_Radio.h"

#include <QCoreApplication>
#include <QThread>

class Sim_Radio_Thread
{
public:
    explicit Sim_Radio_Thread(SimRadio &radio)
        : Radio(radio)
    {
        Radio.moveToThread(&Thread);
        Thread.start();
        QMetaObject::invokeMethod(&Radio, &SimRadio::Open, Qt::BlockingQueuedConnection, &Opened);
    }
    ~Sim_Radio_Thread()
    {
        QThread *home = QCoreApplication::instance()->thread();
        In_Radio_Thread([this, home] { Radio.moveToThread(home); });
        Thread.quit();
        Thread.wait();
    }

    // Runs f in the radio's thread and waits for it.
    template <class F> void In_Radio_Thread(F f) { QMetaObject::invokeMethod(&Radio, f, Qt::BlockingQueuedConnection); }

    bool Opened = false;

private:
    SimRadio &Radio;
    QThread Thread;
};
