#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Vertex.h"
#include "engine/render/gl/Gl.h"

namespace gorath::gl {

/// Vertices and indices on the GPU.
class Geometry {
public:
    Geometry();
    /// Draws the vertices of `verticesOf` by indices of its own, and follows its uploads. It has to
    /// go before `verticesOf` does.
    explicit Geometry(const Geometry* verticesOf);

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                GLenum usage);
    void UploadIndices(std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void Describe(GLuint vertices) const;

    VertexArrayObject layout;
    BufferObject vertexBuffer;
    BufferObject indexBuffer;
};

}  // namespace gorath::gl
