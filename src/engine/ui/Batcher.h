#pragma once

#include <optional>
#include <vector>

#include "base/math/Matrix4.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Quads.h"

namespace gorath {

/// Gathers interface elements, back to front, into as few draws as look the same.
///
/// An element joins an earlier batch of its texture and material unless it overlaps something that
/// was added in between, so a row of captioned buttons takes two draws and not two for each.
/// Every batch has a render queue of its own, with free numbers on either side for 3D content.
class Batcher {
public:
    static constexpr int firstQueue = transparentQueue;

    struct Element {
        const VertexList& vertices;
        Matrix4 toSurface;  ///< Into the space of the canvas or panel.
        Color tint;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
    };

    /// Starts a frame. Memory is kept.
    void Begin(int queue = firstQueue);
    /// Returns the queue in which the element will be drawn.
    int Add(const Element& element);
    /// Returns a queue behind all later elements and in front of all earlier ones.
    int ReserveQueue();
    /// The first queue that this batcher has not used.
    int nextQueue() const { return freeQueue; }

    void Submit(DrawList& list, const Matrix4& toWorld, DrawOrder order,
                const std::optional<ClipRegion>& clip) const;

private:
    struct Batch {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        int queue = 0;
        VertexList vertices;
        std::vector<Rect> areas;
    };

    Batch& BatchFor(const Element& element, Rect area);
    int TakeQueue();

    std::vector<Batch> batches;
    std::size_t used = 0;
    std::size_t firstOpen = 0;  ///< Batches before this one lie behind a reserved queue.
    int freeQueue = firstQueue;
    VertexList placed;
};

}  // namespace gorath
