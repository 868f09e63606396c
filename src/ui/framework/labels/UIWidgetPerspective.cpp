#include "ui/framework/labels/UIWidgetPerspective.h"

#include "base/reflect/Fields.h"

namespace gorath {

void UIWidgetPerspective::Describe(Fields<UIWidgetPerspective>& fields) {
    fields.Base<Component>();
    fields.Add("Top", &UIWidgetPerspective::Top);
    fields.Add("Bottom", &UIWidgetPerspective::Bottom);
    fields.Add("Left", &UIWidgetPerspective::Left);
    fields.Add("Right", &UIWidgetPerspective::Right);
}
GORATH_REGISTER(UIWidgetPerspective);

void UIWidgetPerspective::Warp(VertexList& vertices, const Widget& widget) const {
    const Vector2 center = widget.localRect().center();
    for (BatchVertex& vertex : vertices) {
        const float x = vertex.position.x - center.x;
        const float y = vertex.position.y - center.y;
        vertex.position.x = center.x + x * (y >= 0 ? Top : Bottom);
        vertex.position.y = center.y + y * (x >= 0 ? Right : Left);
    }
}

}  // namespace gorath
