#include "engine/scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "base/reflect/Fields.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"

namespace gorath {
namespace {

/// The rotation as it looks in a space with some axes mirrored. Its own inverse.
Quaternion Mirrored(Quaternion rotation, Vector3 signs) {
    return {rotation.x * signs.y * signs.z, rotation.y * signs.x * signs.z,
            rotation.z * signs.x * signs.y, rotation.w};
}

/// Whether a setter would leave the value bit for bit as it is. Bits rather than `==`, so that a
/// sign of zero still counts as a change.
template <class Value>
bool IsSame(const Value& now, const Value& wanted) {
    return std::memcmp(&now, &wanted, sizeof(Value)) == 0;
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("localPosition", &Transform::translation);
    fields.Add("localRotation", &Transform::orientation);
    fields.Add("localScale", &Transform::scale);
}

// Units standing still and bones at rest are set to where they are every step; keeping their
// matrices spares walking the whole tree below them.
void Transform::SetLocalPosition(Vector3 position) {
    if (IsSame(translation, position)) return;
    translation = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (IsSame(orientation, rotation)) return;
    orientation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 value) {
    if (IsSame(scale, value)) return;
    scale = value;
    MarkStale();
}

Quaternion Transform::rotation() const {
    const Transform* above = parentNode();
    return above ? above->rotation() * Mirrored(orientation, above->mirroring()) : orientation;
}

Vector3 Transform::mirroring() const {
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    const Vector3 own{sign(scale.x), sign(scale.y), sign(scale.z)};
    const Transform* above = parentNode();
    return above ? Vector3::Scale(own, above->mirroring()) : own;
}

Vector3 Transform::lossyScale() const {
    const Quaternion turn = rotation();
    const auto along = [&](Vector3 axis) {
        return Vector3::Dot(localToWorld().MultiplyVector(axis), turn * axis);
    };
    return {along(Vector3::right), along(Vector3::up), along(Vector3::forward)};
}

void Transform::SetLossyScale(Vector3 wanted) {
    const Vector3 before = scale;
    SetLocalScale(Vector3::one);
    const Vector3 unit = lossyScale();
    // Along an axis that an ancestor flattens, no scale would help.
    const auto solve = [](float goal, float factor, float old) {
        return factor != 0 ? goal / factor : old;
    };
    SetLocalScale({solve(wanted.x, unit.x, before.x), solve(wanted.y, unit.y, before.y),
                   solve(wanted.z, unit.z, before.z)});
}

void Transform::SetPosition(Vector3 position) {
    const Transform* above = parentNode();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* above = parentNode();
    if (above) rotation = Mirrored(above->rotation().inverse() * rotation, above->mirroring());
    SetLocalRotation(rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = target - position();
    if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::MarkStale() {
    if (std::exchange(isStale, true)) return;
    for (const GameObject* child : gameObject()->childObjects) child->node->MarkStale();
}

void Transform::RefreshMatrix() const {
    matrix = Matrix4::TRS(translation, orientation, scale);
    if (const Transform* above = parentNode()) matrix = above->localToWorld() * matrix;
    isStale = false;
    ++refreshCount;
}

Transform* Transform::parentNode() const {
    const GameObject* above = gameObject()->parent;
    return above ? above->node.get() : nullptr;
}

Ref<Transform> Transform::root() {
    return parentNode() ? parentNode()->root() : Ref(this);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parentNode()) return;
    if (parent && parent->IsChildOf(this)) {
        throw std::logic_error(name() + " cannot be moved below itself");
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Hierarchy& hierarchy = World::Get<Hierarchy>();
    GameObject& object = *gameObject();
    hierarchy.Move(object, parent ? parent->gameObject().get() : nullptr);
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetLossyScale(worldScale);
    }
    hierarchy.NotifyParentChanged(object);
    hierarchy.Refresh(object);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parentNode() && parentNode()->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
    return gameObject()->childObjects.at(index)->node;
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> nodes;
    for (const GameObject* child : gameObject()->childObjects) nodes.push_back(child->node);
    return nodes;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return transform();
    const auto slash = path.find('/');
    for (const GameObject* child : gameObject()->childObjects) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child->node;
        if (const Ref<Transform> found = child->node->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const GameObject* child : gameObject()->childObjects) {
        if (child->name() == name) return child->node;
        if (const Ref<Transform> found = child->node->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    const auto& siblings = World::Get<Hierarchy>().SiblingsOf(*gameObject());
    return static_cast<int>(std::ranges::find(siblings, gameObject().get()) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = World::Get<Hierarchy>().SiblingsOf(*gameObject());
    std::erase(siblings, gameObject().get());
    const int position = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + position, gameObject());
    gameObject()->NoteShapeChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

}  // namespace gorath
