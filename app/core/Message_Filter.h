#pragma once
// The process-wide handler of the framework's diagnostic messages: drops debug messages and
// the known noise of every run, writes the rest to the error stream.

#include <QtMessageHandler>

void Qt_Message_Filter_Handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
