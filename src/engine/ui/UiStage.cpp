/*
 * Keeps the interface surfaces, orders them by camera and rank, and turns that order into render
 * queues and pointer hits. Constructing the stage connects it to the render scene: Build makes the
 * batches and records their surfaces in `built`, and Submit goes by that record to fill a camera's
 * draw list. Raycast sorts afresh, so it does not depend on a build.
 */
#include "engine/ui/UiStage.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/ui/Batcher.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PointerRouter.h"

namespace gorath {

UiStage& UiStage::current() {
    return World::Get<UiStage>();
}

UiStage::UiStage() {
    RenderScene::current().willDraw.Connect(this, &UiStage::Build);
    RenderScene::current().collecting.Connect(this, &UiStage::Submit);
    // The pointer is only worth following once there is an interface.
    PointerRouter::current();
}

void UiStage::Add(Ref<UiSurface> surface) {
    surfaces.push_back(surface);
}

void UiStage::Remove(const UiSurface* surface) {
    std::erase_if(surfaces, [&](Ref<UiSurface> each) { return !each || each == surface; });
}

std::vector<PointerHit> UiStage::Raycast(Vector2 screenPoint) const {
    std::vector<PointerHit> hits;
    for (const Ref<UiSurface> surface : BackToFront()) {
        for (const Ref<GameObject> object : surface->ObjectsAt(screenPoint)) {
            hits.push_back({object, surface->camera()});
        }
    }
    // Surfaces, and the objects within each, were gathered back to front, so one reversal of the
    // whole list puts both front to back.
    std::ranges::reverse(hits);
    return hits;
}

void UiStage::Build() {
    willBuild();
    GlyphAtlas::current().BeginFrame();
    int queue = transparentQueue;
    built = BackToFront();
    for (const Ref<UiSurface> surface : built) {
        // Each surface starts at the first queue that the one behind it left free, which keeps
        // their batches apart.
        if (surface) queue = surface->Build(queue);
    }
}

void UiStage::Submit(DrawList& list) const {
    for (const Ref<UiSurface> surface : built) {
        if (surface && surface->camera() == &list.camera()) surface->Submit(list);
    }
}

std::vector<Ref<UiSurface>> UiStage::BackToFront() const {
    using Place = std::pair<float, UiSurface::Rank>;
    std::vector<std::pair<Place, Ref<UiSurface>>> placed;
    for (const Ref<UiSurface> surface : surfaces) {
        const Ref<Camera> camera = surface ? surface->camera() : nullptr;
        if (camera && camera->isActiveAndEnabled()) {
            placed.emplace_back(Place{camera->depth, surface->rank()}, surface);
        }
    }
    // Camera depth decides before rank. Surfaces equal in both keep the order they were added in.
    std::ranges::stable_sort(placed,
                             [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto sorted = placed | std::views::values;
    return {sorted.begin(), sorted.end()};
}

}  // namespace gorath
