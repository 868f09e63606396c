#pragma once

#include <memory>

#include "base/math/Rect.h"

namespace gorath {

class Texture;

/// What one frame took.
struct DrawStats {
    /// Those of the shadow maps included.
    int drawCalls = 0;
    /// In the cameras' pictures.
    int triangles = 0;
    /// Drawn once more into shadow maps.
    int shadowTriangles = 0;
    /// Textures and meshes copied to the GPU, anew or again.
    int uploads = 0;
};

/// Draws the world's cameras into a picture of its own. A host makes one with an OpenGL ES 3
/// context current, and keeps that context current for as long as it lives.
class Graphics {
public:
    Graphics();
    ~Graphics();

    DrawStats Draw(int width, int height);
    /// Shows the last picture in that part of the window, with black around it.
    void Present(Rect area) const;
    /// Waits until the GPU has done all that it was given.
    void Finish() const;
    /// The last picture, opaque.
    std::shared_ptr<Texture> Capture() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace gorath
