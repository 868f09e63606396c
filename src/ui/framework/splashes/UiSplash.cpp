/*
 * Plays a list of tweens by sampling them itself, from 0 at the start to 1 at the end, one after
 * another or all together. `Queue` drops the old play and lines up one step per tween, and the
 * play methods then run those steps. Each step sets out from the factor its tween has at that
 * moment, so a new play can take over from an unfinished one without a jump.
 */
#include "ui/framework/splashes/UiSplash.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRect.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/fitting/ResizeToParrent.h"

namespace gorath {

namespace {

/// Where a backward play stops.
constexpr float nearlyAtStart = 0.01f;

}  // namespace

void UiSplash::Describe(Fields<UiSplash>& fields) {
    fields.Base<UIModule>();
    fields.Add("tweenEffects", &UiSplash::tweenEffects);
    fields.Add("scallableTransforms", &UiSplash::scallableTransforms);
}
GORATH_REGISTER(UiSplash);

void UiSplash::Init() {
    // Until it is played or rewound, a splash stands at the end of its animation.
    SetFactor(1);
    if (const auto resizer = GetComponent<ResizeToParrent>())
        resizer->OnAnchorsUpdated.Connect(this, &UiSplash::FitToArea);
}

void UiSplash::SetFactor(float factor) {
    for (const Ref<WidgetTween>& tween : tweenEffects) tween->Sample(factor);
}

void UiSplash::PlaySequentiallyForward(int startIndex, Action<> callback) {
    QueueForward(startIndex);
    queue.RunSequentially(std::move(callback));
}

void UiSplash::PlaySequentiallyBackward(int startIndex, Action<> callback) {
    QueueBackward(startIndex);
    queue.RunSequentially(std::move(callback));
}

void UiSplash::PlayParallelForward(int startIndex, Action<> callback) {
    QueueForward(startIndex);
    queue.RunParallel(std::move(callback));
}

void UiSplash::PlayParallelBackward(int startIndex, Action<> callback) {
    QueueBackward(startIndex);
    queue.RunParallel(std::move(callback));
}

void UiSplash::Queue(int startIndex, bool forward) {
    // Waiting steps go before the running ones are stopped, so that a stop cannot set off another
    // step of the old play.
    queue.Clear();
    for (const StopFunction& stop : std::exchange(CoroutineRunner, {})) SafeInvoke(stop, false);

    // An index below 0 takes in the whole list, one past the end nothing. With four tweens, index
    // 2 plays 2 then 3 forward, and 3 then 2 backward; index 9 queues no step.
    const int first = std::clamp(startIndex, 0, static_cast<int>(tweenEffects.size()));
    std::vector<Ref<WidgetTween>> tweens(tweenEffects.begin() + first, tweenEffects.end());
    if (!forward) std::ranges::reverse(tweens);
    for (const Ref<WidgetTween>& tween : tweens) {
        queue.AddAction([this, tween, forward](Action<> done) { Tween(tween, forward, done); });
    }
}

void UiSplash::Tween(Ref<WidgetTween> tween, bool forward, Action<> callback) {
    const float from = tween->factor();
    const float to = forward ? 1 : nearlyAtStart;
    const auto step = [=](float progress) { tween->Sample(Math::Lerp(from, to, progress)); };
    // The time shrinks with the distance left. A tween with duration 0.5 standing at factor 0.4
    // takes 0.5 * 0.6 = 0.3 forward, and 0.5 * 0.39 = 0.195 backward.
    StopFunction stop = ExtensionMethods::Delay(this, tween->duration * std::abs(to - from),
                                                std::move(callback), step);
    // Kept for `Queue` to call. Finished tweens leave theirs in the list as well, until the next
    // play empties it.
    CoroutineRunner.push_back(std::move(stop));
}

void UiSplash::FitToArea(WidgetRect* area) {
    const Rect rect = area->localRect();
    // The area's size is used as the scale itself: 300 by 200 gives a scale of 300 and 200, which
    // fits a part that measures one unit unscaled. Depth is left alone.
    for (const Ref<Transform>& part : scallableTransforms)
        part->SetLocalScale({rect.width, rect.height, part->localScale().z});
}

}  // namespace gorath
