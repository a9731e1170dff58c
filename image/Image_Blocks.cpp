#include "image/Image_Blocks.h"

#include "image/Data_File_Read_Write.h"

Block_View Read_Block_View(DATA_FILE_READ_WRITE *image, const Memory_Block &block)
{
    return Block_View(Read_String_From_Ram_File(image, block.Addr, block.Len));
}

bool Write_Block_View(DATA_FILE_READ_WRITE *image, const Memory_Block &block, const Block_View &view)
{
    if (!image)
        return false;
    if (!view.Is_Empty() && !image->Write_String_To_Ram_File(block.Addr, view.Upper_Hex()))
        return false;  // counted by the image
    // A field that lies beyond what the image holds of the block never reached the image.
    if (view.Dropped_Writes()) {
        ++image->Refused_Writes;
        return false;
    }
    return !view.Is_Empty();
}
