/*
 * Keeps the layout of one text and paints it as quads over the glyph atlas. Arrange must come
 * first, since it makes the layout and settles the font that Build hands to the Painter. IsStale
 * compares the inputs of the last Build with the present ones, and a new layout clears that
 * record. Build adds the shadow, then the outline, then the letters.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GlyphAtlas.h"

namespace gorath {
namespace {

/// Larger letters are magnified rather than given more of the atlas.
constexpr int largestLetter = 220;

/// Paints the layers of one text. All outlines lie under all letters, so none cuts its neighbour.
class Painter {
public:
    Painter(VertexList& vertices, const TextLayout& layout, std::shared_ptr<Font> font,
            FontStyle style, float pixelsPerUnit)
        : vertices(vertices), layout(layout) {
        key.font = std::move(font);
        key.style = style;
        key.size =
            Math::Clamp(Math::RoundToInt(float(layout.size) * pixelsPerUnit), 1, largestLetter);
        // Makes up for the rounding and the limit above: size 24 at 1.3 pixels per unit is 31.2,
        // so letters are drawn at 31 pixels of 24 / 31 units each.
        unitsPerPixel = float(layout.size) / float(key.size);
    }

    void AddSilhouettes(Vector2 origin, float outline, Color color) {
        // The key holds the outline in whole quarter pixels: 2 units at 0.5 units per pixel are 4
        // pixels, stored as 16.
        key.outline = Math::RoundToInt(4 * outline / unitsPerPixel);
        for (const PlacedLetter& letter : layout.letters) {
            const GlyphAtlas::Glyph glyph = Find(letter);
            // Only the alpha of a marked-up colour counts here, so a silhouette keeps its hue but
            // fades with its letter.
            const Color faded = color.WithAlpha(color.a * letter.color.value_or(Color::white).a);
            Add(glyph, origin + letter.pen, faded, faded);
        }
    }

    void AddLetters(Vector2 origin, const TextPaint& paint) {
        // The same painter may just have added silhouettes, whose outline would otherwise stay in
        // the key.
        key.outline = 0;
        const float capHeight = key.font->capHeight() * float(key.size);
        for (const PlacedLetter& letter : layout.letters) {
            const GlyphAtlas::Glyph glyph = Find(letter);
            const auto colorAt = [&](float height) {
                // A marked-up colour stands in for the gradient only: the text's own colour is
                // how the label is dimmed or faded, and must reach every word alike.
                if (letter.color) return *letter.color * paint.color;
                return paint.color *
                       Color::Lerp(paint.gradientBottom, paint.gradientTop, height / capHeight);
            };
            Add(glyph, origin + letter.pen, colorAt(glyph.area.yMin()), colorAt(glyph.area.yMax()));
        }
    }

private:
    GlyphAtlas::Glyph Find(const PlacedLetter& letter) {
        key.letter = letter.code;
        return GlyphAtlas::current().Find(key);
    }

    void Add(const GlyphAtlas::Glyph& glyph, Vector2 pen, Color bottom, Color top) {
        if (glyph.area.width == 0) return;
        const Rect area = Rect::MinMax(pen + glyph.area.min() * unitsPerPixel,
                                       pen + glyph.area.max() * unitsPerPixel);
        AddQuad(vertices, area, glyph.uv, bottom, top);
    }

    VertexList& vertices;
    const TextLayout& layout;
    GlyphAtlas::Key key;
    float unitsPerPixel = 1;
};

}  // namespace

const TextLayout& TextBlock::Arrange(const std::string& newText, const TextFormat& newFormat) {
    // The returned reference points at this block's own layout, which the next change overwrites.
    if (newText == text && newFormat == format) return layout;
    text = newText;
    format = newFormat;
    // Only the copy receives the default font. Were it stored in `format`, a request without a
    // font would never match and would be laid out anew each time.
    TextFormat resolved = format;
    if (!resolved.font) resolved.font = Font::Default();
    font = resolved.font;
    layout = TextLayout::Of(text, resolved);
    built.reset();
    return layout;
}

bool TextBlock::IsStale(Vector2 origin, const TextPaint& paint, float pixelsPerUnit) const {
    // An empty `built` equals no value, so a text counts as stale before its first Build and after
    // a new layout.
    return built != Built{origin, paint, pixelsPerUnit, GlyphAtlas::current().generation()};
}

void TextBlock::Build(VertexList& vertices, Vector2 origin, const TextPaint& paint,
                      float pixelsPerUnit) {
    // Recorded before the early return, so that an empty text does not stay stale. The generation
    // is read before any glyph is looked up; if a lookup changes it, the text counts as stale
    // again.
    built = Built{origin, paint, pixelsPerUnit, GlyphAtlas::current().generation()};
    if (layout.letters.empty()) return;

    // The letters cover only part of what lies under them while they fade, so that fades faster.
    const Color behind = Color::white.WithAlpha(paint.color.a * paint.color.a);
    Painter painter(vertices, layout, font, paint.style, pixelsPerUnit);
    // At a text alpha of 0.5, `behind` has an alpha of 0.25.
    if (paint.shadow != Vector2::zero) {
        painter.AddSilhouettes(origin + paint.shadow, paint.outline, paint.shadowColor * behind);
    }
    if (paint.outline > 0)
        painter.AddSilhouettes(origin, paint.outline, paint.outlineColor * behind);
    painter.AddLetters(origin, paint);
}

float TextDensity(float rootPixelsPerUnit, float scale) {
    // Rounds to half octaves: a scale of 3 gives 2 * log2(3), about 3.17, which becomes 3 and a
    // factor of 2^1.5, about 2.83. The clamp keeps the factor between 1 and 8.
    const float halfOctaves = std::round(2 * std::log2(Math::Clamp(scale, 1, 8)));
    return rootPixelsPerUnit * std::exp2(halfOctaves / 2);
}

}  // namespace gorath
