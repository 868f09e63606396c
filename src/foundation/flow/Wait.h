#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Action.h"
#include "engine/scene/Task.h"

namespace gorath {

class Component;

enum class TimeOption { ScaledTime, UnscaledTime };

}  // namespace gorath

/// Builds a wait that ends on a time-out or a condition, whichever comes first:
///
///     Wait::For(2).UnscaledSeconds().While(isBusy).ThenInvoke(carryOn).StartCoroutine();
namespace gorath::Wait {

class TimeConfig;

/// A copy is another handle to the same wait, so one may be kept to ask how it ended.
class Config {
public:
    TimeConfig For(float time) const;
    /// The wait goes on while this holds. It is tested at once, and then once a frame.
    Config While(std::function<bool()> condition) const;
    /// The time-out's clock stands still while this holds.
    Config PauseWhile(std::function<bool()> condition) const;
    /// When both kinds of action are set, only this one runs.
    Config ThenInvoke(Action<> action) const;
    Config ThenInvoke(Action<const Config&> action) const;

    Task WaitCoroutine() const { return Run(*this); }
    TaskHandle StartCoroutine() const;
    TaskHandle StartCoroutineOn(Component* proxy) const;

    bool didTimeout() const { return state->didTimeout; }
    bool isDone() const { return state->isDone; }

private:
    friend class TimeConfig;

    struct State {
        float _time = 0;  ///< Zero for no time-out.
        TimeOption _timeOption = TimeOption::ScaledTime;
        std::function<bool()> _whileCondition;
        std::function<bool()> _pauseWhileCondition;
        Action<> _thenInvokeAction;
        Action<const Config&> _thenInvokeActionWithConfig;
        bool didTimeout = false;
        bool isDone = false;
    };

    static Task Run(Config config);

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// A time-out that still needs its clock.
class TimeConfig {
public:
    explicit TimeConfig(Config config) : config(std::move(config)) {}

    Config ScaledSeconds() const { return On(TimeOption::ScaledTime); }
    Config UnscaledSeconds() const { return On(TimeOption::UnscaledTime); }

private:
    Config On(TimeOption clock) const;

    Config config;
};

TimeConfig For(float time);
Config While(std::function<bool()> condition);
/// An info line marked as coming from a wait.
void Log(std::string_view msg);

}  // namespace gorath::Wait
