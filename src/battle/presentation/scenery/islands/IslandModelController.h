#pragma once

#include <vector>

#include "battle/presentation/scenery/figures/BaseModelController.h"

namespace gorath {

struct PlayerGameSettings;

/// The model of an island. It is made for the right-hand side and mirrored for the local player.
class IslandModelController : public BaseModelController {
public:
    static void Describe(Fields<IslandModelController>& fields);

    void Init(const PlayerGameSettings& settings) override;

    /// By lane. Found by name unless the template sets them.
    std::vector<Ref<Transform>> towerPivots;

private:
    void Awake() override;
    void HidePivotGizmos();
};

}  // namespace gorath
