#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class LaneController;
struct SpellData;

/// The look of a rolling boulder, whose radius is 1.
class BoulderModelController : public Component {
public:
    static void Describe(Fields<BoulderModelController>& fields);

    /// Sets it down on the lane, unturned. Every boulder looks alike, so the spell is not read.
    void Init(const SpellData* spellData, const LaneController& lane);

    /// What the boulder turns as it rolls.
    Ref<Transform> boulderTransform;
};

}  // namespace gorath
