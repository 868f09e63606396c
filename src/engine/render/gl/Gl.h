#pragma once

#include <GLES3/gl3.h>

namespace gorath::gl {

/// Owns one GL object, given the pair of functions that make and delete its kind.
template <auto generate, auto destroy>
class Object {
public:
    Object() { generate(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { destroy(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Sets the sampling of the texture that is bound.
inline void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace gorath::gl
