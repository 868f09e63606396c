#pragma once

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Scrolls the panel on its object to a local position, ever more slowly. Runs while enabled.
class PanelSpring : public Component {
public:
    /// Starts the object's spring, added if need be, without a finish callback.
    static Ref<PanelSpring> Begin(GameObject& panel, Vector3 target, float strength);

    Vector3 target;
    /// The distance left falls to 1/e in 1/`strength` seconds.
    float strength = 10;
    /// Called once on arrival, but not when the spring is switched off on the way.
    Action<> onFinished;

private:
    void Update() override;
};

}  // namespace gorath
