#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace gorath {

namespace {

bool DrawsBefore(const DrawList::Item& a, const DrawList::Item& b) {
    const DrawOrder& p = a.order;
    const DrawOrder& q = b.order;
    if (p.queue <= lastOpaqueQueue || q.queue <= lastOpaqueQueue) {
        // Like with like, to share draws; then near to far, so that hidden pixels are not shaded.
        return std::tie(p.queue, a.look, p.distance) < std::tie(q.queue, b.look, q.distance);
    }
    return std::tie(p.sortingLayer, p.sortingOrder, p.queue, q.distance) <
           std::tie(q.sortingLayer, q.sortingOrder, q.queue, p.distance);
}

}  // namespace

DrawList::DrawList(Camera& camera) : viewer(camera), pose(camera.cameraToWorldMatrix()) {}

float DrawList::DistanceTo(Vector3 point) const {
    const float distance = Vector3::Dot(point - pose.translation(), pose.columns[2].xyz());
    return std::isfinite(distance) ? distance : 0;  // A NaN would break the sort.
}

void DrawList::Add(TriangleBatch batch) {
    if (batch.vertices.empty()) return;
    if (!batch.material) batch.material = Material::Interface().get();
    items.push_back({.order = batch.order, .index = batches.size()});
    batches.push_back(batch);
}

void DrawList::Add(const MeshInstance& instance) {
    const std::size_t look = instance.material->lookHash() * 2 + instance.castsShadows;
    items.push_back({instance.order, true, meshes.size(), look});
    meshes.push_back(instance);
}

std::span<const DrawList::Item> DrawList::Sorted() {
    std::ranges::stable_sort(items, DrawsBefore);
    return items;
}

}  // namespace gorath
