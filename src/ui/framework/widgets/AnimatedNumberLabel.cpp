/*
 * Runs a label's number from one value to another over time. The longer counting overload stops
 * the count under way, works out how long the new one lasts and hands a step and a finish function
 * to a delay. Both show their number through `ShowValue`, which also keeps it in `Value`, where a
 * count without a `from` begins.
 */
#include "ui/framework/widgets/AnimatedNumberLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

void AnimatedNumberLabel::Describe(Fields<AnimatedNumberLabel>& fields) {
    fields.Base<Component>();
    fields.Add("duration", &AnimatedNumberLabel::duration);
    fields.Add("clampDurationAt", &AnimatedNumberLabel::clampDurationAt);
}
GORATH_REGISTER(AnimatedNumberLabel);

void AnimatedNumberLabel::SetLabel(int value) {
    SafeInvoke(CoroutineStopper, false);
    ShowValue(value);
}

StopFunction AnimatedNumberLabel::SetLabelAnimated(int to, Action<> callback,
                                                   Action<float> progressAction) {
    return SetLabelAnimated(Value, to, callback, progressAction);
}

StopFunction AnimatedNumberLabel::SetLabelAnimated(int from, int to, Action<> callback,
                                                   Action<float> progressAction, float durationT) {
    SafeInvoke(CoroutineStopper, false);
    // In double, since the difference of two far-apart ints can overflow an int.
    const double difference = static_cast<double>(to) - from;
    // With a clamp of 10, a difference of 5 takes half the time and one of 40 the full time. A
    // clamp of 0 skips the division.
    const double share =
        clampDurationAt == 0 ? 1 : std::min(1.0, std::abs(difference) / clampDurationAt);
    const float seconds = (durationT > 0 ? durationT : duration) * static_cast<float>(share);

    const auto step = [=, this](float progress) {
        ShowValue(static_cast<int>(from + difference * progress));
        SafeInvoke(progressAction, progress);
    };
    const auto finish = [=, self = Ref(this)] {
        // The cast in the step drops fractions, so the end shows `to` itself.
        if (self) self->ShowValue(to);
        SafeInvoke(callback);
    };
    const StopFunction stop = ExtensionMethods::Delay(this, seconds, finish, step);
    // A count of no length is over by now, and its callback may have started the next.
    if (seconds > 0) CoroutineStopper = stop;
    return stop;
}

void AnimatedNumberLabel::ShowValue(int value) {
    Value = value;
    if (!label) label = GetComponent<Label>();
    label->text = std::to_string(value);
}

}  // namespace gorath
