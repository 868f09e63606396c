/*
 * The builder calls write their settings into one shared State and hand back a handle to it, and
 * Run is the coroutine that reads them. Once a frame Run tests the condition and adds up the time,
 * then it records how the wait ended and calls one action. As State is read anew each frame, a
 * setting changed through a kept handle also affects a wait that is under way.
 */
#include "foundation/flow/Wait.h"

#include <string>
#include <utility>

#include "base/Log.h"

#include "engine/scene/Time.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath::Wait {
namespace {

// A double, because a float past 65536 seconds moves in steps of 1/128 second, too coarse for
// adding up frame times.
double Now(TimeOption clock) {
    return clock == TimeOption::UnscaledTime ? Time::realtimeSinceStartup() : Time::preciseTime();
}

}  // namespace

TimeConfig Config::For(float time) const {
    state->_time = time;
    return TimeConfig(*this);
}

Config Config::While(std::function<bool()> condition) const {
    state->_whileCondition = std::move(condition);
    return *this;
}

Config Config::PauseWhile(std::function<bool()> condition) const {
    state->_pauseWhileCondition = std::move(condition);
    return *this;
}

Config Config::ThenInvoke(Action<> action) const {
    state->_thenInvokeAction = std::move(action);
    return *this;
}

Config Config::ThenInvoke(Action<const Config&> action) const {
    state->_thenInvokeActionWithConfig = std::move(action);
    return *this;
}

TaskHandle Config::StartCoroutine() const {
    return CoroutineUtil::StartCoroutine(WaitCoroutine());
}

TaskHandle Config::StartCoroutineOn(Component* proxy) const {
    return Ref(proxy)->StartTask(WaitCoroutine());
}

// `config` is taken by value so that the coroutine owns a share of State; the builder's
// temporaries are gone long before the wait ends.
Task Config::Run(Config config) {
    State& wait = *config.state;
    double elapsed = 0;
    double now = Now(wait._timeOption);
    // With neither a condition nor a time-out, the loop runs until its task is stopped.
    while (!wait._whileCondition || wait._whileCondition()) {
        co_await NextFrame();
        if (wait._time <= 0) continue;
        // `now` moves on even while paused, so paused time is dropped and not made up later: a 2
        // second wait paused from 1.5 to 4 ends just after 4.5.
        const double previous = std::exchange(now, Now(wait._timeOption));
        if (!wait._pauseWhileCondition || !wait._pauseWhileCondition()) elapsed += now - previous;
        wait.didTimeout = elapsed > wait._time;
        if (wait.didTimeout) break;
    }

    // Set before the action runs, so that an action asking isDone() gets true.
    wait.isDone = true;
    if (wait._thenInvokeAction) {
        SafeInvoke(wait._thenInvokeAction);
    } else {
        SafeInvoke(wait._thenInvokeActionWithConfig, config);
    }
}

Config TimeConfig::On(TimeOption clock) const {
    config.state->_timeOption = clock;
    return config;
}

TimeConfig For(float time) {
    return Config().For(time);
}

Config While(std::function<bool()> condition) {
    return Config().While(std::move(condition));
}

void Log(std::string_view msg) {
    gorath::Log::Info("[Wait] " + std::string(msg));
}

}  // namespace gorath::Wait
