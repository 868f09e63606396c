#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"

namespace gorath {

template <class T>
class Fields;
class Mesh;
class Renderer;

/// Where a skin's materials come from.
struct Wardrobe {
    std::string hero;
    std::string defaultShaderPath;
    std::string materialName;
};

/// One renderer of a hero's or an island's skin, and what it wears in that skin.
struct GeoSet {
    static void Describe(Fields<GeoSet>& fields);

    /// Shows the renderer in a new material, untinted and without a flash. Only the colour of its
    /// side carries over from the old one: an island is painted for its side before it is dressed,
    /// and a fresh material would give the enemy's village our colour again.
    void Dress(const Wardrobe& wardrobe);

    Ref<Renderer> renderer;
    /// Models are painted in their vertices, so most skins swap the mesh and have no texture.
    std::shared_ptr<Mesh> mesh;
    /// The texture's name in the hero's pack, give or take dots.
    std::string texturePath;
    std::string shaderPath;
    /// Whether it takes part in flashes and tints.
    bool isTintable = true;
};

}  // namespace gorath
