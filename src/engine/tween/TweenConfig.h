#pragma once

#include <functional>
#include <utility>

#include "base/Ref.h"
#include "engine/tween/Tween.h"

namespace gorath {

/// A tween made ready before it is needed: what it changes and how it eases, kept to be started
/// on a target as often as wanted, each time for a duration of its own. A tween itself starts as
/// it is made, so this is the form to keep in a field.
///
///     popIn = TweenConfig<Transform>([](auto& tween) {
///         tween.LocalScale(Vector3::one).Eased(Ease::ExpoIn);
///     });
///     popIn.Run(transform(), 0.2f);
template <class T>
class TweenConfig {
public:
    using SetUp = std::function<void(TweenOf<T>&)>;

    /// Prepared with nothing: a run only waits out its duration.
    TweenConfig() = default;
    explicit TweenConfig(SetUp setUp) : setUp(std::move(setUp)) {}

    TweenOf<T> Run(const Ref<T>& target, float seconds) const {
        TweenOf<T> tween = Tween::On(target, seconds);
        if (setUp) setUp(tween);
        return tween;
    }

private:
    SetUp setUp;
};

}  // namespace gorath
