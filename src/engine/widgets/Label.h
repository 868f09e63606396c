#pragma once

#include <string>

#include "engine/ui/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace gorath {

GORATH_NAMED_ENUM(LabelEffect, None, Shadow, Outline,
                  /// An outline that also casts a shadow straight down, for titles.
                  OutlineAndShadow);

/// Words among the widgets.
///
/// Along an axis whose given size is 0 the label is as large as its text. Otherwise the text wraps,
/// and shrinks as far as `minFontSize` to stay inside.
class Label : public Widget {
public:
    static void Describe(Fields<Label>& fields);

    const TextLayout& layout() const;
    Vector2 printedSize() const { return layout().extent; }
    std::string visibleText() const override;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 24;
    /// 0 never shrinks.
    int minFontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    /// Follows the pivot unless set.
    std::optional<Alignment> alignment;
    /// 0 allows any number.
    int maxLines = 0;
    float lineSpacing = 1;
    bool markup = true;
    /// Cuts short with an ellipsis what does not fit even at `minFontSize`.
    bool ellipsis = false;

    bool applyGradient = false;
    Color gradientTop = Color::white;
    Color gradientBottom = Color::white;
    LabelEffect effect = LabelEffect::None;
    /// A shadow's offset to the right and down. An outline is as wide as x.
    Vector2 effectDistance{2, 2};
    Color effectColor = Color::black;

private:
    const Texture* texture() const override;
    bool HasChanged(Rect area, float pixelsPerUnit) override;
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;
    Size size() const override;

    TextPaint paint() const;
    /// Where the text's box has its bottom left; along a free axis the box has no extent.
    Vector2 BoxOrigin(Rect area) const;

    mutable TextBlock block;
};

}  // namespace gorath
