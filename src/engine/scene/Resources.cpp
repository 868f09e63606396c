#include "engine/scene/Resources.h"

#include <deque>
#include <map>

#include "base/FreedMemory.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/TemplateBuilder.h"

namespace gorath::Resources {
namespace {

struct TemplateCache {
    std::map<std::string, Ref<GameObject>> roots;
};

struct DeferredLoads : System {
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Begin || queue.empty()) return;
        const Action<> work = std::move(queue.front());
        queue.pop_front();
        work();
    }

    std::deque<Action<>> queue;
};

}  // namespace

Ref<GameObject> LoadTemplate(std::string_view path) {
    Ref<GameObject>& cached = World::Get<TemplateCache>().roots[ContentFiles::Normalise(path)];
    if (cached) return cached;
    const auto source = ComposeTemplate(path);
    if (!source) return nullptr;

    TemplateBuilder builder(*source);
    // Cached before its fields are read, so that templates may refer to each other.
    cached = &builder.root();
    builder.ReadFields();
    return cached;
}

bool IsTemplate(std::string_view path) {
    const std::optional<Json> document = ContentFiles::ReadJson(path);
    return document && DescribesObject(*document);
}

void ReleaseUnused() {
    Asset::ReleaseUnused();
    ReturnFreedMemory();
}

void Defer(Action<> work) {
    World::Get<DeferredLoads>().queue.push_back(std::move(work));
}

}  // namespace gorath::Resources
