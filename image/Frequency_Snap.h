#pragma once
// Frequency check and snapping onto a channel raster (steps and/or remainders modulo 100 kHz).

#include <QtGlobal>

qint32 Snap_Frequency(qint32 freq, qint32 lowest, qint32 highest, const qint32 *steps, int stepCount,
                      const qint32 *remainders, int remainderCount);
bool Is_Valid_Frequency(qint32 freq, const qint32 *steps, int stepCount, const qint32 *remainders,
                        int remainderCount);
