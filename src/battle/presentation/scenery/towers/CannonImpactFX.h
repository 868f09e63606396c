#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// The animated burst of a tower's shot.
class CannonImpactFX : public Component {
public:
    static void Describe(Fields<CannonImpactFX>& fields);

    void Activate();
    void Deactivate();

private:
    Ref<Animator> _animator;
};

}  // namespace gorath
