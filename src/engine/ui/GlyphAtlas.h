#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/math/Rect.h"
#include "engine/ui/Font.h"

namespace gorath {

class Texture;

/// The one texture that holds every letter on screen, each drawn at the size in which it is seen.
///
/// Letters are added as they are met. When room runs short the atlas starts over between two
/// frames, and every text notices by `generation` that it has to look its letters up again.
class GlyphAtlas {
public:
    struct Key {
        std::shared_ptr<Font> font;
        char32_t letter = 0;
        int size = 0;     ///< Pixels to the em.
        int outline = 0;  ///< In quarter pixels.
        FontStyle style = FontStyle::Normal;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        Rect area;  ///< In pixels from the pen. Empty for a letter that leaves no mark.
        Rect uv;
    };

    static GlyphAtlas& current();

    Glyph Find(const Key& key);
    /// Starts over if the atlas is nearly full. Call before any text of a frame is built.
    void BeginFrame();

    Texture* texture();
    int generation() const { return startsOver; }

    /// Fires after starting over.
    Event<> rebuilt;

private:
    struct Place {
        int x = 0;
        int y = 0;
    };
    /// A row that is filled from the left with letters of about the same height.
    using Shelf = Place;

    std::optional<Place> Reserve(int width, int height);
    Glyph Store(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> page;
    std::map<Key, Glyph> glyphs;
    std::map<int, Shelf> shelfByHeight;
    int usedHeight = 0;
    int startsOver = 0;
};

}  // namespace gorath
