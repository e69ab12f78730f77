/*
 * Chains divider taps, comparators and decoder: thresholds() yields the levels that state() and
 * code() compare the input with.
 */
#include "Converter.h"

#include "Comparator.h"
#include "Divider.h"

namespace Converter {

Thresholds thresholds(int reference)
{
    return {Divider::tapVolts(reference, Divider::A), Divider::tapVolts(reference, Divider::B),
            Divider::tapVolts(reference, Divider::C), Divider::tapVolts(reference, Divider::D)};
}

int inputSteps(int reference) { return 10 * reference; }

double inputVolts(int position) { return position / 10.0; }

DecoderState state(double u, const Thresholds &thresholds)
{
    // With a 10 V reference the taps are 7, 5, 3 and 1 V, so 5.0 V exceeds only C and D: ones is 2
    // and the state is C.
    int ones = 0;
    for (double threshold : {thresholds.a, thresholds.b, thresholds.c, thresholds.d})
        ones += Comparator::level(Comparator::output(u, threshold));
    return Decoder::fromOnes(ones);
}

int code(double u, const Thresholds &thresholds) { return static_cast<int>(state(u, thresholds)); }

}  // namespace Converter
