/*
 * Plays a shot's impact at a village entrance and then hands itself back to the pool. Init places
 * the effect and starts CoExecute, which runs the timed sequence, while ResetPoolable stops that
 * sequence and hides the animators for the next use.
 */
#include "battle/presentation/scenery/islands/VillageImpactFX.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/presentation/scenery/towers/CannonImpactFX.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float flightSeconds = 0.2f;
constexpr float height = 3.5f;

}  // namespace

GORATH_REGISTER(VillageImpactFX);

void VillageImpactFX::Describe(Fields<VillageImpactFX>& fields) {
    fields.Base<Poolable>();
    fields.Add("_cannonImpactFx", &VillageImpactFX::_cannonImpactFx);
    fields.Add("duration", &VillageImpactFX::duration);
}

void VillageImpactFX::Awake() {
    _animators = GetComponentsInChildren<Animator>(true);
}

void VillageImpactFX::Init(int laneID, PlayerController& owner, float /*impactDelay*/) {
    const bool isLocal = owner.isLocalPlayer();
    const Ref<LaneController> lane = LaneManager::instance()->GetLane(laneID);
    // The side is negated because the shot lands at the opponent's village, not the owner's.
    transform()->SetPosition(lane->GetVillageEntrancePosition(!isLocal) + Vector3::up * height);
    // Mirrored along x for the remote player, whose shots travel the other way.
    transform()->SetLocalScale({isLocal ? 1.0f : -1.0f, 1, 1});
    _coExecute = StartTask(CoExecute());
}

// With the default duration the impact starts at 0.2 seconds, is switched off at 2.2 and the
// object returns to its pool at 3.2.
Task VillageImpactFX::CoExecute() {
    co_await Seconds(flightSeconds);
    ToggleAnimator(true);
    _cannonImpactFx->Activate();
    co_await Seconds(duration);
    _cannonImpactFx->Deactivate();
    ToggleAnimator(false);
    co_await Seconds(1);
    ReturnToPool();
}

// The task is stopped first, so a sequence cut short cannot switch the animators back on or return
// the object a second time.
void VillageImpactFX::ResetPoolable() {
    _coExecute.Stop();
    transform()->SetLocalPosition(Vector3::zero);
    ToggleAnimator(false);
}

void VillageImpactFX::ToggleAnimator(bool on) {
    for (Animator* animator : _animators) SwitchAnimator(animator, on);
}

}  // namespace gorath
