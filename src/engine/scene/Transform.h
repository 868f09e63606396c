#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/math/Matrix4.h"
#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

/// An object's place in the tree and in space. Scales may be negative or zero; angles are degrees.
class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vector3 localPosition() const { return translation; }
    Quaternion localRotation() const { return orientation; }
    Vector3 localEulerAngles() const { return orientation.eulerAngles(); }
    Vector3 localScale() const { return scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 value);

    Vector3 position() const { return localToWorld().MultiplyPoint({}); }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The scale along the object's own axes, leaving out any shear.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(orientation * Quaternion::Euler(angles)); }
    void LookAt(Vector3 target, Vector3 up = Vector3::up);

    const Matrix4& localToWorld() const {
        if (isStale) RefreshMatrix();
        return matrix;
    }
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return localToWorld().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return worldToLocal().MultiplyPoint(point);
    }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return rotation().inverse() * direction;
    }
    /// Differs from its last value whenever `localToWorld` may.
    std::uint32_t version() const {
        localToWorld();
        return refreshCount;
    }

    Ref<Transform> parent() const { return parentNode(); }
    Ref<Transform> root();
    /// Null makes it a root of the scene. It becomes the last of its siblings.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// Also true for `ancestor` itself.
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(gameObject()->children().size()); }
    Ref<Transform> GetChild(int index) const;
    /// A snapshot, which stays valid while children are moved or destroyed.
    std::vector<Ref<Transform>> children() const;
    /// The descendant at a path such as "Arm/Hand", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void OnFieldsChanged() override { MarkStale(); }

private:
    Transform* parentNode() const;
    /// For each axis 1 or -1: whether this object and its ancestors mirror it.
    Vector3 mirroring() const;
    void SetLossyScale(Vector3 wanted);
    void MarkStale();
    void RefreshMatrix() const;

    Vector3 translation;
    Quaternion orientation;
    Vector3 scale = Vector3::one;

    /// Below a stale transform all are stale.
    mutable bool isStale = true;
    mutable std::uint32_t refreshCount = 0;
    mutable Matrix4 matrix;
};

}  // namespace gorath
