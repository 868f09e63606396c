// How a unit walks, what stops it, and how it is put down in a lane.

#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"

#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/colliders/DestructibleColliderManager.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"

#include <algorithm>

namespace gorath {
namespace {

/// The share of the way to its lane position that the body covers in a step; it hides corrections.
constexpr float bodyCatchUp = 0.5f;

/// How far outside the shelter a unit lands, at least, when it changes lane.
constexpr float landingMargin = 0.01f;

}  // namespace

// On a lane of 20 a unit 1 wide gets 10 - 0.5 = 9.5: its centre stops half a width short, with its
// front at the middle.
float UnitController::capturePointT() const {
    return laneLength() * 0.5f - data().colliderWidth * 0.5f;
}

Vector3 UnitController::GetLanePosition() const {
    return currentLane->GetLanePosition(laneT, isOwnerLocal);
}

bool UnitController::CanMove() const {
    // Tested before everything else, so on either island no freeze, clip or contact holds a unit.
    if (isSheltered()) return true;
    const UnitBehaviourController& behaviour = *behaviourController;
    if (behaviour.isFortified || behaviour.movementDisabled || isPerformingAttack || isDying ||
        state == UnitState::Capturing) {
        return false;
    }
    if (TimeManager::networkTime() < specialAnimationEndTime || isFrozen()) return false;
    // Passing all excuses a unit from contacts only; the holds above still apply to it.
    if (behaviour.intangibleness == UnitIntangiblenessType::CanPassAll) return true;
    // The first entry that decides ends the search, so the order of `targets` matters: a blocker
    // listed before a unit that lets others pass still stops this one.
    for (const UnitTarget& target : targets) {
        if (target.colliderType == DestructibleColliderType::Range) continue;
        const UnitController& other = *target.unitController;
        if (HasEffect(other, *eatTargetAbility) || HasEffect(other, *changePositionAbility)) {
            return true;
        }
        if (IsBlockedBy(other)) return false;
    }
    return true;
}

bool UnitController::IsBlockedBy(const UnitController& other) const {
    const bool isFriend = other.ownerPlayerID == ownerPlayerID;
    // A friend blocks only from ahead. Two friends at the same `laneT` do not block each other, so
    // neither waits for the other for ever.
    if (!other.isActive() || other.currentLaneID != currentLaneID ||
        (isFriend && other.laneT <= laneT)) {
        return false;
    }
    const bool canBePassed =
        other.behaviourController->intangibleness == UnitIntangiblenessType::CanBePassed;
    const bool isFortified = other.behaviourController->isFortified;
    // An ordinary unit blocks unless it is idle. One with the fortify effect, or one that can be
    // passed, goes on to the narrower rules below.
    if (!canBePassed && !HasEffect(other, *fortifyAbilityType) && other.state != UnitState::Idle) {
        return true;
    }
    // A fortified unit stops those that have the fortify effect themselves. One that can be passed
    // stops only units without an attack, and not even those if it is a fortified friend.
    if (isFortified && HasEffect(*this, *fortifyAbilityType)) return true;
    return canBePassed && behaviourController->attackType == UnitAttackType::None &&
           !(isFriend && isFortified);
}

void UnitController::MoveUnitSmoothly() {
    if (state == UnitState::Move && CanMove()) {
        // The base duration covers half a lane, hence the 2. With a duration of 10, a lane of 20
        // and steps of 0.02 s, the stride is 0.02 * 20 / 20 = 0.02, and a speed of 1.5 makes it
        // 0.03.
        const float secondsPerLane = 2 * InterfaceStaticData::gameSettings()->baseMovementDuration;
        const float stride = Time::fixedDeltaTime * laneLength() / secondsPerLane;
        // A negative speed stat halts the unit instead of walking it backwards.
        laneT += std::max(0.0f, stride * GetStat(DestructibleStatType::MovementSpeed));
    }
    const Vector3 position = rigidbody->position();
    // Runs even when the unit stands still, so a corrected `laneT` is still approached: a gap of 1
    // shrinks to 0.5, then 0.25.
    rigidbody->MovePosition(position + (GetLanePosition() - position) * bodyCatchUp);
}

void UnitController::MoveUnit(float newLaneT, float speed) {
    if (!CanMove()) return;
    // On a lane of 20, a fraction of 0.5 at speed 2 moves the unit 10 * 0.02 * 2 = 0.4 in a step
    // of 0.02 s.
    const float reach = laneLength() * std::clamp(newLaneT, 0.0f, 1.0f);
    laneT += std::max(0.0f, reach * Time::fixedDeltaTime * speed);
    hasPassedCapturePoint = laneT > capturePointT();
    // Fires once for a capture: ChangeState overwrites `previousState`, so the next push no longer
    // matches.
    if (hasPassedCapturePoint && previousState == UnitState::Capturing) {
        ChangeState(UnitState::Move);
    }
}

void UnitController::MoveInstantly(float toLaneT) {
    rigidbody->SetPosition(currentLane->GetLanePosition(toLaneT, isOwnerLocal));
}

void UnitController::SetLane(LaneController& newLaneController, float newLaneT) {
    if (&newLaneController == currentLane || isDying) return;
    // Set walking again, an arrived unit would raid the village a second time.
    if (state == UnitState::EnteringVillage) return;
    OnLaneChange();
    BindLane(newLaneController);
    // enterLaneT is read after BindLane and so belongs to the new lane. The margin is needed
    // because a unit exactly on the edge still counts as sheltered.
    laneT = std::max(enterLaneT() + landingMargin, newLaneT);
    MoveInstantly(laneT);
    UnitLooks::current().ChangedLane(*this);

    hasPassedCapturePoint = laneT > capturePointT();
    conditionController->ClearTimedCondtions();
    behaviourController->Reset();
    // Read after the timed conditions are cleared, so that a range they altered does not stay in
    // the collider.
    colliderManager->SetColliderSize(DestructibleColliderType::Range,
                                     GetStat(DestructibleStatType::Range));
    ScaleToLane();
    UnitLooks::current().ScaleOverlayToLane(*this);
    // None leaves the unit standing until a later ChangeState sets it walking.
    ChangeState(UnitState::None);
}

// `currentLaneID` is a copy, so the lane must be changed through here to keep the two in step.
void UnitController::BindLane(LaneController& newLane) {
    currentLane = &newLane;
    currentLaneID = newLane.laneID;
}

float UnitController::laneLength() const {
    // An object that has never been in play stands on no lane.
    return currentLane ? currentLane->maxDistance() : 0;
}

// The setting is a fraction of the lane: 0.15 on a lane of 20 puts the edge at 3.
float UnitController::enterLaneT() const {
    return laneLength() * InterfaceStaticData::gameSettings()->enterLaneDistance;
}

float UnitController::exitLaneT() const {
    return laneLength() * InterfaceStaticData::gameSettings()->exitLaneDistance;
}

void UnitController::ScaleToLane() {
    // Sets the scale outright instead of multiplying the present one, so repeated lane changes do
    // not add up.
    transform()->SetLocalScale(Vector3(1, 1, 1) * currentLane->GetLogicalScaleFactor());
}

}  // namespace gorath
