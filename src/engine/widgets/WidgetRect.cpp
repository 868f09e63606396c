/*
 * Keeps rectangles tied to others. `UpdateAnchors` first moves the object with its pin and then
 * fits its edges, reading target areas through a `Targets` made for that one update. All areas are
 * brought into the parent's space, where the object's local position is measured, and the subclass
 * carries out the result in `Cover`.
 */
#include "engine/widgets/WidgetRect.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {

/// Finds the rectangles that one object follows, in the space of its parent. Most anchors of an
/// object share a target, so the last one is remembered.
class WidgetRect::Targets {
public:
    explicit Targets(const GameObject& follower) {
        const GameObject* parent = follower.parentObject();
        if (!parent) return;
        // Moving the follower does not alter its parent's space, so one matrix serves the pin and
        // all edges.
        toParent = parent->transform()->worldToLocal();
        if (const auto rect = parent->GetComponentInParent<WidgetRect>()) above = rect->transform();
    }

    /// Empty without a target, and while the parent is scaled to nothing.
    std::optional<Rect> AreaOf(const Transform* target) {
        if (!target) target = above;
        if (!target || toParent.determinant() == 0) return std::nullopt;
        // `last` starts as null and `target` is not null here, so the first call measures.
        if (target != last) {
            last = target;
            lastArea = Measure(*target);
        }
        return lastArea;
    }

private:
    Rect Measure(const Transform& target) const {
        WidgetRect* rect = target.GetComponent<WidgetRect>();
        // Brings the target up to date before measuring it, so that a chain of followers settles
        // in one pass, whichever of them is updated first.
        if (rect && rect->anchorUpdate == AnchorUpdate::OnUpdate) rect->UpdateAnchors();
        const Rect local = rect ? rect->localRect() : Rect{};
        const Matrix4 matrix = toParent * target.localToWorld();
        return Rect::MinMax(Flat(matrix.MultiplyPoint(InPlane(local.min()))),
                            Flat(matrix.MultiplyPoint(InPlane(local.max()))));
    }

    Matrix4 toParent;
    const Transform* above = nullptr;
    const Transform* last = nullptr;
    Rect lastArea;
};

void EdgeAnchor::Describe(Fields<EdgeAnchor>& fields) {
    fields.Add("target", &EdgeAnchor::target);
    fields.Add("relative", &EdgeAnchor::relative);
    fields.Add("absolute", &EdgeAnchor::absolute);
}

void WidgetRect::Describe(Fields<WidgetRect>& fields) {
    fields.Base<Component>();
    fields.Add("left", &WidgetRect::leftAnchor);
    fields.Add("bottom", &WidgetRect::bottomAnchor);
    fields.Add("right", &WidgetRect::rightAnchor);
    fields.Add("top", &WidgetRect::topAnchor);
    fields.Add("stretch", &WidgetRect::stretch);
    fields.Add("pin", &WidgetRect::pin);
    fields.Add("pinPoint", &WidgetRect::pinPoint);
    fields.Add("anchorUpdate", &WidgetRect::anchorUpdate);
}

std::array<Vector3, 4> WidgetRect::worldCorners() const {
    const Rect rect = localRect();
    const Transform& space = *transform();
    return {space.TransformPoint({rect.xMin(), rect.yMin(), 0}),
            space.TransformPoint({rect.xMin(), rect.yMax(), 0}),
            space.TransformPoint({rect.xMax(), rect.yMax(), 0}),
            space.TransformPoint({rect.xMax(), rect.yMin(), 0})};
}

float WidgetRect::finalAlpha() const {
    return InheritedAlpha(*gameObject());
}

bool WidgetRect::isAnchored() const {
    // `stretch` need not be tested: `OnFieldsChanged` has turned it into edge anchors.
    return pin || leftAnchor || bottomAnchor || rightAnchor || topAnchor;
}

