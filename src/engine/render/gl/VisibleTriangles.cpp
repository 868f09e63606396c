/*
 * Hands out, for a draw command, a reduced run of indices that is rebuilt only when its inputs
 * have changed. A lookup claims an entry for the rest of the frame, preferring one already at the
 * command's pose, and the sweep then drops unclaimed entries and frees the others to be claimed
 * again.
 */
#include "engine/render/gl/VisibleTriangles.h"

#include <algorithm>

#include "engine/render/FramePlan.h"
#include "engine/render/HiddenTriangles.h"
#include "engine/render/Mesh.h"

namespace gorath::gl {

VisibleTriangles::Part VisibleTriangles::Of(const DrawCommand& command,
                                            const Geometry& meshGeometry,
                                            const Matrix4& viewProjection, Vector4 toEye) {
    const Mesh& mesh = *command.mesh;
    const Revision& revision = mesh.revision();
    // The same mesh may stand in several places, like the towers, and each has its own entry. One
    // that has moved takes over an entry of its mesh that is still free.
    const auto isFree = [&](const Entry& e) {
        // A new mesh can get the address of a destroyed one, so a matching identity counts only
        // while the source lives.
        return !e.isUsed && e.mesh == revision.identity() && !e.source.expired() &&
               e.firstIndex == command.firstIndex;
    };
    // An exact pose goes first, so that a copy that moved does not take the entry of one that
    // stands still and force both to be rebuilt.
    auto entry = std::ranges::find_if(
        entries, [&](const Entry& e) { return isFree(e) && e.toWorld == command.toWorld; });
    if (entry == entries.end()) entry = std::ranges::find_if(entries, isFree);
    if (entry == entries.end()) {
        entry = entries.insert(entries.end(), Entry{.mesh = revision.identity(),
                                                    .source = revision.lifetime(),
                                                    .firstIndex = command.firstIndex});
        entry->geometry = std::make_unique<Geometry>(&meshGeometry);
    }
    entry->isUsed = true;

    const bool isCurrent = entry->isBuilt && entry->revision == revision.number() &&
                           entry->toWorld == command.toWorld &&
                           entry->viewProjection == viewProjection && entry->toEye == toEye;
    if (!isCurrent) {
        KeepVisibleTriangles(mesh.vertices(),
                             mesh.indices().subspan(command.firstIndex, command.indexCount),
                             command.toWorld, viewProjection, toEye, kept, crossing);
        entry->geometry->UploadIndices(kept, GL_DYNAMIC_DRAW);
        entry->isBuilt = true;
        entry->revision = revision.number();
        entry->toWorld = command.toWorld;
        entry->viewProjection = viewProjection;
        entry->toEye = toEye;
        entry->indexCount = kept.size();
    }
    // The geometry lives on the heap, so this pointer survives growth of `entries`, but not a
    // sweep that erases its entry.
    return {entry->geometry.get(), entry->indexCount};
}

void VisibleTriangles::Sweep() {
    // Clearing the marks matters as much as erasing: a marked entry is never free, so the next
    // frame would add new ones.
    std::erase_if(entries,
                  [](const Entry& entry) { return !entry.isUsed || entry.source.expired(); });
    for (Entry& entry : entries) entry.isUsed = false;
}

}  // namespace gorath::gl
