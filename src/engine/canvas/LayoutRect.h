#pragma once

#include "base/math/Rect.h"
#include "base/reflect/Codec.h"
#include "engine/scene/Component.h"

namespace gorath {

class LinearLayout;

/// The part of its parent's rectangle that a layout rectangle follows, in fractions of it.
/// Content gives the name of an `Alignment`, "Stretch", or `[minX, minY, maxX, maxY]`.
struct Anchors {
    static constexpr Anchors At(Vector2 point) { return {point, point}; }

    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Json& json, ReadContext& context);
    static Json Write(const Anchors& value, const WriteContext& context);
};

/// Gives an object on a canvas a rectangle that keeps its place and size against its parent's.
///
/// The object's transform stays the one record of where it is, so it may be moved either way. In a
/// template, the object's position is its anchored position. Given a new parent, it keeps its
/// anchored position.
class LayoutRect : public Component {
public:
    static void Describe(Fields<LayoutRect>& fields);

    /// In the object's own space, which has its origin at the pivot.
    Rect rect() const;

    /// From the anchors to the pivot.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The size beyond the span of the anchors: simply the size, unless they stretch it.
    Vector2 sizeDelta() const { return extraSize; }
    void SetSizeDelta(Vector2 size);
    /// Makes the rectangle this large, whatever the anchors.
    void SetSize(Vector2 size);

    const Anchors& anchors() const { return anchorSpan; }
    void SetAnchors(Anchors anchors);
    Vector2 pivot() const { return pivotFraction; }
    void SetPivot(Vector2 pivot);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    /// Moves this rectangle and those below it along with their anchors.
    void Follow();
    void NotifyLayouts();

    Anchors anchorSpan;
    Vector2 pivotFraction{0.5f, 0.5f};
    Vector2 extraSize;
    /// The local position at which the anchored position is zero.
    Vector2 anchorPoint;
    Ref<LinearLayout> parentLayout;
};

}  // namespace gorath