void WidgetRect::UpdateAnchors() {
    // Rectangles that follow each other in a circle stop here.
    if (!isAnchored() || isUpdatingAnchors) return;
    // If A follows B and B follows A, updating A has B update itself, and B then measures A as it
    // stands instead of calling back without end.
    isUpdatingAnchors = true;
    Targets targets(*gameObject());
    // The pin goes first because `FollowEdges` measures from the position that it leaves.
    FollowPin(targets);
    FollowEdges(targets);
    isUpdatingAnchors = false;
}

void WidgetRect::OnFieldsChanged() {
    if (!stretch) return;
    // Emptying `stretch` makes this a single conversion, so later calls do not bring back an
    // anchor that has been removed since.
    const auto [left, bottom, right, top] = *std::exchange(stretch, std::nullopt);
    const auto fill = [](std::optional<EdgeAnchor>& anchor, float relative, float absolute) {
        // An edge with an anchor of its own keeps it. Right and top margins are negated to point
        // inwards: margins of 10 and 30 in a rectangle from 0 to 200 give edges at 10 and 170.
        if (!anchor) anchor = EdgeAnchor{nullptr, relative, Math::RoundToInt(absolute)};
    };
    fill(leftAnchor, 0, left);
    fill(bottomAnchor, 0, bottom);
    fill(rightAnchor, 1, -right);
    fill(topAnchor, 1, -top);
}

void WidgetRect::OnEnable() {
    // With `OnStart` the first update waits for `Start`, which runs it for every setting.
    if (anchorUpdate != AnchorUpdate::OnStart) UpdateAnchors();
}

void WidgetRect::Start() {
    UpdateAnchors();
}

void WidgetRect::LateUpdate() {
    if (anchorUpdate == AnchorUpdate::OnUpdate) UpdateAnchors();
}

void WidgetRect::FollowPin(Targets& targets) {
    const std::optional<Rect> area = pin ? targets.AreaOf(nullptr) : std::nullopt;
    if (!area) return;
    const Vector2 point = area->min() + Vector2::Scale(area->size(), FractionOf(*pin));
    // Rounding in the matrices must not make the object creep.
    if (Vector2::Distance(point, pinPoint) < 0.01f) return;
    // Only the pin's movement is passed on, which keeps the object's own offset: a pin going from
    // 100 to 120 moves it by 20. Steps skipped above leave `pinPoint` alone, so slow drift adds up
    // until it counts.
    transform()->SetLocalPosition(transform()->localPosition() + InPlane(point - pinPoint));
    pinPoint = point;
}

void WidgetRect::FollowEdges(Targets& targets) {
    const Vector2 position = Flat(transform()->localPosition());
    const auto lineOf = [&](const std::optional<EdgeAnchor>& anchor,
                            int axis) -> std::optional<float> {
        const std::optional<Rect> area = anchor ? targets.AreaOf(anchor->target) : std::nullopt;
        if (!area) return std::nullopt;
        // Subtracting the position gives the line in the terms of `localRect` and `Cover`. For a
        // target from -200 to 200, relative 1, absolute -10 and an object at 50, it is 200 - 10 -
        // 50 = 140.
        return area->min()[axis] + area->size()[axis] * anchor->relative + float(anchor->absolute) -
               position[axis];
    };

    const Rect present = localRect();
    Vector2 min = present.min();
    Vector2 max = present.max();
    std::array<bool, 2> stretched{};
    for (const int axis : {0, 1}) {
        const std::optional<float> low = lineOf(axis == 0 ? leftAnchor : bottomAnchor, axis);
        const std::optional<float> high = lineOf(axis == 0 ? rightAnchor : topAnchor, axis);
        if (!low && !high) continue;
        stretched[axis] = low && high;
        // With one line only, the opposite edge follows at the present size, so the rectangle
        // moves without stretching.
        min[axis] = low ? *low : *high - present.size()[axis];
        max[axis] = high ? *high : *low + present.size()[axis];
    }
    if (Vector2::Distance(min, present.min()) + Vector2::Distance(max, present.max()) < 0.01f)
        return;
    // Edges that have crossed give a size of 0 at the lower line, not a negative one: 30 and 20
    // become 30 and 30.
    Cover(Rect::MinMax(min, Vector2::Max(min, max)), stretched);
}

}  // namespace gorath
