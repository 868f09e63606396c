#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/gl/Framebuffer.h"

namespace gorath::gl {

/// Keeps the shadows of what stands still, so that a frame draws only the casters that move.
class ShadowCache {
public:
    /// What a frame has to draw.
    struct Work {
        /// Set when `stillMap` is out of date, to all that belongs in it.
        std::optional<std::vector<const DrawCommand*>> still;
        /// These go into `map`, over a copy of `stillMap`.
        std::vector<const DrawCommand*> moving;
    };

    /// Takes the work that it returns as done.
    Work Update(std::span<const DrawCommand> casters, const Matrix4& toShadowClip);

    const ShadowMap stillMap;
    const ShadowMap map;

private:
    /// All that decides the shadow of a rigid mesh.
    struct Caster {
        std::weak_ptr<const void> mesh;
        std::uint32_t revision;
        std::size_t firstIndex;
        Matrix4 toShadowClip;

        bool operator==(const Caster& other) const;
    };

    std::vector<Caster> lastSeen;
    std::optional<std::vector<Caster>> inStillMap;
};

}  // namespace gorath::gl
