#pragma once

#include <memory>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class AnimationClip;
class Animator;
class GorathAnimationController;

/// What shows beside a hero who uses its power: by default an animator that plays for a while.
class GorathPowerFXController : public Component {
public:
    static void Describe(Fields<GorathPowerFXController>& fields);

    struct PlacementInfo {
        static void Describe(Fields<PlacementInfo>& fields);

        Vector3 position;
        Vector3 remotePosition;
        Vector3 scale = Vector3::one;
        Vector3 remoteScale = Vector3::one;
    };

    void Init(GorathAnimationController& controller);
    virtual void Show();
    virtual void Stop();
    /// Flashes the hero; for the effect's clip to call.
    void Flash();

protected:
    void Start() override;

    Ref<Animator> anim;
    float duration = 0;
    Ref<GorathAnimationController> animationController;

private:
    /// Gives the duration, when it is set.
    std::shared_ptr<AnimationClip> clip;
    Color flashColor = Color::white;
    Curve flashCurve;
    bool useCustomPlacementInfo = false;
    PlacementInfo customPlacement;
};

}  // namespace gorath
