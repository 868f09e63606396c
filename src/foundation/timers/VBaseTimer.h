#pragma once

#include "base/Event.h"
#include "base/Ref.h"

namespace gorath {

class StaticUpdater;

/// Base of the interval timers. One runs until it is stopped or destroyed.
class VBaseTimer : public Tracked {
public:
    explicit VBaseTimer(float timerInterval = 0, bool oneShot = false)
        : interval(timerInterval), singleShot(oneShot) {}

    /// Starting a running timer and stopping a stopped one do nothing.
    void Start();
    void Stop();
    bool isRunning() const { return hub != nullptr; }

    void TriggerIntervalElapsed() const { OnIntervalElapsed(); }

    /// In seconds.
    float interval;
    bool singleShot;
    /// A handler may stop or destroy the timer.
    Event<> OnIntervalElapsed;

protected:
    virtual void BeginInterval() = 0;
    virtual void Tick(float deltaTime) = 0;

    /// Raises the event and ends a single shot. False when the timer has stopped or is gone.
    bool Elapse();

private:
    void TickIfRunning(float deltaTime);

    Ref<StaticUpdater> hub;
};

}  // namespace gorath
