/*
 * Turns the property name of a clip track into a function that writes the track's values to an
 * object. Bind picks the target from the name: the object's active state, a material property, an
 * animator parameter or a component field. The name is resolved once, and the returned writer then
 * converts each Vector4 to the target's type. Writers check that their target still exists before
 * touching it, so they may outlive it.
 */
#include "engine/animation/AnimatedProperty.h"

#include <stdexcept>

#include "base/math/Color.h"
#include "base/text/Format.h"
#include "base/text/Str.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipTrack.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace gorath {
namespace {

using Writer = Action<Vector4>;

// A switch turns on at the halfway point, so a curve rising from 0 to 1 flips it at 0.5.
bool AsSwitch(Vector4 value) {
    return value.x >= 0.5f;
}

/// Empty unless the field is a `T`.
template <class T>
Writer FieldWriter(Ref<Component> component, const BoundField& field, T (*convert)(Vector4)) {
    // The address points into the component's own data, so the writer may use it only while the
    // component lives.
    T* address = field.As<T>();
    if (!address) return {};
    return [component, address, convert](Vector4 value) {
        // The comparison uses the converted value, so a curve that moves from 1.1 to 1.2 on an int
        // field reports no change.
        if (!component || *address == convert(value)) return;
        *address = convert(value);
        component->OnFieldsChanged();
    };
}

Writer BindField(Ref<Component> component, std::string_view path) {
    // Goes through SetEnabled instead of a field write, so the component itself handles the
    // switch.
    if (path == "enabled") {
        return [component](Vector4 value) {
            if (component) component->SetEnabled(AsSwitch(value));
        };
    }
    const BoundField field = component->type().FindField(component->record(), path);
    // Each candidate is empty unless its type is the field's own, so the first filled one is the
    // match. A field of another type leaves the result empty.
    for (const Writer& writer : {
             FieldWriter<bool>(component, field, AsSwitch),
             FieldWriter<int>(component, field, [](Vector4 v) { return Math::RoundToInt(v.x); }),
             FieldWriter<float>(component, field, [](Vector4 v) { return v.x; }),
             FieldWriter<Vector2>(component, field, [](Vector4 v) { return v.xyz().xy(); }),
             FieldWriter<Vector3>(component, field, [](Vector4 v) { return v.xyz(); }),
             FieldWriter<Vector4>(component, field, [](Vector4 v) { return v; }),
             FieldWriter<Color>(component, field,
                                [](Vector4 v) { return Color{v.x, v.y, v.z, v.w}; }),
         }) {
        if (writer) return writer;
    }
    return {};
}

/// A parameter of the animator's controller, which its own clips may drive like a curve.
Writer BindParameter(Ref<Animator> animator, std::string_view name) {
    // An empty writer tells Bind to try the animator's ordinary fields instead.
    if (!animator->HasParameter(name)) return {};
    return [animator, parameter = AnimatorId(name)](Vector4 value) {
        if (animator) animator->SetFloat(parameter, value.x);
    };
}

Writer BindMaterial(Ref<Renderer> renderer, std::string_view name) {
    if (!renderer) return {};
    return [renderer, property = ShaderProperty(name)](Vector4 value) {
        // The material is asked for at every write, so one swapped in after binding is driven too.
        if (renderer) renderer->material()->SetVector(property, value);
    };
}

Writer Bind(std::string_view property, Ref<GameObject> object) {
    if (property == "active") {
        return [object](Vector4 value) {
            if (object && object->activeSelf() != AsSwitch(value))
                object->SetActive(AsSwitch(value));
        };
    }
    // The part before the dot names the owner and the rest the member: "material.glow" gives
    // "material" and "glow".
    const auto [owner, member] = Str::Cut(property, ".");
    if (owner == "material") return BindMaterial(object->GetComponent<Renderer>(), member);
    for (Component* component : object->components()) {
        // Climbing through the base types lets a track that names a base class drive a component
        // derived from it.
        for (const TypeInfo* type = &component->type(); type; type = type->base) {
            if (type->name != owner) continue;
            if (auto* animator = dynamic_cast<Animator*>(component)) {
                if (Writer writer = BindParameter(animator, member)) return writer;
            }
            // The first component whose type matches settles the outcome. If it lacks the field,
            // later components of the same type are not tried.
            return BindField(component, member);
        }
    }
    return {};
}

}  // namespace

Action<Vector4> BindProperty(const ClipTrack& track, GameObject& object) {
    // An unknown name fails here, when the clip is bound, with the object's path in the message,
    // rather than passing silently during playback.
    if (Writer writer = Bind(track.property, &object)) return writer;
    throw std::invalid_argument(
        Format("{0} has no \"{1}\" for a clip to drive", object.path(), track.property));
}

}  // namespace gorath
