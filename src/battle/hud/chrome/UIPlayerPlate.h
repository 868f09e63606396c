#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Something about a player that waits off its place and moves in during the intro.
class UIPlayerPlate : public Component {
public:
    static void Describe(Fields<UIPlayerPlate>& fields);

    void AnimateIn();

private:
    void Awake() override;

    // Both are anchored positions, not local ones: a window may change size between the plate's
    // creation and its reveal, and the anchors then move its place; a local position noted at the
    // start would bring it in to where its corner used to be. Depth plays no part on the canvas.
    /// From its place to where it waits.
    Vector2 offset;
    Vector2 defaultPosition;
};

}  // namespace gorath
