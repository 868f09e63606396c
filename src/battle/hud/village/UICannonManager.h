#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class UICannonController;

/// The overlays of the towers, in the order of their lanes.
class UICannonManager : public Component {
public:
    void Init();
    /// An unknown id is ignored.
    void ToggleCrosshairs(bool on, int cannonID);

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<UICannonController>> uiCannons;
};

}  // namespace gorath
