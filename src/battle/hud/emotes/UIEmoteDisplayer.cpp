/*
 * Pops up a speech bubble with a picture or text, bounces it, and shrinks it away after a while.
 * Both display methods fill in their content and then go through Show, which clears what is left
 * of the previous emote before it starts the tweens and the timed hiding. Reset is the common
 * resting state: scale zero and the object inactive.
 */
#include "battle/hud/emotes/UIEmoteDisplayer.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"

namespace gorath {

void UIEmoteDisplayer::Describe(Fields<UIEmoteDisplayer>& fields) {
    fields.Base<Component>();
    fields.Add("displayDuration", &UIEmoteDisplayer::displayDuration);
    fields.Add("image", &UIEmoteDisplayer::image);
    fields.Add("smileyParent", &UIEmoteDisplayer::smileyParent);
    fields.Add("label", &UIEmoteDisplayer::label);
    fields.Add("textParent", &UIEmoteDisplayer::textParent);
    fields.Add("bounceTarget", &UIEmoteDisplayer::bounceTarget);
    fields.Add("easeIn", &UIEmoteDisplayer::easeIn);
    fields.Add("easeOut", &UIEmoteDisplayer::easeOut);
    fields.Add("tweenInDuration", &UIEmoteDisplayer::tweenInDuration);
    fields.Add("tweenOutDuration", &UIEmoteDisplayer::tweenOutDuration);
}
GORATH_REGISTER(UIEmoteDisplayer);

void UIEmoteDisplayer::Awake() {
    rt = transform();
    // The eases are copied into the lambdas here, so a later change to the fields has no effect.
    cfgIn = TweenConfig<Transform>(
        [ease = easeIn](auto& tween) { tween.LocalScale(Vector3::one).Eased(ease); });
    cfgOut = TweenConfig<Transform>(
        [ease = easeOut](auto& tween) { tween.LocalScale(Vector3::zero).Eased(ease); });
    Reset();
}

void UIEmoteDisplayer::Reset() {
    Tween::KillAll(this);
    Tween::KillAll(rt);
    rt->SetLocalScale({});
    // A bounce cut short would leave the next bubble swollen.
    bounceTarget->SetLocalScale(Vector3::one);
    gameObject()->SetActive(false);
}

void UIEmoteDisplayer::DisplaySmiley(std::shared_ptr<Sprite> sprite) {
    image->sprite = std::move(sprite);
    Show(true);
}

void UIEmoteDisplayer::DisplayText(const std::string& text) {
    label->text = text;
    Show(false);
}

void UIEmoteDisplayer::Show(bool isSmiley) {
    // Reset switches the object off, so it has to come before the activation below.
    Reset();
    smileyParent->SetActive(isSmiley);
    textParent->SetActive(!isSmiley);
    gameObject()->SetActive(true);
    TweenChain(this)
        .Append(cfgIn.Run(rt, tweenInDuration))
        .Append(Tween::On(bounceTarget, 0.2f).LocalScale(Vector3::one * 1.3f))
        .Append(Tween::On(bounceTarget, 0.2f).LocalScale(Vector3::one).Eased(Ease::BackOut));
    StartTask(HideLater());
}

Task UIEmoteDisplayer::HideLater() {
    co_await Seconds(displayDuration);
    cfgOut.Run(rt, tweenOutDuration);
    // Waits out the shrink, because Reset deactivates the object at once. With the default times
    // the shrink starts at 2 s, after 0.6 s of pop and bounce, and the bubble is gone at 2.4 s.
    co_await Seconds(tweenOutDuration);
    Reset();
}

}  // namespace gorath
