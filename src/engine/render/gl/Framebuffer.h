#pragma once

#include "engine/render/gl/Gl.h"

namespace gorath::gl {

/// Colour and depth to draw into.
class Framebuffer {
public:
    /// With more than one sample the colour can only be read through `CopyTo`. With one it goes
    /// into `texture` when that is given.
    Framebuffer(int width, int height, int samples, GLuint texture = 0,
                GLenum depthFormat = GL_DEPTH_COMPONENT24);

    void Bind() const;
    /// Resolves the samples into a framebuffer of the same size.
    void CopyTo(const Framebuffer& other) const;

    const int width;
    const int height;
    const int samples;
    const GLenum depthFormat;
    const FramebufferObject name;

private:
    RenderbufferObject color;
    RenderbufferObject depth;
};

/// The depth of the scene as the key light sees it.
class ShadowMap {
public:
    static constexpr int size = 1024;

    ShadowMap();

    /// Clears it for drawing. The outermost texels stay clear, so all that lies beyond is lit.
    void Begin() const;
    /// The same, but starting with what another map holds.
    void BeginFrom(const ShadowMap& other) const;

    const TextureObject texture;

private:
    void Bind() const;

    FramebufferObject framebuffer;
};

}  // namespace gorath::gl
