/*
 * Lets a developer play an orb by dragging its card onto a lane. Init binds the card to an orb,
 * and while the card is enabled it listens to its drag controller. On release, OnEndDrag takes the
 * lane under the card, ActingPlayer decides whose orb it is, and Play queues it with the unit or
 * spell controller.
 */
#include "devtools/battle/UIDevOrbController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/InterfaceIngame.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/drag/UILaneHotSpotController.h"
#include "battle/hud/drag/UIOrbDragController.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/orbs/IOrbData.h"

namespace gorath {

void UIDevOrbController::Describe(Fields<UIDevOrbController>& fields) {
    fields.Base<Component>();
    fields.Add("textName", &UIDevOrbController::textName);
    fields.Add("imageBackground", &UIDevOrbController::imageBackground);
}
GORATH_REGISTER(UIDevOrbController);

// Must have run before OnEnable, which uses the drag controller without checking it.
void UIDevOrbController::Awake() {
    orbDragController = GetComponentInChildren<UIOrbDragController>();
}

// Only a card that is shown answers its drags.
void UIDevOrbController::OnEnable() {
    orbDragController->BeginDrag.Connect(this, &UIDevOrbController::OnBeginDrag);
    orbDragController->Drag.Connect(this, &UIDevOrbController::OnDrag);
    orbDragController->EndDrag.Connect(this, &UIDevOrbController::OnEndDrag);
}

// Undoes OnEnable; otherwise a card hidden and shown again would be connected twice and play its
// orb twice per drop.
void UIDevOrbController::OnDisable() {
    orbDragController->BeginDrag.DisconnectAll(this);
    orbDragController->Drag.DisconnectAll(this);
    orbDragController->EndDrag.DisconnectAll(this);
}

// The card moves itself; only where it is let go matters.
void UIDevOrbController::OnBeginDrag(const PointerEvent&) {}

void UIDevOrbController::OnDrag(const PointerEvent&) {}

void UIDevOrbController::Init(const IOrbData& orb) {
    // Only the address is kept, so the orb has to outlive the card, and Init has to come before
    // the first drop.
    orbData = &orb;
    textName->text = orb.orbReferenceName();
    imageBackground->color = orb.orbType() == OrbType::Spell ? Color::yellow : Color::cyan;
}

void UIDevOrbController::OnEndDrag(const PointerEvent&) {
    const Ref<UILaneHotSpotController> zone = orbDragController->currentLaneHotSpot;
    // Let go outside a lane or without a room, the card plays nothing and merely returns to its
    // place.
    if (zone && RoomClient::instance().isConnected()) Play(ActingPlayer(), zone->laneID);
    // Comes last because ActingPlayer reads where the card was dropped.
    orbDragController->ResetPosition();
}

PlayerController& UIDevOrbController::ActingPlayer() const {
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    const bool isOnTheRight = orbDragController->transform()->position().x >
                              UIGameController::instance()->transform()->position().x;
    // With the HUD's centre at x = 960, a card dropped at 1200 acts for the opponent and one at
    // 700 for the local player, as does one exactly at the centre. Outside developer mode the side
    // makes no difference.
    return Globals::devMode() && isOnTheRight ? *local->opponent() : *local;
}

void UIDevOrbController::Play(const PlayerController& player, int laneID) const {
    const int orbID = orbData->orbID();
    const double now = TimeManager::networkTime();
    if (orbData->orbType() == OrbType::Unit) {
        // Leaving here keeps units away from the power check below, since a unit's ID may equal
        // that of the power, which is a spell.
        return UnitNetworkController::instance()->QueueUnit(player.playerID(), orbID, laneID, now);
    }
    SpellNetworkController::instance()->QueueSpell(player.playerID(), orbID, laneID, now);
    if (orbID == player.gorathData()->specialPower.orbID) InterfaceIngame::ActivateGorathPower();
}

}  // namespace gorath
