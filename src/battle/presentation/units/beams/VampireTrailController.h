#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// A beam that turns as a whole toward its target, with whatever hangs on it.
class VampireTrailController : public Component {
public:
    static void Describe(Fields<VampireTrailController>& fields);

    void AlignWithTarget(const Transform& target);

    // There is no editing tool to fill these from the children by name: the templates name both.
    Ref<Transform> startBone;
    Ref<Transform> endBone;
};

}  // namespace gorath
