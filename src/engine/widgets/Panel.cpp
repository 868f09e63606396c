/*
 * Collects a panel's widgets, sorts them by depth and has them fill a batcher, and answers which
 * objects lie under a screen point. Both jobs use the same walk through the hierarchy, which hands
 * down a matrix and a tint and stops at nested panels. Build prepares the batches, and Submit then
 * places them with the panel's current matrix and clip region. Clip regions are held in viewport
 * coordinates, so those of nested panels can be intersected whatever their transforms.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextBlock.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {
namespace {

/// What an object has from those above it in its panel.
struct Inherited {
    // Takes points from the object's own space to the panel's.
    Matrix4 toPanel;
    Color tint = Color::white;
};

/// Calls `visit(object, widget or null, inherited)` for the active objects of one panel.
void Walk(GameObject& object, Inherited inherited, auto&& visit) {
    Widget* widget = object.GetComponent<Widget>();
    if (widget) {
        // Emphasis comes before the visit, so it affects the widget as well as what lies below it.
        const auto [tint, scale] = widget->emphasis;
        inherited.tint = inherited.tint * tint;
        if (scale != 1) {
            // The shift keeps the widget's centre in place: with the centre at 10 and a scale of 2
            // it is -10, and 2 * 10 - 10 is 10 again.
            const Vector3 shift = InPlane(widget->localRect().center()) * (1 - scale);
            inherited.toPanel = inherited.toPanel * Matrix4::TRS(shift, {}, Vector3::one * scale);
        }
    }
    visit(object, widget, inherited);

    // Comes after the visit, so the tint handed to a widget lacks the widget's own alpha. A
    // visitor that needs it must multiply it in, as ObjectsAt does.
    if (widget) inherited.tint.a *= widget->alpha();
    for (GameObject* child : object.children()) {
        if (!child->activeSelf() || child->GetComponent<Panel>()) continue;
        const Transform& node = *child->transform();
        const Matrix4 pose =
            Matrix4::TRS(node.localPosition(), node.localRotation(), node.localScale());
        Walk(*child, {inherited.toPanel * pose, inherited.tint}, visit);
    }
}

// The walk doesn't go above the panel, so the alpha from there is brought in at the start.
Inherited AtTopOf(const Panel& panel) {
    const GameObject* parent = panel.gameObject()->parentObject();
    return {{}, Color::white.WithAlpha(panel.alpha() * (parent ? InheritedAlpha(*parent) : 1))};
}

/// Each edge fades as the region that it came from does.
ClipRegion Intersection(const ClipRegion& a, const ClipRegion& b) {
    ClipRegion both{Vector2::Max(a.min, b.min), Vector2::Min(a.max, b.max), {}};
    for (const int axis : {0, 1}) {
        for (const ClipRegion& each : {a, b}) {
            // A region counts if it supplied either edge on this axis. With 0 to 1 and 0.5 to 2
            // both do, and the larger softness wins; a region lying strictly inside the other
            // counts alone.
            if (each.min[axis] != both.min[axis] && each.max[axis] != both.max[axis]) continue;
            both.softness[axis] = std::max(both.softness[axis], each.softness[axis]);
        }
    }
    // Regions that don't meet would leave max below min; this makes them empty instead. It must
    // follow the loop, which compares the edges as they were.
    both.max = Vector2::Max(both.min, both.max);
    return both;
}

}  // namespace

void Panel::Describe(Fields<Panel>& fields) {
    fields.Base<WidgetRect>();
    fields.Add("depth", &Panel::depth);
    fields.Add("alpha", &Panel::ownAlpha);
    fields.Add("clips", &Panel::clips);
    fields.Add("clipCenter", &Panel::clipCenter);
    fields.Add("clipSize", &Panel::clipSize);
    fields.Add("clipSoftness", &Panel::clipSoftness);
    fields.Add("clipOffset", &Panel::offset);
}
GORATH_REGISTER(Panel);

Rect Panel::localRect() const {
    if (clips) {
        const Vector2 center = clipCenter + offset;
        return Rect::MinMax(center - clipSize / 2, center + clipSize / 2);
    }
    const WidgetRoot* root = GetComponentInParent<WidgetRoot>();
    const Vector2 half = (root ? root->screenSize() : Screen::size()) / 2;
    return Rect::MinMax(-half, half);
}

Ref<Camera> Panel::camera() const {
    return FindCameraFor(*gameObject());
}

void Panel::SetClipOffset(Vector2 value) {
    // An unchanged offset ends here, without a callback.
    if (std::exchange(offset, value) == value) return;
    // A copy, because the callback may replace itself.
    if (const Action<> callback = onClipMove) callback();
}

void Panel::ScrollBy(Vector2 distance) {
    transform()->SetLocalPosition(transform()->localPosition() + InPlane(distance));
    // The opposite offset cancels the move: with the object 30 to the right and the offset 30
    // less, the window stays put. It comes second because it runs the callback, which should find
    // both changes made.
    SetClipOffset(offset - distance);
}

std::optional<ClipRegion> Panel::clipRegion() const {
    const Panel* parent = parentPanel();
    const std::optional<ClipRegion> outer = parent ? parent->clipRegion() : std::nullopt;
    // A panel that is disabled or has no camera adds no window of its own, but what clips it from
    // above still holds.
    const Camera* eye = clips && enabled() ? camera() : nullptr;
    if (!eye) return outer;

    const auto seen = [&](Vector2 point) {
        return Flat(eye->WorldToViewportPoint(transform()->TransformPoint(InPlane(point))));
    };
    const Rect window = localRect();
    const Vector2 a = seen(window.min());
    const Vector2 b = seen(window.max());
    // Measures the softness as a distance in the viewport, by projecting a point that lies that
    // far inside the corner.
    const Vector2 fade = seen(window.min() + clipSoftness) - a;
    // A mirrored transform can swap the corners, hence the sorting, and turn the fade negative,
    // hence its absolute value.
    const ClipRegion own{Vector2::Min(a, b), Vector2::Max(a, b), Vector2::Max(fade, -fade)};
    return outer ? Intersection(own, *outer) : own;
}

std::optional<Vector2> Panel::ScreenPointOf(const Transform& space, Vector2 point) const {
    const std::optional<Vector2> seen = LocalPointOnScreen(space, point, camera());
    return seen && Shows(*seen) ? seen : std::nullopt;
}

void Panel::OnEnable() {
    UiStage::current().Add(this);
    WidgetRect::OnEnable();
}

void Panel::OnDisable() {
    UiStage::current().Remove(this);
}

// The position is left to scrolling; only the window follows the anchors.
void Panel::Cover(Rect area, std::array<bool, 2>) {
    // localRect() adds the offset again: an area centred at 100 with an offset of 20 stores 80,
    // and the window is back at 100.
    clipCenter = area.center() - offset;
    clipSize = area.size();
}

int Panel::Build(int firstQueue) {
    const WidgetRoot* root = GetComponentInParent<WidgetRoot>();
    const float rootDensity = Screen::pixelDensity() / (root ? root->pixelSizeAdjustment() : 1);
    // The panel's scale relative to the root. Multiplied by a widget's vertical scale within the
    // panel, it lets text be drawn at the density at which it is seen.
    const float ownScale =
        root ? transform()->lossyScale().y / root->transform()->lossyScale().y : 1;
    const std::optional<ClipRegion> clip = clipRegion();

    // Gathers before drawing, so changes made by a draw can't disturb the walk. The references are
    // tested again before use, in case a widget has gone by its turn.
    std::vector<std::pair<Ref<Widget>, Widget::Placement>> widgets;
    Walk(*gameObject(), AtTopOf(*this), [&](GameObject&, Widget* widget, const Inherited& from) {
        if (!widget || !widget->enabled()) return;
        const float density =
            TextDensity(rootDensity, ownScale * from.toPanel.columns[1].magnitude());
        widgets.emplace_back(widget, Widget::Placement{from.toPanel, from.tint, density, clip});
    });
    // Stable, so widgets of equal depth keep the order of the hierarchy, parents before children.
    std::ranges::stable_sort(widgets, {}, [](const auto& entry) { return entry.first->depth; });

    batcher.Begin(firstQueue);
    for (const auto& [widget, placement] : widgets) {
        if (widget) RunGuarded(widget, [&] { widget->Draw(batcher, placement); });
    }
    return batcher.nextQueue();
}

void Panel::Submit(DrawList& list) const {
    batcher.Submit(list, transform()->localToWorld(), {}, clipRegion());
}

std::vector<Ref<GameObject>> Panel::ObjectsAt(Vector2 screenPoint) {
    const Camera* eye = camera();
    const Inherited top = AtTopOf(*this);
    // A panel too faint to see, or a point outside its window, yields no objects.
    if (top.tint.a <= leastVisibleAlpha || !Shows(screenPoint)) return {};

    std::vector<std::pair<int, GameObject*>> touched;
    Walk(*gameObject(), top, [&](GameObject& object, Widget* widget, const Inherited& from) {
        const TouchArea* area = object.GetComponent<TouchArea>();
        if (!area || !area->enabled()) return;
        if (from.tint.a * (widget ? widget->alpha() : 1) <= leastVisibleAlpha) return;
        const auto point = ScreenPointToLocalOnPlane(*object.transform(), screenPoint, eye);
        if (point && area->localRect().Contains(*point)) {
            // The widget's depth takes precedence over the touch area's, so touches follow the
            // drawing order.
            touched.emplace_back(widget ? widget->depth : area->depth, &object);
        }
    });
    // Lowest first, as in Build; the panel itself goes in below, ahead of them.
    std::ranges::stable_sort(touched, {}, [](const auto& entry) { return entry.first; });

    std::vector<Ref<GameObject>> objects;
    // A window that can be dragged can also be taken hold of between its rows.
    if (clips && GetComponent<DragHandler>() &&
        ScreenPointToLocalOnPlane(*transform(), screenPoint, eye)) {
        objects.push_back(gameObject());
    }
    for (const auto& entry : touched) objects.emplace_back(entry.second);
    return objects;
}

Ref<Panel> Panel::parentPanel() const {
    // Starts at the parent, so that the search doesn't find this panel itself.
    const GameObject* parent = gameObject()->parentObject();
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

bool Panel::Shows(Vector2 screenPoint) const {
    const std::optional<ClipRegion> clip = clipRegion();
    // The clip region is in fractions of the viewport: pixel 960 of 1920 is 0.5.
    const Vector2 inViewport{screenPoint.x / Screen::size().x, screenPoint.y / Screen::size().y};
    return !clip || Rect::MinMax(clip->min, clip->max).Contains(inViewport);
}

}  // namespace gorath
