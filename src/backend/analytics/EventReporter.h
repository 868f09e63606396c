#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Holds the place of the analytics in the scene: one object that outlives scene loads. A scene
/// that brings a second one along, as the first scene does each time it is loaded again, loses it
/// at once.
class EventReporter : public Component {
public:
    /// Null until one has woken.
    static Ref<EventReporter> instance();

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gorath
