#include "foundation/flow/Wait.h"

#include <utility>

#include "engine/scene/Time.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath::Wait {
namespace {

double Now(TimeOption clock) {
    return clock == TimeOption::UnscaledTime ? Time::realtimeSinceStartup() : Time::preciseTime();
}

}  // namespace

TimeConfig Config::For(float time) const {
    state->time = time;
    return TimeConfig(*this);
}

Config Config::While(std::function<bool()> condition) const {
    state->whileCondition = std::move(condition);
    return *this;
}

Config Config::PauseWhile(std::function<bool()> condition) const {
    state->pauseWhileCondition = std::move(condition);
    return *this;
}

Config Config::ThenInvoke(Action<> action) const {
    state->thenInvoke = std::move(action);
    return *this;
}

Config Config::ThenInvoke(Action<const Config&> action) const {
    state->thenInvokeWithConfig = std::move(action);
    return *this;
}

TaskHandle Config::StartCoroutine() const {
    return CoroutineUtil::StartCoroutine(WaitCoroutine());
}

TaskHandle Config::StartCoroutineOn(Component* proxy) const {
    return Ref(proxy)->StartTask(WaitCoroutine());
}

Task Config::Run(Config config) {
    State& wait = *config.state;
    double elapsed = 0;
    double now = Now(wait.timeOption);
    while (!wait.whileCondition || wait.whileCondition()) {
        co_await NextFrame();
        if (wait.time <= 0) continue;
        const double previous = std::exchange(now, Now(wait.timeOption));
        if (!wait.pauseWhileCondition || !wait.pauseWhileCondition()) elapsed += now - previous;
        wait.didTimeout = elapsed > wait.time;
        if (wait.didTimeout) break;
    }

    wait.isDone = true;
    if (wait.thenInvoke) {
        SafeInvoke(wait.thenInvoke);
    } else {
        SafeInvoke(wait.thenInvokeWithConfig, config);
    }
}

Config TimeConfig::On(TimeOption clock) const {
    config.state->timeOption = clock;
    return config;
}

TimeConfig For(float time) {
    return Config().For(time);
}

Config While(std::function<bool()> condition) {
    return Config().While(std::move(condition));
}

}  // namespace gorath::Wait
