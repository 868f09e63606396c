/*
 * Holds the towers, drives their updates and keeps the state of a pending overcharge. In each
 * fixed step of a running match the server's CannonServerManager decides first, and its decisions
 * arrive through CannonNetworkController as StartOvercharging, CancelOvercharge or
 * ActivateOvercharge; then the towers update. A non-null overChargingPlayer means that an
 * overcharge is pending, and both CannonServerManager and CannonServerController read it.
 */
#include "battle/simulation/cannons/CannonManager.h"

#include <string>

#include "base/Log.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonLooks.h"
#include "battle/simulation/cannons/CannonServerManager.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

constexpr float overchargeShakeAmount = 0.85f;
constexpr float overchargeShakeTime = 0.5f;

}  // namespace

GORATH_REGISTER(CannonManager);

void CannonManager::Describe(Fields<CannonManager>& fields) {
    fields.Base<Component>();
    fields.Add("cannons", &CannonManager::cannons);
    fields.Add("overchargeFX", &CannonManager::overchargeFX);
}

void CannonManager::Awake() {
    serverManager = GetComponent<CannonServerManager>();
    gsc = GameSceneController::instance();
}

void CannonManager::Init() {
    PlaceCannons();
    ToggleCannonVisuals(false);
}

// Pairs tower i with lane i and that lane's glow. With fewer towers than lanes, at() throws
// std::out_of_range: three lanes and two towers fail at i = 2. Towers beyond the last lane get no
// Init.
void CannonManager::PlaceCannons() {
    const auto& lanes = LaneManager::instance()->laneControllers;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        cannons.at(i)->Init(0, static_cast<std::uint8_t>(i), *lanes[i],
                            BattleLooks::current().LaneGlow(static_cast<int>(i)));
    }
}

void CannonManager::ToggleCannonVisuals(bool toggle) {
    for (const CannonController* cannon : cannons) {
        cannon->modelController->SetShown(toggle);
    }
}

void CannonManager::FixedUpdate() {
    if (!gsc->isInSession || gsc->isGameEnded) return;
    // The overcharge is decided before the towers update. A call is applied locally before its
    // send returns, so the towers already see in this step whether an overcharge is pending.
    if (PlayerManager::isServer()) serverManager->ManualUpdate();
    for (CannonController* cannon : cannons) cannon->ManualUpdate();
}

void CannonManager::GameEnded() {
    overchargeFX->GameEnded();
    for (CannonController* cannon : cannons) cannon->NeutralizeCannon();
}

Ref<CannonController> CannonManager::GetCannon(int cannonNetworkID) const {
    for (const Ref<CannonController>& cannon : cannons) {
        // A tower without a lane is passed over before its id is asked for.
        if (cannon->laneController && cannon->networkID() == cannonNetworkID) return cannon;
    }
    Log::Error("Cannot get cannon for lane id: " + std::to_string(cannonNetworkID));
    return nullptr;
}

CannonManager::CannonList CannonManager::GetCannons(int laneID,
                                                    LaneTargetType laneTargetType) const {
    CannonList found;
    for (const Ref<CannonController>& cannon : cannons) {
        if (CoreGameTools::IsLaneTarget(cannon->laneID(), laneID, laneTargetType)) {
            found.push_back(cannon);
        }
    }
    return found;
}

// The result matches networkIDs entry for entry, duplicates and nulls included, so test each entry
// before using it.
CannonManager::CannonList CannonManager::GetCannons(
    const std::vector<std::uint8_t>& networkIDs) const {
    CannonList found;
    for (const std::uint8_t id : networkIDs) found.push_back(GetCannon(id));
    return found;
}

void CannonManager::StartOvercharging(PlayerController& dominatingPlayer, double startTime) {
    InGameEvents::OverchargeBegin(dominatingPlayer.isLocalPlayer());
    GorathAudioManager::GetCoreGameAudio().overcharging.Play();
    // Set before the view starts, since the view shows the storm for this player.
    overChargingPlayer = &dominatingPlayer;
    overchargeStartTime = startTime;
    overchargeFX->StartOvercharge();
}

void CannonManager::CancelOvercharge() {
    GorathAudioManager::GetCoreGameAudio().overcharging.Stop();
    GorathAudioManager::GetCoreGameAudio().overcharge.Stop();
    GorathAudioManager::GetCoreGameAudio().overchargingAborted.Play();
    overChargingPlayer = nullptr;
    overchargeFX->CancelOvercharge();
}

// The pending player is read first and cleared last, so a repeated call finds null and does
// nothing. Every peer shows the effect, but the health change and the loss of the towers are
// issued by the server alone; without the checks each peer would issue them again.
void CannonManager::ActivateOvercharge(int playerID) {
    const PlayerController* player = overChargingPlayer;
    if (!player) return;
    if (PlayerManager::isServer()) {
        // An overcharge of 4 is sent as a change of -4. A tower's shot passes its lane where this
        // passes -1.
        PlayerNetworkController::instance()->ChangeStatValue(player->opponent()->playerID(),
                                                             -GetOverchargeDamage(*player),
                                                             PlayerStatType::Health, -1, true);
    }
    ShowOvercharge(*player);
    if (PlayerManager::isServer()) serverManager->ActivateOvercharge(playerID);
    InGameEvents::Overcharge(player->isLocalPlayer());
    overChargingPlayer = nullptr;
}

void CannonManager::ShowOvercharge(const PlayerController& player) {
    BattleLooks::ShakeCamera(overchargeShakeAmount, overchargeShakeTime);
    BattleLooks::AnimateGorath(player, GorathState::ReactionPositive);
    BattleLooks::AnimateGorath(*player.opponent(), GorathState::ReactionNegative);
    GorathAudioManager::GetCoreGameAudio().overcharge.Play();
}

// Only the modifier is converted to an integer: a base of 3 and a modifier of 1 give 4.
// CannonServerManager counts its logged events with the same sum, so the log agrees with the
// health taken.
int CannonManager::GetOverchargeDamage(const PlayerController& player) {
    return InterfaceStaticData::gameSettings()->overchargeDamage +
           Math::ToInt(
               player.skillPointManager->GetDefaultModifier(SPModifierType::OverchargeDamage));
}

}  // namespace gorath
