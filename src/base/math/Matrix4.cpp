/*
 * Builds transform and projection matrices and inverts them. `determinant` and `inverse` share the
 * same 2x2 minors, so a general matrix is inverted directly, without elimination.
 */
#include "base/math/Matrix4.h"

#include <cmath>

namespace gorath {
namespace {

/// The 2x2 minors of a matrix, gathered into four vectors that give determinant and inverse.
struct Minors {
    explicit Minors(const Matrix4& m) {
        const auto& [a, b, c, d] = m.columns;
        // `s` and `u` come from the first two columns, `t` and `v` from the last two; `u` and `v`
        // bring in the bottom row.
        s = Vector3::Cross(a.xyz(), b.xyz());
        t = Vector3::Cross(c.xyz(), d.xyz());
        u = a.xyz() * b.w - b.xyz() * a.w;
        v = c.xyz() * d.w - d.xyz() * c.w;
    }
    float determinant() const { return Vector3::Dot(s, v) + Vector3::Dot(t, u); }

    Vector3 s, t, u, v;
};

}  // namespace

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // The first three columns are the rotated axes times their scales. The formulas hold for a
    // unit quaternion.
    const auto [x, y, z, w] = rotation;
    return {
        {Vector4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
         Vector4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
         Vector4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
         Vector4::From(translation, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1 / std::tan(verticalDegrees * Math::Deg2Rad / 2);
    // The 1 in the third column copies view depth into w for the perspective divide. With near 1
    // and far 3, depth 1 gives (2 - 3) / 1 = -1 and depth 3 gives (6 - 3) / 3 = 1.
    return {{{focal / aspect, 0, 0, 0},
             {0, focal, 0, 0},
             {0, 0, (far + near) / (far - near), 1},
             {0, 0, -2 * far * near / (far - near), 0}}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 scale{2 / (right - left), 2 / (top - bottom), 2 / (far - near)};
    // The middle of the volume moves to the origin: for 0..4 the scale is 0.5 and the shift -1,
    // which gives -1..1.
    const Vector3 center = Vector3{right + left, top + bottom, far + near} / 2;
    return TRS(-Vector3::Scale(center, scale), Quaternion::identity, scale);
}

float Matrix4::determinant() const {
    return Minors(*this).determinant();
}

Matrix4 Matrix4::inverse() const {
    const Minors minors(*this);
    const float scale = 1 / minors.determinant();
    // A zero determinant makes the scale infinite; a NaN one is caught here too.
    if (!std::isfinite(scale)) return {{{}, {}, {}, {}}};

    const auto row = [scale](Vector4 column, Vector3 across, Vector3 along) {
        const Vector3 xyz = Vector3::Cross(column.xyz(), across) + along * column.w;
        return Vector4::From(xyz, -Vector3::Dot(column.xyz(), along)) * scale;
    };
    const auto& [a, b, c, d] = columns;
    const auto& [s, t, u, v] = minors;
    // `row` yields rows of the inverse, but the initialiser fills columns, hence the transpose.
    return Matrix4{{row(b, v, t), -row(a, v, t), row(d, u, s), -row(c, u, s)}}.transposed();
}

Matrix4 Matrix4::transposed() const {
    const auto& [a, b, c, d] = columns;
    return {
        {{a.x, b.x, c.x, d.x}, {a.y, b.y, c.y, d.y}, {a.z, b.z, c.z, d.z}, {a.w, b.w, c.w, d.w}}};
}

}  // namespace gorath
