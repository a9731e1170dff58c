/*
 * Snaps a frequency onto a channel raster given by step sizes (any multiple allowed) and by
 * remainders modulo 100 kHz. Snap_Frequency first clamps to the range and keeps a value the raster
 * already allows. Otherwise it collects in-range candidates and picks the nearest: prefix matches
 * of the typed digits, the multiples of each step on either side, and each remainder in the
 * current and neighbouring 100 kHz spans. Is_Valid_Frequency applies the same allowed test without
 * a range.
 */
#include "image/Frequency_Snap.h"

#include <cstdlib>

namespace
{
constexpr qint64 Raster_Span = 100000;  // remainders are taken modulo 100 kHz

bool Is_Step_Multiple(qint64 f, const qint32 *steps, int stepCount)
{
    for (int i = 0; i < stepCount; ++i)
        if (steps[i] > 0 && f % steps[i] == 0)
            return true;
    return false;
}

bool Is_Listed_Remainder(qint64 d, const qint32 *remainders, int remainderCount)
{
    for (int i = 0; i < remainderCount; ++i)
        if (d == remainders[i])
            return true;
    return false;
}

bool Is_Allowed(qint64 f, const qint32 *steps, int stepCount, const qint32 *remainders, int remainderCount)
{
    // A frequency passes when either rule allows it.
    return Is_Step_Multiple(f, steps, stepCount) || Is_Listed_Remainder(f % Raster_Span, remainders, remainderCount);
}
}  // namespace

qint32 Snap_Frequency(qint32 freq, qint32 lowest, qint32 highest, const qint32 *steps, int stepCount,
                      const qint32 *remainders, int remainderCount)
{
    // Clamping comes before the raster test, so an out-of-range value comes back as the bound even
    // when the bound is off the raster.
    if (freq < lowest)
        return lowest;
    if (freq > highest)
        return highest;
    if (stepCount < 0)
        stepCount = 0;
    if (remainderCount < 0)
        remainderCount = 0;
    // With neither steps nor remainders, every in-range value stays as given.
    if (stepCount == 0 && remainderCount == 0)
        return freq;
    const qint64 f = freq;
    const qint64 d = f % Raster_Span;
    const qint64 base = f - d;
    if (Is_Step_Multiple(f, steps, stepCount) || Is_Listed_Remainder(d, remainders, remainderCount))
        return freq;

    qint64 result = f;
    // If no candidate lies within range, result stays f and freq comes back unchanged.
    qint64 best = 2147483647;
    auto consider = [&](qint64 c) {
        if (c < lowest || c > highest)
            return;
        const qint64 dist = std::llabs(c - f);
        // The comparison is strict, so on a tie the earlier candidate wins. Prefix matches come
        // first, then the lower step multiple before the upper one.
        if (dist < best) {
            best = dist;
            result = c;
        }
    };

    // A value typed with its last digits left off reaches the listed raster value it starts.
    if (remainderCount > 0) {
        // Counts the trailing zeros of the remainder, at most five. Example: f = 145120000 gives d
        // = 20000, so zeros = 4 and p = 10000. A listed remainder of 25000 has 25000 / 10000 ==
        // 20000 / 10000, so 145125000 becomes a candidate.
        int zeros = 0;
        qint64 rest = d;
        while (zeros < 5 && rest % 10 == 0) {
            rest /= 10;
            ++zeros;
        }
        if (zeros > 0) {
            qint64 p = 1;
            for (int i = 0; i < zeros; ++i)
                p *= 10;
            for (int i = 0; i < remainderCount; ++i) {
                const qint64 r = remainders[i];
                const qint64 c = base + r;
                // A prefix candidate must itself pass the raster test, and consider still refuses
                // it when it lies out of range.
                if (r / p == d / p && Is_Allowed(c, steps, stepCount, remainders, remainderCount))
                    consider(c);
            }
        }
    }
    for (int i = 0; i < stepCount; ++i) {
        const qint64 s = steps[i];
        if (s <= 0)
            continue;  // no raster
        // These are the step multiples just below and just above f. With s = 12500 and f =
        // 145130000, they are 145125000 and 145137500.
        consider((f / s) * s);
        consider(((f + s - 1) / s) * s);
    }
    for (int i = 0; i < remainderCount; ++i) {
        const qint64 r = remainders[i];
        consider(base + r);
        // The neighbouring spans catch a remainder that is nearer across a 100 kHz boundary. With
        // d = 95000 and a listed remainder of 0, base + 100000 is only 5000 away.
        consider(base + r + Raster_Span);
        consider(base + r - Raster_Span);
    }
    // result is either f or an in-range candidate, so it fits qint32.
    return qint32(result);
}

bool Is_Valid_Frequency(qint32 freq, const qint32 *steps, int stepCount, const qint32 *remainders,
                        int remainderCount)
{
    // With no raster at all, nothing is valid, whereas Snap_Frequency keeps the value in that
    // case.
    if (stepCount <= 0 && remainderCount <= 0)
        return false;
    return Is_Allowed(freq, steps, stepCount < 0 ? 0 : stepCount, remainders, remainderCount < 0 ? 0 : remainderCount);
}
