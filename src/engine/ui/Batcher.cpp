/*
 * Collects elements as triangle batches with rising queue numbers. Add moves the vertices into
 * surface space and appends them to a batch that BatchFor finds or opens, and Submit hands the
 * batches to a draw list. Begin must come before a frame's first Add, or the last frame's
 * triangles would be drawn again.
 */
#include "engine/ui/Batcher.h"

#include <algorithm>
#include <utility>

namespace gorath {
namespace {

constexpr int queueStep = 3;

}  // namespace

void Batcher::Begin(int queue) {
    used = 0;
    firstOpen = 0;
    freeQueue = queue;
}

int Batcher::Add(const Element& element) {
    if (element.vertices.empty()) return freeQueue;
    // Starts inside out, so that the first vertex sets both corners.
    Vector2 least{Math::Infinity, Math::Infinity};
    Vector2 greatest = -least;
    placed = element.vertices;
    for (BatchVertex& vertex : placed) {
        vertex.position = element.toSurface.MultiplyPoint(vertex.position);
        vertex.color = vertex.color * element.tint;
        least = Vector2::Min(least, {vertex.position.x, vertex.position.y});
        greatest = Vector2::Max(greatest, {vertex.position.x, vertex.position.y});
    }
    const Rect area = Rect::MinMax(least, greatest);
    Batch& batch = BatchFor(element, area);
    batch.vertices.insert(batch.vertices.end(), placed.begin(), placed.end());
    batch.areas.push_back(area);
    return batch.queue;
}

int Batcher::ReserveQueue() {
    // An element that joined one of the batches so far would be drawn behind the reserved queue.
    firstOpen = used;
    return TakeQueue();
}

void Batcher::Submit(DrawList& list, const Matrix4& toWorld, DrawOrder order,
                     const std::optional<ClipRegion>& clip) const {
    for (const Batch& batch : std::span(batches).first(used)) {
        order.queue = batch.queue;
        list.Add(TriangleBatch{.vertices = batch.vertices,
                               .toWorld = toWorld,
                               .texture = batch.texture,
                               .material = batch.material,
                               .order = order,
                               .clip = clip});
    }
}

Batcher::Batch& Batcher::BatchFor(const Element& element, Rect area) {
    // Searches from the newest batch back. The match is tested before the overlap, since triangles
    // within a batch keep their order. After a button and its caption, a second button skips the
    // caption's batch if the two lie apart, and joins the first button's.
    for (std::size_t i = used; i-- > firstOpen;) {
        Batch& batch = batches[i];
        if (batch.texture == element.texture && batch.material == element.material) return batch;
        if (std::ranges::any_of(batch.areas, [&](Rect other) { return other.Overlaps(area); }))
            break;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = element.texture;
    batch.material = element.material;
    batch.queue = TakeQueue();
    batch.vertices.clear();
    batch.areas.clear();
    return batch;
}

int Batcher::TakeQueue() {
    return std::exchange(freeQueue, freeQueue + queueStep);
}

}  // namespace gorath
