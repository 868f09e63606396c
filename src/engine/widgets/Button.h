#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/OperationCall.h"
#include "engine/ui/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace gorath {

GORATH_NAMED_ENUM(ButtonState, Normal, Hover, Pressed, Disabled);

/// Something to press: it darkens and gives way under the pointer, and reports clicks.
class Button : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Fields<Button>& fields);

    ButtonState state() const { return currentState; }
    /// Only this leads out of `Disabled`, in which the pointer has no effect.
    void SetState(ButtonState state, bool instant = false);

    bool isInteractable() const { return currentState != ButtonState::Disabled; }
    /// Switches the state and the touch area together.
    void SetInteractable(bool interactable);

    /// Changes the face's sprite for `Normal`, and for every state that has none of its own.
    void SetNormalSprite(std::string name);

    Event<> onClick;

    /// The widget that shows the state, with all below it. By default the object's first.
    Ref<Widget> face;
    Color hoverTint = Color::white;
    Color pressedTint{0.85f, 0.85f, 0.85f};
    Color disabledTint{0.6f, 0.6f, 0.6f};
    float hoverScale = 1;
    float pressedScale = 0.94f;
    float transitionSeconds = 0.08f;
    /// Names in the face's atlas. Empty keeps the normal sprite.
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void FollowPointer();
    Widget* FindFace();
    Emphasis EmphasisOfState() const;
    void ShowSprite();

    /// Bound in content; they run before `onClick`.
    std::vector<OperationCall> calls;
    std::string normalSprite;
    ButtonState currentState = ButtonState::Normal;
    Emphasis transitionStart;
    float transition = 1;
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace gorath
