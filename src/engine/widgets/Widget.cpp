/*
 * Gives widgets their size, placement and drawing. For each frame `Draw` asks `Geometry` for
 * triangles, which are built by the virtual `Fill` when needed and then passed to the hooks, and
 * hands them to the batcher. Anchors act through `Cover`, which sets size and position together.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {

void Widget::Describe(Fields<Widget>& fields) {
    fields.Base<WidgetRect>();
    fields.Add("size", &Widget::givenSize);
    fields.Add("color", &Widget::color);
    fields.Add("pivot", &Widget::pivot);
    fields.Add("depth", &Widget::depth);
    fields.Add("solid", &Widget::solid);
    fields.Add("material", &Widget::material);
}
GORATH_REGISTER(Widget);

void Widget::SetSize(int width, int height) {
    // A size of 0 by 0 is the mark for "never given", so setting it brings back the natural size.
    givenSize = {std::max(width, 0), std::max(height, 0)};
}

void Widget::SetWidth(int value) {
    // The other side is taken from the natural size first; otherwise giving only a width would
    // leave a height of 0.
    SetSize(value, (givenSize == Size{} ? naturalSize() : givenSize)[1]);
}

void Widget::SetHeight(int value) {
    SetSize((givenSize == Size{} ? naturalSize() : givenSize)[0], value);
}

void Widget::MakePixelPerfect() {
    givenSize = naturalSize();
    transform()->SetLocalScale(Vector3::one);
}

Rect Widget::localRect() const {
    const Size whole = size();
    const Vector2 extent{float(whole[0]), float(whole[1])};
    // The object's position is the pivot: with pivot fractions of 0.5, a size of 100 by 40 runs
    // from (-50, -20) to (50, 20).
    const Vector2 min = -Vector2::Scale(extent, FractionOf(pivot));
    return Rect::MinMax(min, min + extent);
}

Ref<Panel> Widget::panel() const {
    return GetComponentInParent<Panel>();
}

bool Widget::isVisible() const {
    const Panel* above = panel();
    return isActiveAndEnabled() && above && above->enabled() && finalAlpha() > leastVisibleAlpha;
}

std::optional<Vector2> Widget::screenCenter() const {
    if (!isVisible()) return std::nullopt;
    return panel()->ScreenPointOf(*transform(), localRect().center());
}

const VertexList& Widget::Geometry(float pixelsPerUnit) {
    const Rect whole = localRect();
    // A region starting at 0.25 and 0.5 wide cuts a rectangle from -50 to 50 down to -25 to 25.
    const Rect area = Rect::MinMax(whole.min() + Vector2::Scale(whole.size(), drawRegion.min()),
                                   whole.min() + Vector2::Scale(whole.size(), drawRegion.max()));
    return geometry.For(
        area, color, [&] { return HasChanged(area, pixelsPerUnit); },
        [&](VertexList& vertices) {
            Fill(vertices, area, pixelsPerUnit);
            onPostFill(vertices);
        });
}

void Widget::Draw(Batcher& batcher, const Placement& placement) {
    // Returning here leaves `drawCall` as it was in the last frame that drew the widget.
    if (placement.tint.a * color.a <= leastVisibleAlpha) return;
    // Whoever listens may draw in the widget's queue, so other widgets must not be moved past it.
    const bool isWatched = !onRender.empty();
    int queue = isWatched ? batcher.ReserveQueue() : batcher.nextQueue();
    if (const VertexList& vertices = Geometry(placement.pixelsPerUnit); !vertices.empty()) {
        queue =
            batcher.Add({vertices, placement.toPanel, placement.tint, texture(), material.get()});
    }
    drawCall = DrawCall{material.get(), queue, placement.clip};
    onRender(*drawCall);
}

void Widget::Fill(VertexList& vertices, Rect area, float) {
    if (solid) AddImage(vertices, area, {}, {}, color);
}

void Widget::Cover(Rect area, std::array<bool, 2> stretched) {
    if (stretched[0]) SetWidth(Math::RoundToInt(area.width));
    if (stretched[1]) SetHeight(Math::RoundToInt(area.height));
    // Finds where the pivot falls in the new area. An area equal to the present rectangle gives a
    // shift of 0, so the object stays put.
    const Vector2 shift = area.min() + Vector2::Scale(area.size(), FractionOf(pivot));
    transform()->SetLocalPosition(transform()->localPosition() + InPlane(shift));
}

}  // namespace gorath
