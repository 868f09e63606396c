/*
 * Lays the three lane zones over the battlefield and switches them together.
 * MatchUILaneHotSpotWithGameCamera pairs the zones with the scenery's anchors, and leaves them all
 * untouched with a logged error if either count is off. Start arranges for game over to switch
 * everything off.
 */
#include "battle/hud/drag/UILaneHotSpotManager.h"

#include <cstddef>
#include <string>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/hud/drag/UILaneHotSpotController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr std::size_t laneCount = 3;

}  // namespace

void UILaneHotSpotManager::Describe(Fields<UILaneHotSpotManager>& fields) {
    fields.Base<Component>();
    fields.Add("uiLanes", &UILaneHotSpotManager::uiLanes);
}
GORATH_REGISTER(UILaneHotSpotManager);

void UILaneHotSpotManager::Start() {
    InGameEvents::OnGameOver().Connect(this, [this](const auto&) {
        ToggleAll(false, PlayerTargetType::None);
        InGameEvents::OnGameOver().DisconnectAll(this);
    });
}

void UILaneHotSpotManager::MatchUILaneHotSpotWithGameCamera() {
    if (uiLanes.size() != laneCount) {
        return Log::Error("Cannot create UI Lane Hotspots. 3 lane hot spots is required. Only " +
                          std::to_string(uiLanes.size()) + " have been found.");
    }
    const auto& anchors = SceneryController::instance()->laneHotspots;
    if (anchors.size() != laneCount + 1) {
        return Log::Error("Cannot create UI Lane Hotspots. 4 hot spot anchors is required. Only " +
                          std::to_string(anchors.size()) + " have been found.");
    }
    // Neighbouring zones share an anchor: zones 0, 1 and 2 span anchors 0 to 1, 1 to 2 and 2 to 3.
    // Init deactivates a shared anchor on its first use, but the next zone still reads its
    // position.
    for (std::size_t i = 0; i < laneCount; ++i)
        uiLanes[i]->Init(*anchors[i]->transform(), *anchors[i + 1]->transform());
}

void UILaneHotSpotManager::ToggleAll(bool toggleBool, PlayerTargetType playerTarget) {
    for (const auto& zone : uiLanes) {
        zone->Toggle(toggleBool, playerTarget, false);
        // Off clears the cannon marks too, since the call doesn't say which kind was on. Switching
        // on marks units only.
        if (!toggleBool) zone->Toggle(false, playerTarget, true);
    }
}

Vector3 UILaneHotSpotManager::GetLanePosition(int laneID) const {
    // The ID serves as an index into uiLanes, and at throws std::out_of_range for one outside it.
    return uiLanes.at(laneID)->transform()->position();
}

}  // namespace gorath
