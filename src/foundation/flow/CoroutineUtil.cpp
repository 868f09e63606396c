/*
 * Runs tasks for callers that have no component, on persistent objects remembered in a record held
 * by the world. StartCoroutine puts its tasks on one shared host, while StartCoroutineOnObject
 * adds a CoroutineRunner per task and files it under a new Guid. When such a task ends, the
 * runner's event leads back to StopCoroutineOnObject, so a natural end and an early stop share one
 * cleanup path.
 */
#include "foundation/flow/CoroutineUtil.h"

#include <map>
#include <stdexcept>
#include <string>

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/singletons/DummyBehaviour.h"

namespace gorath::CoroutineUtil {
namespace {

struct Runners {
    Ref<Component> _coroutineRunner;
    Ref<GameObject> _mainGameObject;
    std::map<Guid, Ref<CoroutineRunner>> _runnerCollection;
};

void RequireWorld(const std::string& operation) {
    if (World::exists()) return;
    throw std::logic_error("CoroutineUtil." + operation +
                           " must be in play mode (or objects will leak)");
}

Ref<GameObject> CreatePersistent(std::string name) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->KeepAcrossLoads();
    return object;
}

}  // namespace

GORATH_REGISTER(CoroutineRunner);

TaskHandle CoroutineRunner::StartCoroutine(Task coroutine) {
    return StartTask(RunAndNotifyAfterwards(std::move(coroutine)));
}

Task CoroutineRunner::RunAndNotifyAfterwards(Task coroutine) {
    co_await StartTask(std::move(coroutine));
    OnCoroutineFinished();
}

Ref<Component> runner() {
    // A reference into the record, so the assignment below stores the new host for later calls.
    Ref<Component>& shared = World::Get<Runners>()._coroutineRunner;
    if (!shared) shared = CreatePersistent("CoroutineRunner")->AddComponent<DummyBehaviour>();
    return shared;
}

TaskHandle StartCoroutine(Task coroutine) {
    RequireWorld("StartCoroutine");
    return runner()->StartTask(std::move(coroutine));
}

void StopCoroutine(const TaskHandle& coroutine) {
    coroutine.Stop();
}

Guid StartCoroutineOnObject(Task coroutine) {
    RequireWorld("StartCoroutineOnObject");
    Runners& runners = World::Get<Runners>();
    if (!runners._mainGameObject)
        runners._mainGameObject = CreatePersistent("CoroutineRunnerObject");
    const Ref<CoroutineRunner> runner = runners._mainGameObject->AddComponent<CoroutineRunner>();
    const Guid id = Guid::NewGuid();
    runners._runnerCollection[id] = runner;
    // The entry and this handler must be in place before the task starts, or a task that ended at
    // once would leave its runner behind.
    runner->OnCoroutineFinished.Connect(runner.get(), [id] { StopCoroutineOnObject(id); });
    runner->StartCoroutine(std::move(coroutine));
    return id;
}

void StopCoroutineOnObject(const Guid& id) {
    // Extracting removes the entry before the runner is touched, so a repeated call with this id
    // finds nothing, while the extracted node still holds the reference used below.
    const auto entry = World::Get<Runners>()._runnerCollection.extract(id);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->StopAllTasks();
    Destroy(entry.mapped());
}

TaskHandle WaitForAll(std::vector<TaskWait> list, Component* proxy) {
    Task waiting = WaitForAllCoroutine(std::move(list));
    return proxy ? proxy->StartTask(std::move(waiting)) : StartCoroutine(std::move(waiting));
}

Task WaitForAllCoroutine(std::vector<TaskWait> list) {
    // Tasks already running that end after 2, 5 and 3 seconds are all done at about 5, not 10. An
    // empty list ends without waiting.
    for (const TaskWait& wait : list) co_await wait;
}

Task WaitForRealSeconds(float timeToWait) {
    // The end is fixed once, so frame lengths add up no error. From 10.0 with a wait of 0.5,
    // frames at 10.4 and 10.6 end it at 10.6.
    const double end = Time::realtimeSinceStartup() + timeToWait;
    while (Time::realtimeSinceStartup() < end) co_await NextFrame();
}

}  // namespace gorath::CoroutineUtil
