/*
 * Splits a frame's shadow casters into those that match one of the previous frame in mesh,
 * revision, index run and transform, and those that do not. The matching ones belong in the kept
 * map, and they are handed out for drawing only when their set has changed.
 */
#include "engine/render/gl/ShadowCache.h"

#include <algorithm>
#include <utility>

#include "engine/render/Mesh.h"

namespace gorath::gl {

bool ShadowCache::Caster::operator==(const Caster& other) const {
    // Two expired pointers would both lock to null and compare equal, so an expired mesh matches
    // nothing.
    return !mesh.expired() && mesh.lock() == other.mesh.lock() && revision == other.revision &&
           firstIndex == other.firstIndex && toShadowClip == other.toShadowClip;
}

ShadowCache::Work ShadowCache::Update(std::span<const DrawCommand> casters,
                                      const Matrix4& toShadowClip) {
    Work work;
    std::vector<Caster> seen;
    std::vector<Caster> still;
    std::vector<const DrawCommand*> stillCommands;
    for (const DrawCommand& command : casters) {
        if (command.mesh) {
            const Revision& revision = command.mesh->revision();
            seen.push_back({revision.lifetime(), revision.number(), command.firstIndex,
                            toShadowClip * command.toWorld});
        }
        // A caster counts as moving in its first frame and as still from the second.
        if (command.mesh && std::ranges::find(lastSeen, seen.back()) != lastSeen.end()) {
            still.push_back(seen.back());
            stillCommands.push_back(&command);
        } else {
            work.moving.push_back(&command);
        }
    }
    lastSeen = std::move(seen);

    // The casters come sorted by distance, which changes as the camera moves.
    if (!inStillMap || !std::ranges::is_permutation(still, *inStillMap)) {
        inStillMap = std::move(still);
        work.still = std::move(stillCommands);
    }
    return work;
}

}  // namespace gorath::gl
