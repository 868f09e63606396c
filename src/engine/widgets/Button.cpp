/*
 * Maps pointer events to one of four states and shows that state on a face widget by tint, scale
 * and sprite. The handlers only record hovering and pressing; FollowPointer derives the state from
 * the two flags and passes it to SetState. SetState changes the sprite at once and starts a
 * transition, which Update carries on from `transitionStart` to the emphasis of the current state.
 * A `transition` of 1 means that nothing is left to animate.
 */
#include "engine/widgets/Button.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"

namespace gorath {

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Component>();
    fields.Add("onClick", &Button::calls);
    fields.Add("face", &Button::face);
    fields.Add("hoverTint", &Button::hoverTint);
    fields.Add("pressedTint", &Button::pressedTint);
    fields.Add("disabledTint", &Button::disabledTint);
    fields.Add("hoverScale", &Button::hoverScale);
    fields.Add("pressedScale", &Button::pressedScale);
    fields.Add("transitionSeconds", &Button::transitionSeconds);
    fields.Add("normalSprite", &Button::normalSprite);
    fields.Add("hoverSprite", &Button::hoverSprite);
    fields.Add("pressedSprite", &Button::pressedSprite);
    fields.Add("disabledSprite", &Button::disabledSprite);
}
GORATH_REGISTER(Button);

void Button::SetState(ButtonState state, bool instant) {
    // Repeating a state must not restart its transition, but an instant call still goes through,
    // to finish one that is under way.
    if (state == currentState && !instant) return;
    currentState = state;
    if (!FindFace()) return;
    ShowSprite();
    // Starting from what is shown now, not from the previous state's emphasis, avoids a jump when
    // a transition is interrupted.
    transitionStart = face->emphasis;
    // A disabled button gets no Updates to finish the transition, and a duration of zero must
    // never reach the division there.
    transition = instant || !isActiveAndEnabled() || transitionSeconds <= 0 ? 1 : 0;
    if (transition == 1) face->emphasis = EmphasisOfState();
}

void Button::SetInteractable(bool interactable) {
    TouchArea::Of(*gameObject())->SetEnabled(interactable);
    // Enabling a button that is already enabled leaves its hover or press alone.
    if (interactable != isInteractable()) {
        SetState(interactable ? ButtonState::Normal : ButtonState::Disabled);
    }
}

void Button::SetNormalSprite(std::string name) {
    normalSprite = std::move(name);
    ShowSprite();
}

void Button::Awake() {
    TouchArea::Of(*gameObject());
}

void Button::OnDisable() {
    // A press or hover from before must not show up again once the button is re-enabled.
    isHovered = isPressed = false;
    SetState(isInteractable() ? ButtonState::Normal : ButtonState::Disabled, true);
}

void Button::Update() {
    if (transition == 1 || !face) return;
    // At 0.08 seconds, a frame of 0.016 adds 0.2, so the change takes five frames.
    transition = Math::MoveTowards(transition, 1, Time::unscaledDeltaTime() / transitionSeconds);
    const Emphasis end = EmphasisOfState();
    face->emphasis = {Color::Lerp(transitionStart.tint, end.tint, transition),
                      Math::Lerp(transitionStart.scale, end.scale, transition)};
}

void Button::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    FollowPointer();
}

void Button::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    FollowPointer();
}

void Button::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    FollowPointer();
}

void Button::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    FollowPointer();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    for (const OperationCall& call : calls) call();
    onClick();
}

void Button::FollowPointer() {
    if (!isInteractable()) return;
    // A press dragged off the button shows Normal, and Pressed again if it returns while still
    // held.
    SetState(!isHovered  ? ButtonState::Normal
             : isPressed ? ButtonState::Pressed
                         : ButtonState::Hover);
}

Widget* Button::FindFace() {
    if (!face) face = GetComponentInChildren<Widget>(true);
    return face;
}

Emphasis Button::EmphasisOfState() const {
    // The index is the state's value, so this order has to match ButtonState, as does the one in
    // ShowSprite.
    const Emphasis byState[] = {
        {}, {hoverTint, hoverScale}, {pressedTint, pressedScale}, {disabledTint, 1}};
    return byState[static_cast<int>(currentState)];
}

void Button::ShowSprite() {
    auto* picture = dynamic_cast<SpriteWidget*>(FindFace());
    if (!picture) return;
    const std::string* byState[] = {&normalSprite, &hoverSprite, &pressedSprite, &disabledSprite};
    const std::string& wanted = *byState[static_cast<int>(currentState)];
    // The face's own sprite is taken over only when it first has to give way to another.
    if (normalSprite.empty() && !wanted.empty()) normalSprite = picture->spriteName();
    if (const std::string& name = wanted.empty() ? normalSprite : wanted; !name.empty()) {
        picture->SetSpriteName(name);
    }
}

}  // namespace gorath
