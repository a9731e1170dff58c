#pragma once
// The APRS TNC page: what the radio's TNC outputs, in which format, and whether it takes data in,
// on the USB virtual serial port, Bluetooth SPP and Bluetooth BLE.

#include <QStringList>
#include <QWidget>

struct AprsData;

namespace Ui
{
class APRS_TNC_PAGE;
}

class APRS_TNC_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit APRS_TNC_PAGE(QWidget *parent = nullptr);
    ~APRS_TNC_PAGE() override;

    void Show_Aprs_Data(const AprsData *data);
    void Get_Aprs_Data(AprsData *data) const;
    void Language_Change();
    void Fill_Combo_Lists();

private:
    void Retranslate_Form();

    Ui::APRS_TNC_PAGE *ui;
    QStringList Output_List;
    QStringList Format_List;
    QStringList Input_List;
};
