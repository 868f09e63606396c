/*
 * Drives the child crosshair overlays each frame and switches them by index. Init hooks the end of
 * the game, which turns every crosshair off and then drops the hook.
 */
#include "battle/hud/village/UICannonManager.h"

#include <iterator>

#include "base/reflect/Fields.h"
#include "battle/hud/village/UICannonController.h"
#include "battle/match/session/InGameEvents.h"

namespace gorath {

GORATH_REGISTER(UICannonManager);

void UICannonManager::Awake() {
    // The order of this search decides which overlay an id reaches.
    uiCannons = GetComponentsInChildren<UICannonController>(true);
}

void UICannonManager::Init() {
    InGameEvents::OnGameOver().Connect(this, [this](const auto&) {
        for (const auto& overlay : uiCannons) overlay->ToggleCrosshairs(false);
        InGameEvents::OnGameOver().DisconnectAll(this);
    });
}

void UICannonManager::ToggleCrosshairs(bool on, int cannonID) {
    // With three overlays, ids 0 to 2 pass, while -1 and 3 do nothing.
    if (cannonID >= 0 && cannonID < std::ssize(uiCannons))
        uiCannons[cannonID]->ToggleCrosshairs(on);
}

void UICannonManager::Update() {
    for (const auto& overlay : uiCannons) overlay->ManualUpdate();
}

}  // namespace gorath
