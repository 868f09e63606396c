/*
 * Builds objects from a composed tree of nodes and then fills in their components. The constructor
 * creates the objects and queues each component with its definition in `unread`; ReadFields works
 * through that queue and notifies the components at the end. References met on the way come back
 * through Resolve, which searches from `origin`, so ReadComponent sets it before any field is
 * read. Mistakes travel as exceptions up to the loop over members or fields, where they are logged
 * and the loop goes on.
 */
#include "engine/scene/internal/TemplateBuilder.h"

#include <cctype>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"

namespace gorath {
namespace {

std::string WithoutSuffix(const std::string& key) {
    // Without a "#" the search gives npos and the whole key is kept. Component keys pass through
    // here too, so one object can hold two components of the same type under different keys.
    return key.substr(0, key.find('#'));
}

void Report(const TemplateNode& node, const GameObject& object, const std::string& key,
            JsonError error) {
    error.EnterMember(key);
    Log::Error(node.file + ": " + object.path() + ": " + error.what());
}

void SetProperty(GameObject& object, const std::string& key, const Json& value) {
    Transform& transform = *object.transform();
    if (key == "position") return transform.SetLocalPosition(FromJson<Vector3>(value));
    if (key == "rotation") return transform.SetLocalEulerAngles(FromJson<Vector3>(value));
    if (key == "scale") return transform.SetLocalScale(FromJson<Vector3>(value));
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(Layers::IndexOf(value.AsText()));
    // "name" is let through without effect, since the object already took its name from the node's
    // key.
    if (key != "name") throw JsonError("an object has no such property");
}

/// Follows names, "." and ".." from `start`.
GameObject* Follow(GameObject* start, std::string_view path) {
    // An empty path means that all its steps have been followed. A ".." above the topmost object
    // arrives here as null and finds nothing.
    if (!start || path.empty()) return start;
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == ".") return Follow(start, rest);
    if (step == "..") return Follow(start->parentObject(), rest);
    for (GameObject* child : start->children()) {
        // Siblings may share a name, so when the rest of the path fails below one match, the next
        // is tried: "Tree/Leaf" finds the first "Tree" that has a "Leaf".
        if (GameObject* found = child->name() == step ? Follow(child, rest) : nullptr) return found;
    }
    return nullptr;
}

/// Searches outward from `origin`: below it level by level, then below its parent, and so on.
GameObject* FindNearest(GameObject& origin, std::string_view path) {
    // The scope covered in the round before, which is skipped with all that lies below it when the
    // search moves up to the parent.
    const GameObject* searched = nullptr;
    for (GameObject* scope = &origin; scope;
         searched = std::exchange(scope, scope->parentObject())) {
        std::vector<GameObject*> queue{scope};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i] == searched) continue;
            // The path starts with a child of the queued object, so the origin's own name can
            // match only once its parent is the scope.
            if (GameObject* found = Follow(queue[i], path)) return found;
            queue.insert(queue.end(), queue[i]->children().begin(), queue[i]->children().end());
        }
    }
    return nullptr;
}

}  // namespace

// BuildObject fills `unread` while `rootObject` is being initialised. That works because `unread`
// is declared before `rootObject` in the class; keep that order.
TemplateBuilder::TemplateBuilder(const TemplateNode& source)
    : rootObject(&BuildObject(source, nullptr)) {
    typeNames = isStrict = true;
}

GameObject& TemplateBuilder::BuildObject(const TemplateNode& node, GameObject* parent) {
    GameObject& object = World::Get<Hierarchy>().CreateDormant(WithoutSuffix(node.key), parent);
    // Inherited before the members are read, so that a "layer" of the object's own overrides it.
    if (parent) object.SetLayer(parent->layer());
    for (const Json::Member& member : node.members.AsObject()) {
        try {
            // The case of the first letter tells components from properties. The cast is needed
            // because std::isupper is undefined for negative values.
            if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
                AddComponent(node, object, member);
            } else {
                SetProperty(object, member.key, member.value);
            }
        } catch (const JsonError& error) {
            Report(node, object, member.key, error);
        }
    }
    // The children come after the members because they copy the layer as it stands by then.
    for (const TemplateNode& child : node.children) BuildObject(child, &object);
    return object;
}

