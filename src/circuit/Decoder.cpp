/*
 * Converts a count of inputs at 1 to the state of that value, and a state to its truth-table row.
 */
#include "Decoder.h"

#include <cstddef>

DecoderRow decoderRow(DecoderState state)
{
    const int ones = static_cast<int>(state);  // inputs at 1, from D upwards
    DecoderRow row{};
    for (std::size_t i = 0; i < 4; ++i)
        row.inputs[i] = int(3 - i) < ones;  // A is index 0, D index 3
    for (std::size_t bit = 0; bit < 3; ++bit)
        row.outputs[bit] = (ones >> bit) & 1;
    // Three inputs at 1 set E0 and E1, so counter is 11.
    row.counter = row.outputs[2] * 100 + row.outputs[1] * 10 + row.outputs[0];
    return row;
}

namespace Decoder {

DecoderState fromOnes(int ones) { return static_cast<DecoderState>(ones); }

DecoderState stateAt(int position)
{
    int ones = 0;
    // The test is strict: 125 still gives Off, 126 gives D.
    for (int point : kSwitchPoints)
        ones += position > point;
    return fromOnes(ones);
}

}  // namespace Decoder
