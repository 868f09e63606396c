#pragma once

#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

namespace gorath {

/// A column-major transform of column vectors; the identity by default.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 identity;

    /// Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    /// Projections from a view space that looks along +z to clip space with depth in -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);

    constexpr float& operator()(int row, int column) { return columns[column][row]; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }
    /// The sixteen numbers, column by column.
    const float* data() const { return &columns[0].x; }
    constexpr Vector3 translation() const { return columns[3].xyz(); }

    /// Negative when the transform mirrors.
    float determinant() const;
    /// All zero when there is no inverse, so that a zero scale never spreads NaN.
    Matrix4 inverse() const;
    Matrix4 transposed() const;

    /// Includes the perspective divide.
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        const Vector4 result = *this * Vector4::From(point, 1);
        return result.w == 1 || result.w == 0 ? result.xyz() : result.xyz() / result.w;
    }
    constexpr Vector3 MultiplyVector(Vector3 v) const { return (*this * Vector4::From(v)).xyz(); }

    constexpr bool operator==(const Matrix4&) const = default;
    constexpr Vector4 operator*(Vector4 v) const {
        const auto& [a, b, c, d] = columns;
        return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w,
                a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
                a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w,
                a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
    }
    constexpr Matrix4 operator*(const Matrix4& other) const {
        const auto& [a, b, c, d] = other.columns;
        return {{*this * a, *this * b, *this * c, *this * d}};
    }
};

inline constexpr Matrix4 Matrix4::identity{};

}  // namespace gorath
