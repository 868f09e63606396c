#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// Keeps a list of the running animators, for a developer to look at.
class CountActiveAnimatorsInScene : public Component {
public:
    static void Describe(Fields<CountActiveAnimatorsInScene>& fields);

    std::vector<Ref<Animator>> animators;

private:
    void Start() override;

    float refreshRate = 1;
};

}  // namespace gorath
