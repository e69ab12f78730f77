#pragma once

#include "Decoder.h"

#include <array>

class TLabel;
class TShape;
class TVrCounter;
class TVrNumEdit;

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
