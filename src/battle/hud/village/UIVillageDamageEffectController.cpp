/*
 * Carries one pooled damage number from its activation to its return to the pool. Init fills in
 * the text, starts the dissolve, places the marker over the village and picks the tier that sets
 * its motion. From there a chain of tweens scales and moves the transform, while a separate tween
 * fades the canvas group. The end of the chain hides the object and hands it back.
 */
#include "battle/hud/village/UIVillageDamageEffectController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/village/UIDissolveText.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"

namespace gorath {

void UIDamageMarkerBehaviuor::Describe(Fields<UIDamageMarkerBehaviuor>& fields) {
    fields.Add("limit", &UIDamageMarkerBehaviuor::limit);
    fields.Add("particleSystem", &UIDamageMarkerBehaviuor::particleSystem);
    fields.Add("growDuration", &UIDamageMarkerBehaviuor::growDuration);
    fields.Add("growScale", &UIDamageMarkerBehaviuor::growScale);
    fields.Add("growEaseType", &UIDamageMarkerBehaviuor::growEaseType);
    fields.Add("stayDuration", &UIDamageMarkerBehaviuor::stayDuration);
    fields.Add("flyDistance", &UIDamageMarkerBehaviuor::flyDistance);
    fields.Add("flyDuration", &UIDamageMarkerBehaviuor::flyDuration);
    fields.Add("shrinkDuration", &UIDamageMarkerBehaviuor::shrinkDuration);
    fields.Add("shrinkEaseType", &UIDamageMarkerBehaviuor::shrinkEaseType);
}

void UIVillageDamageEffectController::Describe(Fields<UIVillageDamageEffectController>& fields) {
    fields.Base<Poolable>();
    fields.Add("text", &UIVillageDamageEffectController::text);
    fields.Add("imageBackground", &UIVillageDamageEffectController::imageBackground);
    fields.Add("rotations", &UIVillageDamageEffectController::rotations);
    fields.Add("behaviours", &UIVillageDamageEffectController::behaviours);
}
GORATH_REGISTER(UIVillageDamageEffectController);

void UIVillageDamageEffectController::Awake() {
    // Kept because the dissolve writes its gradient into the text's colour, and the object is used
    // again.
    defaultTextColor = text->color;
    textDissolver = text->GetComponent<UIDissolveText>();
    Hide();
}

void UIVillageDamageEffectController::Init(bool localPlayer, int laneID, int damage) {
    // Hide left the object inactive, so it is switched on before the dissolve and the tweens are
    // started on it.
    gameObject()->SetActive(true);
    // An index is drawn from the list, so it needs at least one angle; the default holds a single
    // 0.
    imageBackground->transform()->SetLocalEulerAngles(
        {0, 0, rotations.at(Random::Range(0, int(rotations.size())))});
    text->text = std::to_string(damage);
    // Undoes the colour left by the last use. A dissolver without tiers does not touch the text,
    // and then this is the colour that shows.
    text->color = defaultTextColor;
    textDissolver->DoDissolveEffect(damage);
    PlaceAtVillage(localPlayer, laneID == -1 ? 1 : laneID);
    Animate(TierFor(damage));
}

void UIVillageDamageEffectController::PlaceAtVillage(bool localPlayer, int laneID) {
    const Ref<LaneController> lane = LaneManager::instance()->GetLane(laneID);
    const Ref<Camera> camera = Camera::main();
    // Without a lane, a camera or a point on the HUD the marker stays where it was, and Init
    // animates it all the same.
    if (!lane || !camera) return;
    // The full lane distance is taken with the flag of the opposite side, and the point is then
    // raised by 3 units.
    const Vector3 village = lane->GetLanePosition(lane->maxDistance(), !localPlayer);
    if (const auto point = PointOnHud(village + Vector3::up * 3, *camera))
        transform()->SetPosition(*point);
}

const UIDamageMarkerBehaviuor& UIVillageDamageEffectController::TierFor(int damage) const {
    // Limits ascend, so going backwards meets the highest fitting one first. With limits 0, 5 and
    // 10, a damage of -7 passes over 10 and takes 5; the sign does not matter.
    for (auto tier = behaviours.rbegin(); tier != behaviours.rend(); ++tier) {
        if (tier->limit <= std::abs(damage)) return *tier;
    }
    // A change smaller than every limit gets the first tier. The list must not be empty.
    return behaviours.at(0);
}

void UIVillageDamageEffectController::Animate(const UIDamageMarkerBehaviuor& tier) {
    // Hide switched off the particles of every tier, so only the chosen one's object is woken.
    tier.particleSystem->gameObject()->SetActive(true);
    tier.particleSystem->Play();

    // The growth starts from nothing, whatever scale the last use ended with.
    transform()->SetLocalScale({});
    chain.emplace(this);
    chain->Append(Tween::On(transform(), tier.growDuration)
                      .LocalScale(Vector3::one * tier.growScale)
                      .Eased(tier.growEaseType));
    if (tier.stayDuration > 0) chain->AppendPause(tier.stayDuration);
    // A tier that does not fly stays where it grew, whatever its distance.
    if (tier.flyDuration > 0) {
        // Relative adds the flight to the place the marker was given; otherwise it would head for
        // the fixed local point (0, flyDistance).
        chain->Append(Tween::On(transform(), tier.flyDuration)
                          .LocalPosition({0, tier.flyDistance, 0})
                          .Relative());
    }
    // Going back to the pool comes last, when the particles are cleared and the object is
    // inactive, so the next user finds it idle.
    chain->OnComplete([this] {
        Tween::KillAll(text);
        Hide();
        ReturnToPool();
    });

    // The whole marker fades at the end of its flight; the text's own colour is the dissolver's.
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // A fade left from an earlier use would go on pulling the alpha down after it is reset to 1.
    Tween::KillAll(group);
    group->SetAlpha(1);
    Tween::On(group, tier.shrinkDuration)
        .Alpha(0)
        .Eased(tier.shrinkEaseType)
        .Delay(std::max(0.01f, tier.flyDuration - tier.shrinkDuration));
}

void UIVillageDamageEffectController::Hide() {
    for (const UIDamageMarkerBehaviuor& tier : behaviours) {
        tier.particleSystem->Stop(true);
        // Removes particles already emitted, which stopping alone need not do, so none reappear at
        // the next use.
        tier.particleSystem->Clear(true);
        tier.particleSystem->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

}  // namespace gorath
