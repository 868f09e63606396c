#pragma once

#include <vector>

#include "base/reflect/Contexts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplatePin.h"
#include "engine/scene/internal/TemplateSource.h"

namespace gorath {

/// Turns a template's source into dormant objects: first all of them with their components, then
/// their fields, so that a reference finds its target wherever it stands. Each mistake is logged
/// with its file, object and field, and the rest is still built.
class TemplateBuilder : private ReadContext {
public:
    /// Makes the objects. `source` must outlive the builder.
    explicit TemplateBuilder(const TemplateNode& source);

    GameObject& root() const { return *rootObject; }
    void ReadFields();
    /// The pins of the other templates that the fields name with "@", for whoever keeps the
    /// objects built.
    std::vector<TemplatePin<GameObject>> TakePins() { return std::move(pins); }

private:
    struct Unread {
        const TemplateNode* node;
        Component* component;
        const Json::Member* definition;
    };

    GameObject& BuildObject(const TemplateNode& node, GameObject* parent);
    void AddComponent(const TemplateNode& node, GameObject& object, const Json::Member& definition);
    void ReadComponent(const Unread& unread);

    Tracked* Resolve(const Json& name, const ReferenceKind& kind) override;
    void NoteName(const FieldInfo& field, const Json& value) override;

    std::vector<Unread> unread;
    std::vector<TemplatePin<GameObject>> pins;
    GameObject* rootObject;
    /// The object whose fields are being read, from which references are searched.
    GameObject* origin = nullptr;
};

}  // namespace gorath
