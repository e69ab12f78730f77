#include "DecoderDisplay.h"

#include "LogicLevel.h"
#include "TLabel.h"
#include "TShape.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"

DecoderRow decoderRow(DecoderState state)
{
    const int ones = static_cast<int>(state);  // inputs at 1, from D upwards
    DecoderRow row{};
    for (int i = 0; i < 4; ++i)
        row.inputs[size_t(i)] = (3 - i) < ones;  // A is index 0, D index 3
    for (int bit = 0; bit < 3; ++bit)
        row.outputs[size_t(bit)] = (ones >> bit) & 1;
    row.counter = row.outputs[2] * 100 + row.outputs[1] * 10 + row.outputs[0];
    return row;
}

void DecoderDisplay::show(DecoderState state) const
{
    const DecoderRow row = decoderRow(state);
    for (size_t i = 0; i < 4; ++i) {
        levels[i]->setCaption(LogicLevel::text(row.inputs[i]));
        inputDots[i]->setBrushColor(LogicLevel::colour(row.inputs[i]));
    }
    for (size_t bit = 0; bit < 3; ++bit) {
        outputs[bit]->setValue(row.outputs[bit]);
        outputDots[bit]->setBrushColor(LogicLevel::colour(row.outputs[bit]));
    }
    counter->setValue(row.counter);
}
