/*
 * Hosts the four APRS pages in one stacked widget and keeps a single AprsData record between them
 * and the image's APRS block. A load reads the block into Loaded_Block, decodes it into Data and
 * shows Data on every page. A store first collects every page into Data, encodes it against
 * Loaded_Block so that unchanged texts keep their bytes, and then decodes the written block again
 * for the basic and encoder pages. A language change collects, retranslates and reshows the pages,
 * but collects and reshows only after a load.
 */
#include "aprs/APRS_FORM.h"

#include "aprs/APRS_BASIC_PAGE.h"
#include "aprs/APRS_DECODER_PAGE.h"
#include "aprs/APRS_ENCODER_PAGE.h"
#include "aprs/APRS_TNC_PAGE.h"
#include "aprs/core/Aprs_Block_Codec.h"
#include "image/Image_Blocks.h"
#include "ui_APRS_FORM.h"

APRS_FORM::APRS_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_FORM)
{
    ui->setupUi(this);
    // Built inside the stack that shows them, so that their looks are resolved once.
    Basic = new APRS_BASIC_PAGE(ui->stackedWidget);
    Encoder = new APRS_ENCODER_PAGE(ui->stackedWidget);
    Decoder = new APRS_DECODER_PAGE(ui->stackedWidget);
    Tnc = new APRS_TNC_PAGE(ui->stackedWidget);
    // The insertion order fixes the indices Set_Current_Page takes: 0 basic, 1 encoder, 2 decoder,
    // 3 TNC.
    for (QWidget *page : {static_cast<QWidget *>(Basic), static_cast<QWidget *>(Encoder),
                          static_cast<QWidget *>(Decoder), static_cast<QWidget *>(Tnc)})
        ui->stackedWidget->addWidget(page);
    ui->stackedWidget->setCurrentIndex(0);
    // Loaded is still false here, so this only sets the translated texts and lists and moves no
    // data.
    Language_Change();
}

APRS_FORM::~APRS_FORM() { delete ui; }

void APRS_FORM::Set_Current_Page(int index)
{
    // An index outside the stack's count is ignored, and the current page stays as it was.
    if (index >= 0 && index < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(index);
}

int APRS_FORM::Current_Page() const { return ui->stackedWidget->currentIndex(); }

void APRS_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    Loaded_Block = Read_Block_View(image, Memory_Map::Aprs_Block);
    Data = Decode_Aprs_View(Loaded_Block);
    Loaded = true;
    Show_All_Pages();
}

void APRS_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) { Store_Aprs_Block(image); }

void APRS_FORM::Commit_Own_Cell_Widgets() { Encoder->Close_Cell_Combox(); }

bool APRS_FORM::Store_Aprs_Block(DATA_FILE_READ_WRITE *image)
{
    Get_All_Pages();
    // Before any load there is no loaded block, so the texts are compared with what the image
    // holds right now.
    if (!Encode_Aprs_Block(image, &Data, Loaded ? &Loaded_Block : nullptr))
        return false;
    AprsData stored;
    // The block is read back as written, and the basic and encoder pages are given those texts.
    Decode_Aprs_Block(image, &stored);
    Basic->Show_Stored_Texts(&stored);
    Encoder->Show_Stored_Texts(&stored);
    return true;
}

// Collecting before the pages rebuild their translated lists and showing afterwards keeps the
// user's values, stored or not.
void APRS_FORM::Language_Change()
{
    if (Loaded)
        Get_All_Pages();
    ui->retranslateUi(this);
    Basic->Language_Change();
    Encoder->Language_Change();
    Decoder->Language_Change();
    Tnc->Language_Change();
    if (Loaded)
        Show_All_Pages();
}

void APRS_FORM::Show_All_Pages()
{
    Basic->Show_Aprs_Data(&Data);
    Encoder->Show_Aprs_Data(&Data);
    Decoder->Show_Aprs_Data(&Data);
    Tnc->Show_Aprs_Data(&Data);
}

void APRS_FORM::Get_All_Pages()
{
    Basic->Get_Aprs_Data(&Data);
    Encoder->Get_Aprs_Data(&Data);
    Decoder->Get_Aprs_Data(&Data);
    Tnc->Get_Aprs_Data(&Data);
}
