#pragma once
// Fixed changes made to the image every time it is written to a file: they fill the parts of
// the radio memory that no page edits. Each changes only bytes that records already cover.

class DATA_FILE_READ_WRITE;

void Copy_Vfo_Records(DATA_FILE_READ_WRITE *image);
void Clear_Status_Fields(DATA_FILE_READ_WRITE *image);
void Write_Weather_Channels(DATA_FILE_READ_WRITE *image);
void Fill_Block_20000(DATA_FILE_READ_WRITE *image);

// All four, in their order.
void Apply_Image_Fixups(DATA_FILE_READ_WRITE *image);
