/*
 * Helpers that walk the object tree: upwards to multiply alphas, downwards to box in widgets, and
 * one to add a fresh child. `WidgetBounds` lets a collector carry a matrix from each object to the
 * result's space, multiplying in one local pose per level.
 */
#include "engine/widgets/WidgetTools.h"

#include "engine/scene/Instantiate.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace gorath {
namespace {

/// Works with poses relative to the content, so that the size of a row does not depend on whether
/// the popup round it is scaled down just now.
struct BoundsCollector {
    // The tests for activity, scale and clipping apply to children, so the object that the walk
    // starts from is entered regardless of them.
    void Visit(const GameObject& object, const Matrix4& toResult) {
        const Widget* widget = object.GetComponent<Widget>();
        if (widget && widget->enabled()) Add(widget->localRect(), toResult);

        for (const GameObject* child : object.children()) {
            if (!includeInactive && !child->activeSelf()) continue;
            // Folded away to nothing: where it was left says nothing of the size.
            if (IsFlat(child->transform()->localScale())) continue;
            const Matrix4 childToResult = toResult * LocalPose(*child->transform());
            const Panel* panel = child->GetComponent<Panel>();
            if (panel && panel->clips) {
                // What a clipping panel holds may reach far beyond its window, so the walk stops
                // there.
                Add(panel->localRect(), childToResult);
            } else {
                Visit(*child, childToResult);
            }
        }
    }

    void Add(Rect rect, const Matrix4& toResult) {
        const Bounds box =
            Bounds::MinMax(InPlane(rect.min()), InPlane(rect.max())).Transformed(toResult);
        // Starting from the first box keeps the origin out of the result; an empty `bounds` means
        // that nothing was found.
        if (!bounds) bounds = box;
        bounds->Encapsulate(box);
    }

    // Depth is ignored, since rectangles have no extent along z.
    static bool IsFlat(Vector3 scale) { return scale.x == 0 || scale.y == 0; }

    static Matrix4 LocalPose(const Transform& node) {
        return Matrix4::TRS(node.localPosition(), node.localRotation(), node.localScale());
    }

    bool includeInactive = false;
    std::optional<Bounds> bounds;
};

}  // namespace

float InheritedAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* node = &object; node; node = node->parentObject()) {
        // An object may carry both a panel and a widget, and each counts: 0.5 and 0.5 make 0.25.
        for (const WidgetRect* rect : node->GetComponents<WidgetRect>()) alpha *= rect->alpha();
    }
    return alpha;
}

Bounds WidgetBounds(const Transform& relativeTo, const Transform& content, bool includeInactive) {
    BoundsCollector collector{includeInactive, {}};
    collector.Visit(*content.gameObject(),
                    &relativeTo == &content ? Matrix4::identity
                                            : relativeTo.worldToLocal() * content.localToWorld());
    return collector.bounds.value_or(Bounds{});
}

Ref<GameObject> AddChild(const GameObject& parent, const GameObject* original) {
    const Ref<GameObject> child = Instantiate(original, parent.transform());
    // Clears whatever pose the copy brought along from the original.
    child->transform()->SetLocalPosition({});
    child->transform()->SetLocalRotation({});
    child->transform()->SetLocalScale(Vector3::one);
    return child;
}

}  // namespace gorath
