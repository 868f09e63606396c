/*
 * Draws a single quad in one colour, and notes the UV rectangle it was built with so that
 * `HasChanged` can tell when it is out of date.
 */
#include "engine/canvas/RawImage.h"

#include "base/reflect/Fields.h"
#include "engine/render/Texture.h"

namespace gorath {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Base<Graphic>();
    fields.Add("texture", &RawImage::shown);
    fields.Add("uvRect", &RawImage::uvRect);
}
GORATH_REGISTER(RawImage);

void RawImage::Fill(VertexList& vertices, Rect area, float) {
    builtUvRect = uvRect;
    AddQuad(vertices, area, uvRect, color, color);
}

}  // namespace gorath
