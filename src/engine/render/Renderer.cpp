/*
 * Manages a renderer's materials and fills in what a batch needs to be drawn in its place. Reading
 * goes through Slot, which falls back to the default for an empty slot. Access through material()
 * or materials() goes through Own, which first swaps a shared material for a copy. ownMaterials
 * remembers which ones are already the renderer's own, through weak pointers that keep none of
 * them alive.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

namespace gorath {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Drawable>();
    fields.Add("material", &Renderer::firstMaterial);
    fields.Add("moreMaterials", &Renderer::moreMaterials);
    fields.Add("sortingLayer", &Renderer::sortingLayerName);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
    fields.Add("tint", &Renderer::tint);
}
GORATH_REGISTER(Renderer);

const std::shared_ptr<Material>& Renderer::defaultMaterial() const {
    return Material::Sprites();
}

const std::shared_ptr<Material>& Renderer::Slot(std::size_t index) const {
    // Slot 0 is firstMaterial and slot n is moreMaterials[n - 1]. There is no range check here, so
    // callers must keep to 0..moreMaterials.size().
    const std::shared_ptr<Material>& slot = index == 0 ? firstMaterial : moreMaterials[index - 1];
    return slot ? slot : defaultMaterial();
}

std::shared_ptr<Material> Renderer::Own(std::size_t index) {
    const std::shared_ptr<Material>& current = Slot(index);
    const auto isCurrent = [&](const auto& own) { return own.lock() == current; };
    if (std::ranges::any_of(ownMaterials, isCurrent)) return current;

    // For an empty slot this clones the default, and the slot is no longer empty afterwards.
    const std::shared_ptr<Material> copy = current->Clone();
    (index == 0 ? firstMaterial : moreMaterials[index - 1]) = copy;
    std::erase_if(ownMaterials, [](const auto& own) { return own.expired(); });
    ownMaterials.push_back(copy);
    return copy;
}

std::shared_ptr<Material> Renderer::material() {
    return Own(0);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return Slot(0);
}

Renderer::Materials Renderer::materials() {
    for (std::size_t i = 0; i <= moreMaterials.size(); ++i) Own(i);
    return sharedMaterials();
}

Renderer::Materials Renderer::sharedMaterials() const {
    Materials all;
    for (std::size_t i = 0; i <= moreMaterials.size(); ++i) all.push_back(Slot(i));
    return all;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // The outgoing material loses its mark as own, so if it is set again as shared, the next
    // access copies it.
    std::erase_if(ownMaterials, [&](const auto& own) { return own.lock() == firstMaterial; });
    if (material) ownMaterials.push_back(material);
    firstMaterial = std::move(material);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    firstMaterial = std::move(material);
}

void Renderer::SetMaterials(const Materials& materials) {
    SetSharedMaterials(materials);
    ownMaterials.assign(materials.begin(), materials.end());
}

void Renderer::SetSharedMaterials(const Materials& materials) {
    firstMaterial = materials.empty() ? nullptr : materials.front();
    // Adding the bool skips the first material, or nothing when the list is empty.
    moreMaterials.assign(materials.begin() + !materials.empty(), materials.end());
}

Bounds Renderer::bounds() const {
    return {transform()->position(), {}};
}

const Material& Renderer::MaterialAt(std::size_t index) const {
    // With two in moreMaterials, an index of 5 gets slot 2.
    return *Slot(std::min(index, moreMaterials.size()));
}

DrawOrder Renderer::OrderOf(const Material& material, float distance) const {
    if (forcedOrder) {
        // A forced queue of 10 stays 10 for an opaque material and becomes 11 for one beyond
        // lastOpaqueQueue.
        const int queue = forcedOrder->queue + (material.renderQueue() > lastOpaqueQueue ? 1 : 0);
        return {forcedOrder->sortingLayer, forcedOrder->sortingOrder, queue, distance};
    }
    return {SortingLayer::Find(sortingLayerName), sortingOrder, material.renderQueue(), distance};
}

void Renderer::SubmitBatch(DrawList& list, TriangleBatch batch) const {
    // A bare pointer, so the material must outlive the list's use of the batch.
    batch.material = &MaterialAt(0);
    batch.order = OrderOf(*batch.material, list.DistanceTo(transform()->position()));
    batch.clip = clip;
    batch.tint = tint;
    list.Add(batch);
}

}  // namespace gorath
