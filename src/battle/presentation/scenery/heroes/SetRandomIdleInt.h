#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// Lets a clip choose the idle variant that follows it.
class SetRandomIdleInt : public Component {
public:
    static void Describe(Fields<SetRandomIdleInt>& fields);

    void SetNewIdleStateInt();
    /// Only waits a second.
    Task FlipBool();

private:
    std::vector<Ref<Animator>> anims;
};

}  // namespace gorath
