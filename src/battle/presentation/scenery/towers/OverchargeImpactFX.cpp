/*
 * Plays one pooled strike for each Init(): hidden at first, it waits a moment, shows itself at the
 * village, triggers its clip, then hides and returns to the pool. Init() stores the lane and the
 * attacker, but they are read only when the strike is shown, so both must still hold then.
 */
#include "battle/presentation/scenery/towers/OverchargeImpactFX.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(OverchargeImpactFX);

void OverchargeImpactFX::Describe(Fields<OverchargeImpactFX>& fields) {
    fields.Base<Poolable>();
    fields.Add("renderers", &OverchargeImpactFX::renderers);
}

void OverchargeImpactFX::Awake() {
    anim = GetComponentInChildren<Animator>();
}

void OverchargeImpactFX::Start() {
    anim->SetEnabled(false);
}

void OverchargeImpactFX::Init(int lane, PlayerController& attacker) {
    laneID = lane;
    owner = &attacker;
    Hide();
    StartTask(CoStrike());
}

Task OverchargeImpactFX::CoStrike() {
    // Waits 0.2 to 0.4 s in all, so strikes started together need not land together.
    co_await Seconds(0.1f + Random::Range(0.1f, 0.3f));
    Show();
    anim->SetTrigger("overcharge");
    co_await Seconds(1.4f);
    Hide();
    ReturnToPool();
}

void OverchargeImpactFX::Show() {
    const bool isLocal = owner->isLocalPlayer();
    // Sets the scale afresh from the lane, so it has to come before the mirroring: a factor of 0.8
    // gives (-0.8, 0.8, 0.8) for a local attacker, however often the object is reused.
    ScaleToLane();
    if (isLocal) {
        const Vector3 scale = transform()->localScale();
        transform()->SetLocalScale({-scale.x, scale.y, scale.z});
    }
    const Ref<LaneController> lane = LaneManager::instance()->GetLane(laneID);
    // A local attacker passes false here, to get the other side's entrance.
    transform()->SetPosition(lane->GetVillageEntrancePosition(!isLocal) + Vector3::up * 3.5f);
    Toggle(true);
}

void OverchargeImpactFX::ScaleToLane() {
    const float scale = LaneManager::instance()->GetLane(laneID)->GetLogicalScaleFactor();
    transform()->SetLocalScale(Vector3::one * scale);
}

void OverchargeImpactFX::Hide() {
    transform()->SetLocalScale(Vector3::zero);
    Toggle(false);
}

void OverchargeImpactFX::Toggle(bool on) {
    anim->SetEnabled(on);
    for (Renderer* renderer : renderers) renderer->SetEnabled(on);
}

void OverchargeImpactFX::ResetPoolable() {
    transform()->SetLocalPosition(Vector3::zero);
}

}  // namespace gorath
