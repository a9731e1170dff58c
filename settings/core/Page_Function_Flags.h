#pragma once
// The optional-function switches as a page reads them once, at construction, from the settings
// file; later changes reach the page through Apply_Function_Flags. An absent key reads as off.

#include "app/Function_Flags.h"

Function_Flags Read_Page_Function_Flags();
