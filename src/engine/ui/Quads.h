#pragma once

#include <vector>

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector4.h"
#include "base/reflect/Enum.h"
#include "engine/render/DrawList.h"

namespace gorath {

class Sprite;

/// The geometry of one interface element, in its own space. Every three vertices are a triangle.
using VertexList = std::vector<BatchVertex>;

GORATH_NAMED_ENUM(
    ImageType,
    Plain,   ///< Stretched over the whole area.
    Fitted,  ///< As large as fits without distortion.
    Sliced,  ///< Borders keep their size. The same as `Plain` for a sprite without borders.
    Filled   ///< Only a share of it is shown.
);

/// Which way a filled image grows. The turning kinds start at the top.
GORATH_NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// How a sprite is laid over its area.
struct ImageShape {
    ImageType type = ImageType::Sliced;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;

    bool operator==(const ImageShape&) const = default;
};

/// A piece of a texture, measured in interface units.
struct Picture {
    /// A plain white square for no sprite.
    static Picture Of(const Sprite* sprite);

    Rect uv{0, 0, 1, 1};
    Vector2 size{1, 1};
    Vector4 border;  ///< Left, bottom, right, top.
};

void AddQuad(VertexList& vertices, Rect area, Rect uv, Color bottom, Color top);
void AddImage(VertexList& vertices, Rect area, const Picture& picture, ImageShape shape,
              Color color);

}  // namespace gorath
