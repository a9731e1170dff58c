#pragma once
// What the update worker needs of a line to the radio's bootloader: open, send a frame (hex text),
// resend the last one, and hand on every received frame or the pseudo-frame "Rx Time Out". The
// program uses the serial link; tests may install an in-process bootloader instead.

#include <QObject>
#include <QString>

class Serial;

class Boot_Link : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool Open(const QString &port_name, qint32 baud_rate) = 0;
    virtual void Close() = 0;
    // A frame that carries a secret is sent with mask_payload: its TX report hides the payload.
    virtual void Send_Frame(const QString &frame, bool mask_payload = false) = 0;
    virtual void Resend_Last_Frame() = 0;
    // The next bytes start an empty receive buffer (used while waiting without having sent).
    virtual void Restart_Receive() = 0;

    // The link a run makes, in the thread of the run. Install(nullptr) restores the serial link.
    class Factory
    {
    public:
        virtual ~Factory() = default;
        virtual Boot_Link *Make() = 0;
    };
    static Boot_Link *Make();
    static void Install(Factory *factory);

signals:
    void Frame_Received(QString Rx_String);
    void Event_Report(QString event);
    void Error_Report(QString err);
};

class Serial_Boot_Link : public Boot_Link
{
    Q_OBJECT
public:
    explicit Serial_Boot_Link(QObject *parent = nullptr);
    ~Serial_Boot_Link() override;

    bool Open(const QString &port_name, qint32 baud_rate) override;
    void Close() override;
    void Send_Frame(const QString &frame, bool mask_payload) override;
    void Resend_Last_Frame() override;
    void Restart_Receive() override;

private:
    Serial *Link;
};
