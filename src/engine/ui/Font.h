#pragma once

#include "base/reflect/Enum.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gorath {

GORATH_NAMED_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// The coverage of one letter, in rows from the bottom up.
struct GlyphBitmap {
    int left = 0;  ///< From the pen to the bottom left corner, in pixels.
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A scalable typeface, which borrows the letters that it lacks from a fallback.
///
/// Metrics are unhinted and in ems, so a text breaks at the same places on every screen.
class Font : public Asset {
public:
    /// A baked font such as "fonts/title", with "fonts/fallback" behind it.
    static std::shared_ptr<Font> LoadAsset(const std::string& path);
    /// The face of every text that names none.
    static std::shared_ptr<Font> Default();

    /// Throws when `file` is not a scalable font.
    Font(std::string file, std::shared_ptr<Font> fallback);
    ~Font() override;

    [[nodiscard]] float Advance(char32_t letter) const;
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;
    [[nodiscard]] float capHeight() const;

    /// Draws a letter `size` pixels to the em, grown by `outline` pixels all round.
    [[nodiscard]] GlyphBitmap Rasterize(char32_t letter, int size, float outline,
                                        FontStyle style) const;

private:
    class Face;

    [[nodiscard]] Face& FaceFor(char32_t letter) const;

    std::unique_ptr<Face> face;
    std::shared_ptr<Font> fallback;
};

}  // namespace gorath
