#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Bounds.h"
#include "base/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace gorath {

/// A drawable with materials and a place in the drawing order. Disabling it hides it.
///
/// Its materials start out shared with every other renderer made from the same content. Asking for
/// `material` or `materials` swaps them for copies of its own, so that a change shows only here.
class Renderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Fields<Renderer>& fields);

    /// The first material. A renderer that was given none has its kind's default.
    std::shared_ptr<Material> material();
    std::shared_ptr<Material> sharedMaterial() const;
    Materials materials();
    Materials sharedMaterials() const;

    /// What is set as its own is not copied again; what is set as shared is, on the next access.
    void SetMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetMaterials(const Materials& materials);
    void SetSharedMaterials(const Materials& materials);

    /// In the world. For kinds without a fixed shape, just the object's position.
    virtual Bounds bounds() const;

    std::string sortingLayerName;
    int sortingOrder = 0;
    /// Multiplies all that it draws, and fades even an opaque material, without touching either.
    Color tint = Color::white;
    std::optional<ClipRegion> clip;
    /// Set by the interface for what it draws among its elements. Translucent materials then take
    /// the queue after the given one.
    std::optional<DrawOrder> forcedOrder;

protected:
    virtual const std::shared_ptr<Material>& defaultMaterial() const;

    /// The material to draw with; the last one serves for all beyond.
    const Material& MaterialAt(std::size_t index) const;
    DrawOrder OrderOf(const Material& material, float distance) const;
    /// Fills in the material, order, clip and tint, and hands the batch in.
    void SubmitBatch(DrawList& list, TriangleBatch batch) const;

private:
    const std::shared_ptr<Material>& Slot(std::size_t index) const;
    std::shared_ptr<Material> Own(std::size_t index);

    /// Apart from the rest, since content nearly always names just this one.
    std::shared_ptr<Material> firstMaterial;
    Materials moreMaterials;
    std::vector<std::weak_ptr<Material>> ownMaterials;
};

}  // namespace gorath
