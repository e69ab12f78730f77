#pragma once

#include <array>

// The decoder's truth table: its inputs A..D form a thermometer code (D
// switches first, A last) and E2 E1 E0 counts the inputs at 1 in binary.
// A state is named by the highest input at 1; its value is how many are.
enum class DecoderState { Off, D, C, B, A };

struct DecoderRow
{
    std::array<bool, 4> inputs;   // A, B, C, D
    std::array<bool, 3> outputs;  // E0, E1, E2
    int counter;                  // E2 E1 E0 read as a decimal number: 100 for binary 100
};

DecoderRow decoderRow(DecoderState state);

namespace Decoder {

// The state of a thermometer code with |ones| inputs at 1 (0 to 4).
DecoderState fromOnes(int ones);

// The decoder page's input, a slider from 0 to 1000: its code switches one
// more input to 1 above 125, 250, 500 and 750, not evenly spaced.
inline constexpr std::array<int, 4> kSwitchPoints = {125, 250, 500, 750};
DecoderState stateAt(int position);

}  // namespace Decoder
