#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// The dust and the flash where the two islands meet.
class IslandImpactFX : public Component {
public:
    static void Describe(Fields<IslandImpactFX>& fields);

    void ShowImpact();
    void ToggleChildren(bool on);

private:
    void Awake() override;
    void Start() override;

    Ref<Animator> anim;
    std::vector<Ref<GameObject>> children;
};

}  // namespace gorath
