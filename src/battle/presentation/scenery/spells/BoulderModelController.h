#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class LaneController;

/// The look of a rolling boulder, whose radius is 1.
class BoulderModelController : public Component {
public:
    static void Describe(Fields<BoulderModelController>& fields);

    /// Sets it down on the lane, unturned.
    void Init(const LaneController& lane);

    /// What the boulder turns as it rolls.
    Ref<Transform> boulderTransform;
};

}  // namespace gorath
