/*
 * Turns a decoder display group into strings that a test can compare, taking the texts from the
 * controls but the dots from painted pixels.
 */
#include "TestKit.h"

#include "DecoderDisplay.h"
#include "TLabel.h"
#include "TShape.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"

#include <QColor>
#include <QWidget>

namespace TestKit {

GroupSeen seenGroup(const DecoderDisplay &group)
{
    // The centre pixel must match exactly, so a dot painted over or in a blended colour gives "?".
    auto dot = [](QWidget *shape) {
        const QColor c = seenColor(shape, shape->rect().center());
        return c == QColor(255, 0, 0) ? u'1' : c == QColor(255, 255, 255) ? u'0' : u'?';
    };
    GroupSeen seen;
    for (int i = 0; i < 4; ++i) {
        seen.levels += group.levels[i]->caption();
        seen.inputDots += dot(group.inputDots[i]);
    }
    for (int i = 0; i < 3; ++i) {
        seen.outputs += group.outputs[i]->text();
        seen.outputDots += dot(group.outputDots[i]);
    }
    seen.counter = group.counter->shownText();
    return seen;
}

}  // namespace TestKit
