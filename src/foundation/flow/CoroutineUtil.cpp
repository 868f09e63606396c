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
    Ref<Component> shared;
    Ref<GameObject> holder;
    std::map<Guid, Ref<Component>> byId;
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

Task RunAndNotifyAfterwards(Ref<Component> host, Task coroutine, Guid id) {
    co_await host->StartTask(std::move(coroutine));
    StopCoroutineOnObject(id);
}

}  // namespace

Ref<Component> runner() {
    Ref<Component>& shared = World::Get<Runners>().shared;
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
    if (!runners.holder) runners.holder = CreatePersistent("CoroutineRunnerObject");
    const Guid id = Guid::NewGuid();
    const Ref<Component> host = runners.byId[id] = runners.holder->AddComponent<DummyBehaviour>();
    host->StartTask(RunAndNotifyAfterwards(host, std::move(coroutine), id));
    return id;
}

void StopCoroutineOnObject(const Guid& id) {
    const auto entry = World::Get<Runners>().byId.extract(id);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->StopAllTasks();
    Destroy(entry.mapped());
}

TaskHandle WaitForAll(std::vector<TaskWait> list, Component* proxy) {
    Task waiting = WaitForAllCoroutine(std::move(list));
    return proxy ? proxy->StartTask(std::move(waiting)) : StartCoroutine(std::move(waiting));
}

Task WaitForAllCoroutine(std::vector<TaskWait> list) {
    for (const TaskWait& wait : list) co_await wait;
}

Task WaitForRealSeconds(float timeToWait) {
    const double end = Time::realtimeSinceStartup() + timeToWait;
    while (Time::realtimeSinceStartup() < end) co_await NextFrame();
}

}  // namespace gorath::CoroutineUtil
