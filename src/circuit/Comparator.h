#pragma once

// An ideal operational amplifier without feedback: its output saturates at
// the positive rail when E+ is above E-, at the negative rail when it is
// below, and is 0 V when the two are equal.
namespace Comparator {

enum class Output { NegativeRail, Zero, PositiveRail };

Output output(double ePlus, double eMinus);

// The output read as a logic level: 1 at the positive rail only, so equal
// inputs read 0.
bool level(Output output);

}  // namespace Comparator
