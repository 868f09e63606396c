/*
 * Packs letter bitmaps into one square texture, in rows called shelves, one open shelf for each
 * rounded height. Find draws a letter on its first request and afterwards answers from the map,
 * which also holds the empty result of a letter without a mark. Room is not given back letter by
 * letter: BeginFrame forgets everything at once when the page is nearly full. Glyphs obtained
 * before that must then be looked up again, as their place may go to others.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

constexpr int pageSize = 2048;
constexpr int nearlyFull = pageSize * 7 / 8;
constexpr int shelfStep = 8;

/// Clear texels round each letter. Its quad takes in one of them, so that edges filter smoothly.
constexpr int padding = 2;

GlyphBitmap Padded(const GlyphBitmap& bitmap) {
    GlyphBitmap padded{bitmap.left - padding,
                       bitmap.bottom - padding,
                       bitmap.width + 2 * padding,
                       bitmap.height + 2 * padding,
                       {}};
    padded.coverage.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    padded.coverage.begin() + (row + padding) * padded.width + padding);
    }
    return padded;
}

}  // namespace

GlyphAtlas& GlyphAtlas::current() {
    return World::Get<GlyphAtlas>();
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key) {
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphBitmap bitmap =
            key.font->Rasterize(key.letter, key.size, float(key.outline) / 4, key.style);
        if (!bitmap.coverage.empty()) entry->second = Store(Padded(bitmap));
    }
    return entry->second;
}

void GlyphAtlas::BeginFrame() {
    if (usedHeight <= nearlyFull) return;
    // The old pixels stay on the page. Each letter stored later overwrites its place with its own
    // clear margin included.
    glyphs.clear();
    shelfByHeight.clear();
    usedHeight = 0;
    ++startsOver;
    // Fired last, so that a listener already finds the new generation and an empty atlas.
    rebuilt();
}

Texture* GlyphAtlas::texture() {
    if (!page) page = std::make_shared<Texture>(pageSize, pageSize, TextureFormat::Alpha);
    return page.get();
}

std::optional<GlyphAtlas::Place> GlyphAtlas::Reserve(int width, int height) {
    // Rounds up to a multiple of 8: heights 17 to 24 share the shelves of 24.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    // A new entry counts as full, so the test below opens its first row.
    Shelf& shelf = shelfByHeight.try_emplace(shelfHeight, Shelf{pageSize, 0}).first->second;
    if (shelf.x + width > pageSize) {
        // The height is taken even when the row does not fit. That pushes it past the limit, and
        // the next BeginFrame starts over.
        const int y = std::exchange(usedHeight, usedHeight + shelfHeight);
        if (usedHeight > pageSize || width > pageSize) return std::nullopt;
        shelf = {0, y};
    }
    return Place{std::exchange(shelf.x, shelf.x + width), shelf.y};
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    // Without room the letter is missing for this one frame.
    const std::optional<Place> place = Reserve(bitmap.width, bitmap.height);
    if (!place) return {};
    texture()->SetPixels(place->x, place->y, bitmap.width, bitmap.height, bitmap.coverage);

    const auto quadAt = [&](int x, int y, float scale) {
        // Leaves out the outer ring of the padding. A letter 10 wide is stored 14 wide and shown
        // by a quad of 12.
        return Rect{float(x + 1) * scale, float(y + 1) * scale, float(bitmap.width - 2) * scale,
                    float(bitmap.height - 2) * scale};
    };
    return {quadAt(bitmap.left, bitmap.bottom, 1), quadAt(place->x, place->y, 1.0f / pageSize)};
}

}  // namespace gorath
