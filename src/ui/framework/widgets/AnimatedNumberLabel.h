#pragma once

#include "engine/scene/Component.h"
#include "foundation/flow/Delay.h"

namespace gorath {

class Label;

/// Counts the number on the label beside it up or down. Whatever replaces a running count drops its
/// callback.
class AnimatedNumberLabel : public Component {
public:
    static void Describe(Fields<AnimatedNumberLabel>& fields);

    void SetLabel(int value);
    /// From the number that is shown.
    StopFunction SetLabelAnimated(int to, Action<> callback = {},
                                  Action<float> progressAction = {});
    /// A `durationT` of 0 means `duration`.
    StopFunction SetLabelAnimated(int from, int to, Action<> callback = {},
                                  Action<float> progressAction = {}, float durationT = 0);

    float duration = 0;
    /// A count over a smaller difference than this takes that much less time.
    float clampDurationAt = 1;
    /// The last number shown.
    int Value = 0;

private:
    void ShowValue(int value);

    /// The label beside it, found when it is made or first needed.
    Ref<Label> label;
    /// Stops the running count.
    StopFunction CoroutineStopper;
};

}  // namespace gorath
