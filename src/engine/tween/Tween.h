#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/math/Color.h"
#include "base/math/Vector4.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenState.h"

namespace gorath {

template <class T>
class TweenOf;

/// A handle on a motion that runs by itself, on active and inactive objects alike, until it ends,
/// is killed, or its target is gone. Dropping the handle does not stop it.
///
///     Tween::On(transform(), 0.3f).LocalScale(Vector3::one).Eased(Ease::BackOut).Delay(0.1f);
///     Tween::On(icon, 0.5f).Alpha(0).Unscaled().OnComplete([this] { Hide(); });
///     Tween::On(renderer->material(), 0.4f).Float("_Alpha", 1);
///
/// Each property starts from the value that it has when the delay is over.
class Tween {
public:
    /// Refers to no tween, and behaves as one that has ended.
    Tween() = default;

    /// Starts a linear tween of `seconds` in scaled time. One without a target never runs.
    template <class T>
    static TweenOf<T> On(T* target, float seconds) {
        return {target, TweenTarget(target), seconds};
    }
    template <class T>
    static TweenOf<T> On(const Ref<T>& target, float seconds) {
        return On(target.get(), seconds);
    }
    template <class T>
    static TweenOf<T> On(const std::shared_ptr<T>& target, float seconds) {
        return {target.get(), TweenTarget(target), seconds};
    }

    /// Kills every tween started on exactly this target, not those of its object's other
    /// components.
    static void KillAll(const Tracked* target) { KillAll(TweenTarget(target)); }
    template <class T>
    static void KillAll(const std::shared_ptr<T>& target) {
        KillAll(TweenTarget(target));
    }
    /// Kills every tween of the world.
    static void KillEverything();
    static bool IsTweening(const Tracked* target);

    bool isRunning() const { return state && state->isRunning(); }
    /// Both include the delay.
    float elapsed() const { return state ? state->elapsed : 0; }
    float totalDuration() const { return state ? state->totalDuration() : 0; }

    /// Stops it where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end, with the callback. An endless tween has none, and is killed.
    void Complete() const;
    /// Makes the same motion again, from the values that it first started from.
    void Restart() const;

protected:
    Tween(TweenTarget target, float seconds);

    static TweenState::Mover Shaking(Vector3 rest, Vector3 strength, Action<Vector3> set);
    static TweenState::Mover Following(std::vector<Vector3> points, Vector3 offset,
                                       Action<Vector3> set);

    std::shared_ptr<TweenState> state;

private:
    friend class TweenChain;

    static void KillAll(const TweenTarget& target);
};

/// A tween being set up. Each property serves any target that has the accessors it names.
template <class T>
class TweenOf : public Tween {
public:
    TweenOf& Eased(Ease ease) { return Set(state->ease, ease); }
    /// Eases by a curve over 0..1.
    TweenOf& Eased(Curve curve) { return Set(state->curve, std::move(curve)); }
    TweenOf& Delay(float seconds) { return Set(state->delay, seconds); }
    /// Takes the values given as offsets from where each property starts.
    TweenOf& Relative() { return Set(state->isRelative, true); }
    TweenOf& Unscaled(bool isUnscaled = true) { return Set(state->isUnscaled, isUnscaled); }
    /// In a ping-pong each way counts as one pass.
    TweenOf& Loops(int passes, LoopType type = LoopType::Restart) {
        state->loopType = type;
        return Set(state->loops, passes);
    }
    TweenOf& Endless(LoopType type = LoopType::Restart) { return Loops(-1, type); }
    TweenOf& OnComplete(Action<> callback) { return Set(state->onComplete, std::move(callback)); }

    TweenOf& Position(Vector3 to) { return Property(&T::position, &T::SetPosition, to); }
    TweenOf& LocalPosition(Vector3 to) {
        return Property(&T::localPosition, &T::SetLocalPosition, to);
    }
    TweenOf& LocalScale(Vector3 to) { return Property(&T::localScale, &T::SetLocalScale, to); }
    /// Angles move as plain numbers, from their reading in 0..360.
    TweenOf& EulerAngles(Vector3 to) { return Property(&T::eulerAngles, &T::SetEulerAngles, to); }
    TweenOf& LocalEulerAngles(Vector3 to) {
        return Property(&T::localEulerAngles, &T::SetLocalEulerAngles, to);
    }
    /// Turns the shorter way.
    TweenOf& LocalRotation(Quaternion to) {
        return Add([target = target, to](bool isRelative) -> TweenState::Mover {
            const Quaternion from = target->localRotation();
            return [target, from, end = isRelative ? from * to : to](float t) {
                target->SetLocalRotation(Quaternion::SlerpUnclamped(from, end, t));
            };
        });
    }

