/*
 * Carries changes to units between peers as remote calls. A plain method such as MoveUnit only
 * sends; its Remote partner, tied to the call in Awake, runs where the call arrives and makes the
 * change through UnitManager or the unit itself. Units travel as one-byte network ids, and a call
 * whose unit is no longer in play changes nothing. Lane positions are checked only in calls from a
 * peer, while enum bytes go through RequireEnum whoever sent them.
 */
#include "battle/simulation/units/UnitNetworkController.h"

#include <vector>

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/abilities/AbilityManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

namespace {

/// How far past its lane's end a unit that walks into the village may be seen.
constexpr float lanePastEnd = 2;

}  // namespace

GORATH_REGISTER(UnitNetworkController);

void UnitNetworkController::Awake() {
    using Self = UnitNetworkController;
    unitManager = GetComponent<UnitManager>();
    // A handler's parameters must match the Send of its call in number and order. Enums are sent
    // as they are and received as one byte.
    Handle(calls::QueueUnit, &Self::RemoteQueueUnit);
    Handle(calls::AddUnit, &Self::RemoteAddUnit);
    Handle(calls::RemoveMinion, &Self::RemoteRemoveMinion);
    Handle(calls::MoveUnit, &Self::RemoteMoveUnit);
    Handle(calls::ChangeState, &Self::RemoteChangeState);
    Handle(calls::StartAttack, &Self::RemoteStartAttack);
    Handle(calls::ChangeHealth, &Self::RemoteChangeHealth);
    Handle(calls::AddOrRemoveTargetUnit, &Self::RemoteAddOrRemoveTargetUnit);
    Handle(calls::SetPlayer, &Self::RemoteSetPlayer);
    Handle(calls::SetLane, &Self::RemoteSetLane);
    Handle(calls::ReachVillage, &Self::RemoteReachVillage);
    Handle(calls::SetDying, &Self::RemoteSetDying);
    Handle(calls::SetIsUnderground, &Self::RemoteSetIsUnderground);
    Handle(calls::SetMovementDisabled, &Self::RemoteSetMovementDisabled);
    Handle(calls::SetBattleDisabled, &Self::RemoteSetBattleDisabled);
    Handle(calls::SetAttackType, &Self::RemoteSetAttackType);
    Handle(calls::SetIntangibleness, &Self::RemoteSetIntangibleness);
    Handle(calls::QueueAbility, &Self::RemoteQueueAbility);
}

void UnitNetworkController::QueueUnit(int playerID, int orbID, int laneID, double activationTime) {
    Send(calls::QueueUnit, playerID, orbID, laneID, activationTime);
}

// Spawning takes two calls. Each receiver of QueueUnit shows the anticipation, but the server
// alone answers with AddUnit, so that one unit comes of it and not one per peer. The unit starts
// at lane position 0.
void UnitNetworkController::RemoteQueueUnit(int playerID, int orbID, int laneID,
                                            double activationTime) {
    const PlayerController& player = RequirePlayer(playerID);
    RequireLane(laneID);
    RequireUnitData(orbID);
    BattleLooks::current().ShowSpawnAnticipation(laneID, player.isLocalPlayer());
    if (PlayerManager::isServer()) AddUnit(playerID, orbID, laneID, activationTime, 0);
}

// The sender chooses the id, so that all receivers file the unit under the same one. Choosing does
// not reserve it: it counts as taken once UnitManager::AddUnit has run, which refuses a further
// call with that id while the unit is in play.
void UnitNetworkController::AddUnit(int playerID, int unitID, int laneID, double activationTime,
                                    float laneT) {
    Send(calls::AddUnit, unitManager->GetNextUnitNetworkID(), playerID, unitID, laneID,
         activationTime, laneT, MixedArray());
}

void UnitNetworkController::RemoteAddUnit(UnitID id, int playerID, int minionID, int laneID,
                                          double activationTime, float laneT,
                                          const MixedArray& /*customParams*/) {
    RequirePlayer(playerID);
    const LaneController& lane = RequireLane(laneID);
    RequireUnitData(minionID);
    // GetNextUnitNetworkID gives 0 when `maxUnits` are in play. A peer's call with it is stopped
    // here; one's own is turned away by UnitManager::AddUnit, which counts 0 as taken.
    if (IsFromPeer()) {
        Require(id != 0, "no unit id");
        RequireLanePosition(lane, laneT);
    }
    // Only an id from the master becomes the starting point of the next search; one that another
    // peer chose leaves it where it is.
    unitManager->AddUnit(id, playerID, minionID, laneID, activationTime, laneT,
                         RoomClient::instance().isCallFromMaster());
}

