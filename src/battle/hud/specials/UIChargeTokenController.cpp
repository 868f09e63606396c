/*
 * Shows one charge token as lit, empty or in flight between its socket and the stash. Init sets
 * the kind and hides everything; Toggle then decides from the icon's present state whether it
 * shows, whether a star bursts and which way it flies. The icon's enabled flag is thus the record
 * of whether the socket is filled, and it changes in Toggle and at the end of a flight out.
 */
#include "battle/hud/specials/UIChargeTokenController.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {
namespace {

constexpr float flightSeconds = 0.4f;

}  // namespace

void UIChargeTokenController::Describe(Fields<UIChargeTokenController>& fields) {
    fields.Base<Component>();
    fields.Add("imageChargeIcon", &UIChargeTokenController::imageChargeIcon);
    fields.Add("imageStarEffect", &UIChargeTokenController::imageStarEffect);
    fields.Add("spriteManaBoost", &UIChargeTokenController::spriteManaBoost);
    fields.Add("spriteGorathPower", &UIChargeTokenController::spriteGorathPower);
    fields.Add("spriteManaBoostGlow", &UIChargeTokenController::spriteManaBoostGlow);
    fields.Add("spriteGorathPowerGlow", &UIChargeTokenController::spriteGorathPowerGlow);
    fields.Add("spriteManaBoostStarEffect", &UIChargeTokenController::spriteManaBoostStarEffect);
    fields.Add("spriteGorathPowerStarEffect",
               &UIChargeTokenController::spriteGorathPowerStarEffect);
    fields.Add("mpTrail", &UIChargeTokenController::mpTrail);
    fields.Add("gpTrail", &UIChargeTokenController::gpTrail);
    fields.Add("starEffectTransform", &UIChargeTokenController::starEffectTransform);
    fields.Add("trail", &UIChargeTokenController::trail);
}
GORATH_REGISTER(UIChargeTokenController);

void UIChargeTokenController::Init(SpecialOrbType type) {
    specialOrbType = type;
    SetOrbIcon(false);
    imageChargeIcon->SetEnabled(false);
    // Zero scale keeps the star out of sight until ShowStarEffect.
    starEffectTransform->SetLocalScale({});
    trail->SetEnabled(false);
}

// Any kind other than `GorathPower` gets the potion's pictures and trail.
void UIChargeTokenController::SetOrbIcon(bool glow) {
    if (specialOrbType == SpecialOrbType::GorathPower) {
        imageChargeIcon->sprite = glow ? spriteGorathPowerGlow : spriteGorathPower;
        imageStarEffect->sprite = spriteGorathPowerStarEffect;
        trail->colorOverLength = gpTrail;
    } else {
        imageChargeIcon->sprite = glow ? spriteManaBoostGlow : spriteManaBoost;
        imageStarEffect->sprite = spriteManaBoostStarEffect;
        trail->colorOverLength = mpTrail;
    }
}

void UIChargeTokenController::Toggle(bool toggleBool, ChargeTokenAnimationType chargeTokenAnimation,
                                     const Transform* target) {
    // Read before the icon changes, since the burst below marks the step from shown to hidden.
    const bool wasShown = imageChargeIcon->enabled();
    // A token on its way out stays visible although later calls no longer count it: with three
    // charges, token 2 leaves at count 3, and the call with count 2 follows 0.15 seconds later,
    // well before its 0.4 second flight ends.
    const bool isShown = toggleBool ||
                         chargeTokenAnimation == ChargeTokenAnimationType::AnimateOut ||
                         (isAnimatingOut && wasShown);
    imageChargeIcon->SetEnabled(isShown);
    if (wasShown && !isShown) ShowStarEffect();
    if (chargeTokenAnimation == ChargeTokenAnimationType::None) return;

    // Flights are in the token's own space, so that they end in the socket even if the orb moves.
    Vector3 stash = transform()->InverseTransformPoint(target->position());
    stash.z = 0;
    SetOrbIcon(true);
    // The ring plays the add sound as it sends each token in; the token plays none of its own, or
    // every token would be heard twice over.
    if (chargeTokenAnimation == ChargeTokenAnimationType::AnimateIn) {
        FlyFrom(stash);
    } else {
        FlyTo(stash);
    }
    trail->SetEnabled(true);
}

void UIChargeTokenController::FlyFrom(Vector3 stash) {
    const Ref<Transform> icon = imageChargeIcon->transform();
    icon->SetLocalPosition(stash);
    icon->SetLocalScale(Vector3::one * 1.3f);
    // The middle point is the centre of the arc as seen from the token, if it has no turn or scale
    // of its own: a token at (77, 0) sees it at (-77, 0).
    Tween::On(icon, flightSeconds)
        .LocalPath({stash, -transform()->localPosition(), {}})
        .LocalScale(Vector3::one)
        .Eased(Ease::SineOut)
        .OnComplete([this] { SetOrbIcon(false); });
}

void UIChargeTokenController::FlyTo(Vector3 stash) {
    const Ref<Transform> icon = imageChargeIcon->transform();
    // Set before the flight so that Toggle keeps the icon on; when the flight ends the icon goes
    // off, and from then on the flag alone no longer shows it.
    isAnimatingOut = true;
    icon->SetLocalScale(Vector3::one);
    Tween::On(icon, flightSeconds)
        .LocalPath({{}, -transform()->localPosition(), stash})
        .LocalScale(Vector3::one * 3)
        .Eased(Ease::SineIn)
        .OnComplete([this] { imageChargeIcon->SetEnabled(false); });
}

void UIChargeTokenController::ShowStarEffect() {
    const Ref<Transform> star = starEffectTransform;
    Tween::KillAll(star);
    star->SetLocalScale(Vector3::one * 1.7f);
    Tween::On(star, 0.3f).LocalScale({}).Eased(Ease::BackIn);
}

}  // namespace gorath
