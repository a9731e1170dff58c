#pragma once
// What the main window uses of the radio link: the transfer window (also the progress window
// of the other long operations), the radio-information page and the cable-port scan.
//
// Until the link's own classes are part of the build, a minimal stand-in window reports
// progress and every transfer ends with "no matching port"; no radio-information page exists.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;

class Progress_Form_Stand_In : public QWidget
{
    Q_OBJECT
public:
    Progress_Form_Stand_In(QWidget *parent, int direction);
    void Set_Process_Status(const QString &Status, int ProcessBar_Value);
    int Clone_Process_Run(const QString &port, int baud);

signals:
    void Clone_Read_Write_Notice(const QString &Notice);

private:
    QLabel *Label;
    QProgressBar *Bar;
    quint8 Progress_Cache = 0;
};

using Process_Form = Progress_Form_Stand_In;

// Names of the available ports recognised as the programming cable.
QStringList Scan_Cable_Ports(QObject *parent);
