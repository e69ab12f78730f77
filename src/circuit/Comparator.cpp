/*
 * Turns two voltages into a saturated output; equal inputs, or a NaN, fail both strict tests and
 * give Zero.
 */
#include "Comparator.h"

namespace Comparator {

Output output(double ePlus, double eMinus)
{
    if (ePlus > eMinus)
        return Output::PositiveRail;
    if (ePlus < eMinus)
        return Output::NegativeRail;
    return Output::Zero;
}

bool level(Output output) { return output == Output::PositiveRail; }

}  // namespace Comparator
