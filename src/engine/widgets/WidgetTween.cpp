/*
 * Moves a progress between 0 and 1 over time and hands the eased value to `Apply`. `Play` sets the
 * direction and enables the component; `Update` then advances it until the style wraps it, turns
 * it round or ends it.
 */
#include "engine/widgets/WidgetTween.h"

#include <algorithm>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"

namespace gorath {

void WidgetTween::Describe(Fields<WidgetTween>& fields) {
    fields.Base<Component>();
    fields.Add("duration", &WidgetTween::duration);
    fields.Add("delay", &WidgetTween::delay);
    fields.Add("style", &WidgetTween::style);
    fields.Add("ease", &WidgetTween::ease);
    fields.Add("curve", &WidgetTween::curve);
    fields.Add("ignoreTimeScale", &WidgetTween::ignoreTimeScale);
    fields.Operation("PlayForward", &WidgetTween::PlayForward);
    fields.Operation("PlayReverse", &WidgetTween::PlayReverse);
}

void WidgetTween::Play(bool forward) {
    direction = forward ? 1 : -1;
    SetEnabled(true);
    // Goes on from the present progress, so reversing at 0.3 runs back from there.
    Sample(progress);
}

void WidgetTween::Sample(float factor) {
    progress = Math::Clamp01(factor);
    Apply(curve.keys.empty() ? Eased(ease, progress) : curve.Evaluate(progress));
}

void WidgetTween::ResetToBeginning() {
    waited = 0;
    Sample(0);
}

void WidgetTween::Update() {
    float seconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (waited < delay) {
        waited += seconds;
        if (waited < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.4 waited and a step of 0.2,
        // 0.1 goes into the motion.
        seconds = waited - delay;
    }
    // Without a duration one step covers the whole way.
    const float next = progress + direction * (duration > 0 ? seconds / duration : 1);
    if (direction > 0 ? next < 1 : next > 0) return Sample(next);

    switch (style) {
        case TweenStyle::Loop: return Sample(Math::Repeat(next, 1));
        case TweenStyle::PingPong: direction = -direction; return Sample(Math::PingPong(next, 1));
        case TweenStyle::Once:
            Sample(next);
            // Disabled before the event, so that a listener can call `Play` and have it stay
            // enabled.
            SetEnabled(false);
            return onFinished();
    }
}

}  // namespace gorath
