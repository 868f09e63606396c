#pragma once

#include <cstdint>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

class PositionTween;
class SpriteWidget;

/// An on and off switch whose knob slides. A tap or a drag the right way turns it; only a turn by
/// the player is announced, never one set by code.
class ToggleSliderModule : public Component {
public:
    static void Describe(Fields<ToggleSliderModule>& fields);

    bool IsOn() const { return _isOn; }
    /// Snaps to the value without a word, and only when it differs.
    void SetIsOn(bool isOn);
    /// Flips, slides the knob, and announces the new state.
    void Toggle();
    /// Snaps when `instant`, and otherwise slides the knob to the present state.
    void SetPosition(bool instant);
    void SetBackgroundSpriteName();

    Event<bool> OnStateChanged;

private:
    void Awake() override;
    void OnEnable() override { SetPosition(true); }

    void OnDragged(Vector2 movement);

    Ref<PositionTween> _tweenPos;
    Ref<SpriteWidget> _background;
    /// Of a slide; the least positive value for one that is instant.
    float _duration = 1.17549435e-38f;
    bool _isOn = false;
    std::int64_t _draggingEndFrame = -1;
};

}  // namespace gorath
