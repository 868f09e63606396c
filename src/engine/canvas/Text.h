#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace gorath {

/// Words on a canvas. What does not fit the rectangle overhangs it, unless `bestFit` is set.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() { takesPointer = false; }

    /// The lines as they are now; its `extent` is the printed size.
    const TextLayout& layout() const;
    const Texture* texture() const override;
    std::string visibleText() const override;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    bool markup = true;
    /// Takes the largest size from `minSize` to `maxSize` that fits, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 14;
    int maxSize = 40;
    /// Cuts short with an ellipsis what does not fit its rectangle, even at `minSize`.
    bool ellipsis = false;

    Color gradientTop = Color::white;
    Color gradientBottom = Color::white;
    float outline = 0;
    Color outlineColor = Color::black;
    Vector2 shadow;
    Color shadowColor = Color::black;

private:
    bool HasChanged(Rect area, float pixelsPerUnit) override;
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;

    TextPaint paint() const;

    mutable TextBlock block;
};

}  // namespace gorath
