/*
 * Plays the recharge effect of an orb socket over a given cooldown. OrbWasCast puts the graphics
 * back to their unseen start, then runs the material fades, the rising twirl and the timed
 * crackles side by side. They share animDuration, so it is set before they start. Awake has to
 * read the twirl's laid-out position before it moves the smoke away, as that is where later twirls
 * end.
 */
#include "battle/hud/hand/OrbSocketAnimationController.h"

#include <utility>

#include "base/math/Color.h"
#include "base/reflect/Fields.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"

namespace gorath {
namespace {

constexpr Vector2 twirlingStartPosition{0, -200};
constexpr Color unseen{1, 1, 1, 0};

}  // namespace

void OrbSocketAnimationController::Describe(Fields<OrbSocketAnimationController>& fields) {
    fields.Base<Component>();
    fields.Operation("OrbWasCast", &OrbSocketAnimationController::OrbWasCast);
    fields.Add("embers", &OrbSocketAnimationController::embers);
    fields.Add("risingBlueSmoke", &OrbSocketAnimationController::risingBlueSmoke);
    fields.Add("twirlingSmokeBack", &OrbSocketAnimationController::twirlingSmokeBack);
    fields.Add("twirlingSmokeFront", &OrbSocketAnimationController::twirlingSmokeFront);
    fields.Add("crackle1", &OrbSocketAnimationController::crackle1);
    fields.Add("crackle2", &OrbSocketAnimationController::crackle2);
    fields.Add("animDuration", &OrbSocketAnimationController::animDuration);
    fields.Add("alphaCurve", &OrbSocketAnimationController::alphaCurve);
    fields.Add("flashCurve", &OrbSocketAnimationController::flashCurve);
}
GORATH_REGISTER(OrbSocketAnimationController);

void OrbSocketAnimationController::Awake() {
    // Taken from the back smoke alone; the front smoke ends at the same point.
    twirlingEndPosition = twirlingSmokeBack->layoutRect()->anchoredPosition();
    for (const auto& smoke : {twirlingSmokeBack, twirlingSmokeFront})
        smoke->layoutRect()->SetAnchoredPosition(twirlingStartPosition);
}

void OrbSocketAnimationController::Start() {
    // Has to run before the first cast. Afterwards it would shrink a socket that OrbWasCast has
    // already grown and, with firstRun spent, would not grow again.
    transform()->SetLocalScale(Vector3::one * 0.001f);
}

void OrbSocketAnimationController::OrbWasCast(float cooldownTime) {
    if (std::exchange(firstRun, false)) transform()->SetLocalScale(Vector3::one);
    animDuration = cooldownTime;

    // With a cooldown of 5 s, the blue smoke and the embers fade in over 2.75 s, and the twirls
    // over 5 s while they rise for 7.5 s.
    FadeIn(*risingBlueSmoke, 0.35f, 0.55f * animDuration);
    embers->material->SetFloat("_Alpha", 0);
    Tween::On(embers->material, 0.55f * animDuration).Float("_Alpha", 0.5f).Eased(alphaCurve);
    StartTask(Crackle());
    for (const auto& smoke : {twirlingSmokeBack, twirlingSmokeFront}) {
        smoke->layoutRect()->SetAnchoredPosition(twirlingStartPosition);
        Tween::On(smoke->layoutRect(), 1.5f * animDuration)
            .AnchoredPosition(twirlingEndPosition)
            .Eased(Ease::CubicOut);
        FadeIn(*smoke, 0.5f, animDuration);
    }
}

void OrbSocketAnimationController::FadeIn(Graphic& smoke, float alpha, float seconds) const {
    smoke.material->SetColor("_TintColor", unseen);
    Tween::On(smoke.material, seconds)
        .Tint("_TintColor", {0.5f, 0.5f, 0.5f, alpha})
        .Eased(alphaCurve);
}

// For an animDuration of 5 the flashes start at 1, 4, 4.5 and 4.75 s, the last three bunched in
// the final second of the cooldown.
Task OrbSocketAnimationController::Crackle() {
    crackle1->color = crackle2->color = unseen;
    co_await Seconds(1);
    Flash(*crackle2);
    co_await Seconds(animDuration - 2);
    Flash(*crackle1);
    co_await Seconds(0.5f);
    Flash(*crackle2);
    co_await Seconds(0.25f);
    Flash(*crackle1);
}

void OrbSocketAnimationController::Flash(Image& crackle) const {
    // A flash takes 0.15 s in all, less than the shortest gap of 0.25 s between two flashes in
    // Crackle.
    TweenChain(&crackle)
        .Append(Tween::On(&crackle, 0.1f).Tint(Color::white).Eased(flashCurve))
        .Append(Tween::On(&crackle, 0.05f).Tint(unseen).Eased(flashCurve));
}

}  // namespace gorath
