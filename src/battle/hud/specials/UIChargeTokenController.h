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

/// How the tokens of one kind look.
struct ChargeTokenLook {
    static void Describe(Fields<ChargeTokenLook>& fields);

    std::shared_ptr<Sprite> plain;
    std::shared_ptr<Sprite> glowing;
    std::shared_ptr<Sprite> star;
    Gradient trail;
};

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
    Ref<TrailRenderer> trail;
    ChargeTokenLook manaPotion;
    ChargeTokenLook gorathPower;

    SpecialOrbType specialOrbType = SpecialOrbType::None;
    bool isAnimatingOut = false;
};

}  // namespace gorath
