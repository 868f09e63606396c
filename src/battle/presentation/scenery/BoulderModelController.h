#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class LaneController;

/// The look of a rolling boulder.
class BoulderModelController : public Component {
public:
    static void Describe(Fields<BoulderModelController>& fields);

    // TODO: not built yet.
    void Init(LaneController& /*lane*/) {}

    /// What the boulder turns as it rolls.
    Ref<Transform> boulderTransform;
};

}  // namespace gorath
