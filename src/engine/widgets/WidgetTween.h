#pragma once

#include "base/Event.h"
#include "base/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace gorath {

GORATH_NAMED_ENUM(TweenStyle, Once, Loop, PingPong);

/// A motion between two authored values that stays on its object, to be played either way or
/// sampled by code. It runs while it is enabled and disables itself at its end.
class WidgetTween : public Component {
public:
    static void Describe(Fields<WidgetTween>& fields);

    /// These carry on from the present factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    /// From 0 at the start to 1 at the end, before easing.
    float factor() const { return progress; }
    /// Moves to a factor and shows it at once. It neither starts nor stops the tween.
    void Sample(float factor);
    void ResetToBeginning();

    float duration = 1;
    /// Before each play.
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    /// Replaces `ease` when it has keys.
    Curve curve;
    bool ignoreTimeScale = true;

    /// After a play has reached either end and the tween has been disabled.
    Event<> onFinished;

protected:
    /// `eased` may overshoot 0..1.
    virtual void Apply(float eased) = 0;

private:
    void OnEnable() override { waited = 0; }
    void Start() override { Sample(progress); }
    void Update() override;

    float progress = 0;
    float direction = 1;
    float waited = 0;
};

}  // namespace gorath
