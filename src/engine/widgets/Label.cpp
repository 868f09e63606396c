/*
 * Arranges text into a box and turns it into vertices, through one cached text block. The block
 * gets its text and box in layout(), and its position, paint and pixel density when it is checked
 * or built. Measuring, change detection and filling all go through layout() first, so they agree
 * on the same arrangement.
 */
#include "engine/widgets/Label.h"

#include "base/reflect/Fields.h"
#include "engine/ui/GlyphAtlas.h"

namespace gorath {

void Label::Describe(Fields<Label>& fields) {
    fields.Base<Widget>();
    fields.Add("text", &Label::text);
    fields.Add("font", &Label::font);
    fields.Add("fontSize", &Label::fontSize);
    fields.Add("minFontSize", &Label::minFontSize);
    fields.Add("fontStyle", &Label::fontStyle);
    fields.Add("alignment", &Label::alignment);
    fields.Add("maxLines", &Label::maxLines);
    fields.Add("lineSpacing", &Label::lineSpacing);
    fields.Add("markup", &Label::markup);
    fields.Add("ellipsis", &Label::ellipsis);
    fields.Add("applyGradient", &Label::applyGradient);
    fields.Add("gradientTop", &Label::gradientTop);
    fields.Add("gradientBottom", &Label::gradientBottom);
    fields.Add("effect", &Label::effect);
    fields.Add("effectDistance", &Label::effectDistance);
    fields.Add("effectColor", &Label::effectColor);
}
GORATH_REGISTER(Label);

const TextLayout& Label::layout() const {
    return block.Arrange(text, {.font = font,
                                .size = fontSize,
                                .minSize = minFontSize,
                                .box = {float(givenSize[0]), float(givenSize[1])},
                                .alignment = alignment.value_or(pivot),
                                .maxLines = maxLines,
                                .lineSpacing = lineSpacing,
                                .markup = markup,
                                .ellipsis = ellipsis});
}

std::string Label::visibleText() const {
    return markup ? StripMarkup(text) : text;
}

const Texture* Label::texture() const {
    return GlyphAtlas::current().texture();
}

bool Label::HasChanged(Rect area, float pixelsPerUnit) {
    // Called for its effect on the block: the staleness test must see the current text and
    // settings, not those of the last arrangement.
    layout();
    return block.IsStale(BoxOrigin(area), paint(), pixelsPerUnit);
}

void Label::Fill(VertexList& vertices, Rect area, float pixelsPerUnit) {
    layout();
    block.Build(vertices, BoxOrigin(area), paint(), pixelsPerUnit);
}

Widget::Size Label::size() const {
    Size result = givenSize;
    for (const int axis : {0, 1}) {
        // Rounds up so that the text still fits: an extent of 40.2 becomes 41.
        if (result[axis] == 0) result[axis] = Math::CeilToInt(printedSize()[axis]);
    }
    return result;
}

TextPaint Label::paint() const {
    TextPaint paint{.style = fontStyle,
                    .color = color,
                    .outlineColor = effectColor,
                    .shadowColor = effectColor};
    if (applyGradient) {
        paint.gradientBottom = gradientBottom;
        paint.gradientTop = gradientTop;
    }
    if (effect == LabelEffect::Outline || effect == LabelEffect::OutlineAndShadow) {
        paint.outline = effectDistance.x;
    }
    // The distance is given downwards while y runs up, so (2, 2) becomes a shadow at (2, -2). With
    // an outline, x is already the outline's width and the shadow drops straight down.
    if (effect == LabelEffect::Shadow) paint.shadow = {effectDistance.x, -effectDistance.y};
    if (effect == LabelEffect::OutlineAndShadow) paint.shadow = {0, -effectDistance.y};
    return paint;
}

Vector2 Label::BoxOrigin(Rect area) const {
    // Along a free axis the whole area is spare, so the origin is the point that the text is
    // aligned to: 80 units, centred, put it 40 from the left. Where the area equals the given size
    // nothing is spare, and the origin is the area's own edge.
    const Vector2 spare = area.size() - Vector2{float(givenSize[0]), float(givenSize[1])};
    return area.min() + Vector2::Scale(spare, FractionOf(alignment.value_or(pivot)));
}

}  // namespace gorath
