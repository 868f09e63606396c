/*
 * Fades in a group of animated flames when triggered. Start pairs each animator with the sprite on
 * its object and switches the animators off; Activate then walks both lists by the same index.
 */
#include "battle/presentation/scenery/islands/damage/IslandFireVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"

namespace gorath {

GORATH_REGISTER(IslandFireVisual);

void IslandFireVisual::Describe(Fields<IslandFireVisual>& fields) {
    fields.Base<GenericEnvironmentVisual>();
    fields.Add("anims", &IslandFireVisual::anims);
    fields.Add("particles", &IslandFireVisual::particles);
}

void IslandFireVisual::Start() {
    spriteRenderers.clear();
    for (Animator* fire : anims) spriteRenderers.push_back(fire->GetComponent<SpriteRenderer>());
    Deactivate();
}

void IslandFireVisual::Activate() {
    if (!TriggerOnce()) return;
    for (std::size_t i = 0; i < anims.size(); ++i) {
        Animator* fire = anims[i];
        // Start must have filled this list, since `at` throws while it is still empty.
        const Ref<SpriteRenderer> flame = spriteRenderers.at(i);
        // Made transparent before the animator is switched on, so the flame does not show at full
        // strength before the tween raises its alpha from 0 to 1.
        flame->color = Color::white.WithAlpha(0);
        SwitchAnimator(fire, true);
        Tween::On(flame, Random::Range(0.7f, 1.2f)).Tint(Color::white);
        fire->Play("VillageFire", Random::Value());
    }
}

void IslandFireVisual::Deactivate() {
    for (Animator* fire : anims) SwitchAnimator(fire, false);
}

}  // namespace gorath
