#pragma once

#include <span>
#include <vector>

#include "base/math/Matrix4.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuAssets.h"
#include "engine/render/gl/ShadowCache.h"

namespace gorath::gl {

/// Turns the commands of one camera into GL calls.
class PassDrawer {
public:
    /// `frameGeometry` holds the plan's own vertices and indices.
    PassDrawer(const CameraPass& pass, const Geometry& frameGeometry, GpuAssets& assets,
               DrawStats& stats, bool isSoftware);

    /// Fills the map, which `Draw` then uses.
    void DrawShadows(ShadowCache& shadows);
    void Draw(const Framebuffer& target);

private:
    void DrawCasters(Program& program, std::span<const DrawCommand* const> casters);
    void Clear() const;
    void Draw(const DrawCommand& command, Vector2 targetSize);
    void SetPassUniforms(Program& program) const;
    void BindTextures(Program& program, const DrawCommand& command);
    void DrawTriangles(Program& program, const DrawCommand& command);

    const CameraPass& pass;
    const Geometry& frameGeometry;
    GpuAssets& assets;
    DrawStats& stats;
    const bool isSoftware;
    bool hasShadows = false;
    Matrix4 toShadowClip;
    std::vector<const Program*> prepared;
};

}  // namespace gorath::gl
