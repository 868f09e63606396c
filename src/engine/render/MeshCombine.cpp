/*
 * Merges skinned meshes into one mesh, and packs textures into one square atlas. The two halves
 * meet in the rectangles: PackAtlas returns them in the 0..1 units that CombineSkins takes as a
 * part's `uvRect`. CombineSkins appends part after part and keeps running offsets for vertices and
 * bones, so the order of the parts fixes the numbering in the result. PackAtlas grows the square
 * before it shrinks the textures, and Shelve decides whether a given square is big enough.
 */
#include "engine/render/MeshCombine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace gorath {
namespace {

// Brings a tiled coordinate back into one tile. `fmod` keeps the sign, so -0.25 stays negative and
// needs the added 1 to become 0.75, while 1.25 gives 0.25 at once.
float Wrap(float value) {
    const float wrapped = std::fmod(value, 1.0f);
    return wrapped < 0 ? wrapped + 1 : wrapped;
}

// Serves both as a request, where only the width and height count, and as the answer with its
// corner filled in.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Rows of the given sizes in a square of `side`; empty when they do not fit.
std::vector<Placement> Shelve(std::span<const Placement> sizes, int side, int padding) {
    std::vector<Placement> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (const Placement& size : sizes) {
        // The first item of a row never wraps, since a new row would be no wider. With a side of 8
        // and a padding of 1, an item of 5 by 3 leaves x at 6; one of width 3 would then end at 9,
        // so it goes to 0, 4.
        if (x > 0 && x + size.width > side) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        // Padding lies only between neighbours, so an item may end exactly at the edge.
        if (size.width > side || y + size.height > side) return {};
        placed.push_back({x, y, size.width, size.height});
        x += size.width + padding;
        rowHeight = std::max(rowHeight, size.height);
    }
    // An empty list of sizes also ends up here with nothing placed, so callers must tell that
    // apart from a failure.
    return placed;
}

}  // namespace

std::shared_ptr<Mesh> CombineSkins(std::span<const SkinPart> parts, bool inverseNormals) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> submeshSizes;
    std::vector<BoneWeights> weights;
    std::vector<Matrix4> poses;
    int bonesBefore = 0;
    for (const SkinPart& part : parts) {
        const Mesh& mesh = *part.mesh;
        // Taken before this part's vertices are counted in: after a part of 4 vertices, index 2 of
        // the next one becomes 6.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : mesh.vertices()) {
            vertex.uv = {part.uvRect.x + part.uvRect.width * Wrap(vertex.uv.x),
                         part.uvRect.y + part.uvRect.height * Wrap(vertex.uv.y)};
            if (inverseNormals) vertex.normal = vertex.normal * -1;
            vertices.push_back(vertex);
        }
        for (int s = 0; s < mesh.submeshCount(); ++s) {
            const Submesh submesh = mesh.submesh(s);
            const std::size_t start = indices.size();
            for (std::size_t i = 0; i < submesh.indexCount; ++i)
                indices.push_back(mesh.indices()[submesh.firstIndex + i] + first);
            // Negated normals need the opposite winding, and swapping two corners gives it.
            // Beginning at `start` leaves alone the submeshes that were already turned.
            if (inverseNormals) {
                for (std::size_t t = start; t + 2 < indices.size(); t += 3)
                    std::swap(indices[t], indices[t + 1]);
            }
            submeshSizes.push_back(static_cast<std::uint32_t>(submesh.indexCount));
        }
        // A part without a skin stays with its first bone.
        const std::span<const BoneWeights> own = mesh.boneWeights();
        for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
            BoneWeights shifted = v < own.size() ? own[v] : BoneWeights{};
            // All four slots are shifted, even those of weight 0. The sum is an `int`, so that
            // going past 255 is noticed before the cast could wrap it. With 20 bones before this
            // part, its bone 3 becomes 23.
            for (std::uint8_t& bone : shifted.bones) {
                const int index = bone + bonesBefore;
                if (index > 255) throw std::invalid_argument("A skin has at most 256 bones");
                bone = static_cast<std::uint8_t>(index);
            }
            weights.push_back(shifted);
        }
        poses.insert(poses.end(), mesh.bindPoses().begin(), mesh.bindPoses().end());
        // Keeps the poses as many as the bones so far, which the bone offsets rely on: missing
        // poses become identity and surplus ones are cut off.
        poses.resize(bonesBefore + part.boneCount, Matrix4::identity);
        bonesBefore += part.boneCount;
    }
    auto combined = std::make_shared<Mesh>(std::move(vertices), std::move(indices), submeshSizes);
    // Without any bones the weights are dropped and the result is a plain mesh.
    if (bonesBefore > 0) combined->SetSkin(std::move(weights), std::move(poses));
    return combined;
}

TextureAtlas PackAtlas(std::span<const std::shared_ptr<Texture>> textures, int maxSize,
                       int padding) {
    TextureAtlas atlas;
    for (int scale = 1;; scale *= 2) {
        std::vector<Placement> sizes;
        int widest = 1;
        for (const auto& texture : textures) {
            // Sizes are divided from the original each round and stay at least 1: 100 by 3 at a
            // scale of 4 becomes 25 by 1. A missing texture still takes a place in the list, which
            // keeps the rectangles in step with the textures.
            const int w = texture ? std::max(1, texture->width() / scale) : 0;
            const int h = texture ? std::max(1, texture->height() / scale) : 0;
            sizes.push_back({0, 0, w, h});
            widest = std::max(widest, w);
        }
        // The search starts at the smallest power of two that holds the widest texture, so a width
        // of 100 starts it at 128.
        int side = 1;
        while (side < widest) side *= 2;
        std::vector<Placement> placed;
        for (; side <= maxSize; side *= 2) {
            placed = Shelve(sizes, side, padding);
            if (!placed.empty() || sizes.empty()) break;
        }
        if (placed.empty() && !sizes.empty()) {
            // A width of 1 cannot be halved any further, so the search ends here instead of going
            // round for ever.
            if (widest == 1) throw std::invalid_argument("The textures do not fit in the atlas");
            continue;
        }
        side = std::min(side, maxSize);
        atlas.texture = std::make_shared<Texture>(side, side);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placement& at = placed[i];
            const Texture* source = textures[i].get();
            // A texture that does not hold four bytes for each pixel keeps its rectangle, but
            // nothing is copied into it.
            if (source && source->pixels().size() ==
                              static_cast<std::size_t>(source->width() * source->height() * 4)) {
                const ByteView pixels = source->pixels();
                for (int y = 0; y < at.height; ++y) {
                    for (int x = 0; x < at.width; ++x) {
                        // Picks single source pixels without blending: at a scale of 2, pixel 3, 1
                        // of the copy comes from 6, 2.
                        const std::size_t from =
                            4 * (static_cast<std::size_t>(y * scale) * source->width() + x * scale);
                        atlas.texture->SetPixel(
                            at.x + x, at.y + y,
                            Color(pixels[from] / 255.0f, pixels[from + 1] / 255.0f,
                                  pixels[from + 2] / 255.0f, pixels[from + 3] / 255.0f));
                    }
                }
            }
            const auto s = static_cast<float>(side);
            // In a square of 128, a texture 32 wide at x 64 gets an x of 0.5 and a width of 0.25.
            atlas.rects.push_back(source ? Rect{at.x / s, at.y / s, at.width / s, at.height / s}
                                         : Rect{});
        }
        return atlas;
    }
}

}  // namespace gorath
