#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/math/Matrix4.h"
#include "engine/render/gl/Geometry.h"

namespace gorath {
struct DrawCommand;
}  // namespace gorath

namespace gorath::gl {

/// Keeps, for each large mesh that is drawn from its own buffers, the indices of the triangles that
/// the camera sees. They are found again only when the mesh, its pose or the camera has changed, so
/// that scenery costs a software renderer only the part of it in view.
class VisibleTriangles {
public:
    /// What to draw instead of the command's own run of indices.
    struct Part {
        const Geometry* geometry = nullptr;
        std::size_t indexCount = 0;
    };

    Part Of(const DrawCommand& command, const Geometry& meshGeometry, const Matrix4& viewProjection,
            Vector4 toEye);
    /// Forgets the meshes that were not drawn since the last sweep.
    void Sweep();

private:
    struct Entry {
        const void* mesh = nullptr;
        std::weak_ptr<const void> source;
        std::size_t firstIndex = 0;
        Matrix4 toWorld;
        std::uint32_t revision = 0;
        Matrix4 viewProjection;
        Vector4 toEye;
        std::size_t indexCount = 0;
        bool isBuilt = false;
        std::unique_ptr<Geometry> geometry;
        bool isUsed = false;
    };

    std::vector<Entry> entries;
    std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> crossing;
};

}  // namespace gorath::gl
