#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace gorath {

namespace {

/// Of the height, so that the look does not change with the size of the window.
constexpr float fineShareOfView = 1.0f / 50;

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

bool DrawList::IsFine(const MeshInstance& instance) const {
    const float grain =
        instance.mesh->grain().size * std::cbrt(std::abs(instance.toWorld.determinant()));
    return grain < viewer.HalfViewAt(instance.order.distance).y * 2 * fineShareOfView;
}

void DrawList::Add(MeshInstance instance) {
    instance.isFine = instance.material->shader()->lit && IsFine(instance);
    const std::size_t look = instance.material->lookHash() * 2 + instance.isFine;
    items.push_back({instance.order, true, meshes.size(), look});
    meshes.push_back(instance);
}

std::span<const DrawList::Item> DrawList::Sorted() {
    std::ranges::stable_sort(items, DrawsBefore);
    return items;
}

}  // namespace gorath
