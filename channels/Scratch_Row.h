#pragma once
// One channel row held away from the table: the texts of its cells and the text colour each
// cell was given (none, dimmed or active). The channel page builds rows in it and puts them
// into the table in one pass.

#include <QString>

#include "channels/core/Channel_Item_Lists.h"

struct Scratch_Row
{
    enum Colour : unsigned char { Unchanged = 0, Dimmed, Active };

    int Row = -1;
    QString Texts[Channel_Column::Count];
    Colour Colours[Channel_Column::Count] = {};
};
