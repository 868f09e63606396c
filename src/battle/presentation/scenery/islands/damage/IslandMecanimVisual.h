#pragma once

#include <string>

#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class Animator;

/// An animated piece that shows for a while, each time it is activated.
class IslandMecanimVisual : public GenericEnvironmentVisual {
public:
    static void Describe(Fields<IslandMecanimVisual>& fields);

    void Activate() override;
    void Deactivate() override;

private:
    void Awake() override;
    void Start() override { Deactivate(); }
    void ToggleAnimator(bool on);
    void WaitAndDeactivate(float delay);

    std::string stateToPlay = "impact";
    float length = 1;
    Ref<Animator> anim;
};

}  // namespace gorath
