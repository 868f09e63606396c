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

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    VertexArrayObject layout;
    BufferObject vertexBuffer;
    BufferObject indexBuffer;
};

}  // namespace gorath::gl
