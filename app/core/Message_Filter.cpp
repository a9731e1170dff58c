/*
 * Any text containing one of three known noise phrases is dropped whatever its type, debug
 * messages are dropped, and every other message goes to the error stream with a prefix naming its
 * type.
 */
#include "app/core/Message_Filter.h"

#include <QString>
#include <cstdio>

void Qt_Message_Filter_Handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    static const char *const kNoise[] = {
        "QMetaObject::connectSlotsByName: No matching signal",
        "libpng warning: iCCP: known incorrect sRGB profile",
        "Unknown property bordert-radius",
    };
    for (const char *noise : kNoise)
        if (text.contains(QLatin1String(noise), Qt::CaseSensitive))
            return;

    const QByteArray local = text.toLocal8Bit();
    switch (type) {
    case QtDebugMsg:
        return;
    case QtWarningMsg:
        std::fprintf(stderr, "Warning: %s\n", local.constData());
        break;
    case QtCriticalMsg:
        std::fprintf(stderr, "Critical: %s\n", local.constData());
        break;
    case QtFatalMsg:
        std::fprintf(stderr, "Fatal: %s\n", local.constData());
        break;
    case QtInfoMsg:
        std::fprintf(stderr, "Info: %s\n", local.constData());
        break;
    }
    // Flushing at once keeps the line when a fatal message is followed by the framework ending the
    // process.
    std::fflush(stderr);
}
