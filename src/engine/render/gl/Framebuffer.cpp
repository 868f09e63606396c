/*
 * Creates the OpenGL framebuffers for drawing colour with depth, and for drawing the depth of
 * shadows alone. The constructors leave their framebuffer bound and throw if the driver finds it
 * incomplete. Binding also sets the viewport, so it has to come before any drawing into the
 * target.
 */
#include "engine/render/gl/Framebuffer.h"

#include <stdexcept>

namespace gorath::gl {

namespace {

// Attaches to whichever framebuffer is bound, so `owner` must be bound first; here it only
// supplies the sizes.
void Attach(GLenum attachment, GLuint buffer, GLenum format, const Framebuffer& owner) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // In OpenGL a count of 0 means no multisampling, while 1 could already yield a multisampled
    // buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, owner.samples > 1 ? owner.samples : 0, format,
                                     owner.width, owner.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

}  // namespace

Framebuffer::Framebuffer(int width, int height, int samples, GLuint texture, GLenum depthFormat)
    : width(width), height(height), samples(samples), depthFormat(depthFormat) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    // A plain texture has one sample, so it goes with `samples` of 1; a multisampled depth buffer
    // beside it would make the framebuffer incomplete.
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, *this);
    }
    Attach(GL_DEPTH_ATTACHMENT, depth, depthFormat, *this);
    RequireComplete();
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, width, height);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Shaders then receive the result of a depth comparison instead of the depth, and linear
    // filtering can blend the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    RequireComplete();
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    // Clearing obeys the depth mask, so it would do nothing if an earlier pass had left the mask
    // off.
    glDepthMask(GL_TRUE);
    // The box spans texels 1 to 1022 of 0 to 1023, and applies while the scissor test is enabled.
    glScissor(1, 1, size - 2, size - 2);
}

void ShadowMap::Begin() const {
    Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginFrom(const ShadowMap& other) const {
    Bind();
    // `Bind` set both the read and the draw target. Only the read side moves to `other`, so the
    // copy lands in this map.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace gorath::gl
