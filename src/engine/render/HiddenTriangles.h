#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math/Matrix4.h"
#include "engine/render/Vertex.h"

namespace gorath {

/// Whether a triangle, with its corners in world space in the order of its mesh, turns its face
/// away from the eye. `outward` is -1 under a mirror, which turns that order round, and 1
/// otherwise.
bool IsTurnedAway(Vector3 a, Vector3 b, Vector3 c, Vector4 toEye, float outward);

/// Picks out the triangles of a culled mesh that a camera can see: those that face it and are not
/// wholly beyond one side of its view. A software renderer shades every vertex that it is handed,
/// so a still mesh seen from a still camera is cheaper drawn by what is left.
///
/// `toEye` is the camera's position with w = 1, or the direction back to an orthographic one with
/// w = 0. Triangles with a vertex that the wind moves are always kept, as they may turn round.
///
/// Those that reach beyond the view come last, in `kept` as in `crossing`, which is only room to
/// sort them in: a software renderer then clips only the end of the draw, and takes its faster way
/// through the rest. Within each of the two runs the nearer faces come first, so that the depth
/// test spares the shading of what they cover.
void KeepVisibleTriangles(std::span<const Vertex> vertices,
                          std::span<const std::uint32_t> triangles, const Matrix4& toWorld,
                          const Matrix4& viewProjection, Vector4 toEye,
                          std::vector<std::uint32_t>& kept, std::vector<std::uint32_t>& crossing);

}  // namespace gorath
