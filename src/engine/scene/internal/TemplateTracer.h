#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/reflect/Contexts.h"
#include "engine/scene/GameObject.h"

namespace gorath {

/// Finds the templates that are still held, so that the others may be let go.
///
/// A template is held when something outside the cache pins it, or when a field of a live object
/// names it. Fields are found through the field tables: each component's fields are copied into a
/// scratch record of its class, and every reference that the copy passes along is noted. A held
/// template holds in turn what it pinned while it loaded and what its own fields name.
class TemplateTracer : private CopyContext {
public:
    /// `links` gives, for a template, the templates that it pinned while it loaded.
    using Links = std::unordered_map<const GameObject*, std::vector<const GameObject*>>;

    TemplateTracer(const std::vector<GameObject*>& templates, Links links);

    /// Marks a template as held, with what it holds in turn at the next `TraceFrom`.
    void Hold(const GameObject& root) const;

    /// Traces from every object that is not a template: the scene and the dormant trees.
    void TraceFrom(const std::vector<GameObject*>& roots);
    bool isHeld(const GameObject& root) const { return held.contains(&root); }

private:
    void Trace(const GameObject& object);
    void TraceFields(Component& component);
    Tracked* Remap(Tracked* original) const override;

    std::unordered_set<const GameObject*> templates;
    Links links;
    mutable std::unordered_set<const GameObject*> held;
    /// Templates that were found held but whose own fields are not yet traced.
    mutable std::vector<const GameObject*> pending;
};

}  // namespace gorath
