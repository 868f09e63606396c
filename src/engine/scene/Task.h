#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace gorath {

struct TaskRun;

/// Names a started task. Dropping it does not stop the task; awaiting it waits for its end.
class TaskHandle {
public:
    TaskHandle() = default;

    /// False for an empty handle and once the task has ended or was stopped.
    bool isRunning() const;
    /// Ends the task before its next step. A task may stop itself: it runs on to its next wait.
    void Stop() const;

    /// Whether this names a task at all, running or not.
    explicit operator bool() const { return run != nullptr; }
    bool operator==(const TaskHandle&) const = default;

private:
    friend class TaskScheduler;

    std::shared_ptr<TaskRun> run;
};

/// What a task waits for. Made by the functions below, or from the handle of another task.
struct TaskWait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, OtherTask };

    TaskWait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    TaskWait(TaskHandle other) : kind(Kind::OtherTask), other(std::move(other)) {}

    Kind kind;
    float seconds = 0;
    TaskHandle other;
};

/// Goes on in the next frame, after its updates.
inline TaskWait NextFrame() {
    return TaskWait::Kind::NextFrame;
}

/// Goes on after this frame is drawn.
inline TaskWait EndOfFrame() {
    return TaskWait::Kind::EndOfFrame;
}

inline TaskWait NextPhysicsStep() {
    return TaskWait::Kind::PhysicsStep;
}

/// Waits in scaled time, and at least until the next frame.
inline TaskWait Seconds(float seconds) {
    return {TaskWait::Kind::Seconds, seconds};
}

inline TaskWait RealSeconds(float seconds) {
    return {TaskWait::Kind::RealSeconds, seconds};
}

/// A procedure that runs in steps over several frames. It does nothing until a component starts it
/// (`Component::StartTask`) or another task awaits it, which runs it as part of that task.
///
/// A task takes its arguments by value and is never a capturing lambda: it outlives the call.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

private:
    friend class TaskScheduler;

    struct WaitAwaiter {
        bool await_ready() const;
        void await_suspend(Frame waiting);
        void await_resume() const {}

        TaskWait wait;
    };

    struct InnerAwaiter {
        bool await_ready() const { return false; }
        Frame await_suspend(Frame outer) const;
        void await_resume() const;

        Frame inner;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        void await_resume() const noexcept {}
    };

    explicit Task(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Task::promise_type {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(TaskWait wait) const { return {std::move(wait)}; }
    InnerAwaiter await_transform(Task&& inner) const { return {inner.frame}; }

    // Declared, so that the compiler does not fill the members from the task's arguments.
    promise_type() = default;

    TaskRun* run = nullptr;
    Frame outer;
    std::exception_ptr error;
};

}  // namespace gorath
