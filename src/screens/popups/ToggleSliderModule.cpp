/*
 * Taps and drags on the pointer listener end in Toggle, which flips the state, starts the knob's
 * slide and raises OnStateChanged while the slide may still be running. The background sprite
 * follows later, when the tween's onFinished fires. Code that sets the state takes the instant
 * path through SetPosition, which places knob and background together and raises no event.
 */
#include "screens/popups/ToggleSliderModule.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"

namespace gorath {

namespace {

constexpr const char* onSprite = "backdrop_btn_settings_toggle_on";
constexpr const char* offSprite = "backdrop_btn_settings_toggle";

}  // namespace

void ToggleSliderModule::Describe(Fields<ToggleSliderModule>& fields) {
    fields.Base<Component>();
    fields.Add("_tweenPos", &ToggleSliderModule::_tweenPos);
    fields.Add("_background", &ToggleSliderModule::_background);
    fields.Add("_duration", &ToggleSliderModule::_duration);
    fields.Add("_isOn", &ToggleSliderModule::_isOn);
}
GORATH_REGISTER(ToggleSliderModule);

void ToggleSliderModule::Awake() {
    _tweenPos->onFinished.Connect(this, &ToggleSliderModule::SetBackgroundSpriteName);
    _tweenPos->duration = _duration;
    const Ref<PointerListener> pointer = PointerListener::Of(*gameObject());
    pointer->onDrag.Connect(this, &ToggleSliderModule::OnDragged);
    pointer->onDragEnd.Connect(this, [this] { _draggingEndFrame = Time::frameCount(); });
    pointer->onClick.Connect(this, [this](GameObject*) {
        // The release that ends a drag is no tap.
        if (_draggingEndFrame != Time::frameCount()) Toggle();
    });
}

void ToggleSliderModule::OnDragged(Vector2 movement) {
    // Movement counts only towards the other side: when off, x = 5 turns it on, and further
    // movement to the right then changes nothing, so one swipe does not flip it repeatedly.
    if ((!_isOn && movement.x > 0) || (_isOn && movement.x < 0)) Toggle();
}

void ToggleSliderModule::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    SetPosition(true);
}

void ToggleSliderModule::Toggle() {
    _isOn = !_isOn;
    _tweenPos->Play(_isOn);
    OnStateChanged(_isOn);
}

void ToggleSliderModule::SetPosition(bool instant) {
    if (!instant) return _tweenPos->Play(_isOn);
    // A slide still under way is stopped first, or it would move the knob off the sampled end.
    _tweenPos->SetEnabled(false);
    _tweenPos->Sample(_isOn ? 1 : 0);
    SetBackgroundSpriteName();
}

void ToggleSliderModule::SetBackgroundSpriteName() {
    _background->SetSpriteName(_isOn ? onSprite : offSprite);
}

}  // namespace gorath
