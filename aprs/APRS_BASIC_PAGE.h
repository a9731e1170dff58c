#pragma once
// The APRS basic page: own callsign, own SSID and the station's map symbol, chosen from the two
// symbol tables with its picture.

#include <QStringList>
#include <QWidget>

struct AprsData;

namespace Ui
{
class APRS_BASIC_PAGE;
}

class APRS_BASIC_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit APRS_BASIC_PAGE(QWidget *parent = nullptr);
    ~APRS_BASIC_PAGE() override;

    void Show_Aprs_Data(const AprsData *data);
    void Get_Aprs_Data(AprsData *data) const;
    void Show_Stored_Texts(const AprsData *stored);  // after a store: edited texts as stored
    void Language_Change();

    // The symbol catalogue.
    void Init_Symbol_Tables();
    void Update_Symbol_Icon();

private:
    // Connected in code once the combo boxes exist (see APRS_ENCODER_PAGE.h).
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);
    void Set_Callsign_Validator();
    void Retranslate_Form();
    void Rebuild_Symbol_Item_Texts();

    Ui::APRS_BASIC_PAGE *ui;
    QStringList Symbol_Table_Names;
    QStringList Symbol_Item_Texts;
    QStringList Primary_Symbol_Names;
    QStringList Alternate_Symbol_Names;
};
