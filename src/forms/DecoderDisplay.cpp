/*
 * Shows one decoder state by writing its row of levels, outputs and count into the group's
 * controls.
 */
#include "DecoderDisplay.h"

#include "LogicLevel.h"
#include "TLabel.h"
#include "TShape.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"

void DecoderDisplay::show(DecoderState state) const
{
    const DecoderRow row = decoderRow(state);
    // The pointers are used unchecked, so the group must be filled in first.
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
