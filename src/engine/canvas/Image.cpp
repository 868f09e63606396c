/*
 * Builds a sprite's triangles and remembers what they were built from, so that later frames can
 * tell whether they still hold.
 */
#include "engine/canvas/Image.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Sprite.h"

namespace gorath {

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("solid", &Image::solid);
    fields.Add("type", &Image::type);
    fields.Add("fillDirection", &Image::fillDirection);
    fields.Add("fillAmount", &Image::fillAmount);
}
GORATH_REGISTER(Image);

void Image::SetNativeSize() {
    if (sprite) layoutRect()->SetSize(Picture::Of(sprite.get()).size);
}

const Texture* Image::texture() const {
    return sprite ? sprite->texture().get() : nullptr;
}

bool Image::HasChanged(Rect, float) {
    // Area and colour are left to `Geometry`, which passes them on for comparison.
    return sprite != builtSprite || shape() != builtShape;
}

void Image::Fill(VertexList& vertices, Rect area, float) {
    // Recorded even when nothing is drawn, or an empty image would count as changed every time.
    builtSprite = sprite;
    builtShape = shape();
    if (sprite || solid) AddImage(vertices, area, Picture::Of(sprite.get()), builtShape, color);
}

}  // namespace gorath
