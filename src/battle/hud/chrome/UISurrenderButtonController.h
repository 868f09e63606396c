#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Image;

/// The white flag. A click or the back key asks whether to give up.
class UISurrenderButtonController : public Component, public PressHandler {
public:
    static void Describe(Fields<UISurrenderButtonController>& fields);

    void AnimateIn();
    void AnimateOut();

    /// Its dialog is open.
    bool isClicked = false;

private:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OpenDialog();

    Ref<GameObject> DebugWinButton;
    Ref<Image> image;

    Vector2 defaultPosition;
    bool isActive = false;
};

}  // namespace gorath
