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

    /// From its place to where it waits.
    Vector2 offset;
    Vector2 defaultPosition;
};

}  // namespace gorath
