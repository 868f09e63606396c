#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// Works the animator of an orb whose motion is made of clips.
class OrbAnimationController : public Component {
public:
    static void Describe(Fields<OrbAnimationController>& fields);

    void SetActive(bool toggle);
    void CastOrb();
    void SpawnOrb();
    /// The clips carry the orb's look, so there is no icon to set.
    void SetIcon(int ID);

private:
    void Awake() override;

    bool orbIsActive = false;
    Ref<Animator> animator;
};

}  // namespace gorath
