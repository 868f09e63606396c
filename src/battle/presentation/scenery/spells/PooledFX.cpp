/*
 * Supplies the steps from which pooled effects build a show: place or attach, switch the animator
 * on, start a state or trigger, and return to the pool after a time. Going back to rest switches
 * the animator and its object off, so each show must switch them on again, which `Play` and
 * `Trigger` do themselves.
 */
#include "battle/presentation/scenery/spells/PooledFX.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/simulation/lanes/LaneController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

GORATH_REGISTER(PooledFX);

void PooledFX::Describe(Fields<PooledFX>& fields) {
    fields.Base<Poolable>();
    fields.Add("anim", &PooledFX::anim);
}

void PooledFX::Awake() {
    // The `true` takes in inactive children, since the animator's object is inactive while the
    // effect rests.
    if (!anim) anim = GetComponentInChildren<Animator>(true);
}

void PooledFX::ResetPoolable() {
    ToggleAnimator(false);
}

void PooledFX::ToggleAnimator(bool toggle) {
    SwitchAnimator(anim, toggle);
}

void PooledFX::ScaleToLane(const LaneController& lane) {
    transform()->SetLocalScale(Vector3::one * lane.GetLogicalScaleFactor());
}

void PooledFX::Play(AnimatorId state) {
    // Comes first because a resting effect's animator is off and its object inactive.
    ToggleAnimator(true);
    anim->Play(state, 0.0f);
}

void PooledFX::Trigger(AnimatorId trigger) {
    ToggleAnimator(true);
    anim->SetTrigger(trigger);
}

void PooledFX::ReturnAfter(float seconds) {
    CallLater("ReturnToPool", seconds, [this] { ReturnToPool(); });
}

void PooledFX::PlaceAt(Vector3 position, const LaneController& lane) {
    transform()->SetPosition(position);
    ScaleToLane(lane);
}

void PooledFX::AttachTo(Transform& parent) {
    transform()->SetParent(&parent);
    // Set after the parent, since both values are relative to it. The rotation is left alone.
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalScale(Vector3::one);
}

void PooledFX::Detach() {
    // Not to the scene's root, where it would outlive a battle that is quit.
    transform()->SetParent(gameObjectPool->transform());
}

// Must follow `ScaleToLane`, `PlaceAt` or `AttachTo`, which overwrite the scale and would lose the
// flip. A second call undoes the first: 0.8 becomes -0.8, then 0.8 again.
void PooledFX::MirrorIf(bool isMirrored) {
    if (!isMirrored) return;
    const Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({-scale.x, scale.y, scale.z});
}

void PooledFX::SetVisible(const Renderers& renderers, bool isVisible) {
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(isVisible);
}

void PooledFX::ShowOneOf(const Renderers& variants) {
    // All are hidden first because a reused copy may still show the variant of its last run.
    SetVisible(variants, false);
    // Needs at least one variant. The upper bound is the list's size, so it must itself never be
    // drawn.
    variants.at(Random::Range(0, static_cast<int>(variants.size())))->SetEnabled(true);
}

}  // namespace gorath
