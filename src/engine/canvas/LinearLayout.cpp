/*
 * Places the child rectangles one after another along an axis, and can first fit itself to them or
 * share its room among them. Rectangles mark the layout dirty as they change, and `LateUpdate`
 * then arranges once for all the changes so far.
 */
#include "engine/canvas/LinearLayout.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace gorath {

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Base<Component>();
    fields.Add("axis", &LinearLayout::axis);
    fields.Add("spacing", &LinearLayout::spacing);
    fields.Add("padding", &LinearLayout::padding);
    fields.Add("alignment", &LinearLayout::alignment);
    fields.Add("fillsRoom", &LinearLayout::fillsRoom);
    fields.Add("fitsContent", &LinearLayout::fitsContent);
}
GORATH_REGISTER(LinearLayout);

void LinearLayout::Arrange() {
    const int along = IndexOf(axis);
    const int across = 1 - along;
    const std::vector<LayoutRect*> items = Items();
    const Vector2 before{padding.x, padding.y};
    const Vector2 after{padding.z, padding.w};

    LayoutRect& own = *EnsureComponent<LayoutRect>(*gameObject());
    // Comes before `room` is measured, because it changes the layout's own rectangle.
    if (fitsContent) own.SetSize(before + ContentSize(items) + after);
    const Rect room = Rect::MinMax(own.rect().min() + before, own.rect().max() - after);
    if (fillsRoom) {
        Vector2 share = room.size();
        // One spacing is added because n items have only n - 1 gaps. Three items in 320 units with
        // a spacing of 10 get 330 / 3 - 10 = 100 each. The lower bound of 1 avoids dividing by
        // zero when there are no items.
        share[along] = (share[along] + spacing) / std::max(1.0f, float(items.size())) - spacing;
        for (LayoutRect* item : items) item->SetSize(share);
    }

    const Vector2 fraction = FractionOf(alignment);
    // The content is measured again, as the items may just have been resized. Centred content of
    // 200 in a room of 300 starts 50 in.
    float next = room.min()[along] + (room.size() - ContentSize(items))[along] * fraction[along];
    for (LayoutRect* item : items) {
        const Rect rect = item->rect();
        Vector3 position = item->transform()->localPosition();
        // An item's rectangle is measured from its pivot. If it is 100 wide with the pivot in the
        // middle, its `min` is -50, so an edge at 0 puts the object at 50.
        position[along] = next - rect.min()[along];
        position[across] = (room.min() - rect.min())[across] +
                           (room.size() - rect.size())[across] * fraction[across];
        item->transform()->SetLocalPosition(position);
        next += rect.size()[along] + spacing;
    }
    // Cleared last, because resizing the items and the layout itself reports back through
    // `LayoutRect` and would otherwise have every frame arrange again.
    isDirty = false;
}

void LinearLayout::LateUpdate() {
    if (isDirty) Arrange();
}

/// In the order of rising coordinates.
std::vector<LayoutRect*> LinearLayout::Items() const {
    std::vector<LayoutRect*> items;
    for (const GameObject* child : gameObject()->children()) {
        LayoutRect* item = child->GetComponent<LayoutRect>();
        if (item && item->isActiveAndEnabled()) items.push_back(item);
    }
    // Coordinates rise upwards, so reversing puts the first child at the top.
    if (axis == Axis::Vertical) std::ranges::reverse(items);
    return items;
}

Vector2 LinearLayout::ContentSize(const std::vector<LayoutRect*>& items) const {
    const int along = IndexOf(axis);
    Vector2 size;
    for (const LayoutRect* item : items) {
        const Vector2 itemSize = item->rect().size();
        // Spacing goes before each item but the first: 100 and 50 with a spacing of 10 take 160.
        // Across the axis the largest item decides.
        size[along] += itemSize[along] + (item == items.front() ? 0 : spacing);
        size[1 - along] = std::max(size[1 - along], itemSize[1 - along]);
    }
    return size;
}

}  // namespace gorath
