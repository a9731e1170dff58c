#pragma once
// Reading and writing one block of the image through a Block_View.

#include "image/Block_View.h"
#include "image/Memory_Map.h"

class DATA_FILE_READ_WRITE;

// The block's bytes as the image holds them; shorter (or empty) where no record covers them.
Block_View Read_Block_View(DATA_FILE_READ_WRITE *image, const Memory_Block &block);

// Writes the view back in upper case. False when nothing was written (an empty view) or when
// not every byte of the view landed; also when the view dropped a write because the image does
// not hold the whole block. The last two are counted in the image's refused writes.
bool Write_Block_View(DATA_FILE_READ_WRITE *image, const Memory_Block &block, const Block_View &view);
