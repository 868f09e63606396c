/*
 * Applies a language's size range to a label; callers test `useBestFit` themselves.
 */
#include "battle/hud/TextParams.h"

#include "engine/canvas/Text.h"

namespace gorath {

void TextParams::ApplyTo(Text& label, int extraSize) const {
    label.bestFit = true;
    label.minSize = minSize + extraSize;
    label.maxSize = maxSize + extraSize;
}

}  // namespace gorath
