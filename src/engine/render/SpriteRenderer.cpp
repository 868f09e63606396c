/*
 * Draws a sprite as a single textured quad. `CornerAt` maps a fraction of the sprite to a local
 * point, and both `bounds` and `Submit` build on it, so size, pivot and flips are applied in one
 * place. A billboard swaps the object's rotation for the camera's before the quad is submitted.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float spriteUnitsPerUnit = 100;
// Bottom left, top left, top right, bottom right. `quadIndices` cuts the quad along the diagonal
// from the first to the third.
constexpr Vector2 cornerFractions[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
    fields.Add("billboard", &SpriteRenderer::billboard);
    fields.Add("additive", &SpriteRenderer::additive);
}
GORATH_REGISTER(SpriteRenderer);

// Needs a sprite, which the callers check. With `size` zero and a centred pivot, a 200 by 100
// sprite has its (1, 1) corner at (1, 0.5); `flipX` mirrors that about the pivot to (-1, 0.5).
Vector3 SpriteRenderer::CornerAt(Vector2 fraction) const {
    const Vector2 extent = size == Vector2::zero ? sprite->size() / spriteUnitsPerUnit : size;
    const Vector2 corner = Vector2::Scale(fraction - sprite->pivot(), extent);
    return {flipX ? -corner.x : corner.x, flipY ? -corner.y : corner.y};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    // Flips can put the second corner below or left of the first, so the box grows from one point
    // instead of taking them as minimum and maximum.
    Bounds local{CornerAt(Vector2::zero), {}};
    local.Encapsulate(CornerAt(Vector2::one));
    return local.Transformed(transform()->localToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || color.a <= 0) return;
    const Rect uv = sprite->uv();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // `uv` covers the sprite's part of the page, while `uv1` runs over 0..1 of the sprite
        // itself wherever it lies.
        corners[i] = {.position = CornerAt(cornerFractions[i]),
                      .uv = uv.min() + Vector2::Scale(cornerFractions[i], uv.size()),
                      .color = color,
                      .uv1 = cornerFractions[i],
                      .additive = additive};
    }

    Matrix4 toWorld = transform()->localToWorld();
    if (billboard) {
        const Quaternion roll = Quaternion::Euler(0, 0, transform()->localEulerAngles().z);
        const Vector4 position = toWorld.columns[3];
        toWorld = list.cameraToWorld() * Matrix4::TRS({}, roll, transform()->lossyScale());
        // The product carries the camera's translation, so the object's own is put back.
        toWorld.columns[3] = position;
    }
    SubmitBatch(list, {corners, quadIndices, toWorld, sprite->texture().get()});
}

}  // namespace gorath
