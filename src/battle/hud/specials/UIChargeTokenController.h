#pragma once

#include <memory>

#include "base/math/Gradient.h"
#include "base/math/Vector3.h"
#include "battle/hud/specials/SpecialOrbType.h"
#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Sprite;
class TrailRenderer;
class Transform;

/// One socket in the arc round a special orb, and the charge that may sit in it.
class UIChargeTokenController : public Component {
public:
    static void Describe(Fields<UIChargeTokenController>& fields);

    void Init(SpecialOrbType type);
    /// `target` is where an animated charge flies from or to.
    void Toggle(bool toggleBool, ChargeTokenAnimationType chargeTokenAnimation,
                const Transform* target);
    void ShowStarEffect();
    void SetOrbIcon(bool glow);

private:
    void FlyFrom(Vector3 stash);
    void FlyTo(Vector3 stash);

    Ref<Image> imageChargeIcon;
    Ref<Image> imageStarEffect;
    std::shared_ptr<Sprite> spriteManaBoost;
    std::shared_ptr<Sprite> spriteGorathPower;
    std::shared_ptr<Sprite> spriteManaBoostGlow;
    std::shared_ptr<Sprite> spriteGorathPowerGlow;
    std::shared_ptr<Sprite> spriteManaBoostStarEffect;
    std::shared_ptr<Sprite> spriteGorathPowerStarEffect;
    // The trails of the two kinds. A trail here is drawn in the colours along its length, so a kind
    // gives those rather than a material of its own.
    Gradient mpTrail;
    Gradient gpTrail;
    Ref<Transform> starEffectTransform;
    Ref<TrailRenderer> trail;

    SpecialOrbType specialOrbType = SpecialOrbType::None;
    bool isAnimatingOut = false;
};

}  // namespace gorath
