/*
 * Picks clips by state and by whether the unit is fortified, which changes its rest, its attack
 * clip and its capture. hasPlayedFortified records that Rest() or Capture() has played the
 * "fortify" clip, so later fortified rests go straight to their idle. Resting also moves the
 * model's holder, whose place Init() keeps for OnRemove() to restore.
 */
#include "battle/presentation/units/animation/DefenderAnimationController.h"

#include <string_view>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float stepBack = 0.2f;
/// A share of the lane.
constexpr float convertedAdvance = 0.05f;

}  // namespace

GORATH_REGISTER(DefenderAnimationController);

void DefenderAnimationController::Init(UnitController& unit) {
    UnitAnimationController::Init(unit);
    // Taken anew at each Init(), so the holder must stand in its proper place by then.
    holderPosition = transform()->localPosition();
}

void DefenderAnimationController::OnRemove() {
    // The holder belongs to the pooled object, whose next unit would otherwise stand off its place.
    transform()->SetLocalPosition(holderPosition);
}

Task DefenderAnimationController::SetFortifyFalse(float delay) {
    co_await Seconds(delay);
}

void DefenderAnimationController::TriggerNextAnimation() {
    switch (state) {
        case UnitState::Idle: return Rest();
        case UnitState::Move: return Resume("run");
        case UnitState::Attack: return SynchroniseAttack();
        case UnitState::Capturing: return Capture();
        default: return;
    }
}

void DefenderAnimationController::Rest() {
    if (!isFortified()) return FadeFromStart("idle", quickFade);
    // exchange() sets the flag as it reads it, so the two clips are queued once at most; that rest
    // takes no step back.
    if (!std::exchange(hasPlayedFortified, true)) {
        FadeFromStart("fortify", quickFade);
        return anim->PlayQueued("idle_fortified");
    }
    Resume("idle_fortified");
    // From its first place, or a long watch would walk the model away from its unit.
    transform()->SetLocalPosition(holderPosition);
    // Ends 0.2 behind the first place each time; without the reset, three rests would add up to
    // 0.6.
    transform()->SetPosition(transform()->position() - transform()->forward() * stepBack);
}

void DefenderAnimationController::Capture() {
    if (isFortified()) return FadeTo("capture", slowFade);
    anim->PlayQueued("fortify", QueueMode::PlayNow);
    anim->PlayQueued("capture");
    hasPlayedFortified = true;
}

std::string_view DefenderAnimationController::attackClip() const {
    return isFortified() ? "attack_fortified" : "attack";
}

void DefenderAnimationController::OnFreezeRemoved() {
    SetSpeed({"idle_fortified", "fortify", "idle", "run", "capture"}, 1);
}

void DefenderAnimationController::OnConverted() {
    if (!isFortified()) return;
    // laneT is a distance, not a share: on a lane of 40 the unit gains 2.
    unitController->laneT += convertedAdvance * unitController->lane()->maxDistance();
    unitController->MoveInstantly(unitController->laneT);
}

}  // namespace gorath
