/*
 * Ties a graphic to its rectangle, canvas and modifiers, and has its triangles built again only
 * when something they depend on has changed.
 */
#include "engine/canvas/Graphic.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GeometryModifier.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"

namespace gorath {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Base<Component>();
    fields.Add("color", &Graphic::color);
    fields.Add("material", &Graphic::material);
    fields.Add("takesPointer", &Graphic::takesPointer);
}

Ref<LayoutRect> Graphic::layoutRect() const {
    // Looked up once and then kept, which is why `ownRect` is mutable.
    if (!ownRect) ownRect = EnsureComponent<LayoutRect>(*gameObject());
    return ownRect;
}

Ref<Canvas> Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

const VertexList& Graphic::Geometry(float pixelsPerUnit) {
    const Rect area = layoutRect()->rect();
    // The builder runs the modifiers straight after `Fill`, on fresh triangles. `HasChanged` knows
    // nothing of the modifiers' settings, so these must be reported through `MarkDirty`.
    return geometry.For(
        area, color, [&] { return HasChanged(area, pixelsPerUnit); },
        [&](VertexList& vertices) {
            Fill(vertices, area, pixelsPerUnit);
            for (GeometryModifier* modifier : gameObject()->GetComponents<GeometryModifier>()) {
                if (modifier->enabled()) modifier->Modify(vertices);
            }
        });
}

std::optional<Vector2> Graphic::screenCenter() const {
    const Canvas* above = canvas();
    // Only the nearest canvas is asked whether it is enabled. Without it or a camera, the graphic
    // has no place on the screen.
    const Camera* camera = above && above->enabled() ? above->camera() : nullptr;
    if (!camera || !isActiveAndEnabled()) return std::nullopt;
    return LocalPointOnScreen(*transform(), layoutRect()->rect().center(), camera);
}

void Graphic::Awake() {
    // Called for its side effect: the rectangle exists before anything is drawn.
    layoutRect();
}

}  // namespace gorath
