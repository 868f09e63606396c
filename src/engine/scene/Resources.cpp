#include "engine/scene/Resources.h"

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/FreedMemory.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"
#include "engine/scene/internal/TemplateBuilder.h"
#include "engine/scene/internal/TemplateTracer.h"

namespace gorath::Resources {
namespace {

/// What a cached template holds: every pin of it shares this, so its count tells how many holders
/// there are besides the cache.
struct TemplateHold {
    /// The other templates that it names with "@".
    std::vector<TemplatePin<GameObject>> pins;
};

struct CachedTemplate {
    Ref<GameObject> root;
    std::shared_ptr<TemplateHold> hold;

    TemplatePin<GameObject> Pin() const { return {root, hold}; }
};

/// Missing templates are cached too, as empty entries, so that they are not read again.
struct TemplateCache {
    std::map<std::string, CachedTemplate> entries;
};

/// Destroys the cached templates that are held neither by a pin from outside the cache nor by a
/// field of a live object, directly or through other templates.
void ReleaseTemplates() {
    Hierarchy& hierarchy = World::Get<Hierarchy>();
    auto& entries = World::Get<TemplateCache>().entries;
    // Missing files are looked for again, in case they were added since.
    std::erase_if(entries, [](const auto& entry) { return !entry.second.root; });

    std::vector<GameObject*> templates;
    TemplateTracer::Links links;
    // How many pins of each template other templates keep; they hold it only while held.
    std::unordered_map<const void*, long> pinnedByTemplates;
    for (const auto& [path, cached] : entries) {
        templates.push_back(cached.root.get());
        for (const TemplatePin<GameObject>& pin : cached.hold->pins) {
            links[cached.root.get()].push_back(pin.get());
            ++pinnedByTemplates[pin.holder().get()];
        }
    }
    TemplateTracer tracer(templates, std::move(links));
    for (const auto& [path, cached] : entries) {
        // One count is the cache's own.
        const long outside = cached.hold.use_count() - 1 - pinnedByTemplates[cached.hold.get()];
        if (outside > 0) tracer.Hold(*cached.root);
    }
    tracer.TraceFrom(hierarchy.roots());
    tracer.TraceFrom(hierarchy.dormant());

    // Their pins of other templates go with their entries. Templates that name each other pin
    // each other's holds, so the pins are dropped first, or such a ring would never be freed.
    std::vector<GameObject*> unheld;
    std::erase_if(entries, [&](const auto& entry) {
        if (tracer.isHeld(*entry.second.root)) return false;
        unheld.push_back(entry.second.root.get());
        entry.second.hold->pins.clear();
        return true;
    });
    hierarchy.DestroyObjects(unheld);
    // Freed now rather than next frame, so that the assets which only they shared go too.
    hierarchy.FreeDestroyed();
}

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

TemplatePin<GameObject> LoadTemplate(std::string_view path) {
    auto& entries = World::Get<TemplateCache>().entries;
    const auto [entry, isNew] = entries.try_emplace(ContentFiles::Normalise(path));
    // The map's entries stay where they are while the templates that this one names are loaded.
    CachedTemplate& cached = entry->second;
    if (!isNew) return cached.Pin();
    const auto source = ComposeTemplate(path);
    if (!source) return nullptr;

    TemplateBuilder builder(*source);
    // Cached before its fields are read, so that templates may refer to each other.
    cached.root = &builder.root();
    cached.hold = std::make_shared<TemplateHold>();
    builder.ReadFields();
    cached.hold->pins = builder.TakePins();
    return cached.Pin();
}

bool IsTemplate(std::string_view path) {
    const std::optional<Json> document = ContentFiles::ReadJson(path);
    return document && DescribesObject(*document);
}

void ReleaseUnused() {
    ReleaseTemplates();
    Asset::ReleaseUnused();
    ReturnFreedMemory();
}

void Defer(Action<> work) {
    World::Get<DeferredLoads>().queue.push_back(std::move(work));
}

}  // namespace gorath::Resources