void UnitNetworkController::RemoveUnit(UnitID unit, bool hasDied) {
    Send(calls::RemoveMinion, unit, hasDied);
}

// UnitManager ignores an id without a unit, so a repeated removal has no effect while the id is
// free.
void UnitNetworkController::RemoteRemoveMinion(UnitID id, bool hasDied) {
    unitManager->RemoveUnit(id, hasDied);
}

void UnitNetworkController::MoveUnit(UnitID unit, float laneT, float speed) {
    Send(calls::MoveUnit, unit, laneT, speed);
}

// The unit is looked up first because the position is checked against the lane it is on. The speed
// test, written as at least 0, also turns away NaN, which a test for below 0 would let through.
void UnitNetworkController::RemoteMoveUnit(UnitID id, float laneT, float speed) {
    UnitController* unit = unitManager->GetUnit(id);
    if (!unit) return;
    if (IsFromPeer()) {
        RequireLanePosition(*unit->lane(), laneT);
        Require(speed >= 0, "a negative speed");
    }
    unit->MoveUnit(laneT, speed);
}

void UnitNetworkController::ChangeState(UnitID unit, UnitState unitState, float pathDistance) {
    Send(calls::ChangeState, unit, unitState, pathDistance);
}

void UnitNetworkController::RemoteChangeState(UnitID id, std::uint8_t unitStateByte,
                                              float pathDistance) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        // A unit steps a little past the end of its lane before it enters the village.
        if (IsFromPeer()) RequireLanePosition(*unit->lane(), pathDistance - lanePastEnd);
        unit->ChangeState(RequireEnum<UnitState>(unitStateByte), pathDistance);
    }
}

void UnitNetworkController::StartAttack(UnitID unit, double attackStartTime,
                                        const UnitIDList& unitTargetIDs) {
    Send(calls::StartAttack, unit, attackStartTime, unitTargetIDs);
}

void UnitNetworkController::RemoteStartAttack(UnitID id, double attackStartTime,
                                              const UnitIDList& unitTargetIDs) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->StartAttack(attackStartTime, unitTargetIDs);
    }
}

void UnitNetworkController::ChangeHealth(UnitID sender, UnitID target, int amount) {
    Send(calls::ChangeHealth, sender, target, amount);
}

// Only the target must be in play. When the sender has left, GetUnit gives null and the change is
// still passed on, with a null sender.
void UnitNetworkController::RemoteChangeHealth(UnitID senderID, UnitID targetID, int amount) {
    if (UnitController* target = unitManager->GetUnit(targetID)) {
        target->ChangeHealth(unitManager->GetUnit(senderID), amount);
    }
}

void UnitNetworkController::AddOrRemoveTargetUnit(UnitID unit, UnitID target,
                                                  DestructibleColliderType colliderType, bool add) {
    Send(calls::AddOrRemoveTargetUnit, unit, target, colliderType, add);
}

// A contact is a unit together with a collider type, so one unit can be listed under several
// types, and ending one contact leaves the others. Adding does not look for an equal entry, while
// removing erases every equal one: after two equal adds, one removal leaves none.
void UnitNetworkController::RemoteAddOrRemoveTargetUnit(UnitID id, UnitID targetID,
                                                        std::uint8_t colliderType, bool add) {
    UnitController* unit = unitManager->GetUnit(id);
    const UnitTarget contact{unitManager->GetUnit(targetID),
                             RequireEnum<DestructibleColliderType>(colliderType)};
    if (!unit || !contact.unitController) return;
    if (add) {
        unit->targets.push_back(contact);
    } else {
        std::erase_if(unit->targets, [&](const UnitTarget& entry) {
            return entry.unitController == contact.unitController &&
                   entry.colliderType == contact.colliderType;
        });
    }
}

void UnitNetworkController::SetPlayer(UnitID unit, int playerID) {
    Send(calls::SetPlayer, unit, playerID);
}

void UnitNetworkController::RemoteSetPlayer(UnitID id, int playerID) {
    if (UnitController* unit = unitManager->GetUnit(id)) unit->SetPlayer(RequirePlayer(playerID));
}

