#pragma once

#include "engine/render/Texture.h"

namespace gorath {

/// A texture for a camera to draw into. The picture stays on the GPU: `pixels` does not show it.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height) {}
};

}  // namespace gorath
