#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class UnitController;

/// The blast at a lane's end when a unit gets through to the village, sized by the damage.
class LaneImpactFXController : public Component {
public:
    static void Describe(Fields<LaneImpactFXController>& fields);

    /// Null stands for one of the explosions that end a match.
    void Activate(UnitController* requester);
    /// Null is ignored.
    static void ToggleAnimator(Animator* target, bool on);
    /// Switches all four blasts off.
    void DelayedStart();

private:
    void Start() override;

    /// Null for a damage that has no blast.
    Ref<Animator> ChooseAnimator(const UnitController* requester) const;

    Ref<Animator> smallAnim;
    Ref<Animator> normalAnim;
    Ref<Animator> largeAnim;
    Ref<Animator> specialAnim;
    float animDuration = 2.2f;
};

}  // namespace gorath
