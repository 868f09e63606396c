/*
 * Keeps one tower's capture, ownership and firing state and passes each change on to its looks,
 * sounds and game events. A capture runs from StartCapturing to SetOwner, with ClearOwner in
 * between when an enemy's tower is taken. ShowAttack plays the shot on each peer, but only the
 * server lets it end in damage. Awake must have found the components before Init is called.
 */
#include "battle/simulation/cannons/CannonController.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/cannons/CannonLooks.h"
#include "battle/simulation/cannons/CannonServerController.h"
#include "battle/simulation/cannons/CannonStatsController.h"
#include "battle/simulation/conditions/DestructibleCaptureSpeedCondition.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

/// Seconds for which a tower turns under a spell before it has its new owner.
constexpr float spellTakeoverDelay = 0.7f;

// Clock times are doubles, waits are floats. An end that has already passed gives 0, so a late
// message leads to no negative wait: from 12.0 to 11.8 is 0, not -0.2.
float SecondsBetween(double from, double to) {
    return std::max(0.0f, static_cast<float>(to - from));
}

}  // namespace

GORATH_REGISTER(CannonController);

void CannonController::Awake() {
    serverController = GetComponent<CannonServerController>();
    modelController = GetComponentInChildren<CannonModelLooks>();
    animationController = GetComponentInChildren<CannonLooks>();
    cannonStats = GetComponentInChildren<CannonStatsController>();
    condtionController = GetComponentInChildren<DestructibleConditionController>();
}

void CannonController::Init(int towerID, std::uint8_t newNetworkID, LaneController& lane,
                            GameObject* glow) {
    cannonID = towerID;
    cannonNetworkID = newNetworkID;
    laneController = &lane;
    // Comes after the lane and IDs are set, because the stats and conditions are handed this
    // tower, and laneID() reads through the lane.
    ResetStats();
    animationController->Init(*this, glow ? glow->GetComponent<Renderer>() : nullptr);
}

void CannonController::ResetStats() {
    cannonStats->Init(*this);
    condtionController->Init(*this);
}

void CannonController::ManualUpdate() {
    if (PlayerManager::isServer()) serverController->ManualUpdate();
}

void CannonController::StartCapturing(UnitController& unit, double beginTime) {
    InGameEvents::StartCaptureTower(unit.isLocalPlayer());
    beginCaptureTime = beginTime;
    capturingUnit = &unit;

    // An owned tower must first be neutralised, so the display covers both phases in one span.
    const float neutralizeTime =
        cannonOwner ? InterfaceStaticData::gameSettings()->neutralizeCannonTime : 0;
    const float elapsed = SecondsBetween(beginTime, TimeManager::networkTime());
    // The capture began at `beginTime`, perhaps before this peer heard of it, so only the rest is
    // shown: 3 seconds to capture, 2 to neutralise and 0.4 elapsed leave 4.6.
    animationController->ShowCapturing(GetCaptureTime(*unit.player, neutralizeTime) - elapsed,
                                       unit);
}

float CannonController::GetCaptureTime(const PlayerController& capturer, float extraTime) const {
    const float time =
        InterfaceStaticData::gameSettings()->captureCannonTime +
        capturer.skillPointManager->GetDefaultModifier(SPModifierType::UnitCaptureTime) + extraTime;
    // The lane's spell counts only if it reaches the capturer, and it works on the whole sum,
    // skill modifier and `extraTime` included.
    const auto* spell =
        laneController->conditionController->GetCondition<DestructibleCaptureSpeedCondition>();
    return spell && spell->SpellReaches(spell->sender, capturer) ? spell->ModifyCaptureSpeed(time)
                                                                 : time;
}

void CannonController::SetOwner(PlayerController& player, bool isSpell) {
    // A change still waiting out its spell delay would otherwise finish later and overwrite the
    // newer owner.
    ownerChange.Stop();
    ownerChange = StartTask(CoSetOwner(&player, isSpell));
}

