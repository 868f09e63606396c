#pragma once

#include <array>
#include <memory>

#include "engine/render/Renderer.h"

namespace gorath {

class Sprite;

/// Draws a sprite in its object's x and y, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    void Submit(DrawList& list) override;
    Bounds bounds() const override;
    void SetAlpha(float alpha) { color.a = alpha; }

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    /// In local units. Zero takes the sprite's own size, at a hundred of its units to one.
    Vector2 size;
    bool flipX = false;
    bool flipY = false;
    /// Turns it toward the camera; the object's own roll is kept.
    bool billboard = false;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float additive = 0;

private:
    /// The corner at `fraction` of the sprite, in local space.
    Vector3 CornerAt(Vector2 fraction) const;

    std::array<BatchVertex, 4> corners;
};

}  // namespace gorath
