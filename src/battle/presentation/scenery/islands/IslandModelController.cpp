#include "battle/presentation/scenery/islands/IslandModelController.h"

#include <string>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(IslandModelController);

void IslandModelController::Describe(Fields<IslandModelController>& fields) {
    fields.Base<BaseModelController>();
    fields.Add("towerPivots", &IslandModelController::towerPivots);
}

void IslandModelController::Awake() {
    if (!towerPivots.empty() && towerPivots.front()) return;
    towerPivots.clear();
    for (const std::string lane : {"top", "middle", "bottom"}) {
        towerPivots.push_back(transform()->Find("island/island_geo_GRP/cannonpivot_" + lane));
    }
}

void IslandModelController::Init(const PlayerGameSettings& settings) {
    mySettings = settings;
    HidePivotGizmos();
    // Every island is made with its village in our green; left so, the enemy's would wear the
    // colour that means ours, and the two villages could be told apart by their place alone.
    PaintForSide(settings.isLocalPlayer());
    if (settings.isLocalPlayer()) transform()->SetLocalScale({-1, 1, 1});
}

void IslandModelController::HidePivotGizmos() {
    for (const Ref<Transform>& pivot : towerPivots) {
        if (const auto gizmo = pivot->GetComponent<Renderer>()) gizmo->SetEnabled(false);
    }
}

}  // namespace gorath
