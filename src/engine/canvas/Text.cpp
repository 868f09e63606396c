/*
 * Turns a string and its style fields into glyph quads by way of one `TextBlock`. The block takes
 * its input in two parts: what shapes the lines goes in through `layout`, and what only colours or
 * decorates them through `paint`. `HasChanged` and `Fill` both arrange first, so that the block
 * judges or builds from the text and rectangle as they are now.
 */
#include "engine/canvas/Text.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/ui/GlyphAtlas.h"

namespace gorath {

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("font", &Text::font);
    fields.Add("fontSize", &Text::fontSize);
    fields.Add("fontStyle", &Text::fontStyle);
    fields.Add("alignment", &Text::alignment);
    fields.Add("wrap", &Text::wrap);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("markup", &Text::markup);
    fields.Add("ellipsis", &Text::ellipsis);
    fields.Add("bestFit", &Text::bestFit);
    fields.Add("minSize", &Text::minSize);
    fields.Add("maxSize", &Text::maxSize);
    fields.Add("gradientTop", &Text::gradientTop);
    fields.Add("gradientBottom", &Text::gradientBottom);
    fields.Add("outline", &Text::outline);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.Add("shadow", &Text::shadow);
    fields.Add("shadowColor", &Text::shadowColor);
}
GORATH_REGISTER(Text);

const TextLayout& Text::layout() const {
    // With `bestFit` the defaults ask for 40 with a minimum of 14; without it they ask for 24 with
    // a minimum of 0, and `minSize` and `maxSize` play no part.
    return block.Arrange(text, {.font = font,
                                .size = bestFit ? maxSize : fontSize,
                                .minSize = bestFit ? minSize : 0,
                                .box = layoutRect()->rect().size(),
                                .alignment = alignment,
                                .wrap = wrap,
                                .lineSpacing = lineSpacing,
                                .markup = markup,
                                .ellipsis = ellipsis});
}

const Texture* Text::texture() const {
    return GlyphAtlas::current().texture();
}

std::string Text::visibleText() const {
    // The object's own group counts as well as those above it. An alpha of zero in the colour or
    // in the combined groups makes the product zero, so faded-out text reads as empty.
    const float alpha = color.a * GroupState::Above(*gameObject()).With(*gameObject()).alpha;
    if (alpha <= 0) return {};
    return markup ? StripMarkup(text) : text;
}

bool Text::HasChanged(Rect area, float pixelsPerUnit) {
    // Called for its effect on the block, which must be arranged before it is asked whether it is
    // stale.
    layout();
    return block.IsStale(area.min(), paint(), pixelsPerUnit);
}

void Text::Fill(VertexList& vertices, Rect area, float pixelsPerUnit) {
    layout();
    block.Build(vertices, area.min(), paint(), pixelsPerUnit);
}

TextPaint Text::paint() const {
    return {fontStyle, color,        gradientBottom, gradientTop,
            outline,   outlineColor, shadow,         shadowColor};
}

}  // namespace gorath
