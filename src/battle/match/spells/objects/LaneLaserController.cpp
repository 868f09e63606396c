/*
 * Sweeps a beam up and down a lane, then moves on to the next higher lane ID until the last one is
 * done. Init resets the pooled object and starts the initial delay, during which ManualUpdate does
 * nothing. After that ManualUpdate advances laserMoveTime and turns it into a place on the lane,
 * and FinishSweep decides at each end whether to turn, change lane or stop. Units are struck from
 * the collider callback, independently of the sweep count.
 */
#include "battle/match/spells/objects/LaneLaserController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"
#include "battle/match/spells/effects/SpellEffectVillageDamage.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

/// The ends of a sweep: the near one in lane units, the far one as a fraction of the lane.
constexpr float nearEnd = 0.05f;
constexpr float farEndFraction = 0.95f;
constexpr int middleLaneID = 1;

template <class Effect>
const Effect* LastEffect(const UnitSpellData& spell) {
    const Effect* last = nullptr;
    for (const std::shared_ptr<SpellEffect>& effect : spell.effects) {
        if (const auto* match = dynamic_cast<const Effect*>(effect.get())) last = match;
    }
    return last;
}

}  // namespace

GORATH_REGISTER(LaneLaserController);

void LaneLaserController::Init(PlayerController& spellCaster, LaneController& startLane,
                               const UnitSpellData& spell) {
    SpellObjectController::Init(spellCaster, startLane, spell);
    currentLaneID = startLane.laneID;
    laneRepeatCount = 0;
    laserMoveTime = 0;
    directionSwitch = 0;
    isSwitchingLane = false;
    delayIsOver = false;
    if (const auto* sweep = LastEffect<SpellEffectLaneLaser>(spell)) {
        laneMaxRepeatCount = sweep->maxRepeatsPrLane;
        laneMoveDuration = sweep->travelLaneDuration;
    }
    StartTask(CoWaitInitialDelay());
}

Task LaneLaserController::CoWaitInitialDelay() {
    co_await Seconds(unitSpellData->initialDelay);
    delayIsOver = true;
}

bool LaneLaserController::ManualUpdate() {
    if (!delayIsOver) return false;
    // During a lane change progress stays at 0, so no sweep can finish and the beam holds its
    // place.
    if (!isSwitchingLane) {
        // Progress is a share of the sweep, so each lane takes the same time whatever its length:
        // with a duration of 2 seconds, a step of 0.02 adds 0.01.
        laserMoveTime += Time::deltaTime() / laneMoveDuration;
        const float farEnd = farEndFraction * lane->maxDistance();
        laneT = directionSwitch == 1 ? Math::Lerp(farEnd, nearEnd, laserMoveTime)
                                     : Math::Lerp(nearEnd, farEnd, laserMoveTime);
    }
    if (laserMoveTime >= 1 && FinishSweep()) {
        StopAudio(0);
        ReturnToPool();
        return true;
    }
    rigidbody->MovePosition(LanePosition());
    return false;
}

bool LaneLaserController::FinishSweep() {
    // Only the outward sweep ends at the village, so the way back does no damage there. The middle
    // lane deals its damage twice, as two separate changes.
    if (directionSwitch == 0) {
        DamageVillage(VillageDamage());
        if (currentLaneID == middleLaneID) DamageVillage(VillageDamage());
    }
    directionSwitch = 1 - directionSwitch;
    laserMoveTime = 0;
    // Single sweeps are counted, not round trips: a limit of 2 means out and back. The direction
    // carries over to the next lane, so after a limit of 3 the beam starts there from the far end.
    if (++laneRepeatCount < laneMaxRepeatCount) return false;

    laneRepeatCount = 0;
    // Lane 2 is the last. A beam started in lane 0 visits 0, 1 and 2, while one started in lane 2
    // ends after that lane.
    if (currentLaneID > middleLaneID) return true;
    StartTask(CoSwitchLane());
    return false;
}

Task LaneLaserController::CoSwitchLane() {
    isSwitchingLane = true;
    co_await Seconds(laneSwitchDelay);
    // The lane is replaced only after the wait, so until then the position is still worked out on
    // the old one.
    lane = LaneManager::instance()->GetLane(++currentLaneID);
    isSwitchingLane = false;
}

int LaneLaserController::VillageDamage() const {
    const auto* damage = LastEffect<SpellEffectVillageDamage>(*unitSpellData);
    return damage ? damage->villageDamage : 0;
}

void LaneLaserController::OnTriggerEnter(BoxCollider& other) {
    if (isInPool) return;
    const Ref<UnitController> unit = FindBodyOwner(other);
    // No record of struck units is kept, so a unit the beam enters again on its way back is struck
    // again.
    if (unit && CoreGameTools::IsTargetPlayer(caster->playerID(), unit->playerID(),
                                              unitSpellData->playerTarget)) {
        Strike(*unit);
    }
}

}  // namespace gorath
