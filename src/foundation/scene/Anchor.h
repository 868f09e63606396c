#pragma once

#include "engine/scene/Transform.h"

namespace gorath {

/// Keeps an object at another's local position, plus an offset.
class Anchor : public Component {
public:
    static void Describe(Fields<Anchor>& fields);

    /// What is followed.
    Ref<Transform> container;
    Vector3 localOffset;
    /// Switches itself off after its first frame.
    bool runOnce = false;

private:
    void Start() override;
    void Update() override;

    /// What is moved: this object, unless another is named.
    Ref<Transform> _trans;
};

}  // namespace gorath
