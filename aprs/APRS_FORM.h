#pragma once
// The APRS page the main window hosts: it stacks the basic, beacon, decoder and TNC pages,
// holds the one decoded record of the APRS block and runs load, store and language change for
// all four, always in that order.

#include "pages/Hosted_Page.h"
#include "aprs/core/Aprs_Data.h"
#include "image/Block_View.h"

#include <QWidget>

class APRS_BASIC_PAGE;
class APRS_ENCODER_PAGE;
class APRS_DECODER_PAGE;
class APRS_TNC_PAGE;

namespace Ui
{
class APRS_FORM;
}

class APRS_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit APRS_FORM(QWidget *parent = nullptr);
    ~APRS_FORM() override;

    void Set_Current_Page(int index);  // 0 basic, 1 beacon, 2 decoder, 3 TNC
    int Current_Page() const;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;
    void Commit_Own_Cell_Widgets() override;
    // The store with its result: false when the image did not take the whole block. After a
    // whole store, the texts the user edited show as stored.
    bool Store_Aprs_Block(DATA_FILE_READ_WRITE *image);

    APRS_BASIC_PAGE *Basic_Page() const { return Basic; }
    APRS_ENCODER_PAGE *Encoder_Page() const { return Encoder; }
    APRS_DECODER_PAGE *Decoder_Page() const { return Decoder; }
    APRS_TNC_PAGE *Tnc_Page() const { return Tnc; }

private:
    void Show_All_Pages();
    void Get_All_Pages();

    Ui::APRS_FORM *ui;
    APRS_BASIC_PAGE *Basic = nullptr;
    APRS_ENCODER_PAGE *Encoder = nullptr;
    APRS_DECODER_PAGE *Decoder = nullptr;
    APRS_TNC_PAGE *Tnc = nullptr;
    AprsData Data;
    // The block as the pages last loaded it: a text that shows as loaded goes back with its bytes.
    Block_View Loaded_Block;
    bool Loaded = false;
};
