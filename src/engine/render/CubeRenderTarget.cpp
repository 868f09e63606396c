/*
 * Creates six square targets of the same size as the cube and supplies the angles that aim a
 * camera at each.
 */
#include "engine/render/CubeRenderTarget.h"

namespace gorath {

CubeRenderTarget::CubeRenderTarget(int size, int depthBits, bool mipmaps)
    : RenderTarget(size, size), depth(depthBits), mipmaps(mipmaps) {
    for (auto& face : faceTargets) face = std::make_shared<RenderTarget>(size, size);
}

const std::array<Vector3, 6>& CubeRenderTarget::FaceAngles() {
    // A positive x angle looks down, so +y, the third face, has -90.
    static const std::array<Vector3, 6> angles{Vector3{0, 90, 0},  Vector3{0, -90, 0},
                                               Vector3{-90, 0, 0}, Vector3{90, 0, 0},
                                               Vector3{0, 0, 0},   Vector3{0, 180, 0}};
    return angles;
}

}  // namespace gorath
