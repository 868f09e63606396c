#pragma once

#include <memory>
#include <string>

#include "base/math/Rect.h"
#include "base/math/Vector4.h"
#include "engine/scene/Asset.h"

namespace gorath {

class Texture;

/// A picture within a texture, measured in interface units.
class Sprite : public Asset {
public:
    /// All of a texture, a unit to the texel.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// `texels` counts from the bottom left; `texelBorder` is left, bottom, right, top.
    Sprite(std::shared_ptr<Texture> texture, Rect texels, Vector2 pivot = {0.5f, 0.5f},
           Vector4 texelBorder = {}, float density = 1);

    /// From the baked index, as in "hud/frame", or else all of the texture of that path.
    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);

    const std::shared_ptr<Texture>& texture() const { return page; }
    /// Where it lies in the texture's 0..1.
    Rect uv() const;
    Vector2 size() const { return texels.size() / density; }
    /// The nine-slice border: left, bottom, right, top.
    Vector4 border() const { return texelBorder / density; }
    /// As a fraction of the size, from the bottom left.
    Vector2 pivot() const { return pivotFraction; }

private:
    std::shared_ptr<Texture> page;
    Rect texels;
    Vector2 pivotFraction;
    Vector4 texelBorder;
    float density;
};

}  // namespace gorath
