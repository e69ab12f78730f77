#pragma once

#include "Decoder.h"

// The complete flash converter: the divider's four taps are the thresholds
// of four comparators that all see the input U on E+; their outputs, a
// thermometer code, drive the decoder.
namespace Converter {

struct Thresholds
{
    double a, b, c, d;  // volts, A the highest
};

Thresholds thresholds(int reference);

// The input slider counts tenths of a volt, from 0 to the reference.
int inputSteps(int reference);
double inputVolts(int position);

// The decoder's state for U against |thresholds|: a comparator at its
// threshold stays at 0.
DecoderState state(double u, const Thresholds &thresholds);

// The converter's code for U, the binary value N its decoder writes on
// E2 E1 E0: how many comparators are at 1, 0 to 4.
int code(double u, const Thresholds &thresholds);

}  // namespace Converter
