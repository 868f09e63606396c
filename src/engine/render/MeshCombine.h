#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/math/Rect.h"

namespace gorath {

class Mesh;
class Texture;

/// One skin to merge: its mesh, how many bones its renderer has, and where its texture lies in
/// the atlas, in texture coordinates.
struct SkinPart {
    std::shared_ptr<const Mesh> mesh;
    int boneCount = 0;
    Rect uvRect{0, 0, 1, 1};
};

/// Merges skins into one, in order: vertices, bind poses and submeshes follow one another, each
/// part's indices and bone indices are shifted past the parts before it, and its texture
/// coordinates are wrapped into 0..1 and mapped into its `uvRect`. With `inverseNormals` every
/// normal is negated and every triangle turned over. Throws `std::invalid_argument` past 256 bones.
std::shared_ptr<Mesh> CombineSkins(std::span<const SkinPart> parts, bool inverseNormals);

/// Textures packed side by side into one, and where each went, in the atlas's texture coordinates.
struct TextureAtlas {
    std::shared_ptr<Texture> texture;
    std::vector<Rect> rects;
};

/// Packs in rows, `padding` pixels apart, into a square of at most `maxSize` pixels, halving every
/// texture until they fit. A missing texture gets an empty rectangle.
TextureAtlas PackAtlas(std::span<const std::shared_ptr<Texture>> textures, int maxSize,
                       int padding);

}  // namespace gorath
