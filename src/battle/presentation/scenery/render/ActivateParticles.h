#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class ParticleSystem;

/// Lets a clip set off a burst of its object's particles.
class ActivateParticles : public Component {
public:
    static void Describe(Fields<ActivateParticles>& fields);

    void Activate();

private:
    void Awake() override;

    /// The particle system on its object, found when it is made.
    Ref<ParticleSystem> p;
    int particleCount = 0;
};

}  // namespace gorath
