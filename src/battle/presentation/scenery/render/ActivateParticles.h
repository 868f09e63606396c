#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Lets a clip set off a burst of its object's particles.
class ActivateParticles : public Component {
public:
    static void Describe(Fields<ActivateParticles>& fields);

    void Activate();

private:
    int particleCount = 0;
};

}  // namespace gorath
