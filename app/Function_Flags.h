#pragma once
// The optional functions of the radio variant, as handed to the pages.

struct Function_Flags
{
    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;
    bool NOISE_CANCEL = false;
};
