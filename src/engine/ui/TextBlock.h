#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Quads.h"
#include "engine/ui/TextLayout.h"

namespace gorath {

/// How the letters of a text are painted.
struct TextPaint {
    FontStyle style = FontStyle::Normal;
    Color color = Color::white;
    /// Multiplied with the colour, from the baseline up to the height of the capitals.
    Color gradientBottom = Color::white;
    Color gradientTop = Color::white;
    float outline = 0;
    Color outlineColor = Color::black;
    /// The offset of a copy behind the text, outline included. Zero for none.
    Vector2 shadow;
    Color shadowColor = Color::black;

    bool operator==(const TextPaint&) const = default;
};

/// The text of one label: remembers its layout and turns it into quads over the glyph atlas.
class TextBlock {
public:
    /// Costs two comparisons when neither argument has changed. No font means the default one.
    const TextLayout& Arrange(const std::string& text, const TextFormat& format);

    /// Whether `Build` would give other quads than it last did.
    bool IsStale(Vector2 origin, const TextPaint& paint, float pixelsPerUnit) const;
    /// Adds the arranged text, with the bottom left of its box at `origin`.
    void Build(VertexList& vertices, Vector2 origin, const TextPaint& paint, float pixelsPerUnit);

private:
    struct Built {
        Vector2 origin;
        TextPaint paint;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;

        bool operator==(const Built&) const = default;
    };

    std::string text;
    TextFormat format;
    std::shared_ptr<Font> font;
    TextLayout layout;
    std::optional<Built> built;
};

/// The density at which to draw the letters of a text that is magnified by `scale` against its
/// root. It rises in steps and never falls below the root's, so a tween costs few new letters.
float TextDensity(float rootPixelsPerUnit, float scale);

}  // namespace gorath
