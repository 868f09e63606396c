#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class ParticleSystem;
class Transform;
class UISpriteAnimationController;
class WidgetTween;

/// The twirls, the explosion and the sparks of a hand slot.
class UIOrbSlotEffectController : public Component {
public:
    static void Describe(Fields<UIOrbSlotEffectController>& fields);

    void ManualUpdate();
    void PlayTwirlEffect(float scale);
    float GetTwirlDuration() const;
    void ShowExplosion(float size, bool showParticles);
    void ShowReadyEffect();
    void StopReadyEffect();
    /// For a tween of the explosion's ring: the ring goes when it has played.
    void OnExplosionAnimationEnd(WidgetTween& tween);

private:
    Ref<Transform> transformTwirls;
    /// The ring of the explosion, where the slot's look has one.
    Ref<Image> imageExplosionCirle;
    std::vector<Ref<UISpriteAnimationController>> twirls;
    Ref<UISpriteAnimationController> explosion;
    Ref<ParticleSystem> particles;
    Ref<ParticleSystem> particlesReadyEffect;
};

}  // namespace gorath
