/*
 * Scales the vertices of a widget's fill about the centre of its rectangle, by the factors for the
 * sides on which each vertex lies.
 */
#include "ui/framework/labels/UIWidgetPerspective.h"

#include "base/reflect/Fields.h"

namespace gorath {

void UIWidgetPerspective::Describe(Fields<UIWidgetPerspective>& fields) {
    fields.Base<Component>();
    fields.Add("_top", &UIWidgetPerspective::_top);
    fields.Add("_bottom", &UIWidgetPerspective::_bottom);
    fields.Add("_left", &UIWidgetPerspective::_left);
    fields.Add("_right", &UIWidgetPerspective::_right);
}
GORATH_REGISTER(UIWidgetPerspective);

void UIWidgetPerspective::Warp(VertexList& vertices, const Widget& widget) const {
    const Vector2 center = widget.localRect().center();
    for (BatchVertex& vertex : vertices) {
        // Both offsets are taken before the vertex moves. With `_top` at 0.5, offsets of (10, 4)
        // become (5, 4 * `_right`).
        const float x = vertex.position.x - center.x;
        const float y = vertex.position.y - center.y;
        vertex.position.x = center.x + x * (y >= 0 ? _top : _bottom);
        vertex.position.y = center.y + y * (x >= 0 ? _right : _left);
    }
}

}  // namespace gorath
