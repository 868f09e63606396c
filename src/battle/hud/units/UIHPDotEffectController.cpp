/*
 * Plays one short burst where a health dot stands, then gives itself back to its pool. The
 * borrower calls Init once for each use and need not keep hold of the burst, because the end of
 * the tween chain returns it.
 */
#include "battle/hud/units/UIHPDotEffectController.h"

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "battle/hud/units/UIHPDotController.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"

namespace gorath {

void UIHPDotEffectController::Describe(Fields<UIHPDotEffectController>& fields) {
    fields.Base<Poolable>();
    fields.Add("redSprite", &UIHPDotEffectController::redSprite);
    fields.Add("greenSprite", &UIHPDotEffectController::greenSprite);
    fields.Add("image", &UIHPDotEffectController::image);
}
GORATH_REGISTER(UIHPDotEffectController);

void UIHPDotEffectController::Awake() {
    if (!image) image = GetComponent<Image>();
    if (image) image->SetNativeSize();
}

// The engine's tweens play once, so each burst is given its chain afresh; the steps are the same
// every time.
void UIHPDotEffectController::Init(const UIHPDotController& target, bool isRed) {
    image->sprite = isRed ? redSprite : greenSprite;
    image->SetNativeSize();
    // Copied once and not followed: a lost dot goes back to its own pool right after this call.
    transform()->SetPosition(target.transform()->position());
    const auto angle = float(Random::Range(0, 360));
    transform()->SetLocalEulerAngles({0, 0, angle});

    // From a start angle of 90, the burst swells to 1.1 while turning to 115 in 0.08 seconds, then
    // shrinks to nothing while turning to 140 in 0.15, so it is back in the pool after about 0.23
    // seconds.
    TweenChain(this)
        .Append(Tween::On(transform(), 0.08f)
                    .LocalScale(Vector3::one * 1.1f)
                    .LocalRotation(Quaternion::Euler({0, 0, angle + 25})))
        .Append(Tween::On(transform(), 0.15f)
                    .LocalScale({})
                    .LocalRotation(Quaternion::Euler({0, 0, angle + 50})))
        .OnComplete([this] { ReturnToPool(); });
}

}  // namespace gorath