void UnitNetworkController::SetLane(UnitID unit, int laneID, float laneT) {
    Send(calls::SetLane, unit, laneID, laneT);
}

// Unlike in RemoteMoveUnit, the position is measured on the lane the unit is going to, and the
// arguments are checked even when the unit is gone.
void UnitNetworkController::RemoteSetLane(UnitID id, int laneID, float laneT) {
    UnitController* unit = unitManager->GetUnit(id);
    LaneController& lane = RequireLane(laneID);
    if (IsFromPeer()) RequireLanePosition(lane, laneT);
    if (unit) unit->SetLane(lane, laneT);
}

void UnitNetworkController::ReachVillage(UnitID unit) {
    Send(calls::ReachVillage, unit);
}

void UnitNetworkController::RemoteReachVillage(UnitID id) {
    if (UnitController* unit = unitManager->GetUnit(id)) unit->ReachVillage();
}

void UnitNetworkController::SetDying(UnitID unit, bool isDying, double removalTime) {
    Send(calls::SetDying, unit, isDying, removalTime);
}

// The removal time travels with the call, so that peers share one time instead of each counting
// from the moment of arrival.
void UnitNetworkController::RemoteSetDying(UnitID id, bool isDying, double removalTime) {
    if (UnitController* unit = unitManager->GetUnit(id)) unit->SetIsDying(isDying, removalTime);
}

void UnitNetworkController::SetIsUnderground(UnitID unit, bool isUnderground) {
    Send(calls::SetIsUnderground, unit, isUnderground);
}

// This flag and the four settings after it go to the unit's `behaviourController`, as new values
// and not as toggles. UnitManager reads `isUnderground` there when it decides who sees the unit.
void UnitNetworkController::RemoteSetIsUnderground(UnitID id, bool isUnderground) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->behaviourController->SetIsUnderGround(isUnderground);
    }
}

void UnitNetworkController::SetMovementDisabled(UnitID unit, bool movementDisabled) {
    Send(calls::SetMovementDisabled, unit, movementDisabled);
}

void UnitNetworkController::RemoteSetMovementDisabled(UnitID id, bool movementDisabled) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->behaviourController->SetMovementDisabled(movementDisabled);
    }
}

void UnitNetworkController::SetBattleDisabled(UnitID unit, bool battleDisabled) {
    Send(calls::SetBattleDisabled, unit, battleDisabled);
}

void UnitNetworkController::RemoteSetBattleDisabled(UnitID id, bool battleDisabled) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->behaviourController->SetBattleDisabled(battleDisabled);
    }
}

void UnitNetworkController::SetAttackType(UnitID unit, UnitAttackType attackType) {
    Send(calls::SetAttackType, unit, attackType);
}

// The byte is converted only once the unit is found, so a call for a missing unit is dropped with
// its value unchecked. RemoteAddOrRemoveTargetUnit converts first.
void UnitNetworkController::RemoteSetAttackType(UnitID id, std::uint8_t attackType) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->behaviourController->SetAttackType(RequireEnum<UnitAttackType>(attackType));
    }
}

void UnitNetworkController::SetIntangibleness(UnitID unit, UnitIntangiblenessType intangibleness) {
    Send(calls::SetIntangibleness, unit, intangibleness);
}

void UnitNetworkController::RemoteSetIntangibleness(UnitID id, std::uint8_t intangibleness) {
    if (UnitController* unit = unitManager->GetUnit(id)) {
        unit->behaviourController->SetIntangibleness(
            RequireEnum<UnitIntangiblenessType>(intangibleness));
    }
}

void UnitNetworkController::QueueAbility(UnitID owner, int abilityIndex,
                                         const UnitIDList& targets) {
    Send(calls::QueueAbility, owner, abilityIndex, targets);
}

void UnitNetworkController::RemoteQueueAbility(UnitID id, int abilityIndex,
                                               const UnitIDList& targets) {
    if (UnitController* owner = unitManager->GetUnit(id)) {
        Require(abilityIndex < owner->abilityController->abilityCount(), "no such ability");
        // Only queued here: UnitManager::FixedUpdate calls ResolveAbilities before it steps the
        // units, which gives abilities a fixed place in the step, whenever the call arrives.
        unitManager->abilityManager->QueueAbility(*owner, abilityIndex, targets);
    }
}

}  // namespace gorath
