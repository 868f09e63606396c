/*
 * Plays the effects of a hand slot on request: twirls for an arrival, an explosion for arrival and
 * spending, and sparks when a card becomes playable. The sprite animations are advanced through
 * ManualUpdate, which the slot calls, while the particle systems are just started and stopped.
 */
#include "battle/hud/hand/UIOrbSlotEffectController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/widgets/UISpriteAnimationController.h"
#include "engine/canvas/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gorath {

void UIOrbSlotEffectController::Describe(Fields<UIOrbSlotEffectController>& fields) {
    fields.Base<Component>();
    fields.Add("transformTwirls", &UIOrbSlotEffectController::transformTwirls);
    fields.Add("imageExplosionCirle", &UIOrbSlotEffectController::imageExplosionCirle);
    fields.Add("twirls", &UIOrbSlotEffectController::twirls);
    fields.Add("explosion", &UIOrbSlotEffectController::explosion);
    fields.Add("particles", &UIOrbSlotEffectController::particles);
    fields.Add("particlesReadyEffect", &UIOrbSlotEffectController::particlesReadyEffect);
}
GORATH_REGISTER(UIOrbSlotEffectController);

void UIOrbSlotEffectController::ManualUpdate() {
    for (const auto& twirl : twirls) twirl->ManualUpdate();
    explosion->ManualUpdate();
}

void UIOrbSlotEffectController::PlayTwirlEffect(float scale) {
    // A random turn of 45 to 134 degrees makes repeated twirls differ.
    transformTwirls->SetLocalEulerAngles({0, 0, float(Random::Range(45, 135))});
    // Depth keeps a scale of 1: a zero there would make the transform singular, and no point could
    // be taken into the twirls' space any more.
    transformTwirls->SetLocalScale({scale, scale, 1});
    for (const auto& twirl : twirls) twirl->Play();
}

float UIOrbSlotEffectController::GetTwirlDuration() const {
    // The first twirl stands for them all. With none the length is 0, and both twirl steps of an
    // arrival fall together with its explosion.
    return twirls.empty() ? 0 : twirls.front()->duration();
}

void UIOrbSlotEffectController::ShowExplosion(float size, bool showParticles) {
    explosion->transform()->SetLocalEulerAngles({0, 0, float(Random::Range(0, 360))});
    explosion->transform()->SetLocalScale({size, size, 1});
    explosion->Play();
    // The slot asks for particles when an orb is spent and leaves them out on arrival.
    if (showParticles) particles->Play();
}

void UIOrbSlotEffectController::ShowReadyEffect() {
    particlesReadyEffect->Play();
}

void UIOrbSlotEffectController::StopReadyEffect() {
    particlesReadyEffect->Stop();
}

void UIOrbSlotEffectController::OnExplosionAnimationEnd(WidgetTween&) {
    // Not every look has a ring, so the reference may be null.
    if (imageExplosionCirle) imageExplosionCirle->SetEnabled(false);
}

}  // namespace gorath
