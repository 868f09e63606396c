/*
 * Reads a vector from a transform, swaps one coordinate and writes the whole vector back, for
 * local scale, local position and world position.
 */
#pragma once

#include "engine/scene/Transform.h"

/// Each replaces one coordinate and keeps the other two.
namespace gorath::TransformExtensions {

// Works on its own copy and picks the coordinate by member pointer: {1, 2, 3} with &Vector3::y and
// 9 gives {1, 9, 3}.
inline Vector3 With(Vector3 vector, float Vector3::* axis, float value) {
    vector.*axis = value;
    return vector;
}

// Each setter is one read and one full write, so setting two coordinates in a row writes twice,
// the second on top of the first.
inline void SetLocalScaleX(Ref<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->localScale(), &Vector3::x, value));
}
inline void SetLocalScaleY(Ref<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->localScale(), &Vector3::y, value));
}
inline void SetLocalScaleZ(Ref<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->localScale(), &Vector3::z, value));
}

inline void SetLocalPosX(Ref<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->localPosition(), &Vector3::x, value));
}
inline void SetLocalPosY(Ref<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->localPosition(), &Vector3::y, value));
}
inline void SetLocalPosZ(Ref<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->localPosition(), &Vector3::z, value));
}

// These go through the world position, so under a turned parent a change of one coordinate can
// alter several local ones.
inline void SetPosX(Ref<Transform> transform, float value) {
    transform->SetPosition(With(transform->position(), &Vector3::x, value));
}
inline void SetPosY(Ref<Transform> transform, float value) {
    transform->SetPosition(With(transform->position(), &Vector3::y, value));
}
inline void SetPosZ(Ref<Transform> transform, float value) {
    transform->SetPosition(With(transform->position(), &Vector3::z, value));
}

}  // namespace gorath::TransformExtensions
