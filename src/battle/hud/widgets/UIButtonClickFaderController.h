#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Image;

/// Darkens the image on its object while it is pressed.
class UIButtonClickFaderController : public Component, public PressHandler {
private:
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Image> image;
    Color defaultColor;
};

}  // namespace gorath