Task CannonController::CoSetOwner(Ref<PlayerController> player, bool isSpell) {
    const bool isLocal = player->isLocalPlayer();
    // The looks turn before the delay, while `cannonOwner` still names the old owner, or none,
    // until it is over.
    animationController->SetOwner(isLocal, false);
    if (isSpell) {
        co_await Seconds(spellTakeoverDelay);
        // Game over neutralises every tower; a takeover still turning would hand one out again.
        if (GameSceneController::instance()->isGameEnded) co_return;
    }
    cannonOwner = player;
    animationController->HardSetFullGlow(isLocal);
    // Dated back so that the first shot waits for its own delay instead of a full interval. At
    // time 100, with an interval of 2 and a delay of 0.5, this gives 98.5, and the next shot falls
    // due at 100.5.
    lastAttackTime = TimeManager::networkTime() - GetAttackInterval() +
                     InterfaceStaticData::gameSettings()->cannonFirstAttackDelay;
    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    (isLocal ? sounds.localCapture : sounds.remoteCapture).Play();
    // Must come before the capturer is cleared below; without a capturer the event carries -1.
    InGameEvents::CaptureTower(isLocal, capturingUnit ? capturingUnit->unitID() : -1);
    capturingUnit = nullptr;
}

void CannonController::ClearOwner() {
    cannonOwner = nullptr;
    // The next phase counts from here, so time spent on neutralising is not credited to the
    // capture.
    beginCaptureTime = TimeManager::networkTime();
}

void CannonController::NeutralizeCannon() {
    cannonOwner = nullptr;
    capturingUnit = nullptr;
    animationController->ShowNeutralized();
    ResetStats();
}

void CannonController::ClearCapturingUnit(const PlayerController* player) {
    capturingUnit = nullptr;
    // With a player only the looks change and `cannonOwner` stays as it is; without one the tower
    // is fully neutralised.
    if (player) {
        animationController->SetOwner(player->isLocalPlayer(), false);
    } else {
        NeutralizeCannon();
    }
}

void CannonController::ShowAttack(int /*targetPlayerID*/, double attackTime, double impactTime) {
    const Ref<PlayerController> owner = cannonOwner;
    if (!owner) return;
    InGameEvents::TriggerCannonAttack(owner->isLocalPlayer(), Math::ToInt(GetDamage()));
    animationController->ShowAttack();

    // The shot is shown for what is left of its flight: an impact at 12.0 heard of at 11.4 lands
    // in 0.6 seconds.
    const float impactDelay = SecondsBetween(TimeManager::networkTime(), impactTime);
    if (!BattleLooks::current().ShowVillageImpact(cannonNetworkID, *owner, impactDelay)) {
        Log::Error("No village impact effect on Cannon: " + std::to_string(cannonID));
    }
    GorathAudioManager::GetCoreGameAudio().towerFire.Play();

    if (PlayerManager::isServer()) {
        // The first shot fixes the wait before damage: if it was 0.6, a later shot with 0.8 left
        // still deals damage after 0.6. The effect above uses each shot's own delay.
        impactWait = impactWait.value_or(impactDelay);
        // The owner's ID is taken now, so a tower that changes hands during the flight still deals
        // the damage in the name of the player who fired.
        StartTask(CoImpact(owner->playerID(), *impactWait));
    }
    // The decided time, not the time of arrival, keeps the cadence free of network delay.
    lastAttackTime = attackTime;
}

Task CannonController::CoImpact(int ownerID, float delay) {
    co_await Seconds(delay);
    serverController->DealDamageToVillage(ownerID);
}

void CannonController::StartOverCharge() {
    animationController->StartOverCharge();
}

void CannonController::CancelOverCharge() {
    animationController->CancelOverCharge();
}

void CannonController::Scale() {
    transform()->SetLocalScale({1, 1, 1});
}

float CannonController::GetAttackInterval() const {
    // Attack speed is in shots per second, so 0.5 means 2 seconds between shots.
    return 1 / cannonStats->GetStatValue(DestructibleStatType::AttackSpeed);
}

float CannonController::GetDamage() const {
    return cannonStats->GetStatValue(DestructibleStatType::Damage);
}

DestructibleStats& CannonController::stats() const {
    return *cannonStats;
}

DestructibleConditionController& CannonController::conditions() const {
    return *condtionController;
}

int CannonController::playerID() const {
    // -1 stands for a neutral tower.
    return cannonOwner ? cannonOwner->playerID() : -1;
}

int CannonController::laneID() const {
    return laneController->laneID;
}

Transform& CannonController::GetTransform() const {
    return *transform();
}

}  // namespace gorath
