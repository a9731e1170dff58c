#pragma once
// The APRS decoder page: CRC check, which report types the radio decodes, how long it shows a
// pop-up for each and whether it rings. Band A / band B decoding is carried but never shown.

#include <QWidget>

struct AprsData;

namespace Ui
{
class APRS_DECODER_PAGE;
}

class APRS_DECODER_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit APRS_DECODER_PAGE(QWidget *parent = nullptr);
    ~APRS_DECODER_PAGE() override;

    void Show_Aprs_Data(const AprsData *data);
    void Get_Aprs_Data(AprsData *data) const;
    void Language_Change();

private:
    Ui::APRS_DECODER_PAGE *ui;
};
