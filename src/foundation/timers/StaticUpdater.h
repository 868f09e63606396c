#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Ticks plain objects that have no component of their own. It sits on the interface root.
class StaticUpdater : public Component {
public:
    static Ref<StaticUpdater> instance();

    /// Each frame, with its unscaled time step.
    Event<float> OnUpdate;

private:
    void Update() override;
};

}  // namespace gorath
