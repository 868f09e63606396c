#pragma once

#include <array>
#include <memory>

#include "base/math/Vector3.h"
#include "engine/render/RenderTarget.h"

namespace gorath {

/// A square render target with six faces, one for each direction a camera can look along an axis:
/// +x, -x, +y, -y, +z, -z. Each face is a target of its own for one camera to draw into.
class CubeRenderTarget : public RenderTarget {
public:
    CubeRenderTarget(int size, int depthBits, bool mipmaps);

    /// The way each face looks, as Euler angles in degrees, in the order of the faces.
    static const std::array<Vector3, 6>& FaceAngles();

    const std::array<std::shared_ptr<RenderTarget>, 6>& faces() const { return faceTargets; }
    int depthBits() const { return depth; }
    bool generatesMipmaps() const { return mipmaps; }
    /// Kept out of saves and listings.
    bool hidden = true;

private:
    std::array<std::shared_ptr<RenderTarget>, 6> faceTargets;
    int depth;
    bool mipmaps;
};

}  // namespace gorath
