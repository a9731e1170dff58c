#pragma once
// Stand-in for the link's transfer window while the link is not part of the build: it reports
// progress like the real one and every transfer ends with "no matching port".

#include <QString>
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
