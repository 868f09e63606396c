/*
 * Plays an offline battle through its HUD, with shortened waits, and turns objects, cards and
 * lanes into screen points for the pointer. The base constructor has loaded the design data by the
 * time the timings are changed here. Dealing and lane lookups need the scene that StartWithHud
 * brings up.
 */
#include "support/game/HudTest.h"

#include <algorithm>

#include "battle/hud/HudTools.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/hand/UIOrbSlotController.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/config/Globals.h"
#include "foundation/text/Strings.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {

HudTest::HudTest() {
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    Globals::SetServerState(Globals::ServerState::LOCAL);
    tuning().gameFlyinTime = 0.5f;
    tuning().manaPotionCoolDown = tuning().gorathPowerCoolDown = 1;
}

void HudTest::StartWithHud() {
    StartBattle();
    StepSeconds(4);
}

UIOrbSlotController& HudTest::Deal(OrbType type, int orbID) {
    local().orbManager->GetOrbPool(type)->SpawnTutorialOrb(orbID, 0, TimeManager::networkTime());
    // These 2.7 seconds are 135 frames of 0.02, which let the orb arrive before its slot is looked
    // up.
    StepSeconds(2.7);
    return **std::ranges::find_if(hud().orbPanelController->uiOrbs,
                                  [&](const auto& slot) { return slot->orbType == type; });
}

Vector2 HudTest::At(std::string_view path) {
    return ScreenPointOf(*GameObject::Find(path)).value();
}

Vector2 HudTest::At(const Component& card) {
    return ScreenPointOf(*card.gameObject()).value();
}

Vector2 HudTest::OnLane(int laneID) {
    // Aims at the middle of the lane: with a `maxDistance` of 10, the point at 5.
    const LaneController& lane = *LaneManager::instance()->GetLane(laneID);
    return BattleCamera()
        ->WorldToScreenPoint(lane.GetLanePosition(lane.maxDistance() / 2, true))
        .xy();
}

bool HudTest::Shows(const std::string& text) {
    // The whole text has to match, so "10" is not found in "100".
    return std::ranges::count(VisibleTexts(), text) > 0;
}

UIGameController& HudTest::hud() {
    return *UIGameController::instance();
}

}  // namespace gorath
