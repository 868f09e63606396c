/*
 * Ties a vertex buffer and an index buffer to a vertex array, so that a draw needs a single bind.
 * The constructors record the attribute layout once, and uploads refill the same buffers, which
 * keeps that record valid. This also lets one geometry draw another's vertices, since its vertex
 * array refers to the other's buffer.
 */
#include "engine/render/gl/Geometry.h"

#include <cstddef>

namespace gorath::gl {

namespace {

struct Attribute {
    GLint size;
    GLenum type;
    std::size_t offset;
};

/// In the order of their locations in common.glsl.
constexpr Attribute attributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {2, GL_FLOAT, offsetof(Vertex, uv1)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, surface)},
};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Geometry::Geometry() {
    Describe(vertexBuffer);
}

// Fill such a geometry with `UploadIndices`: `Upload` would write to its own vertex buffer, which
// this layout does not read.
Geometry::Geometry(const Geometry* verticesOf) {
    Describe(verticesOf->vertexBuffer);
}

void Geometry::Describe(GLuint vertices) const {
    // The vertex array must be bound first, as it stores the index buffer binding and the
    // attributes. The vertex buffer is captured by each pointer call instead.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const auto& [size, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Byte attributes are normalised, so 255 reaches the shader as 1; floats pass unchanged.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              BufferOffset(offset));
    }
}

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      GLenum usage) {
    // This brings the index buffer along, but the vertex buffer has to be bound separately.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::UploadIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    // The offset is in bytes: a `firstIndex` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace gorath::gl
