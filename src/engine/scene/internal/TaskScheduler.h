#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Task.h"

namespace gorath {

class Component;

enum class TaskPhase { Frame, PhysicsStep, EndOfFrame };

/// A started task, shared by the scheduler and its handles.
struct TaskRun {
    TaskPhase phase = TaskPhase::Frame;
    bool isOver = false;
    bool isStepping = false;
    TaskWait wait = NextFrame();
    /// The frame in which the wait began; for the other phases, the pass.
    std::int64_t waitingSince = 0;
    double wakeTime = 0;

    Ref<Component> host;
    std::optional<Task> body;
    /// The innermost of the tasks that the body is awaiting, or the body itself.
    Task::Frame innermost;
    std::vector<std::weak_ptr<TaskRun>> waiters;
};

/// Steps every started task, in the order of their start.
class TaskScheduler {
public:
    TaskHandle Start(Component& host, Task task);
    void Resume(TaskPhase phase);

    void Suspend(TaskRun& run, Task::Frame innermost, TaskWait wait);
    static void Stop(TaskRun& run);

private:
    bool IsDue(const TaskRun& run) const;
    void Step(const std::shared_ptr<TaskRun>& run);
    void Finish(const std::shared_ptr<TaskRun>& run);

    std::vector<std::shared_ptr<TaskRun>> runs;
    std::int64_t pass = 0;
};

}  // namespace gorath
