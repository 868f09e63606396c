#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class ParticleSystem;
class Transform;
class UISpriteAnimationController;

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

private:
    Ref<Transform> transformTwirls;
    std::vector<Ref<UISpriteAnimationController>> twirls;
    Ref<UISpriteAnimationController> explosion;
    Ref<ParticleSystem> particles;
    Ref<ParticleSystem> particlesReadyEffect;
};

}  // namespace gorath
