/*
 * Resolves names to rectangles within texture pages. `LoadAsset` looks the name up in an index
 * held by the world, decodes that one entry, loads its page and turns the rectangle from top-down
 * to bottom-up coordinates. A name that the index lacks falls back to a whole texture. The sprite
 * shares ownership of its page and works out its uv from texels on demand.
 */
#include "engine/render/Sprite.h"

#include <unordered_map>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

/// As deep as the gap between the sprites of a page allows, for a page that does not say.
constexpr int atlasMipLevels = 2;

struct IndexEntry {
    static void Describe(Fields<IndexEntry>& fields) {
        fields.Add("texture", &IndexEntry::texture);
        fields.Add("rect", &IndexEntry::rect);
        fields.Add("border", &IndexEntry::border);
        fields.Add("pivot", &IndexEntry::pivot);
        fields.Add("density", &IndexEntry::density);
        fields.Add("mipLevels", &IndexEntry::mipLevels);
    }

    std::string texture;
    /// From the top left.
    Rect rect;
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    float density = 1;
    /// Those of its page.
    int mipLevels = atlasMipLevels;
};

/// By resource path, so that a name's case does not matter here either.
struct SpriteIndex {
    SpriteIndex() {
        Json index = ContentFiles::ReadJson("sprites/index").value();
        for (auto& [name, entry] : index.AsObject()) {
            // Should two names normalise to the same path, `emplace` keeps the one met first.
            entries.emplace(ContentFiles::Normalise(name), std::move(entry));
        }
    }

    // The values stay as Json, so that only the sprites that are asked for get decoded into an
    // `IndexEntry`.
    std::unordered_map<std::string, Json> entries;
};

}  // namespace

// The pointer is copied rather than moved here, because the other argument still reads the size
// through it.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {0, 0, float(texture->width()), float(texture->height())}) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect texels, Vector2 pivot, Vector4 texelBorder,
               float density)
    : page(std::move(texture)),
      texels(texels),
      pivotFraction(pivot),
      texelBorder(texelBorder),
      density(density) {}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    const auto& entries = World::Get<SpriteIndex>().entries;
    const auto found = entries.find(ContentFiles::Normalise(name));
    if (found == entries.end()) {
        const auto texture = Load<Texture>(name);
        return texture ? std::make_shared<Sprite>(texture) : nullptr;
    }

    auto entry = FromJson<IndexEntry>(found->second);
    const auto page = Load<Texture>(entry.texture);
    if (!page) return nullptr;
    // `Texture::LoadAsset` hands out pages that repeat. The new sampling does not, so a page that
    // has been switched is left alone by its later sprites and its revision does not advance
    // again.
    if (page->sampling().repeats) page->SetSampling({.mipLevels = entry.mipLevels});
    // The lower edge becomes the origin: on a page 256 high, a rect with y 10 and height 20 gets y
    // 226.
    entry.rect.y = float(page->height()) - entry.rect.yMax();
    return std::make_shared<Sprite>(page, entry.rect, entry.pivot, entry.border, entry.density);
}

Rect Sprite::uv() const {
    const auto width = float(page->width());
    const auto height = float(page->height());
    return {texels.x / width, texels.y / height, texels.width / width, texels.height / height};
}

}  // namespace gorath
