#pragma once

#include <vector>

#include "base/Event.h"
#include "base/codec/Guid.h"
#include "engine/scene/Component.h"

/// Tasks for code that has no component of its own. They run on hidden objects that outlive scenes.
namespace gorath::CoroutineUtil {

/// The host of one task started by `StartCoroutineOnObject`. It tells when its task has ended.
class CoroutineRunner : public Component {
public:
    TaskHandle StartCoroutine(Task coroutine);
    /// Runs the task to its end, then raises `OnCoroutineFinished`.
    Task RunAndNotifyAfterwards(Task coroutine);

    Event<> OnCoroutineFinished;
};

/// The shared host, for waits that need one by name.
Ref<Component> runner();

TaskHandle StartCoroutine(Task coroutine);
void StopCoroutine(const TaskHandle& coroutine);

/// Gives the task a host of its own, which goes when the task ends or is stopped by this id.
Guid StartCoroutineOnObject(Task coroutine);
/// Ignores an id that is not running.
void StopCoroutineOnObject(const Guid& id);

/// Waits for each entry in turn, on `proxy` or else on the shared host.
TaskHandle WaitForAll(std::vector<TaskWait> list, Component* proxy = nullptr);
Task WaitForAllCoroutine(std::vector<TaskWait> list);

/// Unlike `RealSeconds`, does not wait at all for a time of zero.
Task WaitForRealSeconds(float timeToWait);

}  // namespace gorath::CoroutineUtil
