#pragma once
// Process set-up shared by the program and its tests.

// The forms name Windows fonts; they are mapped to the installed CJK font so Chinese renders.
void Install_Font_Substitutions();
