#pragma once
// What every page the main window hosts answers: load from the image, store into it,
// retranslate, and take the optional-function switches. A page inherits this beside its
// QWidget or QDialog base and overrides what it answers; the main window walks its pages in
// fixed orders through these calls only.

#include "app/Function_Flags.h"

class DATA_FILE_READ_WRITE;

class Hosted_Page
{
public:
    virtual ~Hosted_Page() = default;

    virtual void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) = 0;  // image to widgets
    virtual void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) = 0;      // widgets to image
    virtual void Language_Change() = 0;                                           // texts and item lists
    virtual void Apply_Function_Flags(const Function_Flags &flags) { (void)flags; }
};
