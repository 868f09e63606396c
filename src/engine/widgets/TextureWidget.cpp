/*
 * Draws one quad that shows `uvRect` of a texture or material. `shownRect` decides whether there
 * is anything to draw, and both `HasChanged` and `Fill` rely on it, so they agree on when to
 * rebuild.
 */
#include "engine/widgets/TextureWidget.h"

#include "base/reflect/Fields.h"
#include "engine/render/Texture.h"

namespace gorath {

void TextureWidget::Describe(Fields<TextureWidget>& fields) {
    fields.Base<Widget>();
    fields.Add("texture", &TextureWidget::mainTexture);
    fields.Add("uvRect", &TextureWidget::uvRect);
}
GORATH_REGISTER(TextureWidget);

bool TextureWidget::HasChanged(Rect, float) {
    // Going from nothing to something counts as a change too, since an empty optional differs from
    // a filled one. Another texture needs no new triangles.
    return shownRect() != builtRect;
}

void TextureWidget::Fill(VertexList& vertices, Rect area, float) {
    builtRect = shownRect();
    if (builtRect) AddQuad(vertices, area, *builtRect, color, color);
}

Widget::Size TextureWidget::naturalSize() const {
    return mainTexture ? Size{mainTexture->width(), mainTexture->height()} : givenSize;
}

std::optional<Rect> TextureWidget::shownRect() const {
    return mainTexture || material || solid ? std::optional(uvRect) : std::nullopt;
}

}  // namespace gorath
