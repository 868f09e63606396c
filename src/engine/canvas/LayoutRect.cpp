/*
 * Derives a rectangle from its parent's and keeps the transform in step with the anchors. Every
 * change of anchors, pivot, size or parent ends in `Follow`, which shifts the object, tells the
 * layout above it and goes on to the rectangles below.
 */
#include "engine/canvas/LayoutRect.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/LinearLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Alignment.h"

namespace gorath {

void Codec<Anchors>::Read(Anchors& value, const Json& json, ReadContext& context) {
    if (!json.isText()) {
        const auto [minX, minY, maxX, maxY] = FromJson<Vector4>(json, context);
        value = {{minX, minY}, {maxX, maxY}};
    } else if (json.AsText() == "Stretch") {
        value = {Vector2::zero, Vector2::one};
    } else {
        // A named alignment is a single point, so `min` and `max` are equal and nothing stretches.
        value = Anchors::At(FractionOf(FromJson<Alignment>(json, context)));
    }
}

Json Codec<Anchors>::Write(const Anchors& value, const WriteContext& context) {
    // Names are not kept: "Stretch" is written back as `[0, 0, 1, 1]`.
    return ToJson(Vector4{value.min.x, value.min.y, value.max.x, value.max.y}, context);
}

void LayoutRect::Describe(Fields<LayoutRect>& fields) {
    fields.Base<Component>();
    fields.Add("anchors", &LayoutRect::anchorSpan);
    fields.Add("pivot", &LayoutRect::pivotFraction);
    fields.Add("size", &LayoutRect::extraSize);
    fields.Add("anchorPoint", &LayoutRect::anchorPoint);
}
GORATH_REGISTER(LayoutRect);

Rect LayoutRect::rect() const {
    Vector2 size = extraSize;
    // The parent matters only if the anchors span something. With 400 units above, anchors from
    // 0.25 to 0.75 and an extra 20, the width is 220, and a pivot of 0.5 puts the left edge at
    // -110.
    if (anchorSpan.min != anchorSpan.max) {
        size += Vector2::Scale(ParentRect().size(), anchorSpan.max - anchorSpan.min);
    }
    return {-size.x * pivotFraction.x, -size.y * pivotFraction.y, size.x, size.y};
}

Vector2 LayoutRect::anchoredPosition() const {
    const Vector3 local = transform()->localPosition();
    return Vector2{local.x, local.y} - anchorPoint;
}

void LayoutRect::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = anchorPoint + position;
    transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

void LayoutRect::SetSizeDelta(Vector2 size) {
    if (size == extraSize) return;
    extraSize = size;
    Follow();
}

void LayoutRect::SetSize(Vector2 size) {
    // The reverse of `rect()`: to be 300 wide on half of a 400 wide parent takes an extra 100.
    SetSizeDelta(size - Vector2::Scale(ParentRect().size(), anchorSpan.max - anchorSpan.min));
}

void LayoutRect::SetAnchors(Anchors anchors) {
    anchorSpan = anchors;
    Follow();
}

void LayoutRect::SetPivot(Vector2 pivot) {
    pivotFraction = pivot;
    Follow();
}

void LayoutRect::OnEnable() {
    Follow();
}

void LayoutRect::OnDisable() {
    if (parentLayout) parentLayout->MarkDirty();
}

void LayoutRect::OnParentChanged() {
    Follow();
}

Rect LayoutRect::ParentRect() const {
    const Transform* parent = transform()->parent();
    const LayoutRect* above = parent ? parent->gameObject()->GetComponent<LayoutRect>() : nullptr;
    // Without a rectangle above, the anchors all fall on the parent's origin.
    return above ? above->rect() : Rect{};
}

void LayoutRect::Follow() {
    const Rect parent = ParentRect();
    // The pivot picks a point within the span. Anchors from 0 to 0.5 with a pivot of 0.5 give
    // 0.25, which is -100 in a parent that runs from -200 to 200.
    const Vector2 fraction =
        anchorSpan.min + Vector2::Scale(anchorSpan.max - anchorSpan.min, pivotFraction);
    const Vector2 point = parent.min() + Vector2::Scale(parent.size(), fraction);
    if (point != anchorPoint) {
        // Must be read before `anchorPoint` changes, since it is measured from there. Read
        // afterwards, it would put the object back where it was.
        const Vector2 position = anchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(position);
    }
    // Done even if the point has not moved, as the size may have changed.
    NotifyLayouts();
    for (const GameObject* child : gameObject()->children()) {
        if (const auto below = child->GetComponent<LayoutRect>()) below->Follow();
    }
}

void LayoutRect::NotifyLayouts() {
    // After a change of parent the old layout has a gap to close and the new one an item to place,
    // so both are marked.
    if (parentLayout) parentLayout->MarkDirty();
    const Transform* parent = transform()->parent();
    parentLayout = parent ? parent->gameObject()->GetComponent<LinearLayout>() : nullptr;
    if (parentLayout) parentLayout->MarkDirty();
}

}  // namespace gorath
