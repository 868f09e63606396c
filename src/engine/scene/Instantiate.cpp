/*
 * Duplicates an object tree and connects the copies to each other. One pass creates dormant
 * objects and notes which copy belongs to which original; a second fills the fields, using those
 * notes to redirect references. The result is then attached to its parent and finally refreshed,
 * which is when it can wake. Counterpart finds a component's match afterwards by comparing the two
 * objects, because the notes are gone once the copying ends.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>

#include "base/reflect/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"

namespace gorath {
namespace {

/// Copies the structure first and the fields second, when every reference has its target.
class TreeCopier : private CopyContext {
public:
    GameObject& Copy(const GameObject& original) {
        GameObject& root = CopyStructure(original, nullptr);
        for (const auto& [from, to] : components) {
            from->type().Copy(from->record(), to->record(), *this);
        }
        // A loop of its own, so that a component is told only after the fields of the whole tree
        // are filled in.
        for (const auto& [from, to] : components) to->OnFieldsChanged();
        return root;
    }

private:
    GameObject& CopyStructure(const GameObject& original, GameObject* parent) {
        GameObject& copy = hierarchy.CreateDormant(original.name(), parent);
        copy.SetLayer(original.layer());
        copy.SetActive(original.activeSelf());
        copies[&original] = &copy;

        for (Component* from : original.components()) {
            const bool isTransform = from == original.transform();
            // A new object already has a transform, so that one is paired up and only the others
            // are attached.
            Component& to = isTransform ? *copy.transform() : hierarchy.Attach(copy, from->type());
            to.SetEnabled(from->enabled());
            copies[from] = &to;
            // The list keeps the order of creation, which the hash map would not, so fields are
            // copied in the same order each time.
            components.emplace_back(from, &to);
        }
        for (const GameObject* child : original.children()) CopyStructure(*child, &copy);
        return copy;
    }

    Tracked* Remap(Tracked* original) const override {
        const auto found = copies.find(original);
        // Null and targets outside the copied tree are not in the map, so such references stay as
        // they are.
        return found == copies.end() ? original : found->second;
    }

    Hierarchy& hierarchy = World::Get<Hierarchy>();
    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

GameObject& CopyAsleep(const GameObject* original, Transform* parent) {
    if (!original) throw MissingReference();
    GameObject& copy = TreeCopier().Copy(*original);
    World::Get<Hierarchy>().Move(copy, parent ? parent->gameObject().get() : nullptr);
    return copy;
}

Ref<GameObject> Wake(GameObject& copy) {
    World::Get<Hierarchy>().Refresh(copy);
    return &copy;
}

}  // namespace

Ref<GameObject> Instantiate(const GameObject* original, Transform* parent) {
    return Wake(CopyAsleep(original, parent));
}

Ref<GameObject> Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    GameObject& copy = CopyAsleep(original, parent);
    // Placed after the move, so that the pose is not set before the parent is known.
    copy.transform()->SetPosition(position);
    copy.transform()->SetRotation(rotation);
    return Wake(copy);
}

Ref<Component> Counterpart(const Component& original, const GameObject* copy) {
    if (!copy) return nullptr;
    // Counted among those of its class, since waking may have added or removed others.
    int earlier = 0;
    for (const Component* sibling : original.gameObject()->components()) {
        if (sibling == &original) break;
        if (&sibling->type() == &original.type()) ++earlier;
    }
    for (Component* candidate : copy->components()) {
        // The type is tested first, so other classes do not use up the count. With earlier at 2,
        // the first two matches lower it to 1 and 0, and the third is returned.
        if (&candidate->type() == &original.type() && earlier-- == 0) return candidate;
    }
    return nullptr;
}

}  // namespace gorath