void TemplateBuilder::AddComponent(const TemplateNode& node, GameObject& object,
                                   const Json::Member& definition) {
    const TypeInfo* type = TypeRegistry::Find(WithoutSuffix(definition.key));
    if (!type) throw JsonError("no such component");
    try {
        unread.push_back({&node, &World::Get<Hierarchy>().Attach(object, *type), &definition});
    } catch (const std::invalid_argument& error) {
        // Turned into a JsonError, the only kind that BuildObject catches, so that one unsuitable
        // type does not end the build.
        throw JsonError(error.what());
    }
}

void TemplateBuilder::ReadFields() {
    for (const Unread& next : unread) ReadComponent(next);
    // A second loop, so that a component reacting to its fields finds those of all the others
    // already read.
    for (const Unread& next : unread) {
        RunGuarded(next.component, [&] { next.component->OnFieldsChanged(); });
    }
}

void TemplateBuilder::ReadComponent(const Unread& next) {
    Component& component = *next.component;
    origin = component.gameObject();
    const auto report = [&](const JsonError& error) {
        Report(*next.node, *component.gameObject(), next.definition->key, error);
    };
    if (!next.definition->value.isObject()) return report(JsonError("expected its fields, or {}"));

    // Field by field, so that one mistake does not hide the next.
    for (const Json::Member& field : next.definition->value.AsObject()) {
        try {
            if (field.key == "enabled") {
                component.SetEnabled(field.value.AsBool());
            } else {
                // The field is wrapped in an object of its own, so a failure leaves the remaining
                // fields to be read.
                component.type().Read(component.record(), Json::Object{field}, *this);
            }
        } catch (const JsonError& error) {
            report(error);
        } catch (const std::exception& error) {
            report(JsonError(field.key + ": " + error.what()));
        }
    }
}

Tracked* TemplateBuilder::Resolve(const Json& name, const ReferenceKind& kind) {
    const std::string& written = name.AsText();
    const auto colon = written.find(':');
    // "Door/Hinge:Joint" splits into the path "Door/Hinge" and the class "Joint". With an empty
    // path, as in ":Joint", the search below ends at once at `origin` itself.
    const std::string path = written.substr(0, colon);
    const std::string className = colon == written.npos ? "" : written.substr(colon + 1);

    GameObject* object = nullptr;
    if (path.starts_with('@')) {
        TemplatePin<GameObject> named = Resources::LoadTemplate(path.substr(1));
        object = named.get();
        // Pins of other templates are collected for TakePins; a reference to the template being
        // built adds none.
        if (object != rootObject && named) pins.push_back(std::move(named));
    } else if (path.starts_with('/')) {
        object = Follow(rootObject, path.substr(1));
    } else {
        object = path.starts_with('.') ? Follow(origin, path) : FindNearest(*origin, path);
    }
    if (!object) throw JsonError("no object \"" + path + "\"");

    // Without a class the object itself comes first, if the field accepts it, and then its first
    // acceptable component. With a class only components of exactly that name are considered.
    if (className.empty() && kind.accepts(*object)) return object;
    for (Component* component : object->components()) {
        const bool isNamed = className.empty() || component->type().name == className;
        if (isNamed && kind.accepts(*component)) return component;
    }
    throw JsonError("\"" + path + "\" has no " +
                    (className.empty() ? TypeName(kind.type) : className));
}

void TemplateBuilder::NoteName(const FieldInfo& field, const Json& value) {
    World::Get<ContentChecks>().CheckName(field.namedKind, value, *origin);
}

}  // namespace gorath
