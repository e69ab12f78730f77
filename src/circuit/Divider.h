#pragma once

#include <array>

// The resistor divider across Vréf: 3R/2 at the top, then three R, then R/2
// to ground, 5R in all. Its four taps sit at 7, 5, 3 and 1 tenths of Vréf;
// on the complete converter they are the thresholds of comparators A to D.
namespace Divider {

// A tap, as the tenths of Vréf it stands at.
enum Tap { A = 7, B = 5, C = 3, D = 1 };
inline constexpr std::array<Tap, 4> kTaps = {A, B, C, D};

// The voltage at |tap| for a reference of |reference| volts. Whole volts
// times whole tenths, divided by 10 once: the same division as the
// converter's input in tenths of a volt, so the input meets a tap exactly.
double tapVolts(int reference, Tap tap);

// The current through the divider, in milliamperes: |volts| over 5R with R
// in kilo-ohms. Divided in extended precision, so that an exact tie such as
// 5 V / 40 kΩ = 0.125 mA stays exact for the current's text to round.
long double currentMilliamperes(int volts, int kiloOhms);

}  // namespace Divider