    /// Moves along a smooth path from the first point, through the others, to the last.
    TweenOf& Path(std::vector<Vector3> points) {
        return Follow(&T::position, &T::SetPosition, std::move(points));
    }
    TweenOf& LocalPath(std::vector<Vector3> points) {
        return Follow(&T::localPosition, &T::SetLocalPosition, std::move(points));
    }

    /// Jitters by up to `strength` on each axis, less and less, and ends where it began.
    TweenOf& ShakeLocalPosition(Vector3 strength) {
        return Shake(&T::localPosition, &T::SetLocalPosition, strength);
    }
    TweenOf& ShakeLocalScale(Vector3 strength) {
        return Shake(&T::localScale, &T::SetLocalScale, strength);
    }
    TweenOf& ShakeLocalEulerAngles(Vector3 strength) {
        return Shake(&T::localEulerAngles, &T::SetLocalEulerAngles, strength);
    }

    TweenOf& AnchoredPosition(Vector2 to) {
        return Property(&T::anchoredPosition, &T::SetAnchoredPosition, to);
    }
    TweenOf& SizeDelta(Vector2 to) { return Property(&T::sizeDelta, &T::SetSizeDelta, to); }
    /// The target's `color`, whether that is a field or a property.
    TweenOf& Tint(Color to) { return Property(&T::color, WriteColor, to); }
    /// The target's own `alpha` if it has one, else that of its colour.
    TweenOf& Alpha(float to) {
        if constexpr (requires { target->SetAlpha(target->alpha()); }) {
            return Property(&T::alpha, &T::SetAlpha, to);
        } else if constexpr (requires { target->alpha = to; }) {
            return Field(&T::alpha, to);
        } else {
            return Property(
                [](T& it) { return std::invoke(&T::color, it).a; },
                [](T& it, float a) { WriteColor(it, std::invoke(&T::color, it).WithAlpha(a)); },
                to);
        }
    }

    /// The values of a material, by name.
    TweenOf& Float(std::string name, float to) {
        return Property([name](T& it) { return it.GetFloat(name); },
                        [name](T& it, float value) { it.SetFloat(name, value); }, to);
    }
    TweenOf& Vector(std::string name, Vector4 to) {
        return Property([name](T& it) { return it.GetVector(name); },
                        [name](T& it, Vector4 value) { it.SetVector(name, value); }, to);
    }
    TweenOf& Tint(std::string name, Color to) {
        return Vector(std::move(name), {to.r, to.g, to.b, to.a});
    }
    TweenOf& MainTextureOffset(Vector2 to) {
        return Property(&T::mainTextureOffset, &T::SetMainTextureOffset, to);
    }

    /// Any float, vector or colour, by its accessors or by functions that take the target first.
    template <class Getter, class Setter>
    TweenOf& Property(Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, T&>> to) {
        return Add([target = target, get, set, to](bool isRelative) -> TweenState::Mover {
            const auto from = std::invoke(get, *target);
            return [target, set, from, end = isRelative ? from + to : to](float t) {
                std::invoke(set, *target, t == 1 ? end : from + (end - from) * t);
            };
        });
    }
    template <class Value, class Owner>
    TweenOf& Field(Value Owner::* field, std::type_identity_t<Value> to) {
        return Property(field, [field](T& it, Value value) { it.*field = value; }, to);
    }
    /// Passes the eased progress, every frame.
    TweenOf& OnUpdate(Action<float> callback) {
        return Add([callback](bool) { return callback; });
    }

private:
    friend class Tween;

    TweenOf(T* target, TweenTarget life, float seconds)
        : Tween(std::move(life), seconds), target(target) {}

    static void WriteColor(T& it, Color value) {
        if constexpr (requires { it.SetColor(value); }) {
            it.SetColor(value);
        } else {
            it.color = value;
        }
    }

    template <class Setting, class Value>
    TweenOf& Set(Setting& setting, Value&& value) {
        setting = std::forward<Value>(value);
        return *this;
    }
    TweenOf& Add(TweenState::Starter starter) {
        state->starters.push_back(std::move(starter));
        return *this;
    }
    template <class Getter, class Setter>
    TweenOf& Shake(Getter get, Setter set, Vector3 strength) {
        return Add([target = target, get, set, strength](bool) {
            return Shaking((target->*get)(), strength, std::bind_front(set, target));
        });
    }
    template <class Getter, class Setter>
    TweenOf& Follow(Getter get, Setter set, std::vector<Vector3> points) {
        return Add([target = target, get, set, points](bool isRelative) {
            return Following(points, isRelative ? (target->*get)() : Vector3(),
                             std::bind_front(set, target));
        });
    }

    /// Followed only while the state has found it alive.
    T* target;
};

}  // namespace gorath
