#pragma once

#include <array>

class TLabel;
class TShape;
class TVrCounter;
class TVrNumEdit;

// The decoder's truth table: the inputs A..D form a thermometer code (D
// switches first, A last) and E2 E1 E0 counts the inputs at 1 in binary.
enum class DecoderState { Off, D, C, B, A };

struct DecoderRow
{
    std::array<bool, 4> inputs;   // A, B, C, D
    std::array<bool, 3> outputs;  // E0, E1, E2
    int counter;                  // E2 E1 E0 read as a decimal number: 100 for binary 100
};

DecoderRow decoderRow(DecoderState state);

// One decoder display group: four input levels and dots, three output boxes
// and dots, and the counter. show() writes every member, whatever the group
// showed before.
struct DecoderDisplay
{
    std::array<TLabel *, 4> levels;
    std::array<TShape *, 4> inputDots;
    std::array<TVrNumEdit *, 3> outputs;
    std::array<TShape *, 3> outputDots;
    TVrCounter *counter;

    void show(DecoderState state) const;
};
